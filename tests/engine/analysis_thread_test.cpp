#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "analysis_fixture.h"
#include "engine/analysis.h"
#include "engine/movegen.h"
#include "test_support.h"

namespace vellara {
namespace {

using namespace std::chrono_literals;
using testing::Fen;

using testing::WaitFor;

bool IsLegalIn(const std::string& fen, const EngineMove& move) {
  auto position = testing::Load(fen);
  for (int i = 0; i < MoveCount(*position); ++i)
    if (MoveAt(*position, i) == move) return true;
  return false;
}

class AnalysisThreadTest : public testing::AnalysisFixture {};

constexpr const char* kItalian = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w - - 4 4";

TEST_F(AnalysisThreadTest, ALegalMoveIsAvailableAsSoonAsTheAnalysisHasBegun) {
  Show(kItalian);
  analysis.StartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.EngineBestMove().has_value(); }));
  EXPECT_TRUE(IsLegalIn(kItalian, *analysis.EngineBestMove()));
  ASSERT_TRUE(WaitFor([&] { return analysis.CompletedAnalysisSteps() >= 1; }));
  analysis.StopAnalysis();
  EXPECT_TRUE(IsLegalIn(kItalian, *analysis.EngineBestMove()));
  EXPECT_FALSE(analysis.EngineVariantText().empty());
}

TEST_F(AnalysisThreadTest, ARestartNeverHandsOutThePreviousPositionsMove) {
  Show(kItalian);
  analysis.StartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.EngineBestMove().has_value(); }));
  // Checkmated side to move: the new analysis ends with "Mate" and no valid move.
  Show("3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1");
  analysis.RestartAnalysis();
  EXPECT_FALSE(analysis.EngineBestMove().has_value());
  ASSERT_TRUE(WaitFor([&] { return analysis.EngineVariantText() == "Mate"; }));
  EXPECT_FALSE(analysis.EngineBestMove().has_value());
}

TEST_F(AnalysisThreadTest, DecidedPositionsEndWithMateOrDraw) {
  struct Case {
    const char* fen;
    const char* text;
  };
  for (const Case& c : {Case{"3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1", "Mate"},
                        Case{"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "Draw"},
                        Case{"8/8/3k4/8/8/4K3/8/8 w - - 0 1", "Draw"}}) {
    SCOPED_TRACE(c.fen);
    Show(c.fen);
    analysis.RestartAnalysis();
    ASSERT_TRUE(WaitFor([&] { return analysis.EngineVariantText() == c.text; }));
    EXPECT_FALSE(analysis.EngineBestMove().has_value());
  }
  // The empty board with no side, as before the first game.
  board_.Set(BoardSnapshot{}, 0);
  analysis.RestartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.EngineVariantText() == "Draw"; }));
}

TEST_F(AnalysisThreadTest, StopEndsADeepStepAndNothingIsRecordedAfterwards) {
  Show(kItalian);
  analysis.StartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.CompletedAnalysisSteps() >= 2; }));
  // Raise the flag as StopAnalysis does, but look while the thread may still run: the
  // step in progress is abandoned (never counted) and records nothing more. The brief
  // pause lets a publish that began before the flag was raised complete first.
  analysis.RequestStop();
  std::this_thread::sleep_for(2ms);
  const int steps = analysis.CompletedAnalysisSteps();
  const std::optional<EngineMove> move = analysis.EngineBestMove();
  const std::string text = analysis.EngineVariantText();
  for (int i = 0; i < 25; ++i) {
    std::this_thread::sleep_for(2ms);
    EXPECT_EQ(analysis.EngineBestMove(), move);
    EXPECT_EQ(analysis.EngineVariantText(), text);
  }
  analysis.StopAnalysis();
  EXPECT_FALSE(analysis.AnalysisRunning());
  EXPECT_EQ(analysis.CompletedAnalysisSteps(), steps);
  EXPECT_EQ(analysis.EngineBestMove(), move);
  EXPECT_EQ(analysis.EngineVariantText(), text);
}

TEST_F(AnalysisThreadTest, TheTextStaysThePreviousOneUntilTheNewAnalysisRecords) {
  Show("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  analysis.StartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.EngineVariantText() == "Rd8+  Mate in 1"; }));
  Show(kItalian);
  analysis.RestartAnalysis();
  // Every look until the new analysis records is the old text; after that, a variation
  // of the new one with its score. Never empty, never a mix.
  std::string text = analysis.EngineVariantText();
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (text == "Rd8+  Mate in 1" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(100us);
    text = analysis.EngineVariantText();
  }
  ASSERT_NE(text, "Rd8+  Mate in 1");
  EXPECT_EQ(text.find("Mate in 1"), std::string::npos) << text;
  EXPECT_NE(text.find("  "), std::string::npos) << text;  // moves, blanks, then the score
  EXPECT_TRUE(text.back() >= '0' && text.back() <= '9') << text;
}

TEST_F(AnalysisThreadTest, FixedStepsRefuseWhileAnAnalysisSearches) {
  Show(kItalian);
  analysis.StartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.EngineBestMove().has_value(); }));
  const FenPosition mate = Fen("6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  EXPECT_FALSE(analysis.RunFixedSteps(mate.snapshot, mate.side, 1));
  EXPECT_EQ(analysis.EngineVariantText().find("Rd8+"), std::string::npos);
  // Once stopped, the searcher is free again and the stop flag no longer holds it back.
  analysis.StopAnalysis();
  EXPECT_TRUE(analysis.RunFixedSteps(mate.snapshot, mate.side, 1));
  EXPECT_EQ(analysis.EngineVariantText(), "Rd8+  Mate in 1");
  // An analysis that ended by itself leaves the searcher free as well.
  Show("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
  analysis.StartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.AnalysisFinished(); }));
  EXPECT_TRUE(analysis.RunFixedSteps(mate.snapshot, mate.side, 1));
}

TEST_F(AnalysisThreadTest, VellaraModeChangedMidAnalysisReachesTheRunningSearch) {
  // Only the queen's knight jump Qf7 mates here.
  Show("6rk/6pp/3Q4/8/8/8/8/6K1 w - - 0 1");
  analysis.StartAnalysis();
  ASSERT_TRUE(WaitFor([&] { return analysis.CompletedAnalysisSteps() >= 1; }));
  EXPECT_EQ(analysis.EngineVariantText().find("Mate in 1"), std::string::npos);
  vellaraMode.store(1);
  ASSERT_TRUE(WaitFor([&] { return analysis.EngineVariantText() == "Qf7+  Mate in 1"; }));
  analysis.StopAnalysis();
}

}  // namespace
}  // namespace vellara
