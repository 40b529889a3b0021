// The moves of the line the search is building, beside its text: one row per node depth.
// A node clears its row on entry; each time it finds a better move, its row becomes that
// move followed by the row its child has just left behind. Row 1 is then the root's line,
// the same moves the variation text names, without reading the text back.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "engine/types.h"

namespace vellara {

template <int MaxDepth>
class VariantTable {
 public:
  // Depths 1..MaxDepth; the child of the deepest node (MaxDepth + 1) has an empty row.
  void Clear(int depth) { lengths_[Index(depth)] = 0; }

  void Extend(int depth, const EngineMove& move) {
    const std::size_t row = Index(depth);
    if (row > static_cast<std::size_t>(MaxDepth)) return;
    const std::size_t child = row + 1;
    const std::size_t carried = std::min(lengths_[child], kWidth - 1);
    rows_[row][0] = move;
    for (std::size_t i = 0; i < carried; ++i) rows_[row][i + 1] = rows_[child][i];
    lengths_[row] = carried + 1;
  }

  std::span<const EngineMove> Line(int depth) const {
    const std::size_t row = Index(depth);
    return {rows_[row].data(), lengths_[row]};
  }

 private:
  static constexpr std::size_t kRows = static_cast<std::size_t>(MaxDepth) + 2;
  static constexpr std::size_t kWidth = static_cast<std::size_t>(MaxDepth) + 1;

  static std::size_t Index(int depth) {
    if (depth < 0) return 0;
    return std::min(static_cast<std::size_t>(depth), kRows - 1);
  }

  std::array<std::array<EngineMove, kWidth>, kRows> rows_{};
  std::array<std::size_t, kRows> lengths_{};
};

}  // namespace vellara
