// The analysis as the game and the scene use it: restart after every change of the board,
// the best move when the computer's time is up, and the best variant the scene shows. The
// program hands the match the engine's analysis thread (EngineGameAnalysis); tests that
// must not start a thread hand it their own.
#pragma once

#include <optional>
#include <string>

#include "engine/analysis.h"
#include "engine/types.h"

namespace vellara {

class GameAnalysis {
 public:
  virtual ~GameAnalysis() = default;
  // stepLimit above 0: the analysis ends by itself after that many deepening steps.
  virtual void Restart(int stepLimit) = 0;
  virtual void Stop() = 0;
  // nullopt while no move has been published for the current board.
  virtual std::optional<EngineMove> BestMove() = 0;
  // True once the analysis has ended by itself (its step limit reached, or its position
  // decided); false while it searches or after a stop.
  virtual bool Finished() = 0;
  // The best-variant text (or "Mate", "Draw"), and its line as moves.
  virtual std::string VariantText() = 0;
  virtual PublishedVariant Variant() = 0;
};

// The engine's analysis thread as the game's analysis.
class EngineGameAnalysis final : public GameAnalysis {
 public:
  explicit EngineGameAnalysis(Analysis& analysis) : analysis_(analysis) {}
  void Restart(int stepLimit) override { analysis_.RestartAnalysis(stepLimit); }
  void Stop() override { analysis_.StopAnalysis(); }
  std::optional<EngineMove> BestMove() override { return analysis_.EngineBestMove(); }
  bool Finished() override { return analysis_.AnalysisFinished(); }
  std::string VariantText() override { return analysis_.EngineVariantText(); }
  PublishedVariant Variant() override { return analysis_.EngineVariant(); }

 private:
  Analysis& analysis_;
};

}  // namespace vellara
