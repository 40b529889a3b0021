/*
 * Tests the settings file. WriteSettingsFile turns GameSettings and BoardSizes into versioned key
 * = value text, and ReadSettingsFile reads it back into the caller's values, reporting whether the
 * file was refused and any problem. The defaults must give an exact text, and every setting must
 * survive a round trip. Bad lines are skipped with a problem while good ones are kept, unknown
 * keys pass, and the last line for a key wins. A refused file leaves the caller's values
 * unchanged.
 */
#include "game/settings_file.h"

#include "game/levels.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

namespace vellara {
namespace {

// The exact text for a default GameSettings and BoardSizes{}. A changed default or key order
// changes this text.
constexpr std::string_view kDefaultsText =
    "vellara-chess settings 1\n"
    "army = blondes\n"
    "difficulty = time limit\n"
    "time-limit = 3 sec/move\n"
    "vellara-mode = no\n"
    "background = fortress\n"
    "classic-board = none\n"
    "music = yes\n"
    "sound-effects = yes\n"
    "best-variant = no\n"
    "classic-board-turned = no\n"
    "last-classic-style = wood\n"
    "speech = no\n"
    "figure-size = 0.77\n"
    "classic-board-size = 27\n";

// Settings and sizes as one text, for comparing them whole.
std::string Text(const GameSettings& settings, const BoardSizes& sizes) {
  // Compares settings as written text, so a mismatch shows every field at once.
  return WriteSettingsFile(settings, sizes);
}

TEST(SettingsFileTest, TheDefaultsWrittenOut) {
  GameSettings settings;
  EXPECT_EQ(WriteSettingsFile(settings, BoardSizes{}), kDefaultsText);
}

TEST(SettingsFileTest, EverySettingComesBackAsWritten) {
  GameSettings written;
  // These values match the reading cases below. Army 2 is the Brunettes, Music and SoundEffects 2
  // are off, Background 3 is the library, and ClassicBoard and LastClassicStyle 3 are marble.
  // TimeLimit 0 is needed because a named level with a limit is refused.
  written.Army = 2;
  written.Difficulty = 4;
  written.TimeLimit = 0;
  written.VellaraMode = 1;
  written.Background = 2;
  written.ClassicBoard = 3;
  written.Music = 2;
  written.SoundEffects = 2;
  written.Orientation = 1;
  written.LastClassicStyle = 3;
  written.BestVariant = 1;
  written.Speech = 1;
  // A figure size with floating-point noise. It must still come back close to 0.82.
  const BoardSizes writtenSizes{0.8200000000000003, 62};
  const std::string text = WriteSettingsFile(written, writtenSizes);

  GameSettings read;
  BoardSizes readSizes;
  const SettingsFileRead result = ReadSettingsFile(text, read, readSizes);
  EXPECT_FALSE(result.refused);
  EXPECT_EQ(result.problem, "");
  // Writing what was read must give the written text back, so no setting is lost or changed.
  EXPECT_EQ(Text(read, readSizes), text);
  EXPECT_DOUBLE_EQ(readSizes.figureScale, 0.82);

  // Every time limit, with "Time Limit" chosen.
  for (std::int32_t limit = 1; limit <= 7; ++limit) {
    GameSettings timed;
    timed.TimeLimit = limit;
    GameSettings back;
    BoardSizes sizes;
    ReadSettingsFile(WriteSettingsFile(timed, sizes), back, sizes);
    EXPECT_EQ(back.TimeLimit, limit);
  }
  // Every level, written by its name in the ladder.
  for (std::int32_t difficulty = 2; difficulty <= kDifficultyCount; ++difficulty) {
    GameSettings level;
    level.Difficulty = difficulty;
    // The limit is cleared because a named level with a limit reads as a problem.
    level.TimeLimit = 0;
    BoardSizes sizes;
    const std::string levelText = WriteSettingsFile(level, sizes);
    std::string name = LevelOf(difficulty)->name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(levelText.find("difficulty = " + name + "\n"), std::string::npos) << levelText;
    GameSettings back;
    ReadSettingsFile(levelText, back, sizes);
    EXPECT_EQ(back.Difficulty, difficulty);
  }
}

TEST(SettingsFileTest, ReadingKeepsWhatItCanAndSaysWhatItCouldNot) {
  using Change = std::function<void(GameSettings&, BoardSizes&)>;
  const Change none = [](GameSettings&, BoardSizes&) {};
  struct Case {
    const char* name;
    std::string text;
    bool refused;
    bool problem;
    Change expected;  // applied to the defaults
  };
  const std::string v1 = "vellara-chess settings 1\n";
  // The refused cases are all about the header: none, a foreign one, version 0, version 2 or a
  // non-number. Every other case is read line by line, and a bad line costs only itself, as the
  // truncated music value shows, where army is still kept.
  const Case cases[] = {
      {"empty", "", true, true, none},
      {"not ours", "[General]\narmy=2\n", true, true, none},
      {"newer", "vellara-chess settings 2\narmy = brunettes\n", true, true, none},
      {"version no number", "vellara-chess settings one\narmy = brunettes\n", true, true, none},
      {"version zero", "vellara-chess settings 0\n", true, true, none},
      {"header alone", v1, false, false, none},
      {"truncated value", v1 + "army = brunettes\nmusic = n", false, true,
       [](GameSettings& s, BoardSizes&) { s.Army = 2; }},
      {"unknown keys pass", v1 + "window = 3\narmy = brunettes\n", false, false,
       [](GameSettings& s, BoardSizes&) { s.Army = 2; }},
      {"comments, blanks, spaces, CRLF",
       "vellara-chess settings 1\r\n# mine\r\n\r\n  music=no  \r\nbackground\t=\ttown\r\n", false,
       false,
       [](GameSettings& s, BoardSizes&) {
         s.Music = 2;
         s.Background = 2;
       }},
      {"no equals sign", v1 + "army blondes\nbest-variant = yes\n", false, true,
       [](GameSettings& s, BoardSizes&) { s.BestVariant = 1; }},
      {"the third background", v1 + "background = library\n", false, false,
       [](GameSettings& s, BoardSizes&) { s.Background = 3; }},
      {"last one wins", v1 + "army = brunettes\narmy = blondes\n", false, false, none},
      {"sizes in range", v1 + "figure-size = 1.02\nclassic-board-size = 82\n", false, false,
       [](GameSettings&, BoardSizes& z) {
         z.figureScale = 1.02;
         z.classicBoardSize = 82;
       }},
      {"sizes out of range", v1 + "figure-size = 1.5\nclassic-board-size = 19\n", false, true,
       none},
      {"sizes no numbers", v1 + "figure-size = nan\nclassic-board-size = 40%\n", false, true, none},
      {"a level without a limit", v1 + "difficulty = hard\ntime-limit = none\n", false, false,
       [](GameSettings& s, BoardSizes&) {
         s.Difficulty = 9;  // "Hard" of the ladder
         s.TimeLimit = 0;
       }},
      {"a level with a limit", v1 + "difficulty = hard\ntime-limit = 1 min/move\n", false, true,
       none},
      {"time limit without one", v1 + "time-limit = none\n", false, true, none},
      {"a shown style is the last style", v1 + "classic-board = marble\n", false, false,
       [](GameSettings& s, BoardSizes&) {
         // Showing a classic style also records it as the last style.
         s.ClassicBoard = 3;
         s.LastClassicStyle = 3;
       }},
      {"a hidden board keeps its style", v1 + "last-classic-style = marble\n", false, false,
       [](GameSettings& s, BoardSizes&) { s.LastClassicStyle = 3; }},
      {"vellara mode", v1 + "vellara-mode = yes\nclassic-board-turned = yes\n", false, false,
       [](GameSettings& s, BoardSizes&) {
         s.VellaraMode = 1;
         // classic-board-turned is read into Orientation.
         s.Orientation = 1;
       }},
      {"case matters", v1 + "army = Brunettes\n", false, true, none},
      {"speech on", v1 + "speech = yes\n", false, false,
       [](GameSettings& s, BoardSizes&) { s.Speech = 1; }},
      // A file from before speech came has no line for it: speech stays off.
      {"speech unknown to an older file", v1 + "army = brunettes\nmusic = no\n", false, false,
       [](GameSettings& s, BoardSizes&) {
         s.Army = 2;
         s.Music = 2;
       }},
      {"speech neither yes nor no", v1 + "speech = loud\n", false, true, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings read;
    BoardSizes readSizes;
    const SettingsFileRead result = ReadSettingsFile(c.text, read, readSizes);
    EXPECT_EQ(result.refused, c.refused);
    EXPECT_EQ(!result.problem.empty(), c.problem) << result.problem;
    // The problem must be one line.
    EXPECT_EQ(result.problem.find('\n'), std::string::npos);
    GameSettings expected;
    BoardSizes expectedSizes;
    // The expected settings are the defaults with the case's change, compared as text so every
    // field counts.
    c.expected(expected, expectedSizes);
    EXPECT_EQ(Text(read, readSizes), Text(expected, expectedSizes));
  }
}

TEST(SettingsFileTest, ARefusedFileLeavesTheCallersValues) {
  GameSettings settings;
  settings.Army = 2;
  BoardSizes sizes{0.7, 40};
  const std::string before = Text(settings, sizes);
  // A version 9 file is refused even though its music line could be read. The caller's army and
  // sizes must stay as they were.
  EXPECT_TRUE(ReadSettingsFile("vellara-chess settings 9\nmusic = no\n", settings, sizes).refused);
  EXPECT_EQ(Text(settings, sizes), before);
}

}  // namespace
}  // namespace vellara
