/*
 * Writes a game as PGN and reads a pasted FEN or PGN back into a playable position. Writing
 * replays the moves from the start to get each SAN, takes the result from the engine's verdict on
 * the final position, and wraps the rules' comment, the moves and the result through one word
 * filler. Reading trims the text and picks PGN when it has a tag or a numbered move, FEN
 * otherwise. PGN moves are replayed through the SAN parser, and either reader's final position
 * meets the same playability check.
 */
#include "game/pgn.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/movegen.h"
#include "engine/position.h"
#include "game/game_record.h"
#include "game/san.h"

namespace vellara {
namespace {

constexpr std::size_t kLineWidth = 79;
// The Variant tag's values; ReadPgn only looks for "Vellara Mode" in it.
constexpr std::string_view kVariantPlain = "Vellara Chess";
constexpr std::string_view kVariantVellara = "Vellara Chess, Vellara Mode";
constexpr std::string_view kRulesComment =
    "Vellara Chess rules: no en passant; castling is judged from the board alone (king on "
    "its e-square, a rook in the corner, the squares between empty and none from the king "
    "to the rook attacked).";
constexpr std::string_view kVellaraComment = " Vellara Mode: queens also jump like knights.";

std::string_view ArmyName(Army army) {
  return army == kBlondes ? "Blondes" : "Brunettes";
}

// Puts a backslash before quotes and backslashes so a value stays inside its quotes: a"b becomes
// a\"b.
std::string Escaped(std::string_view value) {
  std::string out;
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// Words joined into lines of at most kLineWidth characters.
class LineFiller {
 public:
  void Add(std::string_view word) {
    // A line breaks only when it already holds something, so a word longer than the width still
    // gets a line of its own. With 75 characters held, "Nf3" fits at exactly 79 while "Nf3+"
    // starts a new line.
    if (!line_.empty() && line_.size() + 1 + word.size() > kLineWidth) Break();
    if (!line_.empty()) line_ += ' ';
    line_ += word;
  }
  std::string Finish() {
    // Flushes the last partial line, so every line of the text ends with a newline.
    Break();
    return std::move(text_);
  }

 private:
  void Break() {
    if (line_.empty()) return;
    text_ += line_;
    text_ += '\n';
    line_.clear();
  }
  std::string text_;
  std::string line_;
};

bool StandardStart(const PgnGame& game) {
  // Board and side must both match; the initial board with the Brunettes to move still gets a FEN
  // tag.
  return game.start == kStartSnapshot && game.startSide == kBlondes;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  return text;
}

bool IsResultToken(std::string_view token) {
  return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*";
}

// Text looks like a PGN when it has a tag or a numbered move.
bool LooksLikePgn(std::string_view text) {
  // Any '[' at all counts as a tag.
  if (text.find('[') != std::string_view::npos) return true;
  // Digits at the start of a token followed by a dot count as a move number, so "1. e4" and
  // "12...Nf6" do, while the "0 1" that ends a FEN does not.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const bool startOfToken = i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1]));
    if (startOfToken && std::isdigit(static_cast<unsigned char>(text[i]))) {
      std::size_t j = i;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (j < text.size() && text[j] == '.') return true;
    }
  }
  return false;
}

PastedPosition Refused(std::string error) {
  return {std::nullopt, std::move(error)};
}

// Both readers end here, so a FEN and a PGN's final position meet the same rules.
PastedPosition Checked(const FenPosition& position, VellaraRule rule) {
  std::string problem = PlayabilityProblem(position.snapshot, position.side, rule);
  if (!problem.empty()) return Refused(std::move(problem));
  return {position, {}};
}

struct PgnTag {
  std::string name, value;
};

// "[Name "value"]" starting at text[at] == '['; `at` moves past the closing bracket.
PgnTag ReadTag(std::string_view text, std::size_t& at) {
  PgnTag tag;
  // Steps over the '['. The name runs to the first blank, quote or ']', and anything up to the
  // opening quote is skipped. Inside the quotes a backslash makes the next character literal, so
  // [Event "a\"b"] gives a"b. A tag without quotes gets an empty value.
  ++at;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) &&
         text[at] != '"' && text[at] != ']')
    tag.name += text[at++];
  while (at < text.size() && text[at] != '"' && text[at] != ']') ++at;
  if (at < text.size() && text[at] == '"') {
    ++at;
    while (at < text.size() && text[at] != '"') {
      if (text[at] == '\\' && at + 1 < text.size()) ++at;
      tag.value += text[at++];
    }
  }
  while (at < text.size() && text[at] != ']') ++at;
  // Past the ']'; at the end of the text `at` stays at its size, which ends the caller's loop.
  if (at < text.size()) ++at;
  return tag;
}

// Skips from an opening character to its closing one; `at` moves past it.
void SkipPast(std::string_view text, std::size_t& at, char open, char close) {
  // Counts nesting, so "(1. e4 (1. d4)) 2. Nf3" is skipped through the second ')' only. An
  // unclosed bracket consumes the rest of the text.
  int depth = 0;
  for (; at < text.size(); ++at) {
    if (text[at] == open) ++depth;
    if (text[at] == close && --depth == 0) {
      ++at;
      return;
    }
  }
}

std::string MoveNumber(int ply, Army startSide) {
  // The index counts half-moves as if the Blondes began, so even means a Blondes move. Ply 0 from
  // the Blondes gives "1.", ply 0 from the Brunettes index 1 and "1...", and ply 1 from the
  // Brunettes index 2 and "2.".
  const int index = ply + (startSide == kBrunettes ? 1 : 0);
  return std::to_string(1 + index / 2) + (index % 2 == 0 ? "." : "...");
}

PastedPosition ReadPgn(std::string_view text, VellaraRule rule) {
  // Without a FEN tag the game starts from the initial position with the Blondes to move; a FEN
  // tag replaces both, and the last FEN tag before the moves wins.
  FenPosition position{kStartSnapshot, kBlondes};
  bool vellaraGame = false;
  bool inMoves = false;
  Army startSide = kBlondes;
  int ply = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++at;
    } else if (c == '[') {
      // Only the first game is read: a tag after a move token belongs to the next one.
      if (inMoves) break;  // the next game's tags
      const PgnTag tag = ReadTag(text, at);
      if (tag.name == "FEN") {
        const FenResult fen = ParseFen(tag.value);
        if (!fen.position) return Refused("PGN FEN tag: " + fen.error);
        position = *fen.position;
      }
      // Only notes that the game used Vellara Mode, for the hint in the error below; the moves are
      // still parsed under the caller's rule.
      if (tag.name == "Variant" && tag.value.find("Vellara Mode") != std::string::npos)
        vellaraGame = true;
    } else if (c == '{') {
      SkipPast(text, at, '{', '}');
    } else if (c == '(') {
      SkipPast(text, at, '(', ')');
    } else if (c == ';' || (c == '%' && (at == 0 || text[at - 1] == '\n'))) {
      while (at < text.size() && text[at] != '\n') ++at;
    } else {
      const std::size_t begin = at;
      // A token ends at a blank or at any character that opens a comment, variation or tag, so
      // "e4{good}" yields "e4" before the comment is skipped.
      while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) &&
             std::string_view("{}();[").find(text[at]) == std::string_view::npos)
        ++at;
      std::string_view token = text.substr(begin, at - begin);
      // Only '}' or ')' can stop a token here, since every other stopping character is handled
      // above; stepping over it keeps the loop moving.
      if (token.empty()) {
        ++at;  // a stray closing character
        continue;
      }
      // The side to move at the first move token, after all tags, is the side that move numbers in
      // errors count from.
      if (!inMoves) startSide = position.side;
      inMoves = true;
      // The result ends the game's moves and is never handed to the SAN parser.
      if (IsResultToken(token)) break;
      if (token[0] == '$' || token == "e.p.") continue;
      // A number fused to its move is cut at the last dot: "12...Nf6" and "1.e4" leave "Nf6" and
      // "e4". "0-0" starts with a digit but has no dot and passes untouched.
      if (std::isdigit(static_cast<unsigned char>(token[0])) &&
          token.find('.') != std::string_view::npos) {
        token.remove_prefix(token.find_last_of('.') + 1);
      }
      while (!token.empty() && token.front() == '.') token.remove_prefix(1);
      // A bare number such as "12." or "12..." leaves nothing and is skipped.
      if (token.empty()) continue;
      const std::optional<EngineMove> move =
          ParseSan(position.snapshot, position.side, token, rule);
      // A token that names no legal move, or more than one, refuses the whole paste; the message
      // quotes at most eight characters of it.
      if (!move) {
        std::string error = "PGN move " + MoveNumber(ply, startSide) + " " +
                            std::string(token.substr(0, 8)) + " cannot be played here";
        if (vellaraGame && !rule.On()) error += " (Vellara Mode is off)";
        return Refused(std::move(error));
      }
      position.snapshot = ApplyGameMove(position.snapshot, position.side, *move);
      position.side = static_cast<Army>(-position.side);
      ++ply;
    }
  }
  return Checked(position, rule);
}

}  // namespace

// `side` is an out-parameter: it starts as the start side and flips once per move, so three moves
// from the Blondes leave the Brunettes to move.
BoardSnapshot FinalBoard(const PgnGame& game, Army& side) {
  BoardSnapshot board = game.start;
  side = game.startSide;
  for (const EngineMove& move : game.moves) {
    board = ApplyGameMove(board, side, move);
    side = static_cast<Army>(-side);
  }
  return board;
}

std::string PgnResult(const PgnGame& game) {
  Army side = kBlondes;
  const BoardSnapshot board = FinalBoard(game, side);
  const auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, board, side, VellaraRule::Fixed(game.vellaraMode));
  // Checkmate means the side to move has lost, so mated Blondes give "0-1".
  if (position->State == kCheckmate) return side == kBlondes ? "0-1" : "1-0";
  if (position->State == kDraw) return "1/2-1/2";
  return "*";
}

std::string PgnFen(const BoardSnapshot& board, Army side) {
  std::string placement = ToFen(board, side);  // "... w - - 0 1"
  // Keeps the piece placement before the first space; if there is no space, min keeps the whole
  // string.
  placement.resize(std::min(placement.size(), placement.find(' ')));
  // Squares count from 1, so square 61 is board index 60. Codes 6 and 4 are the king and the rook
  // in the order kPieceLetters uses, positive for the Blondes and negative for the Brunettes.
  auto at = [&](int square) { return board[static_cast<std::size_t>(square - 1)]; };
  std::string castling;
  if (at(61) == 6 && at(64) == 4) castling += 'K';
  if (at(61) == 6 && at(57) == 4) castling += 'Q';
  if (at(5) == -6 && at(8) == -4) castling += 'k';
  if (at(5) == -6 && at(1) == -4) castling += 'q';
  // FEN needs the field even when no castling is possible.
  if (castling.empty()) castling.push_back('-');
  std::string fen = placement;
  fen += side == kBrunettes ? " b " : " w ";
  fen += castling;
  // Never an en-passant square; the clocks restart at halfmove 0, move 1.
  fen += " - 0 1";
  return fen;
}

std::string WritePgn(const PgnGame& game) {
  // Computed once, since it appears both in the Result tag and after the moves.
  const std::string result = PgnResult(game);
  std::string out;
  auto tag = [&](std::string_view name, std::string_view value) {
    out += '[';
    out += name;
    out += " \"";
    out += Escaped(value);
    out += "\"]\n";
  };
  // The Blondes are White, so the player's army decides which of White and Black is the player.
  const bool playerWhite = game.playerArmy == kBlondes;
  tag("Event", kPgnEvent);
  tag("Site", "?");
  tag("Date", game.date);
  tag("Round", "-");
  tag("White", playerWhite ? kPgnPlayer : kPgnComputer);
  tag("Black", playerWhite ? kPgnComputer : kPgnPlayer);
  tag("Result", result);
  tag("Variant", game.vellaraMode ? kVariantVellara : kVariantPlain);
  if (!StandardStart(game)) {
    tag("SetUp", "1");
    tag("FEN", PgnFen(game.start, game.startSide));
  }
  out += '\n';

  LineFiller lines;
  // The comment is split on spaces so the filler can wrap it, with the braces glued to its first
  // and last words.
  std::string comment = "{" + std::string(kRulesComment);
  if (game.vellaraMode) comment += kVellaraComment;
  comment += '}';
  std::size_t begin = 0;
  while (begin < comment.size()) {
    std::size_t end = comment.find(' ', begin);
    if (end == std::string::npos) end = comment.size();
    lines.Add(std::string_view(comment).substr(begin, end - begin));
    begin = end + 1;
  }
  BoardSnapshot board = game.start;
  Army side = game.startSide;
  for (std::size_t ply = 0; ply < game.moves.size(); ++ply) {
    const EngineMove& move = game.moves[ply];
    std::string word;
    // A number goes before each Blondes move and before the very first move, so a game begun with
    // the Brunettes reads "1... e5 2. Nf3". Number and SAN form one word, so no line ends on a
    // bare number.
    if (ply == 0 || side == kBlondes)
      word = MoveNumber(static_cast<int>(ply), game.startSide) + " ";
    word += SanText(board, side, move, VellaraRule::Fixed(game.vellaraMode));
    lines.Add(word);
    board = ApplyGameMove(board, side, move);
    side = static_cast<Army>(-side);
  }
  lines.Add(result);
  return out + lines.Finish();
}

std::string PlayabilityProblem(const BoardSnapshot& board, Army side, VellaraRule rule) {
  // The checks run in order, and the first that fails is the one reported.
  if (side != kBlondes && side != kBrunettes) return "no side to move";
  for (const Army army : {kBlondes, kBrunettes}) {
    int kings = 0, pieces = 0;
    for (const std::int8_t code : board) {
      // code * army is positive only for that army's own pieces and zero for empty squares.
      if (code * army <= 0) continue;
      ++pieces;
      if (code * army == kKing) ++kings;
    }
    if (kings == 0) return "the " + std::string(ArmyName(army)) + " have no king";
    if (kings > 1)
      return "the " + std::string(ArmyName(army)) + " have " + std::to_string(kings) + " kings";
    if (pieces > 16) return "the " + std::string(ArmyName(army)) + " have more than 16 pieces";
  }
  // Indices 0-7 and 56-63 are the two edge ranks, and a pawn of either army on either is refused.
  for (int file = 0; file < 8; ++file) {
    if (board[static_cast<std::size_t>(file)] == kPawn ||
        board[static_cast<std::size_t>(file)] == -kPawn ||
        board[static_cast<std::size_t>(56 + file)] == kPawn ||
        board[static_cast<std::size_t>(56 + file)] == -kPawn)
      return "a pawn stands on the first or last rank";
  }
  // The engine checks come last, after each army is known to have exactly one king.
  const auto position = std::make_unique<EnginePosition>();
  LoadPosition(*position, board, side, rule);
  const Army other = static_cast<Army>(-side);
  // The side not to move must not be in check, which no legal last move could leave.
  if (IsAttacked(*position, position->KingCell(other), side))
    return "the " + std::string(ArmyName(other)) + " are in check but not to move";
  // No legal move covers both checkmate and stalemate.
  if (MoveCount(*position) == 0)
    return "the " + std::string(ArmyName(side)) + " have no legal move";
  // The engine's draw state is reported with the bare-kings message.
  if (position->State == kDraw) return "only the two kings are left";
  return {};
}

PastedPosition ReadPastedPosition(std::string_view text, VellaraRule rule) {
  // Surrounding blanks go first, so text of only blanks counts as empty.
  text = Trimmed(text);
  if (text.empty()) return Refused("the clipboard holds no text");
  // PGN is tried first; a FEN has no '[' and no dotted move number, so it reaches ParseFen.
  if (LooksLikePgn(text)) return ReadPgn(text, rule);
  const FenResult fen = ParseFen(text);
  if (!fen.position) return Refused(fen.error);
  return Checked(*fen.position, rule);
}

}  // namespace vellara
