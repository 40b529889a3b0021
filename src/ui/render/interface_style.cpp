/*
 * Draws the shared plate and panel look: DrawPlate paints a two-tone body and a bevelled outline,
 * and the label and text helpers size a plate around their text before drawing it with a shadow.
 * DrawPanel falls back to an outlined walnut rectangle when its image has no size.
 */
#include "ui/render/interface_style.h"

#include "ui/render/render_context.h"

namespace vellara {
namespace {

constexpr std::uint32_t kPlateWalnut = 0xF0121C28u;
constexpr std::uint32_t kPlateWalnutTop = 0xF0182838u;
constexpr std::uint32_t kPlateLit = 0xFF3E8EC6u;
constexpr std::uint32_t kPlateLitTop = 0xFF6CC2EEu;
constexpr std::uint32_t kPlateLitFoot = 0xFF2A6A9Eu;
constexpr std::uint32_t kRimLit = 0xFFA8E6FFu;

// Light goes on the top row and left column, dark on the bottom row and right column; each span
// stops a pixel short, so no corner is blended twice.
void Outline(const RenderContext& r, int l, int t, int w, int h, std::uint32_t light,
             std::uint32_t dark) {
  r.FillRect(l, t, w, 1, light, kEffectBlend);
  r.FillRect(l, t + 1, 1, h - 1, light, kEffectBlend);
  r.FillRect(l + 1, t + h - 1, w - 1, 1, dark, kEffectBlend);
  r.FillRect(l + w - 1, t + 1, 1, h - 2, dark, kEffectBlend);
}

}  // namespace

void DrawPlate(const RenderContext& r, int left, int top, int width, int height, bool lit) {
  // Plates under 4 pixels on a side are not drawn, though labels still are.
  if (width < 4 || height < 4) return;
  // An odd height gives the lower half the extra row: 25 splits into 12 and 13.
  const int half = height / 2;
  if (lit) {
    r.FillRect(left, top, width, half, kPlateLitTop, kEffectBlend);
    r.FillRect(left, top + half, width, height - half, kPlateLit, kEffectBlend);
    r.FillRect(left + 1, top + height - 3, width - 2, 2, kPlateLitFoot, kEffectBlend);
    Outline(r, left, top, width, height, kRimLit, kStyleBrass);
  } else {
    r.FillRect(left, top, width, half, kPlateWalnutTop, kEffectBlend);
    r.FillRect(left, top + half, width, height - half, kPlateWalnut, kEffectBlend);
    Outline(r, left, top, width, height, kStyleBrass, kStyleBrassDark);
  }
}

void DrawPlateLabel(const RenderContext& r, int font, std::string_view label, int left, int top,
                    int width, int height, bool lit) {
  DrawPlate(r, left, top, width, height, lit);
  const int x = left + (width - r.TextWidth(font, label)) / 2;
  // Text is centred vertically as if it were 24 pixels tall, whatever the font.
  const int y = top + (height - 24) / 2;
  if (lit) {
    r.Text(font, label, x, y, kStyleInk);
  } else {
    r.ShadowText(font, label, x, y, kStyleShadow, kStyleCream);
  }
}

void DrawTextOnPlate(const RenderContext& r, int font, std::string_view text, int x, int y,
                     std::uint32_t colour) {
  if (text.empty()) return;
  const int height = font == 3 ? 22 : 26;
  // The plate starts 8 pixels left of and 4 above the text and is 18 wider, leaving 10 pixels on
  // the right.
  DrawPlate(r, x - 8, y - 4, r.TextWidth(font, text) + 18, height, false);
  r.ShadowText(font, text, x, y, kStyleShadow, colour);
}

void DrawPanel(const RenderContext& r, std::string_view image, int left, int top, int width,
               int height) {
  int w = 0, h = 0;
  if (r.PatternSize(image, 0, w, h)) {
    r.Pattern(image, 0, left, top, kEffectBlend);
    return;
  }
  r.FillRect(left, top, width, height, kPlateWalnut, kEffectBlend);
  Outline(r, left, top, width, height, kStyleBrass, kStyleBrassDark);
}

}  // namespace vellara
