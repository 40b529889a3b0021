/*
 * Builds the test games used by the PGN, SAN and opening tests and the JSON dump. PlayGame parses
 * the start FEN and replays each coordinate move by finding it in the engine's legal list for the
 * current board, side and Vellara rule. The matched EngineMove goes into the PgnGame record, and
 * its text goes into coordinates. RandomGame draws moves from a seeded generator and then hands
 * them to PlayGame, so random games go through the same check as scripted ones. ScriptedGames and
 * RandomGames collect the sets for one mode.
 */
#include "pgn_games.h"

#include <memory>
#include <random>

#include "engine/fen.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "game/game_record.h"

namespace vellara::testing {
namespace {

// Loads a fresh EnginePosition for the board. Only the first MoveCount entries of moveList are
// moves of this position.
std::vector<EngineMove> Legal(const BoardSnapshot& board, Army side, bool vellara) {
  auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, board, side, VellaraRule::Fixed(vellara));
  return {position->moveList.begin(), position->moveList.begin() + MoveCount(*position)};
}

}  // namespace

TestGame PlayGame(const std::string& name, const std::string& fen,
                  const std::vector<std::string>& moves, Army player, bool vellara) {
  TestGame test;
  const FenResult start = ParseFen(fen);
  // An unparseable FEN gives an empty TestGame, and its empty name marks the failure.
  if (!start.position) return test;
  // The date is fixed so the written Date tag is always the same. pgn_test compares the tag
  // section exactly.
  test.game.date = "2024.05.17";
  test.game.playerArmy = player;
  test.game.start = start.position->snapshot;
  test.game.startSide = start.position->side;
  test.game.vellaraMode = vellara;
  BoardSnapshot board = test.game.start;
  Army side = test.game.startSide;
  for (const std::string& text : moves) {
    bool found = false;
    for (const EngineMove& move : Legal(board, side, vellara)) {
      // A move is found by its coordinate text, so a promotion must carry its lowercase letter, as
      // in a7b8q.
      if (CoordinateText(move) != text) continue;
      test.game.moves.push_back(move);
      board = ApplyGameMove(board, side, move);
      side = static_cast<Army>(-side);
      found = true;
      break;
    }
    // One unmatched move discards the whole game, start included, and leaves the name empty.
    if (!found) return {};
    test.coordinates.push_back(text);
  }
  // The name is set only after every move was found, so a non-empty name means the whole game
  // played.
  test.name = name;
  return test;
}

TestGame RandomGame(const std::string& name, const std::string& fen, unsigned seed, int plies,
                    bool vellara) {
  const FenResult start = ParseFen(fen);
  std::mt19937 random(seed);
  BoardSnapshot board = start.position->snapshot;
  Army side = start.position->side;
  std::vector<std::string> moves;
  for (int ply = 0; ply < plies; ++ply) {
    auto position = std::make_unique<EnginePosition>();
    LoadPosition(*position, board, side, VellaraRule::Fixed(vellara));
    // Generation stops once the position is no longer kPlayOn, so a game can have fewer than
    // `plies` moves.
    if (position->State != kPlayOn) break;
    const EngineMove move =
        MoveAt(*position, static_cast<int>(random() % static_cast<unsigned>(MoveCount(*position))));
    moves.push_back(CoordinateText(move));
    board = ApplyGameMove(board, side, move);
    side = static_cast<Army>(-side);
  }
  // An even seed gives the player the Blondes and an odd seed the Brunettes. The moves are
  // replayed through PlayGame.
  return PlayGame(name, fen, moves, seed % 2 == 0 ? kBlondes : kBrunettes, vellara);
}

std::vector<TestGame> ScriptedGames(bool vellara) {
  if (vellara) {
    return {
        // The queen's knight jump from d1 to c3, and one that gives check.
        PlayGame("vellara queen jump", "startpos", {"d1c3", "e7e5", "c3d5", "g8f6", "d5c7"},
                 kBlondes, true),
        PlayGame("vellara queen jumps", "7k/8/8/8/8/8/3Q4/K7 w - - 0 1", {"d2f3", "h8g8", "f3h4"},
                 kBlondes, true),
    };
  }
  return {
      PlayGame("scholar's mate", "startpos",
               {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"}),
      PlayGame("both castlings", "startpos",
               {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "d7d6", "d2d3", "c8g4",
                "b1c3", "d8d7", "c1e3", "e8c8"}),
      PlayGame("knights share a target", "4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1",
               {"g1f3", "e8d7", "b1d2", "d7c6", "f3e5", "c6d5", "d2f3"}),
      PlayGame("rooks share targets", "4k3/8/8/8/8/R7/8/R3K3 w - - 0 1",
               {"a3a2", "e8d7", "a2b2", "d7c6", "b2b1", "c6d5", "a1a4"}),
      PlayGame("three queens", "5k2/8/8/8/Q6Q/8/8/Q3K3 w - - 0 1", {"a4d4", "f8g8", "a1b2"}),
      PlayGame("promotions", "1r2k3/P7/8/8/8/8/6p1/4K3 w - - 0 1",
               {"a7b8q", "e8f7", "e1d2", "g2g1n", "b8b3", "f7g6"}),
      PlayGame("stalemate", "7k/8/6Q1/8/8/8/8/K7 w - - 0 1", {"g6f7"}),
      PlayGame("the player has the Brunettes",
               "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b - - 0 1",
               {"e7e5", "d2d4", "e5d4", "d1d4", "b8c6", "d4e3"}, kBrunettes),
      PlayGame("a mate the Brunettes give", "3r2k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", {"d8d1"}),
      // Castling judged from the board: the king went away and came back.
      PlayGame("castling after the king moved", "startpos",
               {"e2e4", "e7e5", "e1e2", "e8e7", "e2e1", "e7e8", "g1f3", "g8f6", "f1c4", "f8c5",
                "e1g1", "e8g8"}),
  };
}

std::vector<TestGame> RandomGames(bool vellara) {
  std::vector<TestGame> games;
  const char* starts[] = {"startpos",
                          "r3k2r/pppq1ppp/2n1bn2/3pp3/3PP3/2N1BN2/PPPQ1PPP/R3K2R w - - 0 1",
                          "8/PPP2k2/8/8/8/8/2K2ppp/8 w - - 0 1"};
  // Sixty games without Vellara Mode and twelve with it. Each game plays up to 160 plies, and the
  // starts cycle by i % 3.
  const int count = vellara ? 12 : 60;
  for (int i = 0; i < count; ++i) {
    // Seeds run from 100 upward, or from 5000 in Vellara Mode, so every random game is the same on
    // each run.
    const unsigned seed = (vellara ? 5000u : 100u) + static_cast<unsigned>(i);
    games.push_back(RandomGame((vellara ? "vellara random " : "random ") + std::to_string(i),
                               starts[i % 3], seed, 160, vellara));
  }
  return games;
}

}  // namespace vellara::testing
