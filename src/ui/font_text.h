// The game's fonts draw Latin-1 (the space to ÿ): every letter of the languages the game
// speaks. Texts are UTF-8 (the tables, the translations, the opening names); this turns them
// into the bytes the fonts draw, folding the few other characters a text may hold (an
// ellipsis, curly quotes, dashes, œ) and marking anything else, or a broken sequence, '?'.
#pragma once

#include <string>
#include <string_view>

namespace vellara {

std::string FontText(std::string_view utf8);

}  // namespace vellara
