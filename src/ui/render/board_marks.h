// What both boards mark besides the figures: the last move's two squares, the king that
// stands in check, and every square the picked piece can reach.
#pragma once

#include <array>
#include <cstdint>

namespace vellara {

class RenderContext;

struct BoardMarks {
  int lastFrom = 0;  // the last half-move on the board, 0 at the start
  int lastTo = 0;
  int checkedKing = 0;             // the square of the king in check, 0 none
  std::array<bool, 64> targets{};  // the picked piece's destinations (square n at n - 1)
  bool Target(int square) const {
    return square >= 1 && square <= 64 && targets[static_cast<std::size_t>(square - 1)];
  }
};

BoardMarks MarksOf(const RenderContext& r);

// The marks' colours (0xAABBGGRR): a warm gold for the last move, red for check, and a
// cream for the squares the picked piece can reach.
inline constexpr std::uint32_t kLastMoveColour = 0x6830C8F0u;
inline constexpr std::uint32_t kCheckColour = 0xA02828E8u;
inline constexpr std::uint32_t kTargetColour = 0xC0C8F0FFu;
inline constexpr std::uint32_t kCaptureTargetColour = 0x60C8F0FFu;

}  // namespace vellara
