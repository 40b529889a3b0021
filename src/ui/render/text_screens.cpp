// The two screens on the plain background: the rising credits and the toolbar legend.
#include <string_view>

#include "ui/render/render_context.h"
#include "ui/render/screen_layers.h"
#include "ui/scene.h"
#include "ui/texts.h"

namespace vellara {

void DrawCreditsScreen(const RenderContext& r) {
  r.Pattern("ground", 1, 0, 0, kEffectCopy);
  const CreditsScrollPosition& scroll = r.View().CreditsScroll;
  // 34 rows of 24 pixels; line k enters at the bottom edge and rises a pixel a tick.
  for (int i = 1; i <= 34; ++i) {
    const int k = scroll.Line + i - 35;
    if (k < 1) continue;
    const int y = 24 * i - 30 - scroll.Offset;
    const CreditsLine line = CreditsLineAt(k);
    r.ShadowText(2, line.text, 100, y, 0xFF000000u, line.colour);
  }
}

void DrawHelpScreen(const RenderContext& r) {
  r.Pattern("ground", 1, 0, 0, kEffectCopy);
  for (int k = 0; k < static_cast<int>(kToolbarTips.size()); ++k) {
    r.Pattern("button", k, 62, 62 + 60 * k, kEffectBlend);
    r.ShadowText(2, kToolbarTips[static_cast<std::size_t>(k)], 130, 72 + 60 * k, 0xFF000000u,
                 0xFFDEDEDEu);
  }
  // The keys, in the legend's rows on the right half.
  for (std::size_t k = 0; k < kHelpKeys.size(); ++k) {
    const int y = 72 + 60 * static_cast<int>(k);
    r.ShadowText(2, kHelpKeys[k].key, kHelpKeyX, y, 0xFF000000u, 0xFF00FFFFu);
    r.ShadowText(2, kHelpKeys[k].text, kHelpKeyTextX, y, 0xFF000000u, 0xFFDEDEDEu);
  }
  for (std::size_t k = 0; k < kHelpLevelLines.size(); ++k) {
    const int y = 72 + 60 * static_cast<int>(kHelpKeys.size()) + 24 * static_cast<int>(k);
    r.ShadowText(2, kHelpLevelLines[k], kHelpKeyX, y, 0xFF000000u, 0xFFDEDEDEu);
  }
}

}  // namespace vellara
