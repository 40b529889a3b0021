#include "ui/input.h"

#include <algorithm>

#include "game/match.h"
#include "ui/audio_cues.h"
#include "ui/game_transfer.h"
#include "ui/help_pages.h"
#include "ui/moves_window.h"
#include "ui/scene.h"
#include "ui/screens.h"
#include "ui/speech_phrases.h"
#include "ui/sprite_geometry.h"
#include "ui/texts.h"
#include "ui/typed_move.h"

namespace vellara {
namespace {

bool BoardInPlay(const Scene& scene) {
  return scene.View().screenMode == ScreenMode::Game &&
         scene.View().overlayKind == OverlayKind::NoOverlay;
}

bool GameScreenShown(const Scene& scene) {
  return scene.View().screenMode == ScreenMode::Game;
}

void MainMenuClick(Scene& scene, int row) {
  switch (row) {
    case 1:
      return StartGame(scene);
    case 2:
      return ShowHelp(scene);
    case 3:
      return ShowOptions(scene);
    case 4:
      return ShowCredits(scene);
    case 5:
      return AskQuit(scene);
    default:
      return;
  }
}

void QuitConfirmClick(Scene& scene, int button) {
  if (button == 1) BackToMenu(scene);
  if (button == 2) scene.EndApplication();
}

void OptionsClick(Scene& scene, int row) {
  if (row < 1 || row > 10) return;
  scene.Cues().PlayCue(kCueClick);
  GameSettings& settings = scene.Game().Settings();
  switch (row) {
    case 1:
      return CycleArmy(settings);
    case 2:
      return CycleDifficulty(settings);
    case 3:
      return CycleTimeLimit(settings);
    case 4:
      return CycleVellaraMode(settings);
    case 5:
      return CycleBackground(settings);
    case 6:
      return CycleClassicBoard(settings);
    case 7:
      return MusicSwitch(settings, scene.Cues());
    case 8:
      return CycleSoundEffects(settings);
    case 9:
      return scene.Game().BestVariantSwitch();
    case 10:
      return BackToMenu(scene);
    default:
      return;
  }
}

void CloseOverlay(Scene& scene) {
  scene.View().overlayKind = OverlayKind::NoOverlay;
  scene.View().OverlayHover = 0;
}

void ContinueClick(Scene& scene, int button) {
  if (button < 1 || button > 3) return;
  scene.Cues().PlayCue(kCueClick);
  if (button == 1) CloseOverlay(scene);
  if (button == 2) {
    NewSceneGame(scene);
    CloseOverlay(scene);
  }
  if (button == 3) BackToMenu(scene);
}

void HelpPageClick(Scene& scene, int x, int y) {
  const int turn = HelpTurnAt(scene.View().helpPage, x, y);
  if (turn == 0) return;
  scene.Cues().PlayCue(kCueClick);
  TurnHelpPage(scene.View(), turn);
}

void OverlayClick(Scene& scene);

// The keyboard's way through an overlay: the arrows and Tab move the lit row or button (the
// same light the pointer gives, and the pointer takes it back when it moves), Enter or
// Space chooses it as a click would. True when the key was one of these.
bool OverlayKey(Scene& scene, char key) {
  Presentation& view = scene.View();
  const int rows = OverlayRows(view.overlayKind);
  if (rows == 0) return false;
  int& lit = view.OverlayHover;
  switch (key) {
    case kArrowDownKey:
    case kArrowRightKey:
    case kTabKey:
      lit = lit >= rows || lit < 1 ? 1 : lit + 1;
      return true;
    case kArrowUpKey:
    case kArrowLeftKey:
      lit = lit <= 1 || lit > rows ? rows : lit - 1;
      return true;
    case kEnterKey:
    case ' ':
      // A single button is the screen's default: Enter takes it unlit as well.
      if (rows == 1) lit = 1;
      if (lit >= 1 && lit <= rows) OverlayClick(scene);
      return true;
    default:
      return false;
  }
}

void HelpKey(Scene& scene, char key) {
  if (key == kEscapeKey) return BackToMenu(scene);
  if (key == kArrowLeftKey || key == kPageUpKey) return TurnHelpPage(scene.View(), -1);
  if (key == kArrowRightKey || key == kPageDownKey) return TurnHelpPage(scene.View(), 1);
  OverlayKey(scene, key);
}

void OverlayClick(Scene& scene) {
  const int hover = scene.View().OverlayHover;
  switch (scene.View().overlayKind) {
    case OverlayKind::MainMenu:
      return MainMenuClick(scene, hover);
    case OverlayKind::QuitConfirm:
      return QuitConfirmClick(scene, hover);
    case OverlayKind::OptionsWindow:
      return OptionsClick(scene, hover);
    case OverlayKind::BackToMenuButton:
      if (hover == 1) BackToMenu(scene);
      return;
    case OverlayKind::ContinueWindow:
      return ContinueClick(scene, hover);
    case OverlayKind::MovesWindow:  // just opened by the toolbar: this click is done
    case OverlayKind::NoOverlay:
      return;
  }
}

// The size steps test their bound before stepping, so a value may end past it by less
// than one step.
void StepFigureScale(Scene& scene, double step) {
  double& scale = scene.View().FigureScale;
  if (step > 0 ? scale < 1.0 : scale > 0.3) scale += step;
}

void StepClassicBoardSize(Scene& scene, int step) {
  int& size = scene.View().ClassicBoardSize;
  if (step > 0 ? size < 76 : size > 27) size += step;
}

void PasteGame(Scene& scene) {
  if (scene.Transfer().PasteGame(scene.Game(), scene.Notice(), scene.Catalog())) {
    scene.View().endWindowPending = false;
  }
}

// Keys while the "Moves" window is open: it scrolls, and closes as it opened.
void MovesWindowKey(Scene& scene, char key) {
  constexpr int kPage = MovesWindowLayout::kRowsShown - 1;
  switch (key) {
    case kEscapeKey:
    case 'm':
    case 'M':
      return CloseMovesWindow(scene);
    case kArrowUpKey:
      return ScrollMovesWindow(scene, -1);
    case kArrowDownKey:
      return ScrollMovesWindow(scene, 1);
    case kPageUpKey:
      return ScrollMovesWindow(scene, -kPage);
    case kPageDownKey:
      return ScrollMovesWindow(scene, kPage);
    default:
      return;
  }
}

// The square a board cursor's first appearance takes: the picked piece's, else the
// player's king's pawn.
int CursorStart(const Scene& scene) {
  const Match& match = scene.Game();
  if (match.Turn().SelectedSquare > 0) return match.Turn().SelectedSquare;
  if (scene.View().HoverSquare > 0) return scene.View().HoverSquare;
  return match.PlayerArmy() == kBrunettes ? 13 : 53;  // e7, e2
}

// The arrows move the board cursor by a square (up: towards the eighth rank, as the figure
// board shows it); while a promotion piece is chosen they move the choice (queen at the top).
void ArrowKey(Scene& scene, char key) {
  Presentation& view = scene.View();
  Match& match = scene.Game();
  if (match.Turn().turnState == TurnState::kChoosePromotion) {
    const int choice = match.Turn().PromotionChoice;
    if (key == kArrowUpKey) match.SetPromotionChoice(choice == 0 ? 5 : std::min(5, choice + 1));
    if (key == kArrowDownKey) match.SetPromotionChoice(choice == 0 ? 5 : std::max(2, choice - 1));
    const int chosen = match.Turn().PromotionChoice;
    if (chosen != 0)
      scene.Voice().Say(kSpokenPieces[static_cast<std::size_t>(chosen - 1)],
                        SpeechTurn::kInterrupting);
    return;
  }
  if (!view.keyboardCursor || view.HoverSquare == 0) {
    view.keyboardCursor = true;
    view.HoverSquare = CursorStart(scene);
  } else {
    const int square = view.HoverSquare;
    const int file = (square - 1) % 8, rank = (square - 1) / 8;  // rank 0 is the eighth
    if (key == kArrowUpKey && rank > 0) view.HoverSquare = square - 8;
    if (key == kArrowDownKey && rank < 7) view.HoverSquare = square + 8;
    if (key == kArrowLeftKey && file > 0) view.HoverSquare = square - 1;
    if (key == kArrowRightKey && file < 7) view.HoverSquare = square + 1;
  }
  // Said again at the board's edge, where the cursor stays: the player hears where it is.
  scene.Voice().Say(
      CursorSentence(view.HoverSquare, match.GetSquare(view.HoverSquare), scene.Catalog()),
      SpeechTurn::kInterrupting);
}

// Enter or Space on the board: what a click on the cursor's square would do; on the
// promotion chooser, the choice.
void ChooseKey(Scene& scene) {
  Match& match = scene.Game();
  if (match.Turn().turnState == TurnState::kChoosePromotion) {
    if (match.Turn().PromotionChoice != 0) match.ChoosePromotion();
    return;
  }
  if (!scene.View().keyboardCursor || match.Turn().turnState != TurnState::kPlayerMove ||
      match.Turn().SlideRunning)
    return;
  match.BoardClick(scene.View().HoverSquare);
}

void GameKey(Scene& scene, char key) {
  if (scene.View().overlayKind == OverlayKind::MovesWindow) return MovesWindowKey(scene, key);
  if (scene.View().overlayKind == OverlayKind::ContinueWindow && OverlayKey(scene, key)) return;
  if (scene.View().overlayKind == OverlayKind::NoOverlay) {
    if (TypedMoveKey(scene, key)) return;
    switch (key) {
      case kArrowUpKey:
      case kArrowDownKey:
      case kArrowLeftKey:
      case kArrowRightKey:
        return ArrowKey(scene, key);
      case kEnterKey:
      case ' ':
        return ChooseKey(scene);
      default:
        break;
    }
  }
  switch (key) {
    case kEscapeKey:
      // The end-of-game and continue window closes as with " Cancel".
      if (scene.View().overlayKind == OverlayKind::ContinueWindow) return CloseOverlay(scene);
      return BackToMenu(scene);
    case '1':
      return StepFigureScale(scene, 0.01);
    case '2':
      return StepFigureScale(scene, -0.01);
    case '4':
      return StepClassicBoardSize(scene, 1);
    case '5':
      return StepClassicBoardSize(scene, -1);
    case '0':
      return NewSceneGame(scene);
    case 'm':
    case 'M':
      if (scene.View().overlayKind == OverlayKind::NoOverlay) OpenMovesWindow(scene);
      return;
    case kCopyKey:
      return scene.Transfer().CopyGame(scene.Game(), scene.Notice());
    case kPasteKey:
      return PasteGame(scene);
    default:
      return;
  }
}

// The speech keys, on every screen but the first: F2 switches speech on and off (the
// status line says so on the game screen); on the game screen F3 speaks the position and F4
// the clocks. Handled before the typed move's line, which would take them as its own. True
// when the key was one of them.
bool SpeechKey(Scene& scene, char key) {
  const Match& match = scene.Game();
  const SceneBoard& board = match.Board();
  switch (key) {
    case kSpeechSwitchKey: {
      GameSettings& settings = scene.Game().Settings();
      scene.Voice().Switch(settings, scene.Catalog());
      if (GameScreenShown(scene))
        scene.Notice().Show(settings.Speech == 1 ? kSpeechOnNotice : kSpeechOffNotice,
                            NoticeKind::kDone);
      return true;
    }
    case kSpeakPositionKey:
      if (GameScreenShown(scene))
        scene.Voice().Say(PositionSentence(board.Squares, board.SideToMove, scene.Catalog()),
                          SpeechTurn::kInterrupting);
      return true;
    case kSpeakClocksKey:
      if (GameScreenShown(scene))
        scene.Voice().Say(
            ClocksSentence(board.BlondesSeconds, board.BrunettesSeconds, scene.Catalog()),
            SpeechTurn::kInterrupting);
      return true;
    default:
      return false;
  }
}

// Runs one handler; when it changed the screen or the overlay, the hover values follow
// the pointer where it is now, so that a click without motion acts on what it is over.
class HoverFollowsPointer {
 public:
  explicit HoverFollowsPointer(Scene& scene)
      : scene_(scene), screen_(scene.View().screenMode), overlay_(scene.View().overlayKind) {}
  ~HoverFollowsPointer() {
    if (scene_.View().screenMode != screen_ || scene_.View().overlayKind != overlay_)
      RefreshHover(scene_);
  }
  HoverFollowsPointer(const HoverFollowsPointer&) = delete;
  HoverFollowsPointer& operator=(const HoverFollowsPointer&) = delete;

 private:
  Scene& scene_;
  ScreenMode screen_;
  OverlayKind overlay_;
};

}  // namespace

int BoardSquareAt(const Scene& scene, int x, int y) {
  const GameSettings& settings = scene.Game().Settings();
  const int size = scene.View().ClassicBoardSize;
  // The classic board lies over the figure board: a click on it never reaches a hidden
  // figure beneath.
  if (settings.ClassicBoard > 1 && OnClassicBoard(x, y, size))
    return ClassicSquareAt(x, y, settings.Orientation, size);
  return SquareAtPoint(x, y, BoardOrigin(settings.Background));
}

void RefreshHover(Scene& scene) {
  Presentation& view = scene.View();
  const int x = view.MouseX;
  const int y = view.MouseY;
  const bool gameScreen = view.screenMode == ScreenMode::Game;
  const bool boardInPlay = BoardInPlay(scene);
  view.OverlayHover = view.overlayKind != OverlayKind::NoOverlay
                          ? OverlayRowAt(view.overlayKind, x, y, view.continueShift)
                          : 0;
  const bool movesWindow = view.overlayKind == OverlayKind::MovesWindow;
  view.ToolbarHover = gameScreen && !movesWindow ? ToolbarSlotAt(x, y) : 0;
  if (!boardInPlay) {
    view.HoverSquare = 0;
  } else if (!view.keyboardCursor) {
    view.HoverSquare = BoardSquareAt(scene, x, y);
  }
  if (gameScreen && movesWindow) MovesWindowHover(scene, x, y);
  if (boardInPlay && scene.Game().Turn().turnState == TurnState::kChoosePromotion)
    PromotionHover(scene, x, y);
}

void PromotionHover(Scene& scene, int x, int y) {
  scene.Game().SetPromotionChoice(PromotionKindAt(x, y));
}

void ToolbarAction(Scene& scene, int slot) {
  switch (slot) {
    case 1:
      return CycleOrientation(scene.Game().Settings());
    case 2:
      return StepFigureScale(scene, 0.03);
    case 3:
      return StepFigureScale(scene, -0.03);
    case 4:
      return ToggleClassicBoard(scene.Game().Settings());
    case 5:
      return StepClassicBoardSize(scene, 7);
    case 6:
      return StepClassicBoardSize(scene, -7);
    case 7:
      return scene.Game().MoveBack();
    case 8:
      return scene.Game().MoveForward();
    case 9:
      scene.View().overlayKind = OverlayKind::ContinueWindow;
      scene.View().continueShift = {};
      return;
    case kMovesToolbarSlot:
      return OpenMovesWindow(scene);
    default:
      return;
  }
}

void FormMouseMove(Scene& scene, int x, int y) {
  Presentation& view = scene.View();
  view.MouseX = x;
  view.MouseY = y;
  view.keyboardCursor = false;
  if (BoardInPlay(scene)) {
    const TurnState turn = scene.Game().Turn().turnState;
    if (turn == TurnState::kChoosePromotion) {
      PromotionHover(scene, x, y);
    } else {
      if (turn == TurnState::kPlayerMove || turn == TurnState::kComputerThinking) {
        view.HoverSquare = BoardSquareAt(scene, x, y);
      }
      view.ToolbarHover = ToolbarSlotAt(x, y);
    }
  }
  if (view.overlayKind == OverlayKind::MovesWindow) MovesWindowHover(scene, x, y);
  if (view.overlayKind != OverlayKind::NoOverlay)
    view.OverlayHover = OverlayRowAt(view.overlayKind, x, y, view.continueShift);
}

void FormMouseWheel(Scene& scene, int steps) {
  if (scene.View().screenMode != ScreenMode::Game ||
      scene.View().overlayKind != OverlayKind::MovesWindow)
    return;
  ScrollMovesWindow(scene, -3 * steps);
}

void FormMouseDown(Scene& scene, int x, int y) {
  const HoverFollowsPointer follow(scene);
  Presentation& view = scene.View();
  view.MouseX = x;
  view.MouseY = y;
  // The click that opens the "Moves" window from the toolbar does not also close it.
  if (view.overlayKind == OverlayKind::MovesWindow) return MovesWindowClick(scene, x, y);
  if (BoardInPlay(scene)) {
    Match& match = scene.Game();
    if (match.Turn().turnState == TurnState::kChoosePromotion) {
      match.ChoosePromotion();
    } else {
      if (match.Turn().turnState == TurnState::kPlayerMove && !match.Turn().SlideRunning) {
        view.HoverSquare = BoardSquareAt(scene, x, y);
        match.BoardClick(view.HoverSquare);
      }
      ToolbarAction(scene, view.ToolbarHover);
    }
  }
  if (view.screenMode == ScreenMode::Help) HelpPageClick(scene, x, y);
  // Read after the toolbar: slot 9 has just opened the continue window with no row hovered.
  OverlayClick(scene);
}

void FormKeyPress(Scene& scene, char key) {
  const HoverFollowsPointer follow(scene);
  if (scene.View().screenMode != ScreenMode::Startup && SpeechKey(scene, key)) return;
  switch (scene.View().screenMode) {
    case ScreenMode::Title:
      if (key != kEscapeKey) {
        OverlayKey(scene, key);
        return;
      }
      // The options window and the quit question close; the menu asks whether to quit.
      if (scene.View().overlayKind == OverlayKind::OptionsWindow ||
          scene.View().overlayKind == OverlayKind::QuitConfirm)
        return BackToMenu(scene);
      return AskQuit(scene);
    case ScreenMode::Game:
      return GameKey(scene, key);
    case ScreenMode::Help:
      return HelpKey(scene, key);
    case ScreenMode::Credits:
      if (key == kEscapeKey) return BackToMenu(scene);
      OverlayKey(scene, key);
      return;
    case ScreenMode::Startup:
      return;
  }
}

void TimerProcess(Scene& scene) {
  const HoverFollowsPointer follow(scene);
  Match& match = scene.Game();
  // A turn that begins when a slide lands this tick counts its thinking from the next.
  const bool thinking = match.Turn().turnState == TurnState::kComputerThinking;
  AnimateScene(scene.View());
  // Away from the game screen the game waits: no piece slides unseen, and the computer's
  // move falls due only when the player is back.
  if (GameScreenShown(scene)) {
    if (match.Turn().SlideRunning && AdvanceSlidePath(scene.View().slide)) {
      match.FinishSlide();
      FinishTypedPromotion(scene);
    }
    if (thinking) match.AdvanceThinking();
  }
  scene.Notice().Tick();
}

void SceneClockTick(Scene& scene) {
  if (GameScreenShown(scene)) scene.Game().ClockTick();
}

}  // namespace vellara
