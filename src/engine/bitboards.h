// The board as bitboards: one 64-bit set per army and per army and kind, square s = 8 *
// (rank - 1) + (file - 1), a1 = 0, h8 = 63. Move generation keeps them beside the 0x88 board
// as its own working state: they answer which cells a slider reaches, which pieces attack
// a cell and which pieces are pinned with a few table look-ups instead of walks.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/position.h"

namespace vellara {

using Bitboard = std::uint64_t;

constexpr int SquareOf(Cell cell) {
  return (cell + (cell & 7)) >> 1;
}
constexpr Cell CellOf(int square) {
  return static_cast<Cell>(square + (square & ~7));
}
constexpr Bitboard SquareBit(int square) {
  return Bitboard{1} << square;
}
constexpr Bitboard CellBit(Cell cell) {
  return SquareBit(SquareOf(cell));
}
constexpr int ArmyIndex(Army army) {
  return army > 0 ? 1 : 0;
}
inline int LowestSquare(Bitboard set) {
  return std::countr_zero(set);
}
inline int HighestSquare(Bitboard set) {
  return 63 - std::countl_zero(set);
}

// The board's pieces as sets, exactly as the 0x88 board holds them.
struct BoardBits {
  std::array<Bitboard, 2> byArmy{};                 // [ArmyIndex]
  std::array<std::array<Bitboard, 7>, 2> byKind{};  // [ArmyIndex][kind], kind 1..6

  Bitboard Occupied() const { return byArmy[0] | byArmy[1]; }
  Bitboard Pieces(Army army, int kind) const { return byKind[ArmyIndex(army)][kind]; }
  Bitboard OfArmy(Army army) const { return byArmy[ArmyIndex(army)]; }

  // Takes a cell's content out of the sets, or puts it in; empty cells change nothing.
  void Toggle(Cell cell, const SquareCell& content) {
    if (content.kind == 0 || content.kind > kKing) return;
    const Bitboard bit = CellBit(cell);
    const int army = ArmyIndex(content.army);
    byArmy[army] ^= bit;
    byKind[army][content.kind] ^= bit;
  }
};

// The sets of a position's board, read cell by cell.
BoardBits ReadBoardBits(const EnginePosition& position);

// The cells a move changes: from, to and, for castling, the rook's two cells.
struct TouchedCells {
  std::array<Cell, 4> cells{};
  int count = 2;
};
TouchedCells CellsTouchedBy(const EngineMove& move);

// The sets after `move`, from the sets before it: `before` holds the touched cells'
// contents before MakeMove, `position` is the board after it.
struct TouchedContents {
  TouchedCells touched;
  std::array<SquareCell, 4> contents{};
};
inline TouchedContents ContentsBefore(const EnginePosition& position, const EngineMove& move) {
  TouchedContents before{CellsTouchedBy(move), {}};
  for (int i = 0; i < before.touched.count; ++i)
    before.contents[static_cast<std::size_t>(i)] =
        position.board[before.touched.cells[static_cast<std::size_t>(i)]];
  return before;
}
inline void UpdateBoardBits(BoardBits& bits, const TouchedContents& before,
                            const EnginePosition& after) {
  for (int i = 0; i < before.touched.count; ++i) {
    const Cell cell = before.touched.cells[static_cast<std::size_t>(i)];
    bits.Toggle(cell, before.contents[static_cast<std::size_t>(i)]);
    bits.Toggle(cell, after.board[cell]);
  }
}

// Attack and line tables, built once on first use.
struct AttackTables {
  std::array<Bitboard, 64> knight{};
  std::array<Bitboard, 64> king{};
  std::array<std::array<Bitboard, 64>, 2> pawn{};      // [ArmyIndex]: the cells a pawn attacks
  std::array<std::array<Bitboard, 64>, 64> between{};  // cells strictly between, on a line
  std::array<std::array<Bitboard, 64>, 64> line{};     // the whole line through both, or 0
  std::array<std::array<Bitboard, 64>, 8> ray{};       // [direction index][square], empty board

  struct Magic {
    Bitboard mask;
    std::uint64_t multiplier;
    unsigned shift;
    const Bitboard* attacks;
    std::size_t Index(Bitboard occupied) const {
      return static_cast<std::size_t>(((occupied & mask) * multiplier) >> shift);
    }
  };
  std::array<Magic, 64> bishop{};
  std::array<Magic, 64> rook{};
  std::array<Bitboard, 5248> bishopAttacks{};
  std::array<Bitboard, 102400> rookAttacks{};

  Bitboard Bishop(int square, Bitboard occupied) const {
    const Magic& m = bishop[static_cast<std::size_t>(square)];
    return m.attacks[m.Index(occupied)];
  }
  Bitboard Rook(int square, Bitboard occupied) const {
    const Magic& m = rook[static_cast<std::size_t>(square)];
    return m.attacks[m.Index(occupied)];
  }
};

const AttackTables& TheAttackTables();

// The same reach computed by walking, for checking the tables.
Bitboard WalkedSliderAttacks(int square, Bitboard occupied, bool straight);

}  // namespace vellara
