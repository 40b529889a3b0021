#include "engine/strong_eval.h"

#include <algorithm>
#include <cstdlib>

namespace vellara {
namespace {

constexpr Bitboard kFileA = 0x0101010101010101ull;

constexpr int FileDistanceFromCentre(int square) {
  const int file = square % 8;
  return file < 4 ? 3 - file : file - 4;
}
constexpr int RankDistanceFromCentre(int square) {
  const int rank = square / 8;
  return rank < 4 ? 3 - rank : rank - 4;
}
constexpr int CentreDistance(int square) {
  return std::max(FileDistanceFromCentre(square), RankDistanceFromCentre(square));
}
int SquareDistance(int a, int b) {
  return std::max(std::abs(a % 8 - b % 8), std::abs(a / 8 - b / 8));
}

// Piece-square values for White (rank 0 is White's first rank); Black reads them mirrored.
// Written as small rules rather than tables: pawns gain as they advance and in the centre,
// knights and bishops in the centre, rooks on the seventh rank, the king stays home in the
// middle game and walks to the centre in the end game.
struct SquareTables {
  std::array<std::array<int, 64>, 7> mg{};
  std::array<std::array<int, 64>, 7> eg{};
};

constexpr SquareTables MakeSquareTables() {
  SquareTables t;
  for (int s = 0; s < 64; ++s) {
    const int rank = s / 8;
    const int fileCentre = FileDistanceFromCentre(s);
    const int centre = CentreDistance(s);
    if (rank >= 1 && rank <= 6) {
      t.mg[kPawn][s] = (rank - 1) * 4 + (fileCentre == 0 ? 6 * std::min(rank, 4) - 6 : 0) -
                       (fileCentre == 0 && rank == 1 ? 8 : 0);
      t.eg[kPawn][s] = (rank - 1) * 8;
    }
    t.mg[kKnight][s] = 12 - 10 * centre - (rank == 0 ? 8 : 0);
    t.eg[kKnight][s] = 10 - 8 * centre;
    t.mg[kBishop][s] = 6 - 4 * centre - (rank == 0 ? 6 : 0);
    t.eg[kBishop][s] = 6 - 4 * centre;
    t.mg[kRook][s] = (rank == 6 ? 14 : 0) - (fileCentre == 3 ? 4 : 0);
    t.eg[kRook][s] = rank == 6 ? 10 : 0;
    t.mg[kQueen][s] = 4 - 2 * centre;
    t.eg[kQueen][s] = 8 - 4 * centre;
    t.mg[kKing][s] = rank == 0 ? (fileCentre >= 2 ? 20 : fileCentre == 1 ? 0 : -5) : -15 * rank - 5;
    t.eg[kKing][s] = 30 - 12 * centre;
  }
  return t;
}
constexpr SquareTables kSquares = MakeSquareTables();

// Per attacked square beyond a usual number, by kind.
constexpr int kMobilityMg[7] = {0, 0, 4, 5, 3, 2, 0};
constexpr int kMobilityEg[7] = {0, 0, 4, 5, 5, 3, 0};
constexpr int kMobilityBase[7] = {0, 0, 4, 6, 6, 12, 0};

// Passed pawns by relative rank 0..7.
constexpr int kPassedMg[8] = {0, 5, 8, 14, 28, 50, 80, 0};
constexpr int kPassedEg[8] = {0, 12, 18, 32, 58, 95, 150, 0};

// King attack: weight of each kind that reaches the king's surroundings, and the penalty
// by the summed weight.
constexpr int kAttackWeight[7] = {0, 0, 2, 2, 3, 5, 0};

constexpr int kPhaseWeight[7] = {0, 0, 1, 1, 2, 4, 0};

int Relative(int colour, int square) {
  return colour == kWhiteColour ? square : square ^ 56;
}

Bitboard FileMask(int file) {
  return kFileA << file;
}
Bitboard AdjacentFiles(int file) {
  return (file > 0 ? FileMask(file - 1) : 0) | (file < 7 ? FileMask(file + 1) : 0);
}
// The squares in front of `square` for `colour`, on the same file and the two beside it.
Bitboard FrontSpan(int colour, int square) {
  const int file = square % 8;
  const int rank = square / 8;
  const Bitboard files = FileMask(file) | AdjacentFiles(file);
  const Bitboard ahead = colour == kWhiteColour ? (rank < 7 ? ~Bitboard{0} << (8 * (rank + 1)) : 0)
                                          : (rank > 0 ? ~Bitboard{0} >> (8 * (8 - rank)) : 0);
  return files & ahead;
}

struct Side {
  int mg = 0;
  int eg = 0;
};

Side EvaluateColour(const ChessBoard& board, int us, int& phase) {
  const int them = us ^ 1;
  const AttackTables& t = TheAttackTables();
  Side s;
  const Bitboard occupied = board.Occupied();
  const Bitboard ownPawns = board.Pieces(us, kPawn);
  const Bitboard theirPawns = board.Pieces(them, kPawn);
  Bitboard theirPawnAttacks = 0;
  for (Bitboard p = theirPawns; p != 0; p &= p - 1)
    theirPawnAttacks |= t.pawn[them][LowestSquare(p)];
  const int theirKing = board.KingSquare(them);
  const int ownKing = board.KingSquare(us);
  const Bitboard kingZone = t.king[theirKing] | SquareBit(theirKing);
  int attackers = 0;
  int attackWeight = 0;

  for (int kind = kPawn; kind <= kKing; ++kind) {
    for (Bitboard pieces = board.Pieces(us, kind); pieces != 0; pieces &= pieces - 1) {
      const int square = LowestSquare(pieces);
      const int rel = Relative(us, square);
      s.mg += kMaterialMg[kind] + kSquares.mg[kind][rel];
      s.eg += kMaterialEg[kind] + kSquares.eg[kind][rel];
      phase += kPhaseWeight[kind];
      if (kind == kPawn || kind == kKing) continue;
      const Bitboard reach = board.AttacksFrom(kind, us, square, occupied);
      const int moves = std::popcount(reach & ~board.Pieces(us) & ~theirPawnAttacks);
      s.mg += kMobilityMg[kind] * (moves - kMobilityBase[kind]);
      s.eg += kMobilityEg[kind] * (moves - kMobilityBase[kind]);
      if (reach & kingZone) {
        ++attackers;
        attackWeight += kAttackWeight[kind] * std::popcount(reach & kingZone);
      }
      if (kind == kRook) {
        const Bitboard file = FileMask(square % 8);
        if ((file & ownPawns) == 0) {
          s.mg += (file & theirPawns) == 0 ? 22 : 10;
          s.eg += (file & theirPawns) == 0 ? 10 : 5;
        }
      }
      if (kind == kQueen && board.VellaraMode()) {
        s.mg += kVellaraQueenMg;
        s.eg += kVellaraQueenEg;
      }
    }
  }
  if (std::popcount(board.Pieces(us, kBishop)) >= 2) {
    s.mg += 30;
    s.eg += 50;
  }
  // The attack on their king counts only with a queen and at least two attackers.
  if (attackers >= 2 && board.Pieces(us, kQueen) != 0) {
    const int units = std::min(attackWeight, 40);
    s.mg += units * units / 2;
  }

  // Pawn structure and passed pawns.
  for (Bitboard pawns = ownPawns; pawns != 0; pawns &= pawns - 1) {
    const int square = LowestSquare(pawns);
    const int file = square % 8;
    const int relRank = Relative(us, square) / 8;
    if ((FileMask(file) & ownPawns & ~SquareBit(square)) != 0) {
      s.mg -= 6;
      s.eg -= 12;
    }
    if ((AdjacentFiles(file) & ownPawns) == 0) {
      s.mg -= 10;
      s.eg -= 14;
    }
    if ((FrontSpan(us, square) & theirPawns) == 0) {
      s.mg += kPassedMg[relRank];
      s.eg += kPassedEg[relRank];
      const int stop = square + (us == kWhiteColour ? 8 : -8);
      if (stop >= 0 && stop < 64) {
        if ((occupied & SquareBit(stop)) == 0) s.eg += relRank * 3;
        // Kings near the pawn's path: ours helps it, theirs stops it.
        s.eg += (SquareDistance(theirKing, stop) * 2 - SquareDistance(ownKing, stop)) * relRank;
      }
    }
  }

  // The pawns before our king, in the middle game.
  const int kingFile = std::clamp(ownKing % 8, 1, 6);
  int shield = 0;
  for (int file = kingFile - 1; file <= kingFile + 1; ++file) {
    const Bitboard front = FileMask(file) & FrontSpan(us, ownKing) & ownPawns;
    if (front == 0) {
      shield -= 14;
    } else {
      const int nearest = us == kWhiteColour ? LowestSquare(front) : HighestSquare(front);
      if (SquareDistance(nearest, ownKing) > 2) shield -= 6;
    }
  }
  s.mg += shield;
  return s;
}

}  // namespace

EvalTerms EvaluateTerms(const ChessBoard& board) {
  EvalTerms terms;
  const Side white = EvaluateColour(board, kWhiteColour, terms.phase);
  const Side black = EvaluateColour(board, kBlackColour, terms.phase);
  terms.mg = white.mg - black.mg;
  terms.eg = white.eg - black.eg;
  return terms;
}

int EvaluateStrong(const ChessBoard& board) {
  const EvalTerms terms = EvaluateTerms(board);
  const int phase = std::min(terms.phase, 24);
  int score = (terms.mg * phase + terms.eg * (24 - phase)) / 24;

  // With no pawns, a side ahead by less than a rook cannot usually win: scale down. A side
  // that can win drives the other king to the edge and brings its own close, so that the
  // search sees progress where no rule ends a game.
  const int strong = score > 0 ? kWhiteColour : kBlackColour;
  const int weak = strong ^ 1;
  int material[2] = {0, 0};
  for (int colour : {kBlackColour, kWhiteColour})
    for (int kind = kKnight; kind <= kQueen; ++kind)
      material[colour] += kExchangeValue[kind] * std::popcount(board.Pieces(colour, kind));
  if (board.Pieces(strong, kPawn) == 0 && material[strong] - material[weak] < 400) {
    score /= 8;
  } else if (board.Pieces(weak, kPawn) == 0 && material[weak] <= 330 &&
             material[strong] - material[weak] >= 400) {
    const int weakKing = board.KingSquare(weak);
    const int bonus = 12 * CentreDistance(weakKing) +
                      6 * (7 - SquareDistance(weakKing, board.KingSquare(strong))) + 200;
    score += strong == kWhiteColour ? bonus : -bonus;
  }
  score += board.SideToMove() == kWhiteColour ? 10 : -10;  // the move itself is worth something
  return board.SideToMove() == kWhiteColour ? score : -score;
}

}  // namespace vellara
