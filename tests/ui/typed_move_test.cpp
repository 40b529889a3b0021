// Moves typed on the keyboard: the line opens on a letter that can begin a move, SAN and
// coordinates are read against the game's legal moves, Enter plays as two clicks would,
// and an entry that names no move, or more than one, leaves the game alone and says why.
#include "ui/typed_move.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "game/match.h"
#include "recorded_frame.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/presentation.h"
#include "ui/render/interface_style.h"
#include "ui/screens.h"
#include "ui/status_notice.h"
#include "ui/text_catalog.h"

namespace vellara {
namespace {

using testing::Sq;

class TypedMoveTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    StartFromMenu();
  }
  void Type(const std::string& keys) {
    for (const char key : keys) FormKeyPress(key);
  }
  void Enter() { FormKeyPress(kEnterKey); }
  const StatusNotice& Notice() { return TheScene().Notice(); }
  EnglishCatalog english_;
};

TEST_F(TypedMoveTest, SanAndCoordinatesPlayTheMoveTheyName) {
  struct Case {
    const char* typed;
    const char* from;
    const char* to;
  };
  const Case cases[] = {{"e4", "e2", "e4"},   {"Nf3", "g1", "f3"},  {"e2e4", "e2", "e4"},
                        {"Nc3", "b1", "c3"},  {"g1h3", "g1", "h3"}, {"d3", "d2", "d3"},
                        {"Ng1f3", "g1", "f3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    NewSceneGame(TheScene());
    Type(c.typed);
    EXPECT_TRUE(Scene().typedMove.open);
    EXPECT_EQ(Scene().typedMove.text, c.typed);
    Enter();
    EXPECT_FALSE(Scene().typedMove.open);
    ASSERT_TRUE(Game().SlideRunning);
    EXPECT_EQ(Game().SlideFromSquare, Sq(c.from));
    EXPECT_EQ(Game().SlideToSquare, Sq(c.to));
    FinishSlides();
    EXPECT_NE(Board().Squares[static_cast<std::size_t>(Sq(c.to) - 1)], 0);
    EXPECT_EQ(Board().SideToMove, kBrunettes);
  }
}

TEST_F(TypedMoveTest, AnEntryThatNamesNoMoveOrMoreThanOneSaysWhyAndChangesNothing) {
  // Knights on b1 and f3 can both reach d2.
  SetUpBoard({{"e1", 6}, {"e8", -6}, {"b1", 2}, {"f3", 2}, {"a7", -1}}, kBlondes);
  struct Case {
    const char* typed;
    std::string notice;
  };
  const Case cases[] = {
      {"Nd2", "Nd2 fits more than one piece: add its file or rank, as in Nbd2"},
      {"Kz3", "Not a move: Kz3 (type e4, Nf3, O-O or e2e4)"},
      {"e9", "Not a move: e9 (type e4, Nf3, O-O or e2e4)"},
      {"Qd1", "Qd1 is not a legal move here"},  // no queen
      {"Nb5", "Nb5 is not a legal move here"},  // no knight reaches it
      {"O-O", "O-O is not a legal move here"},  // no rook
  };
  const BoardSnapshot before = Board().Squares;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    Enter();
    EXPECT_FALSE(Game().SlideRunning);
    EXPECT_EQ(Board().Squares, before);
    EXPECT_TRUE(Notice().Shown());
    EXPECT_EQ(Notice().Text(), c.notice);
  }
}

TEST_F(TypedMoveTest, TheAddedFileSettlesWhichKnightGoes) {
  SetUpBoard({{"e1", 6}, {"e8", -6}, {"b1", 2}, {"f3", 2}, {"a7", -1}}, kBlondes);
  Type("Nbd2");
  Enter();
  ASSERT_TRUE(Game().SlideRunning);
  EXPECT_EQ(Game().SlideFromSquare, Sq("b1"));
  EXPECT_EQ(Game().SlideToSquare, Sq("d2"));
}

TEST_F(TypedMoveTest, TheLineEditsAndKeepsTheKeysThatAreItsOwn) {
  const double scale = Scene().FigureScale;
  Type("Nf");
  FormKeyPress('1');  // a rank on the line, not "figures larger"
  EXPECT_EQ(Scene().typedMove.text, "Nf1");
  EXPECT_DOUBLE_EQ(Scene().FigureScale, scale);
  FormKeyPress(kBackspaceKey);
  FormKeyPress('3');
  EXPECT_EQ(Scene().typedMove.text, "Nf3");
  FormKeyPress('0');  // not "a new game"
  FormKeyPress('M');  // not the "Moves" window
  EXPECT_EQ(Scene().typedMove.text, "Nf30M");
  EXPECT_EQ(Scene().overlayKind, OverlayKind::NoOverlay);
  for (int i = 0; i < 5; ++i) FormKeyPress(kBackspaceKey);  // emptied: the line closes
  EXPECT_FALSE(Scene().typedMove.open);
  Type("e");
  FormKeyPress(kEscapeKey);  // Esc closes the line and stays in the game
  EXPECT_FALSE(Scene().typedMove.open);
  EXPECT_EQ(Scene().screenMode, ScreenMode::Game);
  EXPECT_FALSE(Game().SlideRunning);
  // Letters that begin no move are the game's keys as before; a long entry stops growing.
  FormKeyPress('x');
  EXPECT_FALSE(Scene().typedMove.open);
  Type("abcdefghabcdefgh");
  EXPECT_EQ(Scene().typedMove.text.size(), kTypedMoveLength);
}

TEST_F(TypedMoveTest, ATypedPromotionTakesItsPieceWithoutTheChooser) {
  struct Case {
    const char* typed;
    int kind;
  };
  const Case cases[] = {{"b8=N", 2}, {"b8R", 4}, {"b7b8b", 3}, {"b8", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUpBoard({{"e1", 6}, {"h8", -6}, {"b7", 1}}, kBlondes);
    Type(c.typed);
    Enter();
    ASSERT_TRUE(Game().SlideRunning);
    FinishSlides();
    EXPECT_NE(Game().turnState, TurnState::kChoosePromotion);
    EXPECT_EQ(Board().Squares[static_cast<std::size_t>(Sq("b8") - 1)], c.kind);
  }
}

TEST_F(TypedMoveTest, OutOfTurnOrAfterTheEndTheMoveWaits) {
  Type("e4");
  Enter();
  FinishSlides();
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  Type("d4");
  Enter();
  EXPECT_EQ(Notice().Text(), kTypedMoveNotYourTurn);
  EXPECT_FALSE(Game().SlideRunning);
  Game().turnState = TurnState::kGameOver;
  Type("d4");
  Enter();
  EXPECT_EQ(Notice().Text(), kTypedMoveGameOver);
}

TEST_F(TypedMoveTest, TheLineShowsOnTheStatusLineAndLeavesWithTheScreen) {
  testing::RecordingScene recording;
  recording.AddSceneImages();
  recording.AddFonts();
  Type("Nf");
  const auto frame = recording.Render(TheScene());
  const auto runs = frame.TextsEqual(std::string(kTypedMovePrompt) + "Nf_");
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back().x, 17);
  EXPECT_EQ(runs.back().y, 726);
  EXPECT_EQ(runs.back().top, kStyleCream);
  // Leaving the game screen drops the half-typed move.
  BackToMenu(TheScene());
  StartGame(TheScene());
  EXPECT_FALSE(Scene().typedMove.open);
  EXPECT_TRUE(Scene().typedMove.text.empty());
}

// A catalog with the translations given, English for the rest.
class MapCatalog final : public TextCatalog {
 public:
  explicit MapCatalog(std::map<std::string, std::string, std::less<>> texts)
      : texts_(std::move(texts)) {}
  std::string_view Translate(std::string_view english) const override {
    const auto found = texts_.find(english);
    return found == texts_.end() ? english : std::string_view(found->second);
  }

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

TEST_F(TypedMoveTest, InGermanTheMovesAreTypedWithGermanLetters) {
  const MapCatalog german(std::map<std::string, std::string, std::less<>>{{"NBRQK", "SLTDK"}});
  TheScene().UseCatalog(german);
  FormKeyPress('N');  // not a German piece letter: no line
  EXPECT_FALSE(Scene().typedMove.open);
  Type("Sf3");
  Enter();
  ASSERT_TRUE(Game().SlideRunning);
  EXPECT_EQ(Game().SlideFromSquare, Sq("g1"));
  FinishSlides();
  // A promotion in coordinates with the German queen's letter, and in SAN with the rook's.
  for (const auto& [typed, kind] : {std::pair{"b7b8d", 5}, std::pair{"b8=T", 4}}) {
    SCOPED_TRACE(typed);
    SetUpBoard({{"e1", 6}, {"h8", -6}, {"b7", 1}}, kBlondes);
    Type(typed);
    Enter();
    FinishSlides();
    EXPECT_EQ(Board().Squares[static_cast<std::size_t>(Sq("b8") - 1)], kind);
  }
  TheScene().UseCatalog(english_);
}

TEST(TypedPieceLettersTest, OnlyFiveDistinctCapitalsOtherThanOAreTaken) {
  const std::pair<const char*, const char*> cases[] = {
      {"SLTDK", "SLTDK"}, {"CFTDR", "CFTDR"}, {"SLTD", "NBRQK"}, {"SLTDS", "NBRQK"},
      {"SLTDO", "NBRQK"}, {"slTDK", "NBRQK"}, {"", "NBRQK"},     {"SLTDK ", "NBRQK"}};
  for (const auto& [letters, usable] : cases)
    EXPECT_EQ(UsablePieceLetters(letters), usable) << letters;
  EXPECT_EQ(EnglishSan("Sxd5+", "SLTDK"), "Nxd5+");
  EXPECT_EQ(EnglishSan("Rf1", "CFTDR"), "Kf1");  // French R is the king
  EXPECT_EQ(EnglishSan("e7e8c", "CFTDR"), "e7e8n");
  EXPECT_EQ(EnglishSan("e4", "SLTDK"), "e4");
}

}  // namespace
}  // namespace vellara
