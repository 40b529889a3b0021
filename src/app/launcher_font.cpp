/*
 * A launcher font is a font record head (first letter, advances per glyph, letter spacing)
 * followed by an image record that holds the glyph patterns. Load validates both before keeping
 * either. Glyph maps a character to a pattern index and Advance gives the pen step. TextWidth and
 * Draw walk the same FontText characters with the same saturated advances, so the measured width
 * equals the pen's travel. Draw tints each glyph by a colour and blends it onto the frame,
 * clipping pixel by pixel.
 */
#include "app/launcher_font.h"

#include <algorithm>
#include <limits>

#include "gfx/byte_stream.h"
#include "ui/font_text.h"

namespace vellara {
namespace {

// A font's values may be anything: sums stay within int.
int Saturate(std::int64_t v) {
  // Clamps a 64-bit sum to int's range, so a huge advance or spacing sticks at the limit instead
  // of wrapping.
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

bool LauncherFont::Load(std::span<const std::uint8_t> record) {
  // Cleared first, so a failing load leaves an empty head and image.
  head_ = {};
  image_ = {};
  MemoryStream stream(std::vector<std::uint8_t>(record.begin(), record.end()));
  FontRecordHead head;
  DecodedImage image;
  // The head and then the image are read from the one stream. The geometry checks keep Glyph and
  // Draw from dividing by zero or reading past a pattern.
  if (!ParseFontRecordHead(stream, head) || !ParseImageRecord(stream, alFull, image) ||
      image.geometry.PatternsPerTexture <= 0 || image.geometry.Columns <= 0 ||
      image.geometry.VisibleWidth > image.geometry.PatternWidth ||
      image.geometry.VisibleHeight > image.geometry.PatternHeight) {
    return false;
  }
  const std::size_t texels =
      static_cast<std::size_t>(image.geometry.TextureWidth) * image.geometry.TextureHeight;
  for (const std::vector<std::uint32_t>& texture : image.textures) {
    // Same texture size rule as the sprites, so glyph texels are read only inside a texture.
    if (texture.size() != texels) return false;
  }
  head_ = std::move(head);
  image_ = std::move(image);
  return true;
}

int LauncherFont::Glyph(char c) const {
  // Read as unsigned char, so bytes above 127 count as 128 to 255. With FirstLetter 32, ' ' is
  // glyph 0 and 'A' is glyph 33.
  const int glyph = static_cast<unsigned char>(c) - head_.FirstLetter;
  // A pattern count beyond the cells of the textures names glyphs that are not there.
  const std::int64_t cells = std::int64_t{image_.geometry.PatternsPerTexture} *
                             static_cast<std::int64_t>(image_.textures.size());
  // A glyph is usable only if it has an advance, a pattern and a texture cell: 96 advances, 100
  // patterns and 64 cells allow glyphs 0 to 63, and anything else is -1.
  const std::int64_t count = std::min({static_cast<std::int64_t>(head_.advances.size()),
                                       std::int64_t{image_.geometry.PatternCount}, cells});
  return glyph >= 0 && glyph < count ? glyph : -1;
}

int LauncherFont::Advance(int glyph) const {
  // A character the font lacks takes the room of a blank, as the canvas does it.
  if (glyph < 0) return image_.geometry.VisibleWidth * 3 / 10;
  return Saturate(std::int64_t{head_.advances[static_cast<std::size_t>(glyph)]} +
                  head_.LetterSpacing);
}

int LauncherFont::TextWidth(std::string_view text) const {
  if (!Loaded()) return 0;
  std::int64_t width = 0;
  // Saturated at every step, so a long text cannot wrap the width.
  for (char c : FontText(text)) width = Saturate(width + Advance(Glyph(c)));
  return static_cast<int>(width);
}

void LauncherFont::Draw(PixelFrame& frame, int x, int y, std::string_view text,
                        std::uint32_t colour) const {
  if (!Loaded()) return;
  const ImageGeometry& g = image_.geometry;
  int penX = x;
  for (char c : FontText(text)) {
    const int glyph = Glyph(c);
    if (glyph >= 0) {
      const int texture = glyph / g.PatternsPerTexture;
      const int inTexture = glyph % g.PatternsPerTexture;
      const int sx = (inTexture % g.Columns) * g.PatternWidth;
      const int sy = (inTexture / g.Columns) * g.PatternHeight;
      const std::vector<std::uint32_t>& source = image_.textures[static_cast<std::size_t>(texture)];
      for (int row = 0; row < g.VisibleHeight; ++row) {
        const std::int64_t ty = std::int64_t{y} + row;
        // Clipping is done per pixel in 64-bit, so positions near int's limits do not overflow.
        if (ty < 0 || ty >= frame.height) continue;
        for (int col = 0; col < g.VisibleWidth; ++col) {
          const std::int64_t tx = std::int64_t{penX} + col;
          if (tx < 0 || tx >= frame.width) continue;
          const std::uint32_t texel =
              source[static_cast<std::size_t>(sy + row) * g.TextureWidth + sx + col];
          const std::uint32_t alpha = texel >> 24;
          if (alpha == 0) continue;
          std::uint32_t& target = frame.pixels[static_cast<std::size_t>(ty * frame.width + tx)];
          std::uint32_t blended = 0xFF000000u;
          for (int shift = 0; shift < 24; shift += 8) {
            // Scales the texel's channel by the colour's: a white texel under colour 200 gives
            // 200, so the glyph takes the chosen colour. The colour's top byte is unused. At alpha
            // 255 the mix below returns the tint exactly, since (tint * 255 + 127) / 255 = tint.
            const std::uint32_t tint = ((texel >> shift) & 0xFF) * ((colour >> shift) & 0xFF) / 255;
            const std::uint32_t under = (target >> shift) & 0xFF;
            blended |= ((tint * alpha + under * (255 - alpha) + 127) / 255) << shift;
          }
          target = blended;
        }
      }
    }
    // The pen also moves for missing glyphs, leaving a blank gap.
    penX = Saturate(std::int64_t{penX} + Advance(glyph));
  }
}

}  // namespace vellara
