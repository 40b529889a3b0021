/*
 * Draws the perspective board's content in layers: flat fills and target discs, then the pillars
 * or cross on the selected and hovered squares, the keyboard cursor frame, and last the figures
 * square by square with the best variant's ghosts. Each square's shape is FigureBoardTable's four
 * corners shifted by the board origin. Later layers cover earlier ones, so the order in
 * DrawFigureBoard decides what hides what.
 */
#include "ui/render/figure_board.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/match.h"
#include "gfx/gfx_canvas.h"
#include "ui/render/board_marks.h"
#include "ui/render/ghost_figures.h"
#include "ui/render/interface_style.h"
#include "ui/render/render_context.h"
#include "ui/scene.h"
#include "ui/sprite_geometry.h"
#include "ui/variant_ghosts.h"

namespace vellara {
namespace {

// Squares run 1..64; every drawing helper here returns early outside that range.
bool OnBoard(int square) {
  return square >= 1 && square <= 64;
}

// Square n is table entry n - 1; callers check OnBoard first.
const SquareCorners& CornersOf(int square) {
  return FigureBoardTable()[static_cast<std::size_t>(square - 1)];
}

Point Shifted(Point p, Point origin) {
  return {p.x + origin.x, p.y + origin.y};
}

}  // namespace

void DrawFigureBoard(const RenderContext& r) {
  const BoardMarks marks = MarksOf(r);
  // Fills come first so the figures drawn later stand over them; unset marks are 0 and draw
  // nothing.
  DrawSquareFill(r, marks.lastFrom, kLastMoveColour);
  DrawSquareFill(r, marks.lastTo, kLastMoveColour);
  DrawSquareFill(r, marks.checkedKing, kCheckColour);
  for (int square = 1; square <= 64; ++square) {
    if (!marks.Target(square)) continue;
    // A figure would hide a mark at its foot: a capture's square is filled instead.
    if (r.Game().GetSquare(square) != 0) {
      DrawSquareFill(r, square, kCaptureTargetColour);
    } else {
      DrawTargetMark(r, square);
    }
  }
  const GameState& game = r.Game().Turn();
  if (game.turnState == TurnState::kPlayerMove) {
    const int selected = game.SelectedSquare;
    const int hover = r.View().HoverSquare;
    // With a piece picked, a different hovered square shows pillars if IsTarget accepts it and a
    // cross if not; the picked square itself keeps only its selected pillars.
    if (selected > 0) DrawSquareHighlight(r, selected, HighlightKind::kSelected);
    if (hover > 0 && selected > 0 && hover != selected) {
      if (r.Game().IsTarget(hover)) {
        DrawSquareHighlight(r, hover, HighlightKind::kPlain);
      } else {
        DrawSquareCross(r, hover);
      }
    }
    // With nothing picked, any hovered square gets plain pillars.
    if (hover > 0 && selected == 0) DrawSquareHighlight(r, hover, HighlightKind::kPlain);
  }
  if (r.View().keyboardCursor && r.View().overlayKind == OverlayKind::NoOverlay)
    DrawCursorFrame(r, r.View().HoverSquare);
  // a8 to h1: nearer figures cover farther ones; the best variant's ghosts stand among them.
  const GhostLine& ghosts = r.SceneShown().VisibleGhostLine();
  // A figure the ghost line fades is drawn see-through; the square's ghosts follow it before the
  // next square, so ghosts keep the same far-to-near order.
  for (int square = 1; square <= 64; ++square) {
    const int code = r.Game().GetSquare(square);
    if (code != 0 && ghosts.Fades(square)) {
      DrawFadingFigure(r, square, code);
    } else if (code != 0) {
      DrawFigurePiece(r, square, code);
    }
    DrawGhostsOn(r, ghosts, square);
  }
  // Markers go last, over every figure and ghost.
  DrawGhostMarkers(r, ghosts);
}

void DrawSquareHighlight(const RenderContext& r, int square, HighlightKind kind) {
  if (!OnBoard(square)) return;
  const bool selected = kind == HighlightKind::kSelected;
  // Plain pillars are always 10 high; selected ones take PulseHeight and their own pair of
  // colours.
  const int height = selected ? r.View().PulseHeight : 10;
  const std::uint32_t dark = selected ? 0xFF333333u : 0xFFBBBBBBu;
  const std::uint32_t light = selected ? 0xFF00FFFFu : 0xFFFFFFFFu;

  const SquareCorners& c = CornersOf(square);
  // The pillars shrink with distance like the figures, measured at the unshifted top corner.
  const int n = RoundHalfEven(RowScale(c.top.y, r.View().FigureScale) * height);
  if (n < 1) return;
  const Point origin = r.BoardOrigin();
  const std::array<Point, 4> corners = {Shifted(c.top, origin), Shifted(c.left, origin),
                                        Shifted(c.bottom, origin), Shifted(c.right, origin)};
  GfxCanvas& canvas = r.Canvas();
  auto pass = [&](int dx, int dy, std::uint32_t colour) {
    for (const Point& p : corners) {
      canvas.DrawPixel(static_cast<float>(p.x + dx), static_cast<float>(p.y + dy), colour,
                       kEffectCopy);
    }
  };
  // Each step j paints a short run around height j with a pixel to each side, and with copy a
  // later step overwrites the pixel the previous one lit: for n 2 the centre ends dark at heights
  // 0 and 1 and light at 2 and 3.
  for (int j = 1; j <= n; ++j) {
    pass(0, -j - 1, light);
    pass(0, -j + 1, dark);
    pass(0, -j, light);
    pass(1, -j, dark);
    pass(-1, -j, light);
  }
}

void DrawSquareFill(const RenderContext& r, int square, std::uint32_t colour) {
  if (!OnBoard(square)) return;
  const SquareCorners& c = CornersOf(square);
  const Point origin = r.BoardOrigin();
  r.FillDiamond(Shifted(c.top, origin), Shifted(c.left, origin), Shifted(c.bottom, origin),
                Shifted(c.right, origin), colour);
}

void DrawTargetMark(const RenderContext& r, int square) {
  if (!OnBoard(square)) return;
  const Point centre = r.SquareCentre(square);
  // Nearer rows are larger, as the figures are.
  const int radius = std::max(3, RoundHalfEven(RowScale(centre.y, r.View().FigureScale) * 14));
  // A dark disc one pixel larger goes under the cream one as its rim.
  r.FillDisc(centre.x, centre.y, radius + 1, 0x80202020u);
  r.FillDisc(centre.x, centre.y, radius, kTargetColour);
}

void DrawSquareCross(const RenderContext& r, int square) {
  if (!OnBoard(square)) return;
  const SquareCorners& c = CornersOf(square);
  const Point origin = r.BoardOrigin();
  const Point top = Shifted(c.top, origin), bottom = Shifted(c.bottom, origin);
  const Point left = Shifted(c.left, origin), right = Shifted(c.right, origin);
  constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
  GfxCanvas& canvas = r.Canvas();
  canvas.DrawLine(static_cast<float>(top.x), static_cast<float>(top.y),
                  static_cast<float>(bottom.x), static_cast<float>(bottom.y), kWhite, kWhite,
                  kEffectBlend);
  canvas.DrawLine(static_cast<float>(left.x), static_cast<float>(left.y),
                  static_cast<float>(right.x), static_cast<float>(right.y), kWhite, kWhite,
                  kEffectBlend);
}

void DrawCursorFrame(const RenderContext& r, int square) {
  if (!OnBoard(square)) return;
  const SquareCorners& c = CornersOf(square);
  const Point origin = r.BoardOrigin();
  // Listed around the diamond, so each corner and the next form an edge, the last closing back to
  // the first.
  const Point corners[4] = {Shifted(c.top, origin), Shifted(c.right, origin),
                            Shifted(c.bottom, origin), Shifted(c.left, origin)};
  GfxCanvas& canvas = r.Canvas();
  // Two strokes a pixel apart, gold over a dark one below: a frame that reads on both squares.
  for (const auto& [dy, colour] : {std::pair{1, 0xC0000000u}, std::pair{0, kStyleGold}}) {
    for (int i = 0; i < 4; ++i) {
      const Point a = corners[i], b = corners[(i + 1) % 4];
      canvas.DrawLine(static_cast<float>(a.x), static_cast<float>(a.y + dy),
                      static_cast<float>(b.x), static_cast<float>(b.y + dy), colour, colour,
                      kEffectBlend);
    }
  }
}

void DrawFigurePiece(const RenderContext& r, int square, int code) {
  if (!OnBoard(square) || code == 0) return;
  const FigurePlacement place = PlaceFigure(code, r.SquareCentre(square), r.View().FigureScale);
  r.PatternScaled(r.Figures().board, PiecePattern(code), place.topLeft.x, place.topLeft.y,
                  place.scale, kEffectBlend);
}

}  // namespace vellara
