// vellara-library-games FOLDER: every test game appended, one after the other, to the
// library FOLDER/games.pgn through the disk store, as the game adds finished and abandoned
// games; then each game as one JSON line (its name, the start as FEN, the moves as
// coordinates) for the chess.js read-back of the whole file (library_readback.mjs).
#include <cstdio>
#include <string>

#include "game/game_library.h"
#include "pgn_games.h"
#include "platform/files/disk_file_store.h"

namespace {

std::string Json(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vellara;
  if (argc != 2) {
    std::fprintf(stderr, "usage: vellara-library-games FOLDER\n");
    return 2;
  }
  DiskFileStore store({argv[1], argv[1]});
  for (const bool vellara : {false, true}) {
    std::vector<testing::TestGame> games = testing::ScriptedGames(vellara);
    for (testing::TestGame& g : testing::RandomGames(vellara)) games.push_back(std::move(g));
    for (const testing::TestGame& g : games) {
      if (g.name.empty()) continue;
      const GameTermination termination =
          PgnResult(g.game) == "*" ? GameTermination::kAbandoned : GameTermination::kNormal;
      const std::string problem = AddToLibrary(store, g.game, termination);
      if (!problem.empty()) {
        std::fprintf(stderr, "vellara-library-games: %s\n", problem.c_str());
        return 1;
      }
      std::string moves = "[";
      for (const std::string& m : g.coordinates) {
        if (moves.size() > 1) moves.push_back(',');
        moves.append(Json(m));
      }
      moves.push_back(']');
      std::printf("{\"name\":%s,\"fen\":%s,\"moves\":%s}\n", Json(g.name).c_str(),
                  Json(PgnFen(g.game.start, g.game.startSide)).c_str(), moves.c_str());
    }
  }
  return 0;
}
