// The engine as the game sees it: an analysis, which owns the searcher, its random
// generator, the engine thread that deepens step after step on the game's board until stopped, the
// stop flag and the published best move and best-variant text, and answers the questions
// the game asks on its own thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/bitboards.h"
#include "engine/board_provider.h"
#include "engine/position.h"
#include "engine/random.h"
#include "engine/search.h"

namespace vellara {

// The published best variant as moves: the line of the text, from the board and side the
// search started from (the text of an earlier analysis stays until a new root move is
// recorded, so the root tells which board the moves belong to). Empty after "Mate" or
// "Draw".
struct PublishedVariant {
  BoardSnapshot root{};
  Army side = 0;
  std::vector<EngineMove> moves;
};

// Large (a move buffer per depth): keep it off the stack. Its destructor stops the thread.
class Analysis {
 public:
  Analysis() = default;
  ~Analysis() { StopAnalysis(); }
  Analysis(const Analysis&) = delete;
  Analysis& operator=(const Analysis&) = delete;

  // The game board the analysis reads; set before the first analysis, cleared at shutdown.
  void SetGameBoard(GameBoardProvider* board);
  GameBoardProvider* GameBoard() const { return board_; }

  // Game thread. StartAnalysis invalidates the published move before it returns. With a
  // step limit above 0 the analysis ends by itself once that many deepening steps have
  // completed; 0 deepens until stopped.
  void StartAnalysis(int stepLimit = 0);
  // Raises the stop flag and returns once the engine thread has ended: the entry point for
  // shutdown.
  void StopAnalysis();
  void RestartAnalysis(int stepLimit = 0);
  // Raises the stop flag without waiting: the running search returns from every node at
  // once and the thread ends after its current step. StopAnalysis still has to join it.
  void RequestStop();
  bool AnalysisRunning() const;
  // True once the analysis has ended by itself: its position was decided, or its step limit
  // was reached. False while it searches and after a stop.
  bool AnalysisFinished() const;
  // Completed deepening steps of the current analysis, for tests and tools.
  int CompletedAnalysisSteps() const;

  // Copies of the published result, each taken under the publish lock.
  std::optional<EngineMove> EngineBestMove();
  std::string EngineVariantText();
  PublishedVariant EngineVariant();

  // Checkmate, draw or play on for the game board, on the game thread's own position.
  PositionState GameBoardState();

  // The deepening steps of one analysis run synchronously on the caller's thread, on a
  // fixed board: the benchmark's and the tests' way to search without the thread. It uses
  // the searcher and the published move and text as the thread does, so it refuses (false)
  // while the engine thread is searching; otherwise it clears a stop flag that StopAnalysis
  // left set and runs `steps` steps. `afterStep`, when given, is called with the number of
  // each completed step.
  bool RunFixedSteps(const BoardSnapshot& snapshot, Army side, int steps,
                     const std::function<void(int)>& afterStep = {}, VellaraRule rule = {});

  // The search on the analysis's searcher. Searches the node at `depth` with `side` to
  // move, on the searcher's root position as changed by the moves above it. While the stop
  // flag is set it returns at once. A depth at or beyond LeafDepth (or kMaxLeafDepth) is a
  // leaf; a depth below 1 returns at once. As in any alpha-beta search, a score at or beyond
  // the window only bounds the node's value: a leaf whose evaluation cannot fall below
  // beta, whatever its noise, answers its lowest possible value without computing the noise
  // (the draws are passed over).
  SearchResult Search(Army side, int depth, std::int32_t alpha, std::int32_t beta);
  // Search(root side, 1, alpha, beta); the root variation receives the text.
  void RootSearch();

  // The searcher's record, for tests and tools that prepare a root or read what a search
  // left; only while no engine thread searches.
  AlphaBeta& Searcher() { return searcher_; }
  // Counters for benchmarks and tests; reset by the caller.
  SearchCounters& Counters() { return counters_; }
  // The generator of the evaluation's noise and the first random move; tests and
  // benchmarks fix its seed while nothing searches.
  EngineRandom& Random() { return random_; }

  // Forgets the published move, text and line, as before the first analysis.
  void ClearPublished();
  // Lowers the stop flag that StopAnalysis or RequestStop left set, for a caller that then
  // searches on its own thread.
  void ClearStop();

 private:
  // The engine thread's body: the deepening steps until the stop flag is set.
  void AnalysisLoop();
  // The deepening steps; true when the analysis ended by itself rather than by a stop.
  bool Analyse();
  BoardCopy ReadBoard();
  void PublishText(std::string text);
  void PublishMove(const EngineMove& move);
  // When the search records a root move: move, text and line as one unit.
  void PublishAnalysis(const EngineMove& move, std::string text, PublishedVariant variant);

  // The search's nodes (search.cpp).
  bool Stopping() const { return stop_.load(std::memory_order_relaxed); }
  bool IsLeaf(int depth) const;
  SearchResult SearchNode(Army side, int depth, std::int32_t alpha, std::int32_t beta,
                          std::int32_t material);
  void RecordRootMove(const EngineMove& move, std::int32_t score, const std::string& line);

  AlphaBeta searcher_;
  SearchCounters counters_;
  EngineRandom random_;
  // The root position's board as sets, one entry per node depth, kept beside the moves made.
  std::array<BoardBits, kMaxLeafDepth + 1> boardBits_;
  std::atomic<bool> stop_{false};

  EnginePosition queryPosition_;  // game thread only, for GameBoardState
  GameBoardProvider* board_ = nullptr;

  std::mutex publishLock_;              // guards the published move, text and line together
  std::optional<EngineMove> bestMove_;  // nullopt while invalid
  std::string text_;                    // best-variant text, "Mate" or "Draw"
  PublishedVariant variant_;            // the text's line as moves

  std::thread engineThread_;  // the one engine thread, or none
  std::atomic<int> completedSteps_{0};
  std::atomic<bool> finished_{false};
  int stepLimit_ = 0;  // written by StartAnalysis before the thread starts
};

// A uniformly drawn move of the position's list; the list must not be empty.
EngineMove RandomMove(const EnginePosition& position, EngineRandom& random);

}  // namespace vellara
