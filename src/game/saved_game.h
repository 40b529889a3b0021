// The unfinished game as a file, so that the next start can continue it: where it began,
// every move of the history (those taken back too, which can still be replayed), how many
// of them are on the board, the clocks, the player's army, Vellara Mode and the level.
//
// The format is "key = value" lines under a version line, like the settings file, rather
// than PGN: PGN has no place for the moves taken back, the clocks in the middle of a move
// or the level, and the moves are written in coordinates (e2e4, e7e8q), which name a move
// without reference to the rules that SAN's check marks and disambiguation depend on:
//
//   vellara-chess game 1
//   start = rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1
//   moves = e2e4 e7e5 g1f3
//   on-board = 3
//   ...
//
// Reading trusts nothing: the start must be a position the game can play, and every move
// is replayed and must be one of the engine's legal moves there, so a damaged file gives
// no game rather than an impossible board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"
#include "game/game_record.h"

namespace vellara {

inline constexpr std::string_view kSavedGameFileName = "unfinished-game.txt";
inline constexpr std::string_view kSavedGameHeader = "vellara-chess game";
inline constexpr int kSavedGameVersion = 1;
inline constexpr std::size_t kSavedGameMaxBytes = 1024 * 1024;
inline constexpr std::size_t kSavedGameMaxMoves = 20000;
// A clock beyond a year is no clock of a game that was played.
inline constexpr std::int32_t kSavedGameMaxSeconds = 366 * 24 * 3600;

struct SavedGame {
  GameStartRecord start;          // squares, side to move first, player's army, date
  std::vector<EngineMove> moves;  // the history from the start, as the engine lists them
  std::int32_t onBoard = 0;       // moves[0 .. onBoard - 1] are played, the rest taken back
  bool vellaraMode = false;       // the rule the moves were played under
  std::int32_t difficulty = 1;    // GameSettings' Difficulty and TimeLimit for this game
  std::int32_t timeLimit = 1;
  std::int32_t blondesSeconds = 0;
  std::int32_t brunettesSeconds = 0;
  std::int32_t moveSeconds = 0;  // of the move now being thought about
};

std::string WriteSavedGame(const SavedGame& game);

struct SavedGameRead {
  std::optional<SavedGame> game;
  bool newer = false;   // written by a newer version of the game
  std::string problem;  // why there is no game, one line
};
SavedGameRead ReadSavedGame(std::string_view text);

}  // namespace vellara
