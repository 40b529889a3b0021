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
#include "platform/clipboard/clipboard.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/presentation.h"
#include "ui/status_notice.h"

namespace vellara {
namespace {

using testing::Sq;

class FakeClipboard final : public Clipboard {
 public:
  bool SetText(std::string_view value) override {
    if (refuses) return false;
    text = std::string(value);
    return true;
  }
  std::optional<std::string> Text() override { return text; }
  std::optional<std::string> text;
  bool refuses = false;
};

class GameTransferTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SetClipboard(&clipboard);
    ClearNotice();
    StartFromMenu();
  }
  void TearDown() override {
    SetClipboard(nullptr);
    SceneTest::TearDown();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) TimerProcess();
  }
  FakeClipboard clipboard;
};

TEST_F(GameTransferTest, CtrlCCopiesTheGameSoFarAsPgn) {
  PlayerMove(Sq("e2"), Sq("e4"));
  analysis.scripted = testing::FindMove(Sq("e7"), Sq("e5"));
  Seconds(3);
  FinishSlides();
  FormKeyPress(kCopyKey);
  ASSERT_TRUE(clipboard.text);
  EXPECT_NE(clipboard.text->find("[Event \"Vellara Chess\"]"), std::string::npos);
  EXPECT_NE(clipboard.text->find("[White \"Player\"]"), std::string::npos);
  EXPECT_NE(clipboard.text->find("1. e4 e5 *"), std::string::npos) << *clipboard.text;
  EXPECT_EQ(clipboard.text->find("SetUp"), std::string::npos);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), kNoticeCopied);
  Ticks(kNoticeTicks - 1);
  EXPECT_TRUE(NoticeShown());
  Ticks(1);
  EXPECT_FALSE(NoticeShown());

  // A taken-back move is not part of the copy; a refusing clipboard is said so.
  ClickToolbar(7);
  FormKeyPress(kCopyKey);
  EXPECT_NE(clipboard.text->find("1. e4 *"), std::string::npos) << *clipboard.text;
  clipboard.refuses = true;
  FormKeyPress(kCopyKey);
  EXPECT_EQ(NoticeText(), kNoticeNotCopied);
}

TEST_F(GameTransferTest, CtrlVStartsANewGameFromThePastedPosition) {
  PlayerMove(Sq("d2"), Sq("d4"));
  Board().BlondesSeconds = 40;
  const std::string fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1";
  clipboard.text = fen;
  FormKeyPress(kPasteKey);
  EXPECT_EQ(ToFen(Board().Squares, Board().SideToMove), fen);
  EXPECT_EQ(Board().BlondesSeconds, 0);
  EXPECT_EQ(History().Count, 0);
  // The player has the Blondes: the computer, to move, starts thinking.
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(NoticeText(), kNoticePasted);
  // The copy of this game starts from the pasted position.
  FormKeyPress(kCopyKey);
  EXPECT_NE(clipboard.text->find("[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]"), std::string::npos);

  clipboard.text = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
  FormKeyPress(kPasteKey);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_EQ(GameStart().side, kBlondes);
}

TEST_F(GameTransferTest, ARefusedPasteKeepsTheGameAndSaysWhy) {
  PlayerMove(Sq("e2"), Sq("e4"));
  const BoardSnapshot before = Board().Squares;
  const int restarts = analysis.restarts;
  for (const char* text : {"4k3/8/8/8/8/8/8/4KK2 w - - 0 1", "", "1. e4 e5 2. Ke3 Kxe4"}) {
    clipboard.text = text;
    FormKeyPress(kPasteKey);
    EXPECT_EQ(Board().Squares, before);
    EXPECT_EQ(History().Count, 1);
    EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
    EXPECT_EQ(analysis.restarts, restarts);
    EXPECT_EQ(NoticeText().rfind(kNoticeRefusedPrefix, 0), 0u) << NoticeText();
  }
  clipboard.text.reset();
  FormKeyPress(kPasteKey);
  EXPECT_EQ(NoticeText(), std::string(kNoticeRefusedPrefix) + "the clipboard holds no text");
}

TEST_F(GameTransferTest, TheKeysActOnlyOnTheGameScreen) {
  FormKeyPress(kEscapeKey);
  ASSERT_EQ(Scene().screenMode, ScreenMode::Title);
  clipboard.text = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
  FormKeyPress(kPasteKey);
  FormKeyPress(kCopyKey);
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(*clipboard.text, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
  EXPECT_FALSE(NoticeShown());
}

}  // namespace
}  // namespace vellara
