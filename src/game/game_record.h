// Where the game on the board began, and the history's moves replayed as the board makes
// them: what a record of the game (PGN) is written from. The start is the initial position
// after NewGame, or a pasted one; the player's army and the day are kept with it.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

namespace vellara {

struct GameStartRecord {
  BoardSnapshot squares = kStartSnapshot;
  Army side = kBlondes;             // to move first
  Army playerArmy = kBlondes;       // the computer plays the other
  std::string date = "????.??.??";  // the day the game began, "YYYY.MM.DD"
};

GameStartRecord& GameStart();

// Takes the current board and side as the start, with the player's army from the settings
// and today's date. NewGame and a pasted position call it.
void RecordGameStart();

// The board after `side` plays `move` as the game's board plays it: the piece (for a
// promotion the new one) lands, the origin empties, and a king going from its e-square to
// the c- or g-square of its home rank takes the corner rook along.
BoardSnapshot ApplyGameMove(const BoardSnapshot& before, Army side, const EngineMove& move);

// The half-moves on the board (history entries 0 .. Current - 1), without a pawn's move
// still waiting for its promotion choice.
std::vector<EngineMove> MovesOnBoard();

}  // namespace vellara
