// The names of the openings: a table of some 3,500 named positions (ECO code, name and the
// best-known line that reaches it) built into the program from the Lichess opening data
// (assets/openings, CC0), and the lookup of the name of a game's opening. A game is named
// by the last position along its moves that the table knows, so a line that transposes into
// a known opening is named too, and a game that has left the known lines keeps the name of
// the last one it followed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/types.h"

namespace vellara {

struct OpeningEntry {
  std::uint64_t key;       // OpeningKey of the named position
  std::string_view eco;    // "B90"
  std::string_view name;   // "Sicilian Defense: Najdorf Variation"
  std::string_view moves;  // "1. e4 c5 2. Nf3 d6 ..." in SAN, from the initial position
};

// A position's key: FNV-1a over the 64 squares' codes and the side to move. The table's
// generator (tools/openings) computes the same.
constexpr std::uint64_t OpeningKey(const BoardSnapshot& board, Army side) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  const auto mix = [&hash](std::uint8_t byte) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  };
  for (const std::int8_t code : board) mix(static_cast<std::uint8_t>(code));
  mix(static_cast<std::uint8_t>(side));
  return hash;
}

// The whole table, sorted by key, one entry per position.
std::span<const OpeningEntry> OpeningTable();

// The entry for a position, or null.
const OpeningEntry* FindOpeningPosition(const BoardSnapshot& board, Army side);

struct OpeningMatch {
  const OpeningEntry* entry = nullptr;
  int plies = 0;  // the named position stood after this many of the game's moves
};

// The opening of the game from `start` with `moves`: the last named position along them
// (after one move or more).
std::optional<OpeningMatch> FindOpening(const BoardSnapshot& start, Army startSide,
                                        std::span<const EngineMove> moves);

}  // namespace vellara
