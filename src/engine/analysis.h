// The engine as the game sees it: one analysis thread that deepens step after step on
// the game's board until stopped, publishing its best move and best-variant text, and
// the questions the game asks on its own thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/board_provider.h"
#include "engine/position.h"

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

// The record where the game and the analysis thread meet; one instance.
struct Engine {
  EnginePosition queryPosition;        // game thread only, for GameBoardState
  std::mutex publishLock;              // guards bestMove and text together
  std::optional<EngineMove> bestMove;  // nullopt while invalid
  std::string text;                    // best-variant text, "Mate" or "Draw"
  PublishedVariant variant;            // the text's line as moves, under the same lock
  std::atomic<bool> stop{false};
  std::thread analysisThread;  // the one engine thread, or none
  GameBoardProvider* board = nullptr;
};

Engine& TheEngine();

// The game board the engine reads; set before the first analysis, cleared at shutdown.
void SetGameBoard(GameBoardProvider* board);

// Game thread. StartAnalysis invalidates the published move before it returns. With a
// step limit above 0 the analysis ends by itself once that many deepening steps have
// completed; 0 deepens until stopped.
void StartAnalysis(int stepLimit = 0);
void StopAnalysis();  // returns once the thread has ended
void RestartAnalysis(int stepLimit = 0);
bool AnalysisRunning();
// True once the analysis has ended by itself: its position was decided, or its step limit
// was reached. False while it searches and after a stop.
bool AnalysisFinished();

std::optional<EngineMove> EngineBestMove();
std::string EngineVariantText();
PublishedVariant EngineVariant();
PositionState GameBoardState();

// A uniformly drawn move of the position's list; the list must not be empty.
EngineMove RandomMove(const EnginePosition& position);

// The thread's body; runs the deepening steps until the stop flag is set.
void AnalysisLoop();

// Called by the search when it records a root move: move, text and line as one unit.
void PublishAnalysis(const EngineMove& move, std::string text, PublishedVariant variant = {});

// The deepening steps of one analysis run synchronously on the caller's thread (the
// game thread), on a fixed board: the benchmark's and the tests' way to search without
// the thread. It uses the searcher and the engine's published move and text as the
// thread does, so it refuses (false) while an analysis thread is searching; otherwise it
// clears a stop flag that StopAnalysis left set and runs `steps` steps. `afterStep`, when
// given, is called with the number of each completed step.
bool RunFixedSteps(const BoardSnapshot& snapshot, Army side, int steps,
                   const std::function<void(int)>& afterStep = {});

// Counts completed deepening steps, for tests and tools.
int CompletedAnalysisSteps();

}  // namespace vellara
