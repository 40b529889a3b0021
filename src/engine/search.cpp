#include "engine/search.h"

#include <span>

#include "engine/analysis.h"
#include "engine/bitboards.h"
#include "engine/evaluate.h"
#include "engine/make_move.h"
#include "engine/movegen.h"
#include "engine/notation.h"

namespace vellara {
namespace {

// Evaluations of a position whose material balance (the Blondes' view) is known, from the
// side to move's view. Their callers use a value only by comparing it with a bound: an
// evaluation whose noise cannot carry it across the bound is not computed, and the
// generator moves on as if it had been (the same draws come after it, the counters count
// it).
//
// Selective zone: the value counts only if it exceeds `best`; when it cannot, its highest
// possible value is returned, which does not exceed `best` either.
std::int32_t EvaluateAbove(SearchCounters& counters, EngineRandom& random, std::int32_t material,
                           Army side, std::int32_t best) {
  ++counters.evaluations;
  const std::int32_t highest = side > 0 ? material + kMaxNoise : -material;
  if (highest <= best) {
    SkipEvaluationNoise(random);
    return highest;
  }
  return (material + EvaluationNoise(random)) * side;
}

// `count` selective-zone evaluations in a row: the best of `best` and their values. Once the
// highest possible value no longer exceeds the best, the rest are skipped together.
std::int32_t EvaluateManyAbove(SearchCounters& counters, EngineRandom& random, int count,
                               std::int32_t material, Army side, std::int32_t best) {
  const std::int32_t highest = side > 0 ? material + kMaxNoise : -material;
  for (int done = 0; done < count; ++done) {
    if (highest <= best) {
      const int rest = count - done;
      counters.evaluations += static_cast<std::uint64_t>(rest);
      SkipEvaluationNoise(random, rest);
      break;
    }
    best = std::max(best, EvaluateAbove(counters, random, material, side, best));
  }
  return best;
}

// Leaf: the parent takes the negated value only if it exceeds its best, that is if the
// value stays below the leaf's beta. A value that cannot fall below beta whatever its noise
// is answered with its lowest possible value, which is beta or more as well.
std::int32_t EvaluateBelow(SearchCounters& counters, EngineRandom& random, std::int32_t material,
                           Army side, std::int32_t beta) {
  ++counters.evaluations;
  const std::int32_t lowest = side > 0 ? material : -material - kMaxNoise;
  if (lowest >= beta) {
    SkipEvaluationNoise(random);
    return lowest;
  }
  return (material + EvaluationNoise(random)) * side;
}

}  // namespace

bool Analysis::IsLeaf(int depth) const {
  return depth >= searcher_.LeafDepth || depth >= kMaxLeafDepth;
}

void Analysis::RecordRootMove(const EngineMove& move, std::int32_t score, const std::string& line) {
  searcher_.RootBestScore = score;
  searcher_.bestMove = move;
  searcher_.bestLine = line;
  const std::span<const EngineMove> moves = searcher_.lines.Line(1);
  PublishAnalysis(move, searcher_.bestLine + " " + ScoreText(score),
                  {searcher_.rootSnapshot, searcher_.rootSide, {moves.begin(), moves.end()}});
}

// Search with the root position's material balance (the Blondes' view) carried along.
SearchResult Analysis::SearchNode(Army side, int depth, std::int32_t alpha, std::int32_t beta,
                                  std::int32_t material) {
  searcher_.lines.Clear(depth);
  // 1. A stop abandons the node; its result is never used.
  if (Stopping()) return {};
  ++counters_.nodes;
  EnginePosition& position = searcher_.rootPosition;
  SearchResult node;

  // 2. Leaf: the evaluation from the side to move's view.
  if (IsLeaf(depth)) {
    node.score = EvaluateBelow(counters_, random_, material, side, beta);
    return node;
  }

  // 3. The node keeps its own list; children reuse the position's.
  MoveList& moves = searcher_.plyMoveBuffers[static_cast<std::size_t>(depth)];
  const BoardBits& bits = boardBits_[static_cast<std::size_t>(depth)];
  const bool selective = depth > searcher_.FullWidthDepth;
  const SearchMoves listed = GenerateForSearch(position, bits, moves, side, !selective);
  if (listed.listed + listed.unlisted == 0) {
    const bool mated = IsAttacked(position, position.KingCell(side), static_cast<Army>(-side));
    node.score = mated ? MatedScore(depth) : StalematedScore(depth);
    return node;
  }

  // 4. Tactical moves in generation order first, then quiet moves last-generated first.
  std::int32_t best = alpha;
  const Army opponent = static_cast<Army>(-side);
  bool cut = false;
  for (int i = listed.listed - 1; i >= 0 && !cut; --i) {
    const EngineMove& move = moves[static_cast<std::size_t>(i)];
    if (move.captured == kKing) {
      best = KingCaptureScore(depth);
      continue;
    }
    if (move.flags == 0 && selective) {
      // Selective zone: an unflagged move is not played; it stands for one fresh
      // evaluation of this node's own position.
      best = std::max(best, EvaluateAbove(counters_, random_, material, side, best));
      continue;
    }
    const bool childGenerates = !IsLeaf(depth + 1);
    const TouchedContents before =
        childGenerates ? ContentsBefore(position, move) : TouchedContents{};
    MakeMove(position, move);
    if (childGenerates) {
      BoardBits& childBits = boardBits_[static_cast<std::size_t>(depth + 1)];
      childBits = bits;
      UpdateBoardBits(childBits, before, position);
    }
    SearchResult child =
        SearchNode(opponent, depth + 1, -beta, -best, material + MaterialChange(move, side));
    const std::int32_t score = -child.score;
    if (score > best) {
      best = score;
      node.variation = MoveText(move);
      node.variation += ' ';
      node.variation += child.variation;
      searcher_.lines.Extend(depth, move);
      if (depth == 1 && best >= searcher_.RootBestScore && !Stopping())
        RecordRootMove(move, best, node.variation);
    }
    UnmakeMove(position, move);
    cut = best >= beta || Stopping();
  }
  // The unflagged quiet moves left out of the list come last: one evaluation each.
  if (!cut) best = EvaluateManyAbove(counters_, random_, listed.unlisted, material, side, best);
  node.score = best;
  return node;
}

SearchResult Analysis::Search(Army side, int depth, std::int32_t alpha, std::int32_t beta) {
  // Depths outside 1 .. leaf have no move buffer: below 1 there is no node at all, and
  // a node at or past the leaf (or past the buffers' capacity) is evaluated like a leaf.
  if (depth < 1) return {};
  if (!IsLeaf(depth))
    boardBits_[static_cast<std::size_t>(depth)] = ReadBoardBits(searcher_.rootPosition);
  return SearchNode(side, depth, alpha, beta, MaterialBalance(searcher_.rootPosition));
}

void Analysis::RootSearch() {
  searcher_.rootVariation =
      Search(searcher_.rootSide, 1, searcher_.alpha, searcher_.beta).variation;
}

void DeepenStep(AlphaBeta& s) {
  if (s.LeafDepth >= kMaxLeafDepth) return;
  ++s.FullWidthDepth;
  ++s.LeafDepth;
}

}  // namespace vellara
