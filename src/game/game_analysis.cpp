/*
 * Puts the engine's analysis thread and a level's search behind one interface. Each restart stops
 * the other searcher and sets levelAnswers_, so the query methods forward to whichever was
 * restarted last.
 */
#include "game/game_analysis.h"

#include "engine/level_analysis.h"

namespace vellara {

EngineGameAnalysis::EngineGameAnalysis(Analysis& analysis)
    : analysis_(analysis), level_(std::make_unique<LevelAnalysis>()) {}

EngineGameAnalysis::~EngineGameAnalysis() = default;

void EngineGameAnalysis::Restart(int stepLimit) {
  level_->Stop();
  levelAnswers_ = false;
  analysis_.RestartAnalysis(stepLimit);
}

void EngineGameAnalysis::RestartLevel(const Level& level) {
  analysis_.StopAnalysis();
  levelAnswers_ = true;
  GameBoardProvider* board = analysis_.GameBoard();
  // Without a game board the level search is stopped, but levelAnswers_ stays true, so queries
  // still go to the stopped level.
  if (board == nullptr) return level_->Stop();
  const BoardCopy copy = CopyGameBoard(*board);
  // The start counter makes each level search's seed differ: the first start passes the constant
  // times 1, the next times 2, wrapping in 64 bits.
  level_->Start(copy.snapshot, copy.side, copy.rule.On(), level,
                ++levelStarts_ * 0x9E3779B97F4A7C15ull);
}

void EngineGameAnalysis::Stop() {
  // Stops both searchers and leaves levelAnswers_ as it was.
  level_->Stop();
  analysis_.StopAnalysis();
}

std::optional<EngineMove> EngineGameAnalysis::BestMove() {
  return levelAnswers_ ? level_->BestMove() : analysis_.EngineBestMove();
}

bool EngineGameAnalysis::Finished() {
  return levelAnswers_ ? level_->Finished() : analysis_.AnalysisFinished();
}

std::string EngineGameAnalysis::VariantText() {
  return levelAnswers_ ? level_->VariantText() : analysis_.EngineVariantText();
}

PublishedVariant EngineGameAnalysis::Variant() {
  return levelAnswers_ ? level_->Variant() : analysis_.EngineVariant();
}

}  // namespace vellara
