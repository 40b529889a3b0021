/*
 * Draws the classic board: its pattern scaled from a 100-pixel base, then the shared marks and the
 * selected square as tinted cells, the figures, the target discs over them, and the keyboard
 * cursor frame. Every square's place comes from ClassicPiecePosition, so orientation is handled
 * there.
 */
#include "ui/render/classic_board.h"

#include <algorithm>
#include <cmath>

#include "game/match.h"
#include "ui/render/board_marks.h"
#include "ui/render/interface_style.h"
#include "ui/render/render_context.h"
#include "ui/scene.h"
#include "ui/sprite_geometry.h"

namespace vellara {

void DrawClassicBoard(const RenderContext& r) {
  const GameSettings& settings = r.Game().Settings();
  const int pattern = ClassicBoardPattern(settings.ClassicBoard, settings.Orientation);
  // A negative pattern means no classic board is shown, and nothing else is drawn then.
  if (pattern < 0) return;
  const int size = r.View().ClassicBoardSize;
  const double f = size / 100.0;
  r.PatternScaled("classic", pattern, kClassicBoardTopLeft.x, kClassicBoardTopLeft.y, f,
                  kEffectBlend);
  // The marks of the figure board, on the classic board's squares.
  const BoardMarks marks = MarksOf(r);
  // Cells are 90 units at scale 1: a ClassicBoardSize of 50 gives f 0.5 and a 45-pixel cell.
  const int cell = static_cast<int>(std::lround(90.0 * f));
  auto fill = [&](int square, std::uint32_t colour) {
    // Squares outside 1..64, such as an unset mark's 0, are skipped.
    if (square < 1 || square > 64) return;
    const PointF at = ClassicPiecePosition(square, settings.Orientation, size);
    r.FillRect(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)), cell, cell,
               colour, kEffectBlend);
  };
  fill(marks.lastFrom, kLastMoveColour);
  fill(marks.lastTo, kLastMoveColour);
  fill(marks.checkedKing, kCheckColour);
  const int selected = r.Game().Turn().SelectedSquare;
  // A SelectedSquare of 0 or less is dropped by fill's range check.
  if (r.Game().Turn().turnState == TurnState::kPlayerMove) fill(selected, 0x6000FFFFu);
  // File by file: a8, a7 .. a1, then b8 .. b1, and so on to h1.
  for (int file = 0; file < 8; ++file) {
    for (int row = 0; row < 8; ++row) {
      // Row 0, file 0 gives square 1; row 7, file 7 gives square 64.
      const int square = row * 8 + file + 1;
      const int code = r.Game().GetSquare(square);
      if (code == 0) continue;
      const PointF at = ClassicPiecePosition(square, settings.Orientation, size);
      r.PatternScaled("piece_2", PiecePattern(code), at.x, at.y, f, kEffectBlend);
    }
  }
  // The picked piece's destinations, over the figures (a capture's target holds one).
  for (int square = 1; square <= 64; ++square) {
    if (!marks.Target(square)) continue;
    const PointF at = ClassicPiecePosition(square, settings.Orientation, size);
    const int cx = static_cast<int>(std::lround(at.x)) + cell / 2;
    const int cy = static_cast<int>(std::lround(at.y)) + cell / 2;
    // A dark disc one pixel wider goes first so the cream disc has a rim; a 90-pixel cell gives
    // radii 13 and 12.
    r.FillDisc(cx, cy, std::max(2, cell / 7) + 1, 0x80202020u);
    r.FillDisc(cx, cy, std::max(2, cell / 7), kTargetColour);
  }
  // The keyboard cursor's square, framed in gold as on the figure board.
  const int cursor = r.View().HoverSquare;
  if (r.View().keyboardCursor && cursor >= 1 && cursor <= 64 &&
      r.View().overlayKind == OverlayKind::NoOverlay) {
    const PointF at = ClassicPiecePosition(cursor, settings.Orientation, size);
    const int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
    // Top and bottom strips span the whole cell; the side strips start 2 pixels down and are 4
    // shorter, so no pixel is blended twice.
    r.FillRect(x, y, cell, 2, kStyleGold, kEffectBlend);
    r.FillRect(x, y + cell - 2, cell, 2, kStyleGold, kEffectBlend);
    r.FillRect(x, y + 2, 2, cell - 4, kStyleGold, kEffectBlend);
    r.FillRect(x + cell - 2, y + 2, 2, cell - 4, kStyleGold, kEffectBlend);
  }
}

}  // namespace vellara
