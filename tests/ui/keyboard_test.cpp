// Play by keyboard: the arrows move a cursor over the board, Enter or Space picks and
// places as two clicks would, the promotion piece is chosen by the arrows and Enter, and the
// mouse takes over again when it moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/match.h"
#include "recorded_frame.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/presentation.h"
#include "ui/render/interface_style.h"
#include "ui/screens.h"
#include "ui/sprite_geometry.h"

namespace vellara {
namespace {

using testing::Sq;

class KeyboardTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    recording_.AddSceneImages();
    recording_.AddFonts();
    StartFromMenu();
  }
  testing::RecordingScene recording_;
  void Keys(const std::string& keys) {
    for (const char key : keys) {
      switch (key) {
        case 'U':
          FormKeyPress(kArrowUpKey);
          break;
        case 'D':
          FormKeyPress(kArrowDownKey);
          break;
        case 'L':
          FormKeyPress(kArrowLeftKey);
          break;
        case 'R':
          FormKeyPress(kArrowRightKey);
          break;
        case 'E':
          FormKeyPress(kEnterKey);
          break;
        case 'T':
          FormKeyPress(kTabKey);
          break;
        case 'X':
          FormKeyPress(kEscapeKey);
          break;
        default:
          FormKeyPress(key);
      }
    }
  }
};

TEST_F(KeyboardTest, TheArrowsMoveACursorThatStaysOnTheBoard) {
  EXPECT_FALSE(Scene().keyboardCursor);
  Keys("U");  // the first arrow shows the cursor on the king's pawn
  EXPECT_TRUE(Scene().keyboardCursor);
  EXPECT_EQ(Scene().HoverSquare, Sq("e2"));
  struct Case {
    const char* keys;
    const char* square;
  };
  const Case cases[] = {{"U", "e3"}, {"RRR", "h3"},      {"R", "h3"},       {"DDDD", "h1"},
                        {"L", "g1"}, {"UUUUUUUU", "g8"}, {"LLLLLLLL", "a8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Keys(c.keys);
    EXPECT_EQ(Scene().HoverSquare, Sq(c.square));
  }
  // The classic board follows the same square: its frame's four gold sides on a8's cell.
  Settings().ClassicBoard = 2;
  const testing::RecordedFrame frame = recording_.Render(TheScene());
  const PointF a8 =
      ClassicPiecePosition(Sq("a8"), Settings().Orientation, Scene().ClassicBoardSize);
  const auto sides = std::count_if(frame.rects.begin(), frame.rects.end(), [&](const auto& r) {
    return r.colour == kStyleGold && std::abs(r.x - a8.x) < 30 && std::abs(r.y - a8.y) < 30;
  });
  EXPECT_EQ(sides, 4);
  // The mouse moves: the cursor goes, the pointer's square is back.
  MoveTo(SquareCentre(Sq("c3")));
  EXPECT_FALSE(Scene().keyboardCursor);
  EXPECT_EQ(Scene().HoverSquare, Sq("c3"));
}

TEST_F(KeyboardTest, EnterAndSpacePickAndPlaceAsTwoClicks) {
  Keys("U");
  Keys("E");  // the pawn on e2 is picked, its targets marked
  EXPECT_EQ(Game().SelectedSquare, Sq("e2"));
  EXPECT_TRUE(TheMatch().IsTarget(Sq("e4")));
  Keys("UU ");  // Space places it on e4
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("e4")), 1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  // While the computer thinks, Enter does nothing.
  Keys("DDE");
  EXPECT_EQ(Game().SelectedSquare, 0);
  EXPECT_EQ(History().Count, 1);
}

TEST_F(KeyboardTest, NotWhileAWindowIsOpen) {
  ClickToolbar(9);  // the continue window
  ASSERT_EQ(Scene().overlayKind, OverlayKind::ContinueWindow);
  Keys("UE");
  EXPECT_FALSE(Scene().keyboardCursor);
  EXPECT_EQ(Game().SelectedSquare, 0);
}

TEST_F(KeyboardTest, ThePromotionPieceByArrowsAndEnter) {
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"h6", -6}}, kBlondes);
  Keys("U");
  Keys("LLLUUUUU");  // from e2 to b7
  ASSERT_EQ(Scene().HoverSquare, Sq("b7"));
  Keys("EUE");
  FinishSlides();
  ASSERT_EQ(Game().turnState, TurnState::kChoosePromotion);
  Keys("D");  // the first arrow lights the queen, the top of the chooser
  EXPECT_EQ(Game().PromotionChoice, 5);
  Keys("DDD");
  EXPECT_EQ(Game().PromotionChoice, 2);
  Keys("D");  // the knight is the last
  EXPECT_EQ(Game().PromotionChoice, 2);
  Keys("U");
  EXPECT_EQ(Game().PromotionChoice, 3);
  Keys("E");
  EXPECT_EQ(TheMatch().GetSquare(Sq("b8")), 3);
}

// The menus and windows by keyboard: the arrows and Tab light a row or button as the pointer
// would, Enter or Space chooses it.
TEST_F(KeyboardTest, EveryMenuAndWindowByArrowsTabAndEnter) {
  BackToMenu(TheScene());
  MoveTo({1000, 600});  // the pointer over nothing, where it stays
  struct Step {
    const char* keys;
    ScreenMode screen;
    OverlayKind overlay;
    int lit;
  };
  const Step steps[] = {
      {"D", ScreenMode::Title, OverlayKind::MainMenu, 1},
      {"DDDDD", ScreenMode::Title, OverlayKind::MainMenu, 1},    // round from the last
      {"U", ScreenMode::Title, OverlayKind::MainMenu, 5},        // and back
      {"TTT", ScreenMode::Title, OverlayKind::MainMenu, 3},      // Tab from the last: the first
      {"E", ScreenMode::Title, OverlayKind::OptionsWindow, 0},   // "options"
      {"DE", ScreenMode::Title, OverlayKind::OptionsWindow, 1},  // "Your Army" cycled
      {"UE", ScreenMode::Title, OverlayKind::MainMenu, 0},       // "Back to Menu"
      {"UE", ScreenMode::Title, OverlayKind::QuitConfirm, 0},    // "quit" asks
      {"RE", ScreenMode::Title, OverlayKind::MainMenu, 0},       // " Cancel"
      {"DDE", ScreenMode::Help, OverlayKind::BackToMenuButton, 0},
      {"E", ScreenMode::Title, OverlayKind::MainMenu, 0},  // the one button: Enter takes it
      {"DDDDE", ScreenMode::Credits, OverlayKind::BackToMenuButton, 0},
      {"DE", ScreenMode::Title, OverlayKind::MainMenu, 0},
      {"DE", ScreenMode::Game, OverlayKind::NoOverlay, 0},  // "play game"
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.keys);
    Keys(step.keys);
    EXPECT_EQ(Scene().screenMode, step.screen);
    EXPECT_EQ(Scene().overlayKind, step.overlay);
    EXPECT_EQ(Scene().OverlayHover, step.lit);
  }
  EXPECT_EQ(Settings().Army, 2);

  // The end-of-game and continue window: " Cancel", " Rematch", " Menu" in a row.
  ClickToolbar(9);
  ASSERT_EQ(Scene().overlayKind, OverlayKind::ContinueWindow);
  Keys("L");
  EXPECT_EQ(Scene().OverlayHover, 3);
  Keys("LE");  // " Rematch": a new game, the window closed
  EXPECT_EQ(Scene().overlayKind, OverlayKind::NoOverlay);
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  ClickToolbar(9);
  Keys("X");  // Esc closes it as before
  EXPECT_EQ(Scene().overlayKind, OverlayKind::NoOverlay);
  EXPECT_EQ(Scene().screenMode, ScreenMode::Game);

  // The quit question's " Quit" by keyboard ends the program.
  BackToMenu(TheScene());
  Keys("UEL");
  EXPECT_EQ(Scene().OverlayHover, 2);
  Keys(" ");
  EXPECT_EQ(application.endRequests, 1);
}

}  // namespace
}  // namespace vellara
