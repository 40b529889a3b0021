/*
 * Converts between piece codes, scene pixels and squares: figure sprites are placed by a row scale
 * and a per-code anchor; classic-board positions scale by size percent and flip in orientation 1.
 */
#include "ui/sprite_geometry.h"

#include <array>
#include <cmath>

namespace vellara {
namespace {

// Indexed by code + 6: black -6..-1 first, code 0 at index 6, white 1..6 after.
constexpr std::array<Point, 13> kPieceAnchors = {{
    {54, 174},
    {47, 173},
    {27, 169},
    {39, 174},
    {42, 174},
    {49, 169},
    {0, 0},
    {43, 171},
    {34, 180},
    {28, 175},
    {32, 173},
    {46, 188},
    {35, 173},
}};

// Ties to even, the rounding of the scene's arithmetic.
int Round(double v) {
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

double RowScale(int y, double figureScale) {
  // Scale grows linearly with the row: 0.6 times figureScale at y 314, 1.6 times at y 1099.
  return (0.6 + (y - 314) / 785.0) * figureScale;
}

int PiecePattern(int code) {
  if (code > 0) return code - 1;
  if (code < 0) return -code + 5;
  return 5;
}

Point PieceAnchor(int code) {
  if (code < -6 || code > 6) return {};
  return kPieceAnchors[static_cast<std::size_t>(code + 6)];
}

FigurePlacement PlaceFigure(int code, Point stand, double figureScale) {
  const double k = RowScale(stand.y, figureScale);
  const Point anchor = PieceAnchor(code);
  // Scaled anchors round ties to even: anchor x 45 at scale 0.5 puts the corner 22 pixels left of
  // the stand.
  return {{stand.x - Round(anchor.x * k), stand.y - Round(anchor.y * k)}, k};
}

int ClassicBoardPattern(int style, int orientation) {
  if (style != 2 && style != 3) return -1;
  const int base = style == 2 ? 0 : 2;
  return orientation == 1 ? base + 1 : base;
}

bool OnClassicBoard(int x, int y, int size) {
  const double extent = kClassicBoardPixels * size / 100.0;
  return x >= kClassicBoardTopLeft.x && y >= kClassicBoardTopLeft.y &&
         x < kClassicBoardTopLeft.x + extent && y < kClassicBoardTopLeft.y + extent;
}

int ClassicSquareAt(int x, int y, int orientation, int size) {
  const double f = size / 100.0;
  const double u = (x - kClassicBoardTopLeft.x - 40.0 * f) / (90.0 * f);
  const double v = (y - kClassicBoardTopLeft.y - 40.0 * f) / (90.0 * f);
  // The negated test also rejects NaN, so size 0 finds no square; x 235 at size 100 gives u 2.06,
  // column 2.
  if (!(u >= 0.0 && u < 8.0 && v >= 0.0 && v < 8.0)) return 0;
  const int column = static_cast<int>(u);
  const int line = static_cast<int>(v);
  const int file = orientation == 1 ? 7 - column : column;
  const int row = orientation == 1 ? 7 - line : line;
  return row * 8 + file + 1;
}

PointF ClassicPiecePosition(int square, int orientation, int size) {
  const double f = size / 100.0;
  const int q = square - 1;
  const int file = q % 8;
  const int row = q / 8;
  const int column = orientation == 1 ? 7 - file : file;
  const int line = orientation == 1 ? 7 - row : row;
  // At size 100, square 1 lies at (50, 104), or at (680, 734) in orientation 1.
  return {kClassicBoardTopLeft.x + 40.0 * f + 90.0 * column * f,
          kClassicBoardTopLeft.y + 40.0 * f + 90.0 * line * f};
}

}  // namespace vellara
