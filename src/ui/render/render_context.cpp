/*
 * Draws through the scene's canvas, images and fonts. Every image call first goes through Drawable
 * and every text call through Printable; a missing, unloaded or out-of-range image, pattern or
 * font yields null, and the call then draws nothing. Text is translated by the scene and passed
 * through FontText both when measured and when printed, so TextWidth measures the same bytes that
 * Text prints.
 */
#include "ui/render/render_context.h"

#include <cmath>

#include "gfx/gfx_canvas.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "ui/font_text.h"
#include "ui/scene.h"

namespace vellara {

const Presentation& RenderContext::View() const {
  return scene_.View();
}

const Match& RenderContext::Game() const {
  return scene_.Game();
}

Point RenderContext::BoardOrigin() const {
  return vellara::BoardOrigin(scene_.Game().Settings().Background);
}

const FigureImages& RenderContext::Figures() const {
  const FigureImages& chosen = FigureSetFor(scene_.Game().Settings().Background);
  const GfxImage* board = images_.ImageByName(chosen.board);
  // Only the chosen set's board image is checked; if it is absent or not initialised, the carved
  // set is used instead.
  return board != nullptr && board->Initialized() ? chosen : kCarvedFigures;
}

std::string_view RenderContext::Tr(std::string_view english) const {
  return scene_.Tr(english);
}

Point RenderContext::SquareCentre(int square) const {
  return vellara::SquareCentre(square, BoardOrigin());
}

const GfxImage* RenderContext::Drawable(std::string_view image, int pattern) const {
  const GfxImage* found = images_.ImageByName(image);
  if (found == nullptr || !found->Initialized()) return nullptr;
  // The canvas would clamp a pattern past the end to the last one: a wrong picture.
  if (pattern < 0 || pattern >= found->PatternCount()) return nullptr;
  return found;
}

const GfxFont* RenderContext::Printable(int font) const {
  const GfxFont* found = fonts_.FontAt(font);
  if (found == nullptr || !found->Initialized() || found->Image() == nullptr) return nullptr;
  // Printing needs the font's list and that list's canvas.
  if (found->Owner() == nullptr || found->Owner()->Canvas == nullptr) return nullptr;
  return found;
}

void RenderContext::Pattern(std::string_view image, int pattern, double x, double y,
                            std::uint32_t effect) const {
  if (const GfxImage* found = Drawable(image, pattern)) {
    canvas_.DrawPattern(*found, pattern, static_cast<float>(x), static_cast<float>(y), effect);
  }
}

void RenderContext::PatternScaled(std::string_view image, int pattern, double x, double y,
                                  double scale, std::uint32_t effect) const {
  if (const GfxImage* found = Drawable(image, pattern)) {
    canvas_.DrawPatternScaled(*found, pattern, static_cast<float>(x), static_cast<float>(y),
                              static_cast<float>(scale), effect);
  }
}

void RenderContext::FillRect(int left, int top, int width, int height, std::uint32_t colour,
                             std::uint32_t effect) const {
  canvas_.FillRectColor(left, top, width, height, colour, effect);
}

void RenderContext::PatternTinted(std::string_view image, int pattern, double x, double y,
                                  double scale, std::uint32_t colour, std::uint32_t effect) const {
  const GfxImage* found = Drawable(image, pattern);
  PatternRegion region;
  if (found == nullptr || !found->GetPatternRegion(pattern, region)) return;
  const float left = static_cast<float>(x), top = static_cast<float>(y);
  // The quad's size is the pattern's visible size times the scale, rounded with RoundHalfEven. The
  // four corners run clockwise from the top-left, and all four share one colour so the tint is
  // even.
  const float w = static_cast<float>(RoundHalfEven(found->VisibleWidth() * scale));
  const float h = static_cast<float>(RoundHalfEven(found->VisibleHeight() * scale));
  canvas_.DrawTexturedQuad(*found, region,
                           {{{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}}},
                           {colour, colour, colour, colour}, effect);
}

void RenderContext::FillDisc(int cx, int cy, int radius, std::uint32_t colour) const {
  for (int dy = -radius; dy <= radius; ++dy) {
    // Each row is a one-pixel span of half-width sqrt(r² − dy²), rounded. With radius 3 and dy 2,
    // sqrt(5) ≈ 2.24 gives 2, so the span is 5 pixels from cx − 2. Radius 0 gives a single pixel;
    // a negative radius draws nothing.
    const int half = static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
    canvas_.FillRectColor(cx - half, cy + dy, 2 * half + 1, 1, colour, kEffectBlend);
  }
}

namespace {

// The x of the edge from `a` to `b` at row y (a.y <= y <= b.y).
double EdgeX(Point a, Point b, int y) {
  // A horizontal edge would divide by zero, so its start x is returned.
  if (b.y == a.y) return a.x;
  return a.x + static_cast<double>(b.x - a.x) * (y - a.y) / (b.y - a.y);
}

}  // namespace

void RenderContext::FillDiamond(Point top, Point left, Point bottom, Point right,
                                std::uint32_t colour) const {
  // Rows run from top.y up to but not including bottom.y. Each row takes its left end from the
  // upper or lower left edge, split at left.y, and its right end likewise, split at right.y. For
  // the corners (10,0), (0,10), (10,20), (20,10), row 5 spans x 5 to 15. Rows whose rounded ends
  // do not increase are skipped.
  for (int y = top.y; y < bottom.y; ++y) {
    const double x0 = y < left.y ? EdgeX(top, left, y) : EdgeX(left, bottom, y);
    const double x1 = y < right.y ? EdgeX(top, right, y) : EdgeX(right, bottom, y);
    const int from = static_cast<int>(std::lround(x0));
    const int to = static_cast<int>(std::lround(x1));
    if (to > from) canvas_.FillRectColor(from, y, to - from, 1, colour, kEffectBlend);
  }
}

bool RenderContext::PatternSize(std::string_view image, int pattern, int& width,
                                int& height) const {
  const GfxImage* found = Drawable(image, pattern);
  if (found == nullptr) return false;
  width = found->VisibleWidth();
  height = found->VisibleHeight();
  return true;
}

int RenderContext::TextWidth(int font, std::string_view text) const {
  const GfxFont* found = Printable(font);
  if (found == nullptr) return 0;
  double width = 0;
  // Each byte is indexed from the font's FirstLetter. A known glyph adds its advance plus
  // LetterSpacing; any other byte adds the image width times BlankSpacing. Interleave is then
  // added and the sum is multiplied by Scale. With advance 8, spacing 0, Interleave 1 and Scale 1,
  // three glyphs give 27.
  for (unsigned char c : FontText(scene_.Tr(text))) {
    const int glyph = c - found->FirstLetter();
    const double advance = glyph >= 0 && glyph < found->GlyphCount()
                               ? found->Advance(glyph) + found->LetterSpacing()
                               : found->Image()->VisibleWidth() * found->BlankSpacing;
    width += (advance + double{found->Interleave}) * double{found->Scale};
  }
  // Fractions accumulate over the whole text and are cut toward zero only once.
  return static_cast<int>(width);
}

void RenderContext::Text(int font, std::string_view text, int x, int y,
                         std::uint32_t colour) const {
  // The single colour is used as both the top and the bottom colour.
  Text(font, text, x, y, colour, colour);
}

void RenderContext::Text(int font, std::string_view text, int x, int y, std::uint32_t top,
                         std::uint32_t bottom) const {
  if (const GfxFont* found = Printable(font)) {
    canvas_.PrintText(*found, FontText(scene_.Tr(text)), static_cast<float>(x),
                      static_cast<float>(y), top, bottom, kEffectBlend);
  }
}

void RenderContext::ShadowText(int font, std::string_view text, int x, int y, std::uint32_t shadow,
                               std::uint32_t colour) const {
  // The shadow is drawn first so that the coloured text lands on top of it.
  Text(font, text, x + 1, y + 1, shadow);
  Text(font, text, x, y, colour);
}

}  // namespace vellara
