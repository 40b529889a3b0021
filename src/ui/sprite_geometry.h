// Where the scene draws the pieces' sprites: the figures' scale by row and their anchors on
// the figure board, the sprite pattern of each piece code, and the small classic board's
// layout.
#pragma once

#include "ui/board_geometry.h"

namespace vellara {

// Scale of a figure whose anchor stands at scene row y, for the figures' size `figureScale`.
double RowScale(int y, double figureScale);

// Pattern 0..11 in every piece image: white pawn..king 0..5, black pawn..king 6..11; 5 for 0.
int PiecePattern(int code);

// Pixel of the unscaled figure sprite that stands on the square's centre; (0, 0) for 0 and
// for codes outside -6..6.
Point PieceAnchor(int code);

// Top-left corner and scale of a figure sprite standing at `stand`.
struct FigurePlacement {
  Point topLeft;
  double scale = 0.0;
};
FigurePlacement PlaceFigure(int code, Point stand, double figureScale);

// Classic board: the "classic" pattern for style 2 (Wood) or 3 (Marble) and orientation
// 1 or 2; -1 when no board is drawn (style 1 or a value outside the table).
int ClassicBoardPattern(int style, int orientation);
inline constexpr PointF kClassicBoardTopLeft = {10.0, 64.0};
// Top-left corner of the "piece_2" sprite of `square` at size percent `size`.
PointF ClassicPiecePosition(int square, int orientation, int size);
// The classic board's picture: 800 pixels square at full size, its squares 90 pixels
// inside a 40-pixel frame.
inline constexpr int kClassicBoardPixels = 800;
// Whether the scene point lies on the classic board (frame included) at size `size`.
bool OnClassicBoard(int x, int y, int size);
// The square of the classic board at the scene point, 0 on its frame or beside it.
int ClassicSquareAt(int x, int y, int orientation, int size);

}  // namespace vellara
