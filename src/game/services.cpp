/*
 * Routes the game's timer, event and analysis calls through replaceable pointers. Each setter
 * installs an object the caller keeps owning, and each call goes to that object when one is
 * installed. Without one, the timer calls do nothing, events go to a listener that ignores them,
 * and analysis goes to the engine's shared Analysis instance.
 */
#include "engine/analysis.h"
#include "game/game_analysis.h"
#include "game/game_events.h"
#include "game/timer1.h"

namespace vellara {
namespace {

// These stay null until set. Nothing here deletes what they point to, and setting one back to null
// restores its fallback.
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

// The engine's analysis thread, the game's analysis unless a test installs another.
class EngineAnalysis final : public GameAnalysis {
 public:
  void Restart(int stepLimit) override { Analysis::Instance().RestartAnalysis(stepLimit); }
  void Stop() override { Analysis::Instance().StopAnalysis(); }
  std::optional<EngineMove> BestMove() override { return Analysis::Instance().EngineBestMove(); }
  bool Finished() override { return Analysis::Instance().AnalysisFinished(); }
  std::string VariantText() override { return Analysis::Instance().EngineVariantText(); }
  PublishedVariant Variant() override { return Analysis::Instance().EngineVariant(); }
};

// The replacement is checked on every call, so a test can install or remove one between calls. The
// engine wrapper is constructed the first time this function runs.
GameAnalysis& CurrentAnalysis() {
  static EngineAnalysis engine;
  return analysis != nullptr ? *analysis : engine;
}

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
  CurrentAnalysis().Restart(stepLimit);
}

void StopGameAnalysis() {
  CurrentAnalysis().Stop();
}

std::optional<EngineMove> GameBestMove() {
  return CurrentAnalysis().BestMove();
}

bool GameAnalysisFinished() {
  return CurrentAnalysis().Finished();
}

std::string GameVariantText() {
  return CurrentAnalysis().VariantText();
}

PublishedVariant GameVariant() {
  return CurrentAnalysis().Variant();
}

}  // namespace vellara
