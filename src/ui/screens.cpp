#include "ui/screens.h"

#include "game/match.h"
#include "ui/scene.h"

namespace vellara {
namespace {

void Show(Scene& scene, ScreenMode screen, OverlayKind overlay) {
  Presentation& view = scene.View();
  view.screenMode = screen;
  view.overlayKind = overlay;
  view.OverlayHover = 0;
  // A move half typed stays behind with the screen it was typed on.
  view.typedMove.open = false;
  view.typedMove.text.clear();
  // A game that ended while the player was away shows its end here.
  ShowPendingEndWindow(scene);
}

}  // namespace

void NewSceneGame(Scene& scene) {
  scene.Game().NewGame();
  scene.View().endWindowPending = false;
}

void StartGame(Scene& scene) {
  // A game in progress waits for the player; otherwise a new game begins.
  if (!scene.Game().GameInProgress()) NewSceneGame(scene);
  Show(scene, ScreenMode::Game, OverlayKind::NoOverlay);
  scene.Cues().PlayMusic(kMainTrack);
}

void ShowHelp(Scene& scene) {
  scene.View().helpPage = 0;
  Show(scene, ScreenMode::Help, OverlayKind::BackToMenuButton);
  scene.Cues().PlayMusic(kMainTrack);
}

void ShowOptions(Scene& scene) {
  Show(scene, ScreenMode::Title, OverlayKind::OptionsWindow);
}

void ShowCredits(Scene& scene) {
  // Line 1 starts at the foot of the panel the credits rise over, not below it.
  scene.View().CreditsScroll = kCreditsStart;
  Show(scene, ScreenMode::Credits, OverlayKind::BackToMenuButton);
  scene.Cues().PlayMusic(kMainTrack);
}

void AskQuit(Scene& scene) {
  Show(scene, ScreenMode::Title, OverlayKind::QuitConfirm);
}

void BackToMenu(Scene& scene) {
  if (scene.View().screenMode != ScreenMode::Title) scene.Cues().PlayMusic(kTitleTrack);
  Show(scene, ScreenMode::Title, OverlayKind::MainMenu);
}

void OpenEndWindow(Scene& scene) {
  Presentation& view = scene.View();
  view.endWindowPending = view.screenMode != ScreenMode::Game;
  if (view.endWindowPending) return;
  view.overlayKind = OverlayKind::ContinueWindow;
  view.continueShift = kEndWindowShift;
  view.OverlayHover = 0;
}

void ShowPendingEndWindow(Scene& scene) {
  Presentation& view = scene.View();
  if (!view.endWindowPending || view.screenMode != ScreenMode::Game) return;
  view.endWindowPending = false;
  if (scene.Game().Turn().turnState == TurnState::kGameOver) OpenEndWindow(scene);
}

}  // namespace vellara
