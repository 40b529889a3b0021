/*
 * Draws the move card: a walnut card left of the picked piece's portrait, showing the piece's move
 * diagram as a small board with coloured marks and a legend. PortraitBox finds the visible body of
 * the portrait sprite, MoveCardBox places the card from it, and DrawMoveCard shows the card only
 * while the mouse is inside that box. The card's height follows the diagram's size and the length
 * of its legend.
 */
#include "ui/render/move_card.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gfx/gfx_canvas.h"
#include "ui/move_diagram.h"
#include "ui/render/render_context.h"
#include "ui/scene.h"
#include "ui/sprite_geometry.h"
#include "ui/texts.h"

namespace vellara {
namespace {

// Colours 0xAABBGGRR in the interface art's walnut and brass.
constexpr std::uint32_t kWalnut = 0xF216243Au;
constexpr std::uint32_t kBrass = 0xFF4C9CD2u;
constexpr std::uint32_t kBrassDim = 0xFF2E6690u;
constexpr std::uint32_t kLightSquare = 0xFFA6CEE6u;
constexpr std::uint32_t kDarkSquare = 0xFF5582ACu;
constexpr std::uint32_t kTextColour = 0xFFDEDEDEu;
constexpr std::uint32_t kShadow = 0xFF000000u;

constexpr int kCardWidth = 204;
constexpr int kPadding = 12;
constexpr int kTitleHeight = 24;
constexpr int kLegendPitch = 16;
constexpr int kGap = 10;  // between the card and the portrait

std::uint32_t MarkColour(DiagramMark mark) {
  switch (mark) {
    case DiagramMark::kMove:
      return 0xFF46B436u;  // green
    case DiagramMark::kFirstStep:
      return 0xFF9CECA0u;  // pale green
    case DiagramMark::kCapture:
      return 0xFF3A40E0u;  // red
    case DiagramMark::kCastle:
      return 0xFFEC9A3Cu;  // blue
    case DiagramMark::kJump:
      return 0xFF189CF6u;  // orange
    default:
      // Marks without a colour of their own get 0.
      return 0;
  }
}

int CellSize(const MoveDiagram& d) {
  // Size-7 diagrams use 22-pixel cells (154 across); every other size uses 30.
  return d.size == 7 ? 22 : 30;
}

int CardHeight(const MoveDiagram& d) {
  // For size 7 with three legend rows: 12 + 24 + 154 + 10 + 48 + 12 - 4 = 256.
  return kPadding + kTitleHeight + CellSize(d) * d.size + 10 +
         kLegendPitch * static_cast<int>(d.legend.size()) + kPadding - 4;
}

void Frame(const RenderContext& r, const ScreenBox& b, std::uint32_t colour, int inset) {
  // inset moves all four edges inward, so frames at insets 0, 1 and 4 nest.
  const int l = b.left + inset, t = b.top + inset;
  const int w = b.width - 2 * inset, h = b.height - 2 * inset;
  r.FillRect(l, t, w, 1, colour, kEffectBlend);
  r.FillRect(l, t + h - 1, w, 1, colour, kEffectBlend);
  r.FillRect(l, t + 1, 1, h - 2, colour, kEffectBlend);
  r.FillRect(l + w - 1, t + 1, 1, h - 2, colour, kEffectBlend);
}

void DrawMark(const RenderContext& r, DiagramMark mark, int cx, int cy, int radius) {
  r.FillDisc(cx, cy, radius + 1, 0xC0000000u);
  r.FillDisc(cx, cy, radius, MarkColour(mark));
}

}  // namespace

ScreenBox PortraitBox(const RenderContext& r) {
  const int picked = r.Game().Turn().PickedPiece;
  int width = 0, height = 0;
  // No picked piece or no portrait size gives an empty box, which hides the card.
  if (picked == 0 || !r.PatternSize(r.Figures().portraits, PiecePattern(picked), width, height))
    return {};
  // The figure stands on (834, 632) with its body around that column; the sprite's wide
  // transparent sides and its top, above the shorter figures, do not count.
  const Point anchor = PieceAnchor(picked);
  // Uses the portrait's draw offset at zoom 1: width 200, height 300 and anchor y 60 give top 432,
  // then a box at 784, 482 that is 100 wide and 158 high.
  const int top = 632 - RoundHalfEven(anchor.y * 3.33);
  return {834 - width / 4, top + height / 6, width / 2, 632 + 8 - (top + height / 6)};
}

ScreenBox MoveCardBox(const RenderContext& r) {
  const int picked = r.Game().Turn().PickedPiece;
  const MoveDiagram diagram = DiagramFor(picked, VellaraModeOn(r.Game().Settings()));
  const ScreenBox portrait = PortraitBox(r);
  // An empty diagram or an empty portrait box means no card.
  if (diagram.size == 0 || portrait.width == 0) return {};
  // Below the toolbar and the icon, left of the portrait, above the board's far corner.
  ScreenBox card{portrait.left - kGap - kCardWidth, 64, kCardWidth, CardHeight(diagram)};
  // The card is pinned at x 10 when the portrait sits too far left.
  if (card.left < 10) card.left = 10;
  return card;
}

void DrawMoveCard(const RenderContext& r) {
  const Presentation& scene = r.View();
  // No card is drawn over an overlay or while the portrait is zoomed past 1.
  if (scene.overlayKind != OverlayKind::NoOverlay || scene.PortraitZoom > 1.0) return;
  if (!PortraitBox(r).Contains(scene.MouseX, scene.MouseY)) return;
  const int picked = r.Game().Turn().PickedPiece;
  const MoveDiagram d = DiagramFor(picked, VellaraModeOn(r.Game().Settings()));
  const ScreenBox card = MoveCardBox(r);
  if (card.width == 0) return;

  r.FillRect(card.left, card.top, card.width, card.height, kWalnut, kEffectBlend);
  Frame(r, card, kBrass, 0);
  Frame(r, card, kBrass, 1);
  Frame(r, card, kBrassDim, 4);
  r.ShadowText(2, PieceName(picked), card.left + kPadding, card.top + kPadding - 2, kShadow,
               kTextColour);

  const int cell = CellSize(d);
  const int side = cell * d.size;
  // The grid is centred across the card; a 7 by 7 grid of 22-pixel cells leaves 25 pixels on each
  // side.
  const int left = card.left + (card.width - side) / 2;
  const int top = card.top + kPadding + kTitleHeight;
  r.FillRect(left - 2, top - 2, side + 4, side + 4, kBrass, kEffectBlend);
  for (int row = 0; row < d.size; ++row) {
    for (int column = 0; column < d.size; ++column) {
      const int x = left + column * cell, y = top + row * cell;
      // Squares with an even row + column are light, as on a chessboard.
      r.FillRect(x, y, cell, cell, (row + column) % 2 == 0 ? kLightSquare : kDarkSquare,
                 kEffectCopy);
      const DiagramMark mark = d.At(column, row);
      if (mark == DiagramMark::kPiece) {
        int w = 0, h = 0;
        if (r.PatternSize(r.Figures().icons, PiecePattern(picked), w, h) && w > 0 && h > 0) {
          // The icons have wide margins: the figure itself fills the cell.
          const double scale = 2.3 * cell / std::max(w, h);
          r.PatternScaled(r.Figures().icons, PiecePattern(picked), x + (cell - w * scale) / 2,
                          y + (cell - h * scale) / 2, scale, kEffectBlend);
        }
      } else if (mark != DiagramMark::kNone) {
        // Other marks are discs with a quarter-cell radius at the cell's centre.
        DrawMark(r, mark, x + cell / 2, y + cell / 2, cell / 4);
      }
    }
  }

  // The legend starts 10 pixels below the grid, with one 16-pixel row per entry.
  int y = top + side + 10;
  for (const DiagramLegend& entry : d.legend) {
    DrawMark(r, entry.mark, card.left + kPadding + 5, y + 7, 4);
    r.ShadowText(1, entry.text, card.left + kPadding + 16, y, kShadow, kTextColour);
    y += kLegendPitch;
  }
}

}  // namespace vellara
