/*
 * Implements the scene doubles and the SceneTest fixture. RecordingAudio drops every call while
 * `failing` is set, and the point helpers turn overlay rows and toolbar slots into click
 * coordinates. SceneTest builds a match and scene over the scripted analysis or a real engine,
 * then forwards clicks, keys, ticks and seconds to the scene's handlers. Every helper goes through
 * parts_, so SetUp must have run first.
 */
#include "scene_doubles.h"

#include "ui/input.h"

namespace vellara::testing {

void RecordingAudio::PlayEffect(int effect) {
  if (failing) return;
  effects.push_back(effect);
}

void RecordingAudio::PlayMusic(int track) {
  if (failing) return;
  tracks.push_back(track);
  playing = true;
}

void RecordingAudio::StopMusic() {
  if (failing) return;
  ++stops;
  playing = false;
}

void RecordingAudio::Clear() {
  // `playing` and `failing` are kept, so music that was started still counts as playing.
  effects.clear();
  tracks.clear();
  stops = 0;
}

Point OverlayRowPoint(OverlayKind overlay, int row, Point continueShift) {
  switch (overlay) {
    case OverlayKind::MainMenu:
      // Rows are 40 pixels apart from y 82, so row 1 is (100,82) and row 3 is (100,162).
      return {100, 82 + 40 * (row - 1)};
    case OverlayKind::OptionsWindow:
      return {200, 82 + 40 * (row - 1)};
    case OverlayKind::QuitConfirm:
      // Buttons sit side by side, 100 pixels apart, on y 412.
      return {462 + 100 * (row - 1), 412};
    case OverlayKind::ContinueWindow:
      return {413 + 100 * (row - 1) + continueShift.x, 412 + continueShift.y};
    case OverlayKind::BackToMenuButton:
      return {950, 738};
    case OverlayKind::MovesWindow:  // no rows: its moves are found by moves_window.h
    case OverlayKind::NoOverlay:
      return {-1, -1};
  }
  // Reached only by a value outside the listed kinds.
  return {-1, -1};
}

Point ToolbarPoint(int slot) {
  // Slots are 50 pixels apart, so slot 1 is at x 32 and slot 3 at x 132.
  return {32 + 50 * (slot - 1), 30};
}

std::vector<std::string> RecordingSpeech::Texts() const {
  std::vector<std::string> texts;
  for (const Spoken& s : spoken) texts.push_back(s.text);
  return texts;
}

void SceneTest::SetUp() {
  GameAnalysis* gameAnalysis = &analysis;
  if (UseRealEngine()) {
    engine_ = std::make_unique<Analysis>();
    engineAnalysis_ = std::make_unique<EngineGameAnalysis>(*engine_);
    gameAnalysis = engineAnalysis_.get();
  }
  parts_ = std::make_unique<MatchAndScene>(*gameAnalysis, timer, &audio, &clipboard, &application,
                                           &speech);
  // Set even when the real engine is used, so the scripted analysis always has a board to read.
  analysis.board = &parts_->match.BoardProvider();
  if (engine_) engine_->SetGameBoard(&parts_->match.BoardProvider());
  // Called only once the match, scene and engine are wired.
  parts_->scene.SceneReady();
}

void SceneTest::TearDown() {
  // The scene is closed and the engine's analysis stopped before the match and scene are
  // destroyed. The engine itself outlives them, since it is destroyed with the fixture.
  parts_->scene.SceneClose();
  if (engine_) engine_->StopAnalysis();
  parts_.reset();
}

void SceneTest::MoveTo(Point p) {
  FormMouseMove(parts_->scene, p.x, p.y);
}

void SceneTest::Click(Point p) {
  // The pointer moves first, so the press lands where the scene last saw the mouse.
  FormMouseMove(parts_->scene, p.x, p.y);
  FormMouseDown(parts_->scene, p.x, p.y);
}

void SceneTest::ClickSquare(int square) {
  Click(SquareCentre(square));
}
void SceneTest::ClickToolbar(int slot) {
  Click(ToolbarPoint(slot));
}
void SceneTest::ClickOverlayRow(int row) {
  // The point depends on whichever overlay is currently open and on its continue shift.
  Click(OverlayRowPoint(parts_->scene.View().overlayKind, row, parts_->scene.View().continueShift));
}

void SceneTest::FormKeyPress(char key) {
  vellara::FormKeyPress(parts_->scene, key);
}

void SceneTest::TimerProcess() {
  vellara::TimerProcess(parts_->scene);
}

int SceneTest::FinishSlides(int maxTicks) {
  int ticks = 0;
  // Bounded by maxTicks. A result equal to maxTicks can mean a slide is still running.
  while (Game().SlideRunning && ticks < maxTicks) {
    TimerProcess();
    ++ticks;
  }
  return ticks;
}

void SceneTest::Seconds(int count) {
  for (int i = 0; i < count; ++i) {
    if (timer.enabled) SceneClockTick(parts_->scene);
  }
}

void SceneTest::PlayerMove(int from, int to) {
  ClickSquare(from);
  ClickSquare(to);
  FinishSlides();
}

void SceneTest::StartFromMenu() {
  ASSERT_EQ(Scene().overlayKind, OverlayKind::MainMenu);
  ClickOverlayRow(1);
}

Point SceneTest::SquareCentre(int square) const {
  // The board's origin depends on the chosen background, so the same square can move between
  // settings.
  return vellara::SquareCentre(square, BoardOrigin(parts_->match.Settings().Background));
}

int SceneTest::SquareAtPoint(int x, int y) const {
  return vellara::SquareAtPoint(x, y, BoardOrigin(parts_->match.Settings().Background));
}

}  // namespace vellara::testing
