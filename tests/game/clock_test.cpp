#include "game/clock.h"

#include <gtest/gtest.h>

#include "game/board.h"
#include "game/settings.h"
#include "game/turn.h"
#include "scene_doubles.h"
#include "ui/presentation.h"

namespace vellara {
namespace {

using testing::Sq;

class ClockTest : public testing::SceneTest {};

TEST_F(ClockTest, BeforeTheFirstGameSecondsGoToTheBrunettes) {
  Seconds(3);
  EXPECT_EQ(Board().BrunettesSeconds, 3);
  EXPECT_EQ(Board().BlondesSeconds, 0);
  StartFromMenu();
  EXPECT_EQ(Board().BrunettesSeconds, 0);
  EXPECT_EQ(Board().MoveSeconds, 0);
}

TEST_F(ClockTest, MoveTimeLimitFollowsTheSetting) {
  StartFromMenu();
  const std::pair<int, int> cases[] = {{0, 10800}, {1, 3},  {2, 5},   {3, 10},
                                       {4, 30},    {5, 60}, {6, 120}, {7, 300}};
  for (const auto& [limit, seconds] : cases) {
    Settings().TimeLimit = limit;
    EXPECT_EQ(MoveTimeLimit(), seconds);
  }
  Settings().TimeLimit = 1;
  CycleDifficulty();  // Easy
  EXPECT_EQ(MoveTimeLimit(), 10800);
  Settings().TimeLimit = 99;  // out of the table: the longest limit, no read past it
  EXPECT_EQ(MoveTimeLimit(), 10800);
}

TEST_F(ClockTest, ComputerMovesOnTheTickThatReachesTheLimit) {
  StartFromMenu();
  for (int limit : {1, 2}) {
    SCOPED_TRACE(limit);
    Settings().TimeLimit = limit;
    NewGame();
    PlayerMove(Sq("e2"), Sq("e4"));
    PlayerMove(Sq("e2"), Sq("e4"));  // refused: it is the computer's turn
    ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
    Seconds(MoveTimeLimit() - 1);
    EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
    Seconds(1);
    EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
    FinishSlides();
  }
}

TEST_F(ClockTest, ThePlayersTimeIsUnlimited) {
  StartFromMenu();
  Seconds(400);
  EXPECT_EQ(Board().MoveSeconds, 400);
  EXPECT_EQ(Board().BlondesSeconds, 400);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

TEST_F(ClockTest, TheComputersMoveIsMadeAwayFromTheGameScreen) {
  StartFromMenu();
  PlayerMove(Sq("e2"), Sq("e4"));
  Scene().screenMode = ScreenMode::Credits;
  Seconds(3);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
  FinishSlides();
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_EQ(Board().Squares, testing::ReplayedHistory());
}

}  // namespace
}  // namespace vellara
