/*
 * Looks up named positions in a key-sorted table built into the program by binary search. A game
 * is named by scanning its moves in order and keeping the last position found.
 */
#include "game/openings.h"

#include <algorithm>

#include "game/game_record.h"

namespace vellara {
namespace {

// kOpeningTable, written by tools/openings at build time.
#include "opening_table.inc"

}  // namespace

std::span<const OpeningEntry> OpeningTable() {
  return kOpeningTable;
}

const OpeningEntry* FindOpeningPosition(const BoardSnapshot& board, Army side) {
  const std::uint64_t key = OpeningKey(board, side);
  const auto table = OpeningTable();
  // Binary search, correct only because the table is sorted by key with one entry per key.
  const auto found = std::lower_bound(
      table.begin(), table.end(), key,
      [](const OpeningEntry& entry, std::uint64_t wanted) { return entry.key < wanted; });
  return found != table.end() && found->key == key ? &*found : nullptr;
}

std::optional<OpeningMatch> FindOpening(const BoardSnapshot& start, Army startSide,
                                        std::span<const EngineMove> moves) {
  std::optional<OpeningMatch> match;
  BoardSnapshot board = start;
  Army side = startSide;
  for (std::size_t ply = 0; ply < moves.size(); ++ply) {
    board = ApplyGameMove(board, side, moves[ply]);
    side = static_cast<Army>(-side);
    // The position after each move, with the other side to move, is looked up, and the start
    // itself never is. A later hit replaces an earlier one, so a hit after the third move gives
    // plies 3.
    if (const OpeningEntry* entry = FindOpeningPosition(board, side))
      match = OpeningMatch{entry, static_cast<int>(ply + 1)};
  }
  return match;
}

}  // namespace vellara
