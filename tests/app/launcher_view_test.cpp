/*
 * Composes the launcher window into a PixelFrame from synthetic assets and checks single pixels
 * and pixel counts. BarFont and SolidLooks encode font and image records in memory, so every
 * expected colour is known in advance. The LauncherView fixture loads the font, fills a 630 x 360
 * background with one colour, and Compose runs ComposeLauncher on the fixture's current Launcher.
 * The tests cover where looks land, which pattern each launcher state picks, caption colours, the
 * fallback drawing without looks, picture or font, and how LauncherSprites and LauncherFont reject
 * cut records, blend, clip and saturate.
 */
#include "app/launcher_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vellara {
namespace {

// The head of a one-texture glyph image of 8 x 12 cells in 32-bit ARGB that claims 96
// glyphs, whatever its texture holds.
ImageRecordHead GlyphHead(int visibleWidth, int visibleHeight, int textureWidth,
                          int textureHeight) {
  ImageRecordHead head;
  head.PixelFormat = 5;
  head.PatternWidth = 8;
  head.PatternHeight = 12;
  head.VisibleWidth = visibleWidth;
  head.VisibleHeight = visibleHeight;
  // Glyph i stands for character 32 + i when the font record starts at 32, as both fonts here do,
  // so '~' (126) is glyph 94.
  head.PatternCount = 96;
  head.TextureWidth = textureWidth;
  head.TextureHeight = textureHeight;
  head.TextureCount = 1;
  return head;
}

// A font of solid 4 x 8 bars for every character but the blank: advance 6, drawn 6 x 10.
std::vector<std::uint8_t> BarFont() {
  // A 128 x 72 texture holds 16 cells of 8 x 12 per row over 6 rows, exactly 96 cells. Every texel
  // starts white with zero alpha, so only the bars drawn below show.
  const ImageRecordHead head = GlyphHead(6, 10, 128, 72);
  std::vector<std::uint32_t> texels(128 * 72, 0x00FFFFFFu);
  // Glyph 0, the blank, gets no bar. Glyph g sits in column g % 16 and row g / 16; glyph 17, for
  // example, starts at texel (8, 12).
  for (int glyph = 1; glyph < 96; ++glyph) {
    const int ox = (glyph % 16) * 8, oy = (glyph / 16) * 12;
    // The bar covers x 1..4 and y 1..8 of its cell, leaving a clear rim around it.
    for (int y = 1; y < 9; ++y) {
      for (int x = 1; x < 5; ++x)
        texels[static_cast<std::size_t>((oy + y) * 128 + ox + x)] = 0xFFFFFFFFu;
    }
  }
  // The font starts at character 32 with spacing 0, and all 96 advances are 6.
  return EncodeFontRecord(32, 0, std::vector<std::int32_t>(96, 6),
                          EncodeImageRecord(head, {texels}));
}

// Row-major read; every caller stays inside the frame.
std::uint32_t At(const PixelFrame& frame, int x, int y) {
  return frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
}

// Counts matching pixels over x left..left+width-1 and y top..top+height-1.
int PixelsOf(const PixelFrame& frame, const LauncherRect& r, std::uint32_t colour) {
  int n = 0;
  for (int y = r.top; y < r.top + r.height; ++y) {
    for (int x = r.left; x < r.left + r.width; ++x) n += At(frame, x, y) == colour ? 1 : 0;
  }
  return n;
}

// Sets the alpha byte to 0xFF, so a colour given without alpha can be compared with composed
// pixels.
constexpr std::uint32_t Opaque(std::uint32_t bgr) {
  return 0xFF000000u | bgr;
}

// Looks of `count` patterns of the control's size and a 3-pixel margin, one pattern under
// the other in one texture: pattern i is solid Colour(i), but the last (the focus ring),
// which is clear except its rightmost column.
constexpr int kMargin = 3;
// Each pattern step adds 16 to each colour byte; pattern 2, for example, gives 0xFF102030 +
// 0x202020 = 0xFF304050. Patterns therefore stay opaque and distinct up to the box's 7.
std::uint32_t LookColour(int pattern) {
  return 0xFF102030u + 0x00010101u * pattern * 16;
}
// w and h add the margin on each side; a control 217 wide gives a pattern 223 wide.
std::vector<std::uint8_t> SolidLooks(const LauncherRect& control, int count) {
  const int w = control.width + 2 * kMargin, h = control.height + 2 * kMargin;
  ImageRecordHead head;
  head.PixelFormat = 5;
  head.PatternWidth = head.VisibleWidth = head.TextureWidth = w;
  head.PatternHeight = head.VisibleHeight = h;
  head.TextureHeight = h * count;
  head.PatternCount = count;
  head.TextureCount = 1;
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(w) * h * count);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Only the rightmost column of the ring is opaque, so drawing it over a body changes that
        // column alone, which is where the state test looks.
        const bool ring = i == count - 1;
        texels[static_cast<std::size_t>((i * h + y) * w + x)] =
            ring && x != w - 1 ? 0u : LookColour(i);
      }
    }
  }
  return EncodeImageRecord(head, {texels});
}

class LauncherView : public ::testing::Test {
 protected:
  // The single background colour means any pixel that differs from it came from the launcher; 630
  // x 360 is also the composed frame's size.
  void SetUp() override {
    ASSERT_TRUE(font.Load(BarFont()));
    background.width = 630;
    background.height = 360;
    background.pixels.assign(630 * 360, kPicture);
  }
  // Only tests that call this get looks, with 4 button patterns and 7 box patterns; the others see
  // the fallback drawing.
  void LoadLooks() {
    ASSERT_TRUE(looks.button.Load(SolidLooks(kStartButton, 4)));
    ASSERT_TRUE(looks.box.Load(SolidLooks(kFullScreenBox, 7)));
  }
  // Each call draws into a new frame, so frames taken earlier stay available for comparison.
  PixelFrame Compose() {
    PixelFrame frame;
    ComposeLauncher(launcher, background, font, looks, frame);
    return frame;
  }
  static constexpr std::uint32_t kPicture = 0xFF204060u;
  Launcher launcher;
  LauncherFont font;
  LauncherLooks looks;
  PixelFrame background;
};

TEST_F(LauncherView, PictureFillsTheWindowAroundTheLooks) {
  LoadLooks();
  const PixelFrame frame = Compose();
  ASSERT_EQ(frame.width, 630);
  ASSERT_EQ(frame.height, 360);
  EXPECT_EQ(At(frame, 0, 0), kPicture);
  EXPECT_EQ(At(frame, 629, 359), kPicture);
  for (const auto& [control, sprites] :
       {std::pair{kStartButton, &looks.button}, std::pair{kFullScreenBox, &looks.box}}) {
    const LauncherRect area = LookArea(control, *sprites);
    // The look is centred on the hit area, and nothing is drawn beside it.
    EXPECT_EQ(area.left, control.left - kMargin);
    EXPECT_EQ(area.top, control.top - kMargin);
    EXPECT_EQ(area.width, control.width + 2 * kMargin);
    EXPECT_EQ(area.height, control.height + 2 * kMargin);
    // The four probes sit one pixel outside the left, top, right and bottom edges of the area; the
    // last line shows the area itself is drawn.
    EXPECT_EQ(At(frame, area.left - 1, area.top), kPicture);
    EXPECT_EQ(At(frame, area.left, area.top - 1), kPicture);
    EXPECT_EQ(At(frame, area.left + area.width, area.top + area.height - 1), kPicture);
    EXPECT_EQ(At(frame, area.left, area.top + area.height), kPicture);
    EXPECT_NE(At(frame, area.left, area.top), kPicture);
  }
}

// One state of the launcher: the events that lead to it, and the looks each control shows.
struct LookCase {
  const char* name;
  std::function<void(Launcher&)> events;
  // button and box are the pattern indices expected on each body; a focus flag expects the ring's
  // colour in the right column.
  int button;
  bool buttonFocus;
  int box;
  bool boxFocus;
};

TEST_F(LauncherView, EachStateDrawsItsLookOverTheHitArea) {
  // The same points as kButtonX/kButtonY (313, 225) and kBoxX/kBoxY (305, 320) in the launcher
  // test.
  constexpr int bx = 313, by = 225, cx = 305, cy = 320;
  // A ticked box uses the pattern after its unticked one, as in kBoxEmpty + 1. The click ticks on
  // release, so a held press shows kBoxPressed unticked. Space, a press on the box or Tab take the
  // focus from the button.
  const std::vector<LookCase> cases = {
      {"at first", [](Launcher&) {}, kButtonNormal, true, kBoxEmpty, false},
      {"over the button", [](Launcher& l) { l.MouseMove(bx, by); }, kButtonHover, true, kBoxEmpty,
       false},
      {"button pressed", [](Launcher& l) { l.MouseDown(bx, by); }, kButtonPushed, true, kBoxEmpty,
       false},
      {"button pressed, mouse gone",
       [](Launcher& l) {
         l.MouseDown(bx, by);
         l.MouseMove(10, 10);
       },
       kButtonNormal, true, kBoxEmpty, false},
      {"Space ticks the box and focuses it", [](Launcher& l) { l.KeyPress(' '); }, kButtonNormal,
       false, kBoxEmpty + 1, true},
      {"over the box", [](Launcher& l) { l.MouseMove(cx, cy); }, kButtonNormal, true, kBoxHover,
       false},
      {"over the ticked box",
       [](Launcher& l) {
         l.KeyPress(' ');
         l.MouseMove(cx, cy);
       },
       kButtonNormal, false, kBoxHover + 1, true},
      {"box pressed", [](Launcher& l) { l.MouseDown(cx, cy); }, kButtonNormal, false, kBoxPressed,
       true},
      {"ticked box pressed",
       [](Launcher& l) {
         l.KeyPress(' ');
         l.MouseDown(cx, cy);
       },
       kButtonNormal, false, kBoxPressed + 1, true},
      {"box clicked, mouse still over it",
       [](Launcher& l) {
         l.MouseDown(cx, cy);
         l.MouseUp(cx, cy);
       },
       kButtonNormal, false, kBoxHover + 1, true},
      {"box clicked, mouse gone",
       [](Launcher& l) {
         l.MouseDown(cx, cy);
         l.MouseUp(cx, cy);
         l.MouseMove(600, 20);
       },
       kButtonNormal, false, kBoxEmpty + 1, true},
      {"Tab moves the focus to the box", [](Launcher& l) { l.KeyPress(9); }, kButtonNormal, false,
       kBoxEmpty, true},
      {"Tab twice brings it back",
       [](Launcher& l) {
         l.KeyPress(9);
         l.KeyPress(9);
       },
       kButtonNormal, true, kBoxEmpty, false},
  };
  LoadLooks();
  const LauncherRect button = LookArea(kStartButton, looks.button);
  const LauncherRect box = LookArea(kFullScreenBox, looks.box);
  // The x of the area's rightmost column, where the ring's only opaque texels land.
  const auto right = [](const LauncherRect& r) { return r.left + r.width - 1; };
  for (const LookCase& c : cases) {
    // Only the launcher is reset for each case; the looks stay loaded.
    launcher = Launcher{};
    c.events(launcher);
    const PixelFrame frame = Compose();
    // The look's body at its top-left; the focus ring, where drawn, in its right column.
    EXPECT_EQ(At(frame, button.left, button.top), LookColour(c.button)) << c.name;
    // Without focus the ring is not drawn, so the right column shows the body's own pattern.
    EXPECT_EQ(At(frame, right(button), button.top),
              LookColour(c.buttonFocus ? kButtonFocus : c.button))
        << c.name;
    EXPECT_EQ(At(frame, box.left, box.top), LookColour(c.box)) << c.name;
    EXPECT_EQ(At(frame, right(box), box.top), LookColour(c.boxFocus ? kBoxFocus : c.box)) << c.name;
  }
}

TEST_F(LauncherView, CaptionsAreCreamOverTheirShadowAndInkOnALitLook) {
  LoadLooks();
  const std::string caption = kStartCaption;
  // BarFont advances 6 per character, so the width is 6 times the length.
  ASSERT_EQ(font.TextWidth(caption), 6 * static_cast<int>(caption.size()));
  // The caption is centred in the button's 217 pixels from x 205; a 10-character caption is 60
  // wide and starts at 205 + 78 = 283.
  const int textLeft = 205 + (217 - font.TextWidth(caption)) / 2;
  const LauncherRect text{textLeft, 213, font.TextWidth(caption), 25};
  // The button face left of the caption, inside a one-pixel border, must hold no cream.
  const LauncherRect beforeText{206, 214, textLeft - 206, 23};
  // The box caption's strip starts 18 pixels into the control and runs to its end, 137 - 18 pixels
  // wide and 17 rows high.
  const LauncherRect boxText{245 + 18, 312, 137 - 18, 17};
  const PixelFrame normal = Compose();
  // A bar has 4 x 8 = 32 pixels, so more than 100 cream pixels means at least four glyphs drew;
  // the shadow shows where the cream leaves it uncovered.
  EXPECT_GT(PixelsOf(normal, text, Opaque(kCaptionCream)), 100);
  EXPECT_GT(PixelsOf(normal, text, Opaque(kCaptionShadow)), 20);
  EXPECT_EQ(PixelsOf(normal, beforeText, Opaque(kCaptionCream)), 0);
  EXPECT_GT(PixelsOf(normal, boxText, Opaque(kCaptionCream)), 100);

  // Hovering lights the button, so its caption turns to ink and loses its shadow.
  launcher.MouseMove(300, 225);
  const PixelFrame hover = Compose();
  EXPECT_GT(PixelsOf(hover, text, Opaque(kCaptionInk)), 100);
  EXPECT_EQ(PixelsOf(hover, text, Opaque(kCaptionCream)), 0);
  EXPECT_EQ(PixelsOf(hover, text, Opaque(kCaptionShadow)), 0);

  // Pushed, the ink caption moves one pixel down and right.
  launcher.MouseDown(300, 225);
  const PixelFrame pushed = Compose();
  // Equal counts mean every caption pixel moved with the push and none fell outside the shifted
  // strip.
  const LauncherRect moved{text.left + 1, text.top + 1, text.width, text.height};
  EXPECT_EQ(PixelsOf(pushed, moved, Opaque(kCaptionInk)),
            PixelsOf(normal, text, Opaque(kCaptionCream)));

  // The press on the button is still held here, yet the box caption still turns to ink with the
  // pointer over the box.
  launcher.MouseMove(305, 320);
  const PixelFrame boxHover = Compose();
  EXPECT_GT(PixelsOf(boxHover, boxText, Opaque(kCaptionInk)), 100);
  EXPECT_EQ(PixelsOf(boxHover, boxText, Opaque(kCaptionCream)), 0);
}

// No looks are loaded, so both controls come from the plain-panel drawing.
TEST_F(LauncherView, WithoutLooksTheControlsArePlainPanelsThatStillShowTheirStates) {
  const PixelFrame normal = Compose();
  EXPECT_EQ(At(normal, 204, 225), kPicture);  // just left of the button
  EXPECT_NE(At(normal, 206, 214), kPicture);  // its face
  launcher.MouseMove(300, 225);
  const PixelFrame hover = Compose();
  EXPECT_NE(At(hover, 206, 214), At(normal, 206, 214));
  EXPECT_NE(At(hover, 205, 213), At(normal, 205, 213));  // border
  launcher.MouseDown(300, 225);
  // Pressing changes the face once more, away from the hover colour.
  EXPECT_NE(At(Compose(), 206, 214), At(hover, 206, 214));

  // The box: 13 x 13 two pixels into the control, centred in its 17 rows; its tick is
  // ivory on the dark well, and the focus outline lies around the control.
  launcher = Launcher{};
  // The well is the box's inner 9 x 9: the box at (247, 314), 13 wide, less two pixels on each
  // side.
  const LauncherRect well{245 + 4, 312 + 4, 9, 9};
  const PixelFrame clear = Compose();
  EXPECT_EQ(PixelsOf(clear, well, 0xFFCCEBF7u), 0);
  // (243, 320) is two pixels left of the control at x 245, where the focus outline appears once
  // Space focuses the box.
  EXPECT_EQ(At(clear, 243, 320), kPicture);
  launcher.KeyPress(' ');
  const PixelFrame ticked = Compose();
  EXPECT_GT(PixelsOf(ticked, well, 0xFFCCEBF7u), 10);
  EXPECT_NE(At(ticked, 243, 320), kPicture);
}

TEST_F(LauncherView, WithoutPictureOrFontTheWindowIsSilverWithItsControls) {
  LoadLooks();
  PixelFrame frame;
  // An empty picture and a default LauncherFont stand for assets that failed to load; the looks
  // alone are still drawn.
  ComposeLauncher(launcher, PixelFrame{}, LauncherFont{}, looks, frame);
  EXPECT_EQ(At(frame, 10, 10), kSilver);
  EXPECT_EQ(At(frame, 206, 214), LookColour(kButtonNormal));
  // A picture smaller than the window covers only its corner.
  PixelFrame small;
  small.width = 4;
  small.height = 3;
  small.pixels.assign(12, 0xFF0000FFu);
  ComposeLauncher(launcher, small, font, looks, frame);
  // The picture is copied to the top-left only: (3, 2) is its last pixel, and (4, 2) falls outside
  // it.
  EXPECT_EQ(At(frame, 3, 2), 0xFF0000FFu);
  EXPECT_EQ(At(frame, 4, 2), kSilver);
}

TEST(LauncherSpritesRecord, DamagedRecordsLoadNothingAndDrawNothing) {
  const std::vector<std::uint8_t> whole = SolidLooks(kFullScreenBox, 7);
  // Cuts every 97 bytes from length 0 up; the whole record is never tried here.
  for (std::size_t length = 0; length < whole.size(); length += 97) {
    const std::vector<std::uint8_t> cut(whole.begin(),
                                        whole.begin() + static_cast<std::ptrdiff_t>(length));
    LauncherSprites sprites;
    EXPECT_FALSE(sprites.Load(cut)) << length;
    EXPECT_EQ(sprites.Count(), 0);
    PixelFrame frame{4, 4, std::vector<std::uint32_t>(16, 0)};
    // Drawing pattern 0 from a set that loaded nothing must leave the frame untouched.
    sprites.Draw(frame, 0, 0, 0);
    EXPECT_EQ(frame.pixels, std::vector<std::uint32_t>(16, 0));
  }
}

TEST(LauncherSpritesRecord, BlendsByAlphaClipsAtTheEdgesAndSkipsMissingPatterns) {
  // Two 2 x 2 patterns side by side: half-transparent white, then opaque red. The record
  // claims a third, which its texture lacks.
  ImageRecordHead head;
  head.PixelFormat = 5;
  // A 4 x 2 texture holds exactly two 2 x 2 patterns side by side, although the record claims
  // three.
  head.PatternWidth = head.PatternHeight = head.VisibleWidth = head.VisibleHeight = 2;
  head.TextureWidth = 4;
  head.TextureHeight = 2;
  head.PatternCount = 3;
  head.TextureCount = 1;
  const std::uint32_t half = 0x80FFFFFFu, red = 0xFF0000FFu;
  LauncherSprites sprites;
  ASSERT_TRUE(
      sprites.Load(EncodeImageRecord(head, {{half, half, red, red, half, half, red, red}})));
  // Count reports the two patterns the texture holds, not the three claimed.
  EXPECT_EQ(sprites.Count(), 2);
  PixelFrame frame{3, 3, std::vector<std::uint32_t>(9, 0xFF000000u)};
  sprites.Draw(frame, 0, -1, -1);  // only its bottom-right pixel lands, on (0, 0)
  sprites.Draw(frame, 1, 2, 2);    // only its top-left, on (2, 2)
  sprites.Draw(frame, 2, 0, 0);    // not in the record
  sprites.Draw(frame, -1, 0, 0);
  // Half-transparent white over opaque black blends each channel to 0x80 at (0, 0); red lands at
  // index 8, which is (2, 2).
  EXPECT_EQ(frame.pixels,
            (std::vector<std::uint32_t>{0xFF808080u, 0xFF000000u, 0xFF000000u, 0xFF000000u,
                                        0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, red}));
}

TEST(LauncherFontRecord, DamagedRecordsLoadNothing) {
  const std::vector<std::uint8_t> whole = BarFont();
  // A step of 7 samples many cut points through the head and the texels.
  for (std::size_t length = 0; length < whole.size(); length += 7) {
    const std::vector<std::uint8_t> cut(whole.begin(),
                                        whole.begin() + static_cast<std::ptrdiff_t>(length));
    LauncherFont font;
    EXPECT_FALSE(font.Load(cut)) << length;
    // A font that failed to load measures every text as 0 and draws nothing.
    EXPECT_EQ(font.TextWidth("abc"), 0);
    PixelFrame frame{4, 4, std::vector<std::uint32_t>(16, 0)};
    font.Draw(frame, 0, 0, "abc", 0);
    EXPECT_EQ(frame.pixels, std::vector<std::uint32_t>(16, 0));
  }
}

// A font of two solid 8 x 12 cells in one texture whose records claim more: PatternCount
// and advances for 96 glyphs, with the given advance and spacing.
std::vector<std::uint8_t> ShortFont(std::int32_t advance, std::int32_t spacing) {
  // A 16 x 12 texture holds exactly two 8 x 12 cells, glyphs 0 and 1, against 96 claimed.
  const ImageRecordHead head = GlyphHead(8, 12, 16, 12);
  return EncodeFontRecord(
      32, spacing, std::vector<std::int32_t>(96, advance),
      EncodeImageRecord(head, {std::vector<std::uint32_t>(16 * 12, 0xFFFFFFFFu)}));
}

TEST(LauncherFontRecord, GlyphsBeyondTheTexturesAreBlanks) {
  LauncherFont font;
  ASSERT_TRUE(font.Load(ShortFont(9, 1)));
  // ' ' and '!' are the two cells; '~' is glyph 94, past them: a blank of 8 * 3 / 10.
  EXPECT_EQ(font.TextWidth(" !~"), 10 + 10 + 2);
  PixelFrame frame{40, 12, std::vector<std::uint32_t>(40 * 12, 0xFF808080u)};
  // Four blanks of width 2 put '!' at x 8. The blanks draw nothing, so x 0 keeps the grey, and '!'
  // fills its 8-wide cell, leaving x 16 grey.
  font.Draw(frame, 0, 0, "~~~~!", 0x000000);
  EXPECT_EQ(At(frame, 0, 0), 0xFF808080u);
  EXPECT_EQ(At(frame, 8, 0), 0xFF000000u);  // '!' after four blanks of 2
  EXPECT_EQ(At(frame, 16, 0), 0xFF808080u);
}

TEST(LauncherFontRecord, ExtremeAdvancesSaturate) {
  // Each glyph's advance plus spacing fits without overflow, but the running sum saturates: MAX
  // with MAX stays at INT32_MAX, MIN with -5 stays at INT32_MIN, and MAX with MIN gives -1 per
  // glyph, so -3 for three glyphs.
  for (const auto& [advance, spacing, width] :
       {std::tuple{INT32_MAX, INT32_MAX, INT32_MAX}, std::tuple{INT32_MIN, -5, INT32_MIN},
        std::tuple{INT32_MAX, INT32_MIN, -3}}) {
    LauncherFont font;
    ASSERT_TRUE(font.Load(ShortFont(advance, spacing)));
    EXPECT_EQ(font.TextWidth("!!!"), width) << advance << " " << spacing;
    PixelFrame frame{8, 12, std::vector<std::uint32_t>(8 * 12, 0xFF808080u)};
    font.Draw(frame, 0, 0, "!!!", 0x000000);
    // Whatever the width, the first glyph still lands at x 0.
    EXPECT_EQ(At(frame, 0, 0), 0xFF000000u);
  }
}

TEST(LauncherFontRecord, TextAtTheFrameEdgeIsClipped) {
  LauncherFont font;
  ASSERT_TRUE(font.Load(BarFont()));
  PixelFrame frame{10, 10, std::vector<std::uint32_t>(100, 0xFF808080u)};
  // The first bar spans x -2..1 and y -3..4, so it covers (0, 0). The second call's first bar
  // spans x 8..11 and y 7..14, which covers (9, 9), index 99. Everything else falls outside the
  // frame.
  font.Draw(frame, -3, -4, "WW", 0x000000);
  font.Draw(frame, 7, 6, "WW", 0x000000);
  // Clipping keeps the frame at its 100 pixels.
  EXPECT_EQ(frame.pixels.size(), 100u);
  EXPECT_EQ(frame.pixels[0], 0xFF000000u);   // the first bar's lower right part
  EXPECT_EQ(frame.pixels[99], 0xFF000000u);  // the second call's first bar
}

}  // namespace
}  // namespace vellara
