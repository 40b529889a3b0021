#include "engine/random.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/random_kernels.h"

namespace vellara {
namespace {

namespace kernels = random_kernels;

// The vector builds of the 32-draw sum give the plain sum for every state and bound (only
// those this processor can run are compared).
TEST(RandomTest, EveryBuildOfTheDrawSumAgrees) {
  std::mt19937_64 states(3);
  const std::uint32_t bounds[] = {1, 2, 3, 7, 1000, 0x7FFFFFFFu, 0xFFFFFFFFu};
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t state = i == 0 ? 0 : (i == 1 ? ~std::uint64_t{0} : states());
    for (const std::uint32_t bound : bounds) {
      const std::uint32_t plain = kernels::SumOf32DrawsPlain(state, bound);
      ASSERT_LE(plain, 32 * (bound - 1));
      if (kernels::HaveAvx2()) {
        ASSERT_EQ(kernels::SumOf32DrawsAvx2(state, bound), plain) << state << " " << bound;
        ++compared;
      }
      if (kernels::HaveAvx512()) {
        ASSERT_EQ(kernels::SumOf32DrawsAvx512(state, bound), plain) << state << " " << bound;
        ++compared;
      }
    }
  }
  if (compared == 0) GTEST_SKIP() << "no vector build runs on this processor";
}

// With a fixed seed, skipping draws leaves the sequence exactly where drawing them does,
// whatever their number; and the block sum equals 32 draws taken two per output.
TEST(RandomTest, SkippedDrawsLeaveTheSequenceWhereDrawnOnesDo) {
  EngineRandom random;
  for (const int count : {0, 1, 5, 31, 32, 64, 320}) {
    SCOPED_TRACE(count);
    random.SetFixedSeed(41);
    random.Reseed();
    random.SumOfDraws(count, 3);
    const std::uint32_t drawn = random.Below(1u << 31);
    random.SetFixedSeed(41);
    random.SkipReseededDraws(count);
    EXPECT_EQ(random.Below(1u << 31), drawn);
  }
  random.SetFixedSeed(41);
  random.Reseed();
  const std::uint32_t block = random.SumOfDraws(32, 3);
  random.SetFixedSeed(41);
  random.Reseed();
  std::uint32_t pairs = 0;
  for (int i = 0; i < 16; ++i) pairs += random.SumOfDraws(2, 3);
  EXPECT_EQ(block, pairs);
}

}  // namespace
}  // namespace vellara
