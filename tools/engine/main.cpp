// vellara-engine: the engine's command line.
//
//   vellara-engine perft DEPTH [FEN|startpos] [--divide] [--vellara] [--standard]
//   vellara-engine bench [--strong]
//   vellara-engine analyse [FEN|startpos] [--seconds S] [--vellara]
//   vellara-engine uci
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "about.h"
#include "engine/analysis.h"
#include "engine/bench_positions.h"
#include "engine/fen.h"
#include "engine/notation.h"
#include "engine/perft.h"
#include "engine/random.h"
#include "engine/search.h"
#include "engine/strong_bench.h"
#include "engine/uci.h"

namespace {

using namespace vellara;
using Clock = std::chrono::steady_clock;

// The program's one analysis (large: on the heap).
const std::unique_ptr<Analysis> ownedAnalysis = std::make_unique<Analysis>();
// Namespace-scope reference to the heap analysis, built during static initialisation and kept for
// the whole run. bench and analyse both use it, so what one command leaves in it, such as the
// fixed seed or the game board, is reset by that command.
Analysis& analysis = *ownedAnalysis;

// The short usage printed for the word "help". --help and -h are answered earlier by
// AnswerAboutOption with the full text, and malformed command lines only get a hint to try --help.
constexpr const char* kUsage =
    "usage: vellara-engine perft DEPTH [FEN|startpos] [--divide] [--vellara] [--standard]\n"
    "       vellara-engine bench [--strong]\n"
    "       vellara-engine analyse [FEN|startpos] [--seconds S] [--vellara]\n"
    "       vellara-engine uci\n";

// Prints the message, prefixed with the program name, to standard error and returns 2, the status
// the help text gives for a malformed command line, so callers can write return Fail(...).
int Fail(const std::string& message) {
  std::cerr << "vellara-engine: " << message << "\n";
  return 2;
}

// Accepts only a plain decimal number that fills the whole text and lies within [low, high].
// from_chars takes no leading spaces or plus sign, and the end check rejects trailing characters.
// For perft's range 0..20, "5" passes while "5x", "+5", "-1" and "21" give nullopt.
std::optional<long> ParseNumber(std::string_view text, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// Options and position shared by perft and analyse; each command reads only the fields it uses, so
// perft ignores seconds and analyse ignores divide and standard. A non-empty error means parsing
// stopped at the offending word.
struct Arguments {
  std::string position = "startpos";
  bool positionGiven = false;  // a position word came, even an empty one
  bool divide = false;
  bool vellara = false;
  bool standard = false;
  std::optional<std::string> seconds;
  std::string error;
};

// Words that are not options form the position; a FEN comes as one argument or several.
Arguments ParseArguments(const std::vector<std::string>& words) {
  Arguments args;
  std::string position;
  // Options may come before, between or after the position words. A repeated flag is harmless, and
  // a second --seconds replaces the first.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--divide") {
      args.divide = true;
    } else if (word == "--vellara") {
      args.vellara = true;
    } else if (word == "--standard") {
      args.standard = true;
    } else if (word == "--seconds") {
      if (i + 1 >= words.size()) {
        args.error = "--seconds needs a value";
        return args;
      }
      // The next word is taken as the value even if it starts with "--"; analyse checks the value
      // later.
      args.seconds = words[++i];
    } else if (word.starts_with("--")) {
      args.error = "unknown option '" + word + "'";
      return args;
    } else {
      // Position words are joined with single spaces, so FEN fields given as separate arguments
      // become one FEN string. For example, the words "8/8/8/8/8/8/8/K6k" and "w" become
      // "8/8/8/8/8/8/8/K6k w".
      if (args.positionGiven) position += ' ';
      position += word;
      args.positionGiven = true;
    }
  }
  // An empty or blank position word is no position: the parser refuses it.
  if (args.positionGiven) args.position = position;
  return args;
}

// The engine's piece lists hold one king per army in slot 1: a board with two kings of one
// army, or none, would give wrong counts and searches, and the game never builds one.
std::string KingCountError(const BoardSnapshot& snapshot) {
  // Counts kKing codes as the white king and -kKing codes as the black one over the whole
  // snapshot. White is checked first, so a board wrong in both armies reports only white. An empty
  // string means both counts are exactly one.
  int blondes = 0;
  int brunettes = 0;
  for (const std::int8_t code : snapshot) {
    if (code == kKing) ++blondes;
    if (code == -kKing) ++brunettes;
  }
  if (blondes != 1)
    return "the position needs exactly one white king, it has " + std::to_string(blondes);
  if (brunettes != 1)
    return "the position needs exactly one black king, it has " + std::to_string(brunettes);
  return {};
}

// Parses the position argument and refuses boards the engine cannot hold.
FenResult ReadPosition(const std::string& text) {
  // ParseFen's error passes through unchanged. Only a parsed position is then checked for its
  // kings, and a failure replaces the position with nullopt and the king message.
  FenResult fen = ParseFen(text);
  if (!fen.position) return fen;
  std::string kings = KingCountError(fen.position->snapshot);
  if (!kings.empty()) return {std::nullopt, std::move(kings)};
  return fen;
}

// Standard chess: en passant and castling rights as the FEN gives them.
int RunStandardPerft(int depth, const Arguments& args) {
  // This path does not go through ReadPosition's king check. ChessBoard::FromFen takes castling
  // rights and en passant from the FEN itself.
  BoardFenResult fen = ChessBoard::FromFen(args.position, RuleSet::kStandard, args.vellara);
  if (!fen.board) return Fail(fen.error);
  ChessBoard& board = *fen.board;
  const auto start = Clock::now();
  std::uint64_t nodes = 0;
  // Each root move is made, counted one ply shallower and unmade before the next, so the board is
  // back at the root for every move. At depth 0 there is no ply to divide, and the whole board is
  // counted instead.
  if (args.divide && depth > 0) {
    MoveBuffer moves;
    board.GenerateLegalMoves(moves);
    for (int i = 0; i < moves.count; ++i) {
      board.MakeMove(moves.moves[i]);
      const std::uint64_t count = PerftCount(board, depth - 1);
      board.UnmakeMove();
      std::cout << ChessBoard::MoveText(moves.moves[i]) << " " << count << "\n";
      nodes += count;
    }
  } else {
    nodes = PerftCount(board, depth);
  }
  // Leaves per second is printed as 0 when the clock shows no elapsed time, which avoids a
  // division by zero on very shallow counts.
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::fprintf(stdout, "time %.3f s, %.0f leaves/s\n", seconds,
               seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
  std::cout << "nodes " << nodes << std::endl;
  return 0;
}

int RunPerft(const std::vector<std::string>& words) {
  if (words.empty()) return Fail("perft needs a depth");
  const auto depth = ParseNumber(words[0], 0, 20);
  if (!depth) return Fail("perft depth must be a whole number from 0 to 20");
  const Arguments args = ParseArguments({words.begin() + 1, words.end()});
  if (!args.error.empty()) return Fail(args.error);
  // --standard is decided before the position is read, so in that mode the FEN goes only to
  // ChessBoard::FromFen.
  if (args.standard) return RunStandardPerft(static_cast<int>(*depth), args);
  const FenResult fen = ReadPosition(args.position);
  if (!fen.position) return Fail(fen.error);
  // The side to move from the FEN is passed both to loading and to counting.
  auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, fen.position->snapshot, fen.position->side,
               VellaraRule::Fixed(args.vellara));
  const auto start = Clock::now();
  std::uint64_t nodes = 0;
  if (args.divide) {
    for (const auto& [move, count] :
         PerftDivide(*position, fen.position->side, static_cast<int>(*depth))) {
      std::cout << MoveText(move) << " (" << CoordinateText(move) << ") " << count << "\n";
      nodes += count;
    }
  } else {
    nodes = Perft(*position, fen.position->side, static_cast<int>(*depth));
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::fprintf(stdout, "time %.3f s, %.0f leaves/s\n", seconds,
               seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
  std::cout << "nodes " << nodes << std::endl;
  return 0;
}

int RunBench() {
  // A fixed seed makes the analysis's random choices repeatable, so runs of the same build over
  // the same positions can be compared. The seed is cleared again after the last position.
  analysis.Random().SetFixedSeed(kBenchSeed);
  AlphaBeta& searcher = analysis.Searcher();
  std::uint64_t totalNodes = 0;
  std::uint64_t totalEvaluations = 0;
  double totalSeconds = 0;
  int index = 0;
  for (const BenchPosition& bench : kBenchPositions) {
    const FenResult fen = ParseFen(bench.fen);
    if (!fen.position) return Fail("bench position " + std::to_string(index) + ": " + fen.error);
    // Counters are zeroed for each position, so each printed line shows that position's own nodes
    // and evaluations.
    analysis.Counters() = {};
    const auto start = Clock::now();
    auto stepStart = start;
    double lastStepSeconds = 0;
    // The callback runs once per completed step, resetting the step clock each time. After the
    // run, lastStepSeconds holds the time of the final step alone, and bestLine is read from the
    // searcher the analysis used.
    analysis.RunFixedSteps(fen.position->snapshot, fen.position->side, kBenchSteps, [&](int) {
      const auto now = Clock::now();
      lastStepSeconds = std::chrono::duration<double>(now - stepStart).count();
      stepStart = now;
    });
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const SearchCounters counts = analysis.Counters();
    std::printf(
        "%2d %-15s nodes %9llu  evaluations %10llu  time %7.3f s  last step %7.3f s  nps %9.0f  "
        "%s\n",
        ++index, bench.name, static_cast<unsigned long long>(counts.nodes),
        static_cast<unsigned long long>(counts.evaluations), seconds, lastStepSeconds,
        seconds > 0 ? static_cast<double>(counts.nodes) / seconds : 0.0, searcher.bestLine.c_str());
    totalNodes += counts.nodes;
    totalEvaluations += counts.evaluations;
    totalSeconds += seconds;
  }
  analysis.Random().SetFixedSeed(std::nullopt);
  std::printf("total: nodes %llu evaluations %llu time %.3f s nps %.0f\n",
              static_cast<unsigned long long>(totalNodes),
              static_cast<unsigned long long>(totalEvaluations), totalSeconds,
              totalSeconds > 0 ? static_cast<double>(totalNodes) / totalSeconds : 0.0);
  // The signature repeats the total node count as a single number to compare between runs and
  // builds.
  std::printf("signature %llu\n", static_cast<unsigned long long>(totalNodes));
  return 0;
}

// The strong search at a fixed depth on the bench positions.
int PrintStrongBench() {
  double totalSeconds = 0;
  int index = 0;
  // RunStrongBench calls the lambda once per bench position and returns the total node count.
  // Seconds are summed here from the per-line times. The principal variation is printed move by
  // move, each followed by a space.
  const std::uint64_t total = RunStrongBench([&](const StrongBenchLine& line) {
    totalSeconds += line.seconds;
    std::string pv;
    for (const Move move : line.result.pv) pv += ChessBoard::MoveText(move) + " ";
    std::printf("%2d %-15s nodes %9llu  time %7.3f s  nps %9.0f  score %6d  %s\n", ++index,
                line.name, static_cast<unsigned long long>(line.result.nodes), line.seconds,
                line.seconds > 0 ? static_cast<double>(line.result.nodes) / line.seconds : 0.0,
                line.result.score, pv.c_str());
  });
  std::printf("total: nodes %llu time %.3f s nps %.0f\n", static_cast<unsigned long long>(total),
              totalSeconds, totalSeconds > 0 ? static_cast<double>(total) / totalSeconds : 0.0);
  std::printf("signature %llu\n", static_cast<unsigned long long>(total));
  return 0;
}

// The UCI protocol on standard input and output until quit or the end of the input.
int RunUci() {
  // Unsyncing the C++ streams from C stdio speeds up line reading. Output still uses std::endl, so
  // each reply is flushed as soon as it is written.
  std::ios::sync_with_stdio(false);
  // Every line goes out whole and flushed under the session's lock; reading a command must
  // not flush standard output as well, from this thread, while a search writes its lines.
  std::cin.tie(nullptr);
  UciSession::Config config;
  config.version = AboutVersion();
  // The first callback sends protocol lines to standard output; the second sends diagnostics to
  // standard error.
  UciSession session([](std::string_view line) { std::cout << line << std::endl; },
                     [](std::string_view line) { std::cerr << line << std::endl; }, config);
  // Handle returns false once the session is over, which ends the program at once with status 0.
  for (std::string line; std::getline(std::cin, line);)
    if (!session.Handle(line)) return 0;
  // Piped input ends at once: a "go depth N" before the end still gets its answer.
  session.FinishInput();
  // A final quit closes the session the same way as when it arrives on the input.
  session.Handle("quit");
  return 0;
}

int RunAnalyse(const std::vector<std::string>& words) {
  const Arguments args = ParseArguments(words);
  if (!args.error.empty()) return Fail(args.error);
  // Default of 3 seconds, as the help text says.
  double seconds = 3;
  if (args.seconds) {
    try {
      std::size_t used = 0;
      // stod skips leading spaces, but used must reach the end of the text, so "2s" fails. The
      // negated range test also rejects NaN, which fails every comparison. The thrown
      // invalid_argument and stod's own exceptions all end in the same message.
      seconds = std::stod(*args.seconds, &used);
      if (used != args.seconds->size() || !(seconds > 0 && seconds <= 86400))
        throw std::invalid_argument("");
    } catch (const std::exception&) {
      return Fail("--seconds must be a number above 0 and at most 86400");
    }
  }
  const FenResult fen = ReadPosition(args.position);
  if (!fen.position) return Fail(fen.error);
  // The board is a local object, so it is detached from the long-lived analysis before this
  // function returns.
  FixedBoardProvider board(fen.position->snapshot, fen.position->side,
                           VellaraRule::Fixed(args.vellara));
  analysis.SetGameBoard(&board);
  analysis.StartAnalysis();
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  std::string shown;
  // Polls every 20 ms until the deadline. The variant text is printed only when it differs from
  // the last printed text, numbered by the completed step count plus one at that moment.
  while (Clock::now() < deadline) {
    const std::string text = analysis.EngineVariantText();
    if (text != shown) {
      const int step = analysis.CompletedAnalysisSteps() + 1;
      std::cout << "step " << step << " (" << 7 + step << ", " << 1 + step << "): " << text
                << std::endl;
      shown = text;
    }
    if (text == "Mate" || text == "Draw") break;  // decided: the analysis has ended
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The analysis is stopped before its best move is read, and the board is detached only after
  // that read.
  analysis.StopAnalysis();
  const std::optional<EngineMove> best = analysis.EngineBestMove();
  analysis.SetGameBoard(nullptr);
  std::cout << "completed steps " << analysis.CompletedAnalysisSteps() << "\n";
  // When there is no best move, "(none)" is printed in its place.
  std::cout << "bestmove " << (best ? CoordinateText(*best) : std::string("(none)")) << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // --help, -h and --version are answered before anything else, looking only at the first
  // argument.
  if (const auto status = vellara::AnswerAboutOption(argc, argv)) return *status;
  // words holds the arguments without the program name. The command is then removed from it, so
  // each Run function gets only its own arguments.
  std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return Fail("no command given (try --help)");
  const std::string command = words[0];
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  words.erase(words.begin());
  if (command == "perft") return RunPerft(words);
  if (command == "bench") {
    // bench accepts either no arguments or the single word --strong; anything else, including
    // --strong twice, is an error.
    if (words.size() == 1 && words[0] == "--strong") return PrintStrongBench();
    if (!words.empty()) return Fail("bench takes only --strong");
    return RunBench();
  }
  if (command == "uci") return RunUci();
  // Both spellings, analyse and analyze, are accepted.
  if (command == "analyse" || command == "analyze") return RunAnalyse(words);
  return Fail("unknown command '" + command + "' (try --help)");
}
