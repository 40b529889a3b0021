// The strong search: iterative deepening with aspiration windows over a principal-variation
// alpha-beta search with a transposition table, null-move pruning, late-move reductions,
// check extensions and a quiescence search pruned by static exchange. A Searcher is a value
// that owns its table and counters; two can search side by side.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/chess_board.h"
#include "engine/transposition.h"

namespace vellara {

inline constexpr int kMaxPly = 100;
inline constexpr int kMateScore = 32000;  // mate at the root; minus the plies to it
inline constexpr int kMateBound = kMateScore - kMaxPly;
inline constexpr int kInfinity = 32500;

constexpr bool IsMateScore(int score) {
  return score >= kMateBound || score <= -kMateBound;
}
// Moves (not plies) to the mate, positive when the side to move mates.
constexpr int MateInMoves(int score) {
  return score > 0 ? (kMateScore - score + 1) / 2 : -(kMateScore + score) / 2;
}

// What stops a search: whichever limit comes first. Zero means no such limit.
struct SearchLimits {
  int depth = kMaxPly - 1;
  std::uint64_t nodes = 0;
  std::chrono::milliseconds softTime{0};  // no new iteration begins after it
  std::chrono::milliseconds hardTime{0};  // the search stops at once
  std::vector<Move> searchMoves;          // the root moves allowed; empty for all
};

// How a level plays below full strength. Everything is decided by hashes of the seed and
// the position, so a search repeats exactly for the same seed.
struct PlayStyle {
  int blindPercent = 0;  // inside the tree, share of far-reaching captures not seen
  int rootMargin = 0;    // root moves this close to the best count as good enough
  int naturalBonus = 0;  // preference among those for developing and central moves
  std::uint64_t seed = 0;
};

struct SearchReport {
  int depth = 0;
  int selectiveDepth = 0;
  int score = 0;
  std::uint64_t nodes = 0;
  std::chrono::milliseconds time{0};
  std::vector<Move> pv;
};

struct SearchOutcome {
  Move best;  // no move when the side to move has none
  int score = 0;
  int depth = 0;
  std::uint64_t nodes = 0;
  std::vector<Move> pv;
};

class Searcher {
 public:
  using Reporter = std::function<void(const SearchReport&)>;

  explicit Searcher(std::size_t hashMegabytes = 16);

  void ResizeTable(std::size_t megabytes) { table_.Resize(megabytes); }
  // Forgets the table and the move-ordering statistics: the next search repeats exactly.
  void NewGame();
  void SetStyle(const PlayStyle& style) { style_ = style; }

  // Searches `board` within `limits`. `stop`, when given, ends the search as soon as it is
  // set; `report` hears each finished iteration.
  SearchOutcome Search(const ChessBoard& board, const SearchLimits& limits,
                       const std::atomic<bool>* stop = nullptr, const Reporter& report = {});

 private:
  int Negamax(int alpha, int beta, int depth, int ply, bool nullAllowed);
  int Quiesce(int alpha, int beta, int ply);
  void ScoreMoves(const MoveBuffer& moves, std::array<int, kMaxMoves>& scores, Move tableMove,
                  int ply) const;
  bool Overlooked(Move move) const;
  int NaturalBonus(Move move) const;
  Move ChooseAmongGood(const std::vector<std::pair<Move, int>>& rootScores, int best) const;
  bool TimeUp();
  void UpdatePv(int ply, Move move);

  TranspositionTable table_;
  PlayStyle style_;
  ChessBoard board_;
  const std::atomic<bool>* stop_ = nullptr;
  bool aborted_ = false;
  SearchLimits limits_;
  std::chrono::steady_clock::time_point start_;
  std::uint64_t nodes_ = 0;
  int selectiveDepth_ = 0;
  std::vector<Move> rootMoves_;
  std::vector<std::pair<Move, int>> rootScores_;  // filled when the style keeps a margin
  std::array<std::array<Move, 2>, kMaxPly + 1> killers_{};
  std::array<std::array<std::array<int, 64>, 64>, 2> history_{};
  std::array<std::array<Move, kMaxPly + 1>, kMaxPly + 1> pv_{};
  std::array<int, kMaxPly + 1> pvLength_{};
  std::array<std::array<std::uint8_t, 64>, 64> reductions_{};
};

// Static exchange: whether the exchange the move starts on its target square wins at least
// `threshold` centipawns for the mover, both sides taking with their least valuable piece.
bool SeeAtLeast(const ChessBoard& board, Move move, int threshold);

}  // namespace vellara
