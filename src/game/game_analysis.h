// The analysis as the game and the scene use it: restart after every change of the board,
// the best move when the computer's time is up, and the best variant the scene shows. The
// program hands the match the engine's analysis thread (EngineGameAnalysis); tests that
// must not start a thread hand it their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/analysis.h"
#include "engine/types.h"

namespace vellara {

class LevelAnalysis;
struct Level;

class GameAnalysis {
 public:
  virtual ~GameAnalysis() = default;
  // stepLimit above 0: the analysis ends by itself after that many deepening steps.
  virtual void Restart(int stepLimit) = 0;
  // The search of a level of the ladder, which ends by itself when its budget is spent.
  virtual void RestartLevel(const Level& level) = 0;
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

// The engine's analysis thread as the game's analysis, and beside it a level's search;
// whichever was restarted last answers.
class EngineGameAnalysis final : public GameAnalysis {
 public:
  explicit EngineGameAnalysis(Analysis& analysis);
  ~EngineGameAnalysis() override;
  void Restart(int stepLimit) override;
  void RestartLevel(const Level& level) override;
  void Stop() override;
  std::optional<EngineMove> BestMove() override;
  bool Finished() override;
  std::string VariantText() override;
  PublishedVariant Variant() override;

 private:
  Analysis& analysis_;
  std::unique_ptr<LevelAnalysis> level_;
  bool levelAnswers_ = false;
  std::uint64_t levelStarts_ = 0;  // varies a level's choices from one search to the next
};

}  // namespace vellara
