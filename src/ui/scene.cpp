#include "ui/scene.h"

#include "ui/application.h"
#include "ui/moves_window.h"
#include "ui/screens.h"
#include "ui/speech_phrases.h"

namespace vellara {
namespace {

// A picked piece's portrait starts six times enlarged and shrinks back (AnimateScene).
constexpr double kPickedPortraitZoom = 6.0;

}  // namespace

Scene::Scene(Match& match, GameAudio* audio, Clipboard* clipboard, ApplicationControl* application,
             SpeechOutput* speech)
    : match_(match),
      application_(application),
      cues_(audio, match.Settings()),
      speaker_(speech, match.Settings()),
      transfer_(clipboard) {
  view_.screenMode = ScreenMode::Startup;
  view_.overlayKind = OverlayKind::MainMenu;
}

void Scene::EndApplication() {
  if (application_ != nullptr) application_->EndApplication();
}

void Scene::SceneReady() {
  view_.screenMode = ScreenMode::Title;
  view_.PulseHeight = 20;
  view_.PulseStep = -1;
  match_.AnalyseForPlayer();
  cues_.PlayMusic(kTitleTrack);
}

void Scene::SceneClose() {
  cues_.StopMusicPlaying();
  match_.StopAnalysis();
}

const MoveRecord& Scene::MoveList() const {
  return moveList_.Record(match_);
}

const GhostLine& Scene::VisibleGhostLine() const {
  return ghosts_.Line(GhostsWanted(*this), match_);
}

void Scene::PiecePicked() {
  view_.PortraitZoom = kPickedPortraitZoom;
  cues_.PlayCue(kCuePieceMove);
}

void Scene::ComputerMoveStarted(bool capture) {
  cues_.PlayCue(capture ? kCueCapture : kCueQuietMove);
}

void Scene::SlideStarted(int fromSquare, int toSquare) {
  const Point origin = BoardOrigin(match_.Settings().Background);
  SetUpSlidePath(view_.slide, SquareCentre(fromSquare, origin), SquareCentre(toSquare, origin));
}

void Scene::PieceLanded() {
  cues_.PlayCue(kCuePieceMove);
  // An open move list keeps up with the game.
  if (view_.overlayKind == OverlayKind::MovesWindow) FollowCurrentMove(*this);
}

void Scene::MoveTakenBack() {
  view_.endWindowPending = false;
  cues_.PlayCue(kCuePieceMove);
}

void Scene::MoveReplayed() {
  cues_.PlayCue(kCuePieceMove);
}

void Scene::PromotionChosen() {
  cues_.PlayCue(kCuePromotion);
}

void Scene::MoveCompleted(const EngineMove& move) {
  // The board is asked only when someone listens.
  if (!speaker_.On()) return;
  const Army mover = static_cast<Army>(-match_.Board().SideToMove);
  speaker_.Say(MoveSentence(move, mover, match_.EndOfGame(), match_.SideToMoveInCheck(), Catalog()),
               SpeechTurn::kQueued);
}

void Scene::CheckGiven() {
  cues_.PlayCue(kCueCheck);
}

void Scene::GameEnded(PositionState result, bool replayed) {
  // An end reached again by replaying a move shows again; its cue is not sounded again.
  if (result == kCheckmate && !replayed) cues_.PlayCue(kCueCheckmate);
  // A move's own sentence already said how it ended the game.
  if (replayed && speaker_.On()) {
    const Army winner = static_cast<Army>(-match_.Board().SideToMove);
    speaker_.Say(EndSentence(match_.EndOfGame(), winner, Catalog()), SpeechTurn::kQueued);
  }
  OpenEndWindow(*this);
}

}  // namespace vellara
