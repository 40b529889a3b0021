// The texts in the player's language from gettext's message catalogs: FOLDER/LANG/
// LC_MESSAGES/vellara-chess.mo, the language chosen as gettext chooses it (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG), also where the system lacks that locale.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/text_catalog.h"

namespace vellara {

inline constexpr const char* kTextDomain = "vellara-chess";

// The language the environment asks for, as gettext reads it: the first of LANGUAGE's
// list, else LC_ALL, LC_MESSAGES, LANG; "de_DE.UTF-8@euro" gives "de_DE"; "" for none, C
// or POSIX. `get` reads a variable (null when unset).
std::string LanguageFromEnvironment(const char* (*get)(const char* name));

class GettextCatalog final : public TextCatalog {
 public:
  // Opens the catalogs under `folder` for the environment's language. Call before any
  // other thread starts: it sets the process's message locale.
  explicit GettextCatalog(const std::string& folder);
  std::string_view Translate(std::string_view english) const override;
  const std::string& Language() const { return language_; }

 private:
  std::string language_;
  mutable std::mutex lock_;  // the cache is filled from the window's and the voice's threads
  // Looked up by the English text as it is drawn, every frame: found without a copy of it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };
  mutable std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> cache_;
};

}  // namespace vellara
