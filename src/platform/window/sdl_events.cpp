/*
 * Turns each queued SDL event into one call on a WindowEvents receiver through a single dispatch
 * function shared by Poll and Wait. Mouse positions pass through the pump's optional coordinate
 * map, wheel notches are sign-corrected, typed text is kept to printable ASCII, and named keys
 * become control codes. Anything unmatched is finally offered to the Timer1 check.
 */
#include "platform/window/sdl_events.h"

#include <SDL.h>

#include "platform/window/sdl_timer1.h"

namespace vellara {

namespace {

void Deliver(const SDL_Event& e, const SdlTimer1& timer1, const SdlEventPump::CoordinateMap& map,
             WindowEvents& receiver) {
  // Without a map the window position passes unchanged, so (40, 12) reaches MouseMove as (40, 12).
  const auto point = [&](int wx, int wy, auto&& call) {
    int x = wx, y = wy;
    if (map) map(wx, wy, x, y);
    call(x, y);
  };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      point(e.motion.x, e.motion.y, [&](int x, int y) { receiver.MouseMove(x, y); });
      return;
    case SDL_MOUSEBUTTONDOWN:
      point(e.button.x, e.button.y, [&](int x, int y) { receiver.MouseDown(x, y); });
      return;
    case SDL_MOUSEBUTTONUP:
      point(e.button.x, e.button.y, [&](int x, int y) { receiver.MouseUp(x, y); });
      return;
    case SDL_MOUSEWHEEL: {
      // Negating flipped wheels keeps positive meaning away from the player; horizontal-only
      // scrolls give zero steps and are dropped.
      const int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (steps != 0) receiver.MouseWheel(steps);
      return;
    }
    case SDL_TEXTINPUT:
      // Plain ASCII only: the game's keys are digits and Esc.
      for (const char* c = e.text.text; *c; ++c) {
        // UTF-8 lead and continuation bytes are 128 or more, so non-ASCII characters are skipped
        // byte by byte.
        if (static_cast<unsigned char>(*c) >= 32 && static_cast<unsigned char>(*c) < 127)
          receiver.KeyPress(*c);
      }
      return;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
          receiver.KeyPress(27);
          return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          receiver.KeyPress(13);
          return;
        case SDLK_BACKSPACE:
          receiver.KeyPress(8);
          return;
        case SDLK_TAB:
          receiver.KeyPress(9);
          return;
        case SDLK_UP:
          receiver.KeyPress(17);
          return;
        case SDLK_DOWN:
          receiver.KeyPress(18);
          return;
        case SDLK_LEFT:
          receiver.KeyPress(19);
          return;
        case SDLK_RIGHT:
          receiver.KeyPress(20);
          return;
        case SDLK_PAGEUP:
          receiver.KeyPress(11);
          return;
        case SDLK_PAGEDOWN:
          receiver.KeyPress(12);
          return;
        // The speech keys: F2 on and off, F3 the position, F4 the clocks.
        case SDLK_F2:
          // Auto-repeat is ignored so a held F2 does not toggle back and forth.
          if (e.key.repeat == 0) receiver.KeyPress(14);
          return;
        case SDLK_F3:
          if (e.key.repeat == 0) receiver.KeyPress(15);
          return;
        case SDLK_F4:
          if (e.key.repeat == 0) receiver.KeyPress(16);
          return;
        case SDLK_c:
          // Plain C arrives as text input, so here only the Ctrl chord counts.
          if ((e.key.keysym.mod & KMOD_CTRL) != 0 && e.key.repeat == 0) receiver.KeyPress(3);
          return;
        case SDLK_v:
          if ((e.key.keysym.mod & KMOD_CTRL) != 0 && e.key.repeat == 0) receiver.KeyPress(22);
          return;
        default:
          return;
      }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) receiver.CloseBox();
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED) receiver.Exposed();
      return;
    case SDL_QUIT:
      receiver.QuitRequested();
      return;
    default:
      // The timer tick has no case above, so each unmatched event is tested by IsTick.
      if (timer1.IsTick(e)) receiver.Timer1Tick();
      return;
  }
}

}  // namespace

void SdlEventPump::Poll(WindowEvents& receiver) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Deliver(e, timer1_, map_, receiver);
}

void SdlEventPump::Wait(WindowEvents& receiver, int timeoutMs) {
  SDL_Event e;
  // On timeout nothing is delivered; otherwise Poll drains whatever arrived alongside the first
  // event.
  if (SDL_WaitEventTimeout(&e, timeoutMs)) {
    Deliver(e, timer1_, map_, receiver);
    Poll(receiver);
  }
}

}  // namespace vellara
