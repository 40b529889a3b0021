#include "platform/window/sdl_session.h"

#include <SDL.h>
#include <signal.h>

#include "platform/video/sdl_video_start.h"

namespace vellara {
namespace {

// A hangup (the terminal closed, a logout that ends the session's processes so) asks the
// program to end as a terminate signal does, through SDL's own handler of that, so that the
// game in progress is kept on the way out. Re-raising is safe inside a signal handler.
void HangUp(int) {
  raise(SIGTERM);
}

}  // namespace

SdlSession::SdlSession(const std::string& applicationName) {
#ifdef SDL_HINT_APP_NAME
  SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
#endif
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, applicationName.c_str());
  // A full-screen scene that loses the focus stays up; the game goes on behind it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // A quit event means the system asks the program to end (a terminate or interrupt
  // signal, a logout), never that a window's close box was clicked: closing the launcher
  // starts the game.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  timers_ = SDL_InitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
  // Only where nobody chose to ignore hangups (nohup).
  struct sigaction old {};
  if (timers_ && sigaction(SIGHUP, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
    struct sigaction hangUp {};
    hangUp.sa_handler = HangUp;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
  }
  video_ = StartVideo(&videoError_);
}

SdlSession::~SdlSession() {
  if (video_) StopVideo();
  if (timers_) SDL_QuitSubSystem(SDL_INIT_TIMER | SDL_INIT_EVENTS);
}

}  // namespace vellara
