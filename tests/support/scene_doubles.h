// Test doubles for what the window and the audio layer supply to the scene (the audio
// output, the end request, the clipboard), and a fixture that builds a fresh match and
// scene over them for each test, with the scripted analysis or the engine's real one.
// The fixture's helpers carry the names of the handlers and actions they call.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/game_audio.h"
#include "engine/analysis.h"
#include "game_doubles.h"
#include "ui/application.h"
#include "ui/board_geometry.h"
#include "ui/clipboard.h"
#include "ui/presentation.h"
#include "ui/scene.h"
#include "ui/speech.h"

namespace vellara::testing {

// Records every effect and every music start and stop.
class RecordingAudio final : public GameAudio {
 public:
  void PlayEffect(int effect) override;
  void PlayMusic(int track) override;
  void StopMusic() override;
  bool MusicPlaying() const override { return playing; }
  void Clear();

  std::vector<int> effects;
  std::vector<int> tracks;  // every track started, in order
  int stops = 0;
  bool playing = false;
  // Every call fails inside the output, as with a missing device: nothing sounds, and (as
  // the game's audio promises) nothing reaches the caller.
  bool failing = false;
};

// Records every sentence handed to the speech service, in order, with how it was to be
// spoken.
class RecordingSpeech final : public SpeechOutput {
 public:
  struct Spoken {
    std::string text;
    SpeechTurn turn;
  };
  void Speak(std::string_view text, SpeechTurn turn) override {
    spoken.push_back({std::string(text), turn});
  }
  // The texts alone, and the last one ("" when none).
  std::vector<std::string> Texts() const;
  std::string Last() const { return spoken.empty() ? std::string() : spoken.back().text; }

  std::vector<Spoken> spoken;
};

class RecordingApplication final : public ApplicationControl {
 public:
  void EndApplication() override { ++endRequests; }
  int endRequests = 0;
};

// A clipboard in memory; `refuses` makes it turn every text away.
class MemoryClipboard final : public Clipboard {
 public:
  bool SetText(std::string_view text) override {
    if (refuses) return false;
    held = std::string(text);
    return true;
  }
  std::optional<std::string> Text() override { return held; }
  std::optional<std::string> held;
  bool refuses = false;
};

// A match and the scene over it, wired as the program wires them: the match reports to the
// scene, which is made just after it (nothing is reported while the match is being made).
struct MatchAndScene {
  MatchAndScene(GameAnalysis& analysis, Timer1& timer, GameAudio* audio, Clipboard* clipboard,
                ApplicationControl* application, SpeechOutput* speech = nullptr)
      : match(analysis, timer, scene), scene(match, audio, clipboard, application, speech) {}
  Match match;
  vellara::Scene scene;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual bool UseRealEngine() const { return false; }

  vellara::Scene& TheScene() { return parts_->scene; }
  // The engine's analysis, with UseRealEngine, and the game's side of it (with the levels).
  Analysis& Engine() { return *engine_; }
  GameAnalysis& EngineGame() { return *engineAnalysis_; }
  Match& TheMatch() { return parts_->match; }

  // The state records.
  SceneBoard& Board() { return parts_->match.Board(); }
  GameState& Game() { return parts_->match.Turn(); }
  GameSettings& Settings() { return parts_->match.Settings(); }
  const MoveHistory& History() const { return parts_->match.History(); }
  Presentation& Scene() { return parts_->scene.View(); }

  // Handlers as the window calls them.
  void MoveTo(Point p);
  void Click(Point p);
  void ClickSquare(int square);  // pointer onto the square's centre, then the button
  void ClickToolbar(int slot);
  void ClickOverlayRow(int row);  // the row's hit area must be open
  void ClickMenu(int row) { ClickOverlayRow(row); }
  void FormKeyPress(char key);
  void TimerProcess();
  // Runs process ticks until no slide runs (bounded); returns the ticks taken.
  int FinishSlides(int maxTicks = 2000);
  // Timer1 ticks as the window delivers them, only while the fake timer is enabled.
  void Seconds(int count);
  // Player move by squares: select, target, slide to the end.
  void PlayerMove(int from, int to);
  // Main menu -> "play game".
  void StartFromMenu();

  // The figure board's geometry on the current background.
  Point SquareCentre(int square) const;
  int SquareAtPoint(int x, int y) const;

  void SetUpBoard(std::initializer_list<Placed> pieces, Army side) {
    testing::SetUpBoard(parts_->match, pieces, side);
  }
  std::optional<EngineMove> FindMove(int from, int to, int kind = 0) const {
    return testing::FindMove(parts_->match, from, to, kind);
  }
  BoardSnapshot ReplayedHistory(const BoardSnapshot& start = kStartSnapshot) const {
    return testing::ReplayedHistory(parts_->match, start);
  }

  RecordingAudio audio;
  FakeTimer1 timer;
  RecordingApplication application;
  MemoryClipboard clipboard;
  RecordingSpeech speech;  // silent until a test switches speech on
  ScriptedAnalysis analysis;

 private:
  std::unique_ptr<Analysis> engine_;
  std::unique_ptr<EngineGameAnalysis> engineAnalysis_;
  std::unique_ptr<MatchAndScene> parts_;
};

// A point inside the overlay's row or button `row` (the continue window's buttons moved by
// `continueShift`).
Point OverlayRowPoint(OverlayKind overlay, int row, Point continueShift = {});
Point ToolbarPoint(int slot);

}  // namespace vellara::testing
