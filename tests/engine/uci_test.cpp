// A UCI session as a GUI drives it: the handshake, a game of moves, stop during go infinite
// with isready answered while searching, and garbage that must cost nothing but a line on
// the error sink. Also two searchers side by side on two threads.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ladder.h"
#include "engine/uci.h"

namespace vellara {
namespace {

class UciTest : public ::testing::Test {
 protected:
  UciSession session{[this](std::string_view line) { Record(out_, line); },
                     [this](std::string_view line) { Record(errors_, line); },
                     UciSession::Config{64, "test"}};

  std::vector<std::string> Out() {
    const std::lock_guard lock(mutex_);
    return out_;
  }
  std::vector<std::string> Errors() {
    const std::lock_guard lock(mutex_);
    return errors_;
  }
  // The first output line from `from` on that starts with `prefix`; waits for it (a bound
  // against a hang, not a claim about speed).
  std::string WaitFor(const std::string& prefix, std::size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
      const std::vector<std::string> lines = Out();
      for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].rfind(prefix, 0) == 0) return lines[i];
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return "(no line starting with " + prefix + ")";
  }
  // The move of a bestmove line, checked to be legal in `board`.
  static std::string BestMove(const std::string& line, ChessBoard board) {
    const std::string move = line.substr(std::string("bestmove ").size());
    EXPECT_TRUE(board.ParseMove(move)) << line;
    return move;
  }

 private:
  void Record(std::vector<std::string>& lines, std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines.emplace_back(line);
  }
  std::mutex mutex_;
  std::vector<std::string> out_;
  std::vector<std::string> errors_;
};

ChessBoard Standard(const std::string& fen) {
  return ChessBoard::FromFen(fen, RuleSet::kStandard, false).board.value_or(ChessBoard());
}

TEST_F(UciTest, Handshake) {
  session.Handle("uci");
  const std::vector<std::string> lines = Out();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "id name Vellara Chess test");
  EXPECT_EQ(lines.back(), "uciok");
  const auto has = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("option name Hash type spin default 16 min 1 max 64"));
  EXPECT_TRUE(has("option name UCI_LimitStrength type check default false"));
  EXPECT_TRUE(has("option name UCI_Elo type spin default " + std::to_string(kLadder.back().rating) +
                  " min " + std::to_string(kLadder.front().rating) + " max " +
                  std::to_string(kLadder.back().rating)));
  EXPECT_TRUE(has("option name Vellara Mode type check default false"));
  EXPECT_TRUE(has("option name Game Rules type check default false"));
  session.Handle("isready");
  EXPECT_EQ(Out().back(), "readyok");
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(session.Handle("quit"));
}

TEST_F(UciTest, PlaysAGameOfMoves) {
  session.Handle("uci");
  session.Handle("ucinewgame");
  std::string moves = "position startpos moves";
  ChessBoard board = Standard("startpos");
  for (int ply = 0; ply < 8; ++ply) {
    session.Handle(moves);
    const std::size_t from = Out().size();
    session.Handle("go wtime 2000 btime 2000 winc 10 binc 10 depth 5");
    session.WaitForSearch();
    const std::string move = BestMove(WaitFor("bestmove", from), board);
    board.MakeMove(board.ParseMove(move));
    moves += " " + move;
  }
  // An info line carries what a GUI shows.
  const std::string info = WaitFor("info depth 5");
  for (const char* field : {" seldepth ", " score cp ", " nodes ", " nps ", " time ", " pv "})
    EXPECT_NE(info.find(field), std::string::npos) << info << " lacks" << field;
  EXPECT_TRUE(Errors().empty());
}

TEST_F(UciTest, StandardRulesByDefaultGameRulesOnRequest) {
  // En passant exists in standard chess, so the move list plays on to the mate.
  const std::string line = "position fen 4k3/8/8/3pP3/8/8/8/4K2R w K d6 0 1 moves e5d6 e8d8";
  session.Handle(line);
  session.Handle("go depth 3");
  session.WaitForSearch();
  EXPECT_TRUE(Errors().empty());
  session.Handle("setoption name Game Rules value true");
  session.Handle(line);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("e5d6"), std::string::npos);
  // A mate is reported as one.
  session.Handle("position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1");
  const std::size_t from = Out().size();
  session.Handle("go depth 4");
  session.WaitForSearch();
  EXPECT_EQ(WaitFor("bestmove", from), "bestmove d1d8");
  EXPECT_NE(WaitFor("info depth 1", from).find("score mate 1"), std::string::npos);
}

TEST_F(UciTest, StopDuringGoInfinite) {
  session.Handle("position startpos moves d2d4");
  session.Handle("go infinite");
  WaitFor("info depth 3");
  // While it thinks it still answers.
  const std::size_t before = Out().size();
  session.Handle("isready");
  EXPECT_EQ(WaitFor("readyok", before), "readyok");
  for (const std::string& line : Out()) EXPECT_NE(line.rfind("bestmove", 0), 0u) << line;
  session.Handle("stop");
  BestMove(WaitFor("bestmove"),
           Standard("rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1"));
  // A new search after the stop, and quit in the middle of another.
  session.Handle("go infinite");
  EXPECT_FALSE(session.Handle("quit"));
}

TEST_F(UciTest, LimitedStrengthPlaysTheLadder) {
  session.Handle("setoption name UCI_LimitStrength value true");
  session.Handle("setoption name UCI_Elo value 100");  // below the lowest: the lowest level
  session.Handle("position startpos");
  session.Handle("go movetime 5000");
  session.WaitForSearch();
  BestMove(WaitFor("bestmove"), Standard("startpos"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(UciTest, GarbageCostsALineAtMost) {
  const char* const garbage[] = {
      "xyzzy",
      "position",
      "position fen",
      "position fen rnbqkbnr/pppppppp/8/8 w",
      "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
      "position startpos moves e2e5",
      "go depth banana",
      "go nodes -4",
      "setoption name Hash value many",
      "setoption name Vellara Mode value perhaps",
      "setoption name No Such Option value 1",
      "setoption name UCI_Elo",
      "\x01\x02\xff",
  };
  for (const char* line : garbage) {
    SCOPED_TRACE(line);
    const std::size_t before = Errors().size();
    EXPECT_TRUE(session.Handle(line));
    session.Handle("stop");  // a go whose limits were garbage searches without limits
    EXPECT_LE(Errors().size(), before + 1);
  }
  for (const char* quiet : {"", "   ", "debug on", "ponderhit"}) EXPECT_TRUE(session.Handle(quiet));
  // Still in working order: the last good position is searched.
  const std::size_t from = Out().size();
  session.Handle("go depth 2");
  session.WaitForSearch();
  EXPECT_NE(WaitFor("bestmove", from), "bestmove 0000");
}

// Two searchers on two threads give exactly what each gives alone: they share nothing.
TEST(SearchersSideBySide, SameResultsAsAlone) {
  const std::string fens[2] = {
      "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
  };
  SearchLimits limits;
  limits.depth = 8;
  SearchOutcome alone[2];
  for (int i = 0; i < 2; ++i) alone[i] = Searcher(8).Search(Standard(fens[i]), limits);
  SearchOutcome together[2];
  std::thread first([&] { together[0] = Searcher(8).Search(Standard(fens[0]), limits); });
  std::thread second([&] { together[1] = Searcher(8).Search(Standard(fens[1]), limits); });
  first.join();
  second.join();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(together[i].nodes, alone[i].nodes);
    EXPECT_EQ(together[i].pv, alone[i].pv);
    EXPECT_EQ(together[i].score, alone[i].score);
  }
}

}  // namespace
}  // namespace vellara
