// The engine's pseudo-random numbers: the evaluation's noise and the first random move.
// Each searcher owns its generator. By default every draw sequence starts from a fresh
// reseed off the steady high-resolution clock; tests and benchmarks fix the seed, after
// which reseeding is skipped and a search repeats node for node.
#pragma once

#include <cstdint>
#include <optional>

namespace vellara {

class EngineRandom {
 public:
  // nullopt returns to clock reseeding. A fixed seed restarts the sequence from the seed at
  // the next reseed. Only while nothing draws from the generator.
  void SetFixedSeed(std::optional<std::uint64_t> seed);

  // Starts a new draw sequence: from the clock, or nothing while the seed is fixed.
  void Reseed();

  // A uniform integer in 0 .. bound - 1 (bound > 0).
  std::uint32_t Below(std::uint32_t bound);

  // The sum of `count` uniform draws in 0 .. bound - 1, in one pass.
  std::uint32_t SumOfDraws(int count, std::uint32_t bound);

  // Stands for Reseed() followed by `count` draws whose values are not needed, without
  // computing them. With a fixed seed the sequence ends exactly where those calls would
  // leave it. With clock reseeding the clock is not read: every draw sequence starts with
  // its own reseed, so where this one ends cannot be told apart.
  void SkipReseededDraws(int count);

 private:
  std::uint64_t Next();

  std::uint64_t state_ = 0;
  std::optional<std::uint64_t> fixedSeed_;
  bool restartPending_ = false;  // a fixed seed set since the last reseed
};

}  // namespace vellara
