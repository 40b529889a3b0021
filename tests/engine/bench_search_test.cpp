// The fixed search benchmark as a test: with its seed, every bench position must give the
// same tree (nodes, evaluations), the same published move, text and score, and leave the
// random generator at the same place. Any change to generation order, flags, the search or
// the use of the random draws shows here.
#include <gtest/gtest.h>

#include <memory>

#include <cstdint>
#include <string>

#include "engine/analysis.h"
#include "engine/bench_positions.h"
#include "engine/notation.h"
#include "engine/random.h"
#include "engine/search.h"
#include "test_support.h"

namespace vellara {
namespace {

// A fresh analysis (large: on the heap).
const std::unique_ptr<Analysis> ownedAnalysis = std::make_unique<Analysis>();
Analysis& analysis = *ownedAnalysis;

struct BenchOutcome {
  std::uint64_t nodes;
  std::uint64_t evaluations;
  std::int32_t score;
  const char* bestMove;  // coordinates
  const char* texts;     // the published text after each step, joined by " | "
};

// One row per position of kBenchPositions, in order.
const BenchOutcome kOutcomes[] = {
    {17268, 236280, 39, "e2e4", "e4 Nf6  +39 | e4 Nf6  +39 | e4 h5 Bc4 Nh6  +39"},
    {1071381, 5051411, 44, "e2a6", "B:a6 bc  +44 | B:a6 bc  +44 | B:a6 bc  +44"},
    {36304, 118036, 55, "b4f4",
     "R:f4+ Kg5 Rg4+ K:g4  +55 | R:f4+ Kg5 Rg4+ K:g4  +55 | R:f4+ Kg5 Rg4+ K:g4  +55"},
    {328015, 2204696, -29, "c4c5", "c5 baQ B:a3  -29 | c5 baQ B:a3  -29 | c5 baQ B:a3  -29"},
    {297670, 967252, 74, "d7c8r", "dcQ Q:c8  +73 | dcQ Q:c8  +73 | dcR N:d1 R:d8+ B:d8  +74"},
    {256542, 2363798, 42, "c3d5", "B:f6 Q:f6  +42 | B:f6 Q:f6  +42 | Nd5 Qd8 B:f6 gf  +42"},
    {93707, 716816, 43, "f3g5", "Ng5 d5 ed  +40 | Ng5 d5 ed  +40 | Ng5 d5 ed N:d5  +43"},
    {443277, 4729378, -25, "e7b4", "Qc7 Qd2  -25 | Qc7 Qd2  -25 | Bb4 h3 B:c3 bc  -25"},
    {4542, 32834, 103, "a2c4",
     "B:c4+ Kd7 Bb5+ Ke6 Bc4+ Ke7  +102 | B:c4+ Kd7 Bb5+ Ke6 Bc4+ Ke7  +102 | B:c4+ Kd7 Bb5+ Ke6 "
     "Bc4+ Kf5 Bd3+ Ke6 Bf5+  +103"},
    {3170, 22395, 999, "d1d8", "Rd8+  Mate in 1 | Rd8+  Mate in 1 | Rd8+  Mate in 1"},
};

TEST(BenchSearchTest, FixedSeedGivesTheSameTreeTextAndDraws) {
  analysis.ClearStop();
  analysis.Random().SetFixedSeed(kBenchSeed);
  std::uint64_t totalNodes = 0;
  std::size_t index = 0;
  for (const BenchPosition& bench : kBenchPositions) {
    SCOPED_TRACE(bench.name);
    const FenPosition position = testing::Fen(bench.fen);
    analysis.Counters() = {};
    std::string texts;  // the published text after each step
    ASSERT_TRUE(analysis.RunFixedSteps(
        position.snapshot, position.side, kBenchSteps,
        [&texts](int step) { texts += (step > 1 ? " | " : "") + analysis.EngineVariantText(); }));
    const SearchCounters counts = analysis.Counters();
    totalNodes += counts.nodes;
    const std::optional<EngineMove> best = analysis.EngineBestMove();
    ASSERT_TRUE(best);
    ASSERT_LT(index, std::size(kOutcomes));
    const BenchOutcome& expected = kOutcomes[index++];
    EXPECT_EQ(counts.nodes, expected.nodes);
    EXPECT_EQ(counts.evaluations, expected.evaluations);
    EXPECT_EQ(analysis.Searcher().RootBestScore, expected.score);
    EXPECT_EQ(CoordinateText(*best), expected.bestMove);
    EXPECT_EQ(texts, expected.texts);
  }
  // The bench runs the positions on one unbroken draw sequence; where it ends pins how
  // many draws the whole run took.
  const std::uint32_t nextDraw = analysis.Random().Below(1u << 31);
  EXPECT_EQ(nextDraw, 522049142u);
  analysis.Random().SetFixedSeed(std::nullopt);
  EXPECT_EQ(totalNodes, 2551876u);  // the signature `vellara-engine bench` prints
}

}  // namespace
}  // namespace vellara
