// What every chess program shows, and the classic board that takes clicks: the last move,
// check and the picked piece's destinations marked on both boards, the status line in
// check, the end-of-game window that says how the game ended and stands beside the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/match.h"
#include "recorded_frame.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/render/board_marks.h"
#include "ui/screens.h"
#include "ui/sprite_geometry.h"
#include "ui/status_text.h"
#include "ui/texts.h"

namespace vellara {
namespace {

using testing::Sq;

class ChessViewTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    recording_.AddSceneImages();
    recording_.AddFonts();
    StartFromMenu();
  }
  testing::RecordedFrame Frame() { return recording_.Render(TheScene()); }
  // Filled spans of exactly this colour.
  static long Filled(const testing::RecordedFrame& frame, std::uint32_t colour) {
    return std::count_if(frame.rects.begin(), frame.rects.end(),
                         [colour](const auto& r) { return r.colour == colour; });
  }
  // The scene point in the middle of a classic board square.
  Point ClassicPoint(int square) const {
    const PointF at = ClassicPiecePosition(square, 2, kInitialClassicBoardSize);
    const double half = 45.0 * kInitialClassicBoardSize / 100.0;
    return {static_cast<int>(at.x + half), static_cast<int>(at.y + half)};
  }

  testing::RecordingScene recording_;
};

TEST_F(ChessViewTest, TheClassicBoardPlaysAsTheFigureBoardDoes) {
  Settings().ClassicBoard = 2;
  Click(ClassicPoint(Sq("e2")));
  EXPECT_EQ(Game().SelectedSquare, Sq("e2"));
  Click(ClassicPoint(Sq("e4")));
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("e4")), 1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  // Turned, the same point names the mirrored square.
  Settings().Orientation = 1;
  EXPECT_EQ(BoardSquareAt(TheScene(), ClassicPoint(Sq("e2")).x, ClassicPoint(Sq("e2")).y),
            Sq("d7"));
  // Its frame does nothing, and reaches no figure hidden beneath.
  Settings().Orientation = 2;
  EXPECT_EQ(BoardSquareAt(TheScene(), 12, 66), 0);
  // Hidden, the classic board takes no clicks: the figure board's square is there.
  Settings().ClassicBoard = 1;
  const Point p = SquareCentre(Sq("a8"));
  EXPECT_EQ(BoardSquareAt(TheScene(), p.x, p.y), Sq("a8"));
  // At its largest it stays inside the scene.
  EXPECT_LE(kClassicBoardTopLeft.y + kClassicBoardPixels * 82 / 100, 768);
  EXPECT_LE(kClassicBoardTopLeft.x + kClassicBoardPixels * 82 / 100, 1024);
}

TEST_F(ChessViewTest, ClickingTheClassicBoardFrameOverAFigureDoesNothing) {
  Settings().ClassicBoard = 2;
  Scene().ClassicBoardSize = 76;  // large enough to cover figures of the far ranks
  for (int y = 64; y < 64 + 608; y += 7) {
    for (int x = 10; x < 10 + 608; x += 7) {
      const int square = BoardSquareAt(TheScene(), x, y);
      const int classic = ClassicSquareAt(x, y, 2, 76);
      ASSERT_EQ(square, classic) << x << "," << y;
    }
  }
}

TEST_F(ChessViewTest, EveryDestinationOfThePickedPieceIsMarkedOnBothBoards) {
  Settings().ClassicBoard = 2;
  ClickSquare(Sq("g1"));
  const auto frame = Frame();
  // Two free squares for the knight: two discs on each board.
  EXPECT_GE(Filled(frame, kTargetColour), 2);
  const BoardMarks none{};
  EXPECT_FALSE(none.Target(Sq("f3")));
  ClickSquare(Sq("g1"));  // put down: no marks
  EXPECT_EQ(Filled(Frame(), kTargetColour), 0);
}

TEST_F(ChessViewTest, TheLastMoveStaysMarkedUntilTheNextAndAfterATakeBackTheOneBefore) {
  EXPECT_EQ(Filled(Frame(), kLastMoveColour), 0);
  PlayerMove(Sq("e2"), Sq("e4"));
  const long one = Filled(Frame(), kLastMoveColour);
  EXPECT_GT(one, 0);
  analysis.scripted = FindMove(Sq("e7"), Sq("e5"));
  Seconds(3);
  EXPECT_GT(Filled(Frame(), kLastMoveColour), 0);  // the reply's squares as it slides
  FinishSlides();
  const long figureBoard = Filled(Frame(), kLastMoveColour);
  Settings().ClassicBoard = 2;
  EXPECT_GT(Filled(Frame(), kLastMoveColour), figureBoard);  // the classic board's too
  ClickToolbar(7);
  EXPECT_EQ(Filled(Frame(), kLastMoveColour), 0);  // back at the start: no move before
}

TEST_F(ChessViewTest, CheckIsMarkedSaidAndHeard) {
  Settings().ClassicBoard = 2;
  SetUpBoard({{"e1", 6}, {"a1", 4}, {"e8", -6}, {"h7", -1}}, kBlondes);
  audio.Clear();
  PlayerMove(Sq("a1"), Sq("a8"));
  EXPECT_EQ(audio.effects, (std::vector<int>{3, 3, 1}));  // pick, land, the check's chime
  EXPECT_EQ(StatusText(TheMatch()), "Check! Please wait. Thinking...");
  EXPECT_GT(Filled(Frame(), kCheckColour), 1);
  analysis.scripted = FindMove(Sq("e8"), Sq("e7"));
  Seconds(3);
  FinishSlides();
  EXPECT_EQ(StatusText(TheMatch()), "Your move?");
  EXPECT_EQ(Filled(Frame(), kCheckColour), 0);
  SetUpBoard({{"e1", 6}, {"e8", -6}, {"a2", -4}, {"h7", -1}}, kBrunettes);
  analysis.scripted = FindMove(Sq("a2"), Sq("a1"));
  Seconds(3);
  FinishSlides();
  EXPECT_EQ(StatusText(TheMatch()), "Check! Your move?");
}

TEST_F(ChessViewTest, TheEndOfGameWindowSaysHowTheGameEndedBesideTheBoard) {
  struct Case {
    std::initializer_list<testing::Placed> pieces;
    const char* from;
    const char* to;
    const char* title;
  };
  const Case cases[] = {
      {{{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}},
       "a1",
       "a8",
       "Checkmate. You win!"},
      {{{"b6", 6}, {"d7", 5}, {"a8", -6}}, "d7", "c7", "Stalemate. A draw."},
      {{{"e1", 6}, {"f2", -2}, {"h8", -6}}, "e1", "f2", "Only the kings remain. A draw."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetUpBoard(c.pieces, kBlondes);
    Scene().overlayKind = OverlayKind::NoOverlay;
    PlayerMove(Sq(c.from), Sq(c.to));
    ASSERT_EQ(Scene().overlayKind, OverlayKind::ContinueWindow);
    EXPECT_EQ(EndWindowTitle(TheMatch()), c.title);
    EXPECT_EQ(StatusText(TheMatch()).rfind("Game Over. ", 0), 0u);
    const auto frame = Frame();
    EXPECT_FALSE(frame.TextsEqual(c.title).empty());
    // Beside the board: its buttons answer where they are drawn, not in the middle.
    const Point shift = kEndWindowShift;
    MoveTo({413 + shift.x, 412 + shift.y});
    EXPECT_EQ(Scene().OverlayHover, 1);
    MoveTo({413, 412});
    EXPECT_EQ(Scene().OverlayHover, 0);
    FormKeyPress(kEscapeKey);  // as " Cancel"
    EXPECT_EQ(Scene().overlayKind, OverlayKind::NoOverlay);
    EXPECT_EQ(Scene().screenMode, ScreenMode::Game);
  }
  // The computer's mate.
  SetUpBoard({{"g1", 6}, {"f2", 1}, {"g2", 1}, {"h2", 1}, {"b2", 1}, {"h8", -6}, {"a8", -4}},
             kBlondes);
  PlayerMove(Sq("b2"), Sq("b3"));
  analysis.scripted = FindMove(Sq("a8"), Sq("a1"));
  Seconds(3);
  FinishSlides();
  EXPECT_EQ(EndWindowTitle(TheMatch()), "Checkmate. The computer wins.");
  // From the toolbar the window keeps its place and question.
  FormKeyPress(kEscapeKey);
  ClickToolbar(9);
  EXPECT_EQ(Scene().continueShift, (Point{}));
}

TEST_F(ChessViewTest, PlayGameReturnsToTheGameInProgressAndANewOneAfterTheEnd) {
  PlayerMove(Sq("e2"), Sq("e4"));
  const BoardSnapshot before = Board().Squares;
  FormKeyPress(kEscapeKey);
  ClickMenu(2);  // help
  FormKeyPress(kEscapeKey);
  ClickMenu(1);  // "play game"
  EXPECT_EQ(Board().Squares, before);
  EXPECT_EQ(History().Count, 1);
  FormKeyPress('0');  // a new game at once
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  SetUpBoard({{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}}, kBlondes);
  PlayerMove(Sq("a1"), Sq("a8"));
  ASSERT_EQ(Game().turnState, TurnState::kGameOver);
  ClickOverlayRow(3);  // " Menu"
  ClickMenu(1);        // a finished game: a new one
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

TEST(HelpTest, EveryKeyIsListed) {
  for (const char* key : {"Esc", "0", "1 / 2", "4 / 5", "Ctrl+C", "Ctrl+V"}) {
    EXPECT_TRUE(std::any_of(kHelpKeys.begin(), kHelpKeys.end(), [key](const HelpKeyLine& line) {
      return line.key == key;
    })) << key;
  }
}

}  // namespace
}  // namespace vellara
