// The game screen: background with the painted figure board, clocks, status line, the
// figures, the sliding piece, the portrait of the picked piece, the classic board, the
// best variant and the toolbar.
#include <array>
#include <cstdint>
#include <string>

#include "game/match.h"
#include "gfx/gfx_canvas.h"
#include "ui/render/classic_board.h"
#include "ui/render/figure_board.h"
#include "ui/render/interface_style.h"
#include "ui/render/move_card.h"
#include "ui/render/render_context.h"
#include "ui/render/screen_layers.h"
#include "ui/scene.h"
#include "ui/scene_render.h"
#include "ui/sprite_geometry.h"
#include "ui/status_text.h"
#include "ui/texts.h"

namespace vellara {
namespace {

constexpr std::uint32_t kShadowGrey = 0xFF333333u;

void DrawClocks(const RenderContext& r) {
  const SceneBoard& board = r.Game().Board();
  r.Pattern("timer", 0, 664, 713, kEffectBlend);
  r.ShadowText(2, ClockText(board.BlondesSeconds), 720, 726, kShadowGrey, 0xFFFEFEFEu);
  r.Pattern("timer", 1, 844, 713, kEffectBlend);
  r.ShadowText(2, ClockText(board.BrunettesSeconds), 900, 726, kShadowGrey, 0xFFFEFEFEu);
}

// The sliding piece's light: a fifth of its own colours added.
constexpr std::uint32_t kSlideLight = 0x33FFFFFFu;

void DrawSlidingPiece(const RenderContext& r) {
  const GameState& game = r.Game().Turn();
  if (!game.SlideRunning || game.ArrivalPiece == 0) return;
  const FigurePlacement place =
      PlaceFigure(game.ArrivalPiece, r.View().slide.SlidePixel, r.View().FigureScale);
  // Drawn as it stands, then a faint added light over it: a piece in motion, not a flash.
  r.PatternScaled(r.Figures().board, PiecePattern(game.ArrivalPiece), place.topLeft.x,
                  place.topLeft.y, place.scale, kEffectBlend);
  r.PatternTinted(r.Figures().board, PiecePattern(game.ArrivalPiece), place.topLeft.x,
                  place.topLeft.y, place.scale, kSlideLight, kEffectAdd);
}

void DrawPortrait(const RenderContext& r) {
  const int picked = r.Game().Turn().PickedPiece;
  if (picked == 0) return;
  const Point anchor = PieceAnchor(picked);
  const int pattern = PiecePattern(picked);
  // The anchor offset uses a fixed factor, not the zoom: the portrait grows from there.
  r.PatternScaled(r.Figures().portraits, pattern, 834 - RoundHalfEven(anchor.x * 3.33),
                  632 - RoundHalfEven(anchor.y * 3.33), r.View().PortraitZoom, kEffectBlend);
  r.PatternScaled(r.Figures().icons, pattern, 631, 11, 1.0,
                  picked < 0 ? kEffectAdd : kEffectDarken);
  r.PatternScaled(r.Figures().icons, pattern, 630, 10, 1.0, kEffectBlend);
  // The name on its plate: a white piece's in cream, a black piece's in gold.
  DrawTextOnPlate(r, 2, PieceName(picked), 730, 18, picked > 0 ? kStyleCream : kStyleGold);
}

void DrawToolbar(const RenderContext& r) {
  const GameSettings& settings = r.Game().Settings();
  const int hover = r.View().ToolbarHover;
  // The light lies behind the buttons.
  if (hover > 0) r.FillRect(11 + 50 * (hover - 1), 11, 42, 41, 0xFF00FFFFu, kEffectCopy);
  // Slots 1 and 4 show the action they will take.
  const std::array<int, kToolbarSlots> patterns = {settings.Orientation == 1 ? 1 : 0,
                                                   2,
                                                   3,
                                                   settings.ClassicBoard == 1 ? 5 : 4,
                                                   6,
                                                   7,
                                                   8,
                                                   9,
                                                   10,
                                                   11};
  for (int slot = 1; slot <= kToolbarSlots; ++slot) {
    r.Pattern("button", patterns[static_cast<std::size_t>(slot - 1)], 10 + 50 * (slot - 1), 10,
              kEffectBlend);
  }
}

}  // namespace

void DrawGameScreen(const RenderContext& r) {
  const GameSettings& settings = r.Game().Settings();
  if (settings.Background == 1) r.Pattern("ground", 2, 0, 0, kEffectCopy);
  if (settings.Background == 2) r.Pattern("ground", 3, 0, 0, kEffectCopy);
  if (settings.Background == 3) r.Pattern("ground", 4, 0, 0, kEffectCopy);
  DrawClocks(r);
  const TypedMoveLine& typed = r.View().typedMove;
  if (typed.open) {
    DrawTextOnPlate(r, 2, std::string(r.Tr(kTypedMovePrompt)) + typed.text + "_", 17, 726,
                    kStyleCream);
  } else if (r.SceneShown().Notice().Shown()) {
    DrawTextOnPlate(r, 2, r.SceneShown().Notice().Text(), 17, 726,
                    r.SceneShown().Notice().Colour());
  } else {
    DrawTextOnPlate(r, 2, StatusText(r.Game(), r.SceneShown().Catalog()), 17, 726, kStyleGold);
  }
  DrawFigureBoard(r);
  DrawSlidingPiece(r);
  DrawPortrait(r);
  DrawMoveCard(r);
  if (settings.ClassicBoard > 1) DrawClassicBoard(r);
  if (settings.BestVariant == 1) {
    DrawTextOnPlate(r, 3, std::string(r.Tr(kBestVariantPrefix)) + r.Game().VariantText(), 17, 688,
                    kStyleCream);
  }
  DrawToolbar(r);
}

}  // namespace vellara
