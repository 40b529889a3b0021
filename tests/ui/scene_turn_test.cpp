/*
 * Drives the match and its scene through clicks, timer ticks and key presses to check how a turn
 * proceeds: selecting a piece, sliding it, passing the turn to the computer, promotion, castling
 * and the end of a game. Each test starts from a fixture that has already left the menu for a game
 * and cleared the recorded cues, so every expected cue list counts only what the test causes.
 * Slides advance by TimerProcess or FinishSlides. The computer's reply comes from the scripted
 * analysis double once enough simulated seconds have passed.
 */
#include "game/match.h"

#include <gtest/gtest.h>

#include "game/board.h"
#include "game/game_events.h"
#include "game/settings.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/presentation.h"
#include "ui/status_text.h"

namespace vellara {
namespace {

using testing::Sq;

class TurnTest : public testing::SceneTest {
 protected:
  // Clearing the audio after StartFromMenu drops the cues of the menu transition, so each test's
  // expected cue list starts empty.
  void SetUp() override {
    SceneTest::SetUp();
    StartFromMenu();
    audio.Clear();
  }
  // The promotion box of kind 2..5, by its centre.
  static Point Box(int kind) {
    // Integer halves of the box size give its centre pixel; the hover test shows that the edges
    // themselves choose nothing.
    return {kPromotionBoxLeft + kPromotionBoxWidth / 2,
            PromotionBoxTop(kind) + kPromotionBoxHeight / 2};
  }
};

// Piece codes are positive for the Blondes and negative for the Brunettes; selecting a piece plays
// cue 3 and zooms the portrait to 6.0.
TEST_F(TurnTest, SelectionRules) {
  ClickSquare(Sq("e2"));
  EXPECT_EQ(Game().SelectedSquare, Sq("e2"));
  EXPECT_EQ(Game().PickedPiece, 1);
  EXPECT_DOUBLE_EQ(Scene().PortraitZoom, 6.0);
  EXPECT_EQ(audio.effects, std::vector<int>{3});
  // Clicks on an empty square or an enemy piece leave the selection as it was and play no cue,
  // which the cue count of one below checks.
  ClickSquare(Sq("e5"));  // empty, no target
  ClickSquare(Sq("d7"));  // the opponent's
  EXPECT_EQ(Game().SelectedSquare, Sq("e2"));
  EXPECT_EQ(Game().PickedPiece, 1);
  EXPECT_EQ(audio.effects.size(), 1u);
  // Selecting another of the player's own pieces moves the selection to it and plays cue 3 again.
  ClickSquare(Sq("g1"));
  EXPECT_EQ(Game().SelectedSquare, Sq("g1"));
  EXPECT_EQ(Game().PickedPiece, 2);
  EXPECT_EQ(audio.effects, (std::vector<int>{3, 3}));
  // A piece without moves keeps the selection but clears the flags.
  ClickSquare(Sq("a1"));
  EXPECT_EQ(Game().SelectedSquare, Sq("g1"));
  // Because the flags are cleared, this click on f3, a square the knight could reach, starts no
  // slide and the knight stays on g1.
  ClickSquare(Sq("f3"));
  EXPECT_FALSE(Game().SlideRunning);
  EXPECT_EQ(TheMatch().GetSquare(Sq("g1")), 2);
}

// Point (900, 100) lies off the board, so the click only resets HoverSquare to 0 and selects
// nothing.
TEST_F(TurnTest, OffTheBoardClickOnlyClearsTheHover) {
  Scene().HoverSquare = 12;
  Click({900, 100});
  EXPECT_EQ(Scene().HoverSquare, 0);
  EXPECT_EQ(Game().SelectedSquare, 0);
}

// During the slide the moving pawn stands on neither e2 nor e4, yet the history already holds the
// move and the turn has not yet passed.
TEST_F(TurnTest, PlayersMoveSlidesThenPassesTheTurn) {
  ClickSquare(Sq("e2"));
  const int restarts = analysis.restarts;
  ClickSquare(Sq("e4"));
  EXPECT_TRUE(Game().SlideRunning);
  EXPECT_EQ(TheMatch().GetSquare(Sq("e2")), 0);
  EXPECT_EQ(TheMatch().GetSquare(Sq("e4")), 0);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_EQ(Game().SelectedSquare, 0);
  EXPECT_EQ(History().Count, 1);
  Seconds(1);  // the player's clock runs during the slide
  EXPECT_EQ(Board().BlondesSeconds, 1);
  // On landing the side to move flips to -1, the move clock restarts at 0 and the analysis is
  // restarted once for the computer.
  EXPECT_GT(FinishSlides(), 0);
  EXPECT_EQ(TheMatch().GetSquare(Sq("e4")), 1);
  EXPECT_EQ(Board().SideToMove, -1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(Board().MoveSeconds, 0);
  EXPECT_EQ(analysis.restarts, restarts + 1);
  // The two cues are the selection and the landing.
  EXPECT_EQ(audio.effects, (std::vector<int>{3, 3}));
}

// The clicks on d2 and d4 during the slide neither select nor move, so the history keeps one move
// and the board still matches a replay of it.
TEST_F(TurnTest, BoardClicksAreRefusedWhileASlideRuns) {
  ClickSquare(Sq("e2"));
  ClickSquare(Sq("e4"));
  ASSERT_TRUE(Game().SlideRunning);
  ClickSquare(Sq("d2"));
  ClickSquare(Sq("d4"));
  EXPECT_EQ(Game().SelectedSquare, 0);
  EXPECT_EQ(History().Count, 1);
  FinishSlides();
  EXPECT_EQ(Board().Squares, ReplayedHistory());
}

// While the analysis withholds its move, the computer keeps thinking and its clock runs: five
// seconds give BrunettesSeconds 5.
TEST_F(TurnTest, ComputerMoveWaitsForAPublishedMoveAndStopsTheTimerWhileSliding) {
  testing::SceneTest::PlayerMove(Sq("e2"), Sq("e4"));
  analysis.withhold = true;
  Seconds(5);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(Board().BrunettesSeconds, 5);
  analysis.withhold = false;
  analysis.scripted = FindMove(Sq("d7"), Sq("d5"));
  audio.Clear();
  // Once a move is published, the next tick starts its slide: the timer is disabled, cue 6 plays,
  // the picked piece is the Brunettes' pawn (-1) and d7 is emptied at once.
  Seconds(1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
  EXPECT_FALSE(timer.enabled);
  EXPECT_EQ(audio.effects, std::vector<int>{6});
  EXPECT_EQ(Game().PickedPiece, -1);
  EXPECT_EQ(TheMatch().GetSquare(Sq("d7")), 0);
  ClickSquare(Sq("d2"));  // no board clicks while the computer moves
  EXPECT_EQ(Game().SelectedSquare, 0);
  Seconds(10);  // the disabled timer delivers nothing: neither clock advances
  // 6 is the five seconds of thinking plus the tick that started the slide; the ten seconds with
  // the timer disabled add nothing.
  EXPECT_EQ(Board().BrunettesSeconds, 6);
  // Landing hands the turn back, re-enables the timer with one fresh period and plays cue 3.
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("d5")), -1);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_TRUE(timer.enabled);
  EXPECT_EQ(timer.freshPeriods, 1);
  EXPECT_EQ(audio.effects, (std::vector<int>{6, 3}));
}

TEST_F(TurnTest, CapturedPieceDisappearsOnlyOnLanding) {
  testing::SceneTest::PlayerMove(Sq("e2"), Sq("e4"));
  analysis.scripted = FindMove(Sq("d7"), Sq("d5"));
  Seconds(3);
  FinishSlides();
  // The player's pawn takes on d5: the captured pawn (-1) still shows there after the first slide
  // tick and is replaced only when the slide ends.
  ClickSquare(Sq("e4"));
  ClickSquare(Sq("d5"));
  EXPECT_EQ(TheMatch().GetSquare(Sq("d5")), -1);
  TimerProcess();
  EXPECT_EQ(TheMatch().GetSquare(Sq("d5")), -1);
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("d5")), 1);
  // The computer's capture sounds cue 4.
  analysis.scripted = FindMove(Sq("d8"), Sq("d5"));
  audio.Clear();
  Seconds(3);
  EXPECT_EQ(audio.effects, std::vector<int>{4});
  // d5 still holds the player's pawn while the queen slides, and shows the queen (-5) only once it
  // lands.
  EXPECT_EQ(TheMatch().GetSquare(Sq("d5")), 1);
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("d5")), -5);
}

TEST_F(TurnTest, WithSoundEffectsOffTheGameIsSilent) {
  // SoundEffects 2 switches cues off: a promotion, a computer capture and a selection all leave
  // the recorded effects empty.
  Settings().SoundEffects = 2;
  SetUpBoard({{"g1", 6}, {"b7", 1}, {"h8", -6}, {"g7", -1}, {"h7", -1}, {"d8", -4}}, kBlondes);
  PlayerMove(Sq("b7"), Sq("b8"));
  Click(Box(kQueen));
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  analysis.scripted = FindMove(Sq("d8"), Sq("b8"));  // a capture
  Seconds(3);
  FinishSlides();
  ASSERT_EQ(Game().turnState, TurnState::kPlayerMove);
  ClickSquare(Sq("g1"));
  EXPECT_EQ(Game().SelectedSquare, Sq("g1"));
  EXPECT_TRUE(audio.effects.empty());
}

TEST_F(TurnTest, CastlingRooksJumpWhenTheKingLands) {
  SetUpBoard({{"e1", 6}, {"h1", 4}, {"h2", 1}, {"e8", -6}, {"a8", -4}, {"a7", -1}}, kBlondes);
  ClickSquare(Sq("e1"));
  ClickSquare(Sq("g1"));
  // During the king's slide the rook stays on h1 and f1 is empty; the rook jumps to f1 only when
  // the king lands on g1.
  ASSERT_TRUE(Game().SlideRunning);
  EXPECT_EQ(TheMatch().GetSquare(Sq("h1")), 4);
  EXPECT_EQ(TheMatch().GetSquare(Sq("f1")), 0);
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("g1")), 6);
  EXPECT_EQ(TheMatch().GetSquare(Sq("f1")), 4);
  EXPECT_EQ(TheMatch().GetSquare(Sq("h1")), 0);
  // The Brunettes castle queen side the same way: the rook leaves a8 for d8 when the king reaches
  // c8.
  analysis.scripted = FindMove(Sq("e8"), Sq("c8"));
  ASSERT_TRUE(analysis.scripted);
  Seconds(3);
  ASSERT_TRUE(Game().SlideRunning);
  EXPECT_EQ(TheMatch().GetSquare(Sq("a8")), -4);
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("c8")), -6);
  EXPECT_EQ(TheMatch().GetSquare(Sq("d8")), -4);
  EXPECT_EQ(TheMatch().GetSquare(Sq("a8")), 0);
}

TEST_F(TurnTest, PlayerPromotionWaitsForTheChoice) {
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"h6", -6}}, kBlondes);
  ClickSquare(Sq("b7"));
  ClickSquare(Sq("b8"));
  FinishSlides();
  // After landing on b8 the piece is still a pawn (1) and the game waits in kChoosePromotion, with
  // the status line asking for a choice.
  EXPECT_EQ(TheMatch().GetSquare(Sq("b8")), 1);
  EXPECT_EQ(Game().turnState, TurnState::kChoosePromotion);
  EXPECT_EQ(StatusText(TheMatch()), "Please select piece");
  const int moveSeconds = Board().MoveSeconds;
  // The move clock keeps running while the player chooses: four seconds add four.
  Seconds(4);
  EXPECT_EQ(Board().MoveSeconds, moveSeconds + 4);
  // Edges of the boxes and the board do not choose.
  for (Point p : {Point{718, 308}, Point{982, 308}, Point{850, 262}, Point{850, 354},
                  SquareCentre(Sq("c3"))}) {
    Click(p);
    EXPECT_EQ(Game().turnState, TurnState::kChoosePromotion);
  }
  ClickToolbar(2);  // the toolbar does not react either
  // FigureScale still at 0.59 shows the toolbar click was ignored.
  EXPECT_DOUBLE_EQ(Scene().FigureScale, 0.59);
  audio.Clear();
  // Choosing plays cue 5, turns the pawn into a rook (4), records the rook in the first history
  // entry and passes the turn with the move clock reset.
  Click(Box(kRook));
  EXPECT_EQ(audio.effects, std::vector<int>{5});
  EXPECT_EQ(TheMatch().GetSquare(Sq("b8")), 4);
  EXPECT_EQ(History().Entries[0].kind, kRook);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(Board().MoveSeconds, 0);
}

TEST_F(TurnTest, PromotionHoverBoxes) {
  // A box is hit only strictly inside its edges: x 718 and 982 and, for the queen's box, y 262 and
  // 354 lie outside, and y 357 falls in the gap before the rook's box.
  const std::pair<Point, int> cases[] = {
      // The queen first, then rook, bishop and knight; strict bounds, gaps between.
      {{850, 308}, 5}, {{850, 406}, 4}, {{850, 504}, 3}, {{850, 602}, 2},
      {{719, 263}, 5}, {{981, 647}, 2}, {{718, 308}, 0}, {{982, 308}, 0},
      {{850, 262}, 0}, {{850, 354}, 0}, {{850, 357}, 0}, {{850, 648}, 0}};
  for (const auto& [p, kind] : cases) {
    PromotionHover(TheScene(), p.x, p.y);
    EXPECT_EQ(Game().PromotionChoice, kind) << p.x << "," << p.y;
  }
}

// The computer's promotion needs no choice: the arriving piece is already a Brunettes queen (-5),
// and landing gives the turn to the player.
TEST_F(TurnTest, ComputerPromotionSlidesTheNewPiece) {
  SetUpBoard({{"e4", 6}, {"b2", -1}, {"h8", -6}}, kBrunettes);
  Game().turnState = TurnState::kComputerThinking;
  analysis.scripted = FindMove(Sq("b2"), Sq("b1"), kQueen);
  Seconds(3);
  EXPECT_EQ(Game().ArrivalPiece, -5);
  FinishSlides();
  EXPECT_EQ(TheMatch().GetSquare(Sq("b1")), -5);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

TEST_F(TurnTest, GameEnds) {
  struct Case {
    const char* name;
    std::initializer_list<testing::Placed> pieces;
    const char* from;
    const char* to;
    std::vector<int> cues;
    const char* status;
  };
  // Of these endings only mate plays the end cue 7 after the landing cue 3; stalemate and the bare
  // kings play cue 3 alone.
  const Case cases[] = {
      {"mate",
       {{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}},
       "a1",
       "a8",
       {3, 7},
       "Game Over. Blondes wins"},
      {"stalemate", {{"b6", 6}, {"d7", 5}, {"a8", -6}}, "d7", "c7", {3}, "Game Over. Draw"},
      {"bare kings", {{"e1", 6}, {"f2", -2}, {"h8", -6}}, "e1", "f2", {3}, "Game Over. Draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard(c.pieces, kBlondes);
    // The overlay is reset so that the ContinueWindow check sees a window opened by this case's
    // ending.
    Scene().overlayKind = OverlayKind::NoOverlay;
    ClickSquare(Sq(c.from));
    audio.Clear();
    ClickSquare(Sq(c.to));
    FinishSlides();
    EXPECT_EQ(audio.effects, c.cues);
    EXPECT_EQ(Game().turnState, TurnState::kGameOver);
    EXPECT_EQ(Scene().overlayKind, OverlayKind::ContinueWindow);
    EXPECT_EQ(StatusText(TheMatch()), c.status);
    // The clocks stand still; board clicks do nothing.
    const int before = Board().BrunettesSeconds;
    Seconds(2);
    EXPECT_EQ(Board().BrunettesSeconds, before);
    // Closing the window lets the following board click reach the board, where the finished game
    // refuses it.
    Scene().overlayKind = OverlayKind::NoOverlay;
    const BoardSnapshot final = Board().Squares;
    ClickSquare(Sq(c.to));
    EXPECT_EQ(Game().SelectedSquare, 0);
    EXPECT_EQ(Board().Squares, final);
    // A take-back reopens play.
    TheMatch().MoveBack();
    EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
    // The moved piece is back on its origin square after the take-back.
    EXPECT_NE(TheMatch().GetSquare(Sq(c.from)), 0);
  }
}

TEST_F(TurnTest, ReplayingIntoAFinishedGameShowsItOver) {
  struct Case {
    const char* name;
    std::initializer_list<testing::Placed> pieces;
    const char* from;
    const char* to;
    const char* status;
  };
  const Case cases[] = {
      {"mate",
       {{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}},
       "a1",
       "a8",
       "Game Over. Blondes wins"},
      {"stalemate", {{"b6", 6}, {"d7", 5}, {"a8", -6}}, "d7", "c7", "Game Over. Draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard(c.pieces, kBlondes);
    PlayerMove(Sq(c.from), Sq(c.to));
    ASSERT_EQ(Game().turnState, TurnState::kGameOver);
    ClickOverlayRow(1);  // " Cancel"
    // Toolbar button 7 reopens play, as the kPlayerMove assertion shows; button 8 then replays the
    // ending move.
    ClickToolbar(7);
    ASSERT_EQ(Game().turnState, TurnState::kPlayerMove);
    audio.Clear();
    ClickToolbar(8);
    EXPECT_EQ(Game().turnState, TurnState::kGameOver);
    EXPECT_EQ(StatusText(TheMatch()), c.status);
    EXPECT_EQ(Scene().overlayKind, OverlayKind::ContinueWindow);
    EXPECT_EQ(audio.effects, std::vector<int>{3});  // the replay's, no second end cue
    // Closing the window leaves the scene without an overlay for the next case.
    ClickOverlayRow(1);
  }
}

// The mate exists only once the queen is chosen, so it is found at the choice: the mouse-down
// plays the choice cue 5 and then the end cue 7.
TEST_F(TurnTest, MateGivenByPromotionIsFoundAfterTheChoice) {
  SetUpBoard({{"f6", 6}, {"a7", 1}, {"h8", -6}, {"h7", -1}}, kBlondes);
  ClickSquare(Sq("a7"));
  ClickSquare(Sq("a8"));
  FinishSlides();
  EXPECT_EQ(Game().turnState, TurnState::kChoosePromotion);
  // The pointer is moved onto the box before the button goes down, as a real click would do.
  MoveTo(Box(kQueen));
  audio.Clear();
  FormMouseDown(TheScene(), Box(kQueen).x, Box(kQueen).y);
  EXPECT_EQ(audio.effects, (std::vector<int>{5, 7}));
  EXPECT_EQ(Game().turnState, TurnState::kGameOver);
  EXPECT_EQ(StatusText(TheMatch()), "Game Over. Blondes wins");
}

// SetUpSlidePath scales the direction so its larger component is exactly 1 in size: (50, 100)
// gives (0.5, 1.0) and (-100, -50) gives (-1.0, -0.5); a path of zero length gets (1.0, 0.0), and
// SlidePixel starts at the start point.
TEST_F(TurnTest, SlideSteps) {
  struct Case {
    Point start, end;
    PointF step;
  };
  const Case cases[] = {
      {{100, 100}, {100, 200}, {0.0, 1.0}}, {{100, 100}, {100, 50}, {0.0, -1.0}},
      {{100, 100}, {300, 100}, {1.0, 0.0}}, {{100, 100}, {100, 100}, {1.0, 0.0}},
      {{100, 100}, {150, 200}, {0.5, 1.0}}, {{100, 100}, {0, 50}, {-1.0, -0.5}},
      {{100, 100}, {60, 180}, {-0.5, 1.0}},
  };
  for (const Case& c : cases) {
    SlidePath path;
    SetUpSlidePath(path, c.start, c.end);
    EXPECT_DOUBLE_EQ(path.SlideStep.x, c.step.x);
    EXPECT_DOUBLE_EQ(path.SlideStep.y, c.step.y);
    EXPECT_EQ(path.SlidePixel, c.start);
  }
}

TEST_F(TurnTest, ASlideFromE2ToE4TakesSixteenStepsOnEitherBackground) {
  // e2 stands at (325, 474) and e4 at (383, 392) on the Fortress board, 82 pixels up and
  // 58 across: 5 pixels a step upwards and 5 x 58 / 82 across, landing within 5 pixels
  // after 16 steps. The Town board is the same moved by (13, 73).
  struct Case {
    int background;
    Point start, firstStep, eighthStep, last;
  };
  const Case cases[] = {
      {1, {325, 474}, {329, 469}, {353, 434}, {382, 394}},
      {2, {338, 547}, {342, 542}, {366, 507}, {395, 467}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.background);
    Settings().Background = c.background;
    TheMatch().NewGame();
    ClickSquare(Sq("e2"));
    ClickSquare(Sq("e4"));
    ASSERT_TRUE(Game().SlideRunning);
    EXPECT_EQ(Scene().slide.SlidePixel, c.start);
    std::vector<Point> path;
    // The limit of 100 ends the loop if a slide never stops.
    while (Game().SlideRunning && path.size() < 100) {
      TimerProcess();
      path.push_back(Scene().slide.SlidePixel);
    }
    // Steps are rounded: the first is 5 up and 3.54 across, 328.54 to 329; the eighth 40 up and
    // 28.3 across, 353; the sixteenth 80 up and 56.6 across, 382, two pixels short of e4.
    ASSERT_EQ(path.size(), 16u);
    EXPECT_EQ(path[0], c.firstStep);
    EXPECT_EQ(path[7], c.eighthStep);
    EXPECT_EQ(path.back(), c.last);
    EXPECT_EQ(TheMatch().GetSquare(Sq("e4")), 1);
  }
}

TEST_F(TurnTest, AShortSlideEndsAtItsFirstStep) {
  SetUpBoard({{"e1", 6}, {"h8", -6}}, kBlondes);
  ClickSquare(Sq("e1"));
  ClickSquare(Sq("e2"));
  ASSERT_TRUE(Game().SlideRunning);
  // Replacing the path with one only 4 across and 3 down puts the target within the first step, so
  // one tick ends the slide and the king lands on e2.
  SetUpSlidePath(Scene().slide, {200, 200}, {204, 203});
  TimerProcess();
  EXPECT_FALSE(Game().SlideRunning);
  EXPECT_EQ(TheMatch().GetSquare(Sq("e2")), 6);
}

}  // namespace
}  // namespace vellara
