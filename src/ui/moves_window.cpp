/*
 * Hit-tests, scrolls and handles clicks in the "Moves" window, whose rows come from the scene's
 * cached move record. The view's topRow is the first row shown and is always passed through
 * ClampedTopRow. Each change of topRow is followed by MovesWindowHover, so hoverPly matches the
 * pointer under the new scroll. MovesWindowHitAt turns a click into closing, paging, nothing, or
 * going to a move, and going to a move then brings the current move back into view.
 */
#include "ui/moves_window.h"

#include <algorithm>

#include "game/match.h"
#include "ui/audio_cues.h"
#include "ui/scene.h"

namespace vellara {
namespace {

using Layout = MovesWindowLayout;

bool InWindow(int x, int y) {
  return x >= Layout::kLeft && x < Layout::kLeft + Layout::kWidth && y >= Layout::kTop &&
         y < Layout::kTop + Layout::kHeight;
}

bool InMoveBox(int x, int left) {
  // A move's box starts 6 pixels left of its text column and is kMoveWidth wide.
  return x >= left - 6 && x < left - 6 + Layout::kMoveWidth;
}

int RowCount(const MoveRecord& record) {
  return static_cast<int>(record.rows.size());
}

// The current move's row in view, a little above the bottom when there is more below.
int TopRowShowing(const MoveRecord& record, int topRow) {
  const int rows = RowCount(record);
  const int current = RowOfPly(record, record.onBoard - 1);
  // With no current move (onBoard 0), only the clamp applies.
  if (current < 0) return ClampedTopRow(rows, topRow);
  if (current < topRow) topRow = current;
  // Puts the current move on the second-last shown row: with 21 rows shown and current row 30,
  // topRow becomes 11 and one row stays visible below it.
  if (current >= topRow + Layout::kRowsShown) topRow = current - Layout::kRowsShown + 2;
  return ClampedTopRow(rows, topRow);
}

}  // namespace

std::string OpeningTitle(const OpeningMatch& opening) {
  if (opening.entry == nullptr) return {};
  return std::string(opening.entry->eco) + "  " + std::string(opening.entry->name);
}

int ClampedTopRow(int rows, int topRow) {
  // With 30 rows and 21 shown, the top runs 0..9; with no more rows than are shown, it is always
  // 0.
  return std::clamp(topRow, 0, std::max(0, rows - Layout::kRowsShown));
}

int RowOfPly(const MoveRecord& record, int ply) {
  if (ply < 0) return -1;
  for (int row = 0; row < RowCount(record); ++row) {
    const MoveRecordRow& r = record.rows[static_cast<std::size_t>(row)];
    if (r.blondesPly == ply || r.brunettesPly == ply) return row;
  }
  return -1;
}

ScrollThumb MovesScrollThumb(int rows, int topRow) {
  if (rows <= Layout::kRowsShown) return {};
  const int track = Layout::kRowsShown * Layout::kRowHeight;
  // The thumb takes the shown share of the 462-pixel track, at least 24 pixels: 42 rows give 231.
  const int height = std::max(24, track * Layout::kRowsShown / rows);
  const int top = Layout::kRowsTop +
                  (track - height) * ClampedTopRow(rows, topRow) / (rows - Layout::kRowsShown);
  return {top, height};
}

MovesWindowHit MovesWindowHitAt(const MoveRecord& record, int topRow, int x, int y) {
  using Part = MovesWindowHit::Part;
  if (!InWindow(x, y)) return {};
  // The title, opening and hint bands count as window, never as a move.
  if (y < Layout::kRowsTop || y >= Layout::kRowsBottom) return {Part::kWindow};
  const int rows = RowCount(record);
  const ScrollThumb thumb = MovesScrollThumb(rows, topRow);
  // The bar's hit band is 4 pixels wider on each side than drawn; a press on the thumb itself does
  // nothing.
  if (thumb.height > 0 && x >= Layout::kScrollLeft - 4 &&
      x < Layout::kScrollLeft + Layout::kScrollWidth + 4) {
    if (y < thumb.top) return {Part::kPageUp};
    if (y >= thumb.top + thumb.height) return {Part::kPageDown};
    return {Part::kWindow};
  }
  const int row = ClampedTopRow(rows, topRow) + (y - Layout::kRowsTop) / Layout::kRowHeight;
  if (row >= rows) return {Part::kWindow};
  const MoveRecordRow& r = record.rows[static_cast<std::size_t>(row)];
  // A ply below 0 means the row has no move in that column, so its box is not a hit.
  if (InMoveBox(x, Layout::kBlondesX) && r.blondesPly >= 0) return {Part::kMove, r.blondesPly};
  if (InMoveBox(x, Layout::kBrunettesX) && r.brunettesPly >= 0)
    return {Part::kMove, r.brunettesPly};
  return {Part::kWindow};
}

void OpenMovesWindow(Scene& scene) {
  if (scene.Game().Turn().turnState == TurnState::kChoosePromotion) return;
  Presentation& view = scene.View();
  view.overlayKind = OverlayKind::MovesWindow;
  // The other hover values are cleared while the window covers the toolbar and board.
  view.OverlayHover = 0;
  view.ToolbarHover = 0;
  view.HoverSquare = 0;
  // The current move's page, with the current move near its foot.
  const MoveRecord& record = scene.MoveList();
  const int current = RowOfPly(record, record.onBoard - 1);
  // Same placement as the scroll-down case of TopRowShowing; with no current move the negative
  // value clamps to 0.
  view.movesWindow.topRow = ClampedTopRow(RowCount(record), current - Layout::kRowsShown + 2);
  MovesWindowHover(scene, view.MouseX, view.MouseY);
}

void FollowCurrentMove(Scene& scene) {
  MovesWindowView& window = scene.View().movesWindow;
  window.topRow = TopRowShowing(scene.MoveList(), window.topRow);
  MovesWindowHover(scene, scene.View().MouseX, scene.View().MouseY);
}

void CloseMovesWindow(Scene& scene) {
  scene.View().overlayKind = OverlayKind::NoOverlay;
  scene.View().OverlayHover = 0;
  scene.View().movesWindow.hoverPly = -1;
}

void MovesWindowHover(Scene& scene, int x, int y) {
  MovesWindowView& window = scene.View().movesWindow;
  const MovesWindowHit hit = MovesWindowHitAt(scene.MoveList(), window.topRow, x, y);
  window.hoverPly = hit.part == MovesWindowHit::Part::kMove ? hit.ply : -1;
}

void ScrollMovesWindow(Scene& scene, int rows) {
  MovesWindowView& window = scene.View().movesWindow;
  window.topRow = ClampedTopRow(RowCount(scene.MoveList()), window.topRow + rows);
  MovesWindowHover(scene, scene.View().MouseX, scene.View().MouseY);
}

void MovesWindowClick(Scene& scene, int x, int y) {
  using Part = MovesWindowHit::Part;
  MovesWindowView& window = scene.View().movesWindow;
  const MovesWindowHit hit = MovesWindowHitAt(scene.MoveList(), window.topRow, x, y);
  switch (hit.part) {
    case Part::kOutside:
      return CloseMovesWindow(scene);
    case Part::kWindow:
      return;
    case Part::kPageUp:
      // Pages by one row less than shown, so one row of the old page stays in view.
      return ScrollMovesWindow(scene, -(Layout::kRowsShown - 1));
    case Part::kPageDown:
      return ScrollMovesWindow(scene, Layout::kRowsShown - 1);
    case Part::kMove:
      scene.Cues().PlayCue(kCueClick);
      // The cue plays first; after the jump, the view follows the move that is now current.
      scene.Game().GoToMove(hit.ply);
      return FollowCurrentMove(scene);
  }
}

}  // namespace vellara
