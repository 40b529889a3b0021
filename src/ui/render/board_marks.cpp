/*
 * Reads the marks both boards share from the match; any mark that does not apply keeps its 0 or
 * false default.
 */
#include "ui/render/board_marks.h"

#include "game/match.h"
#include "ui/render/render_context.h"

namespace vellara {

BoardMarks MarksOf(const RenderContext& r) {
  const Match& match = r.Game();
  BoardMarks marks;
  if (const auto last = match.LastMoveSquares()) {
    marks.lastFrom = last->first;
    marks.lastTo = last->second;
  }
  if (match.SideToMoveInCheck()) {
    // Only the mover's king matches this signed code; the scan keeps the last square that matches.
    const int king = kKing * match.Board().SideToMove;
    for (int square = 1; square <= 64; ++square)
      if (match.GetSquare(square) == king) marks.checkedKing = square;
  }
  if (match.Turn().turnState == TurnState::kPlayerMove && match.Turn().SelectedSquare > 0)
    marks.targets = match.Board().TargetFlags;
  return marks;
}

}  // namespace vellara
