#include "ui/speech_phrases.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/board.h"

namespace vellara {
namespace {

std::string_view PieceWord(const std::array<std::string_view, 6>& names, int kind) {
  return kind >= kPawn && kind <= kKing ? names[static_cast<std::size_t>(kind - 1)]
                                        : std::string_view();
}

std::string_view ArmyWord(Army army) {
  return army == kBrunettes ? kSpeechBlack : kSpeechWhite;
}

std::string TwoSentences(std::string_view first, std::string_view second) {
  return FillPhrase(kSpokenTwoSentences, {{"first", first}, {"second", second}});
}

// "a", "a and b", "a, b and c".
std::string SpokenList(const std::vector<std::string>& items) {
  if (items.empty()) return {};
  std::string list = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) {
    const std::string_view pattern = i + 1 == items.size() ? kSpokenListLast : kSpokenListNext;
    list = FillPhrase(pattern, {{"list", list}, {"item", items[i]}});
  }
  return list;
}

// The move alone, without what it did to the other king.
std::string MoveWords(const EngineMove& move) {
  const auto [fromSquare, toSquare] = MoveSquares(move);
  const std::string from = SpokenSquare(fromSquare);
  const std::string to = SpokenSquare(toSquare);
  if (move.special != 0 && move.kind == kKing)
    return std::string(CellFile(move.to) > CellFile(move.from) ? kSpokenCastlesKingSide
                                                               : kSpokenCastlesQueenSide);
  const std::string_view captured = PieceWord(kSpokenPiecesInSentence, move.captured);
  if (move.special != 0) {
    const std::string_view promoted = PieceWord(kSpokenPiecesInSentence, move.kind);
    if (move.captured != 0)
      return FillPhrase(
          kSpokenCapturePromotion,
          {{"from", from}, {"to", to}, {"captured", captured}, {"promoted", promoted}});
    return FillPhrase(kSpokenPromotion, {{"from", from}, {"to", to}, {"promoted", promoted}});
  }
  const std::string_view piece = PieceWord(kSpokenPieces, move.kind);
  if (move.captured != 0)
    return FillPhrase(kSpokenCapture,
                      {{"piece", piece}, {"from", from}, {"to", to}, {"captured", captured}});
  return FillPhrase(kSpokenMove, {{"piece", piece}, {"from", from}, {"to", to}});
}

std::string TimeWords(std::int32_t seconds) {
  seconds = std::max<std::int32_t>(seconds, 0);
  const std::int32_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  std::vector<std::string> parts;
  const auto part = [&parts](std::int32_t count, std::string_view one, std::string_view many) {
    const std::string number = std::to_string(count);
    parts.push_back(FillPhrase(count == 1 ? one : many, {{"count", number}}));
  };
  if (hours > 0) part(hours, kSpokenHour, kSpokenHours);
  if (minutes > 0) part(minutes, kSpokenMinute, kSpokenMinutes);
  if (rest > 0 || parts.empty()) part(rest, kSpokenSecond, kSpokenSeconds);
  return SpokenList(parts);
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
    const std::size_t close = open == std::string_view::npos ? open : pattern.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(pattern.substr(at, open - at));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const std::pair<std::string_view, std::string_view>* value = nullptr;
    for (const auto& candidate : values) {
      if (candidate.first == name) value = &candidate;
    }
    if (value != nullptr) {
      out.append(value->second);
    } else {
      out.append(pattern.substr(open, close - open + 1));
    }
    at = close + 1;
  }
  if (at < pattern.size()) out.append(pattern.substr(at));
  return out;
}

std::string SpokenSquare(int square) {
  if (!ValidSquare(square)) return {};
  const int file = (square - 1) % 8, rank = 8 - (square - 1) / 8;
  return {static_cast<char>('a' + file), static_cast<char>('0' + rank)};
}

std::string MoveSentence(const EngineMove& move, Army mover, GameEnd end, bool check) {
  const std::string words = MoveWords(move);
  switch (end) {
    case GameEnd::kCheckmate:
      return TwoSentences(FillPhrase(kSpokenWithCheckmate, {{"move", words}}),
                          FillPhrase(kSpokenWins, {{"army", ArmyWord(mover)}}));
    case GameEnd::kStalemate:
      return TwoSentences(words, kSpokenStalemate);
    case GameEnd::kBareKings:
      return TwoSentences(words, kSpokenBareKings);
    case GameEnd::kNotOver:
      break;
  }
  return check ? FillPhrase(kSpokenWithCheck, {{"move", words}}) : words;
}

std::string EndSentence(GameEnd end, Army winner) {
  switch (end) {
    case GameEnd::kCheckmate:
      return TwoSentences(kSpokenCheckmate, FillPhrase(kSpokenWins, {{"army", ArmyWord(winner)}}));
    case GameEnd::kStalemate:
      return std::string(kSpokenStalemate);
    case GameEnd::kBareKings:
      return std::string(kSpokenBareKings);
    case GameEnd::kNotOver:
      break;
  }
  return {};
}

std::string CursorSentence(int square, int code) {
  const std::string name = SpokenSquare(square);
  const int kind = std::abs(code);
  if (kind < kPawn || kind > kKing) return FillPhrase(kSpokenEmptySquare, {{"square", name}});
  const auto& names = code > 0 ? kSpokenWhiteOnSquare : kSpokenBlackOnSquare;
  return FillPhrase(names[static_cast<std::size_t>(kind - 1)], {{"square", name}});
}

std::string PositionSentence(const BoardSnapshot& board, Army toMove) {
  std::string spoken;
  for (const Army army : {kBlondes, kBrunettes}) {
    std::vector<std::string> groups;
    for (int kind = kKing; kind >= kPawn; --kind) {
      // As White reads the board: a1, b1 .. h1, a2 ...
      std::vector<std::string> squares;
      for (int rank = 1; rank <= 8; ++rank) {
        for (int file = 0; file < 8; ++file) {
          const int square = (8 - rank) * 8 + file + 1;
          if (board[static_cast<std::size_t>(square - 1)] == army * kind)
            squares.push_back(SpokenSquare(square));
        }
      }
      if (squares.empty()) continue;
      const auto& names = squares.size() == 1 ? kSpokenPiecesInSentence : kSpokenPiecesPlural;
      const std::string list = SpokenList(squares);
      groups.push_back(
          FillPhrase(kSpokenPieceSquares, {{"piece", PieceWord(names, kind)}, {"squares", list}}));
    }
    if (groups.empty()) continue;
    // The kinds one after the other, the squares of a kind as a list of their own.
    std::string pieces = groups.front();
    for (std::size_t i = 1; i < groups.size(); ++i)
      pieces = FillPhrase(kSpokenListNext, {{"list", pieces}, {"item", groups[i]}});
    const std::string sentence =
        FillPhrase(kSpokenArmyPieces, {{"army", ArmyWord(army)}, {"pieces", pieces}});
    spoken = spoken.empty() ? sentence : TwoSentences(spoken, sentence);
  }
  const std::string moving = FillPhrase(kSpokenToMove, {{"army", ArmyWord(toMove)}});
  return spoken.empty() ? moving : TwoSentences(spoken, moving);
}

std::string ClocksSentence(std::int32_t whiteSeconds, std::int32_t blackSeconds) {
  const std::string white = TimeWords(whiteSeconds), black = TimeWords(blackSeconds);
  return FillPhrase(kSpokenClocks, {{"white", white}, {"black", black}});
}

}  // namespace vellara
