#include <gtest/gtest.h>

#include <memory>

#include <utility>
#include <vector>

#include "engine/analysis.h"
#include "engine/evaluate.h"
#include "engine/movegen.h"
#include "engine/random.h"
#include "engine/search.h"
#include "test_support.h"

namespace vellara {
namespace {

using testing::CellAt;
using testing::Fen;

// A fresh analysis (large: on the heap).
const std::unique_ptr<Analysis> ownedAnalysis = std::make_unique<Analysis>();
Analysis& analysis = *ownedAnalysis;

// Nodes of two deepening steps on the Italian position with seed 99.
constexpr std::uint64_t kItalianTwoStepNodes = 15399;

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The searcher and the published pair are single instances: each test starts clean.
class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    analysis.ClearStop();
    analysis.ClearPublished();
    analysis.Counters() = {};
  }
  void TearDown() override {
    analysis.ClearStop();
    analysis.Random().SetFixedSeed(std::nullopt);
  }
  static void Steps(const std::string& fen, int steps) {
    const FenPosition position = Fen(fen);
    analysis.RunFixedSteps(position.snapshot, position.side, steps);
  }
  // Prepares the root as an analysis does, without searching.
  static void Root(const std::string& fen, int leafDepth, int fullWidthDepth) {
    const FenPosition position = Fen(fen);
    AlphaBeta& s = analysis.Searcher();
    s.rootSide = position.side;
    LoadPosition(s.rootPosition, position.snapshot, position.side);
    s.alpha = kRootAlpha;
    s.beta = kRootBeta;
    s.LeafDepth = leafDepth;
    s.FullWidthDepth = fullWidthDepth;
    s.RootBestScore = kRootAlpha;
    s.bestLine.clear();
    s.rootVariation.clear();
  }
};

TEST_F(SearchTest, LeafEvaluationIsMaterialPlusNoiseOnTheBlondesSide) {
  auto position = testing::Load("startpos");
  bool sawLow = false;
  bool sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t e = Evaluate(*position, analysis.Random());
    ASSERT_GE(e, 0);
    ASSERT_LE(e, 64);
    sawLow |= e < 24;
    sawHigh |= e > 40;
  }
  EXPECT_TRUE(sawLow && sawHigh);  // the noise really varies
  // A Brunettes queen up: -144 plus noise.
  position = testing::Load("4k3/8/8/8/8/8/8/4K2q w - - 0 1");
  for (int i = 0; i < 200; ++i) {
    const std::int32_t e = Evaluate(*position, analysis.Random());
    ASSERT_GE(e, -144);
    ASSERT_LE(e, -144 + 64);
  }
  // At a leaf the search returns it from the side to move's view.
  Root("startpos", 2, 2);
  const SearchResult blondes = analysis.Search(kBlondes, 2, kRootAlpha, kRootBeta);
  EXPECT_GE(blondes.score, 0);
  EXPECT_LE(blondes.score, 64);
  EXPECT_EQ(blondes.variation, "");
  const SearchResult brunettes = analysis.Search(kBrunettes, 2, kRootAlpha, kRootBeta);
  EXPECT_GE(brunettes.score, -64);
  EXPECT_LE(brunettes.score, 0);
}

TEST_F(SearchTest, MateInOneIsFoundAndPublished) {
  Steps("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1);
  EXPECT_EQ(analysis.Searcher().RootBestScore, 999);
  const std::string text = analysis.EngineVariantText();
  EXPECT_TRUE(EndsWith(text, "Mate in 1")) << text;
  EXPECT_EQ(text, "Rd8+  Mate in 1");
  const std::optional<EngineMove> best = analysis.EngineBestMove();
  ASSERT_TRUE(best);
  EXPECT_EQ(best->from, CellAt("d1"));
  EXPECT_EQ(best->to, CellAt("d8"));
}

TEST_F(SearchTest, EveryMoveAllowingMateScoresMateInTwo) {
  // The Brunettes' only move Kb8 allows Rh8 mate.
  Steps("k7/8/1K6/8/8/8/8/7R b - - 0 1", 1);
  EXPECT_EQ(analysis.Searcher().RootBestScore, -998);
  EXPECT_EQ(analysis.EngineVariantText(), "Kb8 Rh8+  Mate in 2");
}

TEST_F(SearchTest, BeingStalematedScoresAboveAnyMaterial) {
  Root("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 8, 2);
  EXPECT_EQ(analysis.Search(kBrunettes, 2, kRootAlpha, kRootBeta).score, 1003);
  // So the root prefers any other move to the stalemating Qf7: here it mates instead.
  Steps("7k/8/6K1/8/8/8/8/5Q2 w - - 0 1", 1);
  const std::optional<EngineMove> best = analysis.EngineBestMove();
  ASSERT_TRUE(best);
  EXPECT_FALSE(best->to == CellAt("f7"));
  EXPECT_GT(analysis.Searcher().RootBestScore, 900);
}

TEST_F(SearchTest, CapturingTheKingScoresAtOnce) {
  // The Brunettes king stands in check with the Blondes to move.
  Root("4k3/8/8/8/8/8/8/4R1K1 w - - 0 1", 8, 2);
  EXPECT_EQ(analysis.Search(kBlondes, 3, kRootAlpha, kRootBeta).score, 1003);
}

TEST_F(SearchTest, AStopFlagSetBeforehandReturnsWithoutPublishing) {
  Root("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 8, 2);
  analysis.RequestStop();
  analysis.RootSearch();
  EXPECT_FALSE(analysis.EngineBestMove());
  EXPECT_EQ(analysis.EngineVariantText(), "");
  EXPECT_EQ(analysis.Counters().nodes, 0u);
  EXPECT_EQ(analysis.Searcher().rootVariation, "");
}

TEST_F(SearchTest, FixedStepsClearAStopFlagLeftFromAnEarlierStop) {
  analysis.RequestStop();  // as StopAnalysis leaves it
  ASSERT_TRUE(
      analysis.RunFixedSteps(Fen("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1").snapshot, kBlondes, 1));
  EXPECT_EQ(analysis.EngineVariantText(), "Rd8+  Mate in 1");
  EXPECT_GT(analysis.Counters().nodes, 0u);
}

TEST_F(SearchTest, DeepeningStepsRunFromEightAndTwoUpToTheBufferCapacity) {
  std::vector<std::pair<int, int>> seen;
  const FenPosition position = Fen("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  analysis.RunFixedSteps(position.snapshot, position.side, 3, [&seen](int) {
    seen.emplace_back(analysis.Searcher().LeafDepth, analysis.Searcher().FullWidthDepth);
  });
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{8, 2}, {9, 3}, {10, 4}}));

  AlphaBeta& s = analysis.Searcher();
  s.LeafDepth = 1024;
  s.FullWidthDepth = 1018;
  DeepenStep(s);
  EXPECT_EQ(s.LeafDepth, 1025);
  EXPECT_EQ(s.FullWidthDepth, 1019);
  DeepenStep(s);  // the last step repeats
  EXPECT_EQ(s.LeafDepth, 1025);
  EXPECT_EQ(s.FullWidthDepth, 1019);
}

TEST_F(SearchTest, TheDeepestNodesUseTheLastMoveBufferAndNothingBeyond) {
  // Depth 1024 has the last buffer: its 20 children at 1025 are leaves.
  Root("startpos", kMaxLeafDepth, kMaxLeafDepth);
  analysis.Search(kBlondes, kMaxSearchDepth, kRootAlpha, kRootBeta);
  EXPECT_EQ(analysis.Counters().nodes, 21u);
  EXPECT_EQ(analysis.Counters().evaluations, 20u);
}

TEST_F(SearchTest, ADepthOutsideOneToTheLeafHasNoMoveBuffer) {
  struct Case {
    int leafDepth;
    int depth;
    std::uint64_t nodes;
    std::uint64_t evaluations;
  };
  // Past the leaf, or past the buffers' capacity however deep the leaf is set: a leaf.
  // Below 1: no node at all.
  for (const Case c : {Case{8, 9, 1, 1}, Case{8, 5000, 1, 1}, Case{5000, kMaxLeafDepth, 1, 1},
                       Case{5000, 4000, 1, 1}, Case{8, 0, 0, 0}, Case{8, -7, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "leaf " << c.leafDepth << ", depth " << c.depth);
    Root("startpos", c.leafDepth, c.leafDepth);
    analysis.Counters() = {};
    const SearchResult result = analysis.Search(kBlondes, c.depth, kRootAlpha, kRootBeta);
    EXPECT_EQ(analysis.Counters().nodes, c.nodes);
    EXPECT_EQ(analysis.Counters().evaluations, c.evaluations);
    EXPECT_EQ(result.variation, "");
    if (c.evaluations == 1) {
      EXPECT_GE(result.score, 0);
      EXPECT_LE(result.score, 64);
    }
  }
  EXPECT_FALSE(analysis.EngineBestMove());
}

TEST_F(SearchTest, TheFirstOfEqualRootMovesStaysRecordedWithinAStep) {
  // Ra8 and Rd8 both mate (999). The a1 rook has the lower slot, so Ra8 comes first; Rd8
  // only equals it and must not replace it within the step.
  Steps("6k1/5ppp/8/8/8/8/5PPP/R2R2K1 w - - 0 1", 1);
  EXPECT_EQ(analysis.Searcher().RootBestScore, 999);
  EXPECT_EQ(analysis.EngineVariantText(), "Ra8+  Mate in 1");
  ASSERT_TRUE(analysis.EngineBestMove());
  EXPECT_EQ(analysis.EngineBestMove()->from, CellAt("a1"));
  // The next step meets Ra8's 999 again first; an equal score may replace the record
  // across steps, but Rd8 still only ties within the step.
  Steps("6k1/5ppp/8/8/8/8/5PPP/R2R2K1 w - - 0 1", 2);
  EXPECT_EQ(analysis.EngineVariantText(), "Ra8+  Mate in 1");
}

TEST_F(SearchTest, RootMovesAreRecordedOnlyAtOrAboveTheBestEarlierScore) {
  Root("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 8, 2);
  analysis.Searcher().RootBestScore = 1000;  // above any score this root can reach
  analysis.RootSearch();
  EXPECT_FALSE(analysis.EngineBestMove());
  EXPECT_EQ(analysis.Searcher().RootBestScore, 1000);
  EXPECT_EQ(analysis.Searcher().rootVariation, "Rd8+ ");  // the step's own line is still returned

  analysis.Searcher().RootBestScore = 999;  // an equal score replaces the recorded move
  analysis.RootSearch();
  ASSERT_TRUE(analysis.EngineBestMove());
  EXPECT_EQ(analysis.EngineBestMove()->to, CellAt("d8"));
  EXPECT_EQ(analysis.Searcher().bestLine, "Rd8+ ");
}

TEST_F(SearchTest, SelectiveZoneEvaluatesUnflaggedMovesInsteadOfPlayingThem) {
  // Depth 1 is beyond a full-width depth of 0 and no starting move carries a flag: the
  // node plays nothing and takes one evaluation per move.
  Root("startpos", 10, 0);
  const SearchResult result = analysis.Search(kBlondes, 1, kRootAlpha, kRootBeta);
  EXPECT_EQ(analysis.Counters().nodes, 1u);
  EXPECT_EQ(analysis.Counters().evaluations, 20u);
  EXPECT_GE(result.score, 0);
  EXPECT_LE(result.score, 64);
  EXPECT_EQ(result.variation, "");
  EXPECT_FALSE(analysis.EngineBestMove());
}

TEST_F(SearchTest, AFixedSeedRepeatsTheSearchNodeForNode) {
  const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w - - 4 4";
  analysis.Random().SetFixedSeed(99);
  Steps(fen, 2);
  const SearchCounters first = analysis.Counters();
  const std::string firstLine = analysis.Searcher().bestLine;
  analysis.Counters() = {};
  analysis.Random().SetFixedSeed(99);
  Steps(fen, 2);
  EXPECT_EQ(analysis.Counters().nodes, first.nodes);
  EXPECT_EQ(analysis.Counters().evaluations, first.evaluations);
  EXPECT_EQ(analysis.Searcher().bestLine, firstLine);
  // The figure is a signature of the search: it changes only when the search does.
  EXPECT_EQ(first.nodes, kItalianTwoStepNodes);
}

}  // namespace
}  // namespace vellara
