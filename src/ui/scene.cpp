#include "ui/scene.h"

#include <mutex>

#include "engine/analysis.h"
#include "game/board.h"
#include "game/game_analysis.h"
#include "game/settings.h"
#include "game/turn.h"
#include "ui/audio_cues.h"
#include "ui/presentation.h"
#include "ui/scene_events.h"

namespace vellara {

void SceneCreate() {
  {
    std::lock_guard<std::mutex> hold(BoardLock());
    Board() = SceneBoard{};
  }
  Game() = GameState{};
  Scene() = Presentation{};
  HistoryClear();
  Scene().CreditsScroll = {1, 0};
  DefaultSettings();
  Analysis::Instance().SetGameBoard(&GameBoard());
  SetGameEvents(&SceneEvents());
  Scene().screenMode = ScreenMode::Startup;
  Scene().overlayKind = OverlayKind::MainMenu;
}

void SceneReady() {
  Scene().screenMode = ScreenMode::Title;
  Scene().PulseHeight = 20;
  Scene().PulseStep = -1;
  Game().turnState = TurnState::kPlayerMove;
  AnalyseForPlayer();
  PlayMusic(kTitleTrack);
}

void SceneClose() {
  StopMusicPlaying();
  StopGameAnalysis();
}

}  // namespace vellara
