/*
 * Builds the spoken sentences from catalog patterns: each pattern and word is translated first,
 * then FillPhrase puts the named values in. The results nest, so a move sentence becomes the
 * {move} of a check sentence, and two sentences become the {first} and {second} of one utterance.
 * The overloads without a catalog pass a temporary EnglishCatalog.
 */
#include "ui/speech_phrases.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/board.h"

namespace vellara {
namespace {

// Kinds kPawn..kKing index `names` from 0; any other kind, such as a capture of 0, gives an empty
// word.
std::string_view PieceWord(const TextCatalog& tr, const std::array<std::string_view, 6>& names,
                           int kind) {
  return kind >= kPawn && kind <= kKing ? tr.Translate(names[static_cast<std::size_t>(kind - 1)])
                                        : std::string_view();
}

// Every army other than kBrunettes is spoken as White.
std::string_view ArmyWord(const TextCatalog& tr, Army army) {
  return tr.Translate(army == kBrunettes ? kSpeechBlack : kSpeechWhite);
}

std::string TwoSentences(const TextCatalog& tr, std::string_view first, std::string_view second) {
  return FillPhrase(tr.Translate(kSpokenTwoSentences), {{"first", first}, {"second", second}});
}

// "a", "a and b", "a, b and c".
std::string SpokenList(const TextCatalog& tr, const std::vector<std::string>& items) {
  if (items.empty()) return {};
  std::string list = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) {
    // Each step wraps the list so far: for a, b, c the first step gives "a, b" and the last "a, b
    // and c"; two items give "a and b", one item gives itself, and none gives an empty string.
    const std::string_view pattern = i + 1 == items.size() ? kSpokenListLast : kSpokenListNext;
    list = FillPhrase(tr.Translate(pattern), {{"list", list}, {"item", items[i]}});
  }
  return list;
}

// The move alone, without what it did to the other king.
std::string MoveWords(const TextCatalog& tr, const EngineMove& move) {
  const auto [fromSquare, toSquare] = MoveSquares(move);
  const std::string from = SpokenSquare(fromSquare);
  const std::string to = SpokenSquare(toSquare);
  // A special king move is castling, its side read from whether the destination's file lies beyond
  // the origin's.
  if (move.special != 0 && move.kind == kKing)
    return std::string(tr.Translate(CellFile(move.to) > CellFile(move.from)
                                        ? kSpokenCastlesKingSide
                                        : kSpokenCastlesQueenSide));
  const std::string_view captured = PieceWord(tr, kSpokenPiecesInSentence, move.captured);
  // Any other special move is spoken as a promotion, move.kind naming the new piece.
  if (move.special != 0) {
    const std::string_view promoted = PieceWord(tr, kSpokenPiecesInSentence, move.kind);
    if (move.captured != 0)
      return FillPhrase(
          tr.Translate(kSpokenCapturePromotion),
          {{"from", from}, {"to", to}, {"captured", captured}, {"promoted", promoted}});
    return FillPhrase(tr.Translate(kSpokenPromotion),
                      {{"from", from}, {"to", to}, {"promoted", promoted}});
  }
  // An ordinary move's piece opens the sentence, so it takes the capitalised name: "Knight from g1
  // takes pawn on f3".
  const std::string_view piece = PieceWord(tr, kSpokenPieces, move.kind);
  if (move.captured != 0)
    return FillPhrase(tr.Translate(kSpokenCapture),
                      {{"piece", piece}, {"from", from}, {"to", to}, {"captured", captured}});
  return FillPhrase(tr.Translate(kSpokenMove), {{"piece", piece}, {"from", from}, {"to", to}});
}

std::string TimeWords(const TextCatalog& tr, std::int32_t seconds) {
  seconds = std::max<std::int32_t>(seconds, 0);
  const std::int32_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  std::vector<std::string> parts;
  const auto part = [&parts, &tr](std::int32_t count, std::string_view one, std::string_view many) {
    const std::string number = std::to_string(count);
    // Only a count of exactly 1 takes the singular.
    parts.push_back(FillPhrase(tr.Translate(count == 1 ? one : many), {{"count", number}}));
  };
  if (hours > 0) part(hours, kSpokenHour, kSpokenHours);
  if (minutes > 0) part(minutes, kSpokenMinute, kSpokenMinutes);
  // Zero parts are left out, but seconds are kept when nothing else is said, and negatives count
  // as 0: 0 gives "0 seconds", 3725 gives "1 hour, 2 minutes and 5 seconds".
  if (rest > 0 || parts.empty()) part(rest, kSpokenSecond, kSpokenSeconds);
  return SpokenList(tr, parts);
}

}  // namespace

std::string FillPhrase(
    std::string_view pattern,
    std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
  std::string out;
  out.reserve(pattern.size() + 32);
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    // With no '{', or no '}' after it, the scan stops and the rest is copied as it is.
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(pattern.substr(at, open - at));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const std::pair<std::string_view, std::string_view>* value = nullptr;
    for (const auto& candidate : values) {
      // No break: when a name is given twice, the last pair wins.
      if (candidate.first == name) value = &candidate;
    }
    if (value != nullptr) {
      out.append(value->second);
    } else {
      // An unknown name keeps its braces.
      out.append(pattern.substr(open, close - open + 1));
    }
    // The scan resumes in the pattern, never in the inserted text, so braces inside a nested
    // sentence are not filled again.
    at = close + 1;
  }
  if (at < pattern.size()) out.append(pattern.substr(at));
  return out;
}

std::string SpokenSquare(int square) {
  if (!ValidSquare(square)) return {};
  // Square 1 is a8, and the numbering runs along each rank from the a-file: square 10 gives "b7",
  // square 64 gives "h1".
  const int file = (square - 1) % 8, rank = 8 - (square - 1) / 8;
  return {static_cast<char>('a' + file), static_cast<char>('0' + rank)};
}

std::string MoveSentence(const EngineMove& move, Army mover, GameEnd end, bool check,
                         const TextCatalog& tr) {
  const std::string words = MoveWords(tr, move);
  // Mate names the mover as winner, and a draw adds its reason; neither mentions check: "Queen
  // from h5 takes pawn on f7, checkmate. White wins".
  switch (end) {
    case GameEnd::kCheckmate:
      return TwoSentences(tr, FillPhrase(tr.Translate(kSpokenWithCheckmate), {{"move", words}}),
                          FillPhrase(tr.Translate(kSpokenWins), {{"army", ArmyWord(tr, mover)}}));
    case GameEnd::kStalemate:
      return TwoSentences(tr, words, tr.Translate(kSpokenStalemate));
    case GameEnd::kBareKings:
      return TwoSentences(tr, words, tr.Translate(kSpokenBareKings));
    case GameEnd::kNotOver:
      break;
  }
  return check ? FillPhrase(tr.Translate(kSpokenWithCheck), {{"move", words}}) : words;
}

std::string EndSentence(GameEnd end, Army winner, const TextCatalog& tr) {
  switch (end) {
    case GameEnd::kCheckmate:
      return TwoSentences(tr, tr.Translate(kSpokenCheckmate),
                          FillPhrase(tr.Translate(kSpokenWins), {{"army", ArmyWord(tr, winner)}}));
    case GameEnd::kStalemate:
      return std::string(tr.Translate(kSpokenStalemate));
    case GameEnd::kBareKings:
      return std::string(tr.Translate(kSpokenBareKings));
    case GameEnd::kNotOver:
      break;
  }
  return {};
}

std::string CursorSentence(int square, int code, const TextCatalog& tr) {
  const std::string name = SpokenSquare(square);
  // Positive codes are White, negative Black, and the magnitude is the kind: -5 on square 4 gives
  // "d8, black queen", 0 gives "d8, empty".
  const int kind = std::abs(code);
  if (kind < kPawn || kind > kKing)
    return FillPhrase(tr.Translate(kSpokenEmptySquare), {{"square", name}});
  const auto& names = code > 0 ? kSpokenWhiteOnSquare : kSpokenBlackOnSquare;
  return FillPhrase(tr.Translate(names[static_cast<std::size_t>(kind - 1)]), {{"square", name}});
}

std::string PositionSentence(const BoardSnapshot& board, Army toMove, const TextCatalog& tr) {
  std::string spoken;
  // kBlondes first, then kBrunettes; an army with no pieces is left out, so an empty board gives
  // only the army to move.
  for (const Army army : {kBlondes, kBrunettes}) {
    std::vector<std::string> groups;
    for (int kind = kKing; kind >= kPawn; --kind) {
      // As White reads the board: a1, b1 .. h1, a2 ...
      std::vector<std::string> squares;
      for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
          // Rank 1, file 0 is square 57, "a1", in SpokenSquare's numbering.
          const int square = (8 - rank) * 8 + file + 1;
          // A cell holds army times kind, so only this army's pieces of this kind match.
          if (board[static_cast<std::size_t>(square - 1)] == army * kind)
            squares.push_back(SpokenSquare(square));
        }
      }
      if (squares.empty()) continue;
      // One square takes the singular name, more take the plural.
      const auto& names = squares.size() == 1 ? kSpokenPiecesInSentence : kSpokenPiecesPlural;
      const std::string list = SpokenList(tr, squares);
      groups.push_back(FillPhrase(tr.Translate(kSpokenPieceSquares),
                                  {{"piece", PieceWord(tr, names, kind)}, {"squares", list}}));
    }
    if (groups.empty()) continue;
    // The kinds one after the other, the squares of a kind as a list of their own.
    std::string pieces = groups.front();
    for (std::size_t i = 1; i < groups.size(); ++i)
      pieces = FillPhrase(tr.Translate(kSpokenListNext), {{"list", pieces}, {"item", groups[i]}});
    const std::string sentence = FillPhrase(tr.Translate(kSpokenArmyPieces),
                                            {{"army", ArmyWord(tr, army)}, {"pieces", pieces}});
    spoken = spoken.empty() ? sentence : TwoSentences(tr, spoken, sentence);
  }
  const std::string moving =
      FillPhrase(tr.Translate(kSpokenToMove), {{"army", ArmyWord(tr, toMove)}});
  return spoken.empty() ? moving : TwoSentences(tr, spoken, moving);
}

std::string ClocksSentence(std::int32_t whiteSeconds, std::int32_t blackSeconds,
                           const TextCatalog& tr) {
  const std::string white = TimeWords(tr, whiteSeconds), black = TimeWords(tr, blackSeconds);
  return FillPhrase(tr.Translate(kSpokenClocks), {{"white", white}, {"black", black}});
}

// The temporary catalog lasts until the call returns, and the builders copy every looked-up word
// into the returned string.
std::string MoveSentence(const EngineMove& move, Army mover, GameEnd end, bool check) {
  return MoveSentence(move, mover, end, check, EnglishCatalog());
}
std::string EndSentence(GameEnd end, Army winner) {
  return EndSentence(end, winner, EnglishCatalog());
}
std::string CursorSentence(int square, int code) {
  return CursorSentence(square, code, EnglishCatalog());
}
std::string PositionSentence(const BoardSnapshot& board, Army toMove) {
  return PositionSentence(board, toMove, EnglishCatalog());
}
std::string ClocksSentence(std::int32_t whiteSeconds, std::int32_t blackSeconds) {
  return ClocksSentence(whiteSeconds, blackSeconds, EnglishCatalog());
}

}  // namespace vellara
