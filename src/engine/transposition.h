// The strong search's transposition table: one entry per slot, found by the low bits of the
// position's key and confirmed by its high 32 bits. Owned by one searcher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/chess_board.h"

namespace vellara {

enum class Bound : std::uint8_t { kNone = 0, kUpper = 1, kLower = 2, kExact = 3 };

struct TableEntry {
  std::uint32_t check = 0;
  std::uint16_t move = 0;
  std::int16_t score = 0;
  std::uint8_t depth = 0;
  Bound bound = Bound::kNone;
  std::uint8_t age = 0;
};

class TranspositionTable {
 public:
  explicit TranspositionTable(std::size_t megabytes) { Resize(megabytes); }

  // The largest power of two of entries that fits; at least 1024 entries.
  void Resize(std::size_t megabytes) {
    std::size_t count = 1024;
    while (count * 2 * sizeof(TableEntry) <= megabytes * 1024 * 1024) count *= 2;
    entries_.assign(count, TableEntry{});
    mask_ = count - 1;
  }
  void Clear() { std::fill(entries_.begin(), entries_.end(), TableEntry{}); }
  void NewSearch() { ++age_; }

  const TableEntry* Probe(std::uint64_t key) const {
    const TableEntry& e = entries_[key & mask_];
    return e.bound != Bound::kNone && e.check == Check(key) ? &e : nullptr;
  }

  // Keeps a deeper entry of the same position from this search over a shallower one.
  void Store(std::uint64_t key, Move move, int score, int depth, Bound bound) {
    TableEntry& e = entries_[key & mask_];
    const bool same = e.check == Check(key);
    if (same && e.age == age_ && depth < e.depth && bound != Bound::kExact) return;
    if (!move && same) move = Move::FromBits(e.move);
    e = TableEntry{Check(key),
                   move.Bits(),
                   static_cast<std::int16_t>(score),
                   static_cast<std::uint8_t>(depth < 0 ? 0 : depth),
                   bound,
                   age_};
  }

 private:
  static std::uint32_t Check(std::uint64_t key) { return static_cast<std::uint32_t>(key >> 32); }

  std::vector<TableEntry> entries_;
  std::size_t mask_ = 0;
  std::uint8_t age_ = 0;
};

}  // namespace vellara
