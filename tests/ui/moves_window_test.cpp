// The "Moves" window: opened by its toolbar slot and a key, closed by Esc or a click
// outside; the moves in numbered rows with the opening's name, the current move lit; a
// click on a move goes there by the player's turns; a long game scrolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/match.h"
#include "game/openings.h"
#include "game/saved_game.h"
#include "recorded_frame.h"
#include "scene_doubles.h"
#include "ui/font_text.h"
#include "ui/input.h"
#include "ui/moves_window.h"
#include "ui/texts.h"

namespace vellara {
namespace {

using testing::Sq;
using Layout = MovesWindowLayout;
using Part = MovesWindowHit::Part;

// Both knights out and home again, ten times over: 40 moves of 80 half-moves.
std::string KnightShuffles() {
  std::string moves;
  for (int i = 0; i < 10; ++i) moves += "g1f3 g8f6 f3g1 f6g8 b1c3 b8c6 c3b1 c6b8 ";
  return moves;
}

class MovesWindowTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    recording_.AddSceneImages();
    recording_.AddFonts();
    StartFromMenu();
  }
  // The game from the initial position with these moves (coordinates), `onBoard` of them
  // played (all with -1), the player's turn or the game's end.
  void Resume(const std::string& moves, int onBoard = -1) {
    int count = 0;
    for (char c : moves) count += c == ' ' ? 1 : 0;
    const int played = onBoard < 0 ? count : onBoard;
    const std::string text =
        "vellara-chess game 1\ndate = 2026.12.13\nplayer = blondes\n"
        "vellara-mode = no\ndifficulty = medium\ntime-limit = none\n"
        "start = " +
        std::string("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1") +
        "\nmoves = " + moves + "\non-board = " + std::to_string(played) +
        "\nto-move = " + (played % 2 == 0 ? "blondes" : "brunettes") +
        "\nblondes-seconds = 0\nbrunettes-seconds = 0\nmove-seconds = 0\n";
    const SavedGameRead read = ReadSavedGame(text);
    ASSERT_TRUE(read.game) << read.problem;
    TheMatch().ResumeGame(*read.game);
  }
  testing::RecordedFrame Frame() { return recording_.Render(TheScene()); }
  bool Open() { return Scene().overlayKind == OverlayKind::MovesWindow; }
  void Wheel(int steps) { FormMouseWheel(TheScene(), steps); }

  testing::RecordingScene recording_;
};

TEST_F(MovesWindowTest, OpensByItsSlotAndKeyAndClosesByEscOrAClickOutside) {
  ClickToolbar(kMovesToolbarSlot);
  EXPECT_TRUE(Open());  // the click that opened it does not close it
  EXPECT_EQ(Scene().ToolbarHover, 0);
  // A click outside closes it and does nothing else: the board under it is not played.
  Click(SquareCentre(Sq("e2")));
  EXPECT_FALSE(Open());
  EXPECT_EQ(Game().SelectedSquare, 0);
  FormKeyPress('m');
  EXPECT_TRUE(Open());
  FormKeyPress('0');  // keys of the game do nothing while it is open
  FormKeyPress(kEscapeKey);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Scene().screenMode, ScreenMode::Game);  // Esc closed only the window
  FormKeyPress('M');
  FormKeyPress('m');
  EXPECT_FALSE(Open());
  // A click inside on no move keeps it open.
  FormKeyPress('m');
  Click({Layout::kLeft + 20, Layout::kTop + 20});
  EXPECT_TRUE(Open());
  // Not while a promotion piece is chosen, as the toolbar does not react then.
  FormKeyPress(kEscapeKey);
  SetUpBoard({{"h1", 6}, {"b7", 1}, {"h6", -6}}, kBlondes);
  PlayerMove(Sq("b7"), Sq("b8"));
  ASSERT_EQ(Game().turnState, TurnState::kChoosePromotion);
  FormKeyPress('m');
  EXPECT_FALSE(Open());
}

TEST_F(MovesWindowTest, ListsTheMovesWithTheirOpeningAndLightsTheCurrentOne) {
  Resume("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 ");
  FormKeyPress('m');
  const testing::RecordedFrame frame = Frame();
  ASSERT_EQ(frame.SpritesOf("window_2").size(), 1u);
  for (const char* text : {"Moves", "1.", "e4", "e5", "2.", "Nf3", "Nc6", "3.", "Bb5", "a6"})
    EXPECT_FALSE(frame.TextsEqual(text).empty()) << text;
  const auto opening = std::find_if(frame.texts.begin(), frame.texts.end(), [](const auto& t) {
    return t.text.rfind("C70", 0) == 0 && t.text.find("Ruy Lopez") != std::string::npos;
  });
  EXPECT_NE(opening, frame.texts.end()) << "the opening, by its code and name";
  // The current move, a6, is lit; after a take-back, Nc6.
  const auto lit = [&](const testing::RecordedFrame& f) {
    const auto rect = std::find_if(f.rects.begin(), f.rects.end(), [](const auto& r) {
      return r.width == Layout::kMoveWidth && r.colour >> 24 == 0xB0;
    });
    return rect == f.rects.end() ? Point{-1, -1}
                                 : Point{static_cast<int>(rect->x), static_cast<int>(rect->y)};
  };
  EXPECT_EQ(lit(frame).x, Layout::kBrunettesX - 6);
  EXPECT_EQ(lit(frame).y, Layout::kRowsTop + 2 * Layout::kRowHeight);
  FormKeyPress(kEscapeKey);
  ClickToolbar(7);
  FormKeyPress('m');
  EXPECT_EQ(lit(Frame()).y, Layout::kRowsTop + Layout::kRowHeight);
  // The moves taken back are still listed, to be replayed.
  EXPECT_FALSE(Frame().TextsEqual("Bb5").empty());
}

TEST_F(MovesWindowTest, AClickOnAMoveGoesThereByThePlayersTurns) {
  Resume("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 ");
  FormKeyPress('m');
  Click(MoveBoxMiddle(1, 2));  // 1... e5
  EXPECT_EQ(History().Current, 2);
  EXPECT_EQ(History().Count, 6);
  EXPECT_EQ(Board().Squares, ReplayedHistory());
  EXPECT_TRUE(Open());
  Click(MoveBoxMiddle(3, 1));  // 3. Bb5: with the reply the history holds
  EXPECT_EQ(History().Current, 6);
  Click(MoveBoxMiddle(2, 1));  // 2. Nf3 ... Nc6
  EXPECT_EQ(History().Current, 4);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  // Beside the moves, in an empty row: nothing.
  Click(MoveBoxMiddle(5, 1));
  EXPECT_EQ(History().Current, 4);
  EXPECT_TRUE(Open());
}

TEST_F(MovesWindowTest, ALongGameOpensAtItsCurrentMoveAndScrollsWithinItsRows) {
  Resume(KnightShuffles());
  ASSERT_EQ(History().Count, 80);
  const int rows = 40;
  FormKeyPress('m');
  const int last = rows - Layout::kRowsShown;
  EXPECT_EQ(Scene().movesWindow.topRow, last);  // the current move (40...) in view
  Wheel(1);
  EXPECT_EQ(Scene().movesWindow.topRow, last - 3);
  Wheel(-5);
  EXPECT_EQ(Scene().movesWindow.topRow, last);
  FormKeyPress(kArrowUpKey);
  EXPECT_EQ(Scene().movesWindow.topRow, last - 1);
  FormKeyPress(kPageUpKey);
  FormKeyPress(kPageUpKey);
  EXPECT_EQ(Scene().movesWindow.topRow, 0);
  FormKeyPress(kArrowDownKey);
  EXPECT_EQ(Scene().movesWindow.topRow, 1);
  // The track below the thumb pages down; above it, up.
  const ScrollThumb thumb = MovesScrollThumb(rows, 1);
  ASSERT_GT(thumb.height, 0);
  Click({Layout::kScrollLeft + 6, thumb.top + thumb.height + 4});
  EXPECT_EQ(Scene().movesWindow.topRow, last);
  Click({Layout::kScrollLeft + 6, Layout::kRowsTop + 2});
  EXPECT_EQ(Scene().movesWindow.topRow, 0);
  // A move of the first page: 1... Nf6.
  Click(MoveBoxMiddle(1, 2));
  EXPECT_EQ(History().Current, 2);
  EXPECT_EQ(Scene().movesWindow.topRow, 0);
  // Only the rows shown are drawn, with the scroll bar's thumb.
  const testing::RecordedFrame frame = Frame();
  EXPECT_FALSE(frame.TextsEqual("1.").empty());
  EXPECT_FALSE(frame.TextsEqual("21.").empty());
  EXPECT_TRUE(frame.TextsEqual("22.").empty());
}

TEST_F(MovesWindowTest, WhatLiesUnderAPoint) {
  MoveRecord record;
  record.rows.push_back({1, "e4", "e5", 0, 1});
  record.rows.push_back({2, "Nf3", "", 2, -1});
  struct Case {
    Point at;
    Part part;
    int ply;
  };
  const Case cases[] = {
      {{Layout::kLeft - 1, Layout::kTop + 200}, Part::kOutside, -1},
      {{Layout::kLeft + 10, Layout::kTop + Layout::kHeight}, Part::kOutside, -1},
      {{Layout::kLeft + 10, Layout::kTop + 10}, Part::kWindow, -1},
      {MoveBoxMiddle(1, 1), Part::kMove, 0},
      {MoveBoxMiddle(1, 2), Part::kMove, 1},
      {MoveBoxMiddle(2, 1), Part::kMove, 2},
      {MoveBoxMiddle(2, 2), Part::kWindow, -1},  // no reply yet
      {MoveBoxMiddle(3, 1), Part::kWindow, -1},
      {{Layout::kNumberRight - 4, MoveBoxMiddle(1, 1).y}, Part::kWindow, -1},  // the number
      {{Layout::kScrollLeft + 6, Layout::kRowsTop + 4}, Part::kWindow, -1},    // no bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    const MovesWindowHit hit = MovesWindowHitAt(record, 0, c.at.x, c.at.y);
    EXPECT_EQ(hit.part, c.part);
    EXPECT_EQ(hit.ply, c.ply);
  }
}

TEST(OpeningTitleTest, EveryOpeningIsNamedInLettersTheFontsDraw) {
  int accented = 0;
  for (const OpeningEntry& entry : OpeningTable()) {
    const std::string title = OpeningTitle(OpeningMatch{&entry, 1});
    ASSERT_EQ(title.rfind(std::string(entry.eco) + "  ", 0), 0u) << title;
    const std::string drawn = FontText(title);
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return c != '?' && byte >= 32 && (byte < 127 || byte >= 160);
    })) << entry.name;
    if (drawn != title) ++accented;
  }
  EXPECT_GT(accented, 0);  // the table has accented names, and they are drawn with them
  const OpeningEntry grunfeld{0, "D80", "Gr\u00fcnfeld Defense: S\u00e4misch \u2026", ""};
  EXPECT_EQ(FontText(OpeningTitle(OpeningMatch{&grunfeld, 1})),
            "D80  Gr\xFCnfeld Defense: S\xE4misch ...");
}

}  // namespace
}  // namespace vellara
