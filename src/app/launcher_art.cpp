/*
 * Decodes a control's image record once into textures of 32-bit pixels, then blends chosen
 * patterns onto a frame. Load checks the geometry and the texture sizes so that Draw can index
 * without further tests, and it caps the pattern count at the cells the textures actually hold.
 * Draw clips each pattern to the frame and blends it by alpha, and every pixel it writes ends up
 * opaque.
 */
#include "app/launcher_art.h"

#include <algorithm>
#include <vector>

#include "gfx/byte_stream.h"

namespace vellara {

bool LauncherSprites::Load(std::span<const std::uint8_t> record) {
  // Cleared first, so any failing return leaves the sprites empty.
  image_ = {};
  count_ = 0;
  MemoryStream stream(std::vector<std::uint8_t>(record.begin(), record.end()));
  DecodedImage image;
  if (!ParseImageRecord(stream, alFull, image)) return false;
  const ImageGeometry& g = image.geometry;
  // Zero patterns per texture or zero columns would divide by zero in Draw, and a visible size
  // beyond the pattern would read into neighbouring patterns.
  if (g.PatternsPerTexture <= 0 || g.Columns <= 0 || g.VisibleWidth > g.PatternWidth ||
      g.VisibleHeight > g.PatternHeight) {
    return false;
  }
  const std::size_t texels = static_cast<std::size_t>(g.TextureWidth) * g.TextureHeight;
  for (const std::vector<std::uint32_t>& texture : image.textures) {
    // Each texture must hold exactly width times height texels, so Draw's row and column offsets
    // stay inside it.
    if (texture.size() != texels) return false;
  }
  // A pattern count beyond the cells of the textures names patterns that are not there.
  const std::int64_t cells =
      std::int64_t{g.PatternsPerTexture} * static_cast<std::int64_t>(image.textures.size());
  // With 4 patterns per texture and 2 textures there are 8 cells: a record claiming 10 patterns
  // keeps 8, and one claiming 0 makes Load fail.
  count_ = static_cast<int>(std::min<std::int64_t>(g.PatternCount, cells));
  image_ = std::move(image);
  return count_ > 0;
}

void LauncherSprites::Draw(PixelFrame& frame, int index, int x, int y) const {
  if (index < 0 || index >= count_) return;
  const ImageGeometry& g = image_.geometry;
  const int inTexture = index % g.PatternsPerTexture;
  const std::vector<std::uint32_t>& source =
      image_.textures[static_cast<std::size_t>(index / g.PatternsPerTexture)];
  const int sx = (inTexture % g.Columns) * g.PatternWidth;
  const int sy = (inTexture / g.Columns) * g.PatternHeight;
  // Clips to the frame: drawn at x = -3, the first 3 columns are skipped; drawn at frame.width -
  // 5, only 5 columns are drawn.
  const int col0 = std::max(0, -x), col1 = std::min(g.VisibleWidth, frame.width - x);
  const int row0 = std::max(0, -y), row1 = std::min(g.VisibleHeight, frame.height - y);
  for (int row = row0; row < row1; ++row) {
    const std::uint32_t* from = &source[static_cast<std::size_t>(sy + row) * g.TextureWidth + sx];
    std::uint32_t* line = &frame.pixels[static_cast<std::size_t>(y + row) * frame.width];
    for (int col = col0; col < col1; ++col) {
      const std::uint32_t texel = from[col];
      const std::uint32_t alpha = texel >> 24;
      std::uint32_t& target = line[x + col];
      // A fully transparent texel leaves the frame as it is, and a fully opaque one replaces it.
      if (alpha == 0) continue;
      if (alpha == 255) {
        target = texel;
        continue;
      }
      // Mixes each colour channel with rounding: alpha 128 with texel 255 over 0 gives (32640 +
      // 127) / 255 = 128. The result's alpha byte is always 255.
      std::uint32_t blended = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t over = (texel >> shift) & 0xFF;
        const std::uint32_t under = (target >> shift) & 0xFF;
        blended |= ((over * alpha + under * (255 - alpha) + 127) / 255) << shift;
      }
      target = blended;
    }
  }
}

}  // namespace vellara
