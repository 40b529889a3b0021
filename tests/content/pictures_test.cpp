// The built archive through the game's own loader: every picture the scene draws is there
// with its pattern count, the figures stand on their anchors, the game backgrounds' squares
// lie where the board table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "content_wiring.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_device.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_loader.h"
#include "ui/board_geometry.h"
#include "ui/figure_set.h"
#include "ui/sprite_geometry.h"

namespace vellara {
namespace {

// Scale from a board figure to its portrait, used twice: visible sizes must match within one pixel
// (a 60-pixel board figure allows 198.8 to 200.8, so 199 or 200), and anchors are scaled and
// rounded to the nearest pixel.
constexpr double kPortraitFactor = 3.33;

// Decoded pixels are 0xAABBGGRR.
int Alpha(std::uint32_t c) {
  // The top byte, 0 to 255; ExpectStandsOn counts 128 and above as opaque and allows only values
  // under 64 below the base.
  return static_cast<int>(c >> 24);
}
// Weights the raw 0-255 channels with no gamma step, red in the low byte and blue at bit 16, so
// results run from 0 to 255 and the background test's margin of 20 is in these units.
double Luminance(std::uint32_t c) {
  return 0.2126 * (c & 0xFF) + 0.7152 * ((c >> 8) & 0xFF) + 0.0722 * ((c >> 16) & 0xFF);
}

// All tests of the suite share one State, made in SetUpTestSuite and deleted in TearDownTestSuite;
// each test's SetUp fails it when the device or the Content group did not load.
class BuiltContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    state_ = new State;
    State& s = *state_;
    // The && skips loading the group when the device fails to initialise.
    s.initialised = s.device.Initialize() && s.loader.LoadGroup("Content");
  }
  static void TearDownTestSuite() {
    delete state_;
    state_ = nullptr;
  }

  void SetUp() override { ASSERT_TRUE(state_->initialised); }

  // Tests check the result against nullptr before using it.
  static const GfxImage* Image(const char* name) { return state_->images.ImageByName(name); }

  // Pixel (x, y) of a pattern's visible region.
  static std::uint32_t Pixel(const GfxImage& image, int pattern, int x, int y) {
    // x and y are relative to the pattern's region, which is offset into a shared texture; e.g.
    // region at (100, 50) in a 1024-wide texture puts pattern pixel (3, 2) at index 52*1024+103 =
    // 53351.
    PatternRegion r;
    EXPECT_TRUE(image.GetPatternRegion(pattern, r));
    // at() throws std::out_of_range for a texture the renderer does not hold.
    const auto& t = state_->display.renderer.textures.at(image.Texture(r.texture));
    return t.pixels[static_cast<std::size_t>((r.y + y) * t.width + r.x + x)];
  }

  struct State : test::ContentWiring {
    State()
        : ContentWiring(std::string(VELLARA_CONTENT_DIR) + "/vellara.def",
                        std::string(VELLARA_CONTENT_DIR) + "/vellara.dat") {}
    bool initialised = false;
  };
  static State* state_;
};
BuiltContent::State* BuiltContent::state_ = nullptr;

TEST_F(BuiltContent, EveryPictureTheSceneNamesIsThereWithItsPatternCount) {
  const struct {
    const char* name;
    int patterns, width, height;
  } cases[] = {
      {"ground", 5, 1024, 768},      {"vellara_piece_2", 12, 0, 0}, {"vellara_piece_1", 12, 0, 0},
      {"piece_1", 12, 0, 0},         {"piece_2", 12, 90, 90},       {"classic", 4, 800, 800},
      {"vellara_piece_4", 12, 0, 0}, {"vellara_piece_3", 12, 0, 0}, {"piece_3", 12, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GfxImage* image = Image(c.name);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->PatternCount(), c.patterns);
    // A zero width means only the pattern count is checked for that picture.
    if (c.width > 0) {
      EXPECT_EQ(image->VisibleWidth(), c.width);
      EXPECT_EQ(image->VisibleHeight(), c.height);
    }
  }
  for (const FigureImages& set : {kCarvedFigures, kGeometricFigures}) {
    SCOPED_TRACE(set.board);
    // Icons fit the 90-pixel box of the promotion chooser.
    const GfxImage* icons = Image(std::string(set.icons).c_str());
    ASSERT_NE(icons, nullptr);
    EXPECT_LE(icons->VisibleWidth(), 90);
    EXPECT_LE(icons->VisibleHeight(), 90);
    // Portraits are the board figures 3.33 times as large; both sets share one frame, so that
    // the figures stand on the same anchors.
    const GfxImage* board = Image(std::string(set.board).c_str());
    const GfxImage* portrait = Image(std::string(set.portraits).c_str());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(portrait, nullptr);
    EXPECT_NEAR(portrait->VisibleWidth(), board->VisibleWidth() * kPortraitFactor, 1.0);
    EXPECT_NEAR(portrait->VisibleHeight(), board->VisibleHeight() * kPortraitFactor, 1.0);
    // The first loop has already asserted that vellara_piece_2 exists, so it is not checked for
    // null here.
    EXPECT_EQ(board->VisibleWidth(), Image("vellara_piece_2")->VisibleWidth());
    EXPECT_EQ(board->VisibleHeight(), Image("vellara_piece_2")->VisibleHeight());
  }
}

// The base is the lowest opaque row; the anchor lies in it, centred on its opaque span,
// and nothing below it is more than faintly visible.
void ExpectStandsOn(const GfxImage& image, int pattern, Point anchor,
                    std::uint32_t (*pixel)(const GfxImage&, int, int, int)) {
  const int w = image.VisibleWidth();
  const int h = image.VisibleHeight();
  int lowest = -1;
  // The outer condition ends the scan at the first row from the bottom that holds an opaque pixel;
  // the break only leaves the row. A fully transparent pattern leaves lowest at -1, which fails
  // against anchor.y and returns.
  for (int y = h - 1; y >= 0 && lowest < 0; --y) {
    for (int x = 0; x < w; ++x) {
      if (Alpha(pixel(image, pattern, x, y)) >= 128) {
        lowest = y;
        break;
      }
    }
  }
  EXPECT_EQ(lowest, anchor.y);
  if (lowest < 0) return;
  // Sentinels; the base row holds at least one opaque pixel, so both are replaced. A span from 20
  // to 41 has centre 30.5, and an anchor.x of 30 or 31 passes.
  int first = w, last = -1;
  for (int x = 0; x < w; ++x) {
    if (Alpha(pixel(image, pattern, x, lowest)) >= 128) {
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  EXPECT_NEAR((first + last) / 2.0, anchor.x, 1.0);
  for (int y = lowest + 1; y < h; ++y) {
    // Alpha from 64 to 127 is neither base nor allowed below it. ASSERT_LT returns from this
    // helper on the first bad pixel, so each pattern reports at most once.
    for (int x = 0; x < w; ++x) ASSERT_LT(Alpha(pixel(image, pattern, x, y)), 64) << x << "," << y;
  }
}

TEST_F(BuiltContent, FiguresOfBothSetsStandOnTheirAnchors) {
  for (const FigureImages& set : {kCarvedFigures, kGeometricFigures}) {
    const GfxImage* board = Image(std::string(set.board).c_str());
    const GfxImage* portrait = Image(std::string(set.portraits).c_str());
    ASSERT_NE(board, nullptr);
    ASSERT_NE(portrait, nullptr);
    // Twelve nonzero codes, matching the 12 patterns the first test requires of each figure image.
    for (int code = -6; code <= 6; ++code) {
      if (code == 0) continue;
      SCOPED_TRACE(std::string(set.board) + " " + std::to_string(code));
      const Point a = PieceAnchor(code);
      ExpectStandsOn(*board, PiecePattern(code), a, &BuiltContent::Pixel);
      // For example an anchor of (45, 80) becomes (149.85, 266.4), rounded to (150, 266).
      const Point big{static_cast<int>(std::nearbyint(a.x * kPortraitFactor)),
                      static_cast<int>(std::nearbyint(a.y * kPortraitFactor))};
      ExpectStandsOn(*portrait, PiecePattern(code), big, &BuiltContent::Pixel);
    }
  }
}

TEST_F(BuiltContent, GameBackgroundsShowTheTablesSquaresLightAndDarkInTurn) {
  const GfxImage* ground = Image("ground");
  ASSERT_NE(ground, nullptr);
  const struct {
    int pattern;
    Point origin;
  } backgrounds[] = {{2, BoardOrigin(1)}, {3, BoardOrigin(2)}, {4, BoardOrigin(3)}};
  for (const auto& b : backgrounds) {
    SCOPED_TRACE(b.pattern);
    double darkest_light = 1e9, lightest_dark = -1.0;
    // Each square's value is the mean of the 3x3 pixels around its centre, which tolerates a stray
    // pixel at the exact centre.
    for (int s = 1; s <= 64; ++s) {
      const Point c = SquareCentre(s, b.origin);
      double sum = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
          sum += Luminance(Pixel(*ground, b.pattern, c.x + dx, c.y + dy));
      }
      const double l = sum / 9;
      // a8 (square 1) is light; colours alternate along files and ranks.
      const bool light = ((s - 1) % 8 + (s - 1) / 8) % 2 == 0;
      if (light) {
        darkest_light = std::min(darkest_light, l);
      } else {
        lightest_dark = std::max(lightest_dark, l);
      }
    }
    // Every light square must be more than 20 units brighter than every dark one, not merely
    // brighter on average.
    EXPECT_GT(darkest_light, lightest_dark + 20.0);
  }
}

}  // namespace
}  // namespace vellara
