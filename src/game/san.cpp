/*
 * Writes a legal move as SAN and reads SAN, coordinate or castling tokens back into legal moves.
 * Both directions ask the engine for the legal moves of the position. Writing uses them to decide
 * how much of the origin square to show, and reading filters them by what the token states. Check
 * and mate marks come from loading the position after the move into the engine.
 */
#include "game/san.h"

#include <memory>
#include <vector>

#include "engine/movegen.h"
#include "engine/position.h"
#include "game/game_record.h"

namespace vellara {
namespace {

// Indexed by piece kind, so kPieceLetters[kQueen] is 'Q' and find('Q') returns kQueen; the two
// blanks fill the slots below kKnight.
constexpr std::string_view kPieceLetters = "  NBRQK";  // by kind; pawns have none

// The engine's legal moves of `side` on the board (positions are large: kept off the stack).
std::vector<EngineMove> LegalMoves(const BoardSnapshot& board, Army side, VellaraRule rule) {
  const auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, board, side, rule);
  // Only the first MoveCount entries of moveList hold moves.
  return {position->moveList.begin(), position->moveList.begin() + MoveCount(*position)};
}

// A special move is castling when the king moves and a promotion otherwise; for a promotion, kind
// holds the piece promoted to.
bool IsCastling(const EngineMove& m) {
  return m.special != 0 && m.kind == kKing;
}
bool IsPromotion(const EngineMove& m) {
  return m.special != 0 && m.kind != kKing;
}
// A promotion is still a pawn move, so it is written and matched as one.
int MovingKind(const EngineMove& m) {
  return IsPromotion(m) ? static_cast<int>(kPawn) : static_cast<int>(m.kind);
}

char FileOf(Cell cell) {
  return static_cast<char>('a' + CellFile(cell));
}
char RankOf(Cell cell) {
  return static_cast<char>('1' + CellRank(cell));
}

// "+" or "#" after the move, by the engine's verdict on the opponent's position.
std::string CheckMark(const BoardSnapshot& before, Army side, const EngineMove& move,
                      VellaraRule rule) {
  const auto position = std::make_unique<EnginePosition>();
  const Army opponent = static_cast<Army>(-side);
  LoadPosition(*position, ApplyGameMove(before, side, move), opponent, rule);
  if (position->Pieces(opponent)[1].kind != kKing) return {};
  if (!IsAttacked(*position, position->KingCell(opponent), side)) return {};
  // A check that the engine also rates as checkmate gets "#".
  return position->State == kCheckmate ? "#" : "+";
}

}  // namespace

std::string SanText(const BoardSnapshot& before, Army side, const EngineMove& move,
                    VellaraRule rule) {
  std::string text;
  if (IsCastling(move)) {
    // Castling to the g-file, file 6, is the king side; any other castling is the queen side.
    text = CellFile(move.to) == 6 ? "O-O" : "O-O-O";
  } else if (MovingKind(move) == kPawn) {
    // A pawn capture names its origin file, as in exd5; a promotion adds "=" and the new piece, as
    // in e8=Q.
    if (move.captured != 0) {
      text += FileOf(move.from);
      text += 'x';
    }
    text += FileOf(move.to);
    text += RankOf(move.to);
    if (IsPromotion(move)) {
      text += '=';
      text += kPieceLetters[move.kind];
    }
  } else {
    text += kPieceLetters[move.kind];
    bool rival = false, sameFile = false, sameRank = false;
    // Rivals are other legal moves by the same kind of piece to the same square, castling
    // excluded.
    for (const EngineMove& other : LegalMoves(before, side, rule)) {
      if (other.to != move.to || other.from == move.from || MovingKind(other) != move.kind ||
          IsCastling(other))
        continue;
      rival = true;
      sameFile |= CellFile(other.from) == CellFile(move.from);
      sameRank |= CellRank(other.from) == CellRank(move.from);
    }
    // The file is shown for any rival unless one shares the file and none the rank; the rank is
    // shown when a rival shares the file. Knights on b1 and f3 going to d2 give Nbd2. Rooks on a1
    // and a5 going to a3 give R1a3. A queen sharing its file with one rival and its rank with
    // another gets both.
    if (rival && (!sameFile || sameRank)) text += FileOf(move.from);
    if (rival && sameFile) text += RankOf(move.from);
    if (move.captured != 0) text += 'x';
    text += FileOf(move.to);
    text += RankOf(move.to);
  }
  // The check mark is added to every kind of move, castling included.
  return text + CheckMark(before, side, move, rule);
}

std::optional<std::vector<EngineMove>> SanMatches(const BoardSnapshot& board, Army side,
                                                  std::string_view token, VellaraRule rule) {
  // Capture, check, annotation and promotion signs are dropped before reading, so "exd5+!" reads
  // as "ed5" and "e8=Q" as "e8Q".
  std::string plain;
  for (char c : token) {
    if (c == '+' || c == '#' || c == '!' || c == '?' || c == 'x' || c == 'X' || c == ':' ||
        c == '=' || c == '(' || c == ')')
      continue;
    plain += c;
  }
  const std::vector<EngineMove> legal = LegalMoves(board, side, rule);
  std::vector<EngineMove> matches;
  auto consider = [&](const EngineMove& m) { matches.push_back(m); };

  // Coordinates, "g1f3" or "e7e8q": the move from the one square to the other, whatever moves.
  const auto isFile = [](char c) { return c >= 'a' && c <= 'h'; };
  const auto isRank = [](char c) { return c >= '1' && c <= '8'; };
  // Four or five characters in the form file, rank, file, rank are coordinates; the moving piece
  // is not checked, and "e4xd5" becomes "e4d5" once the 'x' is dropped.
  if ((plain.size() == 4 || plain.size() == 5) && isFile(plain[0]) && isRank(plain[1]) &&
      isFile(plain[2]) && isRank(plain[3])) {
    int promotion = 0;
    if (plain.size() == 5) {
      const char upper =
          plain[4] >= 'a' && plain[4] <= 'z' ? static_cast<char>(plain[4] - 32) : plain[4];
      const std::size_t letter = kPieceLetters.find(upper);
      // A fifth character other than N, B, R or Q in either case makes the token unreadable:
      // nullopt rather than an empty list.
      if (letter == std::string_view::npos || letter < kKnight || letter > kQueen)
        return std::nullopt;
      promotion = static_cast<int>(letter);
    }
    const Cell from = MakeCell(plain[0] - 'a', plain[1] - '1');
    const Cell to = MakeCell(plain[2] - 'a', plain[3] - '1');
    for (const EngineMove& m : legal) {
      if (m.from != from || m.to != to) continue;
      // Without a letter only the queen promotion matches, so "e7e8" names e7e8q; a letter on a
      // move that does not promote matches nothing.
      if (IsPromotion(m) && m.kind != (promotion != 0 ? promotion : kQueen)) continue;
      if (!IsPromotion(m) && promotion != 0) continue;
      consider(m);
    }
    // An empty list here means the token was readable but names no legal move.
    return matches;
  }

  std::string castle;
  // Zeros and a lower-case o read as O, so "0-0" and "o-o-o" are castling.
  for (char c : plain) castle += c == '0' || c == 'o' ? 'O' : c;
  if (castle == "O-O" || castle == "O-O-O") {
    // Short castling ends on the g-file (6), long castling on the c-file (2).
    const int file = castle == "O-O" ? 6 : 2;
    for (const EngineMove& m : legal)
      if (IsCastling(m) && CellFile(m.to) == file) consider(m);
    return matches;
  }

  int kind = kPawn;
  std::size_t at = 0;
  if (!plain.empty()) {
    // Only an upper-case letter at or above kKnight is a piece; a lower-case 'b' stays a file, so
    // "bc6" is a pawn move.
    const std::size_t letter = kPieceLetters.find(plain[0]);
    if (letter != std::string_view::npos && letter >= kKnight) {
      kind = static_cast<int>(letter);
      at = 1;
    }
  }
  // A trailing piece letter is the promotion (upper or lower case after the square).
  int promotion = 0;
  // There must be more than two characters after any piece letter: "a8Q" has three, so its Q is a
  // promotion. Lower-case a to h other than b count as files, while "e8q", "e8n" and "e8r" still
  // promote.
  if (plain.size() > at + 2) {
    const char last = plain.back();
    const char upper = last >= 'a' && last <= 'z' ? static_cast<char>(last - 32) : last;
    const std::size_t letter = kPieceLetters.find(upper);
    const bool fileLetter = last >= 'a' && last <= 'h' && last != 'b';
    if (letter != std::string_view::npos && letter >= kKnight && letter <= kQueen && !fileLetter) {
      promotion = static_cast<int>(letter);
      plain.pop_back();
    } else if (last == 'b' && plain[plain.size() - 2] >= '1' && plain[plain.size() - 2] <= '8') {
      promotion = kBishop;  // "e8b": a square cannot end in a letter
      plain.pop_back();
    }
  }
  const std::string_view rest = std::string_view(plain).substr(at);
  // What is left is the target square after at most two origin hints: "d2", "bd2", "1a3" or
  // "b1d2".
  if (rest.size() < 2 || rest.size() > 4) return std::nullopt;
  const char toFile = rest[rest.size() - 2], toRank = rest[rest.size() - 1];
  if (toFile < 'a' || toFile > 'h' || toRank < '1' || toRank > '8') return std::nullopt;
  const Cell to = MakeCell(toFile - 'a', toRank - '1');
  int fromFile = -1, fromRank = -1;
  for (char c : rest.substr(0, rest.size() - 2)) {
    // A hint may give the file once and the rank once; a repeat or any other character makes the
    // token unreadable.
    if (c >= 'a' && c <= 'h' && fromFile < 0) {
      fromFile = c - 'a';
    } else if (c >= '1' && c <= '8' && fromRank < 0) {
      fromRank = c - '1';
    } else {
      return std::nullopt;
    }
  }
  for (const EngineMove& m : legal) {
    // Castling moves are the king's, so "Kg1" can name O-O while "Ng1" never does.
    if (IsCastling(m) && kind != kKing) continue;
    if (MovingKind(m) != kind || m.to != to) continue;
    if (fromFile >= 0 && CellFile(m.from) != fromFile) continue;
    if (fromRank >= 0 && CellRank(m.from) != fromRank) continue;
    if (IsPromotion(m) && m.kind != (promotion != 0 ? promotion : kQueen)) continue;
    if (!IsPromotion(m) && promotion != 0) continue;
    consider(m);
  }
  return matches;
}

std::optional<EngineMove> ParseSan(const BoardSnapshot& board, Army side, std::string_view token,
                                   VellaraRule rule) {
  const auto matches = SanMatches(board, side, token, rule);
  // No match and several matches both give nullopt; SanMatches returns the candidates.
  if (!matches || matches->size() != 1) return std::nullopt;
  return matches->front();
}

}  // namespace vellara
