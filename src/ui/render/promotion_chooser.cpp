/*
 * Draws the window for choosing a promotion piece: a panel, its centred title, then one plate per
 * piece kind from 5 down to 2. The plate whose kind equals the turn's PromotionChoice is lit and
 * its name drawn in ink; the others get shadowed cream names. Each plate also shows the mover's
 * icon from the current figure set.
 */
#include "ui/render/promotion_chooser.h"

#include "game/match.h"
#include "ui/presentation.h"
#include "ui/render/interface_style.h"
#include "ui/render/render_context.h"
#include "ui/texts.h"

namespace vellara {

void DrawPromotionChooser(const RenderContext& r) {
  const int choice = r.Game().Turn().PromotionChoice;
  const bool blondes = r.Game().Board().SideToMove == 1;
  DrawPanel(r, "window_4", kPromotionPanelLeft, kPromotionPanelTop, kPromotionPanelWidth,
            kPromotionPanelHeight);
  const int titleX =
      kPromotionPanelLeft + (kPromotionPanelWidth - r.TextWidth(0, kPromotionTitle)) / 2;
  r.Text(0, kPromotionTitle, titleX, kPromotionPanelTop + 14, kStyleGold, kStyleGoldDeep);
  for (int kind = 5; kind >= 2; --kind) {
    const int top = PromotionBoxTop(kind);
    const bool lit = kind == choice;
    DrawPlate(r, kPromotionBoxLeft, top, kPromotionBoxWidth, kPromotionBoxHeight, lit);
    // With SideToMove 1 the icons run kind − 1, otherwise kind + 5: kind 5 draws pattern 4 for the
    // Blondes and pattern 10 for the other side.
    r.PatternScaled(r.Figures().icons, blondes ? kind - 1 : kind + 5, kPromotionBoxLeft + 14,
                    top + 16, 1.0, kEffectBlend);
    const std::string_view name = PromotionPieceName(kind);
    if (lit) {
      r.Text(2, name, kPromotionBoxLeft + 100, top + 34, kStyleInk);
    } else {
      r.ShadowText(2, name, kPromotionBoxLeft + 100, top + 34, kStyleShadow, kStyleCream);
    }
  }
}

}  // namespace vellara
