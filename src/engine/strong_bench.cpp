/*
 * Searches each bench position whose FEN parses to a fixed depth with a new searcher, times each
 * search and sums the node counts.
 */
#include "engine/strong_bench.h"

#include <chrono>

#include "engine/bench_positions.h"

namespace vellara {

std::uint64_t RunStrongBench(const std::function<void(const StrongBenchLine&)>& each) {
  std::uint64_t total = 0;
  for (const BenchPosition& position : kBenchPositions) {
    const BoardFenResult fen = ChessBoard::FromFen(position.fen, RuleSet::kGame, false);
    // A FEN that does not parse is skipped: it adds no nodes and `each` is not told of it.
    if (!fen.board) continue;
    Searcher searcher(16);
    SearchLimits limits;
    limits.depth = kStrongBenchDepth;
    const auto start = std::chrono::steady_clock::now();
    const SearchOutcome result = searcher.Search(*fen.board, limits);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    total += result.nodes;
    if (each) each({position.name, result, seconds});
  }
  return total;
}

}  // namespace vellara
