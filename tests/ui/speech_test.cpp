// Speech: the key F2 switches it, every completed move is spoken in words (the player's and
// the computer's, with check, mate and draws), the keyboard cursor says its square and piece,
// F3 and F4 speak the position and the clocks. Run against a recording voice.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/match.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/screens.h"
#include "ui/speech_phrases.h"
#include "ui/texts.h"

namespace vellara {
namespace {

using testing::Sq;

// The fixture starts in a game with speech off, the state that F2 switches.
class SpeechTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    StartFromMenu();
  }
  void SwitchSpeechOn() {
    FormKeyPress(kSpeechSwitchKey);
    ASSERT_EQ(Settings().Speech, 1);
    // Clearing the recording after F2 drops the switch's own announcement, so tests count only
    // what follows.
    speech.spoken.clear();
  }
  // The computer's move from `from` to `to`, once its time is up, landed.
  void ComputerMove(int from, int to) {
    analysis.scripted = FindMove(from, to);
    ASSERT_TRUE(analysis.scripted);
    // Waiting MoveTimeLimit seconds lets the scripted move fall due; the assertion makes sure a
    // slide started before FinishSlides lands it.
    Seconds(TheMatch().MoveTimeLimit());
    ASSERT_TRUE(Game().SlideRunning);
    FinishSlides();
  }
};

// The expected texts follow one pattern: piece and origin, then "to" or "takes" with the captured
// piece, then promotion, then check, or mate with the winner, or a draw reason after a full stop;
// castling is named alone, and the armies are spoken as White and Black.
TEST_F(SpeechTest, EveryKindOfMoveIsSpokenInWords) {
  struct Case {
    const char* name;
    std::initializer_list<testing::Placed> pieces;
    Army side;  // the Blondes: the player moves; the Brunettes: the computer
    const char* from;
    const char* to;
    int promotion;  // the piece chosen, 0 none
    const char* spoken;
  };
  // Kings and a pawn that keep every quiet move's game going.
  const Case cases[] = {
      {"pawn",
       {{"e1", 6}, {"e2", 1}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "e2",
       "e4",
       0,
       "Pawn from e2 to e4"},
      {"knight",
       {{"e1", 6}, {"g1", 2}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "g1",
       "f3",
       0,
       "Knight from g1 to f3"},
      {"bishop",
       {{"e1", 6}, {"c1", 3}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "c1",
       "f4",
       0,
       "Bishop from c1 to f4"},
      {"rook",
       {{"e1", 6}, {"a1", 4}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "a1",
       "a4",
       0,
       "Rook from a1 to a4"},
      {"queen",
       {{"e1", 6}, {"d1", 5}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "d1",
       "d3",
       0,
       "Queen from d1 to d3"},
      {"king",
       {{"e1", 6}, {"h2", 1}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "e1",
       "f2",
       0,
       "King from e1 to f2"},
      {"the computer's knight",
       {{"e1", 6}, {"h2", 1}, {"e8", -6}, {"b8", -2}},
       kBrunettes,
       "b8",
       "c6",
       0,
       "Knight from b8 to c6"},
      {"capture",
       {{"e1", 6}, {"e4", 1}, {"d5", -1}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "e4",
       "d5",
       0,
       "Pawn from e4 takes pawn on d5"},
      {"the computer's capture",
       {{"e1", 6}, {"c4", 3}, {"e8", -6}, {"d5", -1}},
       kBrunettes,
       "d5",
       "c4",
       0,
       "Pawn from d5 takes bishop on c4"},
      {"check by a quiet move",
       {{"g1", 6}, {"a1", 4}, {"e8", -6}, {"h7", -1}},
       kBlondes,
       "a1",
       "a8",
       0,
       "Rook from a1 to a8, check"},
      {"the computer's capture with check",
       {{"g1", 6}, {"f2", 3}, {"e8", -6}, {"c5", -5}, {"a7", -1}},
       kBrunettes,
       "c5",
       "f2",
       0,
       "Queen from c5 takes bishop on f2, check"},
      {"mate",
       {{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}},
       kBlondes,
       "a1",
       "a8",
       0,
       "Rook from a1 to a8, checkmate. White wins"},
      {"the computer's mate",
       {{"g1", 6}, {"f2", 1}, {"g2", 1}, {"h2", 1}, {"e8", -6}, {"d8", -4}},
       kBrunettes,
       "d8",
       "d1",
       0,
       "Rook from d8 to d1, checkmate. Black wins"},
      {"castling king side",
       {{"e1", 6}, {"h1", 4}, {"e8", -6}, {"a7", -1}},
       kBlondes,
       "e1",
       "g1",
       0,
       "Castles king side"},
      {"the computer castles queen side",
       {{"e1", 6}, {"h2", 1}, {"e8", -6}, {"a8", -4}},
       kBrunettes,
       "e8",
       "c8",
       0,
       "Castles queen side"},
      {"promotion",
       {{"h1", 6}, {"b7", 1}, {"h6", -6}},
       kBlondes,
       "b7",
       "b8",
       kQueen,
       "Pawn from b7 to b8, promotes to queen"},
      {"promotion by a capture with check",
       {{"h1", 6}, {"b7", 1}, {"a8", -4}, {"c7", -6}, {"h7", -1}},
       kBlondes,
       "b7",
       "a8",
       kKnight,
       "Pawn from b7 takes rook on a8, promotes to knight, check"},
      {"stalemate",
       {{"b6", 6}, {"d7", 5}, {"a8", -6}},
       kBlondes,
       "d7",
       "c7",
       0,
       "Queen from d7 to c7. Stalemate, the game is drawn"},
      {"only the kings remain",
       {{"e1", 6}, {"f2", -2}, {"h8", -6}},
       kBlondes,
       "e1",
       "f2",
       0,
       "King from e1 takes knight on f2. Only the kings remain, the game is drawn"},
  };
  SwitchSpeechOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The window an earlier case's end opened is closed, as " Cancel" closes it.
    Scene().overlayKind = OverlayKind::NoOverlay;
    // SetUpBoard gives the move to the case's side, and the recording is cleared after it so only
    // the move's own words remain.
    SetUpBoard(c.pieces, c.side);
    speech.spoken.clear();
    // For the Brunettes' cases the scripted computer moves instead of the player.
    if (c.side == kBlondes) {
      PlayerMove(Sq(c.from), Sq(c.to));
      if (c.promotion != 0) {
        ASSERT_EQ(Game().turnState, TurnState::kChoosePromotion);
        EXPECT_TRUE(speech.spoken.empty());  // the move is not complete without its piece
        TheMatch().SetPromotionChoice(c.promotion);
        TheMatch().ChoosePromotion();
      }
    } else {
      ComputerMove(Sq(c.from), Sq(c.to));
    }
    // Printing all texts on failure shows what was said when the count is wrong.
    ASSERT_EQ(speech.spoken.size(), 1u) << ::testing::PrintToString(speech.Texts());
    EXPECT_EQ(speech.spoken[0].text, c.spoken);
    EXPECT_EQ(speech.spoken[0].turn, SpeechTurn::kQueued);  // the reply waits for the move
  }
}

TEST_F(SpeechTest, OffUntilF2AndF2SaysWhichWay) {
  PlayerMove(Sq("e2"), Sq("e4"));
  FormKeyPress(kArrowUpKey);
  FormKeyPress(kSpeakPositionKey);
  FormKeyPress(kSpeakClocksKey);
  // With speech off, the cursor, position and clock keys say nothing.
  EXPECT_TRUE(speech.spoken.empty());

  FormKeyPress(kSpeechSwitchKey);
  EXPECT_EQ(Settings().Speech, 1);
  ASSERT_EQ(speech.spoken.size(), 1u);
  EXPECT_EQ(speech.spoken[0].text, kSpokenSpeechOn);
  // Switching on interrupts whatever is being spoken and also shows a notice.
  EXPECT_EQ(speech.spoken[0].turn, SpeechTurn::kInterrupting);
  EXPECT_EQ(TheScene().Notice().Text(), kSpeechOnNotice);
  ComputerMove(Sq("e7"), Sq("e5"));
  EXPECT_EQ(speech.Last(), "Pawn from e7 to e5");

  FormKeyPress(kSpeechSwitchKey);
  EXPECT_EQ(Settings().Speech, 2);
  EXPECT_EQ(speech.Last(), kSpokenSpeechOff);
  EXPECT_EQ(speech.spoken.back().turn, SpeechTurn::kInterrupting);
  EXPECT_EQ(TheScene().Notice().Text(), kSpeechOffNotice);
  const std::size_t count = speech.spoken.size();
  PlayerMove(Sq("g1"), Sq("f3"));
  // Once speech is off, a completed move adds nothing.
  EXPECT_EQ(speech.spoken.size(), count);

  // On the title too, and the switch is a setting kept with the others.
  BackToMenu(TheScene());
  FormKeyPress(kSpeechSwitchKey);
  EXPECT_EQ(Settings().Speech, 1);
  EXPECT_EQ(speech.Last(), kSpokenSpeechOn);
  // The position and the clocks belong to the game screen.
  FormKeyPress(kSpeakPositionKey);
  FormKeyPress(kSpeakClocksKey);
  // On the title F3 and F4 add nothing, so the last utterance is still the switch's.
  EXPECT_EQ(speech.Last(), kSpokenSpeechOn);
}

// The speech keys are not the typed move's, even with its line open.
TEST_F(SpeechTest, TheSpeechKeysPassTheTypedMovesLine) {
  FormKeyPress('N');
  ASSERT_TRUE(Scene().typedMove.open);
  FormKeyPress(kSpeechSwitchKey);
  EXPECT_EQ(Settings().Speech, 1);
  // F4 speaks even with the typed line open, and the line keeps only "N".
  FormKeyPress(kSpeakClocksKey);
  EXPECT_EQ(speech.Last(), "White's clock 0 seconds, Black's clock 0 seconds");
  EXPECT_EQ(Scene().typedMove.text, "N");
}

TEST_F(SpeechTest, TheCursorSaysItsSquareAndWhatStandsThere) {
  SwitchSpeechOn();
  const struct {
    char key;
    const char* spoken;
  } steps[] = {
      {kArrowUpKey, "e2, white pawn"},  // the cursor appears on the king's pawn
      {kArrowUpKey, "e3, empty"},
      {kArrowRightKey, "f3, empty"},
      {kArrowUpKey, "f4, empty"},
      {kArrowUpKey, "f5, empty"},
      {kArrowUpKey, "f6, empty"},
      {kArrowUpKey, "f7, black pawn"},
      {kArrowUpKey, "f8, black bishop"},
      {kArrowUpKey, "f8, black bishop"},  // the edge: said again where it stays
      {kArrowLeftKey, "e8, black king"},
  };
  for (const auto& step : steps) {
    FormKeyPress(step.key);
    EXPECT_EQ(speech.Last(), step.spoken);
    // Each key gives one interrupting utterance, so the total equals the number of steps.
    EXPECT_EQ(speech.spoken.back().turn, SpeechTurn::kInterrupting);
  }
  EXPECT_EQ(speech.spoken.size(), std::size(steps));
}

TEST_F(SpeechTest, ThePromotionChoiceIsSpokenAsItMoves) {
  SwitchSpeechOn();
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"h6", -6}}, kBlondes);
  PlayerMove(Sq("b7"), Sq("b8"));
  ASSERT_EQ(Game().turnState, TurnState::kChoosePromotion);
  speech.spoken.clear();
  // The first Down shows the choice on the queen, the next two move to rook and bishop and Up
  // returns to rook; Enter then chooses it and completes the move.
  for (const char key : {kArrowDownKey, kArrowDownKey, kArrowDownKey, kArrowUpKey})
    FormKeyPress(key);
  EXPECT_EQ(speech.Texts(), (std::vector<std::string>{"Queen", "Rook", "Bishop", "Rook"}));
  FormKeyPress(kEnterKey);
  EXPECT_EQ(speech.Last(), "Pawn from b7 to b8, promotes to rook");
}

TEST_F(SpeechTest, F3SpeaksThePositionAndF4TheClocks) {
  SwitchSpeechOn();
  SetUpBoard({{"g1", 6},
              {"f1", 4},
              {"a2", 1},
              {"b2", 1},
              {"c3", 1},
              {"e5", 2},
              {"g8", -6},
              {"d8", -5},
              {"a8", -4},
              {"h8", -4},
              {"h7", -1}},
             kBlondes);
  // Each army is listed as king, queen, rook, knight, pawn, a plural naming all its squares joined
  // by "and", then who is to move.
  FormKeyPress(kSpeakPositionKey);
  EXPECT_EQ(speech.Last(),
            "White: king g1, rook f1, knight e5, pawns a2, b2 and c3. "
            "Black: king g8, queen d8, rooks a8 and h8, pawn h7. White to move");
  EXPECT_EQ(speech.spoken.back().turn, SpeechTurn::kInterrupting);

  const struct {
    std::int32_t white, black;
    const char* spoken;
  } clocks[] = {
      {0, 0, "White's clock 0 seconds, Black's clock 0 seconds"},
      {1, 60, "White's clock 1 second, Black's clock 1 minute"},
      {61, 125, "White's clock 1 minute and 1 second, Black's clock 2 minutes and 5 seconds"},
      {3600 + 120 + 7, 7200,
       "White's clock 1 hour, 2 minutes and 7 seconds, Black's clock 2 hours"},
  };
  // Clocks are read in hours, minutes and seconds, leaving out zero parts but saying "0 seconds"
  // for an empty clock: 3727 is 1 hour, 2 minutes and 7 seconds, and 7200 is just 2 hours.
  for (const auto& c : clocks) {
    Board().BlondesSeconds = c.white;
    Board().BrunettesSeconds = c.black;
    FormKeyPress(kSpeakClocksKey);
    EXPECT_EQ(speech.Last(), c.spoken);
  }
}

TEST_F(SpeechTest, AnEndReachedAgainByReplayingIsSpokenAgain) {
  SwitchSpeechOn();
  SetUpBoard({{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}}, kBlondes);
  PlayerMove(Sq("a1"), Sq("a8"));
  ASSERT_EQ(Game().turnState, TurnState::kGameOver);
  speech.spoken.clear();
  TheMatch().MoveBack();
  // Stepping back says nothing, and stepping forward into the mate speaks only the ending, not the
  // move.
  TheMatch().MoveForward();
  EXPECT_EQ(speech.Texts(), (std::vector<std::string>{"Checkmate. White wins"}));
}

// FillPhrase replaces each {name} found in the map, as often as it occurs, and leaves unknown
// names, empty braces, stray braces and an unclosed brace as written.
TEST(SpeechPhrasesTest, PlacesAreFilledByNameAndOthersLeftAsWritten) {
  const struct {
    const char* pattern;
    const char* filled;
  } cases[] = {
      {"{piece} from {from} to {to}", "Knight from g1 to f3"},
      {"{to} then {to}", "f3 then f3"},  // a place used twice
      {"{army} wins", "{army} wins"},    // a place not given stays
      {"open {piece", "open {piece"},    // a brace not closed
      {"no places", "no places"},        //
      {"{}{piece}}", "{}Knight}"},       // empty and stray braces
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FillPhrase(c.pattern, {{"piece", "Knight"}, {"from", "g1"}, {"to", "f3"}}), c.filled)
        << c.pattern;
  }
}

}  // namespace
}  // namespace vellara
