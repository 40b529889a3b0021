// Images: textures cut into equal cells (patterns), loaded from image records, and the
// ordered image list that owns them and releases them when the display is finalised.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/asset_archive.h"
#include "gfx/gfx_device.h"
#include "gfx/image_record.h"
#include "gfx/owned_list.h"
#include "gfx/render_backend.h"

namespace vellara {

class MemoryStream;

// A record watch that refuses a record as soon as its head (read by `check`) shows that it
// cannot load with textures of at most `maxTextureSize` (or on `renderer`), before the rest
// of it is inflated.
using RecordHeadChecker = RecordHeadCheck (*)(std::span<const std::uint8_t>, std::uint64_t,
                                              std::int32_t);
// `cancelled`, when given, is asked as well: true stops the reading.
RecordWatch WatchRecordHead(RecordHeadChecker check, std::int32_t maxTextureSize,
                            std::function<bool()> cancelled = {});
RecordWatch WatchRecordHead(RecordHeadChecker check, const RenderBackend& renderer);

// The half of an image's load that needs no display: the archive record read, checked and
// decoded with the alpha level applied, its textures no larger than `maxTextureSize`.
bool ReadImageRecord(AssetArchive& archive, std::string_view key, AlphaLevel alphaLevel,
                     std::int32_t maxTextureSize, DecodedImage& out,
                     const std::function<bool()>& cancelled = {});

// Where a pattern lies: the visible rectangle in one texture, and its texture coordinates
// with corners top-left, top-right, bottom-right, bottom-left.
struct PatternRegion {
  int texture = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::array<float, 4> u{}, v{};
};

class GfxImage {
 public:
  GfxImage() = default;
  ~GfxImage();
  GfxImage(const GfxImage&) = delete;
  GfxImage& operator=(const GfxImage&) = delete;

  std::string Name = "[unnamed]";

  AssetQuality Quality() const { return quality_; }
  AlphaLevel GetAlphaLevel() const { return alphaLevel_; }
  bool MipMapping() const { return mipMapping_; }
  // Fixed once the textures exist: ignored then.
  void SetQuality(AssetQuality q);
  void SetAlphaLevel(AlphaLevel a);
  void SetMipMapping(bool m);

  // Parses an image record from the stream and creates its textures on `renderer`.
  bool LoadFromStream(MemoryStream& stream, RenderBackend* renderer);
  bool LoadFromArchive(AssetArchive& archive, std::string_view key, RenderBackend* renderer);
  // Creates the textures of an image decoded beforehand (with this image's alpha level),
  // taking its pixels; fails when a texture is larger than `renderer` can hold.
  bool LoadDecoded(DecodedImage&& decoded, RenderBackend* renderer);
  void Release();

  bool Initialized() const { return initialized_; }
  const ImageGeometry& Geometry() const { return geometry_; }
  int TextureCount() const { return static_cast<int>(textures_.size()); }
  int PatternCount() const { return geometry_.PatternCount; }
  int VisibleWidth() const { return geometry_.VisibleWidth; }
  int VisibleHeight() const { return geometry_.VisibleHeight; }
  TextureId Texture(int index) const { return textures_[static_cast<std::size_t>(index)]; }
  // False when the image has no region to draw (not initialised, no textures or patterns).
  bool GetPatternRegion(int pattern, PatternRegion& region) const;

 private:
  AssetQuality quality_ = aqHigh;
  AlphaLevel alphaLevel_ = alFull;
  bool mipMapping_ = false;
  bool initialized_ = false;
  ImageGeometry geometry_;
  std::vector<TextureId> textures_;
  RenderBackend* renderer_ = nullptr;
};

class GfxImages : public GfxSubscriber, public OwnedList<GfxImage> {
 public:
  bool MipMapping = false;

  GfxImage& Add();  // appended
  GfxImage* At(int index) const { return ItemAt(index); }
  GfxImage* ImageByName(std::string_view name) const;

  bool DeviceNotice(GfxPublisher& sender, vellara::DeviceNotice notice) override;
};

// ASCII case-insensitive equality, shared by the name look-ups.
bool EqualIgnoringCase(std::string_view a, std::string_view b);
std::string LowerAscii(std::string_view s);

}  // namespace vellara
