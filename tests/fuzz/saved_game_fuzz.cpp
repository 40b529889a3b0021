// Any bytes as the unfinished game's file: reading must never crash, and a game it accepts
// must be whole: written out and read again, the same game.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/saved_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vellara;
  const SavedGameRead read =
      ReadSavedGame(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.game) return 0;
  const std::string written = WriteSavedGame(*read.game);
  const SavedGameRead again = ReadSavedGame(written);
  if (!again.game || WriteSavedGame(*again.game) != written ||
      again.game->moves != read.game->moves || read.game->onBoard < 0 ||
      static_cast<std::size_t>(read.game->onBoard) > read.game->moves.size())
    std::abort();
  return 0;
}
