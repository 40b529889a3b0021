/*
 * Runs a ladder level's search on its own thread and turns its results into the game's move
 * records, notation and score units. Start builds the board, sets the level's style and launches
 * the thread. Each depth report and the final outcome pass through Publish. Publish writes the
 * move, text and variant together under publishLock_, and the getters copy under the same lock, so
 * readers see one consistent set. Stop sets the shared flag and joins, so two searches never run
 * at once.
 */
#include "engine/level_analysis.h"

#include <algorithm>

#include "engine/notation.h"

namespace vellara {
namespace {

// The game's score units: a pawn is 16; a mate 1000 less the plies to it.
std::int32_t GameScore(int score) {
  // Mates keep their distance in plies, so kMateScore - 3 becomes 997. Other scores scale by
  // 16/100 (250 becomes 40) and are clamped to ±900, below any mate.
  if (score >= kMateBound) return 1000 - (kMateScore - score);
  if (score <= -kMateBound) return -1000 + (kMateScore + score);
  return std::clamp(score * 16 / 100, -900, 900);
}

}  // namespace

EngineMove ToEngineMove(ChessBoard& board, Move move) {
  EngineMove out;
  out.from = CellOf(move.From());
  out.to = CellOf(move.To());
  out.kind = static_cast<std::uint8_t>(
      move.Type() == MoveType::kPromotion ? move.Promotion() : KindOf(board.PieceOn(move.From())));
  out.captured = static_cast<std::uint8_t>(board.CapturedKind(move));
  out.special = move.Type() == MoveType::kPromotion || move.Type() == MoveType::kCastling ? 1 : 0;
  if (board.InCheck()) out.flags |= kFlagInCheck;
  // A capture is good when the captured kind number is at least the mover's (for a promotion, the
  // new kind).
  if (out.captured >= out.kind && out.captured != 0) out.flags |= kFlagGoodCapture;
  // Played and unmade only to test for check; an illegal move leaves the board as it was and gets
  // no check flag.
  if (board.MakeMove(move)) {
    if (board.InCheck()) out.flags |= kFlagGivesCheck;
    board.UnmakeMove();
  }
  return out;
}

std::string VariantTextOf(const ChessBoard& root, const std::vector<Move>& line, int score) {
  ChessBoard board = root;
  std::string text;
  for (const Move move : line) {
    text += MoveText(ToEngineMove(board, move)) + " ";
    if (!board.MakeMove(move)) break;
  }
  return text + " " + ScoreText(GameScore(score));
}

void LevelAnalysis::Start(const BoardSnapshot& snapshot, Army side, bool vellaraMode,
                          const Level& level, std::uint64_t seed) {
  Stop();
  {
    const std::lock_guard lock(publishLock_);
    bestMove_.reset();
  }
  stop_ = false;
  finished_ = false;
  ChessBoard board = ChessBoard::FromSnapshot(snapshot, side, vellaraMode);
  searcher_.SetStyle(level.Style(seed));
  thread_ = std::thread([this, board, limits = level.Limits()] {
    const SearchOutcome outcome = searcher_.Search(
        board, limits, &stop_,
        [this, &board](const SearchReport& report) { Publish(board, report.pv, report.score); });
    // After a stop nothing more is published and finished_ stays false.
    if (stop_.load()) return;
    if (!outcome.best) {
      const std::lock_guard lock(publishLock_);
      ChessBoard decided = board;
      // No best move means no legal move: mate when in check, otherwise stalemate.
      text_ = decided.InCheck() ? "Mate" : "Draw";
      variant_ = {};
    } else {
      // The level's own choice may differ from the line's first move.
      std::vector<Move> line = outcome.pv;
      if (line.empty() || line.front() != outcome.best) line = {outcome.best};
      Publish(board, line, outcome.score);
    }
    finished_ = true;
  });
}

void LevelAnalysis::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  finished_ = false;
}

void LevelAnalysis::Publish(const ChessBoard& root, const std::vector<Move>& line, int score) {
  if (line.empty()) return;
  ChessBoard board = root;
  PublishedVariant variant{
      root.Snapshot(), root.SideToMove() == kWhiteColour ? kBlondes : kBrunettes, {}};
  for (const Move move : line) {
    variant.moves.push_back(ToEngineMove(board, move));
    if (!board.MakeMove(move)) break;
  }
  std::string text = VariantTextOf(root, line, score);
  const std::lock_guard lock(publishLock_);
  bestMove_ = variant.moves.front();
  text_ = std::move(text);
  variant_ = std::move(variant);
}

std::optional<EngineMove> LevelAnalysis::BestMove() {
  const std::lock_guard lock(publishLock_);
  return bestMove_;
}

std::string LevelAnalysis::VariantText() {
  const std::lock_guard lock(publishLock_);
  return text_;
}

PublishedVariant LevelAnalysis::Variant() {
  const std::lock_guard lock(publishLock_);
  return variant_;
}

}  // namespace vellara
