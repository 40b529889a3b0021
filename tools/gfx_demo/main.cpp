// vellara-gfx-demo: the graphics layer end to end.
//
//   vellara-gfx-demo content DIR
//       Writes raw RGBA sprite sheets, a record list for "vellara-pack create", the glyph
//       advances for "vellara-pack font", and the description "vellara.def" into DIR.
//   vellara-gfx-demo show DESCRIPTION [--frames N] [--screenshot FILE.png] [--fullscreen]
//       Opens the scene window, loads the group "Content" from the description and its
//       archive (password "qzvk"), and draws patterns, text, lines and rectangles with
//       several effect codes for N frames (default: until the window is closed). The
//       screenshot is the back buffer of the last frame.
#include <SDL.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "gfx/asset_archive.h"
#include "gfx/canvas_effects.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_device.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_loader.h"
#include "gfx/gfx_timer.h"
#include "gfx/gfx_wiring.h"
#include "platform/video/sdl_clock.h"
#include "platform/video/sdl_display.h"

namespace vellara {
namespace {

// Packs a colour with red in the lowest byte and alpha in the highest; for example, Rgba(255, 0,
// 0, 255) is 0xFF0000FF. The hex colours in the scene below use the same order. On a little-endian
// host the bytes in memory are R, G, B, A.
constexpr std::uint32_t Rgba(int r, int g, int b, int a) {
  return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b) << 16 | static_cast<std::uint32_t>(a) << 24;
}

// A 3 x 5 pixel font for ' ' .. 'Z'; each row is three bits, left pixel highest.
struct Glyph3x5 {
  // The character this entry draws; lookup in Content compares against it.
  char c;
  // Five rows from top to bottom, each using only its low three bits.
  unsigned char rows[5];
};
// Characters of ' '..'Z' missing from this table, such as the space, are left blank in the glyph
// sheet but still get an advance.
constexpr Glyph3x5 kGlyphs[] = {
    {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}}, {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}},
    {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}}, {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}},
    {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}}, {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}},
    {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}}, {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}},
    {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}}, {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}},
    {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}}, {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}}, {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}},
    {'2', {6, 1, 2, 4, 7}}, {'3', {6, 1, 2, 1, 6}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 6, 1, 6}},
    {'6', {3, 4, 7, 5, 7}}, {'7', {7, 1, 2, 2, 2}}, {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 6}},
    {'!', {2, 2, 2, 0, 2}}, {'.', {0, 0, 0, 0, 2}}, {':', {0, 2, 0, 2, 0}}, {'-', {0, 0, 7, 0, 0}},
    {',', {0, 0, 0, 2, 4}}, {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}}, {'+', {0, 2, 7, 2, 0}},
};

// Writes the words in host byte order with no header, four bytes per pixel. Returns false if
// opening or writing failed.
bool WriteRaw(const std::string& path, const std::vector<std::uint32_t>& pixels) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(pixels.data()),
            static_cast<std::streamsize>(pixels.size() * 4));
  return static_cast<bool>(out);
}

// Builds the three images in memory, then writes them as raw .rgba files next to list.txt,
// advances.txt and vellara.def in DIR. Returns 1 if a raw file, the list or the description could
// not be written.
int Content(const std::string& dir) {
  // Eight discs of 64 x 64 in a 256 x 128 sheet, soft-edged, each its own colour.
  std::vector<std::uint32_t> discs(256 * 128);
  const int colours[8][3] = {{235, 225, 200}, {60, 40, 30},   {200, 60, 60},  {60, 160, 90},
                             {70, 110, 210},  {230, 190, 60}, {170, 90, 200}, {90, 200, 210}};
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Cell indices run 0..3 across the top row of discs and 4..7 across the bottom; for example,
      // pixel (130, 70) lies in cell 1 * 4 + 2 = 6.
      const int cell = (y / 64) * 4 + x / 64;
      // Distances are measured from 31.5, between the two middle pixels, so each disc is centred
      // in its 64-pixel cell.
      const double dx = (x % 64) - 31.5, dy = (y % 64) - 31.5;
      const double d = std::sqrt(dx * dx + dy * dy);
      // Opaque within a radius of 27, fading linearly to transparent at 28, which gives a
      // one-pixel soft edge.
      const double alpha = std::clamp(28.0 - d, 0.0, 1.0);
      // Light falls off with distance and toward the lower right, because positive dx and dy
      // enlarge the subtracted term. It stays between 0.3 and 1.2, and shade clamps each scaled
      // channel to 255.
      const double light = std::clamp(1.2 - (d + dx * 0.4 + dy * 0.4) / 40.0, 0.3, 1.2);
      const auto shade = [&](int c) { return std::clamp(static_cast<int>(c * light), 0, 255); };
      discs[static_cast<std::size_t>(y * 256 + x)] =
          Rgba(shade(colours[cell][0]), shade(colours[cell][1]), shade(colours[cell][2]),
               static_cast<int>(alpha * 255));
    }
  }
  // A 512 x 384 backdrop: a vertical gradient with a chequer of soft squares.
  std::vector<std::uint32_t> backdrop(512 * 384);
  for (int y = 0; y < 384; ++y) {
    for (int x = 0; x < 512; ++x) {
      // Squares are 32 pixels. base rises from 40 at the top to 99 at the bottom (383 * 60 / 384 =
      // 59), plus 18 on light squares. The blue channel therefore peaks at 117 + 30 = 147 and
      // stays within 0..255.
      const bool dark = ((x / 32) + (y / 32)) % 2 == 0;
      const int base = 40 + y * 60 / 384 + (dark ? 0 : 18);
      backdrop[static_cast<std::size_t>(y * 512 + x)] = Rgba(base, base + 10, base + 30, 255);
    }
  }
  // Glyphs ' ' .. 'Z' in 16 x 24 cells of a 256 x 96 sheet, drawn 4 pixels per font pixel.
  constexpr int kFirst = 32, kCount = 59;
  // The background is transparent white, so only drawn pixels carry alpha.
  std::vector<std::uint32_t> glyphs(256 * 96, Rgba(255, 255, 255, 0));
  std::string advances;
  for (int g = 0; g < kCount; ++g) {
    const char c = static_cast<char>(kFirst + g);
    const Glyph3x5* glyph = nullptr;
    // Linear search; the last matching entry wins, and characters without an entry leave glyph
    // null.
    for (const Glyph3x5& k : kGlyphs) {
      if (k.c == c) glyph = &k;
    }
    if (g != 0) advances += ',';
    // Every code gets an advance of 16, the cell width, even when it has no glyph, so advances
    // always lists 59 entries.
    advances += "16";
    if (!glyph) continue;
    // The glyph is scaled four times to 12 x 20 pixels and placed 2 pixels in from the cell
    // corner. For example, 'A' is g = 33, so cx = 1 * 16 + 2 = 18 and cy = 2 * 24 + 2 = 50.
    const int cx = (g % 16) * 16 + 2, cy = (g / 16) * 24 + 2;
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        // Bit 2 is the left column and bit 0 the right one, so a row value of 4 lights only the
        // left pixel.
        if (!((glyph->rows[row] >> (2 - col)) & 1)) continue;
        for (int py = 0; py < 4; ++py) {
          for (int px = 0; px < 4; ++px) {
            glyphs[static_cast<std::size_t>((cy + row * 4 + py) * 256 + cx + col * 4 + px)] =
                Rgba(255, 255, 255, 255);
          }
        }
      }
    }
  }
  std::ofstream list(dir + "/list.txt");
  // Each record line gives a key, a numeric type and a file name, and the backdrop line is also
  // marked plain. The keys match the key attributes in vellara.def.
  list << "# key type file\nDiscs 1 discs.rec\nBackdrop 1 backdrop.rec plain\nFont 3 font.rec\n";
  std::ofstream def(dir + "/vellara.def");
  // The description names group Content with two images and one font, all read from demo.dat by
  // key. Show loads exactly this group and looks the images up by the names discs and backdrop.
  def << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<vellara>\n"
         "  <group name=\"Content\">\n"
         "    <image name=\"discs\" source=\"demo.dat\" key=\"Discs\" alphalevel=\"full\"/>\n"
         "    <image name=\"backdrop\" source=\"demo.dat\" key=\"Backdrop\" alphalevel=\"none\"/>\n"
         "    <font name=\"text\" source=\"demo.dat\" key=\"Font\"/>\n"
         "  </group>\n"
         "</vellara>\n";
  std::ofstream(dir + "/advances.txt") << advances;
  if (!WriteRaw(dir + "/discs.rgba", discs) || !WriteRaw(dir + "/backdrop.rgba", backdrop) ||
      !WriteRaw(dir + "/glyphs.rgba", glyphs) || !list || !def) {
    std::cerr << "vellara-gfx-demo: cannot write into " << dir << "\n";
    return 1;
  }
  return 0;
}

// Drops the alpha channel: each pixel's low three bytes become R, G and B, in Rgba's order.
// Expects pixels to hold width * height words, row by row. A row stride of 0 lets libpng derive
// the stride from the width and format, and a non-zero return means success.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint32_t>& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    rgb[3 * i] = static_cast<unsigned char>(pixels[i]);
    rgb[3 * i + 1] = static_cast<unsigned char>(pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(pixels[i] >> 16);
  }
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

int Show(const std::string& description, int frames, const std::string& screenshot,
         bool fullScreen) {
  // The objects are created here and linked by ConnectToDevice below. The description path, the
  // read-only mode and OnInitialize are all set before device.Initialize.
  SdlDisplay display({"Vellara Chess - graphics demo", false});
  GfxDevice device(display);
  GfxCanvas canvas;
  GfxImages images;
  GfxLoader loader;
  GfxFonts fonts;
  AssetArchive archive;
  SdlClock clock;
  GfxTimer timer(clock);

  device.SetWidth(1024);
  device.SetHeight(768);
  device.SetVSync(true);
  ConnectToDevice(device, canvas, images, fonts, loader, archive);
  loader.XMLDescFile = description;
  archive.SetOpenMode(opReadOnly);
  // Reports through success whether group Content loaded. The archive password is set just before
  // the load.
  device.OnInitialize = [&](GfxDevice&, bool& success) {
    archive.SetPassword("qzvk", 4);
    success = loader.LoadGroup("Content");
  };
  if (!device.Initialize()) {
    std::cerr << "Failed initializing video device! " << display.LastError() << "\n";
    return 1;
  }
  // Images are found by the names in vellara.def. The font is taken as the first one loaded, and
  // the description defines only one.
  const GfxImage* discs = images.ImageByName("discs");
  const GfxImage* backdrop = images.ImageByName("backdrop");
  const GfxFont* font = fonts.FontAt(0);
  if (!discs || !backdrop || !font) {
    std::cerr << "vellara-gfx-demo: the content did not load (" << images.Count() << " images, "
              << fonts.Count() << " fonts)\n";
    return 1;
  }
  // Full screen is switched on only after the content has loaded.
  if (fullScreen) device.SetWindowed(false);

  // The effects of the scaled discs below the ring, left to right.
  std::string effectsLabel = "EFFECTS:";
  // The first separator is one space and the rest are two. This gives "EFFECTS:" followed by the
  // four effect codes, in the same order as the scaled discs drawn at x = 60, 200, 340 and 480.
  const char* gap = " ";
  for (const std::uint32_t effect : {kEffectAdd, kEffectDarken, kEffectSubtract, kEffectCopy}) {
    effectsLabel += gap + std::to_string(effect);
    gap = "  ";
  }

  int step = 0, frame = 0;
  bool running = true;
  // Called on each device.Render from OnTimer. It draws back to front, so later calls cover
  // earlier ones.
  device.OnRender = [&](GfxDevice&) {
    // The 512 x 384 backdrop at scale 2 covers exactly the 1024 x 768 screen.
    canvas.DrawPatternScaled(*backdrop, 0, 0, 0, 2.0f, kEffectCopy);
    // A ring of discs, ordinary transparency.
    for (int i = 0; i < 8; ++i) {
      // Eight discs, spaced a quarter of pi apart, sit on an ellipse of radii 220 and 120 around
      // (480, 330) and turn 0.02 radians per step. Disc i shows sheet cell i, so each disc keeps
      // its colour as the ring turns.
      const double a = step * 0.02 + i * 3.14159265 / 4;
      canvas.DrawPattern(*discs, i, static_cast<float>(480 + 220 * std::cos(a)),
                         static_cast<float>(330 + 120 * std::sin(a)), kEffectBlend);
    }
    // The same discs: additive glow, darkening and subtraction, scaled.
    canvas.DrawPatternScaled(*discs, 5, 60, 520, 2.0f, kEffectAdd);
    canvas.DrawPatternScaled(*discs, 5, 200, 520, 2.0f, kEffectDarken);
    canvas.DrawPatternScaled(*discs, 2, 340, 520, 2.0f, kEffectSubtract);
    canvas.DrawPatternScaled(*discs, 4, 480, 520, 2.0f, kEffectCopy);
    // Rectangles with several effects.
    canvas.FillRectColor(650, 520, 150, 60, 0xFF0000FFu, kEffectCopy);
    canvas.FillRectColor(700, 550, 150, 60, 0x8000FF00u, kEffectBlend);
    canvas.FillRectColor(750, 580, 150, 60, 0xFFFF0000u, kEffectAdd);
    canvas.FillRectColor(800, 610, 150, 60, 0xFF333333u, kEffectSubtract);
    canvas.FillRectColor(0, 700, 1024, 68, 0xA0000000u, kEffectDarken);
    // A fan of antialiased lines, colour running from yellow to red.
    for (int i = 0; i <= 16; ++i) {
      // Angles run from 0 to half of pi in 17 steps, so the lines from (900, 200) sweep from
      // straight left to straight down.
      const double a = i * 3.14159265 / 32;
      canvas.DrawLine(900, 200, static_cast<float>(900 - 120 * std::cos(a)),
                      static_cast<float>(200 + 120 * std::sin(a)), 0xFF00FFFFu, 0xFF0000FFu,
                      kEffectBlend);
    }
    canvas.PrintText(*font, "VELLARA CHESS - GRAPHICS DEMO", 24, 24, 0xFFFFFFFFu, 0xFF00FFFFu,
                     kEffectBlend);
    canvas.PrintText(*font, "#$FF0000FFPATTERNS, &$FFFF8040TEXT, LINES AND RECTANGLES", 24, 60,
                     0xFFFFFFFFu, 0xFFFFFFFFu, kEffectBlend);
    canvas.PrintText(*font, effectsLabel, 60, 660, 0xFFFFFFFFu, 0xFF999999u, kEffectBlend);
    canvas.PrintText(*font, "FRAME " + std::to_string(frame) + "  STEP " + std::to_string(step), 24,
                     716, 0xFF00FF00u, 0xFF008000u, kEffectAdd);
  };
  timer.SetSpeed(60);
  timer.SetMaxFPS(200);
  // step counts OnProcess calls and drives the ring; frame counts drawn frames and decides when a
  // limited run ends.
  timer.OnProcess = [&](GfxTimer&) { ++step; };
  timer.OnTimer = [&](GfxTimer& t) {
    // Renders the scene over a clear colour, then lets the timer run its processing before the
    // frame is shown.
    device.Render(0x00400000u, true);
    t.Process();
    // The screenshot is read on the last frame, after rendering and before Flip, while the back
    // buffer still holds that frame. A write failure stops the run.
    if (frames > 0 && frame + 1 == frames && !screenshot.empty()) {
      const auto pixels = display.ReadBackBuffer();
      if (!WritePng(screenshot, device.Width(), device.Height(), pixels)) {
        std::cerr << "vellara-gfx-demo: cannot write " << screenshot << "\n";
        running = false;
      }
    }
    device.Flip();
    ++frame;
    // A frames value of 0 or less means no limit, so only closing the window or pressing Escape
    // ends the loop.
    if (frames > 0 && frame >= frames) running = false;
  };
  timer.Enabled = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT || (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE)) {
        running = false;
      }
    }
    timer.Idle();
  }
  device.Finalize();
  // Returns 1 when a screenshot was asked for but no file can be opened at that path, for example
  // when the window was closed before the last frame.
  return screenshot.empty() || std::ifstream(screenshot) ? 0 : 1;
}

}  // namespace
}  // namespace vellara

int main(int argc, char** argv) {
  const std::string usage =
      "usage: vellara-gfx-demo content DIR\n"
      "       vellara-gfx-demo show DESCRIPTION [--frames N] [--screenshot FILE.png] "
      "[--fullscreen]\n";
  // content ignores any arguments after DIR.
  if (argc >= 3 && std::string(argv[1]) == "content") return vellara::Content(argv[2]);
  if (argc >= 3 && std::string(argv[1]) == "show") {
    int frames = 0;
    std::string screenshot;
    bool fullScreen = false;
    for (int i = 3; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--frames" && i + 1 < argc) {
        // atoi gives 0 for a non-number, which means no frame limit. --frames or --screenshot as
        // the last word, without a value, falls through to the usage error.
        frames = std::atoi(argv[++i]);
      } else if (a == "--screenshot" && i + 1 < argc) {
        screenshot = argv[++i];
      } else if (a == "--fullscreen") {
        fullScreen = true;
      } else {
        std::cerr << usage;
        return 2;
      }
    }
    return vellara::Show(argv[2], frames, screenshot, fullScreen);
  }
  std::cerr << usage;
  return 2;
}
