// Engine micro-benchmarks: generation, make/unmake, evaluation and its noise, perft, one
// search step, and how long StopAnalysis takes in the middle of a deep step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/analysis.h"
#include "engine/bench_positions.h"
#include "engine/bitboards.h"
#include "engine/evaluate.h"
#include "engine/fen.h"
#include "engine/make_move.h"
#include "engine/movegen.h"
#include "engine/perft.h"
#include "engine/random.h"
#include "engine/random_kernels.h"
#include "engine/search.h"

namespace vellara {
namespace {

// The program's one analysis (large: on the heap).
const std::unique_ptr<Analysis> ownedAnalysis = std::make_unique<Analysis>();
Analysis& analysis = *ownedAnalysis;

std::unique_ptr<EnginePosition> LoadBench(std::size_t index, Army* side = nullptr) {
  const FenResult fen = ParseFen(kBenchPositions[index].fen);
  auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, fen.position->snapshot, fen.position->side);
  if (side != nullptr) *side = fen.position->side;
  return position;
}

constexpr std::size_t kBenchCount = std::size(kBenchPositions);

// One generation call on the bench position state.range(0), over and over. The call gets
// the position, its sets (read from the board once) and the side to move.
template <typename Call>
void RepeatOnBenchPosition(benchmark::State& state, Call call) {
  Army side = 0;
  auto position = LoadBench(static_cast<std::size_t>(state.range(0)), &side);
  const BoardBits bits = ReadBoardBits(*position);
  for (auto _ : state) benchmark::DoNotOptimize(call(*position, bits, side));
  state.SetLabel(kBenchPositions[state.range(0)].name);
}

void BM_GenerateMoves(benchmark::State& state) {
  RepeatOnBenchPosition(
      state, [](EnginePosition& p, const BoardBits&, Army side) { return GenerateMoves(p, side); });
}
BENCHMARK(BM_GenerateMoves)->DenseRange(0, kBenchCount - 1);

void BM_CountLegalMoves(benchmark::State& state) {
  RepeatOnBenchPosition(state, [](EnginePosition& p, const BoardBits&, Army side) {
    return CountLegalMoves(p, side);
  });
}
BENCHMARK(BM_CountLegalMoves)->DenseRange(0, kBenchCount - 1);

// The search's and perft's own calls, with the board's sets kept beside the position (the
// public calls above read them from the board first).
void BM_GenerateIntoWithSets(benchmark::State& state) {
  auto buffer = std::make_unique<MoveList>();
  RepeatOnBenchPosition(state, [&buffer](EnginePosition& p, const BoardBits& bits, Army side) {
    return GenerateIntoWith(p, bits, *buffer, side);
  });
}
BENCHMARK(BM_GenerateIntoWithSets)->DenseRange(0, kBenchCount - 1);

void BM_CountLegalMovesWithSets(benchmark::State& state) {
  RepeatOnBenchPosition(state, [](EnginePosition& p, const BoardBits& bits, Army side) {
    return CountLegalMovesWith(p, bits, side);
  });
}
BENCHMARK(BM_CountLegalMovesWithSets)->DenseRange(0, kBenchCount - 1);

void BM_MakeUnmakeAll(benchmark::State& state) {
  auto position = LoadBench(1);  // kiwipete: captures and castling
  const MoveList moves = position->moveList;
  const int count = position->MoveCount;
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) {
      MakeMove(*position, moves[static_cast<std::size_t>(i)]);
      UnmakeMove(*position, moves[static_cast<std::size_t>(i)]);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_MakeUnmakeAll);

void BM_Evaluate(benchmark::State& state) {
  auto position = LoadBench(0);
  EngineRandom random;
  random.SetFixedSeed(state.range(0) != 0 ? std::optional<std::uint64_t>(1) : std::nullopt);
  for (auto _ : state) benchmark::DoNotOptimize(Evaluate(*position, random));
  state.SetLabel(state.range(0) != 0 ? "fixed seed" : "clock reseed");
}
BENCHMARK(BM_Evaluate)->Arg(0)->Arg(1);

// The evaluation's 32 noise draws, in each build the processor can run: 0 plain, 1 AVX2,
// 2 AVX-512.
void BM_SumOf32Draws(benchmark::State& state) {
  using namespace random_kernels;
  const auto build = state.range(0);
  if ((build == 1 && !HaveAvx2()) || (build == 2 && !HaveAvx512())) {
    state.SkipWithError("not supported by this processor");
    return;
  }
  const auto sum = build == 0   ? SumOf32DrawsPlain
                   : build == 1 ? SumOf32DrawsAvx2
                                : SumOf32DrawsAvx512;
  std::uint64_t counter = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sum(counter, 3));
    counter += 16 * kGamma;
  }
  state.SetLabel(build == 0 ? "plain" : build == 1 ? "AVX2" : "AVX-512");
}
BENCHMARK(BM_SumOf32Draws)->DenseRange(0, 2);

void BM_PerftStart5(benchmark::State& state) {
  auto position = LoadBench(0);
  std::uint64_t leaves = 0;
  for (auto _ : state) leaves = Perft(*position, kBlondes, 5);
  state.counters["leaves/s"] = benchmark::Counter(static_cast<double>(leaves),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PerftStart5)->Unit(benchmark::kMillisecond);

// The deepening steps (8, 2), (9, 3), (10, 4) of one analysis, synchronously.
void BM_ThreeDeepeningSteps(benchmark::State& state) {
  const FenResult fen = ParseFen(kBenchPositions[state.range(0)].fen);
  analysis.Random().SetFixedSeed(kBenchSeed);
  for (auto _ : state)
    analysis.RunFixedSteps(fen.position->snapshot, fen.position->side, kBenchSteps);
  analysis.Random().SetFixedSeed(std::nullopt);
  state.SetLabel(kBenchPositions[state.range(0)].name);
}
BENCHMARK(BM_ThreeDeepeningSteps)->DenseRange(0, kBenchCount - 1)->Unit(benchmark::kMillisecond);

// StopAnalysis while the thread is inside a deep step (the clock starts at the call).
void BM_StopAnalysisLatency(benchmark::State& state) {
  const FenResult fen = ParseFen(kBenchPositions[1].fen);  // kiwipete: long steps
  FixedBoardProvider board(fen.position->snapshot, fen.position->side);
  analysis.SetGameBoard(&board);
  for (auto _ : state) {
    analysis.StartAnalysis();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    analysis.StopAnalysis();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  analysis.SetGameBoard(nullptr);
}
BENCHMARK(BM_StopAnalysisLatency)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vellara
