// Ctrl+C and Ctrl+V on the game screen through a clipboard double: the copied PGN, a paste
// that starts a new game, and a refused paste that leaves the game as it was.
#include "ui/game_transfer.h"

#include <gtest/gtest.h>

#include "engine/fen.h"
#include "game/board.h"
#include "game/game_record.h"
#include "game/pgn.h"
#include "game/settings.h"
#include "game/turn.h"
#include "scene_doubles.h"
#include "ui/clipboard.h"
#include "ui/input.h"
#include "ui/presentation.h"
#include "ui/status_notice.h"

namespace vellara {
namespace {

using testing::Sq;

class GameTransferTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    StartFromMenu();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) TimerProcess();
  }
};

TEST_F(GameTransferTest, CtrlCCopiesTheGameSoFarAsPgn) {
  PlayerMove(Sq("e2"), Sq("e4"));
  analysis.scripted = FindMove(Sq("e7"), Sq("e5"));
  Seconds(3);
  FinishSlides();
  FormKeyPress(kCopyKey);
  ASSERT_TRUE(clipboard.held);
  EXPECT_NE(clipboard.held->find("[Event \"Vellara Chess\"]"), std::string::npos);
  EXPECT_NE(clipboard.held->find("[White \"Player\"]"), std::string::npos);
  EXPECT_NE(clipboard.held->find("1. e4 e5 *"), std::string::npos) << *clipboard.held;
  EXPECT_EQ(clipboard.held->find("SetUp"), std::string::npos);
  EXPECT_TRUE(TheScene().Notice().Shown());
  EXPECT_EQ(TheScene().Notice().Text(), kNoticeCopied);
  Ticks(kNoticeTicks - 1);
  EXPECT_TRUE(TheScene().Notice().Shown());
  Ticks(1);
  EXPECT_FALSE(TheScene().Notice().Shown());

  // Taken-back moves are not part of the copy (the reply and the player's move go back
  // together); a refusing clipboard is said so.
  ClickToolbar(7);
  FormKeyPress(kCopyKey);
  EXPECT_EQ(clipboard.held->find("1. e4"), std::string::npos) << *clipboard.held;
  EXPECT_EQ(clipboard.held->find("e5"), std::string::npos) << *clipboard.held;
  clipboard.refuses = true;
  FormKeyPress(kCopyKey);
  EXPECT_EQ(TheScene().Notice().Text(), kNoticeNotCopied);
}

TEST_F(GameTransferTest, CtrlVStartsANewGameFromThePastedPosition) {
  PlayerMove(Sq("d2"), Sq("d4"));
  Board().BlondesSeconds = 40;
  const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1";
  clipboard.held = fen;
  FormKeyPress(kPasteKey);
  EXPECT_EQ(ToFen(Board().Squares, Board().SideToMove), fen);
  EXPECT_EQ(Board().BlondesSeconds, 0);
  EXPECT_EQ(History().Count, 0);
  // The player has the Blondes: the computer, to move, starts thinking.
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(TheScene().Notice().Text(), kNoticePasted);
  // The copy of this game starts from the pasted position.
  FormKeyPress(kCopyKey);
  EXPECT_NE(clipboard.held->find("[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]"), std::string::npos);

  clipboard.held = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
  FormKeyPress(kPasteKey);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_EQ(TheMatch().Start().side, kBlondes);
}

TEST_F(GameTransferTest, ARefusedPasteKeepsTheGameAndSaysWhy) {
  PlayerMove(Sq("e2"), Sq("e4"));
  const BoardSnapshot before = Board().Squares;
  const int restarts = analysis.restarts;
  for (const char* text : {"4k3/8/8/8/8/8/8/4KK2 w - - 0 1", "", "1. e4 e5 2. Ke3 Kxe4"}) {
    clipboard.held = text;
    FormKeyPress(kPasteKey);
    EXPECT_EQ(Board().Squares, before);
    EXPECT_EQ(History().Count, 1);
    EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
    EXPECT_EQ(analysis.restarts, restarts);
    EXPECT_EQ(TheScene().Notice().Text().rfind("Not pasted: ", 0), 0u)
        << TheScene().Notice().Text();
  }
  clipboard.held.reset();
  FormKeyPress(kPasteKey);
  EXPECT_EQ(TheScene().Notice().Text(), "Not pasted: the clipboard holds no text");
}

TEST_F(GameTransferTest, TheKeysActOnlyOnTheGameScreen) {
  FormKeyPress(kEscapeKey);
  ASSERT_EQ(Scene().screenMode, ScreenMode::Title);
  clipboard.held = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
  FormKeyPress(kPasteKey);
  FormKeyPress(kCopyKey);
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(*clipboard.held, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  EXPECT_FALSE(TheScene().Notice().Shown());
}

}  // namespace
}  // namespace vellara
