/*
 * Decides from the arguments after the program name whether the game starts or the program ends at
 * once. A lone --help or -h writes the usage text, and a lone --version writes the name and
 * version, both with status 0. Any other non-empty argument list writes one refusal line to the
 * error stream and yields status 2. The argc/argv overload only builds a list of views and passes
 * standard output and error to the span overload, which does all the deciding.
 */
#include "app/command_line.h"

#include <iostream>
#include <vector>

namespace vellara {

namespace {

// The usage text --help prints; it ends in a newline, so nothing is added after it.
constexpr std::string_view kHelp =
    "usage: vellara-chess [--help | --version]\n"
    "\n"
    "Vellara Chess: chess against the computer on a painted perspective board.\n"
    "A launcher window comes first; its box runs the game full screen.\n"
    "\n"
    "Keys on the game screen:\n"
    "  Esc    back to the title screen (on the title: the quit question)\n"
    "  0      a new game at once\n"
    "  1, 2   figures larger, smaller\n"
    "  4, 5   classic board larger, smaller\n"
    "\n"
    "Files: vellara.dat and vellara.def are read from the working folder,\n"
    "title_theme.mp3 and main_theme.mp3 from the program's own folder.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err) {
  // With no arguments, nullopt tells the caller to go on and start the game.
  if (args.empty()) return std::nullopt;
  const auto isHelp = [](std::string_view a) { return a == "--help" || a == "-h"; };
  const auto isVersion = [](std::string_view a) { return a == "--version"; };
  const std::string_view first = args.front();
  if (args.size() == 1 && isHelp(first)) {
    out << kHelp;
    return 0;
  }
  if (args.size() == 1 && isVersion(first)) {
    out << "vellara-chess " << VELLARA_VERSION << "\n";
    return 0;
  }
  // Either a word the game does not know, or something after a known option.
  const std::string_view unexpected = isHelp(first) || isVersion(first) ? args[1] : first;
  // When the first word was a known option, the second word is named instead: "--help --version"
  // names '--version'. args[1] must exist there, because a lone known option has already returned.
  err << "vellara-chess: unexpected argument '" << unexpected << "' (try --help)\n";
  return 2;
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
  // Skips argv[0], the program name, when there is one; with argc 0 the range is empty and the
  // game starts.
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return AnswerCommandLine(args, std::cout, std::cerr);
}

}  // namespace vellara
