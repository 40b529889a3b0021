/*
 * Turns a game's full move history into numbered move-list rows by replaying it from the start
 * position. Each half-move's SAN is written before that move is applied. The opening is named from
 * the moves on the board only.
 */
#include "game/move_record.h"

#include <algorithm>

#include "game/san.h"

namespace vellara {

MoveRecord BuildMoveRecord(const GameStartRecord& start, std::span<const EngineMove> moves,
                           int onBoard, bool vellaraMode) {
  MoveRecord record;
  // Clamped into 0 .. moves.size(): 12 with ten moves becomes 10 and -1 becomes 0, so the prefix
  // taken for the opening lookup stays in range.
  record.onBoard = std::clamp(onBoard, 0, static_cast<int>(moves.size()));
  BoardSnapshot board = start.squares;
  Army side = start.side;
  const VellaraRule rule = VellaraRule::Fixed(vellaraMode);
  for (std::size_t ply = 0; ply < moves.size(); ++ply) {
    // A row opens for the first half-move and for every Blondes move, so a game begun with the
    // Brunettes to move gets row 1 with an empty Blondes cell.
    if (record.rows.empty() || side == kBlondes) {
      const int number = record.rows.empty() ? 1 : record.rows.back().number + 1;
      record.rows.push_back({number, {}, {}, -1, -1});
    }
    MoveRecordRow& row = record.rows.back();
    // SAN depends on the board before the move, for disambiguation and the check mark.
    std::string san = SanText(board, side, moves[ply], rule);
    if (side == kBlondes) {
      row.blondes = std::move(san);
      row.blondesPly = static_cast<int>(ply);
    } else {
      row.brunettes = std::move(san);
      row.brunettesPly = static_cast<int>(ply);
    }
    board = ApplyGameMove(board, side, moves[ply]);
    side = static_cast<Army>(-side);
  }
  record.opening =
      FindOpening(start.squares, start.side, moves.first(static_cast<std::size_t>(record.onBoard)));
  return record;
}

}  // namespace vellara
