/*
 * Answers the informational options before any command is read, looking only at the first
 * argument. --help or -h writes the full help text and --version writes one line with the version;
 * each returns exit status 0 for main to return at once. Any other first argument, or none, gives
 * nullopt, so main goes on to its commands. AboutVersion hands the same version string to other
 * code, such as the UCI session's configuration.
 */
#include "about.h"

#include <cstdio>
#include <string_view>

namespace vellara {

namespace {

// Written with fwrite over its exact size, so it needs no terminating null, and it goes to
// standard output whole.
constexpr std::string_view kHelp =
    "usage: vellara-engine perft DEPTH [FEN|startpos] [--divide] [--vellara] [--standard]\n"
    "       vellara-engine bench [--strong]\n"
    "       vellara-engine analyse [FEN|startpos] [--seconds S] [--vellara]\n"
    "       vellara-engine uci\n"
    "       vellara-engine --help | --version\n"
    "\n"
    "The chess engine of Vellara Chess on the command line, under the game's rules:\n"
    "no en passant, castling judged from the present board alone.\n"
    "\n"
    "Commands:\n"
    "  perft    count the leaves of the move tree DEPTH plies deep (0 to 20);\n"
    "           --divide lists each root move with its count first\n"
    "  bench    search the fixed benchmark positions with a fixed seed;\n"
    "           --strong: with the strong search, to a fixed depth\n"
    "  analyse  analyse a position for S seconds (default 3) and print each\n"
    "           completed step's best variant, then the best move\n"
    "  uci      speak the Universal Chess Interface on standard input and output\n"
    "           (standard chess unless its option Game Rules is set)\n"
    "\n"
    "Options:\n"
    "  --vellara   Vellara Mode: the queen also moves like a knight\n"
    "  --standard  perft under standard chess: en passant and castling rights\n"
    "              as the FEN gives them\n"
    "  --help      show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "A FEN comes as one argument or as several; its castling and en-passant fields\n"
    "are accepted and ignored. Exit status: 0 done, 2 a malformed command line.\n";

}  // namespace

const char* AboutVersion() {
  return VELLARA_VERSION;
}

std::optional<int> AnswerAboutOption(int argc, const char* const* argv) {
  // Without any argument there is nothing to answer here; main then reports that no command was
  // given.
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
    return 0;
  }
  if (first == "--version") {
    std::printf("vellara-engine %s\n", VELLARA_VERSION);
    return 0;
  }
  return std::nullopt;
}

}  // namespace vellara
