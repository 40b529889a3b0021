// The settings file: the player's settings and the scene's two board sizes as text, one
// "key = value" line each under a version line, so that a person can read and edit it:
//
//   vellara-chess settings 1
//   army = brunettes
//   difficulty = medium
//   ...
//
// Reading is forgiving where it can be and strict where it must: unknown keys, blank lines
// and "#" comments are passed over; a value out of its range leaves that setting at the
// value the caller gave (its default) and is reported; a file that does not begin with the
// version line, or that a newer version of the game wrote, is refused whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/settings.h"

namespace vellara {

inline constexpr std::string_view kSettingsFileName = "settings.conf";
inline constexpr std::string_view kSettingsFileHeader = "vellara-chess settings";
inline constexpr int kSettingsFileVersion = 1;
// A settings file is a few hundred bytes; anything far larger is not ours.
inline constexpr std::size_t kSettingsFileMaxBytes = 64 * 1024;

// The sizes of the figures and of the classic board, which the scene owns. The ranges are
// what the toolbar's steps can reach, with a little room.
struct BoardSizes {
  double figureScale = 0.77;  // the scene's first size (kInitialFigureScale)
  std::int32_t classicBoardSize = 27;  // percent
};
inline constexpr double kMinFigureScale = 0.25;
inline constexpr double kMaxFigureScale = 1.05;
inline constexpr std::int32_t kMinClassicBoardSize = 20;
inline constexpr std::int32_t kMaxClassicBoardSize = 83;

std::string WriteSettingsFile(const GameSettings& settings, const BoardSizes& sizes);

// One setting's value as the file writes it ("difficulty", 4 -> "hard"), and back; the
// empty word and nullopt for what the setting does not take. For the other files that name
// settings (the unfinished game's level).
std::string_view SettingWord(std::string_view key, std::int32_t value);
std::optional<std::int32_t> SettingValue(std::string_view key, std::string_view word);

struct SettingsFileRead {
  bool refused = false;  // nothing was taken from the text
  std::string problem;   // the first thing wrong with it, one line; empty when nothing was
};

// Sets the fields the text gives acceptable values for; the others keep what they hold.
SettingsFileRead ReadSettingsFile(std::string_view text, GameSettings& settings, BoardSizes& sizes);

}  // namespace vellara
