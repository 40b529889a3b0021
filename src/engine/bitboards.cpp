/*
 * Builds, on first use, the tables that move generation looks up: knight, king and pawn reach,
 * rays on an empty board, the cells between and through two squares, and magic-indexed slider
 * reach. BuildTables fills the plain tables by stepping on the 0x88 board. BuildMagics then
 * stores, for each square, the walked reach of every blocker subset of its mask at that subset's
 * magic index. TheAttackTables keeps the one result for every later call. The remaining functions
 * turn a position's board into sets and name the cells a move changes.
 */
#include "engine/bitboards.h"

#include <memory>

#include "engine/make_move.h"
#include "engine/movegen.h"

namespace vellara {
namespace {

// Multipliers that map every blocker set of a square's slider mask to a table entry
// without a harmful collision (found by a search over sparse random numbers).
inline constexpr std::uint64_t kBishopMagics[64] = {
    0x0920011122108201ull, 0x0004d01081010000ull, 0x0042008200800000ull, 0x0a08061040000041ull,
    0x8101104010004008ull, 0x0002080288008800ull, 0x4003940120120000ull, 0x0040120110080403ull,
    0x0070081044180052ull, 0x4800210401204100ull, 0x00225004820c5800ull, 0x0100082040410405ull,
    0x0080084840008400ull, 0x0820020211050100ull, 0x0100004c02201082ull, 0x0000020500884480ull,
    0x2040200882044401ull, 0x80a010104200a105ull, 0x4022006404140208ull, 0x6002000c02120522ull,
    0x0002854400a02a40ull, 0x024200410100d200ull, 0xa208800400884800ull, 0x301d30010092100cull,
    0x0002408421440400ull, 0x001004564808a083ull, 0x0228180021004500ull, 0x004004800400a080ull,
    0x580101400c004040ull, 0x100c8200b4221000ull, 0x9001090084040100ull, 0x0000828002026422ull,
    0x0004024201087000ull, 0x1801412000981800ull, 0x069084010470004cull, 0x9812020080080080ull,
    0x0010008220020200ull, 0x0000900100408080ull, 0x02a40102000400a0ull, 0x1018120049488040ull,
    0x1048141008028505ull, 0x000048080520c808ull, 0x001302c12a001000ull, 0x42228a4208040c80ull,
    0x0400400102108102ull, 0x8040080800451020ull, 0x0050902083040480ull, 0x0808020080220a10ull,
    0x0009241002288100ull, 0x0800420811084000ull, 0x8010011841100a40ull, 0x0028000042088006ull,
    0x0040101002121400ull, 0x8884204501120420ull, 0x8012200835004800ull, 0x4004010404088a03ull,
    0x5080210120904008ull, 0x00d042010c490401ull, 0x00a0002084088880ull, 0x6000102000840421ull,
    0x200d008010021a04ull, 0x0020806002328208ull, 0x01c0042108022080ull, 0x0410100158042041ull,
};
inline constexpr std::uint64_t kRookMagics[64] = {
    0x0280012010c00a80ull, 0x2140100040002009ull, 0x2080200080100008ull, 0x4100081000200700ull,
    0x0200040200201009ull, 0x0900010008040002ull, 0x0400011090380204ull, 0x0200002410804502ull,
    0x0310800040089025ull, 0x0100400020005000ull, 0x8021001049002000ull, 0x8001002100100008ull,
    0x0102800400080080ull, 0x000a00082e00104dull, 0x0004001842011084ull, 0x1005000100007082ull,
    0x0080208000400084ull, 0xb000808020004000ull, 0x0302110045002000ull, 0x4000848010010800ull,
    0x0022020010200408ull, 0x3501010008040002ull, 0x000004004810a102ull, 0x10000200005100a4ull,
    0x0510800080204000ull, 0x0040400080200080ull, 0x2000110100200040ull, 0x0080900480080080ull,
    0x0001011100080004ull, 0x044c008080020004ull, 0x00a021040050a208ull, 0x0800802180015100ull,
    0x180040008180022full, 0x0400400080802000ull, 0x0240450011002000ull, 0x8010100080800800ull,
    0x1000800400800800ull, 0x0000020080800400ull, 0x0040880144000230ull, 0x004100008f002142ull,
    0x0000400080088020ull, 0x0010002000444000ull, 0x0420001000208080ull, 0x520010010021000aull,
    0x0008000500090010ull, 0x0002005008a20004ull, 0x2800821088040001ull, 0x0840208041020004ull,
    0x8011244009800180ull, 0x0045048026004200ull, 0x004a002840108600ull, 0x002a4022000a1200ull,
    0x0020080004008080ull, 0x4401044020100801ull, 0x004221b008020400ull, 0x2400364100840200ull,
    0x00010229128000c1ull, 0x0009002010820042ull, 0x004a200040102903ull, 0x0c04090004100021ull,
    0x4041000208000411ull, 0x080a000408108102ull, 0x0800081001020084ull, 0x6000089025040042ull,
};

constexpr int kStraight[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // rank, file steps
constexpr int kDiagonal[4][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

// Rank and file are stepped separately, so a ray stops at the board's edge instead of wrapping.
// With edges it gives the reach: each cell up to and including the first occupied one, so a rook
// on a1 with a4 occupied reaches a2, a3 and a4 up the file. Without edges it gives the mask of
// cells that can block: occupancy is ignored and each ray's last cell is left out, so that rook's
// file part is a2 to a7.
Bitboard Walk(int square, Bitboard occupied, const int (&steps)[4][2], bool edges) {
  Bitboard reach = 0;
  const int rank = square / 8;
  const int file = square % 8;
  for (const auto& step : steps) {
    for (int r = rank + step[0], f = file + step[1]; r >= 0 && r < 8 && f >= 0 && f < 8;
         r += step[0], f += step[1]) {
      // Without edges: the mask of cells whose occupancy matters (not the last one).
      if (!edges) {
        const int nr = r + step[0];
        const int nf = f + step[1];
        if (nr < 0 || nr >= 8 || nf < 0 || nf >= 8) break;
      }
      reach |= SquareBit(r * 8 + f);
      if (edges && (occupied & SquareBit(r * 8 + f)) != 0) break;
    }
  }
  return reach;
}

// Each square's slice of table holds 2^bits entries, bits being the size of its mask. shift = 64 -
// bits keeps the top bits of the product, so Index falls in 0 to 2^bits - 1. The slices are laid
// end to end, and their total must fit the array passed in.
void BuildMagics(std::array<AttackTables::Magic, 64>& magics, Bitboard* table,
                 const std::uint64_t (&multipliers)[64], const int (&steps)[4][2]) {
  Bitboard* next = table;
  for (int square = 0; square < 64; ++square) {
    AttackTables::Magic& m = magics[static_cast<std::size_t>(square)];
    m.mask = Walk(square, 0, steps, false);
    m.multiplier = multipliers[square];
    const int bits = std::popcount(m.mask);
    m.shift = static_cast<unsigned>(64 - bits);
    m.attacks = next;
    // Every subset of the mask (Carry-Rippler enumeration).
    Bitboard subset = 0;
    // The Carry-Rippler step starts at the empty subset and ends when it wraps back to it,
    // visiting each subset once; for a mask 0b0110 the order is 0, 0b0010, 0b0100, 0b0110.
    do {
      // The subset stands for the whole occupancy: cells outside the mask never change this reach,
      // and Index masks them off before multiplying.
      next[m.Index(subset)] = Walk(square, subset, steps, true);
      subset = (subset - m.mask) & m.mask;
    } while (subset != 0);
    next += std::size_t{1} << bits;
  }
}

// On the heap: the rook table alone is 102400 entries of 8 bytes.
std::unique_ptr<AttackTables> BuildTables() {
  auto t = std::make_unique<AttackTables>();
  for (int square = 0; square < 64; ++square) {
    const Cell cell = CellOf(square);
    const auto s = static_cast<std::size_t>(square);
    for (int jump : kKnightJumps)
      if (OnBoard(Step(cell, jump))) t->knight[s] |= CellBit(Step(cell, jump));
    for (int delta : kDirections)
      if (OnBoard(Step(cell, delta))) t->king[s] |= CellBit(Step(cell, delta));
    // One forward step for the army, then one file either way; a step off the board adds nothing,
    // so an edge pawn attacks one cell.
    for (Army army : {kBrunettes, kBlondes})
      for (int side : {-1, 1}) {
        const Cell target = Step(cell, PawnStep(army) + side);
        if (OnBoard(target))
          t->pawn[static_cast<std::size_t>(ArmyIndex(army))][s] |= CellBit(target);
      }
    for (int d = 0; d < 8; ++d) {
      Bitboard reach = 0;
      for (Cell c = Step(cell, kDirections[d]); OnBoard(c); c = Step(c, kDirections[d]))
        reach |= CellBit(c);
      t->ray[static_cast<std::size_t>(d)][s] = reach;
    }
  }
  // For each origin a and each cell b on one of its lines, between[a][b] holds the cells passed
  // before b, so neighbours get 0, and line[a][b] holds the whole line through a both ways, a
  // included. Pairs that share no line keep 0 in both tables.
  for (int a = 0; a < 64; ++a) {
    for (int d = 0; d < 8; ++d) {
      const int opposite = d ^ 1;  // the directions come in opposite pairs
      Bitboard between = 0;
      for (Cell c = Step(CellOf(a), kDirections[d]); OnBoard(c); c = Step(c, kDirections[d])) {
        const auto b = static_cast<std::size_t>(SquareOf(c));
        t->between[static_cast<std::size_t>(a)][b] = between;
        t->line[static_cast<std::size_t>(a)][b] =
            t->ray[static_cast<std::size_t>(d)][static_cast<std::size_t>(a)] |
            t->ray[static_cast<std::size_t>(opposite)][static_cast<std::size_t>(a)] | SquareBit(a);
        between |= CellBit(c);
      }
    }
  }
  BuildMagics(t->bishop, t->bishopAttacks.data(), kBishopMagics, kDiagonal);
  BuildMagics(t->rook, t->rookAttacks.data(), kRookMagics, kStraight);
  return t;
}

}  // namespace

BoardBits ReadBoardBits(const EnginePosition& position) {
  BoardBits bits;
  for (int square = 0; square < 64; ++square) {
    const Cell cell = CellOf(square);
    bits.Toggle(cell, position.board[cell]);
  }
  return bits;
}

// A king move with a nonzero special is taken as castling, and the rook's cells are found from the
// king's destination; otherwise count stays 2 and the spare entries go unread.
TouchedCells CellsTouchedBy(const EngineMove& move) {
  TouchedCells touched;
  touched.cells[0] = move.from;
  touched.cells[1] = move.to;
  if (move.special != 0 && move.kind == kKing) {
    const detail::CastlingRook rook = detail::CastlingRookFor(move.to);
    touched.cells[2] = rook.from;
    touched.cells[3] = rook.to;
    touched.count = 4;
  }
  return touched;
}

// A function-local static: the first call builds the tables, concurrent first callers wait for
// that build as the language requires, and every call returns the same object.
const AttackTables& TheAttackTables() {
  static const std::unique_ptr<AttackTables> tables = BuildTables();
  return *tables;
}

Bitboard WalkedSliderAttacks(int square, Bitboard occupied, bool straight) {
  return Walk(square, occupied, straight ? kStraight : kDiagonal, true);
}

}  // namespace vellara
