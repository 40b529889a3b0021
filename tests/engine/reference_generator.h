// A plain second reading of the move-generation rules, for cross-checking the engine's
// generator: it tests every candidate with make/test/unmake and builds the lists in the
// documented order, without the engine's shortcuts.
#pragma once

#include <vector>

#include "engine/make_move.h"
#include "engine/movegen.h"

namespace vellara::testing {

// Produces, for one army, the move list the engine's generator must match, by trying each
// candidate directly on the shared position. Generate builds a throwaway instance, Run walks the
// army's piece slots 1 to 16 in order, and each candidate goes through QuietPath or TacticalPath.
// Those paths set its flags and keep it only if Legal's make, test and unmake leaves the mover's
// king unattacked. Kept moves collect in two vectors, and the result is the quiet one followed by
// the tactical one reversed.
class ReferenceGenerator {
 public:
  // Returns the move list the generator must produce. The position is left unchanged.
  static std::vector<EngineMove> Generate(EnginePosition& position, Army side) {
    ReferenceGenerator g(position, side);
    g.Run();
    std::vector<EngineMove> list = g.quiet_;
    // Tactical moves come out last-generated first, so a pawn's later promotions precede its
    // earlier ones, as in bcQ+ ahead of b8N.
    list.insert(list.end(), g.tactical_.rbegin(), g.tactical_.rend());
    return list;
  }

 private:
  ReferenceGenerator(EnginePosition& position, Army side) : p_(position), side_(side) {}

  bool Legal(const EngineMove& m) {
    MakeMove(p_, m);
    // KingCell is read after MakeMove, so a king move is tested on its new cell.
    const bool attacked = IsAttacked(p_, p_.KingCell(side_), static_cast<Army>(-side_));
    UnmakeMove(p_, m);
    return !attacked;
  }
  // Counts only kept moves; once 255 are kept, every later candidate is dropped before any
  // legality test.
  bool Full() const { return quiet_.size() + tactical_.size() >= 255; }
  // Each kind owns map bit kind-1, so a pawn (kind 1) tests bit value 1 and a knight (kind 2) bit
  // value 2.
  bool Mapped(Cell to, int kind) const { return (map_[to] & (1 << (kind - 1))) != 0; }

  void QuietPath(EngineMove m) {
    if (Full()) return;
    // A quiet landing on a checking cell joins the tactical list with flag 1 instead of the quiet
    // one.
    if (Mapped(m.to, m.kind)) {
      m.flags |= 1;
      if (Legal(m)) tactical_.push_back(m);
    } else if (Legal(m)) {
      quiet_.push_back(m);
    }
  }
  void TacticalPath(EngineMove m) {
    if (Full()) return;
    if (Mapped(m.to, m.kind)) m.flags |= 1;
    if (!Legal(m)) return;
    // Flag 2 compares the captured kind with the moving kind, which after Promote is the new
    // piece: a knight promotion taking a rook gets it, a queen promotion taking a rook does not.
    if (m.captured >= m.kind) m.flags |= 2;
    tactical_.push_back(m);
  }
  EngineMove Base(Cell from, int kind) const {
    // Every move starts with flag 4 already set when the mover's own king stands attacked.
    return EngineMove{from, 0, static_cast<std::uint8_t>(kind), 0, 0, check_};
  }
  EngineMove To(EngineMove m, Cell to) const {
    m.to = to;
    m.captured = p_.board[to].kind;
    return m;
  }
  void Promote(EngineMove m) {
    // Kinds 2 to 5 in rising order, so the knight promotion is tried first.
    for (int kind = 2; kind <= 5; ++kind) {
      m.kind = static_cast<std::uint8_t>(kind);
      m.special = 1;
      TacticalPath(m);
    }
  }
  bool Empty(unsigned c) const { return OnBoard(c) && p_.board[c].kind == 0; }
  bool Enemy(unsigned c) const {
    return OnBoard(c) && p_.board[c].kind != 0 && p_.board[c].army == -side_;
  }
  void Step(Cell from, int kind, int delta, bool slide) {
    for (Cell to = vellara::Step(from, delta); OnBoard(to); to = vellara::Step(to, delta)) {
      if (Empty(to)) {
        QuietPath(To(Base(from, kind), to));
      } else {
        if (Enemy(to)) TacticalPath(To(Base(from, kind), to));
        return;
      }
      if (!slide) return;
    }
  }
  bool Attacked(Cell c) const { return IsAttacked(p_, c, static_cast<Army>(-side_)); }

  void Run() {
    map_.fill(0);
    p_.checkMap.fill(0);
    // Marks, around the enemy king, the cells from which each kind would hit it; map_ keeps a copy
    // for Mapped.
    BuildCheckMap(p_, static_cast<Army>(-side_));
    map_ = p_.checkMap;
    check_ = Attacked(p_.KingCell(side_)) ? 4 : 0;
    const bool vellara = p_.vellaraRule.On();
    for (std::size_t slot = 1; slot <= 16; ++slot) {
      const PieceSlot piece = p_.Pieces(side_)[slot];
      const Cell from = piece.square;
      switch (piece.kind) {
        case kPawn: {
          const int s = PawnStep(side_);
          const Cell one = vellara::Step(from, s);
          if (Empty(one)) {
            if (CellRank(one) == 0 || CellRank(one) == 7) {
              Promote(To(Base(from, 1), one));
            } else {
              QuietPath(To(Base(from, 1), one));
              const int rank = CellRank(from);
              // Double steps start from the first two or last two ranks, whichever way the army
              // moves; no en passant capture is ever produced.
              if ((rank <= 1 || rank >= 6) && Empty(vellara::Step(one, s)))
                QuietPath(To(Base(from, 1), vellara::Step(one, s)));
            }
          }
          // Captures land on the files beside the one-step cell, and a landing on the first or
          // last rank promotes.
          for (int side : {-1, 1}) {
            const Cell target = vellara::Step(one, side);
            if (!Enemy(target)) continue;
            EngineMove m = To(Base(from, 1), target);
            if (CellRank(target) == 0 || CellRank(target) == 7) {
              Promote(m);
            } else {
              TacticalPath(m);
            }
          }
          break;
        }
        case kKnight:
          for (int j : kKnightJumps) Step(from, kKnight, j, false);
          break;
        case kBishop:
          for (int d = 4; d < 8; ++d) Step(from, kBishop, kDirections[d], true);
          break;
        case kRook:
          for (int d = 0; d < 4; ++d) Step(from, kRook, kDirections[d], true);
          break;
        case kQueen:
          if (vellara)
            for (int j : kKnightJumps) Step(from, kQueen, j, false);
          for (int d : kDirections) Step(from, kQueen, d, true);
          break;
        case kKing: {
          for (int d : kDirections) Step(from, kKing, d, false);
          // Castling is tried only from e1 or e8, and only the corner piece's kind is checked, not
          // its army.
          if (from != MakeCell(4, 0) && from != MakeCell(4, 7)) break;
          const int r = CellRank(from);
          auto c = [r](int file) { return MakeCell(file, r); };
          if (p_.board[c(7)].kind == kRook && Empty(c(5)) && Empty(c(6)) && !Attacked(c(4)) &&
              !Attacked(c(5)) && !Attacked(c(6)) && !Attacked(c(7))) {
            EngineMove m = To(Base(from, kKing), c(6));
            m.special = 1;
            // The check flag looks at the rook's landing cell, f or d, not at the king's.
            if (Mapped(c(5), kRook)) m.flags |= 1;
            TacticalPath(m);
          }
          // Pushed after king side, so after the reversal queen side precedes it in the returned
          // list.
          if (p_.board[c(0)].kind == kRook && Empty(c(1)) && Empty(c(2)) && Empty(c(3)) &&
              !Attacked(c(0)) && !Attacked(c(1)) && !Attacked(c(2)) && !Attacked(c(3)) &&
              !Attacked(c(4))) {
            EngineMove m = To(Base(from, kKing), c(2));
            m.special = 1;
            if (Mapped(c(3), kRook)) m.flags |= 1;
            TacticalPath(m);
          }
          break;
        }
        default:
          break;
      }
    }
  }

  EnginePosition& p_;
  Army side_;
  // 4 when the side's king is attacked before any move, else 0.
  std::uint8_t check_ = 0;
  std::array<std::uint8_t, kBoardCells> map_{};
  std::vector<EngineMove> quiet_;
  std::vector<EngineMove> tactical_;
};

}  // namespace vellara::testing
