/*
 * Checks the fixed interface texts: option values derived from settings rows, difficulty labels
 * built from the ladder, piece names by signed code, window button labels, clock formatting and
 * the credits lines with their colours. Each test calls the text functions directly, with default
 * or adjusted settings, and needs no scene.
 */
#include "ui/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/ladder.h"
#include "game/settings.h"
#include "ui/render/interface_style.h"

namespace vellara {
namespace {

// Default settings give these nine values for rows 1..9, and any row past 9 gives the empty text.
TEST(TextsTest, OptionValuesFollowTheSettings) {
  GameSettings settings;
  const char* expected[] = {"Blondes", "Time Limit", "3 sec/move", "No", "Fortress",
                            "None",    "Yes",        "Yes",        "No"};
  for (int row = 1; row <= 9; ++row)
    EXPECT_EQ(OptionValueText(settings, row), expected[row - 1]) << row;
  EXPECT_EQ(OptionValueText(settings, 10), "");
  CycleDifficulty(settings);  // the lowest level
  // A level's label is its ladder name, a space, then its rating.
  EXPECT_EQ(OptionValueText(settings, 2),
            std::string(kLadder.front().name) + " " + std::to_string(kLadder.front().rating));
  EXPECT_EQ(OptionValueText(settings, 3), "None");
  // A TimeLimit of 7 reads "5 min/move", so the setting picks an entry in a table rather than
  // counting minutes.
  settings.TimeLimit = 7;
  EXPECT_EQ(OptionValueText(settings, 3), "5 min/move");
}

// Each level is shown by its name and its rating as the ladder has them, in its order.
TEST(TextsTest, DifficultyShowsEveryLevelWithItsRating) {
  // The texts have one entry more than the ladder: level i sits at index i + 1, and index 0 is not
  // checked here.
  ASSERT_EQ(kDifficultyTexts.size(), kLadder.size() + 1);
  for (std::size_t i = 0; i < kLadder.size(); ++i)
    EXPECT_EQ(kDifficultyTexts[i + 1],
              std::string(kLadder[i].name) + " " + std::to_string(kLadder[i].rating));
  // "Easy", "Medium" and "Hard" stay the names of three of them.
  for (const char* name : {"Easy", "Medium", "Hard"})
    EXPECT_TRUE(std::any_of(kLadder.begin(), kLadder.end(), [name](const Level& level) {
      return level.name == std::string(name);
    })) << name;
}

TEST(TextsTest, ValuesOutsideATableGiveTheEmptyText) {
  GameSettings settings;
  // Each setting is pushed just outside its table, above for Army and below for TimeLimit and
  // ClassicBoard, while rows 0 and 11 lie outside the row range.
  settings.Army = 3;
  settings.TimeLimit = -1;
  settings.ClassicBoard = 0;
  EXPECT_EQ(OptionValueText(settings, 1), "");
  EXPECT_EQ(OptionValueText(settings, 3), "");
  EXPECT_EQ(OptionValueText(settings, 6), "");
  EXPECT_EQ(OptionValueText(settings, 0), "");
  EXPECT_EQ(OptionValueText(settings, 11), "");
}

// The sign picks the colour and the magnitude 1..6 the piece, so 0 and ±7 name nothing.
TEST(TextsTest, PieceNamesBySignedCode) {
  EXPECT_EQ(PieceName(-6), "Black King");
  EXPECT_EQ(PieceName(-1), "Black Pawn");
  EXPECT_EQ(PieceName(0), "");
  EXPECT_EQ(PieceName(1), "White Pawn");
  EXPECT_EQ(PieceName(5), "White Queen");
  EXPECT_EQ(PieceName(6), "White King");
  EXPECT_EQ(PieceName(7), "");
  EXPECT_EQ(PieceName(-7), "");
}

TEST(TextsTest, WindowLabelsBeginWithABlank) {
  for (auto label : kQuitButtons) EXPECT_EQ(label.front(), ' ');
  for (auto label : kContinueButtons) EXPECT_EQ(label.front(), ' ');
  EXPECT_EQ(kContinueButtons[1], " Rematch");
}

TEST(TextsTest, ClockText) {
  // Seconds split into two-digit hours, minutes and seconds: 3725 is 1 h, 2 min, 5 s, giving "01 :
  // 02 : 05". Ten hours still fit, and a negative count shows as zero.
  const std::pair<int, const char*> cases[] = {{0, "00 : 00 : 00"},     {59, "00 : 00 : 59"},
                                               {3600, "01 : 00 : 00"},  {3725, "01 : 02 : 05"},
                                               {36000, "10 : 00 : 00"}, {-5, "00 : 00 : 00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ClockText(seconds), text) << seconds;
}

TEST(TextsTest, CreditsGroupsAndColours) {
  EXPECT_EQ(CreditsLineAt(1).text, "idea and programming:");
  EXPECT_EQ(CreditsLineAt(2).text, " ");
  EXPECT_EQ(CreditsLineAt(41).text, "special thanks:");
  // The twelve headings in gold, every fifth from line 1; all others in cream.
  const std::set<int> grey = {1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56};
  for (int line = 1; line <= 80; ++line) {
    const CreditsLine c = CreditsLineAt(line);
    EXPECT_EQ(c.colour, grey.contains(line) ? kStyleGold : kStyleCream) << line;
    const int within = (line - 1) % 5;
    if (line <= 45 && within == 2) {
      EXPECT_EQ(c.text.substr(0, 5), "     ");
      EXPECT_GT(c.text.size(), 5u);
    } else if (line > 45 || (within != 0)) {
      EXPECT_EQ(c.text, " ") << line;
    }
  }
  // Lines outside 1..80 are blank.
  EXPECT_EQ(CreditsLineAt(0).text, " ");
  EXPECT_EQ(CreditsLineAt(81).text, " ");
}

}  // namespace
}  // namespace vellara
