// Who the analysis runs for, the computer's levels, and the check on its published move.
#include <gtest/gtest.h>

#include "game/board.h"
#include "game/levels.h"
#include "game/match.h"
#include "game/settings.h"
#include "game/turn.h"
#include "game_doubles.h"

namespace vellara {
namespace {

using testing::Sq;

class ThinkingTest : public testing::MatchTest {
 protected:
  void SetUp() override { match.NewGame(); }
  // From the default "Time Limit": the levels in rising order, one a click.
  void ChooseLevel(int clicks) {
    for (int i = 0; i < clicks; ++i) CycleDifficulty(Settings());
  }
};

TEST_F(ThinkingTest, WithoutTheBestVariantOnlyTheComputerHasAnAnalysis) {
  EXPECT_FALSE(analysis.running);  // a new game: the player's turn
  PlayerMove(Sq("e2"), Sq("e4"));
  EXPECT_TRUE(analysis.running);
  EXPECT_EQ(analysis.stepLimit, 0);  // "Time Limit": deepens until the clock says so
  EXPECT_EQ(analysis.level, nullptr);
  Seconds(3);
  ASSERT_EQ(Game().turnState, TurnState::kComputerSlides);
  EXPECT_FALSE(analysis.running);  // the move is taken: its thinking is over
  FinishSlides();
  EXPECT_FALSE(analysis.running);
  match.MoveBack();
  EXPECT_FALSE(analysis.running);
  match.MoveForward();
  EXPECT_FALSE(analysis.running);
  match.NewGame();
  EXPECT_FALSE(analysis.running);
}

TEST_F(ThinkingTest, TheBestVariantRunsThePlayersAnalysisFromTheMomentItIsOn) {
  const int restarts = analysis.restarts;
  match.BestVariantSwitch();  // on, on the player's turn: at once
  EXPECT_EQ(Settings().BestVariant, 1);
  EXPECT_EQ(analysis.restarts, restarts + 1);
  EXPECT_TRUE(analysis.running);
  // After every change of the board the player's side is analysed again.
  const std::pair<const char*, void (Match::*)()> changes[] = {{"take-back", &Match::MoveBack},
                                                               {"replay", &Match::MoveForward},
                                                               {"new game", &Match::NewGame}};
  PlayerMove(Sq("e2"), Sq("e4"));
  Seconds(3);
  FinishSlides();
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const int before = analysis.restarts;
    (match.*change)();
    EXPECT_EQ(analysis.restarts, before + 1);
    EXPECT_TRUE(analysis.running);
  }
  match.BestVariantSwitch();  // off: stopped
  EXPECT_FALSE(analysis.running);
}

TEST_F(ThinkingTest, SwitchingTheBestVariantLeavesTheComputersThinkingAlone) {
  PlayerMove(Sq("e2"), Sq("e4"));
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  const int restarts = analysis.restarts;
  match.BestVariantSwitch();
  match.BestVariantSwitch();
  EXPECT_EQ(analysis.restarts, restarts);
  EXPECT_TRUE(analysis.running);
}

TEST_F(ThinkingTest, EachLevelThinksWithItsOwnSearch) {
  for (int clicks = 1; clicks <= static_cast<int>(kLadder.size()); ++clicks) {
    SCOPED_TRACE(clicks);
    match.NewGame();
    DefaultSettings(Settings());
    ChooseLevel(clicks);
    ASSERT_EQ(Settings().TimeLimit, 0);
    PlayerMove(Sq("e2"), Sq("e4"));
    EXPECT_EQ(analysis.level, &kLadder[static_cast<std::size_t>(clicks - 1)]);
    // With the best variant on, the player's line comes from the same level's search.
    Settings().BestVariant = 1;
    analysis.finished = true;
    Ticks(kMinimumThinkingTicks);
    FinishSlides();
    ASSERT_EQ(Game().turnState, TurnState::kPlayerMove);
    EXPECT_EQ(analysis.level, &kLadder[static_cast<std::size_t>(clicks - 1)]);
  }
}

TEST_F(ThinkingTest, ALevelMovesWhenItsStepIsDoneButNotBeforeASecond) {
  ChooseLevel(2);
  PlayerMove(Sq("e2"), Sq("e4"));
  analysis.finished = true;  // a step that took no time at all
  Ticks(kMinimumThinkingTicks - 1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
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
  events.seen.clear();
  Seconds(3);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(Board().Squares, before);
  EXPECT_EQ(History().Count, 0);
  EXPECT_TRUE(events.seen.empty());
  // A fresh analysis for the computer, whose legal move comes with the next tick.
  EXPECT_EQ(analysis.restarts, restarts + 1);
  Seconds(1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
  FinishSlides();
  EXPECT_EQ(Board().Squares, ReplayedHistory(before));
}

}  // namespace
}  // namespace vellara
