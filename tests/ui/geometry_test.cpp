/*
 * Checks the scene geometry of the figures and both boards: figure-board centres and hit tests
 * under each background, the scale that grows with a figure's row, where a sprite is placed from
 * its anchor, the sprite pattern for each piece code, and the classic board's patterns and cell
 * positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/board.h"
#include "game/settings.h"
#include "scene_doubles.h"
#include "ui/presentation.h"
#include "ui/sprite_geometry.h"

namespace vellara {
namespace {

using testing::Sq;

class GeometryTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    TheMatch().NewGame();
  }
};

TEST_F(GeometryTest, SquareCentresFollowTheBackground) {
  EXPECT_EQ(SquareCentre(64), (Point{492, 577}));
  Settings().Background = 2;
  // Background 2 shifts every centre by the offset {13, 73}: 492 + 13 = 505, 577 + 73 = 650.
  EXPECT_EQ(SquareCentre(64), (Point{505, 650}));
  Settings().Background = 3;
  EXPECT_EQ(SquareCentre(64), (Point{492 + kLibraryBoardOrigin.x, 577 + kLibraryBoardOrigin.y}));
  Settings().Background = 1;
}

TEST_F(GeometryTest, SquareAtPointByBackground) {
  EXPECT_EQ(SquareAtPoint(492, 577), 64);
  EXPECT_EQ(SquareAtPoint(900, 100), 0);
  // Points off the board, negative ones included, give 0.
  EXPECT_EQ(SquareAtPoint(-5, -5), 0);
  Settings().Background = 2;
  EXPECT_EQ(SquareAtPoint(505, 650), 64);
  EXPECT_EQ(SquareAtPoint(SquareCentre(Sq("a8")).x, SquareCentre(Sq("a8")).y), Sq("a8"));
  Settings().Background = 1;
}

TEST_F(GeometryTest, RowScaleAndPlacement) {
  Scene().FigureScale = 0.59;
  // RowScale is linear in y, 0.6 at 314 plus 1/785 per pixel: y = 0 gives 0.2 and y = 628 gives
  // 1.0, each times FigureScale.
  EXPECT_DOUBLE_EQ(RowScale(314, Scene().FigureScale), 0.6 * 0.59);
  EXPECT_NEAR(RowScale(0, Scene().FigureScale), 0.2 * 0.59, 1e-3);
  EXPECT_DOUBLE_EQ(RowScale(628, Scene().FigureScale), (0.6 + 314 / 785.0) * 0.59);
  Scene().FigureScale = 1.0;
  const FigurePlacement p = PlaceFigure(6, {492, 577}, Scene().FigureScale);
  const double k = RowScale(577, Scene().FigureScale);
  // The sprite's offsets 35 and 173 are scaled by the row factor at y = 577, rounded, and
  // subtracted from the target point.
  EXPECT_DOUBLE_EQ(p.scale, k);
  EXPECT_EQ(p.topLeft.x, 492 - static_cast<int>(std::nearbyint(35 * k)));
  EXPECT_EQ(p.topLeft.y, 577 - static_cast<int>(std::nearbyint(173 * k)));
}

TEST_F(GeometryTest, PiecePatternsAndAnchors) {
  const std::pair<int, int> patterns[] = {{1, 0}, {6, 5}, {-1, 6}, {-6, 11}, {0, 5}};
  // Codes 1 to 6 take patterns 0 to 5 and codes −1 to −6 take 6 to 11.
  for (const auto& [code, pattern] : patterns) EXPECT_EQ(PiecePattern(code), pattern) << code;
  EXPECT_EQ(PieceAnchor(-6), (Point{54, 174}));
  EXPECT_EQ(PieceAnchor(5), (Point{46, 188}));
  EXPECT_EQ(PieceAnchor(0), (Point{0, 0}));
  EXPECT_EQ(PieceAnchor(9), (Point{0, 0}));
  EXPECT_EQ(PieceAnchor(-9), (Point{0, 0}));
}

TEST_F(GeometryTest, ClassicBoardLayout) {
  // Setting 1 yields −1 and draws no board; settings 2 and 3 each pick a pattern by orientation.
  EXPECT_EQ(ClassicBoardPattern(2, 2), 0);
  EXPECT_EQ(ClassicBoardPattern(2, 1), 1);
  EXPECT_EQ(ClassicBoardPattern(3, 2), 2);
  EXPECT_EQ(ClassicBoardPattern(3, 1), 3);
  EXPECT_EQ(ClassicBoardPattern(1, 1), -1);
  EXPECT_EQ(ClassicBoardPattern(1, 2), -1);
  // At 100 %: a 40-pixel border and 90-pixel squares. Orientation 1 turns the board.
  PointF a8 = ClassicPiecePosition(1, 2, 100);
  // The board's corner is (10, 64), so a8 at 100 % sits at 10 + 40 and 64 + 40; turned, it moves
  // seven 90-pixel cells, 630, along each axis.
  EXPECT_DOUBLE_EQ(a8.x, 50.0);
  EXPECT_DOUBLE_EQ(a8.y, 104.0);
  PointF h1 = ClassicPiecePosition(64, 1, 100);
  EXPECT_DOUBLE_EQ(h1.x, 50.0);
  EXPECT_DOUBLE_EQ(h1.y, 104.0);
  PointF a8Turned = ClassicPiecePosition(1, 1, 100);
  EXPECT_DOUBLE_EQ(a8Turned.x, 50.0 + 630.0);
  EXPECT_DOUBLE_EQ(a8Turned.y, 104.0 + 630.0);
  PointF b8Small = ClassicPiecePosition(2, 2, 27);
  EXPECT_DOUBLE_EQ(b8Small.x, 10 + 40 * 0.27 + 90 * 0.27);
}

}  // namespace
}  // namespace vellara
