// How a piece moves, as a small diagram with the piece in the middle: 5 x 5 for the pawn,
// knight and king, 7 x 7 for the long-range pieces. Row 0 is the far side of the figure
// board (towards rank 8), so a Blondes pawn goes up and a Brunettes pawn down.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vellara {

enum class DiagramMark : std::uint8_t {
  kNone,
  kPiece,      // the piece itself, in the middle
  kMove,       // a square it reaches (and takes on, except the pawn's)
  kCapture,    // a pawn's taking step
  kFirstStep,  // a pawn's double step from its first rank
  kCastle,     // the king's castling squares
  kJump,       // the Vellara Mode queen's knight jumps
};

struct DiagramLegend {
  DiagramMark mark;
  std::string_view text;
};

struct MoveDiagram {
  int size = 0;                         // 5 or 7; 0 for no piece
  std::array<DiagramMark, 49> marks{};  // row by row
  std::vector<DiagramLegend> legend;
  DiagramMark At(int column, int row) const {
    if (column < 0 || row < 0 || column >= size || row >= size) return DiagramMark::kNone;
    return marks[static_cast<std::size_t>(row * size + column)];
  }
};

// The diagram of a signed piece code; `vellaraMode` adds the queen's knight jumps.
MoveDiagram DiagramFor(int code, bool vellaraMode);

}  // namespace vellara
