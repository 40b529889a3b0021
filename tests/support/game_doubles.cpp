/*
 * Implements the match test doubles and board helpers. ScriptedAnalysis counts restarts and stops,
 * and answers BestMove from a one-shot scripted move or the first legal move of the board it
 * points at. FindMove goes through the engine's position, while ReplayedHistory applies the
 * history to a plain snapshot by hand. MatchTest's helpers drive the match through clicks, clock
 * seconds and thinking ticks.
 */
#include "game_doubles.h"

#include <memory>

#include "engine/position.h"

namespace vellara::testing {

void FakeTimer1::Enable() {
  // Counts only a disabled-to-enabled change, so two enables in a row count as one fresh period.
  if (!enabled) ++freshPeriods;
  enabled = true;
}

void ScriptedAnalysis::Restart(int limit) {
  ++restarts;
  running = true;
  finished = false;
  stepLimit = limit;
  level = nullptr;
}

void ScriptedAnalysis::RestartLevel(const Level& chosen) {
  Restart(0);
  // Set after Restart(0), which clears the level; the other order would lose it.
  level = &chosen;
}

void ScriptedAnalysis::Stop() {
  ++stops;
  running = false;
  finished = false;
}

std::optional<EngineMove> ScriptedAnalysis::BestMove() {
  // Withholding wins over a scripted move, which then stays for a later call.
  if (withhold) return std::nullopt;
  if (scripted) {
    const EngineMove move = *scripted;
    scripted.reset();
    return move;
  }
  if (board == nullptr) return std::nullopt;
  const BoardCopy copy = CopyGameBoard(*board);
  const auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, copy.snapshot, copy.side, copy.rule);
  // No legal move, as in mate or stalemate, gives nullopt.
  if (MoveCount(*position) == 0) return std::nullopt;
  return MoveAt(*position, 0);
}

std::optional<EngineMove> FindMove(const Match& match, int from, int to, int kind) {
  const auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, match.Board().Squares, match.Board().SideToMove, match.Rule());
  std::optional<EngineMove> found;
  // The last match is kept, not the first. With kind 0 any promotion matches, so the last
  // promotion listed is returned.
  for (int i = 0; i < MoveCount(*position); ++i) {
    const EngineMove move = MoveAt(*position, i);
    if (CellToSquare(move.from) != from || CellToSquare(move.to) != to) continue;
    if (kind != 0 && move.kind != kind) continue;
    found = move;
  }
  return found;
}

void SetUpBoard(Match& match, std::initializer_list<Placed> pieces, Army side) {
  BoardSnapshot squares{};
  for (const Placed& p : pieces)
    squares[static_cast<std::size_t>(Sq(p.square) - 1)] = static_cast<std::int8_t>(p.code);
  match.StartGameFrom(squares, side);
}

BoardSnapshot ReplayedHistory(const Match& match, const BoardSnapshot& start) {
  BoardSnapshot squares = start;
  const MoveHistory& history = match.History();
  for (int i = 0; i < history.Current; ++i) {
    const EngineMove& move = history.Entries[static_cast<std::size_t>(i)];
    const int from = CellToSquare(move.from) - 1;
    const int to = CellToSquare(move.to) - 1;
    // The moving piece's sign picks its side. The piece is then written as move.kind, which covers
    // a promotion.
    const int sign = squares[static_cast<std::size_t>(from)] > 0 ? 1 : -1;
    squares[static_cast<std::size_t>(to)] = static_cast<std::int8_t>(sign * move.kind);
    squares[static_cast<std::size_t>(from)] = 0;
    // Castling also moves the rook. From e1, index 60, the king-side rook leaves 63 (h1) for 61
    // (f1); the queen-side rook leaves 56 (a1) for 59 (d1).
    if (move.kind == kKing && move.special != 0) {
      const bool kingSide = to > from;
      const int corner = kingSide ? from + 3 : from - 4;
      const int beside = kingSide ? from + 1 : from - 1;
      squares[static_cast<std::size_t>(corner)] = 0;
      squares[static_cast<std::size_t>(beside)] = static_cast<std::int8_t>(sign * kRook);
    }
  }
  return squares;
}

void MatchTest::Seconds(int count) {
  for (int i = 0; i < count; ++i) {
    // Seconds that arrive while the timer is disabled are dropped, as the window would deliver
    // none.
    if (timer.enabled) match.ClockTick();
  }
}

void MatchTest::Ticks(int count) {
  for (int i = 0; i < count; ++i) match.AdvanceThinking();
}

void MatchTest::PlayerMove(int from, int to) {
  ClickSquare(from);
  ClickSquare(to);
  FinishSlides();
}

}  // namespace vellara::testing
