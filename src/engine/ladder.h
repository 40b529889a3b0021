// The ladder: the computer's levels, from a beginner's first win to a strong club player.
// A level is a node budget and a depth with a way of playing below full strength; budgets
// in nodes, not time, so that a level plays alike on every machine. The ratings are on
// Stockfish's UCI_Elo scale, measured by bench/strength (bench/README.md has the table).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/strong_search.h"

namespace vellara {

struct Level {
  const char* name;
  int rating;
  std::uint64_t nodes;
  int depth;
  int blindPercent;
  int rootMargin;
  int naturalBonus;

  PlayStyle Style(std::uint64_t seed) const {
    return PlayStyle{blindPercent, rootMargin, naturalBonus, seed};
  }
  SearchLimits Limits() const {
    SearchLimits limits;
    limits.nodes = nodes;
    limits.depth = depth;
    return limits;
  }
};

// Rising strength. The top levels are held by their node budget alone.
inline constexpr std::array<Level, 10> kLadder = {{
    {"Beginner", 550, 2'000, 1, 50, 200, 16},
    {"Learner", 640, 3'000, 1, 30, 120, 12},
    {"Novice", 870, 4'000, 2, 30, 100, 10},
    {"Easy", 1110, 8'000, 3, 18, 60, 8},
    {"Casual", 1350, 15'000, 4, 10, 40, 6},
    {"Medium", 1590, 30'000, 5, 5, 25, 4},
    {"Club", 1860, 20'000, 99, 0, 0, 0},
    {"Hard", 1910, 150'000, 99, 0, 0, 0},
    {"Expert", 2050, 600'000, 99, 0, 0, 0},
    {"Master", 2290, 3'000'000, 99, 0, 0, 0},
}};

// The level for a rating on the same scale: the strongest whose rating does not exceed it
// (the lowest for anything below).
inline const Level& LevelForRating(int rating) {
  const Level* chosen = &kLadder.front();
  for (const Level& level : kLadder)
    if (level.rating <= rating) chosen = &level;
  return *chosen;
}

}  // namespace vellara
