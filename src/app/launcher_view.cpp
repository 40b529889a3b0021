/*
 * Draws the launcher window into a fixed-size frame. The frame is filled with silver, the top-left
 * part of the background picture is copied in, and then the start button and the full-screen box
 * are drawn over it. Each control picks a sprite pattern from the launcher's hover, press, focus
 * and tick state when its record holds enough patterns; otherwise it is drawn as filled panels.
 * The caption is drawn last, on top of either look. LookArea centres a pattern on a control's hit
 * area.
 */
#include "app/launcher_view.h"

#include <algorithm>

namespace vellara {

namespace {

// Colours as 0xAABBGGRR.
constexpr std::uint32_t Rgb(int r, int g, int b) {
  // Alpha is always full and red sits in the low byte, so Rgb(1, 2, 3) gives 0xFF030201.
  return 0xFF000000u | static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(r);
}
// The plain panels drawn when the looks are missing: walnut, bronze and ivory.
constexpr std::uint32_t kWalnut = Rgb(74, 45, 24);
constexpr std::uint32_t kWalnutDark = Rgb(40, 22, 12);
constexpr std::uint32_t kGoldLit = Rgb(238, 194, 108);
constexpr std::uint32_t kGoldPressed = Rgb(198, 142, 62);
constexpr std::uint32_t kBronze = Rgb(204, 153, 76);
constexpr std::uint32_t kBronzeLit = Rgb(255, 230, 168);
constexpr std::uint32_t kIvory = Rgb(247, 235, 204);
constexpr int kBoxSide = 13;
// The box's caption, from the control's left: after the box and a gap.
constexpr int kBoxCaptionLeft = kBoxSide + 5;

void Fill(PixelFrame& frame, int left, int top, int width, int height, std::uint32_t colour) {
  // The rectangle is clipped to the frame. The std::max below keeps the count at zero when the
  // clipped width comes out negative.
  const int x0 = std::max(left, 0), x1 = std::min(left + width, frame.width);
  const int y0 = std::max(top, 0), y1 = std::min(top + height, frame.height);
  for (int y = y0; y < y1; ++y) {
    std::fill_n(frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * frame.width + x0,
                std::max(0, x1 - x0), colour);
  }
}

void Frame(PixelFrame& frame, int left, int top, int width, int height, std::uint32_t border,
           std::uint32_t face) {
  Fill(frame, left, top, width, height, border);
  // The whole rectangle is filled with the border colour and then an inset filled with the face,
  // leaving a one-pixel border. Below 3 pixels wide or tall, the inset is empty and only the
  // border shows.
  Fill(frame, left + 1, top + 1, width - 2, height - 2, face);
}

// Only the four one-pixel edges are drawn; the inside keeps what was there.
void Outline(PixelFrame& frame, int left, int top, int width, int height, std::uint32_t colour) {
  Fill(frame, left, top, width, 1, colour);
  Fill(frame, left, top + height - 1, width, 1, colour);
  Fill(frame, left, top, 1, height, colour);
  Fill(frame, left + width - 1, top, 1, height, colour);
}

void Plot(PixelFrame& frame, int x, int y, std::uint32_t colour) {
  if (x >= 0 && x < frame.width && y >= 0 && y < frame.height)
    frame.pixels[static_cast<std::size_t>(y) * frame.width + x] = colour;
}

void Caption(const LauncherFont& font, PixelFrame& frame, int x, int y, std::string_view text,
             bool lit) {
  // A lit caption is drawn once in ink. An unlit one gets a shadow one pixel down and right, with
  // cream drawn over it.
  if (lit) {
    font.Draw(frame, x, y, text, kCaptionInk);
    return;
  }
  font.Draw(frame, x + 1, y + 1, text, kCaptionShadow);
  font.Draw(frame, x, y, text, kCaptionCream);
}

void DrawLook(const LauncherSprites& sprites, const LauncherRect& control, int pattern,
              PixelFrame& frame) {
  const LauncherRect area = LookArea(control, sprites);
  sprites.Draw(frame, pattern, area.left, area.top);
}

void StartButton(const Launcher& launcher, const LauncherFont& font, const LauncherSprites& looks,
                 std::string_view caption, PixelFrame& frame) {
  const LauncherRect& r = kStartButton;
  const bool down = launcher.ButtonDown();
  const bool hover = launcher.Hover() == LauncherControl::StartButton;
  const bool focus = launcher.Focus() == LauncherControl::StartButton;
  // Patterns are used only when index kButtonFocus exists, which means at least four. Pushed wins
  // over hover, and focus is drawn as a second pattern on top.
  if (looks.Count() > kButtonFocus) {
    DrawLook(looks, r, down ? kButtonPushed : (hover ? kButtonHover : kButtonNormal), frame);
    if (focus) DrawLook(looks, r, kButtonFocus, frame);
  } else {
    Frame(frame, r.left, r.top, r.width, r.height, hover || down ? kBronzeLit : kBronze,
          down ? kGoldPressed : (hover ? kGoldLit : kWalnut));
    if (focus) Outline(frame, r.left + 3, r.top + 3, r.width - 6, r.height - 6, kBronze);
  }
  // While the button is held down, the caption moves one pixel down and right.
  const int shift = down ? 1 : 0;
  // Centring example: a 200-wide button with 80-wide text puts the text 60 pixels in from the
  // left, plus the shift.
  Caption(font, frame, r.left + (r.width - font.TextWidth(caption)) / 2 + shift,
          r.top + (r.height - font.Height()) / 2 + shift, caption, hover || down);
}

void FullScreenBox(const Launcher& launcher, const LauncherFont& font, const LauncherSprites& looks,
                   std::string_view caption, PixelFrame& frame) {
  const LauncherRect& r = kFullScreenBox;
  const bool hover = launcher.Hover() == LauncherControl::CheckBox1;
  // The box counts as pressed only while the pointer is still over it. Dragging off the box drops
  // the pressed look.
  const bool pressed = launcher.Pressed() == LauncherControl::CheckBox1 && hover;
  const bool focus = launcher.Focus() == LauncherControl::CheckBox1;
  const int ticked = launcher.Checked() ? 1 : 0;
  if (looks.Count() > kBoxFocus) {
    // The tick state adds one to the pair's base, so hover while ticked picks pattern 3. This
    // branch needs at least seven patterns.
    DrawLook(looks, r, (pressed ? kBoxPressed : (hover ? kBoxHover : kBoxEmpty)) + ticked, frame);
    if (focus) DrawLook(looks, r, kBoxFocus, frame);
  } else {
    Frame(frame, r.left, r.top, r.width, r.height, hover ? kBronzeLit : kBronze,
          pressed ? kGoldPressed : (hover ? kGoldLit : kWalnut));
    if (focus) Outline(frame, r.left - 2, r.top - 2, r.width + 4, r.height + 4, kBronze);
    // The small square sits 2 pixels in from the left and is centred vertically. A 20-tall control
    // gives (20 - 13) / 2 = 3.
    const int bx = r.left + 2, by = r.top + (r.height - kBoxSide) / 2;
    Frame(frame, bx, by, kBoxSide, kBoxSide, kBronze, kWalnutDark);
    if (ticked) {
      // A tick: down from the left, then up to the right, two pixels thick.
      for (int i = 0; i < 3; ++i) {
        // The short arm covers columns 3 to 5 and rows 6 to 9. The long arm below covers columns 6
        // to 10 and rows 3 to 8. Both stay inside the 13-pixel square.
        Plot(frame, bx + 3 + i, by + 6 + i, kIvory);
        Plot(frame, bx + 3 + i, by + 7 + i, kIvory);
      }
      for (int i = 0; i < 5; ++i) {
        Plot(frame, bx + 6 + i, by + 7 - i, kIvory);
        Plot(frame, bx + 6 + i, by + 8 - i, kIvory);
      }
    }
  }
  // The caption starts kBoxCaptionLeft (18) pixels from the control's left and is lit only on
  // hover.
  Caption(font, frame, r.left + kBoxCaptionLeft, r.top + (r.height - font.Height()) / 2, caption,
          hover);
}

}  // namespace

LauncherRect LookArea(const LauncherRect& control, const LauncherSprites& sprites) {
  // Without loaded sprites, the hit area itself is the look's area.
  if (!sprites.Loaded()) return control;
  // A 40-wide pattern on a 30-wide control starts 5 pixels further left. A smaller pattern lands
  // inside the control.
  return {control.left - (sprites.Width() - control.width) / 2,
          control.top - (sprites.Height() - control.height) / 2, sprites.Width(), sprites.Height()};
}

void ComposeLauncher(const Launcher& launcher, const PixelFrame& background,
                     const LauncherFont& font, const LauncherLooks& looks, PixelFrame& frame) {
  // The captions come from the English catalog.
  ComposeLauncher(launcher, background, font, looks, frame, EnglishCatalog());
}

void ComposeLauncher(const Launcher& launcher, const PixelFrame& background,
                     const LauncherFont& font, const LauncherLooks& looks, PixelFrame& frame,
                     const TextCatalog& catalog) {
  // The frame is resized and reset on every call, so nothing from an earlier call survives.
  frame.width = kLauncherWidth;
  frame.height = kLauncherHeight;
  frame.pixels.assign(static_cast<std::size_t>(kLauncherWidth) * kLauncherHeight, kSilver);
  const int w = std::min(background.width, kLauncherWidth);
  const int h = std::min(background.height, kLauncherHeight);
  // The copy is skipped when the picture holds fewer pixels than its size claims. Only the overlap
  // with the frame is copied.
  if (background.pixels.size() >= static_cast<std::size_t>(background.width) * background.height) {
    for (int y = 0; y < h; ++y) {
      std::copy_n(background.pixels.begin() + static_cast<std::ptrdiff_t>(y) * background.width,
                  std::max(0, w),
                  frame.pixels.begin() + static_cast<std::ptrdiff_t>(y) * kLauncherWidth);
    }
  }
  // The button is drawn before the box, so the box's drawing would cover the button wherever the
  // two overlap.
  StartButton(launcher, font, looks.button, catalog.Translate(kStartCaption), frame);
  FullScreenBox(launcher, font, looks.box, catalog.Translate(kFullScreenCaption), frame);
}

}  // namespace vellara
