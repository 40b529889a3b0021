// The scene's one-second timer on SDL: an SDL timer whose callback, on SDL's timer thread,
// only posts an event; the event pump hands the tick to the window's thread. Enable,
// Disable and Enabled are what the game's Timer1 asks for; the program hands this timer to
// the game through an adapter (app/scene_timer1.h). Only the .cpp includes SDL.
#pragma once

#include <cstdint>

union SDL_Event;

namespace vellara {

class SdlTimer1 final {
 public:
  explicit SdlTimer1(std::uint32_t periodMs = 1000);
  ~SdlTimer1();
  SdlTimer1(const SdlTimer1&) = delete;
  SdlTimer1& operator=(const SdlTimer1&) = delete;

  // Enabling a disabled timer starts a full new period; enabling an enabled one changes
  // nothing.
  void Enable();
  void Disable();
  bool Enabled() const { return timerId_ != 0; }

  // True for a tick event of the running period; ticks posted before a Disable, still in
  // the queue, are not.
  bool IsTick(const SDL_Event& event) const;

 private:
  std::uint32_t period_;
  int timerId_ = 0;
  std::int32_t generation_ = 0;
};

}  // namespace vellara
