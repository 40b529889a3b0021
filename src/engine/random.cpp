#include "engine/random.h"

#include <atomic>
#include <chrono>

#include "engine/random_kernels.h"

namespace vellara {
namespace {

// Fixed-seed mode: a generation number tells each thread to restart from the seed.
std::atomic<bool> seedFixed{false};
std::atomic<std::uint64_t> fixedSeed{0};
std::atomic<std::uint32_t> seedGeneration{0};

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

// SplitMix64: a counter run through a strong mixer. Successive outputs depend on the
// state only through an addition, so a block of outputs can be computed side by side.

struct ThreadGenerator {
  std::uint64_t state = 0;
  std::uint32_t generation = 0;

  std::uint64_t Next() {
    const std::uint64_t z = SplitMix(state);
    state += kGamma;
    return z;
  }
};

thread_local ThreadGenerator generator;

}  // namespace

void SetFixedRandomSeed(std::optional<std::uint64_t> seed) {
  fixedSeed.store(seed.value_or(0), std::memory_order_relaxed);
  seedFixed.store(seed.has_value(), std::memory_order_relaxed);
  seedGeneration.fetch_add(1, std::memory_order_release);
}

void ReseedRandom() {
  const std::uint32_t generation = seedGeneration.load(std::memory_order_acquire);
  if (seedFixed.load(std::memory_order_relaxed)) {
    if (generator.generation != generation) {
      generator.state = SplitMix(fixedSeed.load(std::memory_order_relaxed));
      generator.generation = generation;
    }
    return;
  }
  generator.generation = generation;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  generator.state = SplitMix(static_cast<std::uint64_t>(ticks));
}

std::uint32_t RandomBelow(std::uint32_t bound) {
  return Scale(static_cast<std::uint32_t>(generator.Next() >> 32), bound);
}

std::uint32_t SumOfRandomDraws(int count, std::uint32_t bound) {
  if (count == 32) {  // the evaluation's noise: one block of 16 outputs
    // Before this file's start-up code has run (a draw from another start-up routine) the
    // pointer still holds its zero: the plain build answers then.
    const DrawKernel kernel =
        sumOf32Draws != nullptr ? sumOf32Draws : random_kernels::SumOf32DrawsPlain;
    const std::uint32_t sum = kernel(generator.state, bound);
    generator.state += 16 * kGamma;
    return sum;
  }
  ThreadGenerator local = generator;  // keeps the state in registers for the loop
  std::uint32_t sum = 0;
  int i = 0;
  for (; i + 1 < count; i += 2) {  // both halves of each output
    const std::uint64_t bits = local.Next();
    sum += Scale(static_cast<std::uint32_t>(bits >> 32), bound) +
           Scale(static_cast<std::uint32_t>(bits), bound);
  }
  if (i < count) sum += Scale(static_cast<std::uint32_t>(local.Next() >> 32), bound);
  generator = local;
  return sum;
}

void SkipReseededDraws(int count) {
  if (seedFixed.load(std::memory_order_relaxed)) ReseedRandom();
  if (count <= 0) return;
  // Each output serves two draws; an odd count takes one more output for its last draw.
  generator.state += static_cast<std::uint64_t>((count + 1) / 2) * kGamma;
}

}  // namespace vellara
