/*
 * Checks that FontText turns UTF-8 into the Latin-1 bytes the fonts draw: printable Latin-1
 * letters pass as single bytes, a few typographic marks fold to ASCII look-alikes, and other code
 * points, C1 controls and every malformed byte become question marks.
 */
#include "ui/font_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vellara {
namespace {

TEST(FontTextTest, Utf8BecomesTheLatin1TheFontsDrawAndNothingElseGetsThrough) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string drawn;
  };
  // The drawn strings are split where an e follows a hex escape, since the compiler would
  // otherwise read that e as one more hex digit of the escape.
  const Case cases[] = {
      {"ASCII as it is", "Your move?", "Your move?"},
      {"German", "Z\u00fcge, L\u00e4ufer, Stra\u00dfe",
       "Z\xFCge, L\xE4ufer, Stra\xDF"
       "e"},
      {"French and Spanish", "\u00c9chec \u00e0 la dame, \u00bfPe\u00f3n?",
       "\xC9"
       "chec \xE0 la dame, \xBFPe\xF3n?"},
      {"the last of Latin-1", "\u00ff", "\xFF"},
      {"folded", "\u2026 \u201cgo\u201d \u2013 c\u0153ur", "... \"go\" - coeur"},
      {"beyond the fonts", "\u4e2d \u265e", "? ?"},
      {"a cut sequence", "a\xC3", "a?"},
      {"a stray continuation", "\x80x", "?x"},
      {"an overlong slash", "\xC0\xAF", "??"},
      {"a five-byte lead", "\xF8\x88\x80\x80\x80", "?????"},
      {"the C1 controls stay out", "\u0085", "?"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FontText(c.utf8), c.drawn) << c.what;
}

}  // namespace
}  // namespace vellara
