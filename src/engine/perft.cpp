/*
 * Counts the leaves of the legal move tree to a given depth by making each move, recursing and
 * taking it back. Walk keeps a move list and the board's sets for each remaining depth in one
 * buffer. Each child's sets are the parent's, copied and then updated from the touched cells'
 * contents read before the move. PerftDivide splits the count by root move.
 */
#include "engine/perft.h"

#include <array>
#include <memory>

#include "engine/bitboards.h"
#include "engine/make_move.h"
#include "engine/movegen.h"

namespace vellara {
namespace {

// Depths are clamped below this, so every index from the depth down to 0 fits the arrays.
constexpr int kMaxPerftDepth = 64;

// Per remaining depth: the node's move list and the board's sets.
struct PerftBuffers {
  std::array<MoveList, kMaxPerftDepth> lists;
  std::array<BoardBits, kMaxPerftDepth> bits;
};

std::uint64_t Walk(EnginePosition& position, Army side, int depth, PerftBuffers& buffers) {
  const auto d = static_cast<std::size_t>(depth);
  if (depth == 0) return 1;
  // One ply from the leaves, the number of legal moves is the leaf count, so nothing is listed.
  if (depth == 1)
    return static_cast<std::uint64_t>(CountLegalMovesWith(position, buffers.bits[d], side));
  MoveList& moves = buffers.lists[d];
  const int count = GenerateIntoWith(position, buffers.bits[d], moves, side);
  std::uint64_t leaves = 0;
  const Army opponent = static_cast<Army>(-side);
  for (int i = 0; i < count; ++i) {
    const EngineMove& move = moves[static_cast<std::size_t>(i)];
    // Read before MakeMove, because updating the sets needs the touched cells' old contents.
    const TouchedContents before = ContentsBefore(position, move);
    MakeMove(position, move);
    // A copy, so bits[d] still matches the position for the next sibling once UnmakeMove has run.
    buffers.bits[d - 1] = buffers.bits[d];
    UpdateBoardBits(buffers.bits[d - 1], before, position);
    leaves += Walk(position, opponent, depth - 1, buffers);
    UnmakeMove(position, move);
  }
  return leaves;
}

int ClampDepth(int depth) {
  // For example, 70 becomes 63 and -2 becomes 0.
  return depth < 0 ? 0 : (depth >= kMaxPerftDepth ? kMaxPerftDepth - 1 : depth);
}

}  // namespace

std::uint64_t Perft(EnginePosition& position, Army side, int depth) {
  auto buffers = std::make_unique<PerftBuffers>();
  depth = ClampDepth(depth);
  buffers->bits[static_cast<std::size_t>(depth)] = ReadBoardBits(position);
  return Walk(position, side, depth, *buffers);
}

std::vector<std::pair<EngineMove, std::uint64_t>> PerftDivide(EnginePosition& position, Army side,
                                                              int depth) {
  auto buffers = std::make_unique<PerftBuffers>();
  depth = ClampDepth(depth);
  std::vector<std::pair<EngineMove, std::uint64_t>> split;
  // Unlike Perft, which returns one leaf at depth 0, this gives an empty split.
  if (depth == 0) return split;
  MoveList moves;
  const int count = GenerateInto(position, moves, side);
  for (int i = 0; i < count; ++i) {
    const EngineMove& move = moves[static_cast<std::size_t>(i)];
    MakeMove(position, move);
    buffers->bits[static_cast<std::size_t>(depth - 1)] = ReadBoardBits(position);
    split.emplace_back(move, Walk(position, static_cast<Army>(-side), depth - 1, *buffers));
    UnmakeMove(position, move);
  }
  return split;
}

}  // namespace vellara
