/*
 * Tests a match's board through the MatchTest fixture. Moves enter as two board clicks for the
 * player, or as a scripted analysis result for the computer. Each lands only when its slide
 * finishes, and a pending promotion is settled before the next step. The tests cover new-game
 * resets, taking back and replaying along the move history, castling rooks, promotion targets,
 * squares outside the board, MoveHistory's growth past its first capacity, and the board copy the
 * engine reads.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match.h"
#include "game_doubles.h"

namespace vellara {
namespace {

using testing::Sq;
using Seen = std::vector<std::string>;

// Adds Apply, which plays one legal move for whichever side is to move and leaves the board with
// the move landed.
class BoardTest : public testing::MatchTest {
 protected:
  // A legal move of the side to move, landed: the player's by its squares (a promotion to
  // `kind`), the computer's when its time is up.
  void Apply(int from, int to, int kind = 0) {
    const auto move = FindMove(from, to, kind);
    // A failed ASSERT here only leaves Apply, so the calling test carries on after a failure.
    ASSERT_TRUE(move) << from << "-" << to;
    // Whether the side to move is the player's army decides between clicking the squares and
    // scripting the computer's move.
    if (Board().SideToMove == match.PlayerArmy()) {
      match.BoardClick(from);
      match.BoardClick(to);
    } else {
      // The computer's move is taken from the analysis double's scripted field, so it has to be
      // set before the computer move starts.
      analysis.scripted = move;
      match.StartComputerMove();
    }
    // Either path must have started a slide; FinishSlide then lands the piece.
    ASSERT_TRUE(Game().SlideRunning);
    match.FinishSlide();
    // A promotion waits in kChoosePromotion until a kind is set and confirmed; kind is only used
    // here.
    if (Game().turnState == TurnState::kChoosePromotion) {
      match.SetPromotionChoice(kind);
      match.ChoosePromotion();
    }
  }
};

TEST_F(BoardTest, NewGameStartsFromTheInitialPositionWithThePlayersArmy) {
  for (int army : {1, 2}) {
    Settings().Army = army;
    // Clock, picked piece and a played move are dirtied first so that NewGame has something to
    // reset.
    Board().BlondesSeconds = 7;
    Board().MoveSeconds = 3;
    Game().PickedPiece = 5;
    match.NewGame();
    Apply(Sq("e2"), Sq("e4"));
    analysis.Restart(0);
    match.NewGame();
    EXPECT_EQ(Board().Squares, kStartSnapshot);
    EXPECT_EQ(Board().SideToMove, kBlondes);  // the Blondes always open
    // Slots 0 and 7 hold 10800 and 300 seconds, the same values the clock test expects for
    // time-limit settings 0 and 7.
    EXPECT_EQ(Board().MoveTimeLimits[0], 10800);
    EXPECT_EQ(Board().MoveTimeLimits[7], 300);
    EXPECT_EQ(Board().BlondesSeconds, 0);
    EXPECT_EQ(Board().MoveSeconds, 0);
    EXPECT_EQ(Game().PickedPiece, 0);
    EXPECT_EQ(History().Count, 0);
    if (army == 1) {
      EXPECT_FALSE(analysis.running);  // the player's turn, and no best variant to show
      EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
    } else {
      EXPECT_TRUE(analysis.running);  // the computer opens
      EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
    }
  }
}

TEST_F(BoardTest, NewGameEndsASlideUnderWay) {
  match.NewGame();
  ClickSquare(Sq("e2"));
  ClickSquare(Sq("e4"));
  ASSERT_TRUE(Game().SlideRunning);
  timer.enabled = false;  // as during the computer's slide
  Game().PromotionChoice = 3;
  // NewGame must stop the slide, clear the promotion choice and re-enable the timer.
  match.NewGame();
  EXPECT_FALSE(Game().SlideRunning);
  EXPECT_EQ(Game().PromotionChoice, 0);
  EXPECT_TRUE(timer.enabled);
  // Nothing from the cancelled e2-e4 lands on the board afterwards.
  FinishSlides();
  EXPECT_EQ(Board().Squares, kStartSnapshot);
}

TEST_F(BoardTest, HistoryEndsChangeNothing) {
  match.NewGame();
  events.seen.clear();
  // At the start of the history, stepping back changes nothing and sends no event.
  match.MoveBack();
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(History().Current, 0);
  EXPECT_TRUE(events.seen.empty());
  Apply(Sq("e2"), Sq("e4"));
  const BoardSnapshot after = Board().Squares;
  events.seen.clear();
  // At the end of the history, stepping forward changes nothing and sends no event.
  match.MoveForward();
  EXPECT_EQ(Board().Squares, after);
  EXPECT_EQ(History().Current, 1);
  EXPECT_TRUE(events.seen.empty());
}

TEST_F(BoardTest, ANewMoveDropsTheReplayTail) {
  match.NewGame();
  Apply(Sq("e2"), Sq("e4"));
  Apply(Sq("e7"), Sq("e5"));
  match.MoveBack();  // the reply and the player's move
  EXPECT_EQ(History().Current, 0);
  EXPECT_EQ(History().Count, 2);
  EXPECT_EQ(Board().SideToMove, kBlondes);
  // A new move from Current 0 drops the stored reply, so Count falls from 2 to 1.
  Apply(Sq("d2"), Sq("d4"));
  EXPECT_EQ(History().Count, 1);
  match.MoveForward();
  EXPECT_EQ(History().Current, 1);
  // Stepping forward rebuilds the board exactly as replaying the shortened history does.
  EXPECT_EQ(Board().Squares, ReplayedHistory());
}

TEST_F(BoardTest, TakeBackAndReplayAreRefusedWhileAPieceSlidesOrAPromotionWaits) {
  match.NewGame();
  Apply(Sq("e2"), Sq("e4"));
  const BoardSnapshot before = Board().Squares;
  // Both turn states refuse a take-back.
  for (TurnState turn : {TurnState::kComputerSlides, TurnState::kChoosePromotion}) {
    Game().turnState = turn;
    match.MoveBack();
    EXPECT_EQ(Board().Squares, before);
  }
  Game().turnState = TurnState::kPlayerMove;
  // A running slide alone, even on the player's turn, also refuses it.
  Game().SlideRunning = true;
  match.MoveBack();
  EXPECT_EQ(Board().Squares, before);
  Game().SlideRunning = false;
  // A finished game does not refuse: the take-back reopens play on the player's turn.
  Game().turnState = TurnState::kGameOver;
  match.MoveBack();
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

TEST_F(BoardTest, TakingBackAPromotionWithCaptureRestoresPawnAndVictim) {
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"a8", -4}, {"h8", -6}}, kBlondes);
  const BoardSnapshot start = Board().Squares;
  Apply(Sq("b7"), Sq("a8"), kQueen);
  // Code 5 is the queen just chosen; pieces are signed by side, positive for the Blondes.
  EXPECT_EQ(match.GetSquare(Sq("a8")), 5);
  events.seen.clear();
  match.MoveBack();
  EXPECT_EQ(match.GetSquare(Sq("b7")), 1);
  EXPECT_EQ(match.GetSquare(Sq("a8")), -4);
  EXPECT_EQ(Board().Squares, start);
  EXPECT_EQ(Board().SideToMove, 1);
  EXPECT_EQ(Game().PickedPiece, 1);
  // The take-back sends exactly one event.
  EXPECT_EQ(events.seen, Seen{"taken back"});
}

TEST_F(BoardTest, ReplayingAPromotionPlacesTheChosenKind) {
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"h8", -6}}, kBlondes);
  Apply(Sq("b7"), Sq("b8"), kKnight);
  match.MoveBack();
  match.MoveForward();
  // Replay puts down the recorded knight (code 2) without asking again for a choice.
  EXPECT_EQ(match.GetSquare(Sq("b8")), 2);
  EXPECT_EQ(match.GetSquare(Sq("b7")), 0);
}

TEST_F(BoardTest, CastlingRooksJumpOnArrivalAndReturnOnTakeBack) {
  struct Case {
    int king, from, to, corner, beside;
  };
  const Case cases[] = {
      {6, Sq("e1"), Sq("g1"), Sq("h1"), Sq("f1")},
      {6, Sq("e1"), Sq("c1"), Sq("a1"), Sq("d1")},
      {-6, Sq("e8"), Sq("g8"), Sq("h8"), Sq("f8")},
      {-6, Sq("e8"), Sq("c8"), Sq("a8"), Sq("d8")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    Settings().Army = c.king > 0 ? 1 : 2;  // the castling side is the player's
    SetUpBoard({{"e1", 6},
                {"a1", 4},
                {"h1", 4},
                {"a2", 1},
                {"h2", 1},
                {"e8", -6},
                {"a8", -4},
                {"h8", -4},
                {"a7", -1},
                {"h7", -1}},
               c.king > 0 ? kBlondes : kBrunettes);
    const BoardSnapshot start = Board().Squares;
    Apply(c.from, c.to);
    EXPECT_EQ(match.GetSquare(c.to), c.king);
    // c.king / 6 * 4 gives the castling side's rook code: 6 / 6 * 4 = 4, and -6 / 6 * 4 = -4.
    EXPECT_EQ(match.GetSquare(c.beside), c.king / 6 * 4);
    EXPECT_EQ(match.GetSquare(c.corner), 0);
    match.MoveBack();
    // The take-back returns the rook to its corner along with the king.
    EXPECT_EQ(Board().Squares, start);
    match.MoveForward();
    EXPECT_EQ(match.GetSquare(c.beside), c.king / 6 * 4);
    EXPECT_EQ(match.GetSquare(c.corner), 0);
  }
}

TEST_F(BoardTest, OnlyAKingFromItsHomeSquareTakesARookAlong) {
  SetUpBoard({{"d1", 6}, {"a1", 4}, {"h8", -6}}, kBlondes);
  // The king is not on e1, so the rook on a1 stays put and d1 stays empty.
  Apply(Sq("d1"), Sq("c1"));
  EXPECT_EQ(match.GetSquare(Sq("a1")), 4);
  EXPECT_EQ(match.GetSquare(Sq("d1")), 0);
  SetUpBoard({{"e1", 4}, {"g2", 6}, {"a1", 4}, {"h8", -6}}, kBlondes);
  // The piece moving two squares from e1 is a rook, so no rook is taken along.
  Apply(Sq("e1"), Sq("c1"));  // a rook, not a king
  EXPECT_EQ(match.GetSquare(Sq("a1")), 4);
  EXPECT_EQ(match.GetSquare(Sq("d1")), 0);
}

// Of the four promotions onto a square the last in the engine's list is kept; the player's
// choice replaces its kind later.
TEST_F(BoardTest, ComputeTargetsFlagsEachPromotionSquareOnce) {
  // The pawn on b7 can push to b8 or capture on a8, each as one of four promotions.
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"a8", -4}, {"h6", -6}}, kBlondes);
  ASSERT_TRUE(match.ComputeTargets(Sq("b7")));
  int flagged = 0;
  for (int s = 1; s <= 64; ++s) flagged += match.IsTarget(s) ? 1 : 0;
  // Only two squares are flagged, although the engine lists four moves for each of them.
  EXPECT_EQ(flagged, 2);
  EXPECT_TRUE(match.IsTarget(Sq("a8")));
  EXPECT_TRUE(match.IsTarget(Sq("b8")));
  // special 1 marks a promotion; the exact kind kept depends on the engine's order, so only its
  // range is checked.
  EXPECT_EQ(match.TargetMoveAt(Sq("b8")).special, 1);
  EXPECT_GE(match.TargetMoveAt(Sq("b8")).kind, kKnight);
  EXPECT_EQ(match.TargetMoveAt(Sq("a8")).captured, kRook);
}

TEST_F(BoardTest, ComputeTargetsWithoutMovesClearsEveryFlag) {
  match.NewGame();
  ASSERT_TRUE(match.ComputeTargets(Sq("g1")));
  EXPECT_FALSE(match.ComputeTargets(Sq("a1")));  // the rook is shut in
  // The failed call also clears the flags set by the earlier g1 call.
  for (int s = 1; s <= 64; ++s) EXPECT_FALSE(match.IsTarget(s)) << s;
  // Squares are numbered 1 to 64, so 0 and 65 yield no targets.
  EXPECT_FALSE(match.ComputeTargets(0));
  EXPECT_FALSE(match.ComputeTargets(65));
}

TEST_F(BoardTest, SquaresOutsideTheBoardAreIgnored) {
  match.NewGame();
  // Writes outside 1 to 64 are dropped without touching the board.
  match.SetSquare(0, 5);
  match.SetSquare(65, 5);
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(match.GetSquare(0), 0);
  EXPECT_EQ(match.GetSquare(65), 0);
  EXPECT_FALSE(match.IsTarget(-3));
  EXPECT_EQ(match.TargetMoveAt(99), EngineMove{});
}

TEST(MoveHistoryTest, GrowsPastItsFirst1024HalfMoves) {
  MoveHistory history;
  for (int i = 0; i < 1030; ++i) {
    // from is i % 120, so entries can be told apart; entry 1024 holds 1024 % 120 = 64.
    HistoryAppend(history, EngineMove{static_cast<Cell>(i % 120), 0, 1, 0, 0, 0});
  }
  EXPECT_EQ(history.Count, 1030);
  EXPECT_EQ(history.Current, 1030);
  EXPECT_GE(history.Entries.size(), 1030u);
  EXPECT_EQ(history.Entries[1024].from, 1024 % 120);
  EXPECT_EQ(history.Entries[5].from, 5);
  // The kind is set on the last entry, index 1029.
  HistorySetPromotion(history, kRook);
  EXPECT_EQ(history.Entries[1029].kind, kRook);
  HistoryClear(history);
  EXPECT_EQ(history.Count, 0);
  // Clearing shrinks Entries back to kHistoryCapacity with every slot zeroed.
  EXPECT_EQ(history.Entries.size(), kHistoryCapacity);
  EXPECT_EQ(history.Entries[5], EngineMove{});
}

TEST(MoveHistoryTest, SetPromotionIgnoresAnEmptyHistoryAndOtherKinds) {
  MoveHistory history;
  HistorySetPromotion(history, kQueen);  // nothing recorded: no write before the first entry
  EXPECT_EQ(history.Entries[0], EngineMove{});
  HistoryAppend(history, EngineMove{1, 2, 5, 0, 1, 0});
  // King and pawn are not kinds a pawn promotes to, so both calls leave kind 5 in place.
  HistorySetPromotion(history, kKing);
  HistorySetPromotion(history, kPawn);
  EXPECT_EQ(history.Entries[0].kind, 5);
}

TEST_F(BoardTest, TheEngineReadsTheGameBoard) {
  match.NewGame();
  Apply(Sq("e2"), Sq("e4"));
  const BoardCopy copy = CopyGameBoard(match.BoardProvider());
  EXPECT_EQ(copy.snapshot, Board().Squares);
  // After the Blondes' e2-e4, the copy gives the side to move as -1.
  EXPECT_EQ(copy.side, -1);
}

}  // namespace
}  // namespace vellara
