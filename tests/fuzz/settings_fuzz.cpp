// Any bytes as a settings file: reading must never crash, must leave every setting within
// its range, and what it accepted, written out and read again, must come back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vellara;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GameSettings settings;
  BoardSizes sizes;
  ReadSettingsFile(text, settings, sizes);
  const bool inRange =
      settings.Army >= 1 && settings.Army <= 2 && settings.Difficulty >= 1 &&
      settings.Difficulty <= 4 && settings.TimeLimit >= 0 && settings.TimeLimit <= 7 &&
      (settings.Difficulty == 1) == (settings.TimeLimit != 0) && settings.ClassicBoard >= 1 &&
      settings.ClassicBoard <= 3 && settings.LastClassicStyle >= 2 &&
      settings.LastClassicStyle <= 3 && sizes.figureScale >= kMinFigureScale &&
      sizes.figureScale <= kMaxFigureScale && sizes.classicBoardSize >= kMinClassicBoardSize &&
      sizes.classicBoardSize <= kMaxClassicBoardSize;
  if (!inRange) std::abort();
  const std::string written = WriteSettingsFile(settings, sizes);
  GameSettings again;
  BoardSizes againSizes;
  const SettingsFileRead reread = ReadSettingsFile(written, again, againSizes);
  if (reread.refused || !reread.problem.empty() || WriteSettingsFile(again, againSizes) != written)
    std::abort();
  return 0;
}
