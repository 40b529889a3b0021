// The scene window (TSceneForm): owns every display, asset and audio component in the
// order the window is made of, runs the launcher and the start-up inside FormCreate, the
// message loop with the frame timer in its idle time, and the shutdown. The platform parts
// (SDL window, events, timers, message box) come from src/platform.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/frame_pacer.h"
#include "app/scene_clipboard.h"
#include "app/scene_threads.h"
#include "app/scene_timer1.h"
#include "audio/audio_error.h"
#include "engine/analysis.h"
#include "game/game_analysis.h"
#include "game/game_keeper.h"
#include "game/match.h"
#include "gfx/asset_archive.h"
#include "gfx/gfx_canvas.h"
#include "gfx/gfx_device.h"
#include "gfx/gfx_font.h"
#include "gfx/gfx_image.h"
#include "gfx/gfx_loader.h"
#include "gfx/gfx_timer.h"
#include "gfx/group_preparation.h"
#include "platform/files/disk_file_store.h"
#include "platform/locale/gettext_catalog.h"
#include "platform/speech/speech_dispatcher.h"
#include "platform/video/sdl_clock.h"
#include "platform/video/sdl_display.h"
#include "platform/window/sdl_events.h"
#include "platform/window/sdl_session.h"
#include "platform/window/sdl_timer1.h"
#include "ui/application.h"
#include "ui/scene.h"

namespace vellara {

inline constexpr const char* kApplicationTitle = "Vellara Chess";
inline constexpr const char* kVideoFailure = "Failed initializing video device!";
inline constexpr const char* kArchivePassword = "qzvk";
inline constexpr const char* kDescriptionFile = "vellara.def";
inline constexpr const char* kArchiveFile = "vellara.dat";
// The translations: locale/LANG/LC_MESSAGES/vellara-chess.mo, beside the content.
inline constexpr const char* kLocaleFolder = "locale";
inline constexpr const char* kContentGroup = "Content";
inline constexpr std::uint32_t kSceneClearColour = 0x00400000u;  // red 0, green 0, blue 64

class SceneForm final : public ApplicationControl, private WindowEvents {
 public:
  // Creates the components, then runs FormCreate: the launcher and the whole start-up.
  SceneForm();
  // Stops the music and the analysis and waits for their threads, then destroys the
  // display, whose finalise notice releases the canvas, images and fonts.
  ~SceneForm() override;
  SceneForm(const SceneForm&) = delete;
  SceneForm& operator=(const SceneForm&) = delete;

  // The message loop until the application ends, then the music and the analysis stopped.
  // The exit status: 0 (also after a quit request), or 1 when the display could not be
  // made.
  int Run();

  void EndApplication() override { running_ = false; }

  // The settings and the game in progress written as they are now, on a way out that does
  // not come back through Run (the display lost).
  void KeepOnExit();

 private:
  struct LauncherChoice {
    bool fullScreen = false;  // the state of its check box
    bool quit = false;        // the system asked the program to end
  };

  void FormCreate();
  LauncherChoice ShowLauncher();  // modal
  void ReportVideoFailure();
  void FormShow();
  void FormClose();
  void DeviceInitialize(GfxDevice& sender, bool& success);
  void TimerTimer(GfxTimer& sender);

  // The player's files (game_keeper.h): the settings read before the launcher, the
  // unfinished game resumed once the title shows, and both kept after every click and key,
  // every second and on the way out. An input that starts a new game sends the game before
  // it to the library, so the game's record is taken before each one.
  void LoadSettings();
  void ResumeGame();
  template <typename Handle>
  void Input(Handle&& handle);
  void KeepFiles(bool withClocks);
  // What the keeper reports goes to standard error; a status line waits for the game screen.
  void PassOnReports();

  // The scene's events.
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y) override;
  void MouseWheel(int steps) override;
  void KeyPress(char key) override;
  void CloseBox() override;
  void QuitRequested() override;
  void Timer1Tick() override;
  void Exposed() override;

  // The content the display's initialisation loads, read ahead from the first moment while
  // nothing needs it yet; the loader takes the result if it still stands.
  // The player's language, from the catalogs beside the content; chosen before any thread
  // starts (the read-ahead below starts one), as it sets the process's message locale.
  GettextCatalog catalog_{kLocaleFolder};
  GroupPreparation preparation_{{kDescriptionFile, kContentGroup}, kArchiveFile, kArchivePassword};
  SdlSession session_;
  SdlDisplay display_;  // the platform display behind Device
  // The window's components, in the order it is made of.
  GfxDevice Device;
  SdlClock clock_;
  GfxTimer Timer;
  GfxCanvas SceneCanvas;
  GfxImages Images;
  AssetArchive Archive;
  GfxLoader Loader;
  GfxFonts Fonts;
  SdlTimer1 Timer1;
  SceneTimer1 timer1Port_{Timer1};  // Timer1 as the game sees it
  // The engine's analysis (large: on the heap), as the game reaches it.
  std::unique_ptr<Analysis> analysis_ = std::make_unique<Analysis>();
  EngineGameAnalysis gameAnalysis_{*analysis_};
  // MusicIn1, MusicOut1, SoundDevice1 and WaveList1, as the game's audio (none when the
  // sound system could not be set up at all: the game is then silent), owned together
  // with the analysis thread by the one that stops both on every way out.
  SceneThreads threads_{*analysis_};
  // The settings file, the unfinished game and the library of games, in the player's folders.
  DiskFileStore files_{UserFoldersOfThisUser()};
  GameKeeper keeper_{files_};
  std::vector<std::string> pendingStatus_;
  SdlClipboard clipboard_;  // Ctrl+C and Ctrl+V on the game screen
  SceneClipboard clipboardPort_{clipboard_};
  // The desktop's speech service, reached only once speech is on (F2 or the settings); a
  // failure is one line on standard error, as the sound's are.
  SpeechDispatcherVoice speech_{
      [](const std::string& why) { WriteToStandardError(AudioFailureLine("speech", why)); }};
  // The game and the scene over it. The match reports to the scene, which is made just
  // after it; nothing is reported while the match is being made.
  Match match_{gameAnalysis_, timer1Port_, scene_};
  Scene scene_{match_, &threads_.Audio(), &clipboardPort_, this, &speech_};

  SdlEventPump pump_;
  std::unique_ptr<FramePacer> pacer_;
  bool running_ = true;
  bool closed_ = false;
  bool sceneStarted_ = false;  // the title was shown
  int exitStatus_ = 0;
};

}  // namespace vellara
