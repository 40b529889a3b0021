/*
 * Returns the match's move record, rebuilding it only when the listed moves, how many are on the
 * board, the start squares, its side or Vellara Mode differ from the copies cached alongside it.
 */
#include "ui/move_list_cache.h"

#include <algorithm>
#include <span>

#include "game/match.h"

namespace vellara {

const MoveRecord& MoveListCache::Record(const Match& match) {
  const MoveHistory& history = match.History();
  // A pawn's move still waiting for its promotion piece is no move of the list yet.
  const bool choosing = match.Turn().turnState == TurnState::kChoosePromotion;
  const int count = std::max(0, history.Count - (choosing ? 1 : 0));
  // Example: 5 entries, current 5, promotion pending gives count 4, so onBoard is clamped to 4.
  const int onBoard = std::min(history.Current, count);
  const std::span<const EngineMove> moves(history.Entries.data(), static_cast<std::size_t>(count));
  const bool vellara = VellaraModeOn(match.Settings());
  const GameStartRecord& start = match.Start();
  if (onBoard != onBoard_ || vellara != vellara_ || start.side != side_ ||
      start.squares != start_ ||
      !std::equal(moves.begin(), moves.end(), moves_.begin(), moves_.end())) {
    moves_.assign(moves.begin(), moves.end());
    onBoard_ = onBoard;
    start_ = start.squares;
    side_ = start.side;
    vellara_ = vellara;
    record_ = BuildMoveRecord(start, moves, onBoard, vellara);
  }
  return record_;
}

}  // namespace vellara
