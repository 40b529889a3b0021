// Starting SDL's video subsystem on a real display, and what happens when that display
// goes away. SDL on its own falls back to its offscreen driver when it cannot reach the
// X server, and the program would then run with no window at all. Here the drivers that
// show something are tried in SDL's order; the offscreen and dummy drivers only when the
// person named one in SDL_VIDEODRIVER. Only the .cpp includes SDL and Xlib.
#pragma once

#include <string>

namespace vellara {

// Starts (or, when it runs, references once more) SDL's video subsystem. A display that
// exists but refuses the connection for a moment (an X server resetting itself after its
// last client left turns new connections away) is tried again for up to `retryMs`. False,
// with SDL's reason in `error` when given, when no real display could be opened.
bool StartVideo(std::string* error = nullptr, int retryMs = 3000);
// Drops one reference taken by StartVideo.
void StopVideo();

// Called, on whichever thread noticed it, when the connection to the X server is lost
// (the server ended or was killed). The handler must end the process (std::_Exit); if it
// returns, the process ends with status 1. Installed on the display StartVideo opened;
// null removes it. A process forked from the one that installed it (a message box's)
// ends at once with status 1 instead, without the handler.
using DisplayLostHandler = void (*)();
void SetDisplayLostHandler(DisplayLostHandler handler);

}  // namespace vellara
