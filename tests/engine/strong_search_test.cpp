// The strong search as a plain function: mates found, limits kept, levels' root choice, the
// exchange test, the evaluation's symmetry, progress where no rule ends a game, and its
// fixed benchmark's signature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/ladder.h"
#include "engine/strong_bench.h"
#include "engine/strong_eval.h"
#include "engine/strong_search.h"

namespace vellara {
namespace {

ChessBoard Board(const std::string& fen, RuleSet rules = RuleSet::kGame, bool vellara = false) {
  BoardFenResult result = ChessBoard::FromFen(fen, rules, vellara);
  EXPECT_TRUE(result.board.has_value()) << fen << ": " << result.error;
  return result.board.value_or(ChessBoard());
}

SearchOutcome SearchDepth(const ChessBoard& board, int depth) {
  Searcher searcher(4);
  SearchLimits limits;
  limits.depth = depth;
  return searcher.Search(board, limits);
}

struct MateCase {
  const char* fen;
  bool vellara;
  const char* move;
  int mateIn;  // moves; 0 for no mate expected
};

const MateCase kMates[] = {
    {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", false, "d1d8", 1},  // back rank
    {"r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w - - 4 4", false, "h5f7", 1},
    // The queen's knight jump mates only in Vellara Mode.
    {"6rk/6pp/8/8/8/8/8/K4Q2 w - - 0 1", true, "f1f7", 1},
    // Two quiet rook moves: the ladder mate.
    {"7k/8/8/8/8/8/R7/1R4K1 w - - 0 1", false, "b1b7", 2},
};

TEST(StrongSearchTest, FindsMates) {
  for (const MateCase& c : kMates) {
    SCOPED_TRACE(c.fen);
    const SearchOutcome outcome = SearchDepth(Board(c.fen, RuleSet::kGame, c.vellara), 6);
    EXPECT_EQ(ChessBoard::MoveText(outcome.best), c.move);
    EXPECT_TRUE(IsMateScore(outcome.score));
    EXPECT_EQ(MateInMoves(outcome.score), c.mateIn);
  }
  // Without Vellara Mode the same queen move is no mate.
  const SearchOutcome plain = SearchDepth(Board("6rk/6pp/8/8/8/8/8/K4Q2 w - - 0 1"), 4);
  EXPECT_FALSE(IsMateScore(plain.score));
}

TEST(StrongSearchTest, NoMoveWhenTheGameIsOver) {
  const SearchOutcome mated = SearchDepth(Board("R5k1/5ppp/8/8/8/8/5PPP/6K1 b - - 0 1"), 3);
  EXPECT_FALSE(mated.best);
  EXPECT_EQ(mated.score, -kMateScore);
  const SearchOutcome stalemated = SearchDepth(Board("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"), 3);
  EXPECT_FALSE(stalemated.best);
  EXPECT_EQ(stalemated.score, 0);
}

TEST(StrongSearchTest, KeepsItsLimits) {
  const ChessBoard board = Board("startpos");
  Searcher searcher(4);
  SearchLimits nodes;
  nodes.nodes = 5000;
  const SearchOutcome limited = searcher.Search(board, nodes);
  EXPECT_LT(limited.nodes, 5000u + 2048u);
  EXPECT_TRUE(limited.best);

  // Stopped before it begins: still a legal move to play.
  const std::atomic<bool> stop{true};
  const SearchOutcome stopped = searcher.Search(board, SearchLimits{}, &stop);
  EXPECT_TRUE(stopped.best);
  EXPECT_LT(stopped.nodes, 2048u);

  SearchLimits only;
  only.depth = 5;
  only.searchMoves = {Board("startpos").ParseMove("a2a3")};
  EXPECT_EQ(ChessBoard::MoveText(searcher.Search(board, only).best), "a2a3");
}

TEST(StrongSearchTest, RepeatsExactlyAfterNewGame) {
  const ChessBoard board = Board("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w - - 2 3");
  Searcher searcher(4);
  SearchLimits limits;
  limits.depth = 7;
  const SearchOutcome first = searcher.Search(board, limits);
  searcher.NewGame();
  const SearchOutcome second = searcher.Search(board, limits);
  EXPECT_EQ(first.nodes, second.nodes);
  EXPECT_EQ(first.pv, second.pv);
}

// Without repetition or fifty-move rules, the side ahead must still get somewhere: the
// search plays both sides of king and queen against king until mate.
TEST(StrongSearchTest, MatesWithKingAndQueenUnderTheGamesRules) {
  ChessBoard board = Board("8/8/3k4/8/8/8/8/4K2Q w - - 0 1");
  Searcher white(4);
  Searcher black(4);
  SearchLimits limits;
  limits.nodes = 20000;
  int plies = 0;
  for (; plies < 80; ++plies) {
    const SearchOutcome outcome = (plies % 2 == 0 ? white : black).Search(board, limits);
    if (!outcome.best) break;
    ASSERT_TRUE(board.MakeMove(outcome.best));
  }
  EXPECT_TRUE(board.InCheck() && !board.HasLegalMove()) << board.Fen() << " after " << plies;
}

struct ExchangeCase {
  const char* fen;
  const char* move;
  int threshold;
  bool holds;
};

const ExchangeCase kExchanges[] = {
    {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 100, true},   // a free pawn
    {"4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 1, false},  // pawn for pawn
    {"4k3/8/2p5/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", 0, true},
    {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 0, false},    // queen for a pawn
    {"3rk3/8/8/3p4/8/8/3R4/3RK3 w - - 0 1", "d2d5", 100, true},  // the rook behind counts
    {"3rk3/3r4/8/3p4/8/8/3R4/4K3 w - - 0 1", "d2d5", 0, false},  // defended twice
    {"4k3/8/2p5/3p4/8/2N5/8/4K3 w - - 0 1", "c3d5", 0, false},   // knight for a pawn
};

TEST(StrongSearchTest, ExchangeTest) {
  for (const ExchangeCase& c : kExchanges) {
    SCOPED_TRACE(std::string(c.fen) + " " + c.move);
    ChessBoard board = Board(c.fen);
    const Move move = board.ParseMove(c.move);
    ASSERT_TRUE(move);
    EXPECT_EQ(SeeAtLeast(board, move, c.threshold), c.holds);
  }
}

// The same position with colours swapped and the board turned must score the same for the
// side to move.
std::string Mirrored(const std::string& fen) {
  const auto space = fen.find(' ');
  std::string ranks = fen.substr(0, space);
  std::string out;
  std::size_t end = ranks.size();
  for (;;) {
    const std::size_t slash = ranks.rfind('/', end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    if (!out.empty()) out += '/';
    out += ranks.substr(begin, end - begin);
    if (slash == std::string::npos) break;
    end = slash;
  }
  for (char& c : out)
    if (std::isalpha(static_cast<unsigned char>(c)))
      c = static_cast<char>(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c)
                                                                        : std::toupper(c));
  return out + (fen[space + 1] == 'w' ? " b - - 0 1" : " w - - 0 1");
}

TEST(StrongSearchTest, EvaluationIsTheSameForBothColours) {
  const char* const fens[] = {
      "startpos",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w - - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 b - - 0 10",
      "8/8/4k3/8/2p5/8/B2P2K1/8 w - - 0 1",
      "8/8/3k4/8/8/8/8/4K2Q w - - 0 1",
  };
  for (const bool vellara : {false, true}) {
    for (const char* fen : fens) {
      const std::string text = fen == std::string("startpos")
                                   ? "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"
                                   : fen;
      SCOPED_TRACE(text + " / " + Mirrored(text));
      EXPECT_EQ(EvaluateStrong(Board(text, RuleSet::kGame, vellara)),
                EvaluateStrong(Board(Mirrored(text), RuleSet::kGame, vellara)));
    }
  }
}

TEST(StrongSearchTest, VellaraQueenIsWorthMore) {
  const std::string fen = "4k3/8/8/8/3Q4/8/8/4K3 w - - 0 1";
  EXPECT_GT(EvaluateStrong(Board(fen, RuleSet::kGame, true)),
            EvaluateStrong(Board(fen, RuleSet::kGame, false)));
}

// A level choosing among good root moves still plays a legal move, and never one far
// worse than the best: with a piece hanging it takes it.
TEST(StrongSearchTest, LowLevelsTakeAHangingQueen) {
  const ChessBoard board = Board("rnb1kbnr/pppp1ppp/8/4p3/4P2q/5N2/PPPP1PPP/RNBQKB1R w - - 0 3");
  for (const Level& level : kLadder) {
    SCOPED_TRACE(level.name);
    Searcher searcher(4);
    searcher.SetStyle(level.Style(42));
    SearchLimits limits = level.Limits();
    limits.nodes = std::min<std::uint64_t>(limits.nodes, 200000);
    EXPECT_EQ(ChessBoard::MoveText(searcher.Search(board, limits).best), "f3h4");
  }
}

// The fixed benchmark's node count: any change to the search or the evaluation shows here
// (and must be measured before its new value is written down).
TEST(StrongSearchTest, BenchSignature) {
  EXPECT_EQ(RunStrongBench({}), 193586u);
}

}  // namespace
}  // namespace vellara
