// The match on its own, played by squares: the turns, the computer's move, the slides'
// squares, promotion, castling and the end of a game, with what it reports; and two
// matches side by side.
#include "game/match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_doubles.h"

namespace vellara {
namespace {

using testing::Sq;
using Seen = std::vector<std::string>;

class TurnTest : public testing::MatchTest {
 protected:
  void SetUp() override { match.NewGame(); }
  std::string Slide(const char* from, const char* to) {
    return "slide " + std::to_string(Sq(from)) + " " + std::to_string(Sq(to));
  }
};

TEST_F(TurnTest, SelectionRules) {
  ClickSquare(Sq("e2"));
  EXPECT_EQ(Game().SelectedSquare, Sq("e2"));
  EXPECT_EQ(Game().PickedPiece, 1);
  ClickSquare(Sq("e5"));  // empty, no target
  ClickSquare(Sq("d7"));  // the opponent's
  ClickSquare(0);         // beside the board
  EXPECT_EQ(Game().SelectedSquare, Sq("e2"));
  EXPECT_EQ(Game().PickedPiece, 1);
  ClickSquare(Sq("g1"));
  EXPECT_EQ(Game().SelectedSquare, Sq("g1"));
  EXPECT_EQ(Game().PickedPiece, 2);
  EXPECT_EQ(events.seen, (Seen{"picked", "picked"}));
  // A piece without moves keeps the selection but clears the flags.
  ClickSquare(Sq("a1"));
  EXPECT_EQ(Game().SelectedSquare, Sq("g1"));
  ClickSquare(Sq("f3"));
  EXPECT_FALSE(Game().SlideRunning);
  EXPECT_EQ(match.GetSquare(Sq("g1")), 2);
}

TEST_F(TurnTest, ThePlayersMoveSlidesFromSquareToSquareThenPassesTheTurn) {
  ClickSquare(Sq("e2"));
  const int restarts = analysis.restarts;
  ClickSquare(Sq("e4"));
  EXPECT_TRUE(Game().SlideRunning);
  EXPECT_EQ(Game().SlideFromSquare, Sq("e2"));
  EXPECT_EQ(Game().SlideToSquare, Sq("e4"));
  EXPECT_EQ(match.GetSquare(Sq("e2")), 0);
  EXPECT_EQ(match.GetSquare(Sq("e4")), 0);
  EXPECT_EQ(History().Count, 1);
  ClickSquare(Sq("d2"));  // no second move while the first slides
  ClickSquare(Sq("d4"));
  EXPECT_EQ(History().Count, 1);
  match.FinishSlide();
  EXPECT_EQ(match.GetSquare(Sq("e4")), 1);
  EXPECT_EQ(Board().SideToMove, kBrunettes);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(analysis.restarts, restarts + 1);
  EXPECT_EQ(events.seen, (Seen{"picked", Slide("e2", "e4"), "landed"}));
}

TEST_F(TurnTest, TheComputerMovesWhenItsTimeIsUpWithTheTimerStoppedWhileItSlides) {
  PlayerMove(Sq("e2"), Sq("e4"));
  analysis.withhold = true;
  Seconds(5);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  analysis.withhold = false;
  analysis.scripted = FindMove(Sq("d7"), Sq("d5"));
  events.seen.clear();
  Seconds(1);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);
  EXPECT_FALSE(timer.enabled);
  EXPECT_EQ(events.seen, (Seen{"computer quiet", Slide("d7", "d5")}));
  match.FinishSlide();
  EXPECT_EQ(match.GetSquare(Sq("d5")), -1);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_TRUE(timer.enabled);
  EXPECT_EQ(Board().Squares, ReplayedHistory());
}

TEST_F(TurnTest, CastlingAndCapturesLandWithTheirPieces) {
  SetUpBoard({{"e1", 6}, {"h1", 4}, {"h2", 1}, {"e8", -6}, {"a8", -4}, {"a7", -1}}, kBlondes);
  PlayerMove(Sq("e1"), Sq("g1"));
  EXPECT_EQ(match.GetSquare(Sq("f1")), 4);
  EXPECT_EQ(match.GetSquare(Sq("h1")), 0);
  analysis.scripted = FindMove(Sq("e8"), Sq("c8"));
  Seconds(3);
  EXPECT_EQ(match.GetSquare(Sq("a8")), -4);  // the rook jumps when the king lands
  match.FinishSlide();
  EXPECT_EQ(match.GetSquare(Sq("d8")), -4);
  EXPECT_EQ(match.GetSquare(Sq("a8")), 0);
}

TEST_F(TurnTest, APromotionWaitsForTheChoiceByKind) {
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"h6", -6}}, kBlondes);
  PlayerMove(Sq("b7"), Sq("b8"));
  EXPECT_EQ(Game().turnState, TurnState::kChoosePromotion);
  match.ChoosePromotion();  // nothing chosen yet
  EXPECT_EQ(Game().turnState, TurnState::kChoosePromotion);
  match.SetPromotionChoice(kKing);  // not a promotion piece
  EXPECT_EQ(Game().PromotionChoice, 0);
  match.SetPromotionChoice(kRook);
  match.ChoosePromotion();
  EXPECT_EQ(match.GetSquare(Sq("b8")), 4);
  EXPECT_EQ(History().Entries[0].kind, kRook);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
}

// Each move is reported complete once, with its promotion piece, only when it stands on the
// board and the other army is to move: the speech says it from there.
TEST_F(TurnTest, AMoveIsReportedCompleteOnceItStandsOnTheBoard) {
  SetUpBoard({{"e1", 6}, {"d1", 4}, {"b7", 1}, {"h8", -6}, {"g7", -1}, {"h7", -1}, {"a5", -1}},
             kBlondes);
  ClickSquare(Sq("b7"));
  ClickSquare(Sq("b8"));
  EXPECT_TRUE(events.completed.empty());  // sliding
  match.FinishSlide();
  EXPECT_TRUE(events.completed.empty());  // waiting for its piece
  match.SetPromotionChoice(kKnight);
  match.ChoosePromotion();
  ASSERT_EQ(events.completed.size(), 1u);
  EXPECT_EQ(events.completed[0], History().Entries[0]);
  EXPECT_EQ(events.completed[0].kind, kKnight);
  EXPECT_EQ(Board().SideToMove, kBrunettes);

  // The computer's reply, then a mate: the end comes after the move.
  analysis.scripted = FindMove(Sq("a5"), Sq("a4"));
  Seconds(3);
  match.FinishSlide();
  ASSERT_EQ(events.completed.size(), 2u);
  EXPECT_EQ(events.completed[1], History().Entries[1]);
  PlayerMove(Sq("d1"), Sq("d8"));
  ASSERT_EQ(events.completed.size(), 3u);
  EXPECT_EQ(events.seen.back(), "ended mate");
  // Taking back and replaying make no new move.
  match.MoveBack();
  match.MoveForward();
  EXPECT_EQ(events.completed.size(), 3u);
}

TEST_F(TurnTest, TheGameEndsWithItsResult) {
  struct Case {
    const char* name;
    std::initializer_list<testing::Placed> pieces;
    const char* from;
    const char* to;
    PositionState state;
    const char* seen;
  };
  const Case cases[] = {
      {"mate",
       {{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}},
       "a1",
       "a8",
       kCheckmate,
       "ended mate"},
      {"stalemate", {{"b6", 6}, {"d7", 5}, {"a8", -6}}, "d7", "c7", kDraw, "ended draw"},
      {"bare kings", {{"e1", 6}, {"f2", -2}, {"h8", -6}}, "e1", "f2", kDraw, "ended draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBoard(c.pieces, kBlondes);
    PlayerMove(Sq(c.from), Sq(c.to));
    EXPECT_EQ(Game().turnState, TurnState::kGameOver);
    EXPECT_EQ(match.BoardState(), c.state);
    EXPECT_EQ(events.seen.back(), c.seen);
    // A take-back reopens play; replaying the move ends the game again.
    match.MoveBack();
    EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
    match.MoveForward();
    EXPECT_EQ(Game().turnState, TurnState::kGameOver);
    EXPECT_EQ(events.seen.back(), std::string(c.seen) + " (replayed)");
  }
}

// Chess as players know it: who opens, take-backs by turns, clocks at the end.
class ChessRulesTest : public testing::MatchTest {
 protected:
  void SetUp() override { match.NewGame(); }
  // The computer's move `from`-`to`, played when its time is up, landed.
  void ComputerMove(const char* from, const char* to) {
    analysis.scripted = FindMove(Sq(from), Sq(to));
    ASSERT_TRUE(analysis.scripted) << from << to;
    Seconds(match.MoveTimeLimit());
    ASSERT_EQ(Game().turnState, TurnState::kComputerSlides);
    match.FinishSlide();
  }
};

TEST_F(ChessRulesTest, TheBlondesAlwaysOpen) {
  Settings().Army = 2;  // the player commands the Brunettes
  match.NewGame();
  EXPECT_EQ(Board().SideToMove, kBlondes);
  EXPECT_EQ(match.PlayerArmy(), kBrunettes);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_TRUE(analysis.running);
  ClickSquare(Sq("e2"));  // the computer's army: never the player's to move
  EXPECT_EQ(Game().SelectedSquare, 0);
  ComputerMove("e2", "e4");
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  PlayerMove(Sq("e7"), Sq("e5"));
  EXPECT_EQ(match.GetSquare(Sq("e5")), -1);
  EXPECT_EQ(match.Start().side, kBlondes);
  // "Your Army" changes with the next new game only.
  Settings().Army = 1;
  EXPECT_EQ(match.PlayerArmy(), kBrunettes);
  match.NewGame();
  EXPECT_EQ(match.PlayerArmy(), kBlondes);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

TEST_F(ChessRulesTest, TakeBacksGoByThePlayersTurns) {
  PlayerMove(Sq("e2"), Sq("e4"));
  ComputerMove("e7", "e5");
  PlayerMove(Sq("g1"), Sq("f3"));
  ComputerMove("b8", "c6");
  const BoardSnapshot afterTwo = Board().Squares;
  match.MoveBack();  // the reply and the player's move
  EXPECT_EQ(History().Current, 2);
  EXPECT_EQ(Board().SideToMove, kBlondes);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_EQ(Board().Squares, ReplayedHistory());
  match.MoveBack();
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  match.MoveBack();  // nothing left of the player's
  EXPECT_EQ(History().Current, 0);
  match.MoveForward();  // a whole turn: the player's move and the reply
  EXPECT_EQ(History().Current, 2);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  match.MoveForward();
  EXPECT_EQ(Board().Squares, afterTwo);
  ClickSquare(Sq("c6"));  // the computer's knight stays the computer's
  EXPECT_EQ(Game().SelectedSquare, 0);
}

TEST_F(ChessRulesTest, ATakeBackWhileTheComputerThinksStopsItAndTakesThePlayersMove) {
  PlayerMove(Sq("e2"), Sq("e4"));
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  const int stops = analysis.stops;
  match.MoveBack();
  EXPECT_GT(analysis.stops, stops);
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  // Replaying the move without a reply in the history hands the turn to the computer.
  match.MoveForward();
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_TRUE(analysis.running);
}

TEST_F(ChessRulesTest, WithTheComputerOpeningItsFirstMoveIsNotTakenBackAlone) {
  Settings().Army = 2;
  match.NewGame();
  ComputerMove("d2", "d4");
  match.MoveBack();  // no move of the player's yet
  EXPECT_EQ(History().Current, 1);
  EXPECT_EQ(Board().SideToMove, kBrunettes);
  PlayerMove(Sq("d7"), Sq("d5"));
  ComputerMove("c2", "c4");
  match.MoveBack();
  EXPECT_EQ(History().Current, 1);
  EXPECT_EQ(Board().SideToMove, kBrunettes);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

TEST_F(ChessRulesTest, AMoveListClickGoesToTheTurnOfThatMove) {
  PlayerMove(Sq("e2"), Sq("e4"));
  ComputerMove("e7", "e5");
  PlayerMove(Sq("g1"), Sq("f3"));
  ComputerMove("b8", "c6");
  PlayerMove(Sq("f1"), Sq("c4"));
  ComputerMove("g8", "f6");
  struct Case {
    int ply;      // the history entry clicked
    int current;  // half-moves on the board afterwards
  };
  // Back and forth, over moves on the board and moves taken back: the computer's move
  // shows the position after it, the player's own shows it with the reply.
  const Case cases[] = {{1, 2}, {4, 6}, {0, 2}, {2, 4}, {3, 4}, {5, 6}, {-1, 6}, {6, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ply);
    match.GoToMove(c.ply);
    EXPECT_EQ(History().Current, c.current);
    EXPECT_EQ(History().Count, 6);
    EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
    EXPECT_EQ(Board().Squares, ReplayedHistory());
  }
  // The player's last move, not yet answered: the computer thinks again over it.
  match.GoToMove(1);
  PlayerMove(Sq("d2"), Sq("d4"));
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  match.GoToMove(0);
  EXPECT_EQ(History().Current, 2);
  EXPECT_EQ(History().Count, 3);
  match.GoToMove(2);
  EXPECT_EQ(History().Current, 3);
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
}

TEST_F(ChessRulesTest, AFinishedGamesClocksStandStill) {
  SetUpBoard({{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}}, kBlondes);
  PlayerMove(Sq("a1"), Sq("a8"));
  ASSERT_EQ(Game().turnState, TurnState::kGameOver);
  const SceneBoard before = Board();
  Seconds(5);
  EXPECT_EQ(Board().BlondesSeconds, before.BlondesSeconds);
  EXPECT_EQ(Board().BrunettesSeconds, before.BrunettesSeconds);
  EXPECT_EQ(Board().MoveSeconds, before.MoveSeconds);
  EXPECT_FALSE(match.GameInProgress());
}

TEST_F(ChessRulesTest, ASecondClickOnThePickedPiecePutsItDown) {
  ClickSquare(Sq("g1"));
  ASSERT_EQ(Game().SelectedSquare, Sq("g1"));
  ASSERT_TRUE(match.IsTarget(Sq("f3")));
  ClickSquare(Sq("g1"));
  EXPECT_EQ(Game().SelectedSquare, 0);
  EXPECT_FALSE(match.IsTarget(Sq("f3")));
  ClickSquare(Sq("f3"));  // no move without a picked piece
  EXPECT_FALSE(Game().SlideRunning);
}

TEST_F(ChessRulesTest, CheckLastMoveAndHowTheGameEnded) {
  EXPECT_FALSE(match.LastMoveSquares());
  EXPECT_TRUE(match.GameInProgress());
  SetUpBoard({{"e1", 6}, {"a1", 4}, {"e8", -6}, {"h7", -1}}, kBlondes);
  PlayerMove(Sq("a1"), Sq("a8"));
  EXPECT_TRUE(match.SideToMoveInCheck());
  EXPECT_EQ(events.seen.back(), "check");
  EXPECT_EQ(match.LastMoveSquares(), std::make_pair(Sq("a1"), Sq("a8")));
  EXPECT_EQ(match.EndOfGame(), GameEnd::kNotOver);
  struct Case {
    std::initializer_list<testing::Placed> pieces;
    const char* from;
    const char* to;
    GameEnd end;
  };
  const Case cases[] = {
      {{{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}}, "a1", "a8", GameEnd::kCheckmate},
      {{{"b6", 6}, {"d7", 5}, {"a8", -6}}, "d7", "c7", GameEnd::kStalemate},
      {{{"e1", 6}, {"f2", -2}, {"h8", -6}}, "e1", "f2", GameEnd::kBareKings},
  };
  for (const Case& c : cases) {
    SetUpBoard(c.pieces, kBlondes);
    PlayerMove(Sq(c.from), Sq(c.to));
    EXPECT_EQ(match.EndOfGame(), c.end);
  }
}

TEST(MatchTest, WithNobodyListeningTheGamePlaysOn) {
  testing::ScriptedAnalysis analysis;
  testing::FakeTimer1 timer;
  NoGameEvents nobody;
  Match match(analysis, timer, nobody);
  analysis.board = &match.BoardProvider();
  match.NewGame();
  match.BoardClick(Sq("e2"));
  match.BoardClick(Sq("e4"));
  match.FinishSlide();
  EXPECT_EQ(match.GetSquare(Sq("e4")), 1);
  EXPECT_EQ(match.Turn().turnState, TurnState::kComputerThinking);
}

TEST(MatchTest, TwoMatchesPlaySideBySideWithoutTouchingEachOther) {
  testing::ScriptedAnalysis analysisA, analysisB;
  testing::FakeTimer1 timerA, timerB;
  testing::RecordingEvents eventsA, eventsB;
  Match a(analysisA, timerA, eventsA);
  Match b(analysisB, timerB, eventsB);
  analysisA.board = &a.BoardProvider();
  analysisB.board = &b.BoardProvider();
  b.Settings().Army = 2;
  a.NewGame();
  b.NewGame();  // the Blondes open: b's computer thinks first
  a.BoardClick(Sq("e2"));
  a.BoardClick(Sq("e4"));
  a.FinishSlide();
  analysisB.scripted = testing::FindMove(b, Sq("c2"), Sq("c4"));
  for (int second = 0; second < 3; ++second) b.ClockTick();
  b.FinishSlide();
  b.BoardClick(Sq("d7"));
  b.BoardClick(Sq("d5"));
  b.FinishSlide();
  EXPECT_EQ(a.GetSquare(Sq("e4")), 1);
  EXPECT_EQ(a.GetSquare(Sq("d5")), 0);
  EXPECT_EQ(a.GetSquare(Sq("c4")), 0);
  EXPECT_EQ(b.GetSquare(Sq("d5")), -1);
  EXPECT_EQ(b.GetSquare(Sq("c4")), 1);
  EXPECT_EQ(b.GetSquare(Sq("e4")), 0);
  EXPECT_EQ(a.Board().SideToMove, kBrunettes);
  EXPECT_EQ(b.Board().SideToMove, kBlondes);
  EXPECT_EQ(a.Settings().Army, 1);
  // Each analysis reads its own board.
  EXPECT_EQ(CopyGameBoard(a.BoardProvider()).snapshot, a.Board().Squares);
  EXPECT_EQ(CopyGameBoard(b.BoardProvider()).snapshot, b.Board().Squares);
  const SceneBoard clocksOfB = b.Board();
  a.ClockTick();
  EXPECT_EQ(a.Board().BrunettesSeconds, 1);
  EXPECT_EQ(b.Board().BlondesSeconds, clocksOfB.BlondesSeconds);
  EXPECT_EQ(b.Board().BrunettesSeconds, clocksOfB.BrunettesSeconds);
  EXPECT_EQ(eventsA.seen.size(), 3u);
  EXPECT_EQ(eventsB.seen.size(), 6u);
  // Vellara Mode belongs to each match's own settings.
  a.Settings().VellaraMode = 1;
  EXPECT_TRUE(a.Rule().On());
  EXPECT_FALSE(b.Rule().On());
}

}  // namespace
}  // namespace vellara
