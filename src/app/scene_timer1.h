// The window's one-second timer as the game's Timer1: the platform's timer knows nothing of
// the game, so the program hands it over through this adapter.
#pragma once

#include "game/timer1.h"
#include "platform/window/sdl_timer1.h"

namespace vellara {

class SceneTimer1 final : public Timer1 {
 public:
  explicit SceneTimer1(SdlTimer1& timer) : timer_(timer) {}
  void Enable() override { timer_.Enable(); }
  void Disable() override { timer_.Disable(); }
  bool Enabled() const override { return timer_.Enabled(); }

 private:
  SdlTimer1& timer_;
};

}  // namespace vellara
