// Every text the player reads is written in English in the tables and looked up in the
// player's language as it is shown. The catalog answers the lookups; the program installs
// one that reads the installed translations (gettext), and without one the English stays.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vellara {

class TextCatalog {
 public:
  virtual ~TextCatalog() = default;
  // The text in the player's language; the English itself where there is no translation.
  // The answer stays valid as long as the catalog.
  virtual std::string_view Translate(std::string_view english) const = 0;
};

class EnglishCatalog final : public TextCatalog {
 public:
  std::string_view Translate(std::string_view english) const override { return english; }
};

// A pattern's "{1}", "{2}"... replaced by the values, so that a translation can put them
// where its language wants them ("Page {1} of {2}").
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace vellara
