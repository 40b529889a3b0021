#include "ui/input.h"

#include "game/board.h"
#include "game/settings.h"
#include "game/turn.h"
#include "ui/application.h"
#include "ui/audio_cues.h"
#include "ui/game_transfer.h"
#include "ui/presentation.h"
#include "ui/screens.h"
#include "ui/status_notice.h"

namespace vellara {
namespace {

ApplicationControl* application = nullptr;

bool BoardInPlay() {
  return Scene().screenMode == ScreenMode::Game && Scene().overlayKind == OverlayKind::NoOverlay;
}

void MainMenuClick(int row) {
  switch (row) {
    case 1:
      return StartGame();
    case 2:
      return ShowHelp();
    case 3:
      return ShowOptions();
    case 4:
      return ShowCredits();
    case 5:
      return AskQuit();
    default:
      return;
  }
}

void QuitConfirmClick(int button) {
  if (button == 1) BackToMenu();
  if (button == 2) EndApplication();
}

void OptionsClick(int row) {
  if (row < 1 || row > 10) return;
  PlayCue(kCueClick);
  switch (row) {
    case 1:
      return CycleArmy();
    case 2:
      return CycleDifficulty();
    case 3:
      return CycleTimeLimit();
    case 4:
      return CycleVellaraMode();
    case 5:
      return CycleBackground();
    case 6:
      return CycleClassicBoard();
    case 7:
      return MusicSwitch();
    case 8:
      return CycleSoundEffects();
    case 9:
      return BestVariantSwitch();
    case 10:
      return BackToMenu();
    default:
      return;
  }
}

void CloseOverlay() {
  Scene().overlayKind = OverlayKind::NoOverlay;
  Scene().OverlayHover = 0;
}

void ContinueClick(int button) {
  if (button < 1 || button > 3) return;
  PlayCue(kCueClick);
  if (button == 1) CloseOverlay();
  if (button == 2) {
    NewGame();
    CloseOverlay();
  }
  if (button == 3) BackToMenu();
}

void OverlayClick() {
  const int hover = Scene().OverlayHover;
  switch (Scene().overlayKind) {
    case OverlayKind::MainMenu:
      return MainMenuClick(hover);
    case OverlayKind::QuitConfirm:
      return QuitConfirmClick(hover);
    case OverlayKind::OptionsWindow:
      return OptionsClick(hover);
    case OverlayKind::BackToMenuButton:
      if (hover == 1) BackToMenu();
      return;
    case OverlayKind::ContinueWindow:
      return ContinueClick(hover);
    case OverlayKind::NoOverlay:
      return;
  }
}

// The size steps test their bound before stepping, so a value may end past it by less
// than one step.
void StepFigureScale(double step) {
  double& scale = Scene().FigureScale;
  if (step > 0 ? scale < 1.0 : scale > 0.3) scale += step;
}

void StepClassicBoardSize(int step) {
  int& size = Scene().ClassicBoardSize;
  if (step > 0 ? size < 76 : size > 27) size += step;
}

void GameKey(char key) {
  switch (key) {
    case kEscapeKey:
      return BackToMenu();
    case '1':
      return StepFigureScale(0.01);
    case '2':
      return StepFigureScale(-0.01);
    case '4':
      return StepClassicBoardSize(1);
    case '5':
      return StepClassicBoardSize(-1);
    case '0':
      return NewGame();
    case kCopyKey:
      return CopyGameToClipboard();
    case kPasteKey:
      return PasteGameFromClipboard();
    default:
      return;
  }
}

// Runs one handler; when it changed the screen or the overlay, the hover values follow
// the pointer where it is now, so that a click without motion acts on what it is over.
class HoverFollowsPointer {
 public:
  HoverFollowsPointer() : screen_(Scene().screenMode), overlay_(Scene().overlayKind) {}
  ~HoverFollowsPointer() {
    if (Scene().screenMode != screen_ || Scene().overlayKind != overlay_) RefreshHover();
  }
  HoverFollowsPointer(const HoverFollowsPointer&) = delete;
  HoverFollowsPointer& operator=(const HoverFollowsPointer&) = delete;

 private:
  ScreenMode screen_;
  OverlayKind overlay_;
};

}  // namespace

void RefreshHover() {
  Presentation& scene = Scene();
  const int x = scene.MouseX;
  const int y = scene.MouseY;
  const bool gameScreen = scene.screenMode == ScreenMode::Game;
  const bool boardInPlay = BoardInPlay();
  scene.OverlayHover = scene.overlayKind != OverlayKind::NoOverlay ? OverlayRowAt(x, y) : 0;
  scene.ToolbarHover = gameScreen ? ToolbarSlotAt(x, y) : 0;
  Game().HoverSquare = boardInPlay ? SquareAtPoint(x, y) : 0;
  if (boardInPlay && Game().turnState == TurnState::kChoosePromotion) PromotionHover(x, y);
}

void PromotionHover(int x, int y) {
  Game().PromotionChoice = PromotionKindAt(x, y);
}

void SetApplicationControl(ApplicationControl* control) {
  application = control;
}

void EndApplication() {
  if (application != nullptr) application->EndApplication();
}

void ToolbarAction(int slot) {
  switch (slot) {
    case 1:
      return CycleOrientation();
    case 2:
      return StepFigureScale(0.03);
    case 3:
      return StepFigureScale(-0.03);
    case 4:
      return ToggleClassicBoard();
    case 5:
      return StepClassicBoardSize(7);
    case 6:
      return StepClassicBoardSize(-7);
    case 7:
      return MoveBack();
    case 8:
      return MoveForward();
    case 9:
      Scene().overlayKind = OverlayKind::ContinueWindow;
      return;
    default:
      return;
  }
}

void FormMouseMove(int x, int y) {
  Presentation& scene = Scene();
  scene.MouseX = x;
  scene.MouseY = y;
  if (BoardInPlay()) {
    const TurnState turn = Game().turnState;
    if (turn == TurnState::kChoosePromotion) {
      PromotionHover(x, y);
    } else {
      if (turn == TurnState::kPlayerMove || turn == TurnState::kComputerThinking) {
        Game().HoverSquare = SquareAtPoint(x, y);
      }
      scene.ToolbarHover = ToolbarSlotAt(x, y);
    }
  }
  if (scene.overlayKind != OverlayKind::NoOverlay) scene.OverlayHover = OverlayRowAt(x, y);
}

void FormMouseDown(int x, int y) {
  const HoverFollowsPointer follow;
  Presentation& scene = Scene();
  scene.MouseX = x;
  scene.MouseY = y;
  if (BoardInPlay()) {
    if (Game().turnState == TurnState::kChoosePromotion) {
      ChoosePromotion();
    } else {
      if (Game().turnState == TurnState::kPlayerMove) BoardClick(x, y);
      ToolbarAction(scene.ToolbarHover);
    }
  }
  // Read after the toolbar: slot 9 has just opened the continue window with no row hovered.
  OverlayClick();
}

void FormKeyPress(char key) {
  const HoverFollowsPointer follow;
  switch (Scene().screenMode) {
    case ScreenMode::Title:
      if (key != kEscapeKey) return;
      if (Scene().overlayKind == OverlayKind::OptionsWindow) return BackToMenu();
      return AskQuit();
    case ScreenMode::Game:
      return GameKey(key);
    case ScreenMode::Credits:
    case ScreenMode::Help:
      if (key == kEscapeKey) BackToMenu();
      return;
    case ScreenMode::Startup:
      return;
  }
}

void TimerProcess() {
  const HoverFollowsPointer follow;
  // A turn that begins when a slide lands this tick counts its thinking from the next.
  const bool thinking = Game().turnState == TurnState::kComputerThinking;
  AnimateScene();
  if (Game().SlideRunning) AdvanceSlide();
  if (thinking) AdvanceThinking();
  TickNotice();
}

}  // namespace vellara
