// Image records for tests: a head from its pattern, visible and texture sizes, counts and
// format, and a whole record of one colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/image_record.h"

namespace vellara {

inline ImageRecordHead Head(int pw, int ph, int vw, int vh, int count, int tw, int th, int tc,
                            std::uint8_t format = 5) {
  ImageRecordHead h;
  h.PixelFormat = format;
  h.PatternWidth = pw;
  h.PatternHeight = ph;
  h.VisibleWidth = vw;
  h.VisibleHeight = vh;
  h.PatternCount = count;
  h.TextureWidth = tw;
  h.TextureHeight = th;
  h.TextureCount = tc;
  return h;
}

// An encoded image record with the head `h` whose every texel is `colour`.
inline std::vector<std::uint8_t> ImageBytes(const ImageRecordHead& h, std::uint32_t colour) {
  return EncodeImageRecord(
      h, std::vector<std::vector<std::uint32_t>>(
             static_cast<std::size_t>(h.TextureCount),
             std::vector<std::uint32_t>(static_cast<std::size_t>(h.TextureWidth * h.TextureHeight),
                                        colour)));
}

}  // namespace vellara
