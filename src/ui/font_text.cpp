/*
 * Turns UTF-8 text into the single bytes the fonts draw. ASCII passes through, code points
 * 0xA0..0xFF become one byte, and a few others fold to ASCII look-alikes. Anything else, or a
 * broken sequence, becomes one '?'.
 */
#include "ui/font_text.h"

#include <algorithm>

namespace vellara {
namespace {

// A character beyond Latin-1 as the fonts can show it; empty when they cannot.
std::string_view Folded(char32_t code) {
  switch (code) {
    case 0x2026:
      return "...";
    case 0x2018:
    case 0x2019:
      return "'";
    case 0x201C:
    case 0x201D:
    case 0x201E:
      return "\"";
    case 0x2013:
    case 0x2014:
      return "-";
    case 0x0152:
      return "OE";
    case 0x0153:
      return "oe";
    case 0x0106:
      return "C";
    case 0x0107:
      return "c";
    default:
      return {};
  }
}

}  // namespace

std::string FontText(std::string_view utf8) {
  // Text that is all ASCII is returned as a copy without decoding.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; }))
    return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    // The sequence length comes from the lead byte: 0xC3 gives 2 and 0xE2 gives 3. Continuation
    // bytes (0x80..0xBF) and 0xF8 upward give 0, which marks them broken.
    const int length = byte >= 0xF8   ? 0
                       : byte >= 0xF0 ? 4
                       : byte >= 0xE0 ? 3
                       : byte >= 0xC0 ? 2
                                      : 0;
    // Keeps the lead byte's payload bits. For "é" (C3 A9) the mask is 0x1F, leaving 3, and then (3
    // << 6) | 0x29 = 0xE9.
    char32_t code = length == 0 ? 0 : byte & (0x7F >> length);
    bool valid = length > 1 && i + static_cast<std::size_t>(length) <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms are broken too: each character has one spelling.
    if (valid && ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) ||
                  (length == 4 && code < 0x10000)))
      valid = false;
    // A broken sequence skips only its lead byte, so the following bytes are read again on their
    // own: 0xC3 followed by 'A' gives "?A".
    i += valid ? static_cast<std::size_t>(length) : 1;
    if (!valid) {
      out += '?';
    } else if (code >= 0xA0 && code <= 0xFF) {
      out += static_cast<char>(code);
    } else if (const std::string_view folded = Folded(code); !folded.empty()) {
      out += folded;
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace vellara
