// The two screens on the plain background: the rising credits and the pages of help.
#include <algorithm>
#include <string_view>

#include "ui/help_pages.h"

#include "ui/render/interface_style.h"
#include "ui/render/render_context.h"
#include "ui/render/screen_layers.h"
#include "ui/scene.h"
#include "ui/texts.h"

namespace vellara {

void DrawCreditsScreen(const RenderContext& r) {
  // Pattern 1 of "ground" is copied over the whole frame, replacing what was there before the
  // panel goes on top.
  r.Pattern("ground", 1, 0, 0, kEffectCopy);
  DrawPanel(r, "window_5", kHelpPanelLeft, kHelpPanelTop, kHelpPanelWidth, kHelpPanelHeight);
  const CreditsScrollPosition& scroll = r.View().CreditsScroll;
  // 34 rows of 24 pixels; line k rises a pixel a tick, seen while it is on the panel.
  constexpr int kFirstY = kHelpPanelTop + 18;
  constexpr int kLastY = kHelpPanelTop + kHelpPanelHeight - 42;
  for (int i = 1; i <= 34; ++i) {
    const int k = scroll.Line + i - 35;
    if (k < 1) continue;
    // Rows are 24 pixels apart and move up as Offset grows. With Offset 0, row 1 sits at y −6, so
    // the range check below hides it.
    const int y = 24 * i - 30 - scroll.Offset;
    if (y < kFirstY || y > kLastY) continue;
    const CreditsLine line = CreditsLineAt(k);
    r.ShadowText(2, line.text, 100, y, kStyleShadow, line.colour);
  }
}

namespace {

void DrawCentred(const RenderContext& r, int font, std::string_view text, int y,
                 std::uint32_t colour) {
  const int x = kHelpPanelLeft + (kHelpPanelWidth - r.TextWidth(font, text)) / 2;
  r.ShadowText(font, text, x, y, kStyleShadow, colour);
}

void DrawToolbarLegend(const RenderContext& r) {
  // Button pattern k is paired with tip k, so the number of tips decides how many buttons are
  // drawn.
  for (int k = 0; k < static_cast<int>(kToolbarTips.size()); ++k) {
    const Point at = HelpButtonAt(k);
    r.Pattern("button", k, at.x, at.y, kEffectBlend);
    r.ShadowText(2, kToolbarTips[static_cast<std::size_t>(k)], at.x + kHelpTipOffset, at.y + 12,
                 kStyleShadow, kStyleCream);
  }
}

void DrawKeys(const RenderContext& r) {
  for (std::size_t k = 0; k < kHelpKeys.size(); ++k) {
    const int y = kHelpKeyTop + kHelpKeyPitch * static_cast<int>(k);
    r.ShadowText(2, kHelpKeys[k].key, kHelpKeyX, y, kStyleShadow, kStyleGold);
    r.ShadowText(2, kHelpKeys[k].text, kHelpKeyTextX, y, kStyleShadow, kStyleCream);
  }
  // The level lines start 16 pixels below the spot where one more key row would go.
  const int levelsTop = kHelpKeyTop + kHelpKeyPitch * static_cast<int>(kHelpKeys.size()) + 16;
  for (std::size_t k = 0; k < kHelpLevelLines.size(); ++k) {
    r.ShadowText(2, kHelpLevelLines[k], kHelpKeyX,
                 levelsTop + kHelpLevelPitch * static_cast<int>(k), kStyleShadow, kStyleCream);
  }
}

void DrawPageTurner(const RenderContext& r, int page) {
  const Presentation& view = r.View();
  // A negative result lights the previous-page button and a positive one lights the next-page
  // button. The previous button is drawn only after page 0, and the next button only before the
  // last page.
  const int hover = HelpTurnAt(page, view.MouseX, view.MouseY);
  const auto button = [&](const HelpButtonBox& box, std::string_view label, bool lit) {
    DrawPlateLabel(r, 2, label, box.left, box.top, box.width, box.height, lit);
  };
  if (page > 0) button(kHelpPreviousButton, kHelpPreviousText, hover < 0);
  if (page < kHelpPages - 1) button(kHelpNextButton, kHelpNextText, hover > 0);
  DrawCentred(r, 3, HelpPageText(page, kHelpPages, r.Tr(kHelpPagePattern)), kHelpPageNumberY,
              kStyleCream);
}

}  // namespace

void DrawHelpScreen(const RenderContext& r) {
  r.Pattern("ground", 1, 0, 0, kEffectCopy);
  DrawPanel(r, "window_5", kHelpPanelLeft, kHelpPanelTop, kHelpPanelWidth, kHelpPanelHeight);
  // helpPage is clamped to 0 … kHelpPages − 1 before it indexes the titles. Only pages 0 and 1
  // draw anything between the title and the page turner.
  const int page = std::clamp(r.View().helpPage, 0, kHelpPages - 1);
  DrawCentred(r, 0, kHelpPageTitles[static_cast<std::size_t>(page)], kHelpTitleY, kStyleGold);
  if (page == 0) DrawToolbarLegend(r);
  if (page == 1) DrawKeys(r);
  DrawPageTurner(r, page);
}

}  // namespace vellara
