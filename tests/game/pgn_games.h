// Test games for the PGN writer: scripted ones that show each part of SAN and each way a
// game ends, games under the game's own rules (Vellara Mode jumps, castling judged from
// the board), and seeded random games. Moves are given and kept as coordinates (e2e4,
// a7b8q) and checked against the engine's legal moves as they are played.
#pragma once

#include <string>
#include <vector>

#include "game/pgn.h"

namespace vellara::testing {

struct TestGame {
  std::string name;
  PgnGame game;
  std::vector<std::string> coordinates;  // the moves as e2e4, e7e8q
};

// The game from `fen` (or "startpos") with the moves played, in Vellara Mode when
// `vellara`; empty name when a move is not legal there.
TestGame PlayGame(const std::string& name, const std::string& fen,
                  const std::vector<std::string>& moves, Army player = kBlondes,
                  bool vellara = false);

// A game of up to `plies` uniformly drawn legal moves, from a fixed seed.
TestGame RandomGame(const std::string& name, const std::string& fen, unsigned seed, int plies,
                    bool vellara);

// Every test game; `vellara` selects the ones played with Vellara Mode on.
std::vector<TestGame> ScriptedGames(bool vellara);
std::vector<TestGame> RandomGames(bool vellara);

}  // namespace vellara::testing
