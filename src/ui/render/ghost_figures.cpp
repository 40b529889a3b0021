/*
 * Draws the best variant's ghost figures and the board figures it fades, all as white-tinted
 * sprites whose alpha sets their opacity. DrawFigureBoard calls DrawFadingFigure and DrawGhostsOn
 * square by square and DrawGhostMarkers once afterwards, so the markers lie over everything.
 */
#include "ui/render/ghost_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/match.h"
#include "ui/render/render_context.h"
#include "ui/scene.h"
#include "ui/sprite_geometry.h"
#include "ui/variant_ghosts.h"

namespace vellara {
namespace {

constexpr int kMarkerRadius = 7;
constexpr int kMarkerFont = 1;
// Colours 0xAABBGGRR: ivory with a dark ring for the Blondes, dark walnut with a light ring
// for the Brunettes.
constexpr std::uint32_t kBlondesFill = 0xFFD2EBF6u;
constexpr std::uint32_t kBlondesRing = 0xFF1E2A3Au;
constexpr std::uint32_t kBlondesDigit = 0xFF101820u;
constexpr std::uint32_t kBrunettesFill = 0xFF1C2838u;
constexpr std::uint32_t kBrunettesRing = 0xFFC8E0F0u;
constexpr std::uint32_t kBrunettesDigit = 0xFFF0F8FFu;

std::uint32_t WithOpacity(double opacity) {
  // Opacity is clamped to 0..1 and scaled to an alpha byte over white: 0.5 gives lround(127.5) =
  // 128, so 0x80FFFFFF.
  const auto alpha = static_cast<std::uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
  return (alpha << 24) | 0x00FFFFFFu;
}

void DrawSeeThrough(const RenderContext& r, int square, int code, double opacity) {
  const FigurePlacement place = PlaceFigure(code, r.SquareCentre(square), r.View().FigureScale);
  r.PatternTinted(r.Figures().board, PiecePattern(code), place.topLeft.x, place.topLeft.y,
                  place.scale, WithOpacity(opacity), kEffectBlend);
}

// The pulse (1..51 and back) as an opacity from 0.25 to 0.85.
double PulseOpacity(const RenderContext& r) {
  // PulseHeight 1 gives 0.25, 26 gives 0.55, and 51 gives 0.85.
  return 0.25 + 0.6 * (r.View().PulseHeight - 1) / 50.0;
}

}  // namespace

void DrawFadingFigure(const RenderContext& r, int square, int code) {
  DrawSeeThrough(r, square, code, PulseOpacity(r));
}

void DrawGhostsOn(const RenderContext& r, const GhostLine& line, int square) {
  for (const Ghost& ghost : line.ghosts) {
    if (ghost.square != square) continue;
    // A fading ghost multiplies its ply opacity by the pulse, so it breathes with the board's
    // fading figures.
    const double opacity = GhostOpacity(ghost.ply);
    DrawSeeThrough(r, square, ghost.code, ghost.fading ? opacity * PulseOpacity(r) : opacity);
  }
}

void DrawGhostMarkers(const RenderContext& r, const GhostLine& line) {
  for (const Ghost& ghost : line.ghosts) {
    if (!ghost.marked) continue;
    const Point base = r.SquareCentre(ghost.square);
    // In front of the figure's base, a little towards the viewer.
    const int cx = base.x, cy = base.y + 4;
    // Positive codes take the Blondes colours, and all others the Brunettes'.
    const bool blondes = ghost.code > 0;
    r.FillDisc(cx, cy, kMarkerRadius + 1, blondes ? kBlondesRing : kBrunettesRing);
    r.FillDisc(cx, cy, kMarkerRadius, blondes ? kBlondesFill : kBrunettesFill);
    const std::string digit = std::to_string(ghost.ply);
    // The ply number is centred on the disc by half its width and raised 7 pixels from the disc's
    // centre.
    const int width = r.TextWidth(kMarkerFont, digit);
    r.Text(kMarkerFont, digit, cx - width / 2, cy - 7, blondes ? kBlondesDigit : kBrunettesDigit);
  }
}

}  // namespace vellara
