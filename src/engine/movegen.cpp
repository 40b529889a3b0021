#include "engine/movegen.h"

#include <algorithm>
#include <array>

#include "engine/make_move.h"
#include "engine/settings_query.h"

namespace vellara {
namespace {

constexpr Cell kE1 = MakeCell(4, 0);
constexpr Cell kE8 = MakeCell(4, 7);

bool IsLastRank(Cell cell) {
  return CellRank(cell) == 0 || CellRank(cell) == 7;
}

// The unit step that leads from one cell to another along a rank, file or diagonal, by
// their difference (to - from + 119); 0 where no straight line joins them. In the 0x88
// layout a difference between two cells on the board names at most one such line.
constexpr std::array<std::int8_t, 239> kLineSteps = [] {
  std::array<std::int8_t, 239> steps{};
  for (int delta : kDirections)
    for (int k = 1; k < 8; ++k)
      steps[static_cast<std::size_t>(delta * k + 119)] = static_cast<std::int8_t>(delta);
  return steps;
}();

int LineStep(Cell from, Cell to) {
  return kLineSteps[static_cast<std::size_t>(to - from + 119)];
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

// What stands around the king of the side to move: the pieces that attack it (exactly the
// ones the attack test looks for) and its own pieces that shield it from an enemy slider.
struct KingSurroundings {
  int checkers = 0;
  Cell checker = 0;   // the first checker found
  int checkStep = 0;  // the line step from the king to that checker when it slides there
  int pinCount = 0;
  Cell pinned[8] = {};
  int pinSteps[8] = {};  // the line step from the king through each pinned piece

  // The line a pinned piece must keep to, 0 when the piece is free.
  int PinStep(Cell cell) const {
    for (int i = 0; i < pinCount; ++i)
      if (pinned[i] == cell) return pinSteps[i];
    return 0;
  }
};

KingSurroundings Survey(const EnginePosition& position, Cell king, Army side, bool vellara) {
  const auto enemy = static_cast<Army>(-side);
  KingSurroundings around;
  const auto check = [&around](Cell cell, int step) {
    if (around.checkers++ == 0) {
      around.checker = cell;
      around.checkStep = step;
    }
  };
  // Enemy pawns attack the king from one rank ahead of it, seen from the king's side.
  for (int file : {-1, 1}) {
    const Cell cell = Step(king, PawnStep(side) + file);
    if (!OnBoard(cell)) continue;
    const SquareCell& c = position.board[cell];
    if (c.kind == kPawn && c.army == enemy) check(cell, 0);
  }
  for (int jump : kKnightJumps) {
    const Cell cell = Step(king, jump);
    if (!OnBoard(cell)) continue;
    const SquareCell& c = position.board[cell];
    if (c.army == enemy && (c.kind == kKnight || (vellara && c.kind == kQueen))) check(cell, 0);
  }
  for (int d = 0; d < 8; ++d) {
    const int delta = kDirections[d];
    const int slider = d < 4 ? kRook : kBishop;
    Cell cell = Step(king, delta);
    if (!OnBoard(cell)) continue;
    if (position.board[cell].kind == kKing && position.board[cell].army == enemy) {
      check(cell, 0);
      continue;
    }
    while (position.board[cell].kind == 0) {
      cell = Step(cell, delta);
      if (!OnBoard(cell)) break;
    }
    if (!OnBoard(cell)) continue;
    const SquareCell& first = position.board[cell];
    if (first.army == enemy) {
      if (first.kind == slider || first.kind == kQueen) check(cell, delta);
      continue;
    }
    if (first.army != side) continue;
    const Cell shield = cell;
    cell = Step(cell, delta);
    while (OnBoard(cell) && position.board[cell].kind == 0) cell = Step(cell, delta);
    if (!OnBoard(cell)) continue;
    const SquareCell& behind = position.board[cell];
    if (behind.army == enemy && (behind.kind == slider || behind.kind == kQueen)) {
      around.pinned[around.pinCount] = shield;
      around.pinSteps[around.pinCount++] = delta;
    }
  }
  return around;
}

// How the candidates of one piece are judged legal. With the king's surroundings known,
// most need no trial move: a free piece when nothing checks, a pinned piece along its pin
// line, an evasion onto the checker or between a sliding checker and the king, a king step
// onto a cell that no enemy attacks once the king has left its own. The rest (castling,
// a side without its king) are played, tested and taken back.
enum class Rule : std::uint8_t { kFree, kAlongPin, kEvasion, kKingStep, kTrial };

// One generation. kListing builds the move list with its flags; otherwise only the
// number of legal moves is counted. Both take the same candidates in the same order and
// stop at the same cap, so the counts agree.
template <bool kListing>
class Generator {
 public:
  Generator(EnginePosition& position, Army side) : position_(position), side_(side) {}

  int Run() {
    if constexpr (kListing) {
      position_.checkMap.fill(0);
      BuildCheckMap(position_, static_cast<Army>(-side_));
    }
    const PieceList& pieces = position_.Pieces(side_);
    const PieceSlot& king = pieces[1];
    vellara_ = VellaraModeOn();
    king_ = king.square;
    // Without its king in slot 1 a side has no surroundings to judge by: every candidate
    // is tried.
    const bool kingKnown = king.kind == kKing;
    bool inCheck = false;
    if (kingKnown) {
      around_ = Survey(position_, king_, side_, vellara_);
      inCheck = around_.checkers > 0;
    } else {
      inCheck = Attacked(king_);
    }
    inCheckFlags_ = inCheck ? kFlagInCheck : 0;

    for (int slot = 1; slot <= kSlotsPerArmy && !Full(); ++slot) {
      const PieceSlot& piece = pieces[static_cast<std::size_t>(slot)];
      if (piece.kind == 0) continue;
      move_ = EngineMove{piece.square, 0, piece.kind, 0, 0, inCheckFlags_};
      if (!kingKnown) {
        rule_ = Rule::kTrial;
      } else if (piece.kind == kKing) {
        rule_ = slot == 1 ? Rule::kKingStep : Rule::kTrial;
      } else {
        pinStep_ = around_.PinStep(piece.square);
        if (around_.checkers == 0) {
          rule_ = pinStep_ != 0 ? Rule::kAlongPin : Rule::kFree;
        } else if (around_.checkers == 1 && pinStep_ == 0) {
          rule_ = Rule::kEvasion;
        } else {
          continue;  // double check, or pinned while in check: this piece cannot move
        }
      }
      switch (piece.kind) {
        case kPawn:
          Pawn();
          break;
        case kKnight:
          Jumps();
          break;
        case kBishop:
          Slides(4, 8);
          break;
        case kRook:
          Slides(0, 4);
          break;
        case kQueen:
          if (vellara_) Jumps();
          Slides(0, 8);
          break;
        case kKing:
          King();
          break;
        default:
          break;
      }
    }
    if constexpr (kListing) {
      std::reverse_copy(position_.tacticalBuffer.begin(),
                        position_.tacticalBuffer.begin() + tacticalCount_,
                        position_.moveList.begin() + quietCount_);
    }
    return quietCount_ + tacticalCount_;
  }

 private:
  bool Full() const { return quietCount_ + tacticalCount_ >= kMaxGeneratedMoves; }

  bool Legal() {
    switch (rule_) {
      case Rule::kFree:
        return true;
      case Rule::kAlongPin:
        return LineStep(king_, move_.to) == pinStep_;
      case Rule::kEvasion: {
        const Cell to = move_.to;
        if (to == around_.checker) return true;
        const int step = around_.checkStep;
        return step != 0 && LineStep(king_, to) == step && LineStep(to, around_.checker) == step;
      }
      case Rule::kKingStep:
        return !KingStepAttacked(move_.to);
      case Rule::kTrial:
        break;
    }
    return !LeavesKingAttacked(position_, move_, vellara_);
  }

  // Whether the king, stepping from its cell to `to`, would stand attacked there. The
  // attack test never reads the cell it tests, so only the emptied home cell matters.
  bool KingStepAttacked(Cell to) {
    SquareCell& home = position_.board[king_];
    const std::uint8_t kind = home.kind;
    home.kind = 0;
    const bool attacked = Attacked(to);
    home.kind = kind;
    return attacked;
  }

  bool MarkedOnCheckMap(Cell cell, int kind) const {
    return (position_.checkMap[cell] & CheckBit(kind)) != 0;
  }

  void Quiet(Cell to) {
    if (Full()) return;
    move_.to = to;
    if constexpr (kListing) {
      if (MarkedOnCheckMap(to, move_.kind)) {
        move_.flags |= kFlagGivesCheck;
        if (Legal()) position_.tacticalBuffer[tacticalCount_++] = move_;
      } else if (Legal()) {
        position_.moveList[quietCount_++] = move_;
      }
      move_.flags = inCheckFlags_;
    } else if (Legal()) {
      ++quietCount_;
    }
  }

  void Tactical(Cell to) {
    if (Full()) return;
    move_.to = to;
    if constexpr (kListing) {
      if (MarkedOnCheckMap(to, move_.kind)) move_.flags |= kFlagGivesCheck;
      if (Legal()) {
        if (move_.captured >= move_.kind) move_.flags |= kFlagGoodCapture;
        position_.tacticalBuffer[tacticalCount_++] = move_;
      }
      move_.flags = inCheckFlags_;
    } else if (Legal()) {
      ++tacticalCount_;
    }
  }

  void Capture(Cell to) {
    move_.captured = position_.board[to].kind;
    Tactical(to);
    move_.captured = 0;
  }

  void Promotions(Cell to) {
    move_.special = 1;
    for (std::uint8_t kind = kKnight; kind <= kQueen; ++kind) {
      move_.kind = kind;
      Tactical(to);
    }
    move_.kind = kPawn;
    move_.special = 0;
  }

  bool Empty(Cell cell) const { return position_.board[cell].kind == 0; }
  bool Enemy(Cell cell) const {
    const SquareCell& c = position_.board[cell];
    return c.kind != 0 && c.army == -side_;
  }

  void Pawn() {
    const int step = PawnStep(side_);
    const Cell from = move_.from;
    const Cell one = Step(from, step);
    if (OnBoard(one) && Empty(one)) {
      if (IsLastRank(one)) {
        Promotions(one);
      } else {
        Quiet(one);
        const Cell two = Step(one, step);
        const int rank = CellRank(from);
        if ((rank <= 1 || rank >= 6) && OnBoard(two) && Empty(two)) Quiet(two);
      }
    }
    for (int side : {-1, 1}) {
      const Cell target = Step(one, side);
      if (!OnBoard(target) || !Enemy(target)) continue;
      move_.captured = position_.board[target].kind;
      if (IsLastRank(target)) {
        Promotions(target);
      } else {
        Tactical(target);
      }
      move_.captured = 0;
    }
  }

  void Target(Cell to) {
    if (Empty(to)) {
      Quiet(to);
    } else if (Enemy(to)) {
      Capture(to);
    }
  }

  void Jumps() {
    for (int jump : kKnightJumps) {
      const Cell to = Step(move_.from, jump);
      if (OnBoard(to)) Target(to);
    }
  }

  void Slides(int firstDirection, int endDirection) {
    for (int d = firstDirection; d < endDirection; ++d) {
      for (Cell to = Step(move_.from, kDirections[d]); OnBoard(to); to = Step(to, kDirections[d])) {
        if (Empty(to)) {
          Quiet(to);
          continue;
        }
        if (Enemy(to)) Capture(to);
        break;
      }
    }
  }

  bool Attacked(Cell cell) const {
    return AttackedBy(position_, cell, static_cast<Army>(-side_), vellara_);
  }

  // Castling judged from the present board: a rook on the corner (of any army), empty
  // cells between, and no cell from the king to the rook attacked.
  void Castle(Cell kingTo, Cell rookCell, Cell rookTo, std::initializer_list<Cell> between) {
    if (position_.board[rookCell].kind != kRook) return;
    for (Cell cell : between)
      if (!Empty(cell)) return;
    const Cell low = std::min(move_.from, rookCell);
    const Cell high = std::max(move_.from, rookCell);
    for (Cell cell = low; cell <= high; ++cell)
      if (Attacked(cell)) return;
    move_.special = 1;
    if constexpr (kListing) {
      if (MarkedOnCheckMap(rookTo, kRook)) move_.flags |= kFlagGivesCheck;
    }
    const Rule rule = rule_;
    rule_ = Rule::kTrial;
    Tactical(kingTo);
    rule_ = rule;
    move_.special = 0;
  }

  void King() {
    for (int delta : kDirections) {
      const Cell to = Step(move_.from, delta);
      if (OnBoard(to)) Target(to);
    }
    const Cell from = move_.from;
    if (from != kE1 && from != kE8) return;
    const int rank = CellRank(from);
    const auto at = [rank](int file) { return MakeCell(file, rank); };
    Castle(at(6), at(7), at(5), {at(5), at(6)});
    Castle(at(2), at(0), at(3), {at(1), at(2), at(3)});
  }

  EnginePosition& position_;
  const Army side_;
  EngineMove move_{};
  std::uint8_t inCheckFlags_ = 0;
  bool vellara_ = false;
  Cell king_ = 0;
  KingSurroundings around_{};
  Rule rule_ = Rule::kTrial;
  int pinStep_ = 0;
  int quietCount_ = 0;
  int tacticalCount_ = 0;
};

}  // namespace

bool IsAttacked(const EnginePosition& position, Cell cell, Army army) {
  return AttackedBy(position, cell, army, VellaraModeOn());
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
  return LeavesKingAttacked(position, move, VellaraModeOn());
}

int GenerateMoves(EnginePosition& position, Army side) {
  return Generator<true>(position, side).Run();
}

int GenerateInto(EnginePosition& position, MoveList& buffer, Army side) {
  const int count = GenerateMoves(position, side);
  // Only the listed moves: nothing reads a list past its count.
  std::copy_n(position.moveList.begin(), count, buffer.begin());
  return count;
}

int CountLegalMoves(EnginePosition& position, Army side) {
  return Generator<false>(position, side).Run();
}

}  // namespace vellara
