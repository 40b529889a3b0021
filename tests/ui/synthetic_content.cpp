/*
 * Writes a loadable content pack into a folder: an archive holding one image record per entry of
 * kSceneImages plus four font records, and an XML definition that names each entry and points it
 * at the archive. WriteSyntheticContent is the entry point; ImageRecord and FontRecord build each
 * entry's bytes through HeadFor and the archive encoders. SyntheticColour is public, so tests can
 * predict the flat colour any image pattern was filled with.
 */
#include "synthetic_content.h"

#include "scene_images.h"

#include <fstream>
#include <vector>

#include "gfx/archive_writer.h"
#include "gfx/image_record.h"

namespace vellara::testing {
namespace {

constexpr int kGlyphW = 6, kGlyphH = 10, kGlyphs = 95;  // ' '..'~'

// Textures hold perTexture patterns side by side in one row, and TextureCount rounds up: 95
// patterns at 95 per texture give one texture 570 wide, while 5 patterns at 1 per texture give 5
// textures.
ImageRecordHead HeadFor(int patterns, int width, int height, int perTexture) {
  ImageRecordHead h;
  h.PixelFormat = 5;
  h.PatternWidth = h.VisibleWidth = width;
  h.PatternHeight = h.VisibleHeight = height;
  h.PatternCount = patterns;
  h.TextureWidth = width * perTexture;
  h.TextureHeight = height;
  h.TextureCount = (patterns + perTexture - 1) / perTexture;
  return h;
}

std::vector<std::uint8_t> ImageRecord(const SceneImageSpec& image) {
  // One pattern per texture keeps every texture within a small size.
  const ImageRecordHead h = HeadFor(image.patterns, image.width, image.height, 1);
  std::vector<std::vector<std::uint32_t>> textures;
  for (int p = 0; p < image.patterns; ++p) {
    textures.emplace_back(static_cast<std::size_t>(image.width * image.height),
                          SyntheticColour(image.name, p));
  }
  return EncodeImageRecord(h, textures);
}

std::vector<std::uint8_t> FontRecord() {
  const ImageRecordHead h = HeadFor(kGlyphs, kGlyphW, kGlyphH, kGlyphs);
  // All 95 glyphs share one texture of 570 by 10 texels, every texel starting at 0.
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(h.TextureWidth * kGlyphH), 0);
  for (int g = 1; g < kGlyphs; ++g) {  // the blank stays transparent
    for (int y = 1; y < kGlyphH - 1; ++y) {
      for (int x = 1; x < kGlyphW - 1; ++x) {
        // Each glyph but the first gets a white block inset by one texel, x 1..4 and y 1..8, found
        // at row y times the texture width plus the glyph's offset g * 6.
        texels[static_cast<std::size_t>(y * h.TextureWidth + g * kGlyphW + x)] = 0xFFFFFFFFu;
      }
    }
  }
  // Every glyph is given the same width of 6, matching kGlyphW.
  return EncodeFontRecord(32, 1, std::vector<std::int32_t>(kGlyphs, kGlyphW),
                          EncodeImageRecord(h, {texels}));
}

}  // namespace

std::uint32_t SyntheticColour(const std::string& name, int pattern) {
  std::uint32_t hash = 2166136261u;
  // Hashing the name bytes and then the pattern number makes the colour depend only on those two,
  // so every run gives the same colour for the same image and pattern.
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  hash = (hash ^ static_cast<std::uint32_t>(pattern)) * 16777619u;
  // Mid-range channels: neither black nor white, so added or blended light still shows.
  const std::uint32_t r = 64 + (hash & 0x7F), g = 64 + ((hash >> 8) & 0x7F),
                      b = 64 + ((hash >> 16) & 0x7F);
  // Alpha is full, red sits in the low byte and blue in bits 16..23.
  return 0xFF000000u | b << 16 | g << 8 | r;
}

bool WriteSyntheticContent(const std::string& folder) {
  std::vector<PackEntry> entries;
  std::string def =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<vellara>\n  <group name=\"Content\">\n";
  for (const SceneImageSpec& image : kSceneImages) {
    entries.push_back({image.name, 1, ImageRecord(image), true});
    def += std::string("    <image name=\"") + image.name + "\" source=\"vellara.dat\" key=\"" +
           image.name + "\"/>\n";
  }
  // The four fonts font_0 to font_3 all carry the same record.
  for (int f = 0; f < 4; ++f) {
    const std::string key = "font_" + std::to_string(f);
    entries.push_back({key, 3, FontRecord(), true});
    def += "    <font name=\"" + key + "\" source=\"vellara.dat\" key=\"" + key + "\"/>\n";
  }
  def += "  </group>\n</vellara>\n";
  PackOptions options;
  options.password = "qzvk";
  // The definition file is written only after the archive succeeds, so a failed archive leaves no
  // definition behind.
  if (!WriteArchiveFile(folder + "/vellara.dat", entries, options)) return false;
  std::ofstream out(folder + "/vellara.def", std::ios::binary);
  out << def;
  // The stream's state covers both a failed open and a failed write.
  return static_cast<bool>(out);
}

}  // namespace vellara::testing
