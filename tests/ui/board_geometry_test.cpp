// The figure board's squares in scene pixels: centres, the inside test on shared edges and
// overlaps, and the Town background's offset.
#include "ui/board_geometry.h"

#include <gtest/gtest.h>

namespace vellara {
namespace {

TEST(FigureBoardSquares, Centres) {
  EXPECT_EQ(SquareCentre(64, {0, 0}), (Point{492, 577}));
  EXPECT_EQ(SquareCentre(64, {13, 73}), (Point{505, 650}));
  EXPECT_EQ(SquareCentre(1, {0, 0}), (Point{306, 263}));  // 30.5 and 12.5 round to even
  EXPECT_EQ(SquareCentre(0, {0, 0}), (Point{0, 0}));
  EXPECT_EQ(SquareCentre(65, {0, 0}), (Point{0, 0}));
}

TEST(FigureBoardSquares, EveryCentreIsInsideItsOwnSquare) {
  for (Point origin : {Point{0, 0}, Point{13, 73}}) {
    for (int s = 1; s <= 64; ++s) {
      const Point c = SquareCentre(s, origin);
      EXPECT_EQ(SquareAtPoint(c.x, c.y, origin), s) << s;
    }
  }
}

TEST(FigureBoardSquares, SharedEdgesAndOverlapsBelongToOneSquare) {
  // Along a shared edge, every point is found in exactly one of the neighbours.
  const auto& table = FigureBoardTable();
  for (int s = 1; s <= 64; ++s) {
    if (s % 8 == 0) continue;
    const SquareCorners& q = table[static_cast<std::size_t>(s - 1)];
    const SquareCorners& n = table[static_cast<std::size_t>(s)];
    if (!(q.right == n.top) || !(q.bottom == n.left)) continue;
    for (int t = 1; t < 4; ++t) {
      const int x = q.right.x + (q.bottom.x - q.right.x) * t / 4;
      const int y = q.right.y + (q.bottom.y - q.right.y) * t / 4;
      const int found = SquareAtPoint(x, y, {0, 0});
      EXPECT_TRUE(found == s || found == s + 1) << s << " " << x << "," << y;
    }
  }
}

TEST(FigureBoardSquares, ExactEdgesAndOverlaps) {
  struct Case {
    int x, y, square;
  };
  const Case cases[] = {
      {384, 355, 29},  // exactly on the edge d5 and e5 share: only e5 has it
      {383, 355, 28}, {385, 355, 29},
      {182, 524, 59},  // inside both c1 and d1, which overlap by a pixel: the lower wins
      {190, 515, 59},
  };
  for (const Case& c : cases) EXPECT_EQ(SquareAtPoint(c.x, c.y, {0, 0}), c.square) << c.x;
  // The same with the Town background's offset.
  EXPECT_EQ(SquareAtPoint(182 + 13, 524 + 73, {13, 73}), 59);
}

}  // namespace
}  // namespace vellara
