// The "Moves" window over the game screen: the game's moves in two columns with their
// numbers, the opening they follow, the current move marked, and a scroll bar for a long
// game. A click on a move goes to it; a click outside, or Esc, closes the window. This file
// holds its layout in scene pixels, what lies under a point, and its handlers.
#pragma once

#include <string>

#include "game/move_record.h"
#include "ui/board_geometry.h"

namespace vellara {

class Scene;

// The window's place and parts. It stands at the right of the game screen, over the
// portrait, above the clocks.
struct MovesWindowLayout {
  static constexpr int kLeft = 654;
  static constexpr int kTop = 64;
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 620;
  static constexpr int kTitleY = kTop + 14;
  static constexpr int kOpeningY = kTop + 56;  // up to two lines of 18 pixels
  static constexpr int kOpeningLineHeight = 18;
  static constexpr int kRowsTop = kTop + 100;
  static constexpr int kRowHeight = 22;
  static constexpr int kRowsShown = 21;
  static constexpr int kRowsBottom = kRowsTop + kRowsShown * kRowHeight;
  static constexpr int kHintY = kRowsBottom + 12;
  static constexpr int kNumberRight = kLeft + 66;  // the numbers end here
  static constexpr int kBlondesX = kLeft + 80;
  static constexpr int kBrunettesX = kLeft + 200;
  static constexpr int kMoveWidth = 108;  // a move's box, from 6 pixels left of its text
  static constexpr int kScrollLeft = kLeft + kWidth - 34;
  static constexpr int kScrollWidth = 12;
  static constexpr int kTextWidth = kWidth - 48;  // the opening's lines at most
};

// What a point of the window is: a move (`ply`, its history entry), the scroll bar's track
// above or below its thumb, some other part of the window, or outside it.
struct MovesWindowHit {
  enum class Part { kOutside, kWindow, kMove, kPageUp, kPageDown };
  Part part = Part::kOutside;
  int ply = -1;
};

MovesWindowHit MovesWindowHitAt(const MoveRecord& record, int topRow, int x, int y);

// The middle of the move box in shown row `row` (from 1), column 1 (the Blondes') or 2.
constexpr Point MoveBoxMiddle(int row, int column) {
  using Layout = MovesWindowLayout;
  return {(column == 1 ? Layout::kBlondesX : Layout::kBrunettesX) - 6 + Layout::kMoveWidth / 2,
          Layout::kRowsTop + (row - 1) * Layout::kRowHeight + Layout::kRowHeight / 2};
}

// The scroll bar's thumb: its top and height in pixels, for `rows` rows from `topRow`.
// Height 0 when every row shows and no bar is drawn.
struct ScrollThumb {
  int top = 0;
  int height = 0;
};
ScrollThumb MovesScrollThumb(int rows, int topRow);

// The first row shown, kept within the rows: none past the last full page.
int ClampedTopRow(int rows, int topRow);
// The row of history entry `ply` in the record (-1: none).
int RowOfPly(const MoveRecord& record, int ply);

// The opening as the window names it, in UTF-8 as the table has it: "C42  Russian Game: ...".
std::string OpeningTitle(const OpeningMatch& opening);

// The handlers. Opening shows the current move's page; the window does not open while a
// promotion piece is being chosen, as the toolbar does not react then.
void OpenMovesWindow(Scene& scene);
void CloseMovesWindow(Scene& scene);
void MovesWindowClick(Scene& scene, int x, int y);
void MovesWindowHover(Scene& scene, int x, int y);
// After a move landed or went back: the current move back in view.
void FollowCurrentMove(Scene& scene);
// Scrolls by `rows` (negative: towards the first move).
void ScrollMovesWindow(Scene& scene, int rows);

}  // namespace vellara
