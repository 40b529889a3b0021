#include "engine/analysis.h"
#include "game/game_analysis.h"
#include "game/game_events.h"
#include "game/timer1.h"

namespace vellara {
namespace {

Timer1* timer1 = nullptr;
GameAnalysis* analysis = nullptr;
GameEvents* events = nullptr;

class UnheardEvents final : public GameEvents {
 public:
  void PiecePicked() override {}
  void ComputerMoveStarted(bool) override {}
  void PieceLanded() override {}
  void MoveTakenBack() override {}
  void MoveReplayed() override {}
  void PromotionChosen() override {}
  void GameEnded(PositionState, bool) override {}
};

}  // namespace

void SetTimer1(Timer1* timer) {
  timer1 = timer;
}

void EnableTimer1() {
  if (timer1 != nullptr) timer1->Enable();
}

void DisableTimer1() {
  if (timer1 != nullptr) timer1->Disable();
}

void SetGameEvents(GameEvents* listener) {
  events = listener;
}

GameEvents& Events() {
  static UnheardEvents unheard;
  return events != nullptr ? *events : unheard;
}

void SetGameAnalysis(GameAnalysis* replacement) {
  analysis = replacement;
}

void RestartGameAnalysis(int stepLimit) {
  if (analysis != nullptr) return analysis->Restart(stepLimit);
  Analysis::Instance().RestartAnalysis(stepLimit);
}

void StopGameAnalysis() {
  if (analysis != nullptr) return analysis->Stop();
  Analysis::Instance().StopAnalysis();
}

std::optional<EngineMove> GameBestMove() {
  if (analysis != nullptr) return analysis->BestMove();
  return Analysis::Instance().EngineBestMove();
}

bool GameAnalysisFinished() {
  if (analysis != nullptr) return analysis->Finished();
  return Analysis::Instance().AnalysisFinished();
}

std::string GameVariantText() {
  if (analysis != nullptr) return analysis->VariantText();
  return Analysis::Instance().EngineVariantText();
}

PublishedVariant GameVariant() {
  if (analysis != nullptr) return analysis->Variant();
  return Analysis::Instance().EngineVariant();
}

}  // namespace vellara
