// vellara-pgn-games: every test game as one JSON line for the chess.js read-back
// (pgn_readback/readback.mjs): its name, whether Vellara Mode was on, the start as FEN,
// the moves as coordinates and the PGN the game writes.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>

#include "pgn_games.h"

namespace {

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

int main() {
  using namespace vellara;
  int written = 0, broken = 0;
  for (const bool vellara : {false, true}) {
    std::vector<testing::TestGame> games = testing::ScriptedGames(vellara);
    for (testing::TestGame& g : testing::RandomGames(vellara)) games.push_back(std::move(g));
    for (const testing::TestGame& g : games) {
      if (g.name.empty()) {
        ++broken;
        continue;
      }
      std::string moves = "[";
      for (const std::string& m : g.coordinates) {
        if (moves.size() > 1) moves.push_back(',');
        moves.append(Json(m));
      }
      moves.push_back(']');
      std::printf("{\"name\":%s,\"vellara\":%s,\"fen\":%s,\"moves\":%s,\"pgn\":%s}\n",
                  Json(g.name).c_str(), vellara ? "true" : "false",
                  Json(PgnFen(g.game.start, g.game.startSide)).c_str(), moves.c_str(),
                  Json(WritePgn(g.game)).c_str());
      ++written;
    }
  }
  std::fprintf(stderr, "%d games written, %d scripted games not playable\n", written, broken);
  return broken == 0 ? 0 : 1;
}
