/*
 * Checks that LanguageFromEnvironment picks the message language from a getenv-like lookup
 * function. Each case points the file-level `environment` at its own variable map, and Read
 * answers lookups from that map. The expected language is compared with the case's description as
 * the failure message.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/locale/gettext_catalog.h"

namespace vellara {
namespace {

// The environment of one case, read through a plain function as getenv is.
const std::map<std::string, std::string>* environment = nullptr;
// Gives nullptr for an unset name, as getenv does. The pointer it returns stays valid only while
// the case's map lives.
const char* Read(const char* name) {
  const auto found = environment->find(name);
  return found == environment->end() ? nullptr : found->second.c_str();
}

TEST(LanguageFromEnvironmentTest, TheFirstOfLanguageThenTheLocaleVariables) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> variables;
    const char* language;
  };
  // The expectations fix the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG. The codeset and modifier
  // are cut off, so "de_DE.UTF-8" gives "de_DE" and "es_ES@euro" gives "es_ES". C and POSIX give
  // "".
  const Case cases[] = {
      {"nothing set", {}, ""},
      {"LANG", {{"LANG", "de_DE.UTF-8"}}, "de_DE"},
      {"LC_MESSAGES over LANG", {{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr_FR"},
      {"LC_ALL over both", {{"LC_ALL", "es_ES@euro"}, {"LC_MESSAGES", "fr_FR"}}, "es_ES"},
      {"LANGUAGE first, its first entry", {{"LANGUAGE", "nl:de"}, {"LC_ALL", "it_IT"}}, "nl"},
      {"an empty LANGUAGE is not there", {{"LANGUAGE", ""}, {"LANG", "pt_PT.UTF-8"}}, "pt_PT"},
      {"a C LANGUAGE is passed over", {{"LANGUAGE", "C"}, {"LANG", "it_IT.UTF-8"}}, "it_IT"},
      {"a C locale asks for English", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
      {"POSIX too", {{"LANG", "POSIX"}}, ""},
      {"C.UTF-8 too", {{"LANG", "C.UTF-8"}}, ""},
      {"an odd value read as far as it goes", {{"LANG", ".UTF-8"}, {"LANGUAGE", ":de"}}, ""},
  };
  for (const Case& c : cases) {
    environment = &c.variables;
    EXPECT_EQ(LanguageFromEnvironment(Read), c.language) << c.what;
  }
  // Cleared so that no pointer into the finished cases array outlives the test.
  environment = nullptr;
}

}  // namespace
}  // namespace vellara
