/*
 * Holds the hit tests for the overlays, the toolbar and the promotion chooser, the per-tick
 * animation of the presentation state, and a moving piece's slide path. The hit tests map a scene
 * point to a 1-based row, button, slot or kind, with 0 for none, on fixed pixel layouts.
 * AnimateScene advances its values once per call. A slide is set up once with SetUpSlidePath, and
 * AdvanceSlidePath is then called each tick until it returns true.
 */
#include "ui/presentation.h"

#include <cmath>
#include <cstdlib>

namespace vellara {
namespace {

constexpr double kPi = std::numbers::pi;

// Rows of `count` stacked 40 pixels apart from y 70, each 24 high, between x0 and x1.
int RowAt(int x, int y, int x0, int x1, int count) {
  if (!(x0 < x && x < x1)) return 0;
  for (int i = 1; i <= count; ++i) {
    const int top = 70 + 40 * (i - 1);
    // The bounds are strict: y 115 is in row 2 (110 < y < 134), while y 100 lies in the gap
    // between rows 1 and 2 and gives 0.
    if (top < y && y < top + 24) return i;
  }
  return 0;
}

// Buttons of `count` side by side 100 pixels apart from x0, each 98 wide, between y 397 and
// 427.
int ButtonAt(int x, int y, int x0, int count) {
  if (!(397 < y && y < 427)) return 0;
  for (int i = 1; i <= count; ++i) {
    const int left = x0 + 100 * (i - 1);
    if (left < x && x < left + 98) return i;
  }
  return 0;
}

int Round(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

int OverlayRowAt(OverlayKind overlay, int x, int y, Point continueShift) {
  switch (overlay) {
    case OverlayKind::MainMenu:
      return RowAt(x, y, 60, 185, 5);
    case OverlayKind::OptionsWindow:
      return RowAt(x, y, 60, 352, 10);
    case OverlayKind::QuitConfirm:
      return ButtonAt(x, y, 413, 2);
    case OverlayKind::ContinueWindow:
      // The point is moved back by the shift, so the buttons are hit where the shifted window
      // draws them.
      return ButtonAt(x - continueShift.x, y - continueShift.y, 364, 3);
    case OverlayKind::BackToMenuButton:
      return 885 < x && x < 1015 && 726 < y && y < 750 ? 1 : 0;
    case OverlayKind::MovesWindow:  // its own hit test: moves_window.h
    case OverlayKind::NoOverlay:
      return 0;
  }
  return 0;
}

int OverlayRows(OverlayKind overlay) {
  switch (overlay) {
    case OverlayKind::MainMenu:
      return 5;
    case OverlayKind::OptionsWindow:
      return 10;
    case OverlayKind::QuitConfirm:
      return 2;
    case OverlayKind::ContinueWindow:
      return 3;
    case OverlayKind::BackToMenuButton:
      return 1;
    case OverlayKind::MovesWindow:
    case OverlayKind::NoOverlay:
      return 0;
  }
  return 0;
}

int ToolbarSlotAt(int x, int y) {
  if (y < 10 || y > 53) return 0;
  for (int i = 1; i <= kToolbarSlots; ++i) {
    const int left = 10 + 50 * (i - 1);
    // Slots are 44 pixels wide and 50 apart: slot 10 spans x 460..504, and x 55..59, between slots
    // 1 and 2, gives 0.
    if (left <= x && x <= left + 44) return i;
  }
  return 0;
}

int PromotionKindAt(int x, int y) {
  if (x <= kPromotionBoxLeft || x >= kPromotionBoxLeft + kPromotionBoxWidth) return 0;
  for (int kind = 2; kind <= 5; ++kind) {
    const int top = PromotionBoxTop(kind);
    // Tops run from 262 for kind 5 down to 556 for kind 2, 98 apart, leaving 6-pixel gaps.
    if (top < y && y < top + kPromotionBoxHeight) return kind;
  }
  return 0;
}

void AnimateScene(Presentation& scene) {
  // 1. The carousel phase swings between pi and 2 pi.
  scene.CarouselPhase += scene.CarouselStep;
  // Overshooting either end reverses the step and clamps the phase, so it bounces between pi and 2
  // pi at 0.01 per tick.
  if (scene.CarouselPhase < kPi) {
    scene.CarouselStep = 0.01;
    scene.CarouselPhase = kPi;
  }
  if (scene.CarouselPhase > 2.0 * kPi) {
    scene.CarouselStep = -0.01;
    scene.CarouselPhase = 2.0 * kPi;
  }
  // 2. The ring turns with the phase and its radius breathes with it.
  const double radius = scene.CarouselPhase / 3.0 * 80.0;
  for (int i = 1; i <= kCarouselPieces; ++i) {
    // The 0.523 radians between pieces spread the 12 nearly round the circle; the ring is centred
    // on (192, 426), and its radius swings from about 84 to 168 with the phase.
    const double a = (i - 1) * 0.523 + scene.CarouselPhase;
    scene.CarouselX[static_cast<std::size_t>(i - 1)] = Round(std::sin(a) * radius) + 192;
    scene.CarouselY[static_cast<std::size_t>(i - 1)] = Round(std::cos(a) * radius) + 426;
  }
  // 3. The credits rise a pixel per tick, 25 ticks per line, 80 lines.
  if (scene.screenMode == ScreenMode::Credits) {
    scene.CreditsScroll.Offset += 1;
    if (scene.CreditsScroll.Offset > 24) {
      scene.CreditsScroll.Offset = 0;
      scene.CreditsScroll.Line += 1;
      if (scene.CreditsScroll.Line > 80) scene.CreditsScroll.Line = 1;
    }
  }
  // 4. The selection pulse runs 1..51 and back.
  scene.PulseHeight += scene.PulseStep;
  if (scene.PulseHeight > 50) scene.PulseStep = -1;
  // The flips, above 50 and at 1 or less, keep the height within 1..51.
  if (scene.PulseHeight <= 1) scene.PulseStep = 1;
  // 5. The portrait shrinks from six times its size back to 1.
  if (scene.screenMode == ScreenMode::Game) {
    if (scene.PortraitZoom > 1.0) {
      // The step grows with the cube of the zoom, so 6 drops to 3.84 in one tick while the last
      // ticks near 1 crawl; once the zoom is at or below 1, it is held at 1.
      scene.PortraitZoom += -0.01 * scene.PortraitZoom * scene.PortraitZoom * scene.PortraitZoom;
    } else {
      scene.PortraitZoom = 1.0;
    }
  }
}

void SetUpSlidePath(SlidePath& path, Point start, Point end) {
  path.SlideStart = start;
  path.SlideEnd = end;
  // The longer axis moves 1 per unit and the shorter one by the ratio: from (100, 100) to (130,
  // 160) the step is (0.5, 1). Equal start and end give (1, 0), since the second test overrides
  // the first.
  if (start.x == end.x) path.SlideStep = {0.0, 1.0};
  if (start.y == end.y) path.SlideStep = {1.0, 0.0};
  if (start.x != end.x && start.y != end.y) {
    const int dx = end.x - start.x;
    const int dy = end.y - start.y;
    if (std::abs(dx) < std::abs(dy)) {
      path.SlideStep = {std::abs(static_cast<double>(dx) / dy), 1.0};
    } else {
      path.SlideStep = {1.0, std::abs(static_cast<double>(dy) / dx)};
    }
  }
  // The signs are applied afterwards, so the ratios above are taken as absolute values.
  if (end.x < start.x) path.SlideStep.x = -path.SlideStep.x;
  if (end.y < start.y) path.SlideStep.y = -path.SlideStep.y;
  path.SlidePos = {static_cast<double>(start.x), static_cast<double>(start.y)};
  path.SlidePixel = start;
}

bool AdvanceSlidePath(SlidePath& path) {
  path.SlidePos.x += kSlideSpeed * path.SlideStep.x;
  path.SlidePos.y += kSlideSpeed * path.SlideStep.y;
  path.SlidePixel = {Round(path.SlidePos.x), Round(path.SlidePos.y)};
  // A piece arrives once it is within kSlideSpeed on both axes, since 5-pixel steps can pass the
  // exact end; the (0.5, 1) path arrives at step 11, drawn at (128, 155).
  return std::abs(path.SlidePixel.x - path.SlideEnd.x) <= kSlideSpeed &&
         std::abs(path.SlidePixel.y - path.SlideEnd.y) <= kSlideSpeed;
}

}  // namespace vellara
