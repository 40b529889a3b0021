// Who the analysis runs for, the computer's levels, and the check on its published move.
#include <gtest/gtest.h>

#include "game/board.h"
#include "game/clock.h"
#include "game/levels.h"
#include "game/settings.h"
#include "game/turn.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/presentation.h"
#include "ui/status_text.h"

namespace vellara {
namespace {

using testing::FindMove;
using testing::SetUpBoard;
using testing::Sq;

class ThinkingTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    StartFromMenu();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) TimerProcess();
  }
  // From the default "Time Limit": 1 Easy, 2 Medium, 3 Hard.
  static void ChooseLevel(int clicks) {
    for (int i = 0; i < clicks; ++i) CycleDifficulty();
  }
};

TEST_F(ThinkingTest, WithoutTheBestVariantOnlyTheComputerHasAnAnalysis) {
  EXPECT_FALSE(analysis.running);  // a new game: the player's turn
  PlayerMove(Sq("e2"), Sq("e4"));
  EXPECT_TRUE(analysis.running);
  EXPECT_EQ(analysis.stepLimit, 0);  // "Time Limit": deepens until the clock says so
  Seconds(3);
  ASSERT_EQ(Game().turnState, TurnState::kComputerSlides);
  EXPECT_FALSE(analysis.running);  // the move is taken: its thinking is over
  FinishSlides();
  EXPECT_FALSE(analysis.running);
  ClickToolbar(7);  // a take-back
  EXPECT_FALSE(analysis.running);
  ClickToolbar(8);  // a replay
  EXPECT_FALSE(analysis.running);
  FormKeyPress('0');  // a new game
  EXPECT_FALSE(analysis.running);
}

TEST_F(ThinkingTest, TheBestVariantRunsThePlayersAnalysisFromTheMomentItIsOn) {
  const int restarts = analysis.restarts;
  BestVariantSwitch();  // on, on the player's turn: at once
  EXPECT_EQ(Settings().BestVariant, 1);
  EXPECT_EQ(analysis.restarts, restarts + 1);
  EXPECT_TRUE(analysis.running);
  // After every change of the board the player's side is analysed again.
  const std::pair<const char*, void (*)()> changes[] = {
      {"take-back", MoveBack}, {"replay", MoveForward}, {"new game", NewGame}};
  PlayerMove(Sq("e2"), Sq("e4"));
  Seconds(3);
  FinishSlides();
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int before = analysis.restarts;
    change();
    EXPECT_EQ(analysis.restarts, before + 1);
    EXPECT_TRUE(analysis.running);
  }
  BestVariantSwitch();  // off: stopped
  EXPECT_FALSE(analysis.running);
}

TEST_F(ThinkingTest, SwitchingTheBestVariantLeavesTheComputersThinkingAlone) {
  PlayerMove(Sq("e2"), Sq("e4"));
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  const int restarts = analysis.restarts;
  BestVariantSwitch();
  BestVariantSwitch();
  EXPECT_EQ(analysis.restarts, restarts);
  EXPECT_TRUE(analysis.running);
}

TEST_F(ThinkingTest, EachLevelEndsTheAnalysisAtItsOwnStep) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    NewGame();
    DefaultSettings();
    ChooseLevel(level);
    ASSERT_EQ(Settings().TimeLimit, 0);
    PlayerMove(Sq("e2"), Sq("e4"));
    EXPECT_EQ(analysis.stepLimit, level);  // Easy one step, Medium two, Hard three
  }
}

TEST_F(ThinkingTest, ALevelMovesWhenItsStepIsDoneButNotBeforeASecond) {
  ChooseLevel(2);
  PlayerMove(Sq("e2"), Sq("e4"));
  analysis.finished = true;  // a step that took no time at all
  Ticks(kMinimumThinkingTicks - 1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(StatusText(), "Please wait. Thinking...");
  Ticks(1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
  FinishSlides();
  // The next turn waits for its own step: the count starts again with it.
  PlayerMove(Sq("d2"), Sq("d4"));
  EXPECT_FALSE(analysis.finished);
  Ticks(100);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  analysis.finished = true;
  Ticks(1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
}

TEST_F(ThinkingTest, ALevelMovesAtTheCeilingWhateverItsStepHasReached) {
  ChooseLevel(3);
  PlayerMove(Sq("e2"), Sq("e4"));
  Seconds(60);  // the clock's three hours do not come into it
  Ticks(kLevelCeilingTicks - 1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  Ticks(1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
}

TEST_F(ThinkingTest, UnderATimeLimitOnlyTheClockMoves) {
  PlayerMove(Sq("e2"), Sq("e4"));
  analysis.finished = true;
  Ticks(2 * kLevelCeilingTicks);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  Seconds(3);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
}

TEST_F(ThinkingTest, AMoveThatIsNoLongerLegalIsNotPlayed) {
  // The analysis found the queen's knight jump; then Vellara Mode was switched off.
  SetUpBoard({{"e1", 6}, {"a1", 4}, {"e8", -6}, {"d8", -5}, {"h7", -1}}, kBrunettes);
  Settings().VellaraMode = 1;
  const std::optional<EngineMove> jump = FindMove(Sq("d8"), Sq("c6"));
  ASSERT_TRUE(jump);
  Settings().VellaraMode = 2;
  ASSERT_FALSE(FindMove(Sq("d8"), Sq("c6")));
  Game().turnState = TurnState::kComputerThinking;
  analysis.scripted = jump;
  const int restarts = analysis.restarts;
  const BoardSnapshot before = Board().Squares;
  audio.Clear();
  Seconds(3);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(Board().Squares, before);
  EXPECT_EQ(History().Count, 0);
  EXPECT_TRUE(audio.effects.empty());
  // A fresh analysis for the computer, whose legal move comes with the next tick.
  EXPECT_EQ(analysis.restarts, restarts + 1);
  Seconds(1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
  FinishSlides();
  EXPECT_EQ(Board().Squares, testing::ReplayedHistory(before));
}

}  // namespace
}  // namespace vellara
