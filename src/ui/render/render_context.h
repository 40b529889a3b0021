// What every drawing helper of the scene draws with: the canvas, the images looked up by
// name and the fonts by index. An image, pattern or font that is missing or failed to load
// is skipped, so an incomplete archive draws what it has.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/canvas_effects.h"
#include "ui/board_geometry.h"
#include "ui/figure_set.h"

namespace vellara {

class GfxCanvas;
class Match;
class Scene;
struct Presentation;
class GfxFont;
class GfxImage;
class GfxImages;
class GfxFonts;

class RenderContext {
 public:
  RenderContext(const Scene& scene, GfxCanvas& canvas, GfxImages& images, GfxFonts& fonts)
      : scene_(scene), canvas_(canvas), images_(images), fonts_(fonts) {}

  GfxCanvas& Canvas() const { return canvas_; }
  // What the frame draws: the scene, its presentation state and its match.
  const Scene& SceneShown() const { return scene_; }
  const Presentation& View() const;
  const Match& Game() const;
  // The figure board's shift on the current background, and the point a figure on
  // `square` stands on.
  Point BoardOrigin() const;
  // The figure set of the current background; the carved set where the archive lacks it.
  const FigureImages& Figures() const;
  Point SquareCentre(int square) const;

  void Pattern(std::string_view image, int pattern, double x, double y, std::uint32_t effect) const;
  void PatternScaled(std::string_view image, int pattern, double x, double y, double scale,
                     std::uint32_t effect) const;
  void FillRect(int left, int top, int width, int height, std::uint32_t colour,
                std::uint32_t effect) const;
  // A filled disc of horizontal spans around (cx, cy), kEffectBlend.
  void FillDisc(int cx, int cy, int radius, std::uint32_t colour) const;
  // A filled convex quadrilateral of horizontal spans, given by its corners with the least
  // y, least x, greatest y and greatest x, kEffectBlend.
  void FillDiamond(Point top, Point left, Point bottom, Point right, std::uint32_t colour) const;
  // PatternScaled with every texel multiplied by `colour` (its alpha makes it see-through).
  void PatternTinted(std::string_view image, int pattern, double x, double y, double scale,
                     std::uint32_t colour, std::uint32_t effect) const;
  // The unscaled size of the image's patterns; false when it cannot be drawn.
  bool PatternSize(std::string_view image, int pattern, int& width, int& height) const;
  // The text in the player's language.
  std::string_view Tr(std::string_view english) const;

  // The texts below are looked up in the player's language as they are drawn, so a table's
  // English text can be passed as it is; a text made of parts must be put together from
  // translated parts (Tr, FillIn) before it is passed.

  // The pen's advance over the text in the font, 0 when it cannot be printed.
  int TextWidth(int font, std::string_view text) const;

  // Text in one colour, kEffectBlend.
  void Text(int font, std::string_view text, int x, int y, std::uint32_t colour) const;
  // Text with separate top and bottom colours, kEffectBlend.
  void Text(int font, std::string_view text, int x, int y, std::uint32_t top,
            std::uint32_t bottom) const;
  // The text first at (x + 1, y + 1) in `shadow`, then at (x, y) in `colour`.
  void ShadowText(int font, std::string_view text, int x, int y, std::uint32_t shadow,
                  std::uint32_t colour) const;

 private:
  // The image and its pattern when both exist and are loaded, else null.
  const GfxImage* Drawable(std::string_view image, int pattern) const;
  const GfxFont* Printable(int font) const;

  const Scene& scene_;
  GfxCanvas& canvas_;
  GfxImages& images_;
  GfxFonts& fonts_;
};

}  // namespace vellara
