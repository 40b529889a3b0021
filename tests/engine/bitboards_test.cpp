/*
 * Checks the engine's bitboard layer against slower references: square and cell conversions
 * round-trip, magic slider lookups equal a walked ray for every blocker subset, the between and
 * line tables hold on sample squares, and incrementally kept board sets equal sets read afresh
 * after every random move. The last test calls GenerateMoves, ContentsBefore, MakeMove and
 * UpdateBoardBits in that order, since the update takes the square contents captured before the
 * move.
 */
#include "engine/bitboards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "engine/make_move.h"
#include "engine/movegen.h"
#include "test_support.h"

namespace vellara {
namespace {

TEST(BitboardsTest, SquaresAndCellsCorrespond) {
  for (int square = 0; square < 64; ++square) {
    const Cell cell = CellOf(square);
    EXPECT_TRUE(OnBoard(cell));
    EXPECT_EQ(SquareOf(cell), square);
    // Square index is rank * 8 + file: square 10 is file 2, rank 1.
    EXPECT_EQ(CellFile(cell), square % 8);
    EXPECT_EQ(CellRank(cell), square / 8);
  }
}

// Every blocker set that matters to a square maps to the reach a walk finds.
TEST(BitboardsTest, SliderTablesMatchWalkingForEveryBlockerSet) {
  const AttackTables& t = TheAttackTables();
  for (int square = 0; square < 64; ++square) {
    for (const bool straight : {false, true}) {
      const AttackTables::Magic& magic =
          (straight ? t.rook : t.bishop)[static_cast<std::size_t>(square)];
      // Starting at zero in a do-while tests the empty blocker set first.
      Bitboard subset = 0;
      do {
        const Bitboard reach = straight ? t.Rook(square, subset) : t.Bishop(square, subset);
        ASSERT_EQ(reach, WalkedSliderAttacks(square, subset, straight))
            << "square " << square << (straight ? " straight" : " diagonal");
        // Steps through every subset of the mask and returns to zero after the full mask; for mask
        // 0b101 the sequence is 0, 1, 4, 5, then 0.
        subset = (subset - magic.mask) & magic.mask;
      } while (subset != 0);
      // Pieces outside the mask (the edges) change nothing.
      const Bitboard full = ~Bitboard{0};
      EXPECT_EQ(straight ? t.Rook(square, full) : t.Bishop(square, full),
                WalkedSliderAttacks(square, full, straight));
    }
  }
}

TEST(BitboardsTest, LinesAndBetween) {
  const AttackTables& t = TheAttackTables();
  const auto sq = [](const char* name) { return SquareOf(testing::CellAt(name)); };
  const auto bits = [&](std::initializer_list<const char*> names) {
    Bitboard set = 0;
    for (const char* name : names) set |= SquareBit(sq(name));
    return set;
  };
  // between excludes both endpoints and is empty for adjacent squares; line is the whole rank,
  // file or diagonal through both squares.
  EXPECT_EQ(t.between[sq("a1")][sq("d4")], bits({"b2", "c3"}));
  EXPECT_EQ(t.between[sq("e1")][sq("e2")], 0u);
  EXPECT_EQ(t.between[sq("b1")][sq("c3")], 0u);  // a knight's jump: no line
  EXPECT_EQ(t.line[sq("b1")][sq("c3")], 0u);
  EXPECT_EQ(t.line[sq("c3")][sq("e5")], bits({"a1", "b2", "c3", "d4", "e5", "f6", "g7", "h8"}));
  EXPECT_EQ(t.line[sq("h1")][sq("c1")], bits({"a1", "b1", "c1", "d1", "e1", "f1", "g1", "h1"}));
}

// The sets kept beside a position through random games, every kind of move included, always
// equal the sets read afresh from the board.
TEST(BitboardsTest, SetsKeptBesideTheMovesMatchTheBoard) {
  // A fixed seed makes the thirty games the same on every run.
  std::mt19937 random(5);
  const char* starts[] = {
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w - - 0 1",
      "4k3/1P4P1/8/8/8/8/1p4p1/4K3 w - - 0 1",
  };
  auto position = std::make_unique<EnginePosition>();
  int moves = 0;
  for (int game = 0; game < 30; ++game) {
    const FenPosition start = testing::Fen(starts[game % 3]);
    LoadPosition(*position, start.snapshot, start.side);
    BoardBits bits = ReadBoardBits(*position);
    Army side = start.side;
    for (int ply = 0; ply < 100; ++ply) {
      const int count = GenerateMoves(*position, side);
      if (count == 0) break;
      const EngineMove move = position->moveList[random() % static_cast<unsigned>(count)];
      // A chosen move that takes a king ends the game before it is made.
      if (move.captured == kKing) break;
      const TouchedContents before = ContentsBefore(*position, move);
      MakeMove(*position, move);
      UpdateBoardBits(bits, before, *position);
      const BoardBits read = ReadBoardBits(*position);
      ASSERT_EQ(bits.byArmy, read.byArmy) << MoveText(move);
      ASSERT_EQ(bits.byKind, read.byKind) << MoveText(move);
      // Sides are opposite signs, so negation passes the move.
      side = static_cast<Army>(-side);
      ++moves;
    }
  }
  // Thirty games of at most 100 plies allow 3000 moves; more than 1000 ensures most games ran
  // long.
  EXPECT_GT(moves, 1000);
}

}  // namespace
}  // namespace vellara
