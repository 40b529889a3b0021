// The figures that stand on the board, with their portraits and small icons: the carved
// wooden set on the Fortress and Town backgrounds, the geometric lacquered set in the
// library.
#pragma once

#include <string_view>

namespace vellara {

struct FigureImages {
  std::string_view board;      // the figures on the board, 12 patterns
  std::string_view portraits;  // the large portraits, 12 patterns
  std::string_view icons;      // the small icons, 12 patterns
};

inline constexpr FigureImages kCarvedFigures = {"vellara_piece_2", "vellara_piece_1", "piece_1"};
inline constexpr FigureImages kGeometricFigures = {"vellara_piece_4", "vellara_piece_3", "piece_3"};

constexpr const FigureImages& FigureSetFor(int background) {
  return background == 3 ? kGeometricFigures : kCarvedFigures;
}

}  // namespace vellara
