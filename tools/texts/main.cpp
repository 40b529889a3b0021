// vellara-texts POT_FILE: the template of the translations, from the game's own tables.
// The launcher's captions come from the program's start-up; the window's name, the
// version and the clock's digits are not translated.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/launcher.h"
#include "ui/translatable_texts.h"

namespace {

// The manual page's NAME line after "vellara-chess \-", as src/app/desktop/vellara-chess.6
// has it; the build puts each language's into that language's manual page.
constexpr std::string_view kManualDescription =
    "chess against the computer on a painted perspective board";

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vellara-texts POT_FILE\n";
    return 2;
  }
  std::vector<vellara::TranslatableText> texts = vellara::TranslatableTexts();
  texts.push_back({vellara::kStartCaption, "the launcher's start button"});
  texts.push_back({vellara::kFullScreenCaption, "the launcher's box (the leading blank is kept)"});
  texts.push_back({kManualDescription, "the manual page's one-line description (its NAME line)"});
  std::ofstream out(argv[1], std::ios::binary);
  out << "# The texts of Vellara Chess, made by vellara-texts from the game's tables.\n"
         "msgid \"\"\n"
         "msgstr \"\"\n"
         "\"Project-Id-Version: vellara-chess\\n\"\n"
         "\"MIME-Version: 1.0\\n\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const vellara::TranslatableText& text : texts) {
    out << "\n#. " << text.where << "\n";
    if (text.text.find('{') != std::string_view::npos) out << "#, no-c-format\n";
    out << "msgid " << Quoted(text.text) << "\nmsgstr \"\"\n";
  }
  out.flush();
  if (!out) {
    std::cerr << "vellara-texts: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
