// Images and the image list.
#include "gfx/gfx_image.h"

#include <algorithm>

#include "gfx/asset_archive.h"

namespace vellara {

// Only A to Z change; every other byte, including non-ASCII ones, is kept, so those characters
// must match exactly.
std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Comparing sizes first skips both copies when the lengths differ.
  return a.size() == b.size() && LowerAscii(a) == LowerAscii(b);
}

RecordWatch WatchRecordHead(RecordHeadChecker check, const RenderBackend& renderer) {
  return WatchRecordHead(check, renderer.MaxTextureSize());
}

// The lambda is mutable so its copy of fits lasts between calls: once check answers kFits the head
// is never checked again and only cancelled is asked, while any verdict other than kRejected or
// kFits means the head is checked again on the next call, with more of the record.
RecordWatch WatchRecordHead(RecordHeadChecker check, std::int32_t maxTextureSize,
                            std::function<bool()> cancelled) {
  bool fits = false;
  return [check, maxTextureSize, cancelled = std::move(cancelled), fits](
             std::span<const std::uint8_t> soFar, std::size_t recordSize) mutable {
    if (cancelled && cancelled()) return false;
    if (!fits) {
      const RecordHeadCheck verdict = check(soFar, recordSize, maxTextureSize);
      if (verdict == RecordHeadCheck::kRejected) return false;
      fits = verdict == RecordHeadCheck::kFits;
    }
    return true;
  };
}

GfxImage::~GfxImage() {
  Release();
}

// These settings were used to make the textures, so changing them afterwards would not match what
// exists.
void GfxImage::SetQuality(AssetQuality q) {
  if (textures_.empty()) quality_ = q;
}
void GfxImage::SetAlphaLevel(AlphaLevel a) {
  if (textures_.empty()) alphaLevel_ = a;
}
void GfxImage::SetMipMapping(bool m) {
  if (textures_.empty()) mipMapping_ = m;
}

// Textures are destroyed on the renderer that made them; with no renderer there are no textures.
// Clearing the geometry makes GetPatternRegion fail until the next load.
void GfxImage::Release() {
  if (renderer_) {
    for (TextureId t : textures_) renderer_->DestroyTexture(t);
  }
  textures_.clear();
  renderer_ = nullptr;
  initialized_ = false;
  geometry_ = {};
}

bool ReadImageRecord(AssetArchive& archive, std::string_view key, AlphaLevel alphaLevel,
                     std::int32_t maxTextureSize, DecodedImage& out,
                     const std::function<bool()>& cancelled) {
  if (!archive.EnsureOpen()) return false;
  MemoryStream stream;
  if (!archive.ReadRecord(key, stream,
                          WatchRecordHead(CheckImageRecordHead, maxTextureSize, cancelled))) {
    return false;
  }
  stream.Rewind();
  return ParseImageRecord(stream, alphaLevel, out, maxTextureSize);
}

bool GfxImage::LoadFromStream(MemoryStream& stream, RenderBackend* renderer) {
  // Releasing first means a failed parse leaves the image empty, not holding its previous
  // textures.
  Release();
  DecodedImage decoded;
  if (renderer == nullptr ||
      !ParseImageRecord(stream, alphaLevel_, decoded, renderer->MaxTextureSize())) {
    return false;
  }
  return LoadDecoded(std::move(decoded), renderer);
}

bool GfxImage::LoadDecoded(DecodedImage&& decoded, RenderBackend* renderer) {
  Release();
  if (renderer == nullptr) return false;
  // The limit is checked again for this renderer, since the image may have been decoded beforehand
  // with a larger maximum.
  const std::int32_t maxTextureSize = renderer->MaxTextureSize();
  if (decoded.geometry.TextureWidth > maxTextureSize ||
      decoded.geometry.TextureHeight > maxTextureSize) {
    return false;
  }
  renderer_ = renderer;
  // Every texture is kept as 32-bit colour with 8-bit alpha, the alpha level applied. Each
  // texture's pixels are let go once the renderer has them.
  for (auto& pixels : decoded.textures) {
    const TextureId t = renderer->CreateTexture(
        decoded.geometry.TextureWidth, decoded.geometry.TextureHeight, pixels.data(), mipMapping_);
    // A texture id of 0 means creation failed; Release then destroys the textures made so far, so
    // no partial image is left.
    if (t == 0) {
      Release();
      return false;
    }
    textures_.push_back(t);
    // Swapping with an empty vector gives the memory back, which clear would keep, so one
    // texture's pixels at most are held twice.
    std::vector<std::uint32_t>().swap(pixels);
  }
  geometry_ = decoded.geometry;
  initialized_ = true;
  return true;
}

bool GfxImage::LoadFromArchive(AssetArchive& archive, std::string_view key,
                               RenderBackend* renderer) {
  DecodedImage decoded;
  if (renderer == nullptr ||
      !ReadImageRecord(archive, key, alphaLevel_, renderer->MaxTextureSize(), decoded)) {
    return false;
  }
  return LoadDecoded(std::move(decoded), renderer);
}

// With PatternsPerTexture 8, Columns 4, Rows 2, PatternWidth 32 and VisibleWidth 30, pattern 13 is
// in texture 1, cell 5, at column 1 and row 1, so x is 32 + 1 = 33, and with TextureWidth 128 u0
// is 33/128.
bool GfxImage::GetPatternRegion(int pattern, PatternRegion& region) const {
  const ImageGeometry& g = geometry_;
  if (!initialized_ || textures_.empty() || g.PatternCount <= 0) return false;
  // A pattern out of range is clamped to the first or last one instead of failing.
  const int p = std::clamp(pattern, 0, g.PatternCount - 1);
  const int t = p / g.PatternsPerTexture;
  if (t >= static_cast<int>(textures_.size())) return false;  // more patterns than cells
  const int r = p % g.PatternsPerTexture;
  const int c = r % g.Columns;
  const int w = (r / g.Columns) % g.Rows;
  region.texture = t;
  region.x = c * g.PatternWidth + (g.PatternWidth - g.VisibleWidth) / 2;
  region.y = w * g.PatternHeight + (g.PatternHeight - g.VisibleHeight) / 2;
  region.width = g.VisibleWidth;
  region.height = g.VisibleHeight;
  const float u0 = static_cast<float>(region.x) / static_cast<float>(g.TextureWidth);
  const float u1 =
      static_cast<float>(region.x + g.VisibleWidth) / static_cast<float>(g.TextureWidth);
  const float v0 = static_cast<float>(region.y) / static_cast<float>(g.TextureHeight);
  const float v1 =
      static_cast<float>(region.y + g.VisibleHeight) / static_cast<float>(g.TextureHeight);
  region.u = {u0, u1, u1, u0};
  region.v = {v0, v0, v1, v1};
  return true;
}

GfxImage& GfxImages::Add() {
  GfxImage& image = Append(std::make_unique<GfxImage>());
  // A new image takes the list's MipMapping when it is added; changing the list's value later
  // leaves existing images alone.
  image.SetMipMapping(MipMapping);
  return image;
}

GfxImage* GfxImages::ImageByName(std::string_view name) const {
  // The name is lower-cased once and the first match in list order is returned.
  const std::string wanted = LowerAscii(name);
  for (const auto& image : Items()) {
    if (LowerAscii(image->Name) == wanted) return image.get();
  }
  return nullptr;
}

bool GfxImages::DeviceNotice(GfxPublisher&, vellara::DeviceNotice notice) {
  // Finalising deletes every image, so their textures are freed.
  if (notice == dnFinalize) Clear();
  return true;
}

}  // namespace vellara
