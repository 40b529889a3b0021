
/*
 * Tests the match clock: where seconds are counted before and during a game, the move time limit
 * for each setting, that the computer moves on the tick that reaches its limit, and that the
 * player's own time is never cut off.
 */
#include <gtest/gtest.h>

#include "game/board.h"
#include "game/match.h"
#include "game/settings.h"
#include "game/turn.h"
#include "game_doubles.h"

namespace vellara {
namespace {

using testing::Sq;

class ClockTest : public testing::MatchTest {};

TEST_F(ClockTest, BeforeTheFirstGameSecondsGoToTheBrunettes) {
  // Before the first NewGame, ticks count for the Brunettes, and NewGame then zeroes them.
  Seconds(3);
  EXPECT_EQ(Board().BrunettesSeconds, 3);
  EXPECT_EQ(Board().BlondesSeconds, 0);
  match.NewGame();
  EXPECT_EQ(Board().BrunettesSeconds, 0);
  EXPECT_EQ(Board().MoveSeconds, 0);
}

TEST_F(ClockTest, MoveTimeLimitFollowsTheSetting) {
  match.NewGame();
  // Pairs of time-limit setting and seconds allowed per move.
  const std::pair<int, int> cases[] = {{0, 10800}, {1, 3},  {2, 5},   {3, 10},
                                       {4, 30},    {5, 60}, {6, 120}, {7, 300}};
  for (const auto& [limit, seconds] : cases) {
    Settings().TimeLimit = limit;
    EXPECT_EQ(match.MoveTimeLimit(), seconds);
  }
  Settings().TimeLimit = 1;
  CycleDifficulty(Settings());  // Easy
  // On Easy the setting is ignored and the longest limit applies.
  EXPECT_EQ(match.MoveTimeLimit(), 10800);
  Settings().TimeLimit = 99;  // out of the table: the longest limit, no read past it
  EXPECT_EQ(match.MoveTimeLimit(), 10800);
}

TEST_F(ClockTest, ComputerMovesOnTheTickThatReachesTheLimit) {
  match.NewGame();
  for (int limit : {1, 2}) {
    SCOPED_TRACE(limit);
    Settings().TimeLimit = limit;
    match.NewGame();
    PlayerMove(Sq("e2"), Sq("e4"));
    PlayerMove(Sq("e2"), Sq("e4"));  // refused: it is the computer's turn
    ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
    // One tick short of the limit the computer is still thinking; the next tick starts its slide.
    Seconds(match.MoveTimeLimit() - 1);
    EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
    Seconds(1);
    EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
    FinishSlides();
  }
}

TEST_F(ClockTest, ThePlayersTimeIsUnlimited) {
  match.NewGame();
  // 400 seconds is past the largest per-move limit of 300, yet the turn stays with the player.
  Seconds(400);
  EXPECT_EQ(Board().MoveSeconds, 400);
  EXPECT_EQ(Board().BlondesSeconds, 400);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

}  // namespace
}  // namespace vellara
