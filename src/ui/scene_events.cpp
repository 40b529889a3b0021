#include "ui/scene_events.h"

#include "ui/audio_cues.h"
#include "ui/presentation.h"
#include "ui/screens.h"

namespace vellara {
namespace {

// A picked piece's portrait starts six times enlarged and shrinks back (AnimateScene).
constexpr double kPickedPortraitZoom = 6.0;

class SceneAnswers final : public GameEvents {
 public:
  void PiecePicked() override {
    Scene().PortraitZoom = kPickedPortraitZoom;
    PlayCue(kCuePieceMove);
  }
  void ComputerMoveStarted(bool capture) override {
    PlayCue(capture ? kCueCapture : kCueQuietMove);
  }
  void PieceLanded() override { PlayCue(kCuePieceMove); }
  void MoveTakenBack() override { PlayCue(kCuePieceMove); }
  void MoveReplayed() override { PlayCue(kCuePieceMove); }
  void PromotionChosen() override { PlayCue(kCuePromotion); }
  void GameEnded(PositionState result, bool replayed) override {
    // An end reached again by replaying a move shows again; its cue is not sounded again.
    if (result == kCheckmate && !replayed) PlayCue(kCueCheckmate);
    OpenEndWindow();
  }
};

}  // namespace

GameEvents& SceneEvents() {
  static SceneAnswers answers;
  return answers;
}

}  // namespace vellara
