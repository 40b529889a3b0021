// The game screen's status line: the text for the current TurnState, and the end text
// while the game is over.
#pragma once

#include <string>
#include <string_view>

namespace vellara {

class Match;
class TextCatalog;

// "Game Over. " followed by "Draw", "Blondes wins" or "Brunettes wins".
std::string EndText(const Match& match);
// The same in the player's language.
std::string EndText(const Match& match, const TextCatalog& catalog);

// The status line for the match's TurnState (the end text while the game is over), with
// "Check! " before it while the side to move stands in check.
std::string StatusText(const Match& match, const TextCatalog& catalog);
// In English.
std::string StatusText(const Match& match);

// The end-of-game window's title: how the game ended and who won, or empty while the game
// goes on.
std::string_view EndWindowTitle(const Match& match);

}  // namespace vellara
