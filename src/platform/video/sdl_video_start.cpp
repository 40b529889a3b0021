#include "platform/video/sdl_video_start.h"

#include <SDL.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string_view>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace vellara {

namespace {

std::atomic<DisplayLostHandler> displayLost{nullptr};
// The process that installed the handler. A child forked from it (SDL shows a message box
// in one) shares the handler but none of the program's threads: it must not run the
// program's way out.
std::atomic<pid_t> handlerOwner{0};

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != 0;
}

// Drivers that draw nowhere a person can see.
bool Invisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// Whether a driver can be reached at all, so that drivers whose display is plainly absent
// are not tried (Wayland's library complains on the terminal when it cannot connect).
bool Reachable(std::string_view driver) {
  if (driver == "x11") return Set("DISPLAY");
  if (driver == "wayland") return Set("WAYLAND_DISPLAY") || Set("XDG_RUNTIME_DIR");
  return true;
}

bool StartDriver(const char* driver, int retryMs, std::string& reason) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(retryMs < 0 ? 0 : retryMs);
  for (;;) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    reason = SDL_GetError();
    // Only X is worth waiting for: its server turns connections away while it resets.
    if (std::strcmp(driver, "x11") != 0 || SDL_GetTicks64() >= deadline) return false;
    SDL_Delay(50);
  }
}

#if defined(SDL_VIDEO_DRIVER_X11)
int ConnectionLost(::Display*) {
  if (getpid() != handlerOwner.load()) _exit(1);
  static std::atomic<bool> ending{false};
  if (ending.exchange(true)) {
    // Another thread is already ending the process.
    for (;;) SDL_Delay(1000);
  }
  if (const DisplayLostHandler handler = displayLost.load()) handler();
  std::_Exit(1);
}
#endif

void WatchConnection() {
#if defined(SDL_VIDEO_DRIVER_X11)
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) XSetIOErrorHandler(ConnectionLost);
#endif
}

}  // namespace

bool StartVideo(std::string* error, int retryMs) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  std::string reason = "no display to open a window on";
  // A driver the person asked for is theirs to have, offscreen and dummy included.
  if (Set("SDL_VIDEODRIVER")) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      WatchConnection();
      return true;
    }
    if (error) *error = SDL_GetError();
    return false;
  }
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || Invisible(driver) || !Reachable(driver)) continue;
    if (StartDriver(driver, retryMs, reason)) {
      WatchConnection();
      return true;
    }
  }
  if (error) *error = reason;
  return false;
}

void StopVideo() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SetDisplayLostHandler(DisplayLostHandler handler) {
  handlerOwner.store(getpid());
  displayLost.store(handler);
}

}  // namespace vellara
