// vellara-openings OUTPUT TSV...: the opening table built into the program. Reads the
// Lichess opening data (eco, name and pgn columns, tab-separated, one header line), plays
// each line's moves from the initial position under the game's rules, and writes
// kOpeningTable: one entry per position reached (the entry with the shortest line, the
// first in the files on a tie), sorted by OpeningKey. A line this game cannot play (one
// with an en-passant capture) is left out and counted.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/openings.h"
#include "game/san.h"

namespace {

struct Line {
  std::string eco, name, moves;
  int plies = 0;
};

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// The plies of a line, or -1 when one cannot be played.
int Play(const std::string& pgn, vellara::BoardSnapshot& board, vellara::Army& side) {
  using namespace vellara;
  std::istringstream words(pgn);
  std::string word;
  int plies = 0;
  while (words >> word) {
    if (word.back() == '.') continue;  // a move number
    const std::optional<EngineMove> move = ParseSan(board, side, word, VellaraRule::Fixed(false));
    if (!move) return -1;
    board = ApplyGameMove(board, side, *move);
    side = static_cast<Army>(-side);
    ++plies;
  }
  return plies;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vellara;
  if (argc < 3) {
    std::fprintf(stderr, "usage: vellara-openings OUTPUT TSV...\n");
    return 2;
  }
  std::map<std::uint64_t, Line> byKey;
  int lines = 0, unplayable = 0;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i]);
    if (!in) {
      std::fprintf(stderr, "vellara-openings: cannot read %s\n", argv[i]);
      return 1;
    }
    std::string text;
    std::getline(in, text);  // eco, name, pgn
    while (std::getline(in, text)) {
      if (text.empty()) continue;
      const std::size_t tab1 = text.find('\t');
      const std::size_t tab2 = text.find('\t', tab1 + 1);
      if (tab1 == std::string::npos || tab2 == std::string::npos) {
        std::fprintf(stderr, "vellara-openings: %s: a line without three columns\n", argv[i]);
        return 1;
      }
      ++lines;
      Line line{text.substr(0, tab1), text.substr(tab1 + 1, tab2 - tab1 - 1),
                text.substr(tab2 + 1)};
      BoardSnapshot board = kStartSnapshot;
      Army side = kBlondes;
      line.plies = Play(line.moves, board, side);
      if (line.plies <= 0) {
        std::fprintf(stderr, "vellara-openings: left out %s %s: %s\n", line.eco.c_str(),
                     line.name.c_str(), line.moves.c_str());
        ++unplayable;
        continue;
      }
      const std::uint64_t key = OpeningKey(board, side);
      const auto found = byKey.find(key);
      if (found == byKey.end() || found->second.plies > line.plies) byKey[key] = line;
    }
  }
  std::ofstream out(argv[1]);
  out << "// Written by vellara-openings from assets/openings: " << lines << " lines, "
      << byKey.size() << " positions, " << unplayable << " lines left out.\n"
      << "inline constexpr OpeningEntry kOpeningTable[] = {\n";
  for (const auto& [key, line] : byKey) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016llxull", static_cast<unsigned long long>(key));
    out << "    {" << hex << ", \"" << line.eco << "\", \"" << Escaped(line.name) << "\", \""
        << Escaped(line.moves) << "\"},\n";
  }
  out << "};\n";
  if (!out) {
    std::fprintf(stderr, "vellara-openings: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("vellara-openings: %d lines, %zu positions, %d lines left out\n", lines, byKey.size(),
              unplayable);
  return 0;
}
