// Null renderer.
#include "gfx/recording_renderer.h"

namespace vellara {

TextureId RecordingRenderer::CreateTexture(int width, int height, const std::uint32_t* pixels,
                                           bool mipmaps) {
  // The hook runs before the size checks, so it also sees sizes that are rejected; if it throws,
  // no texture is made and next_ is unchanged.
  if (beforeTexture) beforeTexture(width, height);
  if (failTextures || width <= 0 || height <= 0 || width > maxTextureSize ||
      height > maxTextureSize) {
    // 0 means failure; ids start at 1.
    return 0;
  }
  // next_ advances only on success, so ids stay consecutive, and ids freed by DestroyTexture are
  // not reused.
  Texture& t = textures[next_];
  t.width = width;
  t.height = height;
  t.mipmaps = mipmaps;
  // Reads width * height pixels from `pixels`.
  t.pixels.assign(pixels,
                  pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  return next_++;
}

bool RecordingRenderer::Draw(PrimitiveKind kind, std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices, std::uint32_t effect,
                             TextureId texture) {
  // Counts every call, including calls made while failDraws or keepCalls would drop them.
  ++callCount;
  if (keepCalls) {
    calls.push_back({kind, std::vector<Vertex>(vertices.begin(), vertices.end()),
                     std::vector<std::uint32_t>(indices.begin(), indices.end()), effect, texture});
  }
  return !failDraws;
}

}  // namespace vellara
