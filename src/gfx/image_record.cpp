// Image and font record parsing and writing.
#include "gfx/image_record.h"

namespace vellara {
namespace {

// Indexed by pixel format code; each entry is {bytes, blue, green, red, alpha bits}. For example,
// {2, 5, 6, 5, 0} is two bytes with no alpha bits, and it decodes as opaque.
constexpr PixelFormatInfo kFormats[kPixelFormatCount] = {
    {1, 3, 3, 2, 0}, {2, 5, 6, 5, 0}, {4, 8, 8, 8, 0}, {2, 5, 5, 5, 0},
    {2, 4, 4, 4, 0}, {4, 8, 8, 8, 8}, {2, 5, 5, 5, 1}, {2, 4, 4, 4, 4},
    {2, 3, 3, 2, 8}, {1, 2, 2, 2, 2}, {1, 0, 0, 0, 8},
};

std::uint32_t Expand(std::uint32_t v, int bits) {
  // A channel with no bits reads as 255, so formats without alpha come out opaque.
  if (bits == 0) return 255;
  const std::uint32_t max = (1u << bits) - 1;
  // Rounded scaling. For 5 bits, 31 gives (7905 + 15) / 31 = 255, and 16 gives 4095 / 31 = 132.
  return (v * 255 + max / 2) / max;
}

std::uint32_t Narrow(std::uint32_t v8, int bits) {
  // Keeps the channel's top bits; for example, 200 narrowed to 5 bits is 200 >> 3 = 25.
  return bits == 0 ? 0 : v8 >> (8 - bits);
}

std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  // Gives the canvas layout 0xAABBGGRR.
  return r | (g << 8) | (b << 16) | (a << 24);
}

}  // namespace

const PixelFormatInfo* FindPixelFormat(int code) {
  if (code < 0 || code >= kPixelFormatCount) return nullptr;
  return &kFormats[code];
}

std::uint32_t DecodePixel(const PixelFormatInfo& f, std::uint32_t stored) {
  int shift = 0;
  auto take = [&](int bits) {
    // Channels are taken from the lowest bit up in the order blue, green, red, alpha. Each take
    // advances the shift, so the call order below must stay as it is.
    const std::uint32_t v = bits == 0 ? 0 : (stored >> shift) & ((1u << bits) - 1);
    shift += bits;
    return Expand(v, bits);
  };
  const std::uint32_t b = take(f.blueBits);
  const std::uint32_t g = take(f.greenBits);
  const std::uint32_t r = take(f.redBits);
  const std::uint32_t a = take(f.alphaBits);
  return Pack(r, g, b, a);
}

std::uint32_t EncodePixel(const PixelFormatInfo& f, std::uint32_t colour) {
  const std::uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF,
                      a = colour >> 24;
  std::uint32_t out = 0;
  int shift = 0;
  // The same channel order as DecodePixel, so encoding and then decoding keeps each channel's top
  // bits.
  for (auto [v, bits] : {std::pair{b, f.blueBits}, std::pair{g, f.greenBits},
                         std::pair{r, f.redBits}, std::pair{a, f.alphaBits}}) {
    out |= Narrow(v, bits) << shift;
    shift += bits;
  }
  return out;
}

std::uint32_t ApplyAlphaLevel(std::uint32_t colour, AlphaLevel level) {
  const std::uint32_t a = colour >> 24;
  switch (level) {
    case alNone:
      // alNone forces full alpha, alMask rounds alpha to 0 or 255 at 128, alExclusive keeps only
      // alpha over white, and alFull leaves the pixel unchanged.
      return colour | 0xFF000000u;
    case alMask:
      return (colour & 0x00FFFFFFu) | (a >= 128 ? 0xFF000000u : 0u);
    case alExclusive:
      return 0x00FFFFFFu | (a << 24);
    case alFull:
      break;
  }
  return colour;
}

bool ReadImageRecordHead(MemoryStream& in, ImageRecordHead& h) {
  // The reads stop at the first failure. One byte plus eight 4-byte fields is the 33-byte head.
  return in.ReadU8(h.PixelFormat) && in.ReadI32(h.PatternWidth) && in.ReadI32(h.PatternHeight) &&
         in.ReadI32(h.VisibleWidth) && in.ReadI32(h.VisibleHeight) && in.ReadI32(h.PatternCount) &&
         in.ReadI32(h.TextureWidth) && in.ReadI32(h.TextureHeight) && in.ReadI32(h.TextureCount);
}

bool CompleteImageGeometry(const ImageRecordHead& h, std::int32_t maxTextureSize, ImageGeometry& g,
                           std::uint64_t& pixelBytes) {
  g = {};
  pixelBytes = 0;
  const PixelFormatInfo* format = FindPixelFormat(h.PixelFormat);
  if (format == nullptr) return false;
  g.TextureWidth = h.TextureWidth;
  g.TextureHeight = h.TextureHeight;
  g.PatternWidth = h.PatternWidth <= 0 ? h.TextureWidth : h.PatternWidth;
  g.PatternHeight = h.PatternHeight <= 0 ? h.TextureHeight : h.PatternHeight;
  g.VisibleWidth = h.VisibleWidth <= 0 ? h.TextureWidth : h.VisibleWidth;
  g.VisibleHeight = h.VisibleHeight <= 0 ? h.TextureHeight : h.VisibleHeight;
  // A negative texture count becomes 0; zero textures passes and promises 0 pixel bytes.
  g.TextureCount = h.TextureCount < 0 ? 0 : h.TextureCount;
  // Because the texture side is at least the pattern side, and the pattern side at least the
  // visible side, which is positive, both pattern sides are positive and the divisions below
  // cannot divide by zero.
  if (g.TextureWidth <= 0 || g.TextureHeight <= 0 || g.TextureWidth > maxTextureSize ||
      g.TextureHeight > maxTextureSize || g.TextureWidth < g.PatternWidth ||
      g.TextureHeight < g.PatternHeight || g.PatternWidth < g.VisibleWidth ||
      g.PatternHeight < g.VisibleHeight) {
    return false;
  }
  // For example, a 256 x 128 texture with 32 x 32 patterns gives 8 columns, 4 rows and 32 patterns
  // per texture.
  g.Columns = g.TextureWidth / g.PatternWidth;
  g.Rows = g.TextureHeight / g.PatternHeight;
  const std::int64_t perTexture = std::int64_t{g.Columns} * g.Rows;
  if (perTexture > INT32_MAX) return false;
  const std::int64_t all = perTexture * g.TextureCount;  // below 2^62
  if (all > INT32_MAX) return false;
  g.PatternsPerTexture = static_cast<std::int32_t>(perTexture);
  // A PatternCount of 0 or less becomes the full grid over all textures.
  g.PatternCount = h.PatternCount <= 0 ? static_cast<std::int32_t>(all) : h.PatternCount;
  // Below 2^33 and 2^64: sides are below 2^31, a pixel at most 4 bytes.
  const std::uint64_t textureBytes = static_cast<std::uint64_t>(g.TextureWidth) *
                                     static_cast<std::uint64_t>(format->bytes) *
                                     static_cast<std::uint64_t>(g.TextureHeight);
  const auto count = static_cast<std::uint64_t>(g.TextureCount);
  // textureBytes is at least 1 here, since both sides are positive and every format has at least
  // one byte. An overflowing product saturates instead of wrapping.
  pixelBytes = count > std::numeric_limits<std::uint64_t>::max() / textureBytes
                   ? std::numeric_limits<std::uint64_t>::max()
                   : count * textureBytes;
  return true;
}

bool ParseImageRecord(MemoryStream& in, AlphaLevel alphaLevel, DecodedImage& out,
                      std::int32_t maxTextureSize) {
  out = {};
  ImageRecordHead h;
  ImageGeometry g;
  std::uint64_t pixelBytes = 0;
  if (!ReadImageRecordHead(in, h) || !CompleteImageGeometry(h, maxTextureSize, g, pixelBytes)) {
    return false;
  }
  // Not null here, because CompleteImageGeometry already accepted this code.
  const PixelFormatInfo* format = FindPixelFormat(h.PixelFormat);
  // The pixel data must be all there before anything is set aside for it.
  if (pixelBytes > in.Remaining()) return false;
  const std::uint64_t textureBytes =
      g.TextureCount > 0 ? pixelBytes / static_cast<std::uint64_t>(g.TextureCount) : 0;
  out.textures.resize(static_cast<std::size_t>(g.TextureCount));
  for (auto& texture : out.textures) {
    const std::size_t pixels = static_cast<std::size_t>(g.TextureWidth) * g.TextureHeight;
    texture.resize(pixels);
    std::span<const std::uint8_t> bytes;
    if (!in.Take(static_cast<std::size_t>(textureBytes), bytes)) {
      // Resetting the output means a caller never sees part of the textures.
      out = {};
      return false;
    }
    const std::uint8_t* p = bytes.data();
    // Fast path for format 5. For example, bytes 10, 20, 30, 40 give R 30, G 20, B 10, A 40.
    if (h.PixelFormat == 5) {
      // 32-bit ARGB, the usual format: bytes B, G, R, A; only red and blue trade places.
      for (std::size_t i = 0; i < pixels; ++i, p += 4) {
        const std::uint32_t c = std::uint32_t{p[2]} | std::uint32_t{p[1]} << 8 |
                                std::uint32_t{p[0]} << 16 | std::uint32_t{p[3]} << 24;
        // alFull leaves a pixel unchanged, so the call is skipped for it.
        texture[i] = alphaLevel == alFull ? c : ApplyAlphaLevel(c, alphaLevel);
      }
      continue;
    }
    for (std::size_t i = 0; i < pixels; ++i) {
      std::uint32_t stored = 0;
      // Assembles the stored value little-endian from the format's byte count.
      for (int k = 0; k < format->bytes; ++k) stored |= std::uint32_t{p[k]} << (8 * k);
      p += format->bytes;
      texture[i] = ApplyAlphaLevel(DecodePixel(*format, stored), alphaLevel);
    }
  }
  out.geometry = g;
  return true;
}

namespace {

// The image head at `at` of a record of `recordSize` bytes whose first bytes are `head`.
RecordHeadCheck CheckImageHeadAt(std::span<const std::uint8_t> head, std::uint64_t at,
                                 std::uint64_t recordSize, std::int32_t maxTextureSize) {
  // Written as a subtraction so that at + head size cannot overflow. The head must lie wholly
  // inside the record.
  if (at > recordSize || recordSize - at < kImageRecordHeadSize) return RecordHeadCheck::kRejected;
  // The bytes inflated so far do not yet reach the end of the head.
  if (head.size() < at + kImageRecordHeadSize) return RecordHeadCheck::kNeedMore;
  const auto from = head.begin() + static_cast<std::ptrdiff_t>(at);
  MemoryStream stream(std::vector<std::uint8_t>(from, from + kImageRecordHeadSize));
  ImageRecordHead h;
  ImageGeometry g;
  std::uint64_t pixelBytes = 0;
  if (!ReadImageRecordHead(stream, h) || !CompleteImageGeometry(h, maxTextureSize, g, pixelBytes) ||
      pixelBytes > recordSize - at - kImageRecordHeadSize) {
    return RecordHeadCheck::kRejected;
  }
  return RecordHeadCheck::kFits;
}

}  // namespace

RecordHeadCheck CheckImageRecordHead(std::span<const std::uint8_t> head, std::uint64_t recordSize,
                                     std::int32_t maxTextureSize) {
  return CheckImageHeadAt(head, 0, recordSize, maxTextureSize);
}

RecordHeadCheck CheckFontRecordHead(std::span<const std::uint8_t> head, std::uint64_t recordSize,
                                    std::int32_t maxTextureSize) {
  // The glyph entries start after four 4-byte fields.
  constexpr std::uint64_t kGlyphsAt = 16;
  if (recordSize < kGlyphsAt) return RecordHeadCheck::kRejected;
  if (head.size() < kGlyphsAt) return RecordHeadCheck::kNeedMore;
  MemoryStream stream(std::vector<std::uint8_t>(head.begin(), head.begin() + kGlyphsAt));
  std::int32_t count = 0;
  if (!stream.Skip(12) || !stream.ReadI32(count) || count < 0) return RecordHeadCheck::kRejected;
  // Each glyph entry is 8 bytes, and any non-negative count fits in 64 bits. For example, 95
  // glyphs put the image head at 16 + 760 = 776.
  const std::uint64_t imageAt = kGlyphsAt + static_cast<std::uint64_t>(count) * 8;
  return CheckImageHeadAt(head, imageAt, recordSize, maxTextureSize);
}

bool ParseFontRecordHead(MemoryStream& in, FontRecordHead& out) {
  out = {};
  std::uint32_t first = 0;
  std::int32_t count = 0;
  // Skips the unused field between LetterSpacing and GlyphCount.
  if (!in.ReadU32(first) || !in.ReadI32(out.LetterSpacing) || !in.Skip(4) || !in.ReadI32(count)) {
    return false;
  }
  // The entries must all be present before the vector is sized, so a large count cannot cause a
  // large allocation.
  if (count < 0 || static_cast<std::uint64_t>(count) * 8 > in.Remaining()) return false;
  out.FirstLetter = static_cast<std::uint8_t>(first & 0xFF);
  out.advances.resize(static_cast<std::size_t>(count));
  for (std::int32_t& advance : out.advances) {
    // Each entry is an advance followed by 4 unused bytes.
    if (!in.ReadI32(advance) || !in.Skip(4)) return false;
  }
  return true;
}

std::vector<std::uint8_t> EncodeImageRecord(
    const ImageRecordHead& h, const std::vector<std::vector<std::uint32_t>>& textures) {
  std::vector<std::uint8_t> out;
  // Fields are written in the same order ReadImageRecordHead reads them.
  PutU8(out, h.PixelFormat);
  for (std::int32_t v : {h.PatternWidth, h.PatternHeight, h.VisibleWidth, h.VisibleHeight,
                         h.PatternCount, h.TextureWidth, h.TextureHeight, h.TextureCount}) {
    PutI32(out, v);
  }
  const PixelFormatInfo* format = FindPixelFormat(h.PixelFormat);
  // An unknown format writes only the head.
  if (format == nullptr) return out;
  for (const auto& texture : textures) {
    for (std::uint32_t colour : texture) {
      const std::uint32_t stored = EncodePixel(*format, colour);
      for (int k = 0; k < format->bytes; ++k)
        PutU8(out, static_cast<std::uint8_t>(stored >> (8 * k)));
    }
  }
  return out;
}

std::vector<std::uint8_t> EncodeFontRecord(std::uint32_t firstLetter, std::int32_t letterSpacing,
                                           const std::vector<std::int32_t>& advances,
                                           const std::vector<std::uint8_t>& imageRecord) {
  std::vector<std::uint8_t> out;
  // Only the low byte is stored, matching what ParseFontRecordHead keeps.
  PutU32(out, firstLetter & 0xFF);
  PutI32(out, letterSpacing);
  // The unused field is written as 0.
  PutI32(out, 0);
  PutI32(out, static_cast<std::int32_t>(advances.size()));
  for (std::int32_t a : advances) {
    PutI32(out, a);
    PutI32(out, 0);
  }
  PutBytes(out, imageRecord);
  return out;
}

}  // namespace vellara
