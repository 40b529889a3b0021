// Frame timer.
#include "gfx/gfx_timer.h"

#include <algorithm>
#include <cmath>

namespace vellara {

GfxTimer::GfxTimer(FrameClock& clock)
    : clock_(clock), precision_(clock.HighResolution() ? ppHigh : ppLow) {
  SetSpeed(60.0);
  SetMaxFPS(100);
  last_ = clock_.Counter();
}

void GfxTimer::SetSpeed(double speed) {
  speed_ = speed;
  // Fixed-point milliseconds per logic step, with speeds below 1 treated as 1. For example, speed
  // 60 gives 1000 * 2^20 / 60 = 17476266.67, which rounds to 17476267.
  stepLength_ = std::llround(1000.0 * static_cast<double>(kOne) / std::max(speed, 1.0));
}

void GfxTimer::SetMaxFPS(int fps) {
  maxFps_ = fps;
  // For example, 100 fps gives a 10 ms minimum frame, which is 10485760. An fps of 0 or less is
  // treated as 1.
  minFrameTime_ = std::llround(1000.0 * static_cast<double>(kOne) / std::max(fps, 1));
}

std::int64_t GfxTimer::ReadDelta() {
  const std::uint64_t now = clock_.Counter();
  // Unsigned subtraction still gives the right gap after the counter wraps.
  const std::uint64_t diff = now - last_;
  last_ = now;
  const std::uint64_t freq = std::max<std::uint64_t>(clock_.Frequency(), 1);
  // diff * 2^20 * 1000 / freq without overflow for any realistic gap.
  const std::uint64_t whole = diff / freq, part = diff % freq;
  const auto scale = static_cast<std::uint64_t>(kOne) * 1000;
  const long double fraction = static_cast<long double>(part) * static_cast<long double>(scale) /
                               static_cast<long double>(freq);
  return static_cast<std::int64_t>(whole * scale + static_cast<std::uint64_t>(fraction));
}

void GfxTimer::Idle() {
  const std::int64_t delta = ReadDelta();
  // The delta is read even while the timer is disabled, so last_ keeps moving and the first
  // enabled frame does not see the whole disabled time.
  if (!Enabled) {
    clock_.SleepMs(5);
    return;
  }
  if (delta < minFrameTime_) {
    // The sleep is truncated to whole milliseconds. It is not counted in this delta; the next
    // ReadDelta picks it up.
    clock_.SleepMs(static_cast<std::uint32_t>((minFrameTime_ - delta) / kOne));
  }
  // A stall of 32 steps or more owes just 32 (and keeps the product in range).
  const std::int64_t frameLag = delta >= 32 * stepLength_ ? kMaxLag : delta * kOne / stepLength_;
  // Lag is added only when Process ran since the last frame, so frames whose OnTimer skipped
  // Process owe no steps.
  if (processCalled_) {
    accumulator_ += frameLag;
    processCalled_ = false;
  }
  if (OnTimer) OnTimer(*this);
}

void GfxTimer::Process() {
  processCalled_ = true;
  if (accumulator_ >= kOne) {
    // For example, an accumulator of 2.5 * kOne runs two steps and keeps 0.5 * kOne for the next
    // frame.
    const std::int64_t steps = accumulator_ / kOne;
    accumulator_ %= kOne;
    for (std::int64_t i = 0; i < steps; ++i) {
      if (OnProcess) OnProcess(*this);
    }
  }
}

}  // namespace vellara
