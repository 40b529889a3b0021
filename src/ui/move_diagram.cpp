/*
 * Builds the move diagram of a piece code: a square grid of marks centred on the piece, plus a
 * legend of what each mark means. The code's absolute value picks the kind and its sign the pawn's
 * direction. The helpers write marks by column and row and drop any that fall outside the grid.
 * The piece's own mark goes in last, at the centre.
 */
#include "ui/move_diagram.h"

#include <cstdlib>

namespace vellara {
namespace {

// The eight knight offsets as column and row steps; from the 5 x 5 centre (2, 2), each lands
// inside the grid, e.g. (1, 2) gives (3, 4).
constexpr int kKnightSteps[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                    {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

void Mark(MoveDiagram& d, int column, int row, DiagramMark mark) {
  // Off-grid squares are dropped here, so rays and jumps can run past the edge unchecked.
  if (column < 0 || row < 0 || column >= d.size || row >= d.size) return;
  d.marks[static_cast<std::size_t>(row * d.size + column)] = mark;
}

void Rays(MoveDiagram& d, bool straight, bool diagonal) {
  const int c = d.size / 2;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const bool isDiagonal = dx != 0 && dy != 0;
      if (isDiagonal ? !diagonal : !straight) continue;
      // Each ray runs c squares, exactly to the edge: 3 steps on a 7 x 7 grid.
      for (int step = 1; step <= c; ++step)
        Mark(d, c + dx * step, c + dy * step, DiagramMark::kMove);
    }
  }
}

void Jumps(MoveDiagram& d, DiagramMark mark) {
  const int c = d.size / 2;
  for (const auto& step : kKnightSteps) Mark(d, c + step[0], c + step[1], mark);
}

}  // namespace

MoveDiagram DiagramFor(int code, bool vellaraMode) {
  MoveDiagram d;
  const int kind = std::abs(code);
  if (kind < 1 || kind > 6) return d;
  // Kinds 3, 4 and 5 get 7 x 7 for their rays, and 1, 2 and 6 fit in 5 x 5; any other code has
  // already returned size 0 with an empty grid and legend.
  d.size = kind == 3 || kind == 4 || kind == 5 ? 7 : 5;
  const int c = d.size / 2;
  switch (kind) {
    case 1: {
      // A positive code steps towards row 0, the far side; a negative one steps towards the last
      // row.
      const int forward = code > 0 ? -1 : 1;
      Mark(d, c, c + forward, DiagramMark::kMove);
      Mark(d, c, c + 2 * forward, DiagramMark::kFirstStep);
      Mark(d, c - 1, c + forward, DiagramMark::kCapture);
      Mark(d, c + 1, c + forward, DiagramMark::kCapture);
      d.legend = {{DiagramMark::kMove, "one step forward"},
                  {DiagramMark::kFirstStep, "two steps on its first move"},
                  {DiagramMark::kCapture, "takes one step diagonally"}};
      break;
    }
    case 2:
      Jumps(d, DiagramMark::kMove);
      d.legend = {{DiagramMark::kMove, "jumps over any piece"}};
      break;
    case 3:
      Rays(d, false, true);
      d.legend = {{DiagramMark::kMove, "any distance diagonally"}};
      break;
    case 4:
      Rays(d, true, false);
      d.legend = {{DiagramMark::kMove, "any distance straight"}};
      break;
    case 5:
      Rays(d, true, true);
      d.legend = {{DiagramMark::kMove, "any distance, any way"}};
      // The knight squares lie off every ray, so the jumps add marks without overwriting any move.
      if (vellaraMode) {
        Jumps(d, DiagramMark::kJump);
        d.legend.push_back({DiagramMark::kJump, "jumps like a knight"});
      }
      break;
    case 6:
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) Mark(d, c + dx, c + dy, DiagramMark::kMove);
      // On the 5 x 5 grid c is 2, so the castling marks land on columns 0 and 4 of the middle row.
      Mark(d, c - 2, c, DiagramMark::kCastle);
      Mark(d, c + 2, c, DiagramMark::kCastle);
      d.legend = {{DiagramMark::kMove, "one square, any way"},
                  {DiagramMark::kCastle, "castles two squares aside"}};
      break;
    default:
      break;
  }
  // Written last, so the centre shows the piece even where a loop above marked it, as the king's
  // dx = dy = 0 pass does.
  Mark(d, c, c, DiagramMark::kPiece);
  return d;
}

}  // namespace vellara
