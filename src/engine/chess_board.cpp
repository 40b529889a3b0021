/*
 * A chess board kept as 64 squares, per-colour and per-colour-and-kind sets and an incremental
 * Zobrist key, read from FEN or from the game's snapshot. GenerateMoves produces pseudo-legal
 * moves from the shared attack tables. MakeMove plays one, pushes an undo record and takes the
 * move back itself when it leaves the mover's king attacked, so legality is always tested by
 * making the move. UnmakeMove pops the records in reverse order, and Repeated reads their keys.
 * Vellara mode lets queens also jump as knights; the kGame rule set relaxes pawn placement and
 * castling and has no en passant.
 */
#include "engine/chess_board.h"

#include <sstream>

namespace vellara {
namespace {

// Hash keys: one per piece and square, for the side to move, each castling-rights set and
// each en-passant file. Fixed numbers from a SplitMix64 sequence, so keys repeat run to run.
struct ZobristKeys {
  std::array<std::array<std::uint64_t, 64>, 16> piece{};
  std::array<std::uint64_t, 16> castling{};
  std::array<std::uint64_t, 8> enPassant{};
  std::uint64_t side = 0;
};

// Evaluated at compile time; each key is the next SplitMix64 output in fill order, so reordering
// the loops would give every key a different number.
constexpr ZobristKeys MakeZobristKeys() {
  ZobristKeys keys;
  std::uint64_t state = 0x5EED'0F'7E11A7A5ull;
  auto next = [&state]() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  for (auto& squares : keys.piece)
    for (auto& key : squares) key = next();
  for (auto& key : keys.castling) key = next();
  for (auto& key : keys.enPassant) key = next();
  keys.side = next();
  return keys;
}
constexpr ZobristKeys kZobrist = MakeZobristKeys();

constexpr Bitboard kRank1 = 0xFFull;
constexpr Bitboard kRank8 = kRank1 << 56;
constexpr int kE1 = 4, kE8 = 60;
constexpr std::string_view kPieceLetters = " pnbrqk";

// Rights lost when a piece leaves or reaches a square (standard rules).
constexpr int RightsTouchedBy(int square) {
  switch (square) {
    case 0:
      return kWhiteLong;
    case 7:
      return kWhiteShort;
    case kE1:
      return kWhiteShort | kWhiteLong;
    case 56:
      return kBlackLong;
    case 63:
      return kBlackShort;
    case kE8:
      return kBlackShort | kBlackLong;
    default:
      return 0;
  }
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

BoardFenResult Refuse(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

// The key starts with the side key in it, which stands for white to move; loading black to move,
// or making any move, toggles it.
ChessBoard::ChessBoard() : tables_(&TheAttackTables()) {
  history_.reserve(512);
  key_ = kZobrist.side;
}

void ChessBoard::Clear() {
  squares_.fill(0);
  byColour_ = {};
  byKind_ = {};
  side_ = kWhiteColour;
  castling_ = 0;
  enPassant_ = -1;
  halfmoves_ = 0;
  history_.clear();
  key_ = kZobrist.side;
}

// Put and Remove are the only writers of squares_, the sets and the piece part of key_, so the
// three stay in step. Put ORs bits in and needs an empty square, which is why MakeMove removes a
// captured piece before placing the mover.
void ChessBoard::Put(int square, int piece) {
  squares_[square] = static_cast<std::uint8_t>(piece);
  byColour_[ColourOf(piece)] |= SquareBit(square);
  byKind_[ColourOf(piece)][KindOf(piece)] |= SquareBit(square);
  key_ ^= kZobrist.piece[piece][square];
}

void ChessBoard::Remove(int square) {
  const int piece = squares_[square];
  squares_[square] = 0;
  byColour_[ColourOf(piece)] &= ~SquareBit(square);
  byKind_[ColourOf(piece)][KindOf(piece)] &= ~SquareBit(square);
  key_ ^= kZobrist.piece[piece][square];
}

// Builds a fresh board and returns it only once every check passes; otherwise it returns an empty
// result and the reason. Only the board and side fields are required; the sixth field, the
// fullmove number, is accepted but never read.
BoardFenResult ChessBoard::FromFen(std::string_view fen, RuleSet rules, bool vellaraMode) {
  std::vector<std::string> words = Words(fen);
  if (words.size() == 1 && words[0] == "startpos")
    words = Words("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  if (words.size() < 2) return Refuse("a FEN needs at least a board and a side to move");
  if (words.size() > 6) return Refuse("a FEN has at most six fields");
  ChessBoard board;
  board.rules_ = rules;
  board.vellara_ = vellaraMode;
  int rank = 7;
  int file = 0;
  for (const char c : words[0]) {
    if (c == '/') {
      // A slash needs eight files behind it and a rank still below, so a ninth rank is refused.
      if (file != 8 || rank == 0) return Refuse("the FEN's ranks do not hold 8 files each");
      --rank;
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return Refuse("a FEN rank has more than 8 files");
    } else {
      // Or-ing 0x20 lowercases a letter, so both colours find their kind in kPieceLetters; a space
      // must be refused by hand because it matches the blank at index 0. The same case bit then
      // gives the colour, lowercase being black.
      const std::size_t kind = kPieceLetters.find(static_cast<char>(c | 0x20));
      if (c == ' ' || kind == std::string_view::npos)
        return Refuse(std::string("unknown piece letter in the FEN: ") + c);
      if (file >= 8) return Refuse("a FEN rank has more than 8 files");
      board.Put(rank * 8 + file,
                MakePiece((c & 0x20) != 0 ? kBlackColour : kWhiteColour, static_cast<int>(kind)));
      ++file;
    }
  }
  if (rank != 0 || file != 8) return Refuse("the FEN board does not have 8 full ranks");
  if (words[1] != "w" && words[1] != "b") return Refuse("the side to move must be w or b");
  if (words[1] == "b") {
    board.side_ = kBlackColour;
    board.key_ ^= kZobrist.side;
  }
  for (int colour : {kBlackColour, kWhiteColour}) {
    if (std::popcount(board.byKind_[colour][kKing]) != 1)
      return Refuse("the position needs exactly one king of each colour");
    if (std::popcount(board.byColour_[colour]) > 16)
      return Refuse("the position has more than 16 pieces of one colour");
  }
  if (rules == RuleSet::kStandard &&
      ((board.byKind_[kWhiteColour][kPawn] | board.byKind_[kBlackColour][kPawn]) & (kRank1 | kRank8)) != 0)
    return Refuse("the position has a pawn on the first or last rank");
  // The side to move must not already attack the other king.
  if (board.Attacked(board.KingSquare(board.side_ ^ 1), board.side_))
    return Refuse("the side not to move is in check");

  // Castling rights and the en-passant square are read only under standard rules; under kGame
  // castling_ stays 0 and neither enters the key.
  if (rules == RuleSet::kStandard) {
    if (words.size() > 2 && words[2] != "-") {
      for (const char c : words[2]) {
        const std::size_t at = std::string_view("KQkq").find(c);
        if (at == std::string_view::npos) return Refuse("unknown castling letter in the FEN");
        // Each letter's place in KQkq is its bit, the same order Fen writes them back in; a
        // repeated letter only sets its bit again.
        board.castling_ |= 1 << at;
      }
    }
    // Rights whose king or rook is not at home are dropped, as a GUI may send them anyway.
    const auto home = [&board](int square, int piece) { return board.squares_[square] == piece; };
    if (!home(kE1, MakePiece(kWhiteColour, kKing))) board.castling_ &= ~(kWhiteShort | kWhiteLong);
    if (!home(kE8, MakePiece(kBlackColour, kKing))) board.castling_ &= ~(kBlackShort | kBlackLong);
    if (!home(7, MakePiece(kWhiteColour, kRook))) board.castling_ &= ~kWhiteShort;
    if (!home(0, MakePiece(kWhiteColour, kRook))) board.castling_ &= ~kWhiteLong;
    if (!home(63, MakePiece(kBlackColour, kRook))) board.castling_ &= ~kBlackShort;
    if (!home(56, MakePiece(kBlackColour, kRook))) board.castling_ &= ~kBlackLong;
    board.key_ ^= kZobrist.castling[board.castling_];
    if (words.size() > 3 && words[3] != "-") {
      const std::string& ep = words[3];
      if (ep.size() != 2 || ep[0] < 'a' || ep[0] > 'h' || (ep[1] != '3' && ep[1] != '6'))
        return Refuse("the FEN's en-passant square is not on the third or sixth rank");
      const int square = (ep[1] - '1') * 8 + (ep[0] - 'a');
      // Kept only where a pawn of the side to move can take there, so that equal positions
      // hash alike.
      const int them = board.side_ ^ 1;
      // An opposing pawn's attacks from the square are the cells from which a pawn of the side to
      // move reaches it: for e6 (square 44) with white to move, those are d5 and f5. The rank test
      // pairs 6 with white to move and 3 with black.
      if ((board.tables_->pawn[them][square] & board.byKind_[board.side_][kPawn]) != 0 &&
          (ep[1] == '6') == (board.side_ == kWhiteColour)) {
        board.enPassant_ = square;
        board.key_ ^= kZobrist.enPassant[square & 7];
      }
    }
  }
  if (words.size() > 4) {
    int clock = 0;
    for (const char c : words[4]) {
      if (c < '0' || c > '9') return Refuse("the FEN's halfmove clock is not a number");
      // Capped at 10000 so that a long digit string cannot overflow.
      clock = std::min(clock * 10 + (c - '0'), 10000);
    }
    board.halfmoves_ = clock;
  }
  return {std::move(board), {}};
}

// Snapshot index 0 is a8 and 63 is h1, with rows running down from rank 8, so index i maps to
// square (7 - i/8) * 8 + i%8. A positive code is a white piece of that kind and a negative one is
// black; any other code is skipped. No castling rights or en-passant square are set.
ChessBoard ChessBoard::FromSnapshot(const BoardSnapshot& snapshot, Army side, bool vellaraMode) {
  ChessBoard board;
  board.vellara_ = vellaraMode;
  for (int index = 0; index < 64; ++index) {
    const int code = snapshot[static_cast<std::size_t>(index)];
    if (code == 0 || code > kKing || code < -kKing) continue;
    const int square = (7 - index / 8) * 8 + index % 8;
    board.Put(square, MakePiece(code > 0 ? kWhiteColour : kBlackColour, code > 0 ? code : -code));
  }
  if (side == kBrunettes) {
    board.side_ = kBlackColour;
    board.key_ ^= kZobrist.side;
  }
  return board;
}

// Returns every piece of either colour that reaches the square, with sliders blocked by the given
// occupied set rather than by the board's own. A white pawn attacks the square from the cells a
// black pawn on it would attack, and the reverse; in Vellara mode queens are counted among the
// knights.
Bitboard ChessBoard::AttackersTo(int square, Bitboard occupied) const {
  const AttackTables& t = *tables_;
  const Bitboard queens = byKind_[0][kQueen] | byKind_[1][kQueen];
  const Bitboard knights = byKind_[0][kKnight] | byKind_[1][kKnight] | (vellara_ ? queens : 0);
  return (t.pawn[kBlackColour][square] & byKind_[kWhiteColour][kPawn]) |
         (t.pawn[kWhiteColour][square] & byKind_[kBlackColour][kPawn]) | (t.knight[square] & knights) |
         (t.king[square] & (byKind_[0][kKing] | byKind_[1][kKing])) |
         (t.Bishop(square, occupied) & (byKind_[0][kBishop] | byKind_[1][kBishop] | queens)) |
         (t.Rook(square, occupied) & (byKind_[0][kRook] | byKind_[1][kRook] | queens));
}

// For a pawn this gives only its capture cells; pushes are generated separately.
Bitboard ChessBoard::AttacksFrom(int kind, int colour, int square, Bitboard occupied) const {
  const AttackTables& t = *tables_;
  switch (kind) {
    case kPawn:
      return t.pawn[colour][square];
    case kKnight:
      return t.knight[square];
    case kBishop:
      return t.Bishop(square, occupied);
    case kRook:
      return t.Rook(square, occupied);
    case kQueen:
      return t.Bishop(square, occupied) | t.Rook(square, occupied) |
             (vellara_ ? t.knight[square] : 0);
    case kKing:
      return t.king[square];
    default:
      return 0;
  }
}

// A promotion becomes four moves, from queen down to knight.
void ChessBoard::AddPawnMoves(MoveBuffer& out, int from, int to, bool promotion) const {
  if (!promotion) {
    out.Add(Move(from, to));
    return;
  }
  for (int kind = kQueen; kind >= kKnight; --kind)
    out.Add(Move(from, to, MoveType::kPromotion, kind));
}

void ChessBoard::GenerateCastling(MoveBuffer& out) const {
  const int us = side_;
  const int king = KingSquare(us);
  const Bitboard occupied = Occupied();
  const int them = us ^ 1;
  // No rights are kept under kGame: only the placement counts, and a king of either colour on e1
  // or e8 qualifies.
  if (rules_ == RuleSet::kGame) {
    // Any king on e1 or e8 with its own rook in the corner, the cells between empty and none
    // from the king to the rook attacked (the rook's own included).
    if (king != kE1 && king != kE8) return;
    const int first = king - 4;
    const int rook = MakePiece(us, kRook);
    // 0x60 shifted to the rank gives its f and g cells, and 0x0E gives its b, c and d cells; for
    // e8, first is 56, so the short test covers f8 and g8.
    if (squares_[first + 7] == rook && (occupied & (Bitboard{0x60} << first)) == 0 &&
        !Attacked(king, them) && !Attacked(king + 1, them) && !Attacked(king + 2, them) &&
        !Attacked(king + 3, them))
      out.Add(Move(king, king + 2, MoveType::kCastling));
    if (squares_[first] == rook && (occupied & (Bitboard{0x0E} << first)) == 0 &&
        !Attacked(king, them) && !Attacked(king - 1, them) && !Attacked(king - 2, them) &&
        !Attacked(king - 3, them) && !Attacked(king - 4, them))
      out.Add(Move(king, king - 2, MoveType::kCastling));
    return;
  }
  const int home = us == kWhiteColour ? kE1 : kE8;
  if (king != home) return;
  const int shortRight = us == kWhiteColour ? kWhiteShort : kBlackShort;
  const int longRight = us == kWhiteColour ? kWhiteLong : kBlackLong;
  const int first = home - 4;
  // The rook's presence is not checked here: FromFen drops rights whose rook is away, and MakeMove
  // drops a right once its corner is left or taken. Unlike the kGame test, b1 or b8 only has to be
  // empty, not unattacked.
  if ((castling_ & shortRight) && (occupied & (Bitboard{0x60} << first)) == 0 &&
      !Attacked(home, them) && !Attacked(home + 1, them) && !Attacked(home + 2, them))
    out.Add(Move(home, home + 2, MoveType::kCastling));
  if ((castling_ & longRight) && (occupied & (Bitboard{0x0E} << first)) == 0 &&
      !Attacked(home, them) && !Attacked(home - 1, them) && !Attacked(home - 2, them))
    out.Add(Move(home, home - 2, MoveType::kCastling));
}

// Pseudo-legal: moves that leave the own king attacked are included, and MakeMove filters them
// out. With kCaptures, only captures, en passant and promotions are produced; castling and quiet
// pushes are left out.
void ChessBoard::GenerateMoves(MoveBuffer& out, Generate what) const {
  out.count = 0;
  const int us = side_;
  const int them = us ^ 1;
  const Bitboard occupied = Occupied();
  const Bitboard enemies = byColour_[them];
  const Bitboard targets = what == Generate::kAll ? ~byColour_[us] : enemies;
  const AttackTables& t = *tables_;

  // Pawns: captures and promotions in both modes, the other pushes only for all moves.
  const Bitboard lastRank = us == kWhiteColour ? kRank8 : kRank1;
  const int forward = us == kWhiteColour ? 8 : -8;
  for (Bitboard pawns = byKind_[us][kPawn]; pawns != 0; pawns &= pawns - 1) {
    const int from = LowestSquare(pawns);
    for (Bitboard hits = t.pawn[us][from] & enemies; hits != 0; hits &= hits - 1) {
      const int to = LowestSquare(hits);
      AddPawnMoves(out, from, to, (SquareBit(to) & lastRank) != 0);
    }
    if (enPassant_ >= 0 && (t.pawn[us][from] & SquareBit(enPassant_)) != 0)
      out.Add(Move(from, enPassant_, MoveType::kEnPassant));
    const int one = from + forward;
    // A pawn on its own last rank (only the game's boards hold one) has no step.
    if (one < 0 || one > 63 || (occupied & SquareBit(one)) != 0) continue;
    const bool promotion = (SquareBit(one) & lastRank) != 0;
    if (promotion) {
      AddPawnMoves(out, from, one, true);
    } else if (what == Generate::kAll) {
      out.Add(Move(from, one));
      // From the two home ranks of its side (the game places pawns on the first rank too).
      const int rank = from / 8;
      const bool home = us == kWhiteColour ? rank <= 1 : rank >= 6;
      if (home && (occupied & SquareBit(one + forward)) == 0) out.Add(Move(from, one + forward));
    }
  }
  for (int kind = kKnight; kind <= kKing; ++kind) {
    for (Bitboard pieces = byKind_[us][kind]; pieces != 0; pieces &= pieces - 1) {
      const int from = LowestSquare(pieces);
      for (Bitboard to = AttacksFrom(kind, us, from, occupied) & targets; to != 0; to &= to - 1)
        out.Add(Move(from, LowestSquare(to)));
    }
  }
  if (what == Generate::kAll) GenerateCastling(out);
}

// Each pseudo-legal move is made and, if MakeMove accepts it, taken back; a rejected move has
// already been taken back inside MakeMove.
void ChessBoard::GenerateLegalMoves(MoveBuffer& out) {
  MoveBuffer all;
  GenerateMoves(all, Generate::kAll);
  out.count = 0;
  for (int i = 0; i < all.count; ++i) {
    if (!MakeMove(all.moves[i])) continue;
    UnmakeMove();
    out.Add(all.moves[i]);
  }
}

bool ChessBoard::HasLegalMove() {
  MoveBuffer all;
  GenerateMoves(all, Generate::kAll);
  for (int i = 0; i < all.count; ++i) {
    if (!MakeMove(all.moves[i])) continue;
    UnmakeMove();
    return true;
  }
  return false;
}

// Returns false, with the board as it was, when the move would leave the mover's king attacked.
// The undo record is filled before anything changes; for en passant its captured piece is set
// later, because the destination is empty.
bool ChessBoard::MakeMove(Move move) {
  const int us = side_;
  const int from = move.From();
  const int to = move.To();
  const int piece = squares_[from];
  Undo undo{key_,
            move,
            static_cast<std::uint8_t>(squares_[to]),
            static_cast<std::uint8_t>(castling_),
            static_cast<std::int8_t>(enPassant_),
            halfmoves_};
  // The old en-passant file leaves the key at once; a new square is set below only by a double
  // step.
  if (enPassant_ >= 0) key_ ^= kZobrist.enPassant[enPassant_ & 7];
  enPassant_ = -1;
  ++halfmoves_;
  if (squares_[to] != 0) {
    Remove(to);
    halfmoves_ = 0;
  }
  Remove(from);
  switch (move.Type()) {
    case MoveType::kPromotion:
      Put(to, MakePiece(us, move.Promotion()));
      break;
    case MoveType::kEnPassant: {
      const int victim = to + (us == kWhiteColour ? -8 : 8);
      undo.captured = squares_[victim];
      Remove(victim);
      Put(to, piece);
      break;
    }
    case MoveType::kCastling: {
      Put(to, piece);
      const bool kingSide = to > from;
      // King side: the rook goes from the h file (from + 3) to f (from + 1); queen side: from a
      // (from - 4) to d (from - 1).
      const int rookFrom = kingSide ? from + 3 : from - 4;
      const int rook = squares_[rookFrom];
      Remove(rookFrom);
      Put(kingSide ? from + 1 : from - 1, rook);
      break;
    }
    default:
      Put(to, piece);
      break;
  }
  // Tested on the piece that moved, so a promotion also resets the clock.
  if (KindOf(piece) == kPawn) {
    halfmoves_ = 0;
    if (rules_ == RuleSet::kStandard && (to - from == 16 || from - to == 16)) {
      // Only where a pawn of the other side can take there.
      const int passed = (from + to) / 2;
      if ((tables_->pawn[us][passed] & byKind_[us ^ 1][kPawn]) != 0) {
        enPassant_ = passed;
        key_ ^= kZobrist.enPassant[passed & 7];
      }
    }
  }
  // Swaps the old rights' key for the new one; with no rights left nothing can change, so the step
  // is skipped.
  if (castling_ != 0) {
    const int rights = castling_ & ~(RightsTouchedBy(from) | RightsTouchedBy(to));
    key_ ^= kZobrist.castling[castling_] ^ kZobrist.castling[rights];
    castling_ = rights;
  }
  side_ ^= 1;
  key_ ^= kZobrist.side;
  // Pushed before the check so that UnmakeMove can take the move back.
  history_.push_back(undo);
  if (Attacked(KingSquare(us), side_)) {
    UnmakeMove();
    return false;
  }
  return true;
}

// Must follow a successful MakeMove, because records pop in reverse order. The key and state come
// back whole from the record, so the Put and Remove calls here only rebuild the squares and sets.
void ChessBoard::UnmakeMove() {
  const Undo undo = history_.back();
  history_.pop_back();
  side_ ^= 1;
  const int us = side_;
  const Move move = undo.move;
  const int from = move.From();
  const int to = move.To();
  // After a promotion the destination holds the new piece, so the pawn is rebuilt from the colour.
  const int moved = move.Type() == MoveType::kPromotion ? MakePiece(us, kPawn) : squares_[to];
  Remove(to);
  Put(from, moved);
  if (move.Type() == MoveType::kEnPassant) {
    Put(to + (us == kWhiteColour ? -8 : 8), undo.captured);
  } else if (undo.captured != 0) {
    Put(to, undo.captured);
  }
  if (move.Type() == MoveType::kCastling) {
    const bool kingSide = to > from;
    const int rookTo = kingSide ? from + 1 : from - 1;
    const int rook = squares_[rookTo];
    Remove(rookTo);
    Put(kingSide ? from + 3 : from - 4, rook);
  }
  castling_ = undo.castling;
  enPassant_ = undo.enPassant;
  halfmoves_ = undo.halfmoves;
  key_ = undo.key;
}

// Paired only with UnmakeNullMove: no piece moves, so only the side, en-passant square, clock and
// key come back. Zeroing the clock stops Repeated from looking back past this point.
void ChessBoard::MakeNullMove() {
  history_.push_back(Undo{key_, Move(), 0, static_cast<std::uint8_t>(castling_),
                          static_cast<std::int8_t>(enPassant_), halfmoves_});
  if (enPassant_ >= 0) key_ ^= kZobrist.enPassant[enPassant_ & 7];
  enPassant_ = -1;
  // A repetition across a passed turn is no repetition of the game.
  halfmoves_ = 0;
  side_ ^= 1;
  key_ ^= kZobrist.side;
}

void ChessBoard::UnmakeNullMove() {
  const Undo undo = history_.back();
  history_.pop_back();
  side_ ^= 1;
  enPassant_ = undo.enPassant;
  halfmoves_ = undo.halfmoves;
  key_ = undo.key;
}

// Compares the key with positions an even number of plies back, from four on, because the same
// side must be to move and two plies cannot repeat. The look-back stops at the clock, since a
// capture or pawn move makes older positions unreachable, and at the start of the history.
// history_[size - i] holds the key from i plies ago, so with a clock of 6 and 20 records, [16] and
// [14] are checked. One earlier match is enough.
bool ChessBoard::Repeated() const {
  const int size = static_cast<int>(history_.size());
  const int back = std::min(halfmoves_, size);
  for (int i = 4; i <= back; i += 2)
    if (history_[static_cast<std::size_t>(size - i)].key == key_) return true;
  return false;
}

// Bare kings are a draw under both rule sets; under standard rules so is a single knight or bishop
// beside them, but two minors, or any pawn, rook or queen, is not.
bool ChessBoard::InsufficientMaterial() const {
  const Bitboard kings = byKind_[0][kKing] | byKind_[1][kKing];
  const Bitboard others = Occupied() & ~kings;
  if (others == 0) return true;
  if (rules_ == RuleSet::kGame) return false;
  // A lone knight or bishop cannot mate.
  const Bitboard minors =
      byKind_[0][kKnight] | byKind_[1][kKnight] | byKind_[0][kBishop] | byKind_[1][kBishop];
  return (others & ~minors) == 0 && std::popcount(others) == 1;
}

// Coordinate notation such as e7e8q; a null move is written as 0000.
std::string ChessBoard::MoveText(Move move) {
  if (!move) return "0000";
  std::string text;
  for (const int square : {move.From(), move.To()}) {
    text += static_cast<char>('a' + square % 8);
    text += static_cast<char>('1' + square / 8);
  }
  if (move.Type() == MoveType::kPromotion) text += kPieceLetters[move.Promotion()];
  return text;
}

Move ChessBoard::ParseMove(std::string_view text) {
  MoveBuffer legal;
  GenerateLegalMoves(legal);
  for (int i = 0; i < legal.count; ++i) {
    const Move move = legal.moves[i];
    if (MoveText(move) == text) return move;
    // Castling written as the king taking its own rook.
    if (move.Type() == MoveType::kCastling && text.size() == 4) {
      const int rook = move.To() > move.From() ? move.From() + 3 : move.From() - 4;
      if (MoveText(Move(move.From(), rook)) == text) return move;
    }
  }
  return Move();
}

// The fullmove number is always written as 1, because the board does not keep it.
std::string ChessBoard::Fen() const {
  std::string fen;
  for (int rank = 7; rank >= 0; --rank) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const int piece = squares_[rank * 8 + file];
      if (piece == 0) {
        ++empty;
        continue;
      }
      if (empty > 0) fen += static_cast<char>('0' + empty);
      empty = 0;
      const char letter = kPieceLetters[KindOf(piece)];
      fen += ColourOf(piece) == kWhiteColour ? static_cast<char>(letter - 32) : letter;
    }
    if (empty > 0) fen += static_cast<char>('0' + empty);
    if (rank > 0) fen += '/';
  }
  fen += side_ == kWhiteColour ? " w " : " b ";
  std::string rights;
  for (int bit = 0; bit < 4; ++bit)
    if (castling_ & (1 << bit)) rights += "KQkq"[bit];
  fen += rights.empty() ? "-" : rights;
  fen += ' ';
  if (enPassant_ >= 0) {
    fen += static_cast<char>('a' + enPassant_ % 8);
    fen += static_cast<char>('1' + enPassant_ / 8);
  } else {
    fen += '-';
  }
  fen += ' ';
  fen += std::to_string(halfmoves_);
  fen += " 1";
  return fen;
}

// The inverse of FromSnapshot's mapping: square 0 (a1) goes to index 56.
BoardSnapshot ChessBoard::Snapshot() const {
  BoardSnapshot snapshot{};
  for (int square = 0; square < 64; ++square) {
    const int piece = squares_[square];
    if (piece == 0) continue;
    const int code = ColourOf(piece) == kWhiteColour ? KindOf(piece) : -KindOf(piece);
    snapshot[static_cast<std::size_t>((7 - square / 8) * 8 + square % 8)] =
        static_cast<std::int8_t>(code);
  }
  return snapshot;
}

// Counts the leaf nodes depth plies down, legal moves only; at depth 1 each accepted move counts
// once without any further generation.
std::uint64_t PerftCount(ChessBoard& board, int depth) {
  if (depth <= 0) return 1;
  MoveBuffer moves;
  board.GenerateMoves(moves, Generate::kAll);
  std::uint64_t leaves = 0;
  for (int i = 0; i < moves.count; ++i) {
    if (!board.MakeMove(moves.moves[i])) continue;
    leaves += depth == 1 ? 1 : PerftCount(board, depth - 1);
    board.UnmakeMove();
  }
  return leaves;
}

}  // namespace vellara
