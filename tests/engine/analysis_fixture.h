// A fresh analysis for each test, reading a board the test sets, and a bounded wait for
// what its thread does.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/analysis.h"
#include "engine/board_provider.h"
#include "test_support.h"

namespace vellara::testing {

// Polls until the condition holds; false after a generous bound (the analysis thread runs
// below normal priority, so a loaded machine may be slow).
inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::seconds bound = std::chrono::seconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class AnalysisFixture : public ::testing::Test {
 protected:
  void SetUp() override { analysis.SetGameBoard(&board_); }
  void TearDown() override {
    analysis.StopAnalysis();
    analysis.SetGameBoard(nullptr);
  }
  // The board the analysis reads, under the live Vellara Mode setting below.
  void Show(const std::string& fen) {
    const FenPosition position = Fen(fen);
    board_.Set(position.snapshot, position.side);
  }

  // 1 on, anything else off; read afresh by every generation of a running search.
  std::atomic<std::int32_t> vellaraMode{2};
  FixedBoardProvider board_{{}, 0, VellaraRule::Following(vellaraMode)};

 private:
  std::unique_ptr<Analysis> owned_ = std::make_unique<Analysis>();

 protected:
  Analysis& analysis = *owned_;
};

}  // namespace vellara::testing
