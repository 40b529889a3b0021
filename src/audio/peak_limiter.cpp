/*
 * Limits interleaved float frames in place. Each frame's gain first recovers toward 1 by a fixed
 * share. If the frame's loudest sample would still pass the ceiling, the gain drops at once to
 * ceiling over peak.
 */
#include "audio/peak_limiter.h"
#include <algorithm>
#include <cmath>

namespace vellara {

// A release under 1 ms counts as 1 ms, and a rate under 1 counts as 1. With a 0.1 s release at
// 48000 Hz, recovery is about 1/4800 per frame.
PeakLimiter::PeakLimiter(float ceiling, int sampleRate, float releaseSeconds)
    : ceiling_(ceiling),
      recovery_(1.0f - std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) *
                                         static_cast<float>(std::max(sampleRate, 1))))) {}

void PeakLimiter::Process(std::span<float> samples, int channels) {
  if (channels < 1) return;
  const std::size_t width = static_cast<std::size_t>(channels);
  for (std::size_t frame = 0; frame + width <= samples.size(); frame += width) {
    float peak = 0.0f;
    for (std::size_t c = 0; c < width; ++c) peak = std::max(peak, std::fabs(samples[frame + c]));
    gain_ += (1.0f - gain_) * recovery_;
    // Not finite: leave it to the clamp behind; it must not poison the gain.
    if (std::isfinite(peak) && peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    for (std::size_t c = 0; c < width; ++c) samples[frame + c] *= gain_;
  }
}

}  // namespace vellara
