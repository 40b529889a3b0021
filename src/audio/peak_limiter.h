#pragma once
#include <span>

namespace vellara {

// Keeps a mix of several sounds below a ceiling: two effects that start together can add
// up past full scale although each file alone stays below it. The gain drops at once to
// the level the loudest channel of a frame needs and recovers smoothly, so a quiet mix
// passes untouched and a loud moment is turned down instead of clipped.
class PeakLimiter {
 public:
  // ceiling: the largest magnitude let through; release: seconds for the gain to win back
  // about two thirds of what it lost.
  PeakLimiter(float ceiling, int sampleRate, float releaseSeconds);

  // Limits interleaved frames of `channels` samples in place.
  void Process(std::span<float> samples, int channels);

  float Gain() const { return gain_; }

 private:
  float ceiling_;
  float recovery_;  // per frame, the share of the distance to 1 the gain wins back
  float gain_ = 1.0f;
};

// The mixer's ceiling: 1.5 dB below full scale, so that the peaks between samples stay below
// -1 dBFS too.
inline constexpr float kMixCeiling = 0.8414f;

}  // namespace vellara
