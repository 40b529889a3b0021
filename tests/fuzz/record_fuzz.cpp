// Any bytes as an image record and as a font record: parsing, loading onto the null
// renderer, asking for pattern regions and drawing every character of a loaded font (and
// its colour tags) on the canvas must never crash.
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/gfx_canvas.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/image_record.h"
#include "gfx/recording_renderer.h"

namespace {

class NullDevice : public vellara::GfxPublisher {
 public:
  NullDevice() { renderer.keepCalls = false; }
  vellara::RenderBackend* Renderer() override { return &renderer; }
  vellara::RecordingRenderer renderer;
};

// Every 8-bit character, then the three colour tags, a broken one and a tag cut short.
std::string AllText() {
  std::string text;
  for (int c = 0; c < 256; ++c) text += static_cast<char>(c);
  return text + "#$FF0000FFab&$00FF00FFcd0x12345678ef#$GGGGGGGGgh0x1234";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vellara;
  static const std::string text = AllText();
  const std::vector<std::uint8_t> bytes(data, data + size);
  NullDevice device;
  {
    MemoryStream stream(bytes);
    GfxImage image;
    image.SetAlphaLevel(static_cast<AlphaLevel>(size % 4));
    if (image.LoadFromStream(stream, &device.renderer)) {
      PatternRegion region;
      for (int p : {-1, 0, 1, 17, image.PatternCount() - 1, image.PatternCount(), 1 << 30}) {
        image.GetPatternRegion(p, region);
      }
    }
  }
  {
    MemoryStream stream(bytes);
    GfxCanvas canvas;
    GfxFonts fonts;
    fonts.Canvas = &canvas;
    canvas.DeviceNotice(device, dnInitialize);
    GfxFont& font = fonts.Add();
    if (font.LoadFromStream(stream, aqHigh, alFull, &device.renderer)) {
      for (const float x : {0.0f, -5000.0f, 2.0e9f}) {
        canvas.PrintText(font, text, x, 10.0f, 0xFFFFFFFFu, 0xFF0000FFu, 1284);
      }
      canvas.Flush();
    }
    canvas.DeviceNotice(device, dnFinalize);
  }
  return 0;
}
