// The status line's text: the turn's own line, and the end of the game by result and side.
#include "ui/status_text.h"

#include <gtest/gtest.h>

#include "game/turn.h"
#include "scene_doubles.h"

namespace vellara {
namespace {

class StatusTextTest : public testing::SceneTest {};

TEST_F(StatusTextTest, EndTextByResultAndSide) {
  SetUpBoard({{"g1", 6}, {"a8", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}}, kBrunettes);
  Game().turnState = TurnState::kGameOver;
  EXPECT_EQ(EndText(TheMatch()), "Game Over. Blondes wins");
  SetUpBoard({{"g8", -6}, {"a1", -4}, {"h1", 6}, {"g2", 1}, {"h2", 1}}, kBlondes);
  Game().turnState = TurnState::kGameOver;
  EXPECT_EQ(StatusText(TheMatch()), "Game Over. Brunettes wins");
  SetUpBoard({{"e1", 6}, {"h8", -6}}, kBlondes);
  Game().turnState = TurnState::kGameOver;
  EXPECT_EQ(StatusText(TheMatch()), "Game Over. Draw");
}

TEST_F(StatusTextTest, StatusLineByTurn) {
  StartFromMenu();
  const std::pair<TurnState, const char*> cases[] = {
      {TurnState::kPlayerMove, "Your move?"},
      {TurnState::kComputerThinking, "Please wait. Thinking..."},
      {TurnState::kComputerSlides, "Movemenet..."},
      {TurnState::kChoosePromotion, "Please select piece"}};
  for (const auto& [turn, text] : cases) {
    Game().turnState = turn;
    EXPECT_EQ(StatusText(TheMatch()), text);
  }
}

}  // namespace
}  // namespace vellara
