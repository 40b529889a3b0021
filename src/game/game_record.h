// Where a game began, and the game's moves replayed as its board makes them: what a record
// of the game (PGN) is written from. The start is the initial position after a new game, or
// a pasted one; the player's army and the day are kept with it.
#pragma once

#include <string>

#include "engine/types.h"

namespace vellara {

struct GameStartRecord {
  BoardSnapshot squares = kStartSnapshot;
  Army side = kBlondes;             // to move first
  Army playerArmy = kBlondes;       // the computer plays the other
  std::string date = "????.??.??";  // the day the game began, "YYYY.MM.DD"
};

// Today's local date as "YYYY.MM.DD", or "????.??.??" when the clock cannot tell.
std::string TodaysDate();

// The board after `side` plays `move` as the game's board plays it: the piece (for a
// promotion the new one) lands, the origin empties, and a king going from its e-square to
// the c- or g-square of its home rank takes the corner rook along.
BoardSnapshot ApplyGameMove(const BoardSnapshot& before, Army side, const EngineMove& move);

}  // namespace vellara
