/*
 * Checks the free functions that reset and step each GameSettings field. DefaultSettings restores
 * the start values, and each Cycle function moves one field around a fixed ring. Difficulty and
 * time limit depend on each other, and the classic-board toggle remembers the last style. The
 * Vellara rule is checked to follow the mode field even after it was obtained.
 */
#include "game/settings.h"

#include "game/levels.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vellara {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Rebuilt for each test, so steps taken in one test never carry into another.
  GameSettings s;
};

TEST_F(SettingsTest, DefaultsAreTheDocumentedStart) {
  GameSettings fresh;
  EXPECT_EQ(fresh.Army, 1);
  // Several fields are changed first, so the checks below show that DefaultSettings overwrites
  // them rather than leaving them alone.
  s.Army = 2;
  s.ClassicBoard = 3;
  s.VellaraMode = 1;
  s.Speech = 1;
  DefaultSettings(s);
  EXPECT_EQ(s.Army, 1);
  EXPECT_EQ(s.Difficulty, 1);
  EXPECT_EQ(s.TimeLimit, 1);
  EXPECT_EQ(s.VellaraMode.load(), 2);
  EXPECT_EQ(s.Background, 1);
  EXPECT_EQ(s.ClassicBoard, 1);
  EXPECT_EQ(s.Music, 1);
  EXPECT_EQ(s.SoundEffects, 1);
  EXPECT_EQ(s.Orientation, 2);
  EXPECT_EQ(s.LastClassicStyle, 2);
  EXPECT_EQ(s.BestVariant, 2);
  EXPECT_EQ(s.Speech, 2);
}

TEST_F(SettingsTest, TwoValuedFieldsAlternate) {
  struct Case {
    void (*cycle)(GameSettings&);
    std::int32_t (*read)(const GameSettings&);
    std::int32_t start;
  };
  const std::vector<Case> cases = {
      {CycleArmy, [](const GameSettings& g) { return g.Army; }, 1},
      {CycleVellaraMode, [](const GameSettings& g) { return g.VellaraMode.load(); }, 2},
      {CycleMusic, [](const GameSettings& g) { return g.Music; }, 1},
      {CycleSoundEffects, [](const GameSettings& g) { return g.SoundEffects; }, 1},
      {CycleOrientation, [](const GameSettings& g) { return g.Orientation; }, 2},
      {CycleBestVariant, [](const GameSettings& g) { return g.BestVariant; }, 2},
      {CycleSpeech, [](const GameSettings& g) { return g.Speech; }, 2},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cases[i].read(s), cases[i].start);
    cases[i].cycle(s);
    // The two-valued fields swap 1 and 2, so the other value is 3 minus the start: 1 gives 2, and
    // 2 gives 1.
    EXPECT_EQ(cases[i].read(s), 3 - cases[i].start);
    cases[i].cycle(s);
    EXPECT_EQ(cases[i].read(s), cases[i].start);
  }
}

TEST_F(SettingsTest, BackgroundGoesFortressTownLibraryAndRound) {
  // From 1, four steps visit 2, 3, 1 and 2, so the ring has three values.
  for (std::int32_t expected : {2, 3, 1, 2}) {
    CycleBackground(s);
    EXPECT_EQ(s.Background, expected);
  }
  // A value from outside the cycle comes back to the first.
  for (std::int32_t odd : {0, 4, -7}) {
    // Values outside the ring, such as 0, 4 or -7, all restart at 1 rather than being stepped
    // from.
    s.Background = odd;
    CycleBackground(s);
    EXPECT_EQ(s.Background, 1) << odd;
  }
}

TEST_F(SettingsTest, DifficultyGoesRoundAndResetsTheTimeLimit) {
  s.TimeLimit = 5;
  // "Time Limit", then every level of the ladder in rising order, then "Time Limit" again.
  for (int difficulty = 2; difficulty <= kDifficultyCount; ++difficulty) {
    CycleDifficulty(s);
    EXPECT_EQ(s.Difficulty, difficulty);
    EXPECT_EQ(s.TimeLimit, 0);
  }
  CycleDifficulty(s);
  EXPECT_EQ(s.Difficulty, 1);
  // Back at level 1 the limit becomes 1, not the 5 it held before the first real level cleared it
  // to 0.
  EXPECT_EQ(s.TimeLimit, 1);
}

TEST_F(SettingsTest, TimeLimitCyclesOnlyUnderTimeLimitDifficultyAndSkipsNone) {
  // Seven steps from 1 must end on 1 and never pass through 0, the value the real levels use.
  for (int i = 0; i < 7; ++i) {
    CycleTimeLimit(s);
    EXPECT_NE(s.TimeLimit, 0);
  }
  EXPECT_EQ(s.TimeLimit, 1);
  CycleDifficulty(s);
  CycleDifficulty(s);
  CycleDifficulty(s);  // the third level
  CycleTimeLimit(s);
  // Three clicks from level 1 reach level 4, where TimeLimit is 0 and CycleTimeLimit leaves it
  // there.
  EXPECT_EQ(s.Difficulty, 4);
  EXPECT_EQ(s.TimeLimit, 0);
}

TEST_F(SettingsTest, ClassicBoardCyclesAndToolbarButtonBringsBackTheLastStyle) {
  CycleClassicBoard(s);
  EXPECT_EQ(s.ClassicBoard, 2);
  CycleClassicBoard(s);
  EXPECT_EQ(s.ClassicBoard, 3);
  CycleClassicBoard(s);
  EXPECT_EQ(s.ClassicBoard, 1);
  EXPECT_EQ(s.LastClassicStyle, 3);
  // From 1 the toggle brings back the remembered 3, and from 3 it returns to 1 while keeping the
  // memory.
  ToggleClassicBoard(s);
  EXPECT_EQ(s.ClassicBoard, 3);
  ToggleClassicBoard(s);
  EXPECT_EQ(s.ClassicBoard, 1);
  EXPECT_EQ(s.LastClassicStyle, 3);
}

TEST_F(SettingsTest, TheRuleFollowsTheVellaraModeSetting) {
  const VellaraRule rule = RuleOf(s);
  EXPECT_FALSE(rule.On());
  CycleVellaraMode(s);
  // The rule was taken while the mode was off, yet it now reports on, so it reads its settings on
  // every call.
  EXPECT_TRUE(rule.On());  // the engine's positions read it afresh
  EXPECT_TRUE(VellaraModeOn(s));
  CycleVellaraMode(s);
  EXPECT_FALSE(rule.On());
}

}  // namespace
}  // namespace vellara
