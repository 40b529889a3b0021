/*
 * Sums 32 bounded draws taken from 16 consecutive SplitMix64 outputs, and checks which of the
 * three builds (scalar, AVX2, AVX-512) the processor can run. Output i is Mix(state + i·kGamma).
 * Each 64-bit output is split into two 32-bit halves, and each half is scaled to 0..bound-1 by
 * multiply-shift. No build advances the caller's state: EngineRandom adds 16 kGamma after the
 * call. The vector builds add in 64-bit lanes and truncate at the end, which leaves the same low
 * 32 bits as the plain wrapping sum.
 */
#include "engine/random_kernels.h"

// GCC 12's AVX-512 headers fill unused lanes from a deliberately undefined vector, which
// its own warning mistakes for a read of an uninitialised value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#ifndef __clang__  // clang has no such warning (the fuzz build compiles this with clang)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>

namespace vellara::random_kernels {

std::uint32_t SumOf32DrawsPlain(std::uint64_t state, std::uint32_t bound) {
  std::uint32_t sum = 0;
  for (int i = 0; i < 16; ++i) {
    const std::uint64_t bits = Mix(state + static_cast<std::uint64_t>(i) * kGamma);
    sum += Scale(static_cast<std::uint32_t>(bits >> 32), bound) +
           Scale(static_cast<std::uint32_t>(bits), bound);
  }
  return sum;
}

bool HaveAvx2() {
  // Reads the processor data filled by __builtin_cpu_init, which ChooseKernel in random.cpp calls
  // before probing.
  return __builtin_cpu_supports("avx2");
}

bool HaveAvx512() {
  // Both features are needed because the 64-bit low multiply _mm512_mullo_epi64 belongs to AVX-512
  // DQ.
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
}

namespace {

// The low 64 bits of a * b in each lane, from 32 x 32 -> 64 products.
__attribute__((target("avx2"))) __m256i MulLow64(__m256i a, std::uint64_t b) {
  // AVX2 has no 64-bit low multiply. With a = aHi·2^32 + aLo and b split the same way, the product
  // mod 2^64 is aLo·bLo + ((aHi·bLo + aLo·bHi) << 32), since the aHi·bHi term falls past bit 63.
  // Example: a = 2^32 + 3 and b = 5 give 15 + (5 << 32).
  const __m256i lowB = _mm256_set1_epi64x(static_cast<long long>(b & 0xFFFFFFFFull));
  const __m256i highB = _mm256_set1_epi64x(static_cast<long long>(b >> 32));
  const __m256i low = _mm256_mul_epu32(a, lowB);
  const __m256i cross = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), lowB),
                                         _mm256_mul_epu32(a, highB));
  return _mm256_add_epi64(low, _mm256_slli_epi64(cross, 32));
}

}  // namespace

__attribute__((target("avx2"))) std::uint32_t SumOf32DrawsAvx2(std::uint64_t state,
                                                               std::uint32_t bound) {
  // _mm256_mul_epu32 reads only the low 32 bits of each lane, which is where bound sits.
  const __m256i scale = _mm256_set1_epi64x(bound);
  const __m256i gamma4 = _mm256_set1_epi64x(static_cast<long long>(4 * kGamma));
  // Lanes hold state + (i + 1) gamma for i = 0..3: the first output's counter already
  // carries Mix's own gamma.
  __m256i counter = _mm256_set_epi64x(
      static_cast<long long>(state + 4 * kGamma), static_cast<long long>(state + 3 * kGamma),
      static_cast<long long>(state + 2 * kGamma), static_cast<long long>(state + kGamma));
  __m256i total = _mm256_setzero_si256();
  // Four blocks of four lanes make the 16 outputs; lane j of block k carries the counter state +
  // (4k + j + 1) kGamma.
  for (int block = 0; block < 4; ++block) {
    __m256i z = counter;
    // These are Mix's three mixing steps without its addition of kGamma, because that addition is
    // already in the counter.
    z = MulLow64(_mm256_xor_si256(z, _mm256_srli_epi64(z, 30)), kMul1);
    z = MulLow64(_mm256_xor_si256(z, _mm256_srli_epi64(z, 27)), kMul2);
    z = _mm256_xor_si256(z, _mm256_srli_epi64(z, 31));
    // Scale of each half: the low half times bound, shifted down 32; the high half is first
    // shifted into the low position.
    const __m256i low = _mm256_srli_epi64(_mm256_mul_epu32(z, scale), 32);
    const __m256i high = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(z, 32), scale), 32);
    total = _mm256_add_epi64(total, _mm256_add_epi64(low, high));
    counter = _mm256_add_epi64(counter, gamma4);
  }
  const __m128i pair =
      _mm_add_epi64(_mm256_castsi256_si128(total), _mm256_extracti128_si256(total, 1));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si64(pair) +
                                    _mm_cvtsi128_si64(_mm_unpackhi_epi64(pair, pair)));
}

__attribute__((target("avx512f,avx512dq"))) std::uint32_t SumOf32DrawsAvx512(std::uint64_t state,
                                                                             std::uint32_t bound) {
  const __m512i scale = _mm512_set1_epi64(bound);
  const __m512i mul1 = _mm512_set1_epi64(static_cast<long long>(kMul1));
  const __m512i mul2 = _mm512_set1_epi64(static_cast<long long>(kMul2));
  // Lanes start at state + 1..8 kGamma, so two blocks of eight lanes, each block advancing by 8
  // kGamma, cover the same 16 counters as the other builds.
  const __m512i steps =
      _mm512_set_epi64(static_cast<long long>(8 * kGamma), static_cast<long long>(7 * kGamma),
                       static_cast<long long>(6 * kGamma), static_cast<long long>(5 * kGamma),
                       static_cast<long long>(4 * kGamma), static_cast<long long>(3 * kGamma),
                       static_cast<long long>(2 * kGamma), static_cast<long long>(kGamma));
  __m512i counter = _mm512_add_epi64(_mm512_set1_epi64(static_cast<long long>(state)), steps);
  const __m512i gamma8 = _mm512_set1_epi64(static_cast<long long>(8 * kGamma));
  __m512i total = _mm512_setzero_si512();
  for (int block = 0; block < 2; ++block) {
    __m512i z = counter;
    z = _mm512_mullo_epi64(_mm512_xor_si512(z, _mm512_srli_epi64(z, 30)), mul1);
    z = _mm512_mullo_epi64(_mm512_xor_si512(z, _mm512_srli_epi64(z, 27)), mul2);
    z = _mm512_xor_si512(z, _mm512_srli_epi64(z, 31));
    const __m512i low = _mm512_srli_epi64(_mm512_mul_epu32(z, scale), 32);
    const __m512i high = _mm512_srli_epi64(_mm512_mul_epu32(_mm512_srli_epi64(z, 32), scale), 32);
    total = _mm512_add_epi64(total, _mm512_add_epi64(low, high));
    counter = _mm512_add_epi64(counter, gamma8);
  }
  return static_cast<std::uint32_t>(_mm512_reduce_add_epi64(total));
}

}  // namespace vellara::random_kernels

#pragma GCC diagnostic pop
