// A new game from a given position instead of the initial one (a pasted FEN or PGN).
#pragma once

#include "engine/types.h"

namespace vellara {

// Everything NewGame does, then the board replaced by `squares` with `side` to move: the
// clocks at zero, the history empty with this position as its start. The player moves
// first when `side` is the player's army, otherwise the computer starts thinking.
void StartGameFrom(const BoardSnapshot& squares, Army side);

}  // namespace vellara
