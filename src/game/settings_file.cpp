/*
 * Converts the settings and board sizes to and from settings file text, driven by one table of
 * choice keys, each with a pointer to its field and its names in order. The writer walks the
 * table, inserting Vellara Mode after the time limit and appending the two sizes. The reader
 * parses lines into a scratch record, checks the difficulty against the time limit, and only then
 * copies everything into the caller's objects.
 */
#include "game/settings_file.h"
#include "game/key_value_text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "game/levels.h"

namespace vellara {
namespace {

// A setting's values by name; value 1 is names[0] unless `first` says otherwise.
struct ChoiceKey {
  std::string_view key;
  std::int32_t GameSettings::*field;
  std::int32_t first;
  // Index i names value first + i. For example, with first 0, the time limit's "3 sec/move" at
  // index 1 is value 1.
  std::vector<std::string> names;
};

// "time limit", then the levels' names in lower case, in the order of their values.
std::vector<std::string> DifficultyNames() {
  std::vector<std::string> names = {"time limit"};
  for (const Level& level : kLadder) {
    std::string name = level.name;
    // The cast to unsigned char keeps tolower defined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    names.push_back(std::move(name));
  }
  return names;
}

const std::array<ChoiceKey, 11>& ChoiceKeys() {
  // Built once, on the first call. The vectors' strings back the views SettingWord returns, so
  // those views stay valid for the program's run. The order of entries is the order in which the
  // file is written.
  static const std::array<ChoiceKey, 11> keys = {{
      {"army", &GameSettings::Army, 1, {"blondes", "brunettes"}},
      {"difficulty", &GameSettings::Difficulty, 1, DifficultyNames()},
      {"time-limit",
       &GameSettings::TimeLimit,
       0,
       {"none", "3 sec/move", "5 sec/move", "10 sec/move", "30 sec/move", "1 min/move",
        "2 min/move", "5 min/move"}},
      {"background", &GameSettings::Background, 1, {"fortress", "town", "library"}},
      {"classic-board", &GameSettings::ClassicBoard, 1, {"none", "wood", "marble"}},
      {"music", &GameSettings::Music, 1, {"yes", "no"}},
      {"sound-effects", &GameSettings::SoundEffects, 1, {"yes", "no"}},
      {"best-variant", &GameSettings::BestVariant, 1, {"yes", "no"}},
      // Orientation 1 is the classic board turned, 2 the Blondes at the bottom.
      {"classic-board-turned", &GameSettings::Orientation, 1, {"yes", "no"}},
      {"last-classic-style", &GameSettings::LastClassicStyle, 2, {"wood", "marble"}},
      // Files written before speech came have no line: the caller's default, off.
      {"speech", &GameSettings::Speech, 1, {"yes", "no"}},
  }};
  return keys;
}

constexpr std::string_view kVellaraModeKey = "vellara-mode";
constexpr std::array<std::string_view, 2> kYesNo = {"yes", "no"};
constexpr std::string_view kFigureSizeKey = "figure-size";
constexpr std::string_view kClassicSizeKey = "classic-board-size";

std::optional<std::int32_t> ValueOf(const std::vector<std::string>& names, std::int32_t first,
                                    std::string_view word) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == word) return first + static_cast<std::int32_t>(i);
  }
  return std::nullopt;
}

template <typename Number>
std::optional<Number> NumberIn(std::string_view word, Number low, Number high) {
  Number value{};
  // from_chars accepts no leading blanks or plus sign, and the whole word must be consumed, so
  // "12x" or an empty word gives nullopt.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  // NaN fails both comparisons.
  if (!(value >= low && value <= high)) return std::nullopt;
  return value;
}

// A line's text for messages, cut short.
std::string Quoted(std::string_view line) {
  std::string quoted = "\"";
  quoted += line.substr(0, 40);
  // A line longer than 40 characters shows its first 40 and an ellipsis inside the closing quote.
  quoted += line.size() > 40 ? "...\"" : "\"";
  return quoted;
}

const ChoiceKey* FindChoiceKey(std::string_view key) {
  for (const ChoiceKey& choice : ChoiceKeys()) {
    if (choice.key == key) return &choice;
  }
  return nullptr;
}

}  // namespace

std::string_view SettingWord(std::string_view key, std::int32_t value) {
  const ChoiceKey* choice = FindChoiceKey(key);
  if (choice == nullptr) return {};
  // Example: "last-classic-style" has first 2, so value 3 gives index 1, "marble". An index
  // outside the names gives the empty view.
  const std::int32_t index = value - choice->first;
  return index >= 0 && static_cast<std::size_t>(index) < choice->names.size()
             ? choice->names[static_cast<std::size_t>(index)]
             : std::string_view();
}

std::optional<std::int32_t> SettingValue(std::string_view key, std::string_view word) {
  const ChoiceKey* choice = FindChoiceKey(key);
  if (choice == nullptr) return std::nullopt;
  return ValueOf(choice->names, choice->first, word);
}

std::string WriteSettingsFile(const GameSettings& settings, const BoardSizes& sizes) {
  KeyValueText out(kSettingsFileHeader, kSettingsFileVersion);
  const auto line = [&out](std::string_view key, std::string_view value) { out.Line(key, value); };
  for (const ChoiceKey& key : ChoiceKeys()) {
    // A value out of range (never made by the cycling rules) is written as the first.
    const std::string_view word = SettingWord(key.key, settings.*key.field);
    line(key.key, word.empty() ? key.names.front() : word);
    // Vellara Mode is an atomic field outside the table, so its line is written by hand, right
    // after the time limit.
    if (key.key == "time-limit") line(kVellaraModeKey, kYesNo[VellaraModeOn(settings) ? 0 : 1]);
  }
  std::array<char, 32> number{};
  // The value gets two fixed decimals, so 0.77 becomes "0.77". The view ends where to_chars
  // stopped writing.
  const auto scale = std::to_chars(number.data(), number.data() + number.size(), sizes.figureScale,
                                   std::chars_format::fixed, 2);
  line(kFigureSizeKey, std::string_view(number.data(), scale.ptr));
  line(kClassicSizeKey, std::to_string(sizes.classicBoardSize));
  return out.Text();
}

SettingsFileRead ReadSettingsFile(std::string_view text, GameSettings& settings,
                                  BoardSizes& sizes) {
  SettingsFileRead read;
  const auto complain = [&](std::string problem) {
    if (read.problem.empty()) read.problem = std::move(problem);
  };
  // With no line break the whole text is the header line, since find gives npos.
  const std::size_t firstEnd = std::min(text.find('\n'), text.size());
  const std::string_view header = TrimmedBlanks(text.substr(0, firstEnd));
  const std::string_view headerWord = kSettingsFileHeader;
  // The header word must be followed by a space and then the version, so "vellara-chess settings1"
  // is refused.
  if (header.substr(0, headerWord.size()) != headerWord || header.size() <= headerWord.size() ||
      header[headerWord.size()] != ' ') {
    return {true, std::string("not a settings file: no \"") + std::string(headerWord) + "\" line"};
  }
  const std::optional<int> version =
      NumberIn(TrimmedBlanks(header.substr(headerWord.size())), 1, 1 << 30);
  if (!version) return {true, "not a settings file: its version is no number"};
  if (*version > kSettingsFileVersion)
    return {true, std::string("version ") + std::to_string(*version) +
                      ", written by a newer version of the game"};

  // Values are gathered first, then checked together (the difficulty with its time limit).
  GameSettings found;
  DefaultSettings(found);
  // GameSettings holds an atomic and cannot be copied, so the caller's values are taken field by
  // field. The table plus Vellara Mode cover every field, so any key the text omits keeps the
  // caller's value.
  for (const ChoiceKey& key : ChoiceKeys()) found.*key.field = settings.*key.field;
  found.VellaraMode.store(settings.VellaraMode.load());
  BoardSizes foundSizes = sizes;
  std::size_t at = firstEnd;
  int number = 1;
  while (at < text.size()) {
    ++at;  // past the line break
    ++number;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = TrimmedBlanks(text.substr(at, end - at));
    at = end;
    if (line.empty() || line.front() == '#') continue;
    // Only the first = splits the line, so a value may itself contain one.
    const std::size_t equals = line.find('=');
    const std::string where = std::string("line ") + std::to_string(number) + " ";
    if (equals == std::string_view::npos) {
      complain(where + Quoted(line) + " is no \"key = value\"");
      continue;
    }
    const std::string_view key = TrimmedBlanks(line.substr(0, equals));
    const std::string_view value = TrimmedBlanks(line.substr(equals + 1));
    bool known = false, accepted = false;
    // A key given twice takes its later acceptable value.
    for (const ChoiceKey& choice : ChoiceKeys()) {
      if (choice.key != key) continue;
      known = true;
      if (const auto v = ValueOf(choice.names, choice.first, value)) {
        found.*choice.field = *v;
        accepted = true;
      }
    }
    if (key == kVellaraModeKey) {
      known = true;
      if (value == kYesNo[0] || value == kYesNo[1]) {
        found.VellaraMode.store(value == kYesNo[0] ? 1 : 2);
        accepted = true;
      }
    } else if (key == kFigureSizeKey) {
      known = true;
      if (const auto v = NumberIn(value, kMinFigureScale, kMaxFigureScale)) {
        foundSizes.figureScale = *v;
        accepted = true;
      }
    } else if (key == kClassicSizeKey) {
      known = true;
      if (const auto v = NumberIn(value, kMinClassicBoardSize, kMaxClassicBoardSize)) {
        foundSizes.classicBoardSize = *v;
        accepted = true;
      }
    }
    // An unknown key may be a later version's: passed over in silence.
    if (known && !accepted) complain(where + Quoted(line) + ": no value this setting takes");
  }

  // "Time Limit" carries a limit of 3 s to 5 min; the levels carry none.
  const bool timed = found.Difficulty == 1;
  // Example: a level's name together with time-limit = 3 sec/move disagrees, so both fields fall
  // back to Time Limit at 3 sec/move.
  if (timed != (found.TimeLimit != 0)) {
    complain("the difficulty and the time limit do not go together");
    found.Difficulty = 1;
    found.TimeLimit = 1;
  }
  // A shown classic board is the style that toolbar button 4 brings back.
  if (found.ClassicBoard > 1) found.LastClassicStyle = found.ClassicBoard;

  // The caller's objects change only here, so they never hold a level paired with a time limit.
  // The returned problem is the first complaint or empty, and refused stays false.
  for (const ChoiceKey& key : ChoiceKeys()) settings.*key.field = found.*key.field;
  settings.VellaraMode.store(found.VellaraMode.load());
  sizes = foundSizes;
  return read;
}

}  // namespace vellara
