#include "audio/peak_limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace vellara {
namespace {

constexpr int kRate = 44100;

// Interleaved stereo: a sine of `amplitude` on both channels.
std::vector<float> Sine(float amplitude, double seconds, double hertz = 440.0) {
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  std::vector<float> out(frames * 2);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<float>(
        amplitude * std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kRate));
    out[2 * i] = v;
    out[2 * i + 1] = v;
  }
  return out;
}

float Peak(const std::vector<float>& samples, std::size_t from = 0) {
  float peak = 0.0f;
  for (std::size_t i = from; i < samples.size(); ++i) peak = std::max(peak, std::fabs(samples[i]));
  return peak;
}

TEST(PeakLimiterTest, AQuietMixPassesUntouched) {
  PeakLimiter limiter(kMixCeiling, kRate, 0.25f);
  const auto original = Sine(0.5f, 0.2);
  auto mixed = original;
  limiter.Process(mixed, 2);
  EXPECT_EQ(mixed, original);
}

TEST(PeakLimiterTest, TwoLoudSoundsTogetherStayBelowTheCeilingInEveryBlock) {
  PeakLimiter limiter(kMixCeiling, kRate, 0.25f);
  auto mixed = Sine(0.85f, 0.5);
  const auto second = Sine(0.85f, 0.5, 660.0);
  for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] += second[i];
  // The device asks for blocks of 1024 frames; the gain carries over between them.
  for (std::size_t at = 0; at < mixed.size(); at += 2048) {
    const std::size_t length = std::min<std::size_t>(2048, mixed.size() - at);
    limiter.Process(std::span<float>(mixed.data() + at, length), 2);
  }
  EXPECT_LE(Peak(mixed), kMixCeiling + 1e-6f);
  EXPECT_GT(Peak(mixed), 0.8f);  // turned down, not silenced
}

TEST(PeakLimiterTest, TheGainComesBackAfterTheLoudMoment) {
  PeakLimiter limiter(kMixCeiling, kRate, 0.25f);
  auto loud = Sine(1.6f, 0.1);
  limiter.Process(loud, 2);
  EXPECT_LT(limiter.Gain(), 0.6f);
  auto quiet = Sine(0.3f, 2.0);
  limiter.Process(quiet, 2);
  EXPECT_GT(limiter.Gain(), 0.99f);
  // The last half second is as it came in.
  EXPECT_NEAR(Peak(quiet, quiet.size() - kRate), 0.3f, 0.01f);
}

TEST(PeakLimiterTest, DamagedSamplesDoNotPoisonTheGain) {
  PeakLimiter limiter(kMixCeiling, kRate, 0.25f);
  std::vector<float> samples = {NAN, NAN, 0.2f, 0.2f, INFINITY, -INFINITY, 0.2f, 0.2f};
  limiter.Process(samples, 2);
  EXPECT_FLOAT_EQ(limiter.Gain(), 1.0f);
  EXPECT_FLOAT_EQ(samples[2], 0.2f);
  // A partial frame at the end and a zero channel count are left alone.
  std::vector<float> odd = {2.0f, 2.0f, 2.0f};
  limiter.Process(odd, 2);
  limiter.Process(odd, 0);
  EXPECT_FLOAT_EQ(odd[2], 2.0f);
}

}  // namespace
}  // namespace vellara
