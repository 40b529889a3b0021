#include "engine/movegen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

#include "engine/bitboards.h"
#include "engine/make_move.h"

namespace vellara {
namespace {

constexpr Cell kE1 = MakeCell(4, 0);
constexpr Cell kE8 = MakeCell(4, 7);

// Sets without the a-file or the h-file: a pawn's diagonal step must not wrap round.
constexpr Bitboard kNotFileA = 0xFEFEFEFEFEFEFEFEull;
constexpr Bitboard kNotFileH = 0x7F7F7F7F7F7F7F7Full;

bool IsLastRank(Cell cell) {
  return CellRank(cell) == 0 || CellRank(cell) == 7;
}

// The attack test with the Vellara Mode setting already read.
bool AttackedBy(const EnginePosition& position, Cell cell, Army army, bool vellara) {
  const int step = PawnStep(army);
  for (int side : {-1, 1}) {
    const Cell from = Step(cell, -step + side);
    if (!OnBoard(from)) continue;
    const SquareCell& c = position.board[from];
    if (c.kind == kPawn && c.army == army) return true;
  }
  for (int jump : kKnightJumps) {
    const Cell from = Step(cell, jump);
    if (!OnBoard(from)) continue;
    const SquareCell& c = position.board[from];
    if (c.army == army && (c.kind == kKnight || (vellara && c.kind == kQueen))) return true;
  }
  for (int d = 0; d < 8; ++d) {
    const int delta = kDirections[d];
    const int slider = d < 4 ? kRook : kBishop;
    Cell from = Step(cell, delta);
    if (!OnBoard(from)) continue;
    const SquareCell* c = &position.board[from];
    if (c->kind == kKing && c->army == army) return true;
    while (c->kind == 0) {
      from = Step(from, delta);
      if (!OnBoard(from)) break;
      c = &position.board[from];
    }
    if (c->kind != 0 && c->army == army && (c->kind == slider || c->kind == kQueen)) return true;
  }
  return false;
}

bool LeavesKingAttacked(EnginePosition& position, const EngineMove& move, bool vellara) {
  const Army mover = position.board[move.from].army;
  MakeMove(position, move);
  const bool attacked =
      AttackedBy(position, position.KingCell(mover), static_cast<Army>(-mover), vellara);
  UnmakeMove(position, move);
  return attacked;
}

// A move under construction: the six bytes of an EngineMove in the low 48 bits, byte i at
// bits 8i. Candidates are completed and stored from a register; writing single bytes of a
// move record and then copying the whole record would stall on every candidate.
using PackedMove = std::uint64_t;
enum MoveByte { kFromByte = 0, kToByte, kKindByte, kCapturedByte, kSpecialByte, kFlagsByte };

constexpr PackedMove Field(MoveByte byte, unsigned value) {
  return PackedMove{value} << (8 * byte);
}
constexpr PackedMove WithField(PackedMove move, MoveByte byte, unsigned value) {
  return (move & ~Field(byte, 0xFF)) | Field(byte, value);
}
constexpr std::uint8_t FieldOf(PackedMove move, MoveByte byte) {
  return static_cast<std::uint8_t>(move >> (8 * byte));
}
constexpr EngineMove Unpack(PackedMove move) {
  return EngineMove{FieldOf(move, kFromByte),    FieldOf(move, kToByte),
                    FieldOf(move, kKindByte),    FieldOf(move, kCapturedByte),
                    FieldOf(move, kSpecialByte), FieldOf(move, kFlagsByte)};
}
inline void Store(EngineMove& out, PackedMove move) {
  if constexpr (std::endian::native == std::endian::little) {
    static_assert(std::is_trivially_copyable_v<EngineMove>);
    std::memcpy(static_cast<void*>(&out), &move, sizeof out);
  } else {
    out = Unpack(move);
  }
}

// Whether the side's king stands in slot 1, where its surroundings can tell legality.
bool KingInSlotOne(const EnginePosition& position, Army side) {
  return (side == kBlondes || side == kBrunettes) && position.Pieces(side)[1].kind == kKing;
}

// What the side to move's king sees, on the board's sets: the pieces that check it, its
// own pieces pinned to it, and so which cells each of its pieces may move to.
struct KingWatch {
  int kingSquare = 0;
  Bitboard checkers = 0;
  Bitboard pinned = 0;
  Bitboard freeTargets = 0;  // for an unpinned piece other than the king
  Bitboard kingTargets = 0;  // cells no enemy attacks once the king has left its own

  Bitboard TargetsOf(const AttackTables& t, int square) const {
    if ((pinned & SquareBit(square)) == 0) return freeTargets;
    return checkers != 0
               ? 0
               : t.line[static_cast<std::size_t>(kingSquare)][static_cast<std::size_t>(square)];
  }
};

// The cells the pieces of `army` attack, on the given occupancy.
Bitboard AttacksOf(const AttackTables& t, const BoardBits& bits, Army army, Bitboard occupied,
                   bool vellara) {
  const Bitboard pawns = bits.Pieces(army, kPawn);
  Bitboard attacks = army > 0 ? ((pawns << 7) & kNotFileH) | ((pawns << 9) & kNotFileA)
                              : ((pawns >> 9) & kNotFileH) | ((pawns >> 7) & kNotFileA);
  const Bitboard queens = bits.Pieces(army, kQueen);
  for (Bitboard set = bits.Pieces(army, kKnight) | (vellara ? queens : 0); set != 0; set &= set - 1)
    attacks |= t.knight[static_cast<std::size_t>(LowestSquare(set))];
  for (Bitboard set = bits.Pieces(army, kKing); set != 0; set &= set - 1)
    attacks |= t.king[static_cast<std::size_t>(LowestSquare(set))];
  for (Bitboard set = bits.Pieces(army, kBishop) | queens; set != 0; set &= set - 1)
    attacks |= t.Bishop(LowestSquare(set), occupied);
  for (Bitboard set = bits.Pieces(army, kRook) | queens; set != 0; set &= set - 1)
    attacks |= t.Rook(LowestSquare(set), occupied);
  return attacks;
}

KingWatch Watch(const AttackTables& t, const BoardBits& bits, Cell king, Army side, bool vellara) {
  const auto enemy = static_cast<Army>(-side);
  KingWatch w;
  w.kingSquare = SquareOf(king);
  const auto k = static_cast<std::size_t>(w.kingSquare);
  const Bitboard occupied = bits.Occupied();
  const Bitboard own = bits.OfArmy(side);
  const Bitboard queens = bits.Pieces(enemy, kQueen);
  const Bitboard diagonal = bits.Pieces(enemy, kBishop) | queens;
  const Bitboard straight = bits.Pieces(enemy, kRook) | queens;
  w.checkers = (t.pawn[static_cast<std::size_t>(ArmyIndex(side))][k] & bits.Pieces(enemy, kPawn)) |
               (t.knight[k] & (bits.Pieces(enemy, kKnight) | (vellara ? queens : 0))) |
               (t.king[k] & bits.Pieces(enemy, kKing)) |
               (t.Bishop(w.kingSquare, occupied) & diagonal) |
               (t.Rook(w.kingSquare, occupied) & straight);
  for (Bitboard set = (t.Bishop(w.kingSquare, 0) & diagonal) | (t.Rook(w.kingSquare, 0) & straight);
       set != 0; set &= set - 1) {
    const Bitboard shields = t.between[k][static_cast<std::size_t>(LowestSquare(set))] & occupied;
    if (shields != 0 && (shields & (shields - 1)) == 0 && (shields & own) != 0) w.pinned |= shields;
  }
  if (w.checkers == 0) {
    w.freeTargets = ~Bitboard{0};
  } else if ((w.checkers & (w.checkers - 1)) == 0) {
    w.freeTargets = w.checkers | t.between[k][static_cast<std::size_t>(LowestSquare(w.checkers))];
  }
  const Bitboard withoutKing = occupied & ~SquareBit(w.kingSquare);
  w.kingTargets = ~AttacksOf(t, bits, enemy, withoutKing, vellara);
  return w;
}

// Castling of a king in slot 1 standing on e1 or e8, on the sets: a rook (of either army)
// on the corner, the cells between empty and none from the king to the rook attacked.
// The enemy's attacks with the king lifted serve for the last test: a line the lifted king
// would open comes from a piece that attacks the king's own cell, which refuses castling
// anyway. A castling that passes is legal: after it the king's new cell is reached by
// nothing that did not reach it before (the rook closes the side the king came from, and
// an enemy rook on the corner would have attacked the cell beside it).
bool CastlingOpen(const BoardBits& bits, const KingWatch& watch, Cell king, bool kingSide) {
  const int first = SquareOf(king) & ~7;  // a-file square of the king's rank
  const Bitboard corner = SquareBit(first + (kingSide ? 7 : 0));
  const Bitboard between = kingSide ? Bitboard{0x60} << first : Bitboard{0x0E} << first;
  const Bitboard span = kingSide ? Bitboard{0xF0} << first : Bitboard{0x1F} << first;
  return ((bits.Pieces(kBlondes, kRook) | bits.Pieces(kBrunettes, kRook)) & corner) != 0 &&
         (bits.Occupied() & between) == 0 && (span & ~watch.kingTargets) == 0;
}

// Generation, with the board's sets at hand. Candidates come slot by slot; for each piece
// the steps, jumps and rays in table order, each ray outwards. Where the side's king stands
// in slot 1, its surroundings tell which cells each piece may legally reach and the
// candidates are filtered by them. Otherwise (no king in slot 1, or a second king in the
// list) every candidate concerned is played, the mover's king tested and the move taken
// back.
class BitGenerator {
 public:
  // Without `listQuiet`, the quiet moves that give no check are only counted, unless the
  // side is in check (then every move carries the in-check flag and is listed).
  BitGenerator(EnginePosition& position, const BoardBits& bits, Army side, MoveList& out,
               bool listQuiet = true)
      : position_(position),
        bits_(bits),
        t_(TheAttackTables()),
        side_(side),
        out_(out),
        listQuiet_(listQuiet) {}

  // The number of moves, listed or counted.
  int Run() {
    const PieceList& pieces = position_.Pieces(side_);
    vellara_ = position_.vellaraRule.On();
    occupied_ = bits_.Occupied();
    own_ = bits_.OfArmy(side_);
    enemy_ = bits_.OfArmy(static_cast<Army>(-side_));
    const bool kingKnown = KingInSlotOne(position_, side_);
    bool inCheck = false;
    if (kingKnown) {
      watch_ = Watch(t_, bits_, pieces[1].square, side_, vellara_);
      inCheck = watch_.checkers != 0;
    } else {
      inCheck = Attacked(pieces[1].square);
    }
    const std::uint8_t inCheckFlags = inCheck ? kFlagInCheck : 0;
    listQuiet_ = listQuiet_ || inCheck;

    // Where each kind would check the other king (the check map, as sets).
    const int other = SquareOf(position_.KingCell(static_cast<Army>(-side_)));
    const auto o = static_cast<std::size_t>(other);
    checkCells_[kPawn] = t_.pawn[static_cast<std::size_t>(ArmyIndex(static_cast<Army>(-side_)))][o];
    checkCells_[kKnight] = t_.knight[o];
    checkCells_[kBishop] = t_.Bishop(other, occupied_);
    checkCells_[kRook] = t_.Rook(other, occupied_);
    checkCells_[kQueen] = checkCells_[kBishop] | checkCells_[kRook] | t_.knight[o];
    checkCells_[kKing] = t_.king[o];

    for (int slot = 1; slot <= kSlotsPerArmy && !Full(); ++slot) {
      const PieceSlot& piece = pieces[static_cast<std::size_t>(slot)];
      if (piece.kind == 0) continue;
      from_ = piece.square;
      kind_ = piece.kind;
      captured_ = 0;
      base_ = Field(kFromByte, from_) | Field(kKindByte, kind_) | Field(kFlagsByte, inCheckFlags);
      const int square = SquareOf(from_);
      Bitboard targets = ~Bitboard{0};
      // Another king than slot 1's is never there after loading; it is tried too.
      trial_ = !kingKnown || (piece.kind == kKing && slot != 1);
      if (!trial_) {
        targets = piece.kind == kKing ? watch_.kingTargets : watch_.TargetsOf(t_, square);
        if (targets == 0) continue;
      }
      switch (piece.kind) {
        case kPawn:
          Pawn(targets);
          break;
        case kKnight:
          Jumps(targets);
          break;
        case kBishop:
          Slides(4, 8, t_.Bishop(square, occupied_), targets);
          break;
        case kRook:
          Slides(0, 4, t_.Rook(square, occupied_), targets);
          break;
        case kQueen:
          if (vellara_) Jumps(targets);
          Slides(0, 8, t_.Bishop(square, occupied_) | t_.Rook(square, occupied_), targets);
          break;
        case kKing:
          King(targets);
          break;
        default:
          break;
      }
    }
    std::reverse_copy(position_.tacticalBuffer.begin(),
                      position_.tacticalBuffer.begin() + tacticalCount_,
                      out_.begin() + Listed() - tacticalCount_);
    return quietCount_ + tacticalCount_;
  }

  int Listed() const { return (listQuiet_ ? quietCount_ : 0) + tacticalCount_; }

 private:
  bool Full() const { return quietCount_ + tacticalCount_ >= kMaxGeneratedMoves; }
  bool GivesCheck(Cell to, int kind) const {
    return (checkCells_[static_cast<std::size_t>(kind)] & CellBit(to)) != 0;
  }
  bool Refused(PackedMove move) {
    return trial_ && LeavesKingAttacked(position_, Unpack(move), vellara_);
  }

  void Quiet(Cell to) {
    if (Full()) return;
    PackedMove move = base_ | Field(kToByte, to);
    if (Refused(move)) return;
    if (GivesCheck(to, kind_)) {
      Store(position_.tacticalBuffer[tacticalCount_++], move | Field(kFlagsByte, kFlagGivesCheck));
    } else if (listQuiet_) {
      Store(out_[quietCount_++], move);
    } else {
      ++quietCount_;
    }
  }

  void Tactical(Cell to) {
    if (Full()) return;
    PackedMove move = base_ | Field(kToByte, to);
    if (GivesCheck(to, kind_)) move |= Field(kFlagsByte, kFlagGivesCheck);
    if (Refused(move)) return;
    if (captured_ >= kind_) move |= Field(kFlagsByte, kFlagGoodCapture);
    Store(position_.tacticalBuffer[tacticalCount_++], move);
  }

  void SetCaptured(std::uint8_t kind) {
    captured_ = kind;
    base_ = WithField(base_, kCapturedByte, kind);
  }

  void Capture(Cell to) {
    SetCaptured(position_.board[to].kind);
    Tactical(to);
    SetCaptured(0);
  }

  void Promotions(Cell to) {
    const PackedMove pawn = base_;
    for (std::uint8_t kind = kKnight; kind <= kQueen; ++kind) {
      kind_ = kind;
      base_ = WithField(WithField(pawn, kKindByte, kind), kSpecialByte, 1);
      Tactical(to);
    }
    kind_ = kPawn;
    base_ = pawn;
  }

  bool Empty(Cell cell) const { return (occupied_ & CellBit(cell)) == 0; }
  bool Enemy(Cell cell) const { return (enemy_ & CellBit(cell)) != 0; }

  void Pawn(Bitboard targets) {
    const int step = PawnStep(side_);
    const Cell one = Step(from_, step);
    const auto allowed = [targets](Cell cell) { return (targets & CellBit(cell)) != 0; };
    if (OnBoard(one) && Empty(one)) {
      if (IsLastRank(one)) {
        if (allowed(one)) Promotions(one);
      } else {
        if (allowed(one)) Quiet(one);
        const Cell two = Step(one, step);
        const int rank = CellRank(from_);
        if ((rank <= 1 || rank >= 6) && OnBoard(two) && Empty(two) && allowed(two)) Quiet(two);
      }
    }
    for (int side : {-1, 1}) {
      const Cell target = Step(one, side);
      if (!OnBoard(target) || !Enemy(target) || !allowed(target)) continue;
      SetCaptured(position_.board[target].kind);
      if (IsLastRank(target)) {
        Promotions(target);
      } else {
        Tactical(target);
      }
      SetCaptured(0);
    }
  }

  void Target(Cell to) {
    if (Empty(to)) {
      Quiet(to);
    } else if (Enemy(to)) {
      Capture(to);
    }
  }

  // Where only captures and checks are listed: counts the other quiet moves among `reach`
  // at once and returns the rest.
  Bitboard CountSilent(Bitboard reach) {
    if (listQuiet_ || trial_) return reach;
    const Bitboard silent = reach & ~own_ & ~enemy_ & ~checkCells_[kind_];
    quietCount_ += std::popcount(silent);
    return reach & ~silent;
  }

  void Jumps(Bitboard targets) {
    targets = CountSilent(t_.knight[static_cast<std::size_t>(SquareOf(from_))] & targets);
    if ((targets & ~own_) == 0) return;
    for (int jump : kKnightJumps) {
      const Cell to = Step(from_, jump);
      if (OnBoard(to) && (targets & CellBit(to)) != 0) Target(to);
    }
  }

  // Each ray of the reach in table order, outwards: upwards in square order for the
  // directions that raise the cell index, downwards for the others.
  void Slides(int firstDirection, int endDirection, Bitboard reach, Bitboard targets) {
    const int square = SquareOf(from_);
    reach = CountSilent(reach & ~own_ & targets);
    for (int d = firstDirection; d < endDirection; ++d) {
      Bitboard ray = reach & t_.ray[static_cast<std::size_t>(d)][static_cast<std::size_t>(square)];
      if (kDirections[d] > 0) {
        for (; ray != 0; ray &= ray - 1) Target(CellOf(LowestSquare(ray)));
      } else {
        for (; ray != 0; ray ^= SquareBit(HighestSquare(ray))) Target(CellOf(HighestSquare(ray)));
      }
    }
  }

  bool Attacked(Cell cell) const {
    return AttackedBy(position_, cell, static_cast<Army>(-side_), vellara_);
  }

  // Castling judged from the present board: a rook on the corner (of any army), empty
  // cells between, and no cell from the king to the rook attacked; the move itself is
  // tried.
  void Castle(Cell kingTo, Cell rookCell, Cell rookTo, std::initializer_list<Cell> between) {
    const bool open = trial_ ? CastlingOpenOnBoard(rookCell, between)
                             : CastlingOpen(bits_, watch_, from_, kingTo > from_);
    if (!open) return;
    const PackedMove king = base_;
    base_ = WithField(base_, kSpecialByte, 1);
    if (GivesCheck(rookTo, kRook)) base_ |= Field(kFlagsByte, kFlagGivesCheck);
    Tactical(kingTo);  // tried as well when every move of this piece is
    base_ = king;
  }

  // The same test walked on the 0x88 board, for a king whose surroundings are not known.
  bool CastlingOpenOnBoard(Cell rookCell, std::initializer_list<Cell> between) const {
    if (position_.board[rookCell].kind != kRook) return false;
    for (Cell cell : between)
      if (!Empty(cell)) return false;
    const Cell low = std::min(from_, rookCell);
    const Cell high = std::max(from_, rookCell);
    for (Cell cell = low; cell <= high; ++cell)
      if (Attacked(cell)) return false;
    return true;
  }

  void King(Bitboard targets) {
    targets = CountSilent(t_.king[static_cast<std::size_t>(SquareOf(from_))] & targets);
    for (int delta : kDirections) {
      const Cell to = Step(from_, delta);
      if (OnBoard(to) && (targets & CellBit(to)) != 0) Target(to);
    }
    if (from_ != kE1 && from_ != kE8) return;
    const int rank = CellRank(from_);
    const auto at = [rank](int file) { return MakeCell(file, rank); };
    Castle(at(6), at(7), at(5), {at(5), at(6)});
    Castle(at(2), at(0), at(3), {at(1), at(2), at(3)});
  }

  EnginePosition& position_;
  const BoardBits& bits_;
  const AttackTables& t_;
  const Army side_;
  MoveList& out_;
  bool listQuiet_ = true;
  bool vellara_ = false;
  bool trial_ = false;
  Bitboard occupied_ = 0;
  Bitboard own_ = 0;
  Bitboard enemy_ = 0;
  KingWatch watch_{};
  std::array<Bitboard, 7> checkCells_{};
  Cell from_ = 0;
  std::uint8_t kind_ = 0;
  std::uint8_t captured_ = 0;
  PackedMove base_ = 0;
  int quietCount_ = 0;
  int tacticalCount_ = 0;
};

// The moves of a set of pawns of `side` onto `targets`: pushes, double pushes (from ranks
// 1, 2, 7 and 8, as the generator allows them) and captures, a move onto the last rank
// counting four times (its promotions).
[[gnu::always_inline]] inline int PawnMoves(Bitboard pawns, Army side, Bitboard occupied,
                                            Bitboard enemy, Bitboard targets) {
  constexpr Bitboard kRank1 = 0xFFull;
  constexpr Bitboard kRank8 = kRank1 << 56;
  Bitboard one = 0;
  Bitboard two = 0;
  Bitboard captures[2] = {};
  if (side > 0) {
    one = (pawns << 8) & ~occupied;
    two = ((one & (kRank1 << 8 | kRank1 << 16)) << 8) & ~occupied;
    captures[0] = (pawns << 7) & kNotFileH & enemy;
    captures[1] = (pawns << 9) & kNotFileA & enemy;
  } else {
    one = (pawns >> 8) & ~occupied;
    two = ((one & (kRank1 << 40 | kRank1 << 48)) >> 8) & ~occupied;
    captures[0] = (pawns >> 9) & kNotFileH & enemy;
    captures[1] = (pawns >> 7) & kNotFileA & enemy;
  }
  constexpr Bitboard kLastRanks = kRank1 | kRank8;
  int count = std::popcount(two & targets);
  for (const Bitboard moves : {one, captures[0], captures[1]}) {
    const Bitboard allowed = moves & targets;
    count += std::popcount(allowed & ~kLastRanks) + 4 * std::popcount(allowed & kLastRanks);
  }
  return count;
}

// The number of legal moves, on the board's sets, for a side whose king stands in slot 1
// and no other king in its list: what BitGenerator would list, counted kind by kind (the
// sets hold exactly the pieces of the lists: loading and moves keep them so).
[[gnu::always_inline]] inline int CountOnBits(EnginePosition& position, const BoardBits& bits,
                                              Army side) {
  const AttackTables& t = TheAttackTables();
  const bool vellara = position.vellaraRule.On();
  const Bitboard occupied = bits.Occupied();
  const Bitboard own = bits.OfArmy(side);
  const Bitboard enemy = bits.OfArmy(static_cast<Army>(-side));
  if (bits.Pieces(side, kKing) != CellBit(position.KingCell(side)))
    return -1;  // another king of this army on the board: not counted here
  const KingWatch watch = Watch(t, bits, position.KingCell(side), side, vellara);
  const Bitboard free = watch.freeTargets & ~own;
  const auto targetsOf = [&](int square) {
    return (watch.pinned & SquareBit(square)) == 0 ? free : watch.TargetsOf(t, square) & ~own;
  };
  const Bitboard pawns = bits.Pieces(side, kPawn);
  int count = PawnMoves(pawns & ~watch.pinned, side, occupied, enemy, free);
  for (Bitboard set = pawns & watch.pinned; set != 0; set &= set - 1)
    count += PawnMoves(set & -set, side, occupied, enemy, targetsOf(LowestSquare(set)));
  const Bitboard queens = bits.Pieces(side, kQueen);
  // A pinned knight never stays on its pin line; Vellara queens jump as knights too.
  for (Bitboard set = bits.Pieces(side, kKnight) & ~watch.pinned; set != 0; set &= set - 1)
    count += std::popcount(t.knight[static_cast<std::size_t>(LowestSquare(set))] & free);
  for (Bitboard set = vellara ? queens & ~watch.pinned : 0; set != 0; set &= set - 1)
    count += std::popcount(t.knight[static_cast<std::size_t>(LowestSquare(set))] & free);
  for (Bitboard set = bits.Pieces(side, kBishop) | queens; set != 0; set &= set - 1) {
    const int square = LowestSquare(set);
    count += std::popcount(t.Bishop(square, occupied) & targetsOf(square));
  }
  for (Bitboard set = bits.Pieces(side, kRook) | queens; set != 0; set &= set - 1) {
    const int square = LowestSquare(set);
    count += std::popcount(t.Rook(square, occupied) & targetsOf(square));
  }
  count +=
      std::popcount(t.king[static_cast<std::size_t>(watch.kingSquare)] & ~own & watch.kingTargets);
  const Cell king = position.KingCell(side);
  if (king == kE1 || king == kE8)
    count += (CastlingOpen(bits, watch, king, true) ? 1 : 0) +
             (CastlingOpen(bits, watch, king, false) ? 1 : 0);
  return std::min(count, kMaxGeneratedMoves);
}

// Counting leans on population counts: where the processor has the instruction (almost
// every x86-64 built since 2008), the copy compiled for it is chosen at start-up.
int CountOnBitsPlain(EnginePosition& position, const BoardBits& bits, Army side) {
  return CountOnBits(position, bits, side);
}
__attribute__((target("popcnt"))) int CountOnBitsPopcnt(EnginePosition& position,
                                                        const BoardBits& bits, Army side) {
  return CountOnBits(position, bits, side);
}
using Counter = int (*)(EnginePosition&, const BoardBits&, Army);
Counter ChooseCounter() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("popcnt") ? CountOnBitsPopcnt : CountOnBitsPlain;
}
const Counter countOnBits = ChooseCounter();

}  // namespace

bool IsAttacked(const EnginePosition& position, Cell cell, Army army) {
  return AttackedBy(position, cell, army, position.vellaraRule.On());
}

void BuildCheckMap(EnginePosition& position, Army kingArmy) {
  const Cell king = position.KingCell(kingArmy);
  auto mark = [&position](Cell cell, int kind) { position.checkMap[cell] |= CheckBit(kind); };
  const int step = PawnStep(kingArmy);
  for (int side : {-1, 1}) {
    const Cell cell = Step(king, step + side);
    if (OnBoard(cell)) mark(cell, kPawn);
  }
  for (int jump : kKnightJumps) {
    const Cell cell = Step(king, jump);
    if (!OnBoard(cell)) continue;
    mark(cell, kKnight);
    mark(cell, kQueen);
  }
  struct Rays {
    int kind, first, end;
  };
  for (Rays rays : {Rays{kBishop, 4, 8}, Rays{kRook, 0, 4}, Rays{kQueen, 0, 8}}) {
    for (int d = rays.first; d < rays.end; ++d) {
      for (Cell cell = Step(king, kDirections[d]); OnBoard(cell);
           cell = Step(cell, kDirections[d])) {
        mark(cell, rays.kind);
        if (position.board[cell].kind != 0) break;
      }
    }
  }
  for (int delta : kDirections) {
    const Cell cell = Step(king, delta);
    if (OnBoard(cell)) mark(cell, kKing);
  }
}

bool LeavesKingInCheck(EnginePosition& position, const EngineMove& move) {
  return LeavesKingAttacked(position, move, position.vellaraRule.On());
}

int GenerateMoves(EnginePosition& position, Army side) {
  position.checkMap.fill(0);
  BuildCheckMap(position, static_cast<Army>(-side));
  return BitGenerator(position, ReadBoardBits(position), side, position.moveList).Run();
}

int GenerateInto(EnginePosition& position, MoveList& buffer, Army side) {
  const int count = GenerateMoves(position, side);
  // Only the listed moves: nothing reads a list past its count.
  std::copy_n(position.moveList.begin(), count, buffer.begin());
  return count;
}

int GenerateIntoWith(EnginePosition& position, const BoardBits& bits, MoveList& buffer, Army side) {
  return BitGenerator(position, bits, side, buffer).Run();
}

SearchMoves GenerateForSearch(EnginePosition& position, const BoardBits& bits, MoveList& buffer,
                              Army side, bool listQuiet) {
  if (!listQuiet) {
    BitGenerator generator(position, bits, side, buffer, false);
    const int count = generator.Run();
    // Near the cap the counted moves might have crossed it anywhere: list them all.
    if (count < kMaxGeneratedMoves) return {generator.Listed(), count - generator.Listed()};
  }
  return {BitGenerator(position, bits, side, buffer).Run(), 0};
}

int CountLegalMoves(EnginePosition& position, Army side) {
  return CountLegalMovesWith(position, ReadBoardBits(position), side);
}

int CountLegalMovesWith(EnginePosition& position, const BoardBits& bits, Army side) {
  if (KingInSlotOne(position, side)) {
    // Before this file's start-up code has run the pointer still holds its zero.
    const int count =
        (countOnBits != nullptr ? countOnBits : CountOnBitsPlain)(position, bits, side);
    if (count >= 0) return count;
  }
  // The rare sides the counter does not answer for: list into a scratch list.
  MoveList scratch;
  return BitGenerator(position, bits, side, scratch).Run();
}

}  // namespace vellara
