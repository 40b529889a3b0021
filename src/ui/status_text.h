// The game screen's status line: the text for the current TurnState, and the end text
// while the game is over.
#pragma once

#include <string>

namespace vellara {

// "Game Over. " followed by "Draw", "Blondes wins" or "Brunettes wins".
std::string EndText();

// The status line for the current TurnState (the end text while the game is over).
std::string StatusText();

}  // namespace vellara
