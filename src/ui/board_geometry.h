// The perspective figure board's squares in scene pixels, the only board that takes clicks:
// which square a point lies in, and the point a figure on a square stands on. The scene
// turns clicks into squares and slides into pixels with it, and draws on it.
#pragma once

#include <array>

namespace vellara {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct PointF {
  double x = 0.0;
  double y = 0.0;
};

// A figure-board square for background 1: the corners with the least y, least x, greatest y
// and greatest x.
struct SquareCorners {
  Point top;
  Point left;
  Point bottom;
  Point right;
};

// Where the board stands on each background: x for background 1, x for background 2, y for
// background 1, y for background 2.
inline constexpr std::array<int, 4> kBoardOrigins = {0, 13, 0, 73};
// Where the board stands on background 3, the library.
inline constexpr Point kLibraryBoardOrigin = {14, 68};
// The board's shift for Background 1, 2 or 3 (any other value: 1's).
constexpr Point BoardOrigin(int background) {
  if (background == 3) return kLibraryBoardOrigin;
  const std::size_t index = background == 2 ? 1 : 0;
  return {kBoardOrigins[index], kBoardOrigins[index + 2]};
}

// Squares 1 (a8) .. 64 (h1) at index square - 1.
const std::array<SquareCorners, 64>& FigureBoardTable();

// The square containing the scene point when the board is shifted by `origin`, 0 if none.
// Squares are tested in order 1..64, so where neighbours overlap the lower number wins.
int SquareAtPoint(int x, int y, Point origin);

// The point a figure on `square` stands on; (0, 0) for a square outside 1..64.
Point SquareCentre(int square, Point origin);

}  // namespace vellara
