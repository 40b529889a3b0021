// The strong search's board: move generation against published standard counts and
// against the game's own generator, hash keys kept in step by make and unmake, FEN reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/chess_board.h"
#include "engine/perft.h"
#include "test_support.h"

namespace vellara {
namespace {

ChessBoard Board(const std::string& fen, RuleSet rules = RuleSet::kStandard, bool vellara = false) {
  BoardFenResult result = ChessBoard::FromFen(fen, rules, vellara);
  EXPECT_TRUE(result.board.has_value()) << fen << ": " << result.error;
  return result.board.value_or(ChessBoard());
}

struct PerftCase {
  const char* fen;
  int depth;
  std::uint64_t leaves;
};

// Standard chess: the chessprogramming wiki's perft positions 1-6 and positions built
// around en passant (a capture that would expose the king, a discovered check through the
// captured pawn), each count equal to Stockfish 15.1's `go perft`.
const PerftCase kStandardCases[] = {
    {"startpos", 4, 197281},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
    {"8/8/8/8/k2Pp2Q/8/8/3K4 b - d3 0 1", 4, 20471},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", 3, 21637},
    {"3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 4, 10138},
    {"8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 4, 13931},
};

TEST(ChessBoardTest, StandardCountsEqualThePublishedOnes) {
  for (const PerftCase& c : kStandardCases) {
    SCOPED_TRACE(c.fen);
    ChessBoard board = Board(c.fen);
    EXPECT_EQ(PerftCount(board, c.depth), c.leaves);
  }
}

// Under the game's rules the board must count exactly as the game's own generator does,
// in both modes of the queen.
TEST(ChessBoardTest, GameRulesCountAsTheGamesGenerator) {
  const char* const fens[] = {
      "startpos",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w - - 0 1",
      "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w - - 0 3",
      "4K2R/8/8/8/3k4/8/8/r6r w - - 0 1",
      "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1",
      "4k3/8/8/3q4/8/8/8/R3K2R w - - 0 1",
  };
  for (const bool vellara : {false, true}) {
    for (const char* fen : fens) {
      SCOPED_TRACE(std::string(fen) + (vellara ? " (Vellara Mode)" : ""));
      ChessBoard board = Board(fen, RuleSet::kGame, vellara);
      auto position = testing::Load(fen, vellara);
      EXPECT_EQ(PerftCount(board, 3), Perft(*position, testing::Fen(fen).side, 3));
    }
  }
}

// Walks a line of moves, checking at every step that the incrementally kept key equals the
// key of the same position read afresh, and that taking everything back restores the start.
TEST(ChessBoardTest, KeysFollowMakeAndUnmake) {
  for (const RuleSet rules : {RuleSet::kStandard, RuleSet::kGame}) {
    const std::string start =
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    ChessBoard board = Board(start, rules);
    const std::uint64_t startKey = board.Key();
    std::uint64_t choice = 12345;
    int played = 0;
    for (; played < 120; ++played) {
      MoveBuffer moves;
      board.GenerateLegalMoves(moves);
      if (moves.count == 0) break;
      choice = choice * 6364136223846793005ull + 1442695040888963407ull;
      ASSERT_TRUE(board.MakeMove(moves.moves[(choice >> 33) % moves.count]));
      EXPECT_EQ(board.Key(), Board(board.Fen(), rules).Key()) << board.Fen();
    }
    for (int i = 0; i < played; ++i) board.UnmakeMove();
    EXPECT_EQ(board.Key(), startKey);
    EXPECT_EQ(board.Fen(), Board(start, rules).Fen());
  }
}

TEST(ChessBoardTest, RefusesBoardsItCannotPlay) {
  const char* const bad[] = {
      "",
      "garbage",
      "8/8/8/8/8/8/8/8 w - - 0 1",                     // no kings
      "4k3/8/8/8/8/8/8/4KK2 w - - 0 1",                // two white kings
      "4k3/8/8/8/8/8/8/4K3 x - - 0 1",                 // no side
      "4k3/8/8/8/8/8/8/4K4 w - - 0 1",                 // nine files
      "4k3/8/8/8/8/8/8 w - - 0 1",                     // seven ranks
      "4k3/8/8/8/8/8/8/4K2P w - - 0 1",                // a pawn on the first rank
      "4k3/8/8/8/8/8/8/4K2R b - - 0 1 extra",          // seven fields
      "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1",               // the side not to move in check
      "4k3/8/8/8/8/8/8/4K3 w X - 0 1",                 // castling letter
      "4k3/8/8/8/8/8/8/4K3 w - e5 0 1",                // en-passant rank
      "QQQQQQQQ/QQQQQQQQ/QQk5/8/8/8/8/4K3 w - - 0 1",  // seventeen white pieces
  };
  for (const char* fen : bad) {
    const BoardFenResult result = ChessBoard::FromFen(fen, RuleSet::kStandard, false);
    EXPECT_FALSE(result.board.has_value()) << fen;
    EXPECT_FALSE(result.error.empty()) << fen;
  }
}

TEST(ChessBoardTest, ReadsMovesInCoordinates) {
  ChessBoard board = Board("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6 0 1");
  EXPECT_EQ(board.ParseMove("e5d6").Type(), MoveType::kEnPassant);
  EXPECT_EQ(board.ParseMove("e1g1").Type(), MoveType::kCastling);
  EXPECT_EQ(board.ParseMove("e1h1"), board.ParseMove("e1g1"));  // king takes own rook
  EXPECT_FALSE(board.ParseMove("e1e3"));
  EXPECT_FALSE(board.ParseMove("zz"));
  ChessBoard promoting = Board("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
  const Move knight = promoting.ParseMove("a7a8n");
  ASSERT_TRUE(knight);
  EXPECT_EQ(knight.Promotion(), kKnight);
  EXPECT_EQ(ChessBoard::MoveText(knight), "a7a8n");
  // Under the game's rules there is no en passant.
  EXPECT_FALSE(Board("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", RuleSet::kGame).ParseMove("e5d6"));
}

TEST(ChessBoardTest, TheGamesSnapshotReadsAsItsFen) {
  const FenPosition parsed =
      testing::Fen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b - - 0 1");
  const ChessBoard board = ChessBoard::FromSnapshot(parsed.snapshot, parsed.side, false);
  EXPECT_EQ(board.Fen(), "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b - - 0 1");
  EXPECT_EQ(board.Snapshot(), parsed.snapshot);
  EXPECT_EQ(board.Rules(), RuleSet::kGame);
}

}  // namespace
}  // namespace vellara
