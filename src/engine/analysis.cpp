#include "engine/analysis.h"

#include <sys/resource.h>
#include <unistd.h>

namespace vellara {
namespace {

// The analysis runs below normal priority so that the window thread and other programs
// come first. Nice 10 rather than 19: at 19 a machine busy with other work gives the
// thread so little time that noticing a stop can take a tenth of a second (measured),
// and the game waits for that stop after every move. Failing to lower it is harmless.
void LowerThreadPriority() {
  const auto tid = static_cast<id_t>(gettid());
  (void)setpriority(PRIO_PROCESS, tid, 10);
}

// Reloads the root and resets the window.
void LoadRoot(AlphaBeta& searcher, const BoardCopy& copy) {
  searcher.rootSide = copy.side;
  searcher.rootSnapshot = copy.snapshot;
  LoadPosition(searcher.rootPosition, copy.snapshot, copy.side, copy.rule);
  searcher.alpha = kRootAlpha;
  searcher.beta = kRootBeta;
  searcher.rootVariation.clear();
}

void BeginAnalysis(AlphaBeta& searcher, const BoardCopy& copy) {
  LoadRoot(searcher, copy);
  searcher.LeafDepth = 8;
  searcher.FullWidthDepth = 2;
  searcher.RootBestScore = kRootAlpha;
  searcher.bestLine.clear();
}

}  // namespace

void Analysis::SetGameBoard(GameBoardProvider* board) {
  board_ = board;
}

BoardCopy Analysis::ReadBoard() {
  if (board_ == nullptr) return {};
  return CopyGameBoard(*board_);
}

void Analysis::PublishText(std::string text) {
  std::lock_guard<std::mutex> hold(publishLock_);
  text_ = std::move(text);
  variant_.moves.clear();
}

void Analysis::PublishMove(const EngineMove& move) {
  std::lock_guard<std::mutex> hold(publishLock_);
  bestMove_ = move;
}

void Analysis::PublishAnalysis(const EngineMove& move, std::string text, PublishedVariant variant) {
  std::lock_guard<std::mutex> hold(publishLock_);
  bestMove_ = move;
  text_ = std::move(text);
  variant_ = std::move(variant);
}

void Analysis::ClearPublished() {
  std::lock_guard<std::mutex> hold(publishLock_);
  bestMove_.reset();
  text_.clear();
  variant_ = {};
}

bool Analysis::Analyse() {
  BeginAnalysis(searcher_, ReadBoard());
  const std::uint8_t state = searcher_.rootPosition.State;
  if (state != kPlayOn) {
    PublishText(state == kCheckmate ? "Mate" : "Draw");
    return true;
  }
  // A legal move at once; the text keeps the previous analysis's until a root move is
  // recorded.
  PublishMove(RandomMove(searcher_.rootPosition, random_));
  do {
    LoadRoot(searcher_, ReadBoard());
    RootSearch();
    if (Stopping()) return false;
    const int steps = completedSteps_.fetch_add(1, std::memory_order_relaxed) + 1;
    if (stepLimit_ > 0 && steps >= stepLimit_) return true;
    DeepenStep(searcher_);
  } while (!Stopping());
  return false;
}

void Analysis::AnalysisLoop() {
  LowerThreadPriority();
  // Release: whoever sees the flag also sees the move and text published before it.
  if (Analyse()) finished_.store(true, std::memory_order_release);
}

bool Analysis::RunFixedSteps(const BoardSnapshot& snapshot, Army side, int steps,
                             const std::function<void(int)>& afterStep, VellaraRule rule) {
  // A thread that ended by itself no longer touches the searcher; one that still searches
  // owns it and the published pair.
  if (engineThread_.joinable() && !AnalysisFinished()) return false;
  ClearStop();
  const BoardCopy copy{snapshot, side, rule};
  BeginAnalysis(searcher_, copy);
  if (searcher_.rootPosition.State != kPlayOn) return true;
  for (int step = 0; step < steps; ++step) {
    LoadRoot(searcher_, copy);
    RootSearch();
    if (afterStep) afterStep(step + 1);
    DeepenStep(searcher_);
  }
  return true;
}

void Analysis::StartAnalysis(int steps) {
  if (engineThread_.joinable()) StopAnalysis();
  ClearStop();
  {
    std::lock_guard<std::mutex> hold(publishLock_);
    bestMove_.reset();
  }
  completedSteps_.store(0, std::memory_order_relaxed);
  finished_.store(false, std::memory_order_relaxed);
  stepLimit_ = steps > 0 ? steps : 0;
  engineThread_ = std::thread([this] { AnalysisLoop(); });
}

void Analysis::RequestStop() {
  stop_.store(true, std::memory_order_relaxed);
}

void Analysis::ClearStop() {
  stop_.store(false, std::memory_order_relaxed);
}

void Analysis::StopAnalysis() {
  RequestStop();
  if (engineThread_.joinable()) engineThread_.join();
}

void Analysis::RestartAnalysis(int steps) {
  StopAnalysis();
  StartAnalysis(steps);
}

bool Analysis::AnalysisRunning() const {
  return engineThread_.joinable();
}

bool Analysis::AnalysisFinished() const {
  return finished_.load(std::memory_order_acquire);
}

int Analysis::CompletedAnalysisSteps() const {
  return completedSteps_.load(std::memory_order_relaxed);
}

std::optional<EngineMove> Analysis::EngineBestMove() {
  std::lock_guard<std::mutex> hold(publishLock_);
  return bestMove_;
}

std::string Analysis::EngineVariantText() {
  std::lock_guard<std::mutex> hold(publishLock_);
  return text_;
}

PublishedVariant Analysis::EngineVariant() {
  std::lock_guard<std::mutex> hold(publishLock_);
  return variant_;
}

PositionState Analysis::GameBoardState() {
  const BoardCopy copy = ReadBoard();
  LoadPosition(queryPosition_, copy.snapshot, copy.side, copy.rule);
  return static_cast<PositionState>(queryPosition_.State);
}

EngineMove RandomMove(const EnginePosition& position, EngineRandom& random) {
  random.Reseed();
  const auto count = static_cast<std::uint32_t>(position.MoveCount);
  return position.moveList[random.Below(count)];
}

}  // namespace vellara
