#include "app/scene_form.h"

#include <cstdio>
#include <exception>
#include <string>

#include "app/embedded_files.h"
#include "app/launcher.h"
#include "app/launcher_font.h"
#include "app/launcher_view.h"
#include "audio/audio_error.h"
#include "gfx/frame_recorder.h"
#include "gfx/gfx_wiring.h"
#include "platform/audio/sdl_game_audio.h"
#include "platform/codec/picture.h"
#include "platform/video/sdl_video_start.h"
#include "platform/window/sdl_launcher_window.h"
#include "platform/window/sdl_message_box.h"
#include "platform/window/sdl_scene_window.h"
#include "ui/input.h"
#include "ui/scene_render.h"

#ifdef VELLARA_E2E_HOOKS
#include "app/e2e_hooks.h"
#endif

namespace vellara {

namespace {

// The start-up's stages, for the benchmarks of the test build; nothing in the game.
void Trace(const char* stage) {
#ifdef VELLARA_E2E_HOOKS
  TraceStage(stage);
#else
  (void)stage;
#endif
}

PixelFrame FrameOf(RgbaPicture picture) {
  PixelFrame frame;
  frame.width = picture.width;
  frame.height = picture.height;
  frame.pixels = std::move(picture.pixels);
  return frame;
}

// The launcher's share of the events: its own controls, and Timer1, which already runs.
class LauncherEvents final : public WindowEvents {
 public:
  explicit LauncherEvents(Launcher& launcher) : launcher_(launcher) {}
  void MouseMove(int x, int y) override { launcher_.MouseMove(x, y); }
  void MouseDown(int x, int y) override { launcher_.MouseDown(x, y); }
  void MouseUp(int x, int y) override { launcher_.MouseUp(x, y); }
  void KeyPress(char key) override { launcher_.KeyPress(key); }
  void CloseBox() override { launcher_.CloseBox(); }
  void QuitRequested() override { launcher_.QuitRequested(); }
  void Exposed() override { exposed = true; }
  void Timer1Tick() override {}  // before the scene, no game has begun
  bool exposed = true;

 private:
  Launcher& launcher_;
};

// The threads and the form of the live scene, for the end of a lost display.
SceneThreads* liveThreads = nullptr;
SceneForm* liveForm = nullptr;

// The X server went away (ended, killed, its connection cut): nothing can be drawn any
// more. The music and the analysis are stopped, the game in progress kept, then the
// program ends with one line.
void DisplayLost() {
  if (liveThreads) liveThreads->Stop();
  if (liveForm) liveForm->KeepOnExit();
  std::fputs("vellara-chess: the connection to the display was lost\n", stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

SceneForm::SceneForm()
    : session_(kApplicationTitle),
      display_({kApplicationTitle, false}),
      Device(display_),
      Timer(clock_),
      pump_(Timer1) {
  scene_.UseCatalog(catalog_);
  Trace("video session");
  Device.SetWidth(1024);
  Device.SetHeight(768);
  Device.SetWindowed(true);
  Device.SetVSync(true);
  Device.SetHardwareTL(true);
  Device.SetDepthBuffer(false);
  Device.OnInitialize = [this](GfxDevice& sender, bool& success) {
    DeviceInitialize(sender, success);
  };
  Device.OnRender = [this](GfxDevice&) { DeviceRender(scene_, SceneCanvas, Images, Fonts); };

  Timer.SetSpeed(60);
  Timer.SetMaxFPS(200);
  Timer.Enabled = false;
  Timer.OnTimer = [this](GfxTimer& sender) { TimerTimer(sender); };
  Timer.OnProcess = [this](GfxTimer&) { TimerProcess(scene_); };

  ConnectToDevice(Device, SceneCanvas, Images, Fonts, Loader, Archive);
  SceneCanvas.AlphaTesting = false;
  SceneCanvas.SetVertexCache(4096);
  SceneCanvas.Antialias = true;
  SceneCanvas.Dithering = false;

  Images.MipMapping = false;

  Archive.SetFileName(kArchiveFile);
  Archive.SetOpenMode(opReadOnly);

  Loader.XMLDescFile = kDescriptionFile;
  Loader.Preparation = &preparation_;

  Trace("components");
  threads_.Watch(&preparation_);
  liveThreads = &threads_;
  liveForm = this;
  SetDisplayLostHandler(DisplayLost);
  try {
    threads_.Adopt(std::make_unique<SdlGameAudio>());
  } catch (const std::exception& e) {
    // No sound at all: the game plays on silently, and says why.
    WriteToStandardError(AudioFailureLine("sound", e.what()));
    threads_.Adopt(nullptr);
  }
  Trace("sound");

  FormCreate();
}

SceneForm::~SceneForm() {
  threads_.Stop();
  SetDisplayLostHandler(nullptr);
  liveThreads = nullptr;
  liveForm = nullptr;
  Timer1.Disable();
  Device.Finalize();
}

void SceneForm::FormCreate() {
  analysis_->SetGameBoard(&match_.BoardProvider());
  LoadSettings();
  // No display a person can see: nothing to show the launcher on.
  if (!session_.VideoReady()) {
    ReportVideoFailure();
    exitStatus_ = 1;
    running_ = false;
    return;
  }
  const LauncherChoice choice = ShowLauncher();
  Trace("launcher closed");
  if (choice.quit) {
    // Asked to end before the game started: nothing else is started.
    running_ = false;
    return;
  }
  if (!Device.Initialize()) {
    ReportVideoFailure();
    exitStatus_ = 1;
    running_ = false;
  } else {
    const RgbaPicture icon = [] {
      RgbaPicture p;
      DecodePng(EmbeddedFile(kProgramIcon), p);
      return p;
    }();
    SetSceneIcon(display_, icon.width, icon.height, icon.pixels);
    pacer_ = std::make_unique<FramePacer>(clock_, SceneRefreshRate(display_));
    Trace("display and content");
  }
  pump_.SetCoordinateMap(
      [this](int wx, int wy, int& x, int& y) { display_.WindowToScene(wx, wy, x, y); });
  // The display removes the window's border itself in full-screen mode.
  if (choice.fullScreen) Device.SetWindowed(false);
  scene_.SceneReady();
  if (running_) {
    sceneStarted_ = true;
    ResumeGame();
  }
}

void SceneForm::LoadSettings() {
  BoardSizes sizes{scene_.View().FigureScale, scene_.View().ClassicBoardSize};
  keeper_.LoadSettings(match_.Settings(), sizes);
  scene_.View().FigureScale = sizes.figureScale;
  scene_.View().ClassicBoardSize = sizes.classicBoardSize;
  PassOnReports();
}

void SceneForm::ResumeGame() {
  if (const std::optional<SavedGame> saved = keeper_.LoadUnfinishedGame()) {
    // A game in progress: "play game" goes back to it.
    match_.ResumeGame(*saved);
  }
  PassOnReports();
}

template <typename Handle>
void SceneForm::Input(Handle&& handle) {
  const bool hadGame = match_.Board().SideToMove != 0 && match_.History().Count > 0;
  const PgnGame before = hadGame ? match_.Record() : PgnGame{};
  const bool finished = match_.Turn().turnState == TurnState::kGameOver;
  handle();
  // A new game's history starts empty; a take-back or a move never empties it.
  if (hadGame && match_.History().Count == 0) keeper_.GameLeft(before, finished);
  KeepFiles(false);
}

void SceneForm::KeepFiles(bool withClocks) {
  keeper_.KeepSettings(match_.Settings(),
                       {scene_.View().FigureScale, scene_.View().ClassicBoardSize});
  keeper_.KeepGame(match_, withClocks);
  PassOnReports();
  if (!pendingStatus_.empty() && scene_.View().screenMode == ScreenMode::Game) {
    scene_.Notice().Show(pendingStatus_.front(), NoticeKind::kRefused);
    pendingStatus_.erase(pendingStatus_.begin());
  }
}

void SceneForm::KeepOnExit() {
  // A run that never showed the scene (no display, or ended at the launcher) changed
  // nothing worth keeping.
  if (sceneStarted_) KeepFiles(true);
}

void SceneForm::PassOnReports() {
  for (KeeperReport& report : keeper_.TakeReports()) {
    WriteToStandardError("vellara-chess: " + report.errorLine);
    if (!report.statusLine.empty()) pendingStatus_.push_back(std::move(report.statusLine));
  }
}

SceneForm::LauncherChoice SceneForm::ShowLauncher() {
  Launcher launcher;
  RgbaPicture picture;
  DecodeJpeg(EmbeddedFile(kLauncherPicture), picture);
  const PixelFrame background = FrameOf(std::move(picture));
  LauncherFont font;
  font.Load(EmbeddedFile(kLauncherFont));
  LauncherLooks looks;
  looks.button.Load(EmbeddedFile(kLauncherButton));
  looks.box.Load(EmbeddedFile(kLauncherBox));
  SdlLauncherWindow window(kLauncherCaption, kLauncherWidth, kLauncherHeight);
  if (!window.Valid()) return {};
  LauncherEvents events(launcher);
  PixelFrame frame;
  int shown = -1;
  bool preparing = true;
  int step = 0;
  while (!launcher.Finished()) {
    if (events.exposed || launcher.Revision() != shown) {
      ComposeLauncher(launcher, background, font, looks, frame, catalog_);
      window.Show(frame.pixels);
      window.SetHandPointer(launcher.HandPointer());
      if (shown < 0) Trace("launcher drawn");
      shown = launcher.Revision();
      events.exposed = false;
    }
    if (preparing) {
      // While the launcher waits for the player, the scene's display is made ahead, hidden,
      // a step at a time, with the launcher's events answered between the steps.
      preparing = display_.PrepareStep(Device.Params());
      // Each step keeps the launcher from its events for as long as it takes.
      Trace(("made ahead, step " + std::to_string(++step)).c_str());
      pump_.Poll(events);
    } else {
      // A modal window waits for its events; it never spins.
      pump_.Wait(events, 250);
    }
  }
  return {launcher.Checked(), launcher.Quit()};
}

void SceneForm::ReportVideoFailure() {
  // On the terminal always: there may be no display to show the message box on.
  std::fprintf(stderr, "%s\n", kVideoFailure);
#ifdef VELLARA_E2E_HOOKS
  if (RecordMessage(kVideoFailure)) return;
#endif
  ShowErrorMessage(kApplicationTitle, kVideoFailure);
}

void SceneForm::DeviceInitialize(GfxDevice&, bool& success) {
  Trace("display");
  Archive.SetPassword(kArchivePassword, 4);
  Trace(preparation_.Finished() ? "content read ahead" : "content still being read");
  success = Loader.LoadGroup(kContentGroup);
  Timer.Enabled = success;
}

void SceneForm::FormShow() {
  HideSystemPointer();
  // The client area is the scene's 1024 x 768: the display made it so.
}

void SceneForm::FormClose() {
  if (closed_) return;
  closed_ = true;
  scene_.Cues().StopMusicPlaying();
}

void SceneForm::TimerTimer(GfxTimer& sender) {
  Device.Render(kSceneClearColour, true);
  sender.Process();
  Device.Flip();
  if (pacer_ && Device.VSync()) pacer_->AfterPresent();
#ifdef VELLARA_E2E_HOOKS
  if (const FrameRecorder* frames = display_.Recorder()) {
    if (frames->FramesDrawn() == 1 && frames->FramesRepeated() == 0) Trace("first frame");
    TraceFrames(frames->FramesDrawn(), frames->FramesRepeated(), frames->LastDrawCalls());
  }
#endif
}

int SceneForm::Run() {
  if (running_) FormShow();
  while (running_) {
    pump_.Poll(*this);
    if (!running_) break;
    Timer.Idle();
  }
  // The music and the analysis stop before the engine's records and the board go away.
  threads_.Stop();
  KeepOnExit();
  return exitStatus_;
}

void SceneForm::MouseMove(int x, int y) {
  FormMouseMove(scene_, x, y);
}
void SceneForm::MouseDown(int x, int y) {
  Input([&] { FormMouseDown(scene_, x, y); });
}
void SceneForm::MouseWheel(int steps) {
  Input([&] { FormMouseWheel(scene_, steps); });
}
void SceneForm::KeyPress(char key) {
  Input([&] {
#ifdef VELLARA_E2E_HOOKS
    if (HookKey(scene_, key)) return;
#endif
    FormKeyPress(scene_, key);
  });
}
void SceneForm::CloseBox() {
  FormClose();
  running_ = false;
}
void SceneForm::QuitRequested() {
  // Ends the program at once, on the title or in a game alike, with status 0.
  FormClose();
  running_ = false;
}
void SceneForm::Timer1Tick() {
  SceneClockTick(scene_);
  KeepFiles(false);
}
void SceneForm::Exposed() {
  // Unchanged frames are not presented again, so an uncovered window asks for one.
  display_.Repaint();
}

}  // namespace vellara
