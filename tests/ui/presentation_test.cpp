/*
 * Checks the scene's presentation rules: which overlay row or toolbar slot lies under a point, and
 * how each AnimateScene tick moves the carousel, credits scroll, pulse and portrait zoom. Each
 * test works on the fixture's Scene(), setting a field or the screen mode directly and then
 * ticking or hit-testing.
 */
#include "ui/presentation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "scene_doubles.h"

namespace vellara {
namespace {

class PresentationTest : public testing::SceneTest {};

// Edge pixels lie outside an area: the main menu's row 1 answers at x 61..184 and y 71..93, while
// x 60 or 185 and y 70 or 94 give 0.
TEST_F(PresentationTest, OverlayHitAreasAreStrict) {
  struct Case {
    OverlayKind overlay;
    int x, y, row;
  };
  const Case cases[] = {
      {OverlayKind::MainMenu, 61, 71, 1},
      {OverlayKind::MainMenu, 60, 80, 0},
      {OverlayKind::MainMenu, 185, 80, 0},
      {OverlayKind::MainMenu, 100, 70, 0},
      {OverlayKind::MainMenu, 100, 94, 0},
      {OverlayKind::MainMenu, 184, 93, 1},
      {OverlayKind::MainMenu, 100, 95, 0},
      {OverlayKind::MainMenu, 100, 251, 5},
      {OverlayKind::MainMenu, 100, 291, 0},
      {OverlayKind::MainMenu, 200, 80, 0},
      {OverlayKind::OptionsWindow, 351, 431, 10},
      {OverlayKind::OptionsWindow, 352, 431, 0},
      {OverlayKind::OptionsWindow, 200, 111, 2},
      {OverlayKind::QuitConfirm, 414, 398, 1},
      {OverlayKind::QuitConfirm, 413, 410, 0},
      {OverlayKind::QuitConfirm, 511, 410, 0},
      {OverlayKind::QuitConfirm, 512, 410, 0},
      {OverlayKind::QuitConfirm, 514, 410, 2},
      {OverlayKind::QuitConfirm, 610, 426, 2},
      {OverlayKind::QuitConfirm, 450, 427, 0},
      {OverlayKind::ContinueWindow, 365, 410, 1},
      {OverlayKind::ContinueWindow, 561, 410, 2},
      {OverlayKind::ContinueWindow, 661, 410, 3},
      {OverlayKind::ContinueWindow, 662, 410, 0},
      {OverlayKind::BackToMenuButton, 886, 727, 1},
      {OverlayKind::BackToMenuButton, 885, 740, 0},
      {OverlayKind::BackToMenuButton, 1000, 750, 0},
      {OverlayKind::NoOverlay, 100, 80, 0},
  };
  for (const Case& c : cases) {
    Scene().overlayKind = c.overlay;
    EXPECT_EQ(OverlayRowAt(Scene().overlayKind, c.x, c.y), c.row)
        << static_cast<int>(c.overlay) << " " << c.x << "," << c.y;
  }
}

// Slot 1 covers x 10..54 and y 10..53, and each next slot starts 50 further right, so slot 10 runs
// 460..504. Gaps such as x 55 give 0.
TEST_F(PresentationTest, ToolbarSlotsAreInclusive) {
  const std::pair<Point, int> cases[] = {
      {{10, 53}, 1},   {{54, 10}, 1},   {{55, 30}, 0},  {{60, 30}, 2},  {{9, 30}, 0},
      {{30, 9}, 0},    {{30, 54}, 0},   {{410, 30}, 9}, {{454, 53}, 9}, {{455, 30}, 0},
      {{460, 30}, 10}, {{504, 53}, 10}, {{505, 30}, 0}, {{600, 30}, 0}};
  for (const auto& [p, slot] : cases) EXPECT_EQ(ToolbarSlotAt(p.x, p.y), slot) << p.x << "," << p.y;
}

TEST_F(PresentationTest, CarouselStaysBetweenPiAndTwoPi) {
  EXPECT_EQ(Scene().CarouselX[0], 0);  // nothing placed before the first tick
  double low = 10.0;
  double high = 0.0;
  for (int i = 0; i < 700; ++i) {
    AnimateScene(Scene());
    low = std::min(low, Scene().CarouselPhase);
    high = std::max(high, Scene().CarouselPhase);
  }
  EXPECT_DOUBLE_EQ(low, std::numbers::pi);
  EXPECT_DOUBLE_EQ(high, 2.0 * std::numbers::pi);
  // From 0.005 above π, a falling step of 0.01 would pass π, so the phase is held at π and the
  // step turns positive.
  Scene().CarouselPhase = std::numbers::pi + 0.005;
  Scene().CarouselStep = -0.01;
  AnimateScene(Scene());
  EXPECT_DOUBLE_EQ(Scene().CarouselPhase, std::numbers::pi);
  EXPECT_DOUBLE_EQ(Scene().CarouselStep, 0.01);
}

TEST_F(PresentationTest, CarouselPiecesStandOnTheBreathingRing) {
  // Worked out by hand: piece i at angle (i - 1) x 0.523 + phase, radius phase / 3 x 80,
  // around (192, 426).
  constexpr double kPi = std::numbers::pi;
  struct Case {
    double phase;  // before the tick, whose step is -0.01
    std::array<int, 12> x, y;
  };
  const Case cases[] = {
      {2 * kPi,  // the first tick: 2 pi - 0.01, the widest ring
       {190, 274, 336, 359, 338, 278, 194, 110, 48, 25, 46, 106},
       {593, 572, 511, 428, 344, 282, 259, 280, 340, 423, 507, 569}},
      {kPi + 0.005,  // held at pi, the narrowest
       {192, 150, 119, 108, 119, 150, 192, 234, 264, 276, 265, 234},
       {342, 353, 384, 426, 468, 498, 510, 499, 468, 426, 385, 354}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    Scene().CarouselPhase = c.phase;
    Scene().CarouselStep = -0.01;
    // The tick moves the phase before placing the pieces. At π the radius is π / 3 × 80 ≈ 84, so
    // piece 1 stands at (192, 426 − 84) = (192, 342).
    AnimateScene(Scene());
    for (std::size_t i = 0; i < 12; ++i) {
      EXPECT_EQ(Scene().CarouselX[i], c.x[i]) << "piece " << i + 1;
      EXPECT_EQ(Scene().CarouselY[i], c.y[i]) << "piece " << i + 1;
    }
  }
}

TEST_F(PresentationTest, CreditsScrollWrapsOnlyOnTheCreditsScreen) {
  AnimateScene(Scene());
  EXPECT_EQ(Scene().CreditsScroll.Offset, 0);
  Scene().screenMode = ScreenMode::Credits;
  for (int i = 0; i < 25; ++i) AnimateScene(Scene());
  EXPECT_EQ(Scene().CreditsScroll.Line, 2);
  EXPECT_EQ(Scene().CreditsScroll.Offset, 0);
  Scene().CreditsScroll = {80, 24};
  AnimateScene(Scene());
  EXPECT_EQ(Scene().CreditsScroll.Line, 1);
  EXPECT_EQ(Scene().CreditsScroll.Offset, 0);
}

TEST_F(PresentationTest, PulseRunsBetweenOneAndFiftyOne) {
  int low = 100;
  int high = 0;
  // 300 ticks span three periods, so both extremes are met whatever phase the pulse starts in.
  for (int i = 0; i < 300; ++i) {
    AnimateScene(Scene());
    low = std::min(low, Scene().PulseHeight);
    high = std::max(high, Scene().PulseHeight);
  }
  EXPECT_EQ(low, 1);
  EXPECT_EQ(high, 51);
  // A full period is 100 ticks.
  const int height = Scene().PulseHeight;
  const int step = Scene().PulseStep;
  for (int i = 0; i < 100; ++i) AnimateScene(Scene());
  EXPECT_EQ(Scene().PulseHeight, height);
  EXPECT_EQ(Scene().PulseStep, step);
}

TEST_F(PresentationTest, PortraitZoomShrinksOnTheGameScreenOnly) {
  AnimateScene(Scene());
  EXPECT_DOUBLE_EQ(Scene().PortraitZoom, 6.0);
  Scene().screenMode = ScreenMode::Game;
  AnimateScene(Scene());
  EXPECT_DOUBLE_EQ(Scene().PortraitZoom, 3.84);
  AnimateScene(Scene());
  EXPECT_NEAR(Scene().PortraitZoom, 3.27, 0.01);
  AnimateScene(Scene());
  EXPECT_NEAR(Scene().PortraitZoom, 2.92, 0.01);
  // The 2000-tick cap makes a zoom that never lands exactly on 1.0 fail the check below instead of
  // hanging.
  for (int i = 0; i < 2000 && Scene().PortraitZoom != 1.0; ++i) {
    AnimateScene(Scene());
    EXPECT_GT(Scene().PortraitZoom, 0.9);
  }
  EXPECT_DOUBLE_EQ(Scene().PortraitZoom, 1.0);
}

}  // namespace
}  // namespace vellara
