// The computer's levels. With "Easy", "Medium" and "Hard" the "Time Limit" is "None", and
// the computer's thinking ends when its analysis has completed the level's deepening step
// (steps (8, 2), (9, 3), (10, 4), ...), or at a ceiling if that comes first. A step that
// is done at once still leaves a moment of thinking, so that the answer never feels abrupt.
#pragma once

#include <array>

namespace vellara {

// Completed deepening steps at Difficulty 2 "Easy", 3 "Medium" and 4 "Hard".
inline constexpr std::array<int, 3> kLevelSteps = {1, 2, 3};

// Process ticks, 60 a second.
inline constexpr int kMinimumThinkingTicks = 60;
inline constexpr int kLevelCeilingTicks = 4 * 60;

// The steps of a Difficulty; 0 for "Time Limit" (1) and values outside the levels.
constexpr int LevelSteps(int difficulty) {
  if (difficulty < 2 || difficulty > 4) return 0;
  return kLevelSteps[static_cast<std::size_t>(difficulty - 2)];
}

}  // namespace vellara
