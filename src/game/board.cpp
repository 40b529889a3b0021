/*
 * Maps engine cells to board squares and keeps the move history. A new move played after takebacks
 * drops the replayable moves beyond the current one.
 */
#include "game/board.h"

namespace vellara {

std::pair<int, int> MoveSquares(const EngineMove& move) {
  // Cells come in rows of 16, with row 0 mapping to squares 57..64. For example, cell 0 gives 57 +
  // 0 - 0 = 57, and cell 119 (row 7, column 7) gives 57 + 7 - 56 = 8.
  auto square = [](Cell cell) { return 57 + (cell % 16) - 8 * (cell / 16); };
  return {square(move.from), square(move.to)};
}

void HistoryAppend(MoveHistory& history, const EngineMove& move) {
  // Playing a move after takebacks discards the taken-back moves by cutting Count down to Current.
  if (history.Current != history.Count) history.Count = history.Current;
  const auto at = static_cast<std::size_t>(history.Count);
  if (at >= history.Entries.size()) history.Entries.resize(at + 1);  // past 1024: grow
  history.Entries[at] = move;
  history.Count += 1;
  history.Current = history.Count;
}

void HistoryClear(MoveHistory& history) {
  history.Entries.assign(kHistoryCapacity, EngineMove{});
  history.Count = 0;
  history.Current = 0;
}

void HistorySetPromotion(MoveHistory& history, int kind) {
  // Only the last played move can take a promotion piece; any kind outside knight..queen is
  // ignored.
  if (history.Current <= 0 || kind < kKnight || kind > kQueen) return;
  history.Entries[static_cast<std::size_t>(history.Current - 1)].kind =
      static_cast<std::uint8_t>(kind);
}

}  // namespace vellara
