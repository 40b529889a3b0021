// levels_bench: the figures behind the computer's levels, through the game's own analysis
// thread (clock-seeded evaluation noise, nice 10, step limits as the game sets them).
//
//   levels_bench steps [MAX]
//       On each bench position: the time from the start of an analysis to the end of each
//       deepening step 1..MAX (default 4), which is how long a level of that many steps
//       thinks there.
//   levels_bench match STEPS_A STEPS_B GAMES [--seed N] [--plies N] [--ceiling S]
//       GAMES games of a player whose analysis ends after STEPS_A steps against one of
//       STEPS_B steps, colours alternating. Each pair of games starts from the same
//       opening of four random legal plies (drawn from the seed), A with the Blondes in
//       the first game of the pair and with the Brunettes in the second. A move comes when
//       its steps complete or after the ceiling (default the game's), whichever is first.
//       A game ends by checkmate, stalemate or bare kings, as in the game; after --plies
//       half-moves (default 300) it is adjudicated on material: a lead of at least a minor
//       piece (48) wins, anything less is a draw.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/analysis.h"
#include "engine/bench_positions.h"
#include "engine/board_provider.h"
#include "engine/fen.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "game/levels.h"

namespace {

using namespace vellara;
using Clock = std::chrono::steady_clock;

// The program's one analysis (large: on the heap).
const std::unique_ptr<Analysis> ownedAnalysis = std::make_unique<Analysis>();
Analysis& analysis = *ownedAnalysis;

constexpr int kPieceValues[] = {0, 16, 48, 48, 80, 144, 0};
constexpr int kOpeningPlies = 4;
constexpr int kMinorPiece = 48;

int Fail(const std::string& message) {
  std::fprintf(stderr, "levels_bench: %s\n", message.c_str());
  return 2;
}

std::optional<long> Number(std::string_view text, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int RunSteps(int maxSteps) {
  std::printf("%-16s", "position");
  for (int step = 1; step <= maxSteps; ++step)
    std::printf("  step %d (%2d,%d)", step, 7 + step, 1 + step);
  std::printf("\n");
  std::vector<double> worst(static_cast<std::size_t>(maxSteps), 0.0);
  for (const BenchPosition& bench : kBenchPositions) {
    const FenResult fen = ParseFen(bench.fen);
    if (!fen.position) return Fail(std::string(bench.name) + ": " + fen.error);
    FixedBoardProvider board(fen.position->snapshot, fen.position->side);
    analysis.SetGameBoard(&board);
    const auto start = Clock::now();
    analysis.StartAnalysis(maxSteps);
    std::vector<double> at(static_cast<std::size_t>(maxSteps), 0.0);
    int seen = 0;
    while (seen < maxSteps) {
      const int done = analysis.CompletedAnalysisSteps();
      const double now = SecondsSince(start);
      for (; seen < done && seen < maxSteps; ++seen) at[static_cast<std::size_t>(seen)] = now;
      if (analysis.AnalysisFinished() && seen >= done) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    analysis.StopAnalysis();
    analysis.SetGameBoard(nullptr);
    std::printf("%-16s", bench.name);
    for (int step = 0; step < maxSteps; ++step) {
      const double seconds = at[static_cast<std::size_t>(step)];
      std::printf("  %13.3f", seconds);
      worst[static_cast<std::size_t>(step)] =
          std::max(worst[static_cast<std::size_t>(step)], seconds);
    }
    std::printf("\n");
  }
  std::printf("%-16s", "slowest");
  for (const double seconds : worst) std::printf("  %13.3f", seconds);
  std::printf("\n");
  return 0;
}

// The board as the game keeps it, with the game's way of applying a move.
struct GameBoard {
  BoardSnapshot squares{};
  Army side = kBlondes;

  void Play(const EngineMove& move) {
    const int from = CellToSquare(move.from);
    const int to = CellToSquare(move.to);
    const int code = side * move.kind;
    squares[static_cast<std::size_t>(to - 1)] = static_cast<std::int8_t>(code);
    squares[static_cast<std::size_t>(from - 1)] = 0;
    // The castling rook: a king from its e-square onto its c- or g-square.
    const int home = side == kBlondes ? 61 : 5;
    if (move.kind == kKing && from == home && (to == home - 2 || to == home + 2)) {
      const int corner = to > from ? home + 3 : home - 4;
      const int beside = to > from ? home + 1 : home - 1;
      squares[static_cast<std::size_t>(corner - 1)] = 0;
      squares[static_cast<std::size_t>(beside - 1)] = static_cast<std::int8_t>(side * kRook);
    }
    side = static_cast<Army>(-side);
  }

  int Material() const {  // the Blondes' lead
    int sum = 0;
    for (const std::int8_t code : squares) {
      const int value = kPieceValues[std::abs(code)];
      sum += code > 0 ? value : -value;
    }
    return sum;
  }
};

struct MatchOptions {
  int stepsA = 0;
  int stepsB = 0;
  int games = 0;
  std::uint64_t seed = 1;
  int plies = 300;
  double ceiling = kLevelCeilingTicks / 60.0;
};

// The move of an analysis limited to `steps`, cut off at the ceiling.
std::optional<EngineMove> Think(GameBoard& game, int steps, double ceiling, double& slowest) {
  FixedBoardProvider provider(game.squares, game.side);
  analysis.SetGameBoard(&provider);
  const auto start = Clock::now();
  analysis.StartAnalysis(steps);
  while (!analysis.AnalysisFinished() && SecondsSince(start) < ceiling)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  std::optional<EngineMove> move = analysis.EngineBestMove();
  analysis.StopAnalysis();
  analysis.SetGameBoard(nullptr);
  slowest = std::max(slowest, SecondsSince(start));
  return move;
}

// 1 the Blondes win, -1 the Brunettes win, 0 a draw; `how` says why.
int PlayGame(GameBoard game, int blondesSteps, int brunettesSteps, const MatchOptions& options,
             int& plies, std::string& how, double& slowest) {
  auto position = std::make_unique<EnginePosition>();
  for (plies = 0;; ++plies) {
    LoadPosition(*position, game.squares, game.side);
    if (position->State == kCheckmate) {
      how = "mate";
      return -game.side;
    }
    if (position->State == kDraw) {
      how = MoveCount(*position) == 0 ? "stalemate" : "bare kings";
      return 0;
    }
    if (plies >= options.plies) {
      const int lead = game.Material();
      how = "adjudicated, material " + std::to_string(lead);
      return lead >= kMinorPiece ? 1 : lead <= -kMinorPiece ? -1 : 0;
    }
    const int steps = game.side == kBlondes ? blondesSteps : brunettesSteps;
    const std::optional<EngineMove> move = Think(game, steps, options.ceiling, slowest);
    if (!move) {
      how = "no move published";
      return 0;
    }
    game.Play(*move);
  }
}

GameBoard Opening(std::mt19937_64& random) {
  GameBoard game;
  game.squares = kStartSnapshot;
  auto position = std::make_unique<EnginePosition>();
  for (int ply = 0; ply < kOpeningPlies; ++ply) {
    LoadPosition(*position, game.squares, game.side);
    const auto count = static_cast<std::uint64_t>(MoveCount(*position));
    game.Play(MoveAt(*position, static_cast<int>(random() % count)));
  }
  return game;
}

int RunMatch(const MatchOptions& options) {
  std::mt19937_64 random(options.seed);
  double scoreA = 0;
  int wins = 0, losses = 0, draws = 0;
  double slowest = 0;
  GameBoard opening;
  for (int g = 0; g < options.games; ++g) {
    if (g % 2 == 0) opening = Opening(random);
    const bool aBlondes = g % 2 == 0;
    int plies = 0;
    std::string how;
    const int result =
        PlayGame(opening, aBlondes ? options.stepsA : options.stepsB,
                 aBlondes ? options.stepsB : options.stepsA, options, plies, how, slowest);
    const int forA = aBlondes ? result : -result;
    if (forA > 0) ++wins, scoreA += 1;
    if (forA < 0) ++losses;
    if (forA == 0) ++draws, scoreA += 0.5;
    std::printf("game %2d  A (%d steps) as %-9s  %s  %3d plies  %s   opening %s\n", g + 1,
                options.stepsA, aBlondes ? "Blondes" : "Brunettes",
                forA > 0   ? "A wins"
                : forA < 0 ? "B wins"
                           : "draw  ",
                plies, how.c_str(), ToFen(opening.squares, opening.side).c_str());
    std::fflush(stdout);
  }
  std::printf(
      "match: A (%d steps) %.1f - %.1f B (%d steps) in %d games: +%d -%d =%d; longest "
      "thought %.2f s\n",
      options.stepsA, scoreA, options.games - scoreA, options.stepsB, options.games, wins, losses,
      draws, slowest);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return Fail("usage: levels_bench steps [MAX] | match A B GAMES [options]");
  if (words[0] == "steps") {
    const auto max = words.size() > 1 ? Number(words[1], 1, 8) : std::optional<long>(4);
    if (!max) return Fail("steps: MAX must be 1..8");
    return RunSteps(static_cast<int>(*max));
  }
  if (words[0] == "match") {
    if (words.size() < 4) return Fail("match needs STEPS_A STEPS_B GAMES");
    MatchOptions options;
    const auto a = Number(words[1], 1, 8), b = Number(words[2], 1, 8);
    const auto games = Number(words[3], 1, 10000);
    if (!a || !b || !games) return Fail("match: steps 1..8, games 1..10000");
    options.stepsA = static_cast<int>(*a);
    options.stepsB = static_cast<int>(*b);
    options.games = static_cast<int>(*games);
    for (std::size_t i = 4; i + 1 < words.size(); i += 2) {
      if (words[i] == "--seed") {
        const auto seed = Number(words[i + 1], 0, 1L << 40);
        if (!seed) return Fail("--seed needs a number");
        options.seed = static_cast<std::uint64_t>(*seed);
      } else if (words[i] == "--plies") {
        const auto plies = Number(words[i + 1], 10, 2000);
        if (!plies) return Fail("--plies must be 10..2000");
        options.plies = static_cast<int>(*plies);
      } else if (words[i] == "--ceiling") {
        const auto ceiling = Number(words[i + 1], 1, 600);
        if (!ceiling) return Fail("--ceiling must be 1..600 seconds");
        options.ceiling = static_cast<double>(*ceiling);
      } else {
        return Fail("unknown option '" + words[i] + "'");
      }
    }
    if ((words.size() - 4) % 2 != 0) return Fail("an option lacks its value");
    return RunMatch(options);
  }
  return Fail("unknown command '" + words[0] + "'");
}
