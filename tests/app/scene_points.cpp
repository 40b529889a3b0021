// vellara-scene-points QUERY...: prints "X Y", one line per query, the scene point the
// end-to-end test clicks, found with the game's own hit tests and geometry:
//   menu N | quit N | options N | continue N | back   the middle of an overlay row or button
//   end N                                            a button of the end-of-game window
//   toolbar N                                        the middle of toolbar slot N
//   moves ROW COLUMN                                 the move in the "Moves" window's shown
//                                                    row ROW (from 1), column 1 or 2
//   promotion KIND                                   the chooser's piece of kind 2..5
//   square NAME                                      SquareCentre of a square such as e2
//   classic NAME                                     the middle of that square of the
//                                                    classic board, at its first size
//   background N                                     the squares that follow on background N
// A query "fit W H" first makes the points that follow window points of a W x H window
// showing the scene scaled to fit and centred, as in full screen.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "gfx/scene_viewport.h"
#include "ui/board_geometry.h"
#include "ui/moves_window.h"
#include "ui/presentation.h"
#include "ui/sprite_geometry.h"

namespace vellara {
namespace {

template <typename HitTest>
bool Middle(HitTest hit, int wanted, int& x, int& y) {
  long sumX = 0, sumY = 0, count = 0;
  for (int py = 0; py < 768; ++py) {
    for (int px = 0; px < 1024; ++px) {
      if (hit(px, py) == wanted) {
        sumX += px;
        sumY += py;
        ++count;
      }
    }
  }
  if (count == 0) return false;
  x = static_cast<int>(sumX / count);
  y = static_cast<int>(sumY / count);
  return true;
}

bool Overlay(OverlayKind kind, int row, int& x, int& y, Point shift = {}) {
  return Middle([kind, shift](int px, int py) { return OverlayRowAt(kind, px, py, shift); }, row, x,
                y);
}

}  // namespace
}  // namespace vellara

int main(int argc, char** argv) {
  using namespace vellara;
  int background = 1;
  std::optional<SceneViewport> window;
  for (int i = 1; i < argc; ++i) {
    const std::string what = argv[i];
    const int n = i + 1 < argc ? std::atoi(argv[i + 1]) : 0;
    int x = 0, y = 0;
    bool found = false;
    if (what == "fit" && i + 2 < argc) {
      window = FitScene(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), 1024, 768);
      i += 2;
      continue;
    }
    if (what == "menu")
      found = Overlay(OverlayKind::MainMenu, n, x, y), ++i;
    else if (what == "quit")
      found = Overlay(OverlayKind::QuitConfirm, n, x, y), ++i;
    else if (what == "options")
      found = Overlay(OverlayKind::OptionsWindow, n, x, y), ++i;
    else if (what == "continue")
      found = Overlay(OverlayKind::ContinueWindow, n, x, y), ++i;
    else if (what == "end")
      found = Overlay(OverlayKind::ContinueWindow, n, x, y, kEndWindowShift), ++i;
    else if (what == "back")
      found = Overlay(OverlayKind::BackToMenuButton, 1, x, y);
    else if (what == "toolbar") {
      found = Middle([](int px, int py) { return ToolbarSlotAt(px, py); }, n, x, y);
      ++i;
    } else if (what == "moves" && i + 2 < argc) {
      const int row = n;
      const int column = std::atoi(argv[i + 2]);
      i += 2;
      if (row >= 1 && row <= MovesWindowLayout::kRowsShown && (column == 1 || column == 2)) {
        const Point p = MoveBoxMiddle(row, column);
        x = p.x;
        y = p.y;
        found = true;
      }
    } else if (what == "promotion") {
      found = Middle([](int px, int py) { return PromotionKindAt(px, py); }, n, x, y);
      ++i;
    } else if (what == "background") {
      background = n >= 1 && n <= 3 ? n : 1;
      ++i;
      continue;
    } else if (what == "classic" && i + 1 < argc && std::strlen(argv[i + 1]) == 2) {
      const char* name = argv[++i];
      const int square = (8 - (name[1] - '0')) * 8 + (name[0] - 'a') + 1;
      if (square >= 1 && square <= 64) {
        const PointF at = ClassicPiecePosition(square, 2, kInitialClassicBoardSize);
        const double half = 45.0 * kInitialClassicBoardSize / 100.0;
        x = static_cast<int>(at.x + half);
        y = static_cast<int>(at.y + half);
        found = true;
      }
    } else if (what == "square" && i + 1 < argc && std::strlen(argv[i + 1]) == 2) {
      const char* name = argv[++i];
      const int square = (8 - (name[1] - '0')) * 8 + (name[0] - 'a') + 1;
      if (square >= 1 && square <= 64) {
        const Point p = SquareCentre(square, BoardOrigin(background));
        x = static_cast<int>(p.x);
        y = static_cast<int>(p.y);
        found = true;
      }
    }
    if (!found) {
      std::fprintf(stderr, "vellara-scene-points: no point for '%s'\n", argv[i]);
      return 2;
    }
    if (window) {
      x = window->x + x * window->width / 1024;
      y = window->y + y * window->height / 768;
    }
    std::printf("%d %d\n", x, y);
  }
  return 0;
}
