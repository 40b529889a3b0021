/*
 * Runs an iterative-deepening alpha-beta search over a private copy of the board. Search sets up
 * the limits and root moves and calls Negamax once or several times per depth, and Negamax hands
 * each leaf to Quiesce, which follows captures (or every evasion in check). Both share the
 * transposition table and the killer and history tables that ScoreMoves reads to order moves. They
 * also share the per-ply PV rows that UpdatePv fills from the leaves upward. TimeUp sets a sticky
 * aborted flag, after which every level returns 0 while unwinding and Search discards the
 * unfinished iteration. A PlayStyle can weaken play: Overlooked hides some moves inside the tree
 * and ChooseAmongGood picks among root moves within a margin, both repeatable from seed and
 * position.
 */
#include "engine/strong_search.h"

#include <algorithm>
#include <cmath>

#include "engine/strong_eval.h"

namespace vellara {
namespace {

using Clock = std::chrono::steady_clock;

// Ordering tiers: the table move outranks every capture, winning captures outrank killers, killers
// outrank history-scored quiet moves, and captures that lose by exchange sort below all of them.
constexpr int kTableMoveScore = 1 << 30;
constexpr int kGoodCaptureScore = 1 << 28;
constexpr int kKillerScore = 1 << 27;
constexpr int kBadCaptureScore = -(1 << 28);
// The update at the history cutoff keeps every history entry within plus or minus this bound, so a
// quiet move never outranks a killer.
constexpr int kHistoryLimit = 1 << 20;

// A score in the table counts mates from the node, not from the root.
int ToTable(int score, int ply) {
  // Example: a mate 3 plies below a node at ply 5 scores kMateScore-8 from the root and is stored
  // as kMateScore-3; read back at ply 2 it becomes kMateScore-5.
  if (score >= kMateBound) return score + ply;
  if (score <= -kMateBound) return score - ply;
  return score;
}
int FromTable(int score, int ply) {
  if (score >= kMateBound) return score - ply;
  if (score <= -kMateBound) return score + ply;
  return score;
}

// Scrambles a 64-bit value with xor-shifts and multiplications so that nearby inputs give
// unrelated outputs; the seed, key and move bits fed to it give repeatable pseudo-random choices.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xFF51AFD7ED558CCDull;
  x ^= x >> 33;
  x *= 0xC4CEB9FE1A85EC53ull;
  return x ^ (x >> 33);
}

// True when the colour has anything besides pawns and king; it gates null-move pruning and the
// king-walk penalty.
bool HasPieces(const ChessBoard& board, int colour) {
  return (board.Pieces(colour) & ~board.Pieces(colour, kPawn) & ~board.Pieces(colour, kKing)) != 0;
}

}  // namespace

// The gain is the captured value less the threshold; if it holds even after losing the moving
// piece the answer is yes at once, otherwise recaptures are played out with the least valuable
// attacker. Example, knight takes a pawn defended by a pawn, threshold 0: gain 100, minus 320
// gives -220; the pawn recaptures, giving 220-1-100 = 119, so the mover loses and the answer is
// no.
bool SeeAtLeast(const ChessBoard& board, Move move, int threshold) {
  // Castling puts nothing on a square it can lose, so it counts as an even exchange.
  if (move.Type() == MoveType::kCastling) return threshold <= 0;
  const int from = move.From();
  const int to = move.To();
  int gain = kExchangeValue[board.CapturedKind(move)] - threshold;
  if (move.Type() == MoveType::kPromotion)
    gain += kExchangeValue[move.Promotion()] - kExchangeValue[kPawn];
  if (gain < 0) return false;
  int atStake = move.Type() == MoveType::kPromotion ? kExchangeValue[move.Promotion()]
                                                    : kExchangeValue[KindOf(board.PieceOn(from))];
  gain -= atStake;
  if (gain >= 0) return true;  // even losing the mover, the exchange holds
  Bitboard occupied = board.Occupied() & ~SquareBit(from);
  if (move.Type() == MoveType::kEnPassant)
    occupied &= ~SquareBit(to + (board.SideToMove() == kWhiteColour ? -8 : 8));
  Bitboard attackers = board.AttackersTo(to, occupied) & occupied;
  int side = board.SideToMove() ^ 1;
  const AttackTables& t = TheAttackTables();
  // gain is from the view of the side that moved last; each capture flips it.
  for (;;) {
    const Bitboard mine = attackers & board.Pieces(side);
    if (mine == 0) break;
    int kind = kPawn;
    while ((mine & board.Pieces(side, kind)) == 0) ++kind;
    const int square = LowestSquare(mine & board.Pieces(side, kind));
    occupied &= ~SquareBit(square);
    // Sliders behind the piece that took join in.
    const Bitboard diagonal = board.Pieces(0, kBishop) | board.Pieces(1, kBishop) |
                              board.Pieces(0, kQueen) | board.Pieces(1, kQueen);
    const Bitboard straight = board.Pieces(0, kRook) | board.Pieces(1, kRook) |
                              board.Pieces(0, kQueen) | board.Pieces(1, kQueen);
    attackers |= (t.Bishop(to, occupied) & diagonal) | (t.Rook(to, occupied) & straight);
    attackers &= occupied;
    side ^= 1;
    gain = -gain - 1 - kExchangeValue[kind];
    if (gain >= 0) {
      // A king may take only where nothing takes back.
      if (kind == kKing && (attackers & board.Pieces(side)) != 0) side ^= 1;
      break;
    }
  }
  // The side left in `side` is the one that loses the exchange.
  return side != board.SideToMove();
}

// Reductions grow with the log of the depth times the log of the move count, e.g. depth 8, move
// 10: 0.75 + 2.079*2.303/2.25 ≈ 2.88, stored as 2. Row and column 0 stay 0.
Searcher::Searcher(std::size_t hashMegabytes) : table_(hashMegabytes) {
  for (int depth = 1; depth < 64; ++depth)
    for (int count = 1; count < 64; ++count)
      reductions_[depth][count] =
          static_cast<std::uint8_t>(0.75 + std::log(depth) * std::log(count) / 2.25);
}

void Searcher::NewGame() {
  table_.Clear();
  killers_ = {};
  history_ = {};
}

bool Searcher::TimeUp() {
  if (aborted_) return true;
  // The clock, node limit and stop flag are read only every 1024 nodes; once aborted_ is set,
  // every later call returns true without rechecking.
  if ((nodes_ & 1023) != 0) return false;
  if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) aborted_ = true;
  if (limits_.nodes != 0 && nodes_ >= limits_.nodes) aborted_ = true;
  if (limits_.hardTime.count() > 0 && Clock::now() - start_ >= limits_.hardTime) aborted_ = true;
  return aborted_;
}

void Searcher::UpdatePv(int ply, Move move) {
  // Row `ply` holds the line from this node: the move, then the child's line copied from row
  // ply+1. At the last ply the line ends with the move.
  pv_[ply][ply] = move;
  const int childLength = ply + 1 <= kMaxPly ? pvLength_[ply + 1] : ply + 1;
  for (int i = ply + 1; i < childLength; ++i) pv_[ply][i] = pv_[ply + 1][i];
  pvLength_[ply] = std::max(childLength, ply + 1);
}

bool Searcher::Overlooked(Move move) const {
  if (style_.blindPercent <= 0) return false;
  const int kind = KindOf(board_.PieceOn(move.From()));
  const int distance = std::max(std::abs(move.From() % 8 - move.To() % 8),
                                std::abs(move.From() / 8 - move.To() / 8));
  // People miss knights and long moves, rarely a pawn or a piece next door.
  if (kind == kPawn || kind == kKing || (kind != kKnight && distance < 2)) return false;
  // A hash below blindPercent out of 100 hides the move, so the same seed, position and move
  // always give the same answer.
  return static_cast<int>(Mix(board_.Key() ^ move.Bits() ^ style_.seed) % 100) <
         style_.blindPercent;
}

// Sums small preferences and scales them by the style. Example, a White knight g1-f3: back rank
// +2, centre square (file 5, rank 2) +1, so 3 times naturalBonus.
int Searcher::NaturalBonus(Move move) const {
  const int kind = KindOf(board_.PieceOn(move.From()));
  const int us = board_.SideToMove();
  // Ranks are mirrored for Black, so rank 0 is always the mover's back rank.
  const int fromRank = us == kWhiteColour ? move.From() / 8 : 7 - move.From() / 8;
  const int toFile = move.To() % 8;
  const int toRank = us == kWhiteColour ? move.To() / 8 : 7 - move.To() / 8;
  int bonus = 0;
  if ((kind == kKnight || kind == kBishop) && fromRank == 0) bonus += 2;  // develops
  if (move.Type() == MoveType::kCastling) bonus += 3;
  if (kind == kPawn && (toFile == 3 || toFile == 4) && toRank <= 3) bonus += 2;
  if (toFile >= 2 && toFile <= 5 && toRank >= 2 && toRank <= 5) bonus += 1;  // the centre
  // A king step other than castling loses 2 while the opponent still has pieces.
  if (kind == kKing && move.Type() != MoveType::kCastling && HasPieces(board_, us ^ 1)) bonus -= 2;
  return bonus * style_.naturalBonus;
}

Move Searcher::ChooseAmongGood(const std::vector<std::pair<Move, int>>& rootScores,
                               int best) const {
  Move chosen;
  long choiceValue = -1000000;
  for (const auto& [move, score] : rootScores) {
    // Moves below the best by more than the margin are skipped. With a mate score every move is
    // skipped, so an empty move is returned and Search keeps its PV move.
    if (score < best - style_.rootMargin || IsMateScore(best)) continue;
    // The hash adds 0..15 as a repeatable tie-break among close moves.
    const long value = score + NaturalBonus(move) +
                       static_cast<long>(Mix(style_.seed ^ board_.Key() ^ move.Bits()) % 16);
    if (value > choiceValue) {
      choiceValue = value;
      chosen = move;
    }
  }
  return chosen;
}

void Searcher::ScoreMoves(const MoveBuffer& moves, std::array<int, kMaxMoves>& scores,
                          Move tableMove, int ply) const {
  const int us = board_.SideToMove();
  for (int i = 0; i < moves.count; ++i) {
    const Move move = moves.moves[i];
    int& score = scores[i];
    if (move == tableMove) {
      score = kTableMoveScore;
    } else if (board_.IsCapture(move) || move.Type() == MoveType::kPromotion) {
      const int victim = kExchangeValue[board_.CapturedKind(move)];
      const int attacker = KindOf(board_.PieceOn(move.From()));
      const int promotion =
          move.Type() == MoveType::kPromotion ? kExchangeValue[move.Promotion()] : 0;
      const bool good = SeeAtLeast(board_, move, 0);
      // The attacker term is the kind number, not its value, so it only breaks ties between equal
      // victims: pawn takes rook scores 16*500-1, queen takes rook 16*500-5. A quiet promotion
      // counts a victim of 0 plus the promoted value.
      score = (good ? kGoodCaptureScore : kBadCaptureScore) + 16 * (victim + promotion) - attacker;
    } else if (move == killers_[ply][0]) {
      score = kKillerScore + 1;
    } else if (move == killers_[ply][1]) {
      score = kKillerScore;
    } else {
      score = history_[us][move.From()][move.To()];
    }
  }
}

namespace {
// Brings the best-scored remaining move to `index`.
void PickNext(MoveBuffer& moves, std::array<int, kMaxMoves>& scores, int index) {
  // One selection step per call: only moves actually tried get sorted, which pays off when a
  // cutoff comes early.
  int best = index;
  for (int i = index + 1; i < moves.count; ++i)
    if (scores[i] > scores[best]) best = i;
  std::swap(moves.moves[index], moves.moves[best]);
  std::swap(scores[index], scores[best]);
}
}  // namespace

int Searcher::Quiesce(int alpha, int beta, int ply) {
  ++nodes_;
  // A node that returns before setting a move reports an empty line.
  pvLength_[ply] = ply;
  selectiveDepth_ = std::max(selectiveDepth_, ply);
  if (TimeUp()) return 0;
  if (board_.InsufficientMaterial()) return 0;
  const bool inCheck = board_.InCheck();
  // In check no stand-pat score exists, so the ply limit returns 0 there.
  if (ply >= kMaxPly) return inCheck ? 0 : EvaluateStrong(board_);
  int best = -kInfinity;
  int standPat = 0;
  if (!inCheck) {
    standPat = EvaluateStrong(board_);
    // Standing pat: the side to move may decline every capture, so the static score is a lower
    // bound.
    if (standPat >= beta) return standPat;
    alpha = std::max(alpha, standPat);
    best = standPat;
  }
  MoveBuffer moves;
  // In check every evasion is tried, so a mate is found at the end.
  board_.GenerateMoves(moves, inCheck ? Generate::kAll : Generate::kCaptures);
  std::array<int, kMaxMoves> scores;
  ScoreMoves(moves, scores, Move(), ply);
  int legal = 0;
  for (int i = 0; i < moves.count; ++i) {
    PickNext(moves, scores, i);
    const Move move = moves.moves[i];
    if (!inCheck) {
      // Underpromotions are skipped outside check.
      if (move.Type() == MoveType::kPromotion && move.Promotion() != kQueen) continue;
      if (move.Type() != MoveType::kPromotion &&
          standPat + kExchangeValue[board_.CapturedKind(move)] + 200 < alpha)
        continue;                                   // even winning the piece leaves us below alpha
      if (scores[i] < kGoodCaptureScore) continue;  // loses material by exchange
      if (ply > 0 && Overlooked(move)) continue;
    }
    // MakeMove refuses moves that leave the own king in check; they do not count toward `legal`.
    if (!board_.MakeMove(move)) continue;
    ++legal;
    const int score = -Quiesce(-beta, -alpha, ply + 1);
    board_.UnmakeMove();
    // After an abort the score is meaningless; 0 lets every caller unwind.
    if (aborted_) return 0;
    if (score > best) {
      best = score;
      if (score > alpha) {
        alpha = score;
        UpdatePv(ply, move);
        if (alpha >= beta) break;
      }
    }
  }
  // Mated here counts from the root, e.g. at ply 3 it is -31997, so nearer mates score more.
  if (inCheck && legal == 0) return -kMateScore + ply;
  return best;
}

int Searcher::Negamax(int alpha, int beta, int depth, int ply, bool nullAllowed) {
  pvLength_[ply] = ply;
  const bool root = ply == 0;
  const bool pvNode = beta - alpha > 1;
  const bool inCheck = board_.InCheck();
  // Extending before the depth test gives a checked node at depth 0 a full ply instead of
  // quiescence.
  if (inCheck && depth < kMaxPly) ++depth;  // check extension
  if (depth <= 0 || ply >= kMaxPly) return Quiesce(alpha, beta, ply);
  ++nodes_;
  if (TimeUp()) return 0;
  if (!root) {
    // Under the game's rules a repeated position is no draw, but it is no progress either:
    // scoring it as even makes the side ahead look for another way.
    if (board_.InsufficientMaterial() || board_.Repeated()) return 0;
    if (board_.Rules() == RuleSet::kStandard && board_.HalfmoveClock() >= 100) return 0;
    // Mate-distance bounds: at ply 4 nothing beats kMateScore-5 or falls below -kMateScore+4, so
    // an empty window means no shorter mate can be found here.
    alpha = std::max(alpha, -kMateScore + ply);
    beta = std::min(beta, kMateScore - ply - 1);
    if (alpha >= beta) return alpha;
  }

  Move tableMove;
  // The stored move is used for ordering even when the entry cannot cut.
  if (const TableEntry* entry = table_.Probe(board_.Key())) {
    tableMove = Move::FromBits(entry->move);
    const int score = FromTable(entry->score, ply);
    // Table cutoffs are taken only outside PV nodes, so principal lines come from real searches.
    if (!pvNode && entry->depth >= depth &&
        (entry->bound == Bound::kExact || (entry->bound == Bound::kLower && score >= beta) ||
         (entry->bound == Bound::kUpper && score <= alpha)))
      return score;
  }

  const int us = board_.SideToMove();
  const int staticEval = inCheck ? -kInfinity : EvaluateStrong(board_);
  if (!pvNode && !inCheck && !IsMateScore(beta)) {
    // Far above beta with little depth left: the opponent will not let it come to this.
    if (depth <= 6 && staticEval - 85 * depth >= beta) return staticEval;
    // Passing the move still holds beta: a real move will too (not with pawns alone, where
    // passing may be the only thing that does not lose).
    if (nullAllowed && depth >= 3 && staticEval >= beta && HasPieces(board_, us)) {
      // Example: depth 8, static eval beta+450: reduction 3+2+2 = 7, so the null search runs at
      // depth 0, i.e. quiescence.
      const int reduction = 3 + depth / 4 + std::min((staticEval - beta) / 200, 2);
      board_.MakeNullMove();
      // nullAllowed is false below, so two passes never follow each other.
      const int score = -Negamax(-beta, -beta + 1, depth - 1 - reduction, ply + 1, false);
      board_.UnmakeNullMove();
      if (aborted_) return 0;
      // A mate found after passing proves nothing about a real move, so only beta is claimed.
      if (score >= beta) return IsMateScore(score) ? beta : score;
    }
  }

  MoveBuffer moves;
  board_.GenerateMoves(moves, Generate::kAll);
  std::array<int, kMaxMoves> scores;
  ScoreMoves(moves, scores, tableMove, ply);
  std::array<Move, kMaxMoves> quietsTried;
  int quietCount = 0;
  int legal = 0;
  int best = -kInfinity;
  Move bestMove;
  const int originalAlpha = alpha;
  for (int i = 0; i < moves.count; ++i) {
    PickNext(moves, scores, i);
    const Move move = moves.moves[i];
    // At the root only moves in rootMoves_ (legal and allowed by searchmoves) are searched.
    if (root && !rootMoves_.empty() &&
        std::find(rootMoves_.begin(), rootMoves_.end(), move) == rootMoves_.end())
      continue;
    const bool quiet = !board_.IsCapture(move) && move.Type() != MoveType::kPromotion;
    if (!root && Overlooked(move)) continue;
    // Pruning starts only after one legal move has a score and while that score is no mate against
    // us, so pruned moves cannot produce a false mate or stalemate.
    if (!root && !pvNode && !inCheck && legal > 0 && best > -kMateBound) {
      if (quiet) {
        // Late quiet moves at the tips: their number shrinks with the depth left.
        if (depth <= 4 && quietCount >= 3 + depth * depth) continue;
        // Futility: at depth 2 a quiet move is dropped when static eval + 280 cannot reach alpha.
        if (depth <= 5 && staticEval + 100 + 90 * depth <= alpha) continue;
      } else if (depth <= 4 && scores[i] < kGoodCaptureScore &&
                 !SeeAtLeast(board_, move, -90 * depth)) {
        // Drops a capture that loses more than 90 per ply by exchange, e.g. more than 360 at depth
        // 4.
        continue;
      }
    }
    if (!board_.MakeMove(move)) continue;
    ++legal;
    const bool givesCheck = board_.InCheck();
    if (quiet) quietsTried[quietCount++] = move;
    int score;
    // The first legal move gets the full window; later ones get a null window at the floor and are
    // searched again only if they beat it.
    if (legal == 1) {
      score = -Negamax(-beta, -alpha, depth - 1, ply + 1, true);
    } else {
      int reduction = 0;
      if (depth >= 3 && quiet && !inCheck && !givesCheck) {
        // Only quiet, non-checking moves at depth 3 or more are reduced; PV nodes, killers and
        // strong history reduce less, and the clamp keeps the child depth at least 1.
        reduction = reductions_[std::min(depth, 63)][std::min(legal, 63)];
        if (pvNode) --reduction;
        if (scores[i] >= kKillerScore) --reduction;
        if (scores[i] > kHistoryLimit / 4) --reduction;
        reduction = std::clamp(reduction, 0, depth - 2);
      }
      // A level that chooses among good root moves needs their scores down to its margin.
      const int floor = root ? alpha - style_.rootMargin : alpha;
      score = -Negamax(-floor - 1, -floor, depth - 1 - reduction, ply + 1, true);
      // A reduced move that beats the floor is searched again at full depth, then with the full
      // window if it lands between floor and beta.
      if (score > floor && reduction > 0)
        score = -Negamax(-floor - 1, -floor, depth - 1, ply + 1, true);
      if (score > floor && score < beta) score = -Negamax(-beta, -floor, depth - 1, ply + 1, true);
    }
    board_.UnmakeMove();
    if (aborted_) return 0;
    // Every root move searched gets its score recorded for ChooseAmongGood.
    if (root && style_.rootMargin > 0) rootScores_.emplace_back(move, score);
    if (score > best) {
      best = score;
      bestMove = move;
      if (score > alpha) {
        alpha = score;
        UpdatePv(ply, move);
        if (alpha >= beta) {
          if (quiet) {
            // Two killers per ply, newest first, never the same move twice.
            if (killers_[ply][0] != move) {
              killers_[ply][1] = killers_[ply][0];
              killers_[ply][0] = move;
            }
            // The update pulls each entry toward the bound. With bonus 400: h = 0 becomes 400; h
            // at half the limit rises by only 400-200 = 200. Quiet moves tried before the cutoff
            // move lose by the same rule.
            const int bonus = std::min(depth * depth, 400);
            for (int q = 0; q < quietCount; ++q) {
              int& h = history_[us][quietsTried[q].From()][quietsTried[q].To()];
              const int change = quietsTried[q] == move ? bonus : -bonus;
              h += change - h * std::abs(change) / kHistoryLimit;
            }
          }
          break;
        }
      }
    }
  }
  if (legal == 0) {
    // Root moves outside rootMoves_ were skipped on purpose, so no legal move here means neither
    // mate nor stalemate.
    if (root && !rootMoves_.empty()) return alpha;
    return inCheck ? -kMateScore + ply : 0;
  }
  // A fail high is a lower bound, a score inside the window is exact, a fail low is an upper
  // bound.
  const Bound bound = best >= beta           ? Bound::kLower
                      : best > originalAlpha ? Bound::kExact
                                             : Bound::kUpper;
  // Mate scores are stored counted from this node, so they stay right when the position recurs at
  // another ply.
  table_.Store(board_.Key(), bestMove, ToTable(best, ply), depth, bound);
  return best;
}

SearchOutcome Searcher::Search(const ChessBoard& board, const SearchLimits& limits,
                               const std::atomic<bool>* stop, const Reporter& report) {
  start_ = Clock::now();
  board_ = board;
  limits_ = limits;
  stop_ = stop;
  aborted_ = false;
  nodes_ = 0;
  // Killers restart per search; history is quartered so old statistics still order moves but fade.
  table_.NewSearch();
  killers_ = {};
  for (auto& side : history_)
    for (auto& from : side)
      for (int& h : from) h /= 4;

  SearchOutcome result;
  // A board without both kings is not a game: nothing to search.
  if (board_.Pieces(kWhiteColour, kKing) == 0 || board_.Pieces(kBlackColour, kKing) == 0) return result;
  MoveBuffer legal;
  board_.GenerateLegalMoves(legal);
  rootMoves_.clear();
  for (int i = 0; i < legal.count; ++i) {
    const Move move = legal.moves[i];
    // Only legal moves that appear in searchmoves, or all legal moves when it is empty, are kept;
    // searchmoves entries that are not legal are dropped.
    if (limits.searchMoves.empty() ||
        std::find(limits.searchMoves.begin(), limits.searchMoves.end(), move) !=
            limits.searchMoves.end())
      rootMoves_.push_back(move);
  }
  if (rootMoves_.empty()) {
    // With no allowed move the side is mated or stalemated; best stays empty.
    result.score = board_.InCheck() ? -kMateScore : 0;
    return result;
  }
  // A fallback, so even a search aborted during depth 1 returns a legal move.
  result.best = rootMoves_.front();
  result.pv = {result.best};

  int previous = 0;
  const int maxDepth = std::clamp(limits.depth, 1, kMaxPly - 1);
  for (int depth = 1; depth <= maxDepth; ++depth) {
    selectiveDepth_ = 0;
    rootScores_.clear();
    int score = 0;
    if (style_.rootMargin > 0) {
      // Every root move within the margin gets an exact score to choose among.
      score = Negamax(-kInfinity, kInfinity, depth, 0, false);
    } else {
      // From depth 5 the window is ±20 around the last score. A fail low pulls beta to the
      // midpoint and lowers alpha; a fail high raises beta. Each retry widens it: 20, 40, 70, 115.
      int window = depth >= 5 ? 20 : kInfinity;
      int alpha = std::max(previous - window, -kInfinity);
      int beta = std::min(previous + window, kInfinity);
      for (;;) {
        score = Negamax(alpha, beta, depth, 0, false);
        if (aborted_) break;
        if (score <= alpha) {
          beta = (alpha + beta) / 2;
          alpha = std::max(score - window, -kInfinity);
        } else if (score >= beta) {
          beta = std::min(score + window, kInfinity);
        } else {
          break;
        }
        window += window / 2 + 10;
      }
    }
    if (aborted_) break;
    previous = score;
    result.score = score;
    result.depth = depth;
    // Row 0 holds the root's principal line.
    result.pv.assign(pv_[0].begin(), pv_[0].begin() + pvLength_[0]);
    if (!result.pv.empty()) result.best = result.pv.front();
    if (style_.rootMargin > 0) {
      // A different chosen move replaces the PV by that move alone and the score by its recorded
      // score.
      const Move chosen = ChooseAmongGood(rootScores_, score);
      if (chosen && chosen != result.best) {
        result.best = chosen;
        result.pv = {chosen};
        for (const auto& [move, moveScore] : rootScores_)
          if (move == chosen) result.score = moveScore;
      }
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_);
    if (report) report({depth, selectiveDepth_, result.score, nodes_, elapsed, result.pv});
    // Enough depth to prove a mate ends the deepening: mate in 2 (score kMateScore-3) stops after
    // depth 7.
    if (IsMateScore(score) && depth > 2 * MateInMoves(std::abs(score)) + 2) break;
    // The soft limit is checked only between iterations; the hard limit is enforced inside TimeUp.
    if (limits.softTime.count() > 0 && elapsed >= limits.softTime) break;
    if (limits.nodes != 0 && nodes_ >= limits.nodes) break;
    if (stop != nullptr && stop->load()) break;
  }
  result.nodes = nodes_;
  return result;
}

}  // namespace vellara
