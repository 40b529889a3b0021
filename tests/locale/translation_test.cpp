// One language's catalog, as the game reads it (the language from the environment, set per
// run by CTest): every text translated, its places and leading blanks kept, every letter
// one the fonts draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/locale/gettext_catalog.h"
#include "ui/font_text.h"
#include "ui/translatable_texts.h"

namespace vellara {
namespace {

// The {…} places of a text, in order of their names.
std::string Places(std::string_view text) {
  std::vector<std::string> places;
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    const std::size_t end = text.find('}', at);
    if (end == std::string_view::npos) break;
    places.emplace_back(text.substr(at, end - at + 1));
  }
  std::sort(places.begin(), places.end());
  std::string joined;
  for (const std::string& p : places) joined += p;
  return joined;
}

std::size_t LeadingBlanks(std::string_view text) {
  return std::min(text.find_first_not_of(' '), text.size());
}

TEST(TranslationTest, EveryTextIsTranslatedWithItsPlacesInLettersTheFontsDraw) {
  const GettextCatalog catalog(VELLARA_LOCALE_FOLDER);
  ASSERT_FALSE(catalog.Language().empty()) << "no language in the environment";
  int same = 0, all = 0;
  for (const TranslatableText& t : TranslatableTexts()) {
    SCOPED_TRACE(std::string(t.text));
    const std::string_view translated = catalog.Translate(t.text);
    ++all;
    if (translated == t.text) ++same;
    EXPECT_FALSE(translated.empty());
    EXPECT_EQ(Places(translated), Places(t.text));
    EXPECT_EQ(LeadingBlanks(translated), LeadingBlanks(t.text));
    const std::string drawn = FontText(translated);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), '?'),
              std::count(t.text.begin(), t.text.end(), '?'))
        << translated;
  }
  // Names, keys and a few words stay as they are; most texts do not.
  EXPECT_LT(same * 5, all) << same << " of " << all << " texts are the English ones";
}

}  // namespace
}  // namespace vellara
