#include "platform/locale/gettext_catalog.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>

namespace vellara {

std::string LanguageFromEnvironment(const char* (*get)(const char* name)) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    if (value == nullptr || *value == '\0') continue;
    std::string language(value);
    language = language.substr(0, language.find(':'));
    language = language.substr(0, language.find_first_of(".@"));
    if (language.empty()) continue;
    // C and POSIX ask for no translation; gettext ignores LANGUAGE under them, but only
    // when they are the locale itself, which is read below it.
    if (language == "C" || language == "POSIX") {
      if (std::string_view(name) == "LANGUAGE") continue;
      return {};
    }
    return language;
  }
  return {};
}

GettextCatalog::GettextCatalog(const std::string& folder)
    : language_(LanguageFromEnvironment(
          [](const char* name) -> const char* { return std::getenv(name); })) {
  if (language_.empty()) return;
  // Only the messages follow the locale: numbers in files stay as C writes them. A system
  // without the player's locale still shows the translation: gettext reads LANGUAGE under
  // any locale but plain C.
  const char* locale = std::setlocale(LC_MESSAGES, "");
  if (locale == nullptr || std::string_view(locale) == "C" || std::string_view(locale) == "POSIX")
    std::setlocale(LC_MESSAGES, "C.UTF-8");
  setenv("LANGUAGE", language_.c_str(), 1);
  bindtextdomain(kTextDomain, folder.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

std::string_view GettextCatalog::Translate(std::string_view english) const {
  if (language_.empty() || english.empty()) return english;
  std::lock_guard guard(lock_);
  auto found = cache_.find(english);
  if (found == cache_.end()) {
    const std::string key(english);
    const char* translated = dgettext(kTextDomain, key.c_str());
    found = cache_.emplace(key, translated == key.c_str() ? key : std::string(translated)).first;
  }
  return found->second;
}

}  // namespace vellara
