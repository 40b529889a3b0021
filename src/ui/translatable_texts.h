// Every text of the scene that a player reads or hears, once each, in English: what the
// translations translate (the tools make the template of the catalog from it) and what
// the tests measure in every language.
#pragma once

#include <string_view>
#include <vector>

namespace vellara {

struct TranslatableText {
  std::string_view text;
  std::string_view where;  // for the translator: where it shows, and what its {places} hold
};

std::vector<TranslatableText> TranslatableTexts();

}  // namespace vellara
