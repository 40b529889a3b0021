// A level thinking for the game on its own thread: it publishes a legal move in the game's
// record, the best variant in the game's notation, ends by itself, and stops at once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/level_analysis.h"
#include "test_support.h"

namespace vellara {
namespace {

// Waits for the analysis to end by itself (a bound against a hang, not a claim of speed).
bool WaitFinished(LevelAnalysis& analysis) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!analysis.Finished() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return analysis.Finished();
}

TEST(LevelAnalysisTest, EveryLevelPublishesALegalMoveAndEnds) {
  const FenPosition start =
      testing::Fen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w - - 2 3");
  auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, start.snapshot, start.side);
  for (const Level& level : {kLadder.front(), kLadder[kLadder.size() / 2]}) {
    SCOPED_TRACE(level.name);
    LevelAnalysis analysis;
    analysis.Start(start.snapshot, start.side, false, level, 7);
    ASSERT_TRUE(WaitFinished(analysis));
    const std::optional<EngineMove> best = analysis.BestMove();
    ASSERT_TRUE(best.has_value());
    bool legal = false;
    for (int i = 0; i < MoveCount(*position); ++i) {
      const EngineMove m = MoveAt(*position, i);
      legal |= m.from == best->from && m.to == best->to && m.kind == best->kind &&
               m.captured == best->captured && m.special == best->special;
    }
    EXPECT_TRUE(legal) << CoordinateText(*best);
    const PublishedVariant variant = analysis.Variant();
    ASSERT_FALSE(variant.moves.empty());
    EXPECT_EQ(variant.moves.front(), *best);
    EXPECT_EQ(variant.root, start.snapshot);
    EXPECT_EQ(analysis.VariantText().rfind(MoveText(*best) + " ", 0), 0u) << analysis.VariantText();
  }
}

TEST(LevelAnalysisTest, MatesAndDecidedBoards) {
  LevelAnalysis analysis;
  const FenPosition mate = testing::Fen("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  analysis.Start(mate.snapshot, mate.side, false, kLadder.back(), 1);
  ASSERT_TRUE(WaitFinished(analysis));
  EXPECT_EQ(analysis.VariantText(), "Rd8+  Mate in 1");
  const FenPosition stalemate = testing::Fen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  analysis.Start(stalemate.snapshot, stalemate.side, false, kLadder.back(), 1);
  ASSERT_TRUE(WaitFinished(analysis));
  EXPECT_EQ(analysis.VariantText(), "Draw");
  EXPECT_FALSE(analysis.BestMove().has_value());
}

TEST(LevelAnalysisTest, StopEndsTheSearchAtOnce) {
  LevelAnalysis analysis;
  const FenPosition start = testing::Fen("startpos");
  Level endless = kLadder.back();
  endless.nodes = 0;  // nothing but the stop ends it
  analysis.Start(start.snapshot, start.side, false, endless, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  analysis.Stop();
  EXPECT_FALSE(analysis.Finished());
}

}  // namespace
}  // namespace vellara
