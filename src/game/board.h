// The game's board record and its move history. The board knows no chess of its own: legal
// moves and the verdict come from the engine, and the board only applies what the engine
// produced. The match (match.h) owns one of each.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace vellara {

// Seconds per computer move by TimeLimit 0..7; "None" is three hours.
inline constexpr std::array<std::int32_t, 8> kMoveTimeLimits = {10800, 3, 5, 10, 30, 60, 120, 300};

struct SceneBoard {
  BoardSnapshot Squares{};                   // piece code of square n at index n - 1
  std::array<bool, 64> TargetFlags{};        // legal destinations of the selected piece
  std::array<EngineMove, 64> TargetMoves{};  // the move reaching each flagged square
  Army SideToMove = 0;                       // 0 until the first game
  std::int32_t BlondesSeconds = 0;
  std::int32_t BrunettesSeconds = 0;
  std::int32_t MoveSeconds = 0;  // since the last completed move
  std::array<std::int32_t, 8> MoveTimeLimits{};
};

// The half-moves of the game. Entries Current .. Count - 1 are taken-back moves that can be
// replayed. The record starts with room for 1024 half-moves and grows past them.
inline constexpr std::size_t kHistoryCapacity = 1024;
struct MoveHistory {
  std::vector<EngineMove> Entries = std::vector<EngineMove>(kHistoryCapacity);
  std::int32_t Count = 0;
  std::int32_t Current = 0;
};

void HistoryAppend(MoveHistory& history, const EngineMove& move);
void HistoryClear(MoveHistory& history);
void HistorySetPromotion(MoveHistory& history, int kind);

inline bool ValidSquare(int square) {
  return square >= 1 && square <= 64;
}

// (from, to) squares of an engine move.
std::pair<int, int> MoveSquares(const EngineMove& move);

}  // namespace vellara
