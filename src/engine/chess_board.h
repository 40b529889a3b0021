// The position of the strong search: bitboards, a piece per square, the side to move, a
// hash key, and the rules it is played under as fields of its own. Under the game's rules
// there is no en passant and castling is judged from the board alone; under standard rules
// castling rights and the en-passant square come from the FEN and the moves. Vellara Mode
// (queens also jump like knights) applies under either.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bitboards.h"
#include "engine/types.h"

namespace vellara {

enum class RuleSet : std::uint8_t {
  kGame,      // no en passant, castling from the board, draws only by stalemate or bare kings
  kStandard,  // chess as FIDE plays it
};

// Colour indices as the attack tables use them (ArmyIndex): 1 the Blondes (white), 0 black.
inline constexpr int kWhiteColour = 1;
inline constexpr int kBlackColour = 0;

// A piece on a square: kind | colour << 3, 0 for an empty square.
constexpr int MakePiece(int colour, int kind) {
  return kind | colour << 3;
}
constexpr int KindOf(int piece) {
  return piece & 7;
}
constexpr int ColourOf(int piece) {
  return piece >> 3;
}

// A move in 16 bits: from (bits 0-5), to (6-11), promotion kind - 2 (12-13), type (14-15).
// Squares as the bitboards number them, a1 = 0, h8 = 63. 0 is no move.
enum class MoveType : std::uint8_t { kNormal = 0, kPromotion = 1, kEnPassant = 2, kCastling = 3 };
class Move {
 public:
  constexpr Move() = default;
  constexpr Move(int from, int to, MoveType type = MoveType::kNormal, int promotion = kKnight)
      : bits_(static_cast<std::uint16_t>(from | to << 6 | (promotion - kKnight) << 12 |
                                         static_cast<int>(type) << 14)) {}
  static constexpr Move FromBits(std::uint16_t bits) {
    Move m;
    m.bits_ = bits;
    return m;
  }
  constexpr int From() const { return bits_ & 63; }
  constexpr int To() const { return bits_ >> 6 & 63; }
  constexpr MoveType Type() const { return static_cast<MoveType>(bits_ >> 14); }
  constexpr int Promotion() const { return (bits_ >> 12 & 3) + kKnight; }
  constexpr std::uint16_t Bits() const { return bits_; }
  constexpr explicit operator bool() const { return bits_ != 0; }
  friend constexpr bool operator==(Move, Move) = default;

 private:
  std::uint16_t bits_ = 0;
};

inline constexpr int kMaxMoves = 256;

// A list of moves with room for every position the rules allow; moves past the room are
// dropped (only boards with many promoted queens come near it).
struct MoveBuffer {
  std::array<Move, kMaxMoves> moves;
  int count = 0;
  void Add(Move move) {
    if (count < kMaxMoves) moves[count++] = move;
  }
};

enum class Generate : std::uint8_t { kAll, kCaptures };  // captures include promotions

// Castling rights (standard rules): white king side, white queen side, black likewise.
inline constexpr int kWhiteShort = 1, kWhiteLong = 2, kBlackShort = 4, kBlackLong = 8;

struct BoardFenResult;

class ChessBoard {
 public:
  // An empty board, the Blondes to move, the game's rules.
  ChessBoard();

  // "startpos" or a FEN. Refuses boards the search cannot play: not exactly one king of
  // each colour, more than 16 pieces of a colour, a pawn on a last rank, or the side not to
  // move in check. Under the game's rules the castling and en-passant fields are ignored.
  static BoardFenResult FromFen(std::string_view fen, RuleSet rules, bool vellaraMode);
  // The game's board, under the game's rules.
  static ChessBoard FromSnapshot(const BoardSnapshot& snapshot, Army side, bool vellaraMode);

  RuleSet Rules() const { return rules_; }
  bool VellaraMode() const { return vellara_; }
  int SideToMove() const { return side_; }
  int PieceOn(int square) const { return squares_[square]; }
  Bitboard Pieces(int colour, int kind) const { return byKind_[colour][kind]; }
  Bitboard Pieces(int colour) const { return byColour_[colour]; }
  Bitboard Occupied() const { return byColour_[0] | byColour_[1]; }
  int KingSquare(int colour) const { return LowestSquare(byKind_[colour][kKing]); }
  std::uint64_t Key() const { return key_; }
  int CastlingRights() const { return castling_; }
  int EnPassantSquare() const { return enPassant_; }  // -1 when none
  int HalfmoveClock() const { return halfmoves_; }
  int Ply() const { return static_cast<int>(history_.size()); }

  // Pieces of either colour that attack `square` with the given occupancy.
  Bitboard AttackersTo(int square, Bitboard occupied) const;
  bool Attacked(int square, int byColour) const {
    return (AttackersTo(square, Occupied()) & byColour_[byColour]) != 0;
  }
  bool InCheck() const { return Attacked(KingSquare(side_), side_ ^ 1); }
  // The squares a piece of `kind` and `colour` on `square` attacks.
  Bitboard AttacksFrom(int kind, int colour, int square, Bitboard occupied) const;

  // Pseudo-legal moves: MakeMove refuses those that leave the king attacked.
  void GenerateMoves(MoveBuffer& out, Generate what) const;
  // Every legal move.
  void GenerateLegalMoves(MoveBuffer& out);

  // Plays a pseudo-legal move of GenerateMoves; false (and the board unchanged) when it
  // would leave the mover's king attacked.
  bool MakeMove(Move move);
  void UnmakeMove();
  // Passes the turn (for null-move pruning); never while in check.
  void MakeNullMove();
  void UnmakeNullMove();

  // The piece a move captures (kind), 0 for none.
  int CapturedKind(Move move) const {
    return move.Type() == MoveType::kEnPassant ? kPawn : KindOf(squares_[move.To()]);
  }
  bool IsCapture(Move move) const { return CapturedKind(move) != 0; }
  // The position came up before since the last irreversible move (for the game's rules:
  // since the search or the game began, as no move is irreversible to them).
  bool Repeated() const;
  // Nothing but the two kings (and, under standard rules, no mating material at all).
  bool InsufficientMaterial() const;
  // No legal move: checkmate when in check, stalemate otherwise.
  bool HasLegalMove();

  // Coordinates, e2e4, e7e8q; castling as the king's two-square move.
  static std::string MoveText(Move move);
  // The legal move written so, if any (castling also as king takes own rook, e1h1).
  Move ParseMove(std::string_view text);

  std::string Fen() const;
  BoardSnapshot Snapshot() const;

 private:
  struct Undo {
    std::uint64_t key;
    Move move;
    std::uint8_t captured;  // piece code
    std::uint8_t castling;
    std::int8_t enPassant;
    int halfmoves;
  };

  void Put(int square, int piece);
  void Remove(int square);
  void Clear();
  void GenerateCastling(MoveBuffer& out) const;
  void AddPawnMoves(MoveBuffer& out, int from, int to, bool promotion) const;

  std::array<std::uint8_t, 64> squares_{};
  std::array<Bitboard, 2> byColour_{};
  std::array<std::array<Bitboard, 7>, 2> byKind_{};
  std::uint64_t key_ = 0;
  int side_ = kWhiteColour;
  int castling_ = 0;
  int enPassant_ = -1;
  int halfmoves_ = 0;
  RuleSet rules_ = RuleSet::kGame;
  bool vellara_ = false;
  const AttackTables* tables_;
  std::vector<Undo> history_;
};

struct BoardFenResult {
  std::optional<ChessBoard> board;
  std::string error;
};

// Leaf counts of ChessBoard's generation, for testing it against published counts.
std::uint64_t PerftCount(ChessBoard& board, int depth);

}  // namespace vellara
