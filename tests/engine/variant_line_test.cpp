// The published variant as moves: for every recorded root move the moves are exactly the
// ones the text names, legal one after the other from the board the search started on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/analysis.h"
#include "engine/make_move.h"
#include "engine/movegen.h"
#include "engine/notation.h"
#include "engine/random.h"
#include "engine/search.h"
#include "test_support.h"

namespace vellara {
namespace {

using testing::Fen;

// A fresh analysis (large: on the heap).
const std::unique_ptr<Analysis> ownedAnalysis = std::make_unique<Analysis>();
Analysis& analysis = *ownedAnalysis;

class VariantLineTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    analysis.ClearStop();
    analysis.Random().SetFixedSeed(7);
  }
  void TearDown() override { analysis.Random().SetFixedSeed(std::nullopt); }
};

// Each move must be in the legal list of the side to move, which then alternates.
void ExpectPlayable(const PublishedVariant& variant) {
  auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, variant.root, variant.side);
  Army side = variant.side;
  for (const EngineMove& move : variant.moves) {
    const int count = GenerateMoves(*position, side);
    bool legal = false;
    for (int i = 0; i < count; ++i)
      legal |= position->moveList[static_cast<std::size_t>(i)] == move;
    ASSERT_TRUE(legal) << MoveText(move) << " is not legal there";
    MakeMove(*position, move);
    side = static_cast<Army>(-side);
  }
}

TEST_P(VariantLineTest, MovesSpellTheTextAndPlayFromTheRoot) {
  const FenPosition start = Fen(GetParam());
  int checked = 0;
  analysis.RunFixedSteps(start.snapshot, start.side, 2, [&](int) {
    const PublishedVariant variant = analysis.EngineVariant();
    EXPECT_EQ(variant.root, start.snapshot);
    EXPECT_EQ(variant.side, start.side);
    ASSERT_FALSE(variant.moves.empty());
    std::string spelled;
    for (const EngineMove& move : variant.moves) spelled += MoveText(move) + " ";
    EXPECT_EQ(analysis.EngineVariantText(),
              spelled + " " + ScoreText(analysis.Searcher().RootBestScore));
    EXPECT_EQ(variant.moves.front(), analysis.EngineBestMove().value_or(EngineMove{}));
    ExpectPlayable(variant);
    ++checked;
  });
  EXPECT_EQ(checked, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, VariantLineTest,
    ::testing::Values("startpos",
                      "r1bqkbnr/pppp1ppp/2n5/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
                      "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",  // mate in one
                      "k7/8/1K6/8/8/8/8/7R b - - 0 1",          // mated in two
                      "8/P5k1/8/8/8/8/6Kp/8 w - - 0 1",         // promotions on both sides
                      "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1"));    // castling

}  // namespace
}  // namespace vellara
