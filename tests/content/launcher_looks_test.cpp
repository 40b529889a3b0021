// The launcher's looks as the content build made them, on its picture: every state drawn
// over its control's hit area, the captions legible on them, and no look over the head of
// a figure of the picture (from the figures' places that the picture's build lists).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/launcher_view.h"

namespace vellara {
namespace {

std::vector<std::uint8_t> ReadFile(const std::string& name) {
  std::ifstream in(std::string(VELLARA_BUILT_CONTENT) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};

bool Overlap(const Box& a, const LauncherRect& r) {
  return a.left < r.left + r.width && r.left < a.right && a.top < r.top + r.height &&
         r.top < a.bottom;
}

// Relative luminance of a 0xAABBGGRR or 0x00BBGGRR colour.
double Luminance(std::uint32_t c) {
  double sum = 0;
  const double weights[] = {0.2126, 0.7152, 0.0722};
  for (int i = 0; i < 3; ++i) {
    const double v = ((c >> (8 * i)) & 0xFF) / 255.0;
    sum += weights[i] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
  }
  return sum;
}

class LauncherLooksBuilt : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(looks.button.Load(ReadFile("launcher_button.rec")));
    ASSERT_TRUE(looks.box.Load(ReadFile("launcher_box.rec")));
  }
  LauncherLooks looks;
};

TEST_F(LauncherLooksBuilt, EveryStateIsThereAndCoversItsHitArea) {
  EXPECT_EQ(looks.button.Count(), kButtonFocus + 1);
  EXPECT_EQ(looks.box.Count(), kBoxFocus + 1);
  for (const auto& [control, sprites] :
       {std::pair{kStartButton, &looks.button}, std::pair{kFullScreenBox, &looks.box}}) {
    const LauncherRect area = LookArea(control, *sprites);
    EXPECT_LE(area.left, control.left);
    EXPECT_LE(area.top, control.top);
    EXPECT_GE(area.left + area.width, control.left + control.width);
    EXPECT_GE(area.top + area.height, control.top + control.height);
  }
  // The looks of each control differ from one another where the control is.
  PixelFrame frames[kBoxFocus];
  for (int i = 0; i < kBoxFocus; ++i) {
    frames[i] = {kLauncherWidth, kLauncherHeight,
                 std::vector<std::uint32_t>(kLauncherWidth * kLauncherHeight, 0xFF808080u)};
    if (i < kButtonFocus) looks.button.Draw(frames[i], i, 0, 0);
    looks.box.Draw(frames[i], i, 0, kLauncherHeight / 2);
  }
  for (int a = 0; a < kBoxFocus; ++a) {
    for (int b = a + 1; b < kBoxFocus; ++b) EXPECT_NE(frames[a].pixels, frames[b].pixels);
  }
}

TEST_F(LauncherLooksBuilt, CaptionsStandOutFromTheLooksBehindThem) {
  // The band the captions are written in: the middle rows of each control, from the
  // caption's left. Its mean luminance against the caption's, by the usual contrast ratio
  // (light on dark or dark on light).
  struct Band {
    const char* name;
    const LauncherSprites* sprites;
    LauncherRect control;
    int pattern;
    int captionLeft;
    std::uint32_t caption;
  };
  const Band bands[] = {
      {"button", &looks.button, kStartButton, kButtonNormal, 40, kCaptionCream},
      {"button, focused", &looks.button, kStartButton, kButtonFocus, 40, kCaptionCream},
      {"button under the mouse", &looks.button, kStartButton, kButtonHover, 40, kCaptionInk},
      {"button pushed", &looks.button, kStartButton, kButtonPushed, 40, kCaptionInk},
      {"box", &looks.box, kFullScreenBox, kBoxEmpty, 18, kCaptionCream},
      {"box under the mouse", &looks.box, kFullScreenBox, kBoxHover, 18, kCaptionInk},
      {"box pressed", &looks.box, kFullScreenBox, kBoxPressed, 18, kCaptionInk},
  };
  for (const Band& band : bands) {
    PixelFrame frame{kLauncherWidth, kLauncherHeight,
                     std::vector<std::uint32_t>(kLauncherWidth * kLauncherHeight, 0xFF808080u)};
    const LauncherRect area = LookArea(band.control, *band.sprites);
    band.sprites->Draw(frame, band.pattern == kButtonFocus ? kButtonNormal : band.pattern,
                       area.left, area.top);
    if (band.pattern == kButtonFocus) band.sprites->Draw(frame, kButtonFocus, area.left, area.top);
    double sum = 0;
    int n = 0;
    const LauncherRect& c = band.control;
    for (int y = c.top + c.height / 2 - 4; y < c.top + c.height / 2 + 4; ++y) {
      for (int x = c.left + band.captionLeft; x < c.left + c.width - band.captionLeft / 4; ++x) {
        sum += Luminance(frame.pixels[static_cast<std::size_t>(y) * kLauncherWidth + x]);
        ++n;
      }
    }
    const double caption = Luminance(band.caption), behind = sum / n;
    const double ratio = (std::max(caption, behind) + 0.05) / (std::min(caption, behind) + 0.05);
    EXPECT_GE(ratio, 4.5) << band.name;
  }
}

TEST(LauncherPicture, NoControlHidesTheHeadOfAFigure) {
  std::ifstream in(std::string(VELLARA_BUILT_CONTENT) + "/launcher_figures.txt");
  ASSERT_TRUE(in) << "launcher_figures.txt";
  std::vector<Box> figures;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Box b{};
    ASSERT_TRUE(fields >> b.left >> b.top >> b.right >> b.bottom) << line;
    figures.push_back(b);
  }
  // The picture's sixteen figures, a few of them perhaps hidden behind others.
  EXPECT_GE(figures.size(), 12u);
  LauncherLooks looks;
  looks.button.Load(ReadFile("launcher_button.rec"));
  looks.box.Load(ReadFile("launcher_box.rec"));
  for (const Box& figure : figures) {
    // A figure's head: the upper half of what shows of it.
    const Box head{figure.left, figure.top, figure.right,
                   figure.top + (figure.bottom - figure.top + 1) / 2};
    const std::string where = std::to_string(figure.left) + "," + std::to_string(figure.top);
    EXPECT_FALSE(Overlap(head, LookArea(kStartButton, looks.button)))
        << "the start button over the figure at " << where;
    EXPECT_FALSE(Overlap(head, LookArea(kFullScreenBox, looks.box)))
        << "the full-screen box over the figure at " << where;
  }
}

}  // namespace
}  // namespace vellara
