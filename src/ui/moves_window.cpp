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
  return x >= left - 6 && x < left - 6 + Layout::kMoveWidth;
}

int RowCount(const MoveRecord& record) {
  return static_cast<int>(record.rows.size());
}

// The current move's row in view, a little above the bottom when there is more below.
int TopRowShowing(const MoveRecord& record, int topRow) {
  const int rows = RowCount(record);
  const int current = RowOfPly(record, record.onBoard - 1);
  if (current < 0) return ClampedTopRow(rows, topRow);
  if (current < topRow) topRow = current;
  if (current >= topRow + Layout::kRowsShown) topRow = current - Layout::kRowsShown + 2;
  return ClampedTopRow(rows, topRow);
}

// A UTF-8 text with what the fonts cannot draw folded to ASCII: the Latin-1 letters to their
// base letter, a few others by name, anything else (or a broken sequence) to '?'.
std::string FoldToAscii(std::string_view text) {
  // Base letters of U+00C0..U+00FF; '?' where there is none.
  static constexpr std::string_view kLatin1 =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? 0 : byte & (0x7F >> length);
    bool valid = length > 1 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    i += valid ? static_cast<std::size_t>(length) : 1;
    if (!valid) {
      out += '?';
    } else if (code >= 0xC0 && code <= 0xFF) {
      out += kLatin1[code - 0xC0];
    } else if (code == 0x0107 || code == 0x0106) {  // c and C with acute
      out += code == 0x0107 ? 'c' : 'C';
    } else if (code == 0x2026) {
      out += "...";
    } else if (code == 0x2019 || code == 0x2018) {
      out += '\'';
    } else {
      out += '?';
    }
  }
  return out;
}

}  // namespace

std::string OpeningTitle(const OpeningMatch& opening) {
  if (opening.entry == nullptr) return {};
  return FoldToAscii(std::string(opening.entry->eco) + "  " + std::string(opening.entry->name));
}

int ClampedTopRow(int rows, int topRow) {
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
  const int height = std::max(24, track * Layout::kRowsShown / rows);
  const int top = Layout::kRowsTop +
                  (track - height) * ClampedTopRow(rows, topRow) / (rows - Layout::kRowsShown);
  return {top, height};
}

MovesWindowHit MovesWindowHitAt(const MoveRecord& record, int topRow, int x, int y) {
  using Part = MovesWindowHit::Part;
  if (!InWindow(x, y)) return {};
  if (y < Layout::kRowsTop || y >= Layout::kRowsBottom) return {Part::kWindow};
  const int rows = RowCount(record);
  const ScrollThumb thumb = MovesScrollThumb(rows, topRow);
  if (thumb.height > 0 && x >= Layout::kScrollLeft - 4 &&
      x < Layout::kScrollLeft + Layout::kScrollWidth + 4) {
    if (y < thumb.top) return {Part::kPageUp};
    if (y >= thumb.top + thumb.height) return {Part::kPageDown};
    return {Part::kWindow};
  }
  const int row = ClampedTopRow(rows, topRow) + (y - Layout::kRowsTop) / Layout::kRowHeight;
  if (row >= rows) return {Part::kWindow};
  const MoveRecordRow& r = record.rows[static_cast<std::size_t>(row)];
  if (InMoveBox(x, Layout::kBlondesX) && r.blondesPly >= 0) return {Part::kMove, r.blondesPly};
  if (InMoveBox(x, Layout::kBrunettesX) && r.brunettesPly >= 0)
    return {Part::kMove, r.brunettesPly};
  return {Part::kWindow};
}

void OpenMovesWindow(Scene& scene) {
  if (scene.Game().Turn().turnState == TurnState::kChoosePromotion) return;
  Presentation& view = scene.View();
  view.overlayKind = OverlayKind::MovesWindow;
  view.OverlayHover = 0;
  view.ToolbarHover = 0;
  view.HoverSquare = 0;
  // The current move's page, with the current move near its foot.
  const MoveRecord& record = scene.MoveList();
  const int current = RowOfPly(record, record.onBoard - 1);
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
      return ScrollMovesWindow(scene, -(Layout::kRowsShown - 1));
    case Part::kPageDown:
      return ScrollMovesWindow(scene, Layout::kRowsShown - 1);
    case Part::kMove:
      scene.Cues().PlayCue(kCueClick);
      scene.Game().GoToMove(hit.ply);
      return FollowCurrentMove(scene);
  }
}

}  // namespace vellara
