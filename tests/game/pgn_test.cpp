// SAN, the PGN record and reading a pasted FEN or PGN back into a position.
#include "game/pgn.h"

#include <gtest/gtest.h>

#include "engine/fen.h"
#include "engine/notation.h"
#include "game/game_record.h"
#include "game/san.h"
#include "pgn_games.h"

namespace vellara {
namespace {

using testing::PlayGame;

// An empty fixture that groups the SAN, PGN and paste tests.
class PgnTest : public ::testing::Test {};

// moves are coordinates, and san has the expected text for each move in order. vellara plays and
// names the moves with Vellara Mode on.
struct SanCase {
  const char* fen;
  std::vector<std::string> moves;
  std::vector<std::string> san;
  bool vellara = false;
};

TEST_F(PgnTest, SanNamesEveryMoveTheWayReadersExpectAndReadsItBack) {
  // The disambiguation cases follow from the boards. With knights on b1 and g1, only Nbd2 needs a
  // file. With rooks on a3 and a1, R3a2 needs a rank. With queens on a4, h4 and a1, each can reach
  // d4, and a4 shares a file with one queen and a rank with the other, so only the full square a4
  // names it.
  const SanCase cases[] = {
      {"startpos", {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, {"e4", "e5", "Nf3", "Nc6", "Bb5"}},
      {"startpos",
       {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"},
       {"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7#"}},
      {"4k3/8/8/8/8/8/8/1N2K1N1 w - - 0 1", {"g1f3", "e8d7", "b1d2"}, {"Nf3", "Kd7", "Nbd2"}},
      {"4k3/8/8/8/8/R7/8/R3K3 w - - 0 1",
       {"a3a2", "e8d7", "a2b2", "d7c6", "b2b1"},
       {"R3a2", "Kd7", "Rb2", "Kc6", "Rbb1"}},
      {"5k2/8/8/8/Q6Q/8/8/Q3K3 w - - 0 1", {"a4d4"}, {"Qa4d4"}},
      {"1r2k3/P7/8/8/8/8/6p1/4K3 w - - 0 1",
       {"a7b8q", "e8f7", "e1d2", "g2g1n"},
       {"axb8=Q+", "Kf7", "Kd2", "g1=N"}},
      {"r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w - - 0 1", {"e1g1", "e8c8"}, {"O-O", "O-O-O"}},
      {"3r2k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", {"d8d1"}, {"Rd1#"}},
      {"7k/8/6Q1/8/8/8/8/K7 w - - 0 1", {"g6f7"}, {"Qf7"}},  // stalemate: no mark
      // Vellara Mode: the queen's jumps, and the check one gives.
      {"startpos",
       {"d1c3", "e7e5", "c3d5", "g8f6", "d5c7"},
       {"Qc3", "e5", "Qd5", "Nf6", "Qxc7+"},
       true},
  };
  for (const SanCase& c : cases) {
    // The player is always the Blondes here. An empty name means a coordinate move was not legal
    // on that board.
    const testing::TestGame t = PlayGame("case", c.fen, c.moves, kBlondes, c.vellara);
    ASSERT_FALSE(t.name.empty()) << c.fen;
    BoardSnapshot board = t.game.start;
    Army side = t.game.startSide;
    std::vector<std::string> san;
    for (const EngineMove& m : t.game.moves) {
      // SanText and ParseSan get the same rule, so Vellara jumps are both written and read under
      // that mode.
      const VellaraRule rule = VellaraRule::Fixed(c.vellara);
      san.push_back(SanText(board, side, m, rule));
      // Each SAN must parse back to the identical EngineMove on the same board, before that move
      // is applied.
      const std::optional<EngineMove> parsed = ParseSan(board, side, san.back(), rule);
      EXPECT_TRUE(parsed && *parsed == m) << san.back() << " does not name its move again";
      board = ApplyGameMove(board, side, m);
      side = static_cast<Army>(-side);
    }
    // The lists are compared whole after the loop, so a wrong count or order shows in one message.
    EXPECT_EQ(san, c.san) << c.fen;
  }
}

// Reading accepts extra disambiguation, a capture mark without a capture, annotation marks, zero
// castling and coordinates. It gives no move for an illegal, ambiguous or incomplete token.
TEST_F(PgnTest, SanReadingIsLenientButNeverGuesses) {
  struct Case {
    const char* fen;
    const char* token;
    const char* move;  // coordinates, or "" for no move
  };
  const Case cases[] = {
      {"startpos", "Nf3", "g1f3"},
      {"startpos", "Ngf3", "g1f3"},
      {"startpos", "Ng1f3", "g1f3"},
      {"startpos", "e4!?", "e2e4"},
      {"startpos", "Nxf3", "g1f3"},
      {"startpos", "e5", ""},
      {"startpos", "Qd3", ""},
      {"startpos", "xyz", ""},
      {"startpos", "", ""},
      {"startpos", "N", ""},
      {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nd2", ""},  // two knights: ambiguous
      {"r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w - - 0 1", "0-0", "e1g1"},
      {"r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w - - 0 1", "O-O-O+", "e1c1"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "axb8N", "a7b8n"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "axb8=R", "a7b8r"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "axb8", "a7b8q"},  // no piece: a queen
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a8=B", "a7a8b"},
      // Coordinates, whatever piece moves; a promotion's letter in either case.
      {"startpos", "g1f3", "g1f3"},
      {"startpos", "e2e4", "e2e4"},
      {"startpos", "g1g3", ""},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8N", "a7b8n"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8", "a7a8q"},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8k", ""},
      {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "e1e2q", ""},
  };
  for (const Case& c : cases) {
    // value() throws when the FEN fails to parse, so every case FEN here must be valid.
    const FenPosition position = ParseFen(c.fen).position.value();
    const std::optional<EngineMove> move = ParseSan(position.snapshot, position.side, c.token);
    // An empty expected move string, tested by its first character, means the token must give no
    // move.
    if (*c.move == 0) {
      EXPECT_FALSE(move) << c.token;
    } else {
      ASSERT_TRUE(move) << c.token;
      EXPECT_EQ(CoordinateText(*move), c.move) << c.token;
    }
  }
}

TEST_F(PgnTest, RecordCarriesTagsRulesAndResult) {
  testing::TestGame mate =
      PlayGame("mate", "startpos", {"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"});
  const std::string pgn = WritePgn(mate.game);
  // Compares the tag section up to and including the first blank line, so tag order matters as
  // well as content.
  EXPECT_EQ(pgn.substr(0, pgn.find("\n\n") + 2),
            "[Event \"Vellara Chess\"]\n[Site \"?\"]\n[Date \"2024.05.17\"]\n[Round \"-\"]\n"
            "[White \"Player\"]\n[Black \"Computer\"]\n[Result \"1-0\"]\n"
            "[Variant \"Vellara Chess\"]\n\n");
  EXPECT_NE(pgn.find("{Vellara Chess rules: no en passant;"), std::string::npos);
  // White's mating move on the fourth move number, with the mate sign.
  EXPECT_NE(pgn.find("4. Qxf7#"), std::string::npos) << pgn;
  EXPECT_EQ(pgn.substr(pgn.size() - 4), "1-0\n");
  // Every line must be at most 79 characters. The text ends in '\n', so the last find hits it and
  // at reaches the size.
  for (std::size_t at = 0, next; at < pgn.size(); at = next + 1) {
    next = pgn.find('\n', at);
    EXPECT_LE(next - at, 79u) << pgn.substr(at, next - at);
  }

  struct Case {
    const char* fen;
    std::vector<std::string> moves;
    Army player;
    bool vellara;
    const char* result;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  // The cases cover these rules. A Brunettes player swaps the White and Black tags. A non-standard
  // start adds SetUp and FEN. Stalemate is scored a draw. Vellara Mode shows in the Variant tag.
  // The written FEN carries KQkq castling rights even though the given FEN had "-", so castling
  // comes from the board.
  const Case cases[] = {
      {"3r2k1/8/8/8/8/8/5PPP/6K1 b - - 0 1",
       {"d8d1"},
       kBrunettes,
       false,
       "0-1",
       {"[White \"Computer\"]", "[Black \"Player\"]", "[SetUp \"1\"]",
        "[FEN \"3r2k1/8/8/8/8/8/5PPP/6K1 b - - 0 1\"]", "1... Rd1# 0-1"},
       {"Vellara Mode"}},
      {"7k/8/6Q1/8/8/8/8/K7 w - - 0 1",
       {"g6f7"},
       kBlondes,
       false,
       "1/2-1/2",
       {"[Result \"1/2-1/2\"]", "1. Qf7 1/2-1/2"},
       {}},
      {"7k/8/8/8/8/8/8/K6q b - - 0 1",
       {"h1d5"},
       kBlondes,
       true,
       "*",
       {"[Variant \"Vellara Chess, Vellara Mode\"]", "Vellara Mode: queens also jump"},
       {}},
      {"startpos", {}, kBlondes, false, "*", {"} *\n"}, {"SetUp", "FEN"}},
      {"r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1",
       {},
       kBlondes,
       false,
       "*",
       {"[FEN \"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1\"]"},
       {}},
  };
  for (const Case& c : cases) {
    const testing::TestGame t = PlayGame("case", c.fen, c.moves, c.player, c.vellara);
    ASSERT_FALSE(t.name.empty()) << c.fen;
    const std::string text = WritePgn(t.game);
    // PgnResult is checked on its own, apart from the Result tag in the text.
    EXPECT_EQ(PgnResult(t.game), c.result) << c.fen;
    for (const char* p : c.present) EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;
    for (const char* a : c.absent) EXPECT_EQ(text.find(a), std::string::npos) << a << "\n" << text;
  }
}

// Every test game in both modes is written as PGN and pasted back. The paste must end on the same
// board and side to move.
TEST_F(PgnTest, PastedPgnGivesItsFinalPositionAsItsFenWould) {
  for (bool vellara : {false, true}) {
    const VellaraRule rule = VellaraRule::Fixed(vellara);
    std::vector<testing::TestGame> games = testing::ScriptedGames(vellara);
    for (testing::TestGame& g : testing::RandomGames(vellara)) games.push_back(std::move(g));
    for (const testing::TestGame& g : games) {
      Army side = g.game.startSide;
      BoardSnapshot board = g.game.start;
      for (const EngineMove& m : g.game.moves) {
        board = ApplyGameMove(board, side, m);
        side = static_cast<Army>(-side);
      }
      // Pasting refuses positions the game cannot play. The scholar's mate ends with the Brunettes
      // having no legal move, so that game is expected to give no position.
      const bool playable = PlayabilityProblem(board, side, rule).empty();
      const PastedPosition pasted = ReadPastedPosition(WritePgn(g.game), rule);
      ASSERT_EQ(pasted.position.has_value(), playable) << g.name << ": " << pasted.error;
      if (!playable) continue;
      EXPECT_EQ(pasted.position->snapshot, board) << g.name;
      EXPECT_EQ(pasted.position->side, side) << g.name;
    }
  }
}

TEST_F(PgnTest, PasteReadsFenAndForeignPgnAndRefusesWhatTheGameCannotPlay) {
  struct Case {
    const char* text;
    const char* fen;    // the position taken, or nullptr
    const char* error;  // the refusal, when no position
  };
  // The cases cover several reading rules. A FEN paste is trimmed and loses its castling and en
  // passant fields. Comments, variations and NAGs are skipped. With two games pasted, only the
  // first is read, from its own FEN tag.
  const Case cases[] = {
      {"  rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n",
       "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b - - 0 1", nullptr},
      {"1. e4 e5 2. Nf3 {a comment} Nc6 (2... d6 3. d4) 3. Bb5 $1 a6 *",
       "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w - - 0 1", nullptr},
      {"[Event \"x\"]\n[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\n\n1. O-O Kd7 1-0\n[Event "
       "\"y\"]\n1. a4",
       "8/3k4/8/8/8/8/8/5RK1 w - - 0 1", nullptr},
      {"", nullptr, "the clipboard holds no text"},
      {"hello there", nullptr, "FEN board has an unknown piece 'h'"},
      {"4k3/8/8/8/8/8/8/4K3/8 w - - 0 1", nullptr, "FEN board has more than 8 ranks"},
      {"4k3/8/8/8/8/8/8/4KK2 w - - 0 1", nullptr, "the Blondes have 2 kings"},
      {"8/8/8/8/8/8/8/4K3 w - - 0 1", nullptr, "the Brunettes have no king"},
      {"4k3/8/8/8/8/8/8/P3K3 w - - 0 1", nullptr, "a pawn stands on the first or last rank"},
      {"p3k3/8/8/8/8/8/8/4K3 w - - 0 1", nullptr, "a pawn stands on the first or last rank"},
      {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", nullptr, "only the two kings are left"},
      {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", nullptr, "the Brunettes have no legal move"},
      {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", nullptr, "the Brunettes are in check but not to move"},
      {"qqqqkqqq/qqqqqqqq/q7/8/8/8/8/4K3 w - - 0 1", nullptr,
       "the Brunettes have more than 16 pieces"},
      {"1. e4 e5 2. Ke2 Qh4 3. Kxe5", nullptr, "PGN move 3. Kxe5 cannot be played here"},
      {"[FEN \"8/8 w\"]\n1. e4", nullptr, "PGN FEN tag: FEN board does not have 8 full ranks"},
      // En passant is not in this game.
      {"1. e4 Nf6 2. e5 d5 3. exd6", nullptr, "PGN move 3. exd6 cannot be played here"},
      {"[Variant \"Vellara Chess, Vellara Mode\"]\n1. Qc3", nullptr,
       "PGN move 1. Qc3 cannot be played here (Vellara Mode is off)"},
  };
  for (const Case& c : cases) {
    // This uses the default rule. The last case shows that a Vellara Mode Variant tag does not
    // turn jumps on.
    const PastedPosition pasted = ReadPastedPosition(c.text);
    if (c.fen != nullptr) {
      ASSERT_TRUE(pasted.position) << c.text << ": " << pasted.error;
      // The position is compared through ToFen, so both the board and the side to move must match.
      EXPECT_EQ(ToFen(pasted.position->snapshot, pasted.position->side), c.fen) << c.text;
    } else {
      EXPECT_FALSE(pasted.position) << c.text;
      EXPECT_EQ(pasted.error, c.error) << c.text;
    }
  }
}

}  // namespace
}  // namespace vellara
