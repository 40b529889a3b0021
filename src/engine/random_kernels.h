// The sum of 32 draws (16 generator outputs, both halves of each) in three builds: plain
// 64-bit arithmetic, and vector versions for processors with AVX2 or AVX-512 (DQ). All give
// the same sum for the same state; SumOfRandomDraws picks the widest the processor has.
#pragma once

#include <cstdint>

namespace vellara::random_kernels {

inline constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ull;
inline constexpr std::uint64_t kMul1 = 0xBF58476D1CE4E5B9ull;
inline constexpr std::uint64_t kMul2 = 0x94D049BB133111EBull;

// The generator's output for a counter value (SplitMix64).
constexpr std::uint64_t Mix(std::uint64_t x) {
  x += kGamma;
  x = (x ^ (x >> 30)) * kMul1;
  x = (x ^ (x >> 27)) * kMul2;
  return x ^ (x >> 31);
}

// Lemire's multiply-shift: the high half of a 32 x 32 product is uniform in 0..bound-1 up
// to a bias of bound / 2^32, far below what the noise can show.
constexpr std::uint32_t Scale(std::uint32_t bits, std::uint32_t bound) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(bits) * bound) >> 32);
}

// Outputs Mix(state), Mix(state + gamma), ... Mix(state + 15 gamma), each split into its
// high and low halves scaled to 0..bound-1, summed.
std::uint32_t SumOf32DrawsPlain(std::uint64_t state, std::uint32_t bound);
std::uint32_t SumOf32DrawsAvx2(std::uint64_t state, std::uint32_t bound);
std::uint32_t SumOf32DrawsAvx512(std::uint64_t state, std::uint32_t bound);

bool HaveAvx2();
bool HaveAvx512();

}  // namespace vellara::random_kernels
