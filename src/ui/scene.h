// The scene's side of the program: the presentation state, the status line's notice, the
// sound cues, the spoken sentences, the clipboard transfer and the best variant's ghosts,
// over one match. It answers what the match reports (the portrait's zoom, the cues, the
// moves spoken, the slide's pixels, the end-of-game window); the handlers of input.h, the
// screens of screens.h and the frame of scene_render.h work on it. The program builds it
// with what the window supplies.
#pragma once

#include "game/game_events.h"
#include "game/match.h"
#include "ui/audio_cues.h"
#include "ui/game_transfer.h"
#include "ui/move_list_cache.h"
#include "ui/presentation.h"
#include "ui/speaker.h"
#include "ui/status_notice.h"
#include "ui/text_catalog.h"
#include "ui/variant_ghosts.h"

namespace vellara {

class ApplicationControl;
class Clipboard;
class GameAudio;

class Scene final : public GameEvents {
 public:
  // Every value at its start: the Startup screen with the main menu. Any of the four may be
  // null: silence, no clipboard, no way to end the application, no speech.
  Scene(Match& match, GameAudio* audio, Clipboard* clipboard, ApplicationControl* application,
        SpeechOutput* speech = nullptr);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Match& Game() { return match_; }
  const Match& Game() const { return match_; }
  Presentation& View() { return view_; }
  const Presentation& View() const { return view_; }
  StatusNotice& Notice() { return notice_; }
  const StatusNotice& Notice() const { return notice_; }
  CuePlayer& Cues() { return cues_; }
  Speaker& Voice() { return speaker_; }
  GameTransfer& Transfer() { return transfer_; }
  // The player's language: the catalog the texts are looked up in (English until the
  // program installs one; it must outlive the scene).
  void UseCatalog(const TextCatalog& catalog) { catalog_ = &catalog; }
  const TextCatalog& Catalog() const { return *catalog_; }
  std::string_view Tr(std::string_view english) const { return catalog_->Translate(english); }
  // The quit confirmation's " Quit".
  void EndApplication();
  // What the figure board draws this frame: the best variant's first plies while the
  // ghosts are wanted (GhostsWanted), else an empty line. Rebuilt only when the line or
  // the board changes.
  const GhostLine& VisibleGhostLine() const;
  // The game's moves as the "Moves" window lists them, rebuilt when the game changes.
  const MoveRecord& MoveList() const;

  // The display is ready: the title screen, the pulse restarted, the player's turn, the
  // analysis and the title theme.
  void SceneReady();
  // The window closes: the music stops, then the analysis.
  void SceneClose();

  // GameEvents.
  void PiecePicked() override;
  void ComputerMoveStarted(bool capture) override;
  void SlideStarted(int fromSquare, int toSquare) override;
  void PieceLanded() override;
  void MoveTakenBack() override;
  void MoveReplayed() override;
  void PromotionChosen() override;
  void MoveCompleted(const EngineMove& move) override;
  void CheckGiven() override;
  void GameEnded(PositionState result, bool replayed) override;

 private:
  Match& match_;
  ApplicationControl* application_;
  Presentation view_;
  StatusNotice notice_;
  CuePlayer cues_;
  Speaker speaker_;
  GameTransfer transfer_;
  mutable GhostCache ghosts_;
  mutable MoveListCache moveList_;
  EnglishCatalog english_;
  const TextCatalog* catalog_ = &english_;
};

}  // namespace vellara
