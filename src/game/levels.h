// The computer's levels: "Difficulty" 1 is "Time Limit", 2 .. kDifficultyCount the ladder's
// levels in rising strength (engine/ladder.h). At a level the "Time Limit" is "None": the
// computer thinks until the level's search has ended by itself, or at a ceiling if that
// comes first, and never less than a moment, so that the answer never feels abrupt.
#pragma once

#include "engine/ladder.h"

namespace vellara {

inline constexpr int kDifficultyCount = 1 + static_cast<int>(kLadder.size());

// Process ticks, 60 a second.
inline constexpr int kMinimumThinkingTicks = 60;
inline constexpr int kLevelCeilingTicks = 4 * 60;

// The level of a Difficulty; nullptr for "Time Limit" (1) and values outside the levels.
constexpr const Level* LevelOf(int difficulty) {
  if (difficulty < 2 || difficulty > kDifficultyCount) return nullptr;
  return &kLadder[static_cast<std::size_t>(difficulty - 2)];
}

}  // namespace vellara
