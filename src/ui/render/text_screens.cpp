// The two screens on the plain background: the rising credits and the toolbar legend.
#include <string_view>

#include "ui/render/interface_style.h"
#include "ui/render/render_context.h"
#include "ui/render/screen_layers.h"
#include "ui/scene.h"
#include "ui/texts.h"

namespace vellara {

void DrawCreditsScreen(const RenderContext& r) {
  r.Pattern("ground", 1, 0, 0, kEffectCopy);
  DrawPanel(r, "window_5", kHelpPanelLeft, kHelpPanelTop, kHelpPanelWidth, kHelpPanelHeight);
  const CreditsScrollPosition& scroll = r.View().CreditsScroll;
  // 34 rows of 24 pixels; line k rises a pixel a tick, seen while it is on the panel.
  constexpr int kFirstY = kHelpPanelTop + 18;
  constexpr int kLastY = kHelpPanelTop + kHelpPanelHeight - 42;
  for (int i = 1; i <= 34; ++i) {
    const int k = scroll.Line + i - 35;
    if (k < 1) continue;
    const int y = 24 * i - 30 - scroll.Offset;
    if (y < kFirstY || y > kLastY) continue;
    const CreditsLine line = CreditsLineAt(k);
    r.ShadowText(2, line.text, 100, y, kStyleShadow, line.colour);
  }
}

void DrawHelpScreen(const RenderContext& r) {
  r.Pattern("ground", 1, 0, 0, kEffectCopy);
  DrawPanel(r, "window_5", kHelpPanelLeft, kHelpPanelTop, kHelpPanelWidth, kHelpPanelHeight);
  const auto rowY = [](int k) { return kHelpRowTop + kHelpRowPitch * k; };
  for (int k = 0; k < static_cast<int>(kToolbarTips.size()); ++k) {
    r.Pattern("button", k, kHelpIconX, rowY(k), kEffectBlend);
    r.ShadowText(2, kToolbarTips[static_cast<std::size_t>(k)], kHelpTipX, rowY(k) + 12,
                 kStyleShadow, kStyleCream);
  }
  // The keys, in the legend's rows on the right half.
  for (std::size_t k = 0; k < kHelpKeys.size(); ++k) {
    const int y = rowY(static_cast<int>(k)) + 12;
    r.ShadowText(2, kHelpKeys[k].key, kHelpKeyX, y, kStyleShadow, kStyleGold);
    r.ShadowText(2, kHelpKeys[k].text, kHelpKeyTextX, y, kStyleShadow, kStyleCream);
  }
  for (std::size_t k = 0; k < kHelpLevelLines.size(); ++k) {
    const int y = rowY(static_cast<int>(kHelpKeys.size())) + 12 + 24 * static_cast<int>(k);
    r.ShadowText(2, kHelpLevelLines[k], kHelpKeyX, y, kStyleShadow, kStyleCream);
  }
}

}  // namespace vellara
