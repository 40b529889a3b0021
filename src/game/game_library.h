// The library of games: every finished game, and every game left for a new one after at
// least one move, appended to one PGN file in the player's data folder, so that any PGN
// reader opens the whole collection. Each game is the record Ctrl+C writes, with a
// Termination tag, and a blank line after it.
//
// The file is never written in place: the store copies the old games into a temporary file,
// adds the new one, syncs it and renames it over the library. Appending in place would be
// cheaper, but a crash in the middle would leave half a game at the end, which PGN readers
// choke on and the next game would be appended to; the copy costs a few milliseconds for a
// library of thousands of games, once per game.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/file_store.h"
#include "game/pgn.h"

namespace vellara {

inline constexpr std::string_view kLibraryFileName = "games.pgn";

enum class GameTermination : std::uint8_t {
  kNormal = 0,     // checkmate or a draw on the board
  kAbandoned = 1,  // left unfinished for a new game or a rematch
};

// The game's PGN with "[Termination ...]" after its other tags, and a blank line.
std::string LibraryEntry(const PgnGame& game, GameTermination termination);

// Appends the game to the library; empty on success, else why not.
std::string AddToLibrary(FileStore& store, const PgnGame& game, GameTermination termination);

}  // namespace vellara
