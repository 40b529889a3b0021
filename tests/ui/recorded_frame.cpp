/*
 * Decodes a rendered scene back into sprites, texts, rectangles and points for tests. Images and
 * fonts are built from solid synthetic records, each loaded onto its own texture, and textures_
 * maps that texture to an image name or a font index. Render draws the scene and sends dnEndScene.
 * It then reads point calls as pixels and every four vertices of the other calls as a quad, which
 * becomes a rectangle, a sprite or a glyph depending on its texture.
 */
#include "recorded_frame.h"

#include "scene_images.h"

#include <cmath>

#include "gfx/byte_stream.h"
#include "gfx/image_record.h"
#include "ui/scene_render.h"

namespace vellara::testing {
namespace {

constexpr int kFirstGlyph = 32;
// Glyph codes run 32..126, so pattern p of a font shows character 32 + p.
constexpr int kGlyphCount = 95;  // ' '..'~'

// Patterns sit side by side in one row of a single texture, so a 3-pattern 10 × 8 image gives a 30
// × 8 texture.
std::vector<std::uint8_t> SolidRecord(int patterns, int width, int height) {
  ImageRecordHead h;
  h.PixelFormat = 5;
  h.PatternWidth = h.VisibleWidth = width;
  h.PatternHeight = h.VisibleHeight = height;
  h.PatternCount = patterns;
  h.TextureWidth = width * patterns;  // one row of patterns
  h.TextureHeight = height;
  h.TextureCount = 1;
  return EncodeImageRecord(h, {std::vector<std::uint32_t>(
                                  static_cast<std::size_t>(h.TextureWidth * height), 0xFFFFFFFFu)});
}

}  // namespace

std::vector<Sprite> RecordedFrame::SpritesOf(const std::string& image) const {
  std::vector<Sprite> out;
  for (const Sprite& s : sprites) {
    if (s.image == image) out.push_back(s);
  }
  return out;
}

std::vector<TextRun> RecordedFrame::TextsEqual(const std::string& text) const {
  std::vector<TextRun> out;
  for (const TextRun& t : texts) {
    if (t.text == text) out.push_back(t);
  }
  return out;
}

std::vector<DrawnPoint> RecordedFrame::PointsWithEffect(std::uint32_t effect) const {
  std::vector<DrawnPoint> out;
  for (const DrawnPoint& p : points) {
    if (p.effect == effect) out.push_back(p);
  }
  return out;
}

std::vector<SyntheticImage> SceneImages() {
  std::vector<SyntheticImage> images;
  for (const SceneImageSpec& image : kSceneImages)
    images.push_back({image.name, image.patterns, image.width, image.height});
  return images;
}

RecordingScene::RecordingScene() {
  canvas.SetPublisher(&publisher);
  publisher.Notify(dnInitialize);
  fonts.Canvas = &canvas;
}

RecordingScene::~RecordingScene() {
  images.Clear();
  fonts.Clear();
  publisher.Notify(dnFinalize);
}

void RecordingScene::AddImage(const SyntheticImage& image) {
  GfxImage& added = images.Add();
  added.Name = image.name;
  MemoryStream stream(SolidRecord(image.patterns, image.width, image.height));
  if (!added.LoadFromStream(stream, &publisher.renderer)) return;
  // An image is recorded only after a successful load; if it fails it has no entry, and Render
  // drops its quads.
  textures_[added.Texture(0)] = {image.name, -1, image.width, image.width * image.patterns};
}

void RecordingScene::AddSceneImages() {
  for (const SyntheticImage& image : SceneImages()) AddImage(image);
}

void RecordingScene::AddFonts(int count) {
  for (int i = 0; i < count; ++i) {
    GfxFont& font = fonts.Add();
    MemoryStream stream(EncodeFontRecord(kFirstGlyph, 0,
                                         std::vector<std::int32_t>(kGlyphCount, kAdvance),
                                         SolidRecord(kGlyphCount, 2, 2)));
    // A failed font is skipped, but the fonts after it keep index i, so run font numbers match the
    // loop.
    if (!font.LoadFromStream(stream, aqHigh, alFull, &publisher.renderer)) continue;
    textures_[font.Image()->Texture(0)] = {"", i, 2, 2 * kGlyphCount};
  }
}

RecordedFrame RecordingScene::Render(const Scene& scene) {
  RecordingRenderer& r = publisher.renderer;
  // Cleared first so the frame holds only this render's calls.
  r.calls.clear();
  DeviceRender(scene, canvas, images, fonts);
  publisher.Notify(dnEndScene);

  RecordedFrame frame;
  // Counts quads across all calls. Point calls don't advance it, but a quad dropped for an unknown
  // texture still takes a number, because continue runs the increment.
  std::size_t order = 0;
  for (const RecordingRenderer::DrawCall& call : r.calls) {
    if (call.kind == PrimitiveKind::kPoints) {
      for (const Vertex& v : call.vertices) {
        frame.points.push_back({static_cast<int>(std::floor(v.x)),
                                static_cast<int>(std::floor(v.y)), v.colour, call.effect});
      }
      continue;
    }
    // Only the top-left, top-right and bottom-left vertices of each four are read. A trailing
    // group of fewer than four is ignored.
    for (std::size_t i = 0; i + 3 < call.vertices.size(); i += 4, ++order) {
      const Vertex& tl = call.vertices[i];
      const Vertex& tr = call.vertices[i + 1];
      const Vertex& bl = call.vertices[i + 3];
      const float w = tr.x - tl.x, h = bl.y - tl.y;
      if (call.texture == 0) {
        frame.rects.push_back({tl.x, tl.y, w, h, tl.colour, call.effect, order});
        continue;
      }
      const auto found = textures_.find(call.texture);
      if (found == textures_.end()) continue;
      const TextureInfo& info = found->second;
      // u times the texture width, divided by the pattern width, gives the pattern. In a 190-wide
      // font texture, u = 33/95 gives 66 / 2 = 33, which is character 65, 'A'.
      const int pattern = static_cast<int>(std::lround(
          tl.u * static_cast<float>(info.textureWidth) / static_cast<float>(info.patternWidth)));
      if (info.font < 0) {
        frame.sprites.push_back({info.image, pattern, tl.x, tl.y, w, h, call.effect, order});
        continue;
      }
      // A glyph continues the previous run when it stands one advance to its right.
      const char ch = static_cast<char>(kFirstGlyph + pattern);
      if (!frame.texts.empty()) {
        TextRun& last = frame.texts.back();
        const float expectedX =
            last.x + static_cast<float>(kAdvance * static_cast<int>(last.text.size()));
        // For example, a run "e4" at x 100 from order 10 only takes a next glyph at x 106 and
        // order 12, with the same font, row, colours and effect.
        if (last.font == info.font && last.y == tl.y && last.top == tl.colour &&
            last.bottom == bl.colour && last.effect == call.effect && expectedX == tl.x &&
            last.order + last.text.size() == order) {
          last.text += ch;
          continue;
        }
      }
      frame.texts.push_back(
          {info.font, std::string(1, ch), tl.x, tl.y, tl.colour, bl.colour, call.effect, order});
    }
  }
  return frame;
}

}  // namespace vellara::testing
