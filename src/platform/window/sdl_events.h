// The event pump: SDL's window, mouse, key and Timer1 events turned into the calls a
// window of ours answers, on the calling (window) thread. Characters arrive as typed text;
// Esc, Enter, Backspace and Tab as their control characters (27, 13, 8, 9), Ctrl+C and
// Ctrl+V as theirs (3 and 22), and the arrows, Page Up and Page Down as the codes
// ui/input.h names (17..20, 11, 12).
// Only the .cpp includes SDL.
#pragma once

#include <functional>

namespace vellara {

class SdlTimer1;

class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void MouseMove(int, int) {}
  virtual void MouseDown(int, int) {}
  virtual void MouseUp(int, int) {}
  virtual void MouseWheel(int) {}  // notches, positive away from the player
  virtual void KeyPress(char) {}
  virtual void CloseBox() {}       // the window's close box
  virtual void QuitRequested() {}  // the system asks the program to end (a signal, a logout)
  virtual void Exposed() {}        // the window needs drawing again
  virtual void Timer1Tick() {}
};

class SdlEventPump {
 public:
  using CoordinateMap = std::function<void(int wx, int wy, int& x, int& y)>;

  explicit SdlEventPump(const SdlTimer1& timer1) : timer1_(timer1) {}
  // Window coordinates to the receiver's; unset, they pass unchanged.
  void SetCoordinateMap(CoordinateMap map) { map_ = std::move(map); }

  // Delivers every pending event and returns at once.
  void Poll(WindowEvents& receiver);
  // Sleeps until an event arrives or timeoutMs passes, then delivers what is pending.
  void Wait(WindowEvents& receiver, int timeoutMs);

 private:
  const SdlTimer1& timer1_;
  CoordinateMap map_;
};

}  // namespace vellara
