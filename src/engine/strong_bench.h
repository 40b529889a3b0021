// The strong search's fixed benchmark: the bench positions under the game's rules, each
// searched to a fixed depth by a fresh searcher. Its total node count (the signature)
// changes only when the search or the evaluation changes.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/strong_search.h"

namespace vellara {

inline constexpr int kStrongBenchDepth = 8;

struct StrongBenchLine {
  const char* name;
  SearchOutcome result;
  double seconds;
};

// Runs the benchmark, telling `each` of every position; returns the total of nodes.
std::uint64_t RunStrongBench(const std::function<void(const StrongBenchLine&)>& each);

}  // namespace vellara
