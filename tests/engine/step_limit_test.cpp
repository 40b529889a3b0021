// An analysis with a step limit ends by itself once that many deepening steps are done.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analysis_fixture.h"
#include "engine/analysis.h"
#include "test_support.h"

namespace vellara {
namespace {

using namespace std::chrono_literals;

class StepLimitTest : public testing::AnalysisFixture {
 protected:
  // Polls the shared analysis until it reports finished; callers assert on the result so a run
  // that never finishes fails the test.
  bool WaitUntilFinished() {
    return testing::WaitFor([this] { return analysis.AnalysisFinished(); });
  }
};

constexpr const char* kItalian = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w - - 4 4";

TEST_F(StepLimitTest, TheAnalysisEndsAfterItsLastStep) {
  Show(kItalian);
  // Each pass restarts the same position with a new limit, so the completed step count must match
  // that pass's limit rather than add up across passes.
  for (int limit : {1, 2, 3}) {
    SCOPED_TRACE(limit);
    analysis.RestartAnalysis(limit);
    ASSERT_TRUE(WaitUntilFinished());
    EXPECT_EQ(analysis.CompletedAnalysisSteps(), limit);
    // The pause gives a still-running search time to finish another step, so an equal count
    // afterwards shows it stopped at the limit.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(analysis.CompletedAnalysisSteps(), limit);  // and deepens no further
    ASSERT_TRUE(analysis.EngineBestMove().has_value());
    auto position = testing::Load(kItalian);
    // The reported move must appear in the move list of a fresh copy of the same position.
    bool legal = false;
    for (int i = 0; i < MoveCount(*position); ++i)
      legal |= MoveAt(*position, i) == *analysis.EngineBestMove();
    EXPECT_TRUE(legal);
  }
}

TEST_F(StepLimitTest, ARestartedOrStoppedAnalysisHasNotFinished) {
  Show(kItalian);
  analysis.StartAnalysis(1);
  ASSERT_TRUE(WaitUntilFinished());
  analysis.RestartAnalysis();  // no limit: deepens until stopped
  EXPECT_FALSE(analysis.AnalysisFinished());
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(analysis.AnalysisFinished());
  // Stopping by request does not count as finishing.
  analysis.StopAnalysis();
  EXPECT_FALSE(analysis.AnalysisFinished());
}

TEST_F(StepLimitTest, ADecidedPositionFinishesAtOnce) {
  Show("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");  // the Brunettes are mated
  // Even with a limit of three, a mated side has no move to search, so the analysis finishes at
  // once with the text "Mate".
  analysis.StartAnalysis(3);
  ASSERT_TRUE(WaitUntilFinished());
  EXPECT_EQ(analysis.EngineVariantText(), "Mate");
  EXPECT_FALSE(analysis.EngineBestMove().has_value());
}

}  // namespace
}  // namespace vellara
