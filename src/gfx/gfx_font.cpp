// Fonts and the font list.
#include "gfx/gfx_font.h"

#include <cstdio>

#include "gfx/asset_archive.h"

namespace vellara {

// Destroying the glyph image frees its textures, and clearing the flag lets a later load run
// again; Name and the drawing properties are kept.
void GfxFont::Release() {
  image_.reset();
  advances_.clear();
  initialized_ = false;
}

bool ReadFontRecord(AssetArchive& archive, std::string_view key, AlphaLevel alphaLevel,
                    std::int32_t maxTextureSize, DecodedFont& out,
                    const std::function<bool()>& cancelled) {
  if (!archive.EnsureOpen()) return false;
  const int index = archive.FindRecord(key);
  // A missing key gives a negative index, so both a missing record and one of another type fail
  // before any byte is read.
  if (index < 0 || archive.RecordType(index) != kFontRecordType) return false;
  MemoryStream stream;
  // The watch stops the reading as soon as the head shows glyph textures larger than
  // maxTextureSize, or when cancelled answers true.
  if (!archive.ReadRecord(key, stream,
                          WatchRecordHead(CheckFontRecordHead, maxTextureSize, cancelled))) {
    return false;
  }
  // The font head comes first in the record and the glyph image record follows it in the same
  // stream.
  stream.Rewind();
  return ParseFontRecordHead(stream, out.head) &&
         ParseImageRecord(stream, alphaLevel, out.glyphs, maxTextureSize);
}

bool GfxFont::LoadFromStream(MemoryStream& stream, AssetQuality quality, AlphaLevel alphaLevel,
                             RenderBackend* renderer) {
  // A loaded font must be released before it can load again.
  if (initialized_) return false;
  DecodedFont decoded;
  // The renderer is tested before MaxTextureSize is asked of it; the order of these tests matters.
  if (!ParseFontRecordHead(stream, decoded.head) || renderer == nullptr ||
      !ParseImageRecord(stream, alphaLevel, decoded.glyphs, renderer->MaxTextureSize())) {
    return false;
  }
  return LoadDecoded(std::move(decoded), quality, alphaLevel, renderer);
}

bool GfxFont::LoadDecoded(DecodedFont&& decoded, AssetQuality quality, AlphaLevel alphaLevel,
                          RenderBackend* renderer) {
  if (initialized_) return false;
  // The glyph image is built aside and moved into image_ only after it loads, so a failure leaves
  // the font empty and uninitialised.
  auto image = std::make_unique<GfxImage>();
  image->SetQuality(quality);
  image->SetAlphaLevel(alphaLevel);
  image->SetMipMapping(true);
  if (!image->LoadDecoded(std::move(decoded.glyphs), renderer)) return false;
  image->Name = Name;
  firstLetter_ = decoded.head.FirstLetter;
  letterSpacing_ = decoded.head.LetterSpacing;
  advances_ = std::move(decoded.head.advances);
  image_ = std::move(image);
  initialized_ = true;
  return true;
}

bool GfxFont::LoadFromArchive(AssetArchive& archive, std::string_view key, AssetQuality quality,
                              AlphaLevel alphaLevel, RenderBackend* renderer) {
  if (initialized_ || renderer == nullptr) return false;
  DecodedFont decoded;
  if (!ReadFontRecord(archive, key, alphaLevel, renderer->MaxTextureSize(), decoded)) {
    return false;
  }
  return LoadDecoded(std::move(decoded), quality, alphaLevel, renderer);
}

GfxFont& GfxFonts::Add() {
  GfxFont& font = Append(std::make_unique<GfxFont>(this));
  char name[32];
  // counter_ only grows, even after fonts are deleted, so names do not repeat: the first is
  // "Font00", the 101st "Font100".
  std::snprintf(name, sizeof name, "Font%02d", counter_++);
  font.Name = name;
  return font;
}

bool GfxFonts::DeviceNotice(GfxPublisher&, vellara::DeviceNotice notice) {
  // Finalising deletes every font with its glyph textures; answering true lets the notice reach
  // the remaining subscribers.
  if (notice == dnFinalize) Clear();
  return true;
}

}  // namespace vellara
