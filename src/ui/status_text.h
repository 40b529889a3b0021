// The game screen's status line: the text for the current TurnState, and the end text
// while the game is over.
#pragma once

#include <string>

namespace vellara {

class Match;

// "Game Over. " followed by "Draw", "Blondes wins" or "Brunettes wins".
std::string EndText(const Match& match);

// The status line for the match's TurnState (the end text while the game is over).
std::string StatusText(const Match& match);

}  // namespace vellara
