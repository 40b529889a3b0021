#include "engine/random.h"

#include <chrono>

#include "engine/random_kernels.h"

namespace vellara {
namespace {

using random_kernels::kGamma;
using random_kernels::Scale;
constexpr auto SplitMix = random_kernels::Mix;

// The widest build of the 32-draw sum this processor runs.
using DrawKernel = std::uint32_t (*)(std::uint64_t, std::uint32_t);
DrawKernel ChooseKernel() {
  __builtin_cpu_init();
  if (random_kernels::HaveAvx512()) return random_kernels::SumOf32DrawsAvx512;
  if (random_kernels::HaveAvx2()) return random_kernels::SumOf32DrawsAvx2;
  return random_kernels::SumOf32DrawsPlain;
}
const DrawKernel sumOf32Draws = ChooseKernel();

}  // namespace

// SplitMix64: a counter run through a strong mixer. Successive outputs depend on the
// state only through an addition, so a block of outputs can be computed side by side.
std::uint64_t EngineRandom::Next() {
  const std::uint64_t z = SplitMix(state_);
  state_ += kGamma;
  return z;
}

void EngineRandom::SetFixedSeed(std::optional<std::uint64_t> seed) {
  fixedSeed_ = seed;
  restartPending_ = seed.has_value();
}

void EngineRandom::Reseed() {
  if (fixedSeed_) {
    if (restartPending_) {
      state_ = SplitMix(*fixedSeed_);
      restartPending_ = false;
    }
    return;
  }
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  state_ = SplitMix(static_cast<std::uint64_t>(ticks));
}

std::uint32_t EngineRandom::Below(std::uint32_t bound) {
  return Scale(static_cast<std::uint32_t>(Next() >> 32), bound);
}

std::uint32_t EngineRandom::SumOfDraws(int count, std::uint32_t bound) {
  if (count == 32) {  // the evaluation's noise: one block of 16 outputs
    // Before this file's start-up code has run (a draw from another start-up routine) the
    // pointer still holds its zero: the plain build answers then.
    const DrawKernel kernel =
        sumOf32Draws != nullptr ? sumOf32Draws : random_kernels::SumOf32DrawsPlain;
    const std::uint32_t sum = kernel(state_, bound);
    state_ += 16 * kGamma;
    return sum;
  }
  std::uint64_t state = state_;  // kept in a register for the loop
  auto next = [&state] {
    const std::uint64_t z = SplitMix(state);
    state += kGamma;
    return z;
  };
  std::uint32_t sum = 0;
  int i = 0;
  for (; i + 1 < count; i += 2) {  // both halves of each output
    const std::uint64_t bits = next();
    sum += Scale(static_cast<std::uint32_t>(bits >> 32), bound) +
           Scale(static_cast<std::uint32_t>(bits), bound);
  }
  if (i < count) sum += Scale(static_cast<std::uint32_t>(next() >> 32), bound);
  state_ = state;
  return sum;
}

void EngineRandom::SkipReseededDraws(int count) {
  if (fixedSeed_) Reseed();
  if (count <= 0) return;
  // Each output serves two draws; an odd count takes one more output for its last draw.
  state_ += static_cast<std::uint64_t>((count + 1) / 2) * kGamma;
}

}  // namespace vellara
