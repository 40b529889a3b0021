// Every image the scene draws by name, with its pattern count, at sizes near the real
// ones: the one list the test doubles of the content are made from.
#pragma once

namespace vellara::testing {

struct SceneImageSpec {
  const char* name;
  int patterns, width, height;
};

inline constexpr SceneImageSpec kSceneImages[] = {{"ground", 5, 1024, 768},
                                                  {"piece_1", 12, 60, 60},
                                                  {"piece_3", 12, 60, 60},
                                                  {"piece_2", 12, 90, 90},
                                                  {"vellara_piece_1", 12, 64, 128},
                                                  {"vellara_piece_2", 12, 100, 200},
                                                  {"vellara_piece_3", 12, 64, 128},
                                                  {"vellara_piece_4", 12, 100, 200},
                                                  {"classic", 4, 800, 800},
                                                  {"timer", 2, 170, 40},
                                                  {"button", 12, 44, 43},
                                                  {"window_1", 1, 450, 200},
                                                  {"window_2", 1, 360, 620},
                                                  {"window_3", 1, 344, 440},
                                                  {"window_4", 1, 300, 480},
                                                  {"window_5", 1, 976, 688},
                                                  {"cursor", 1, 16, 16}};

}  // namespace vellara::testing
