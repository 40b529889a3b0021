// Every word the game speaks, and the sentences built from them. Each text below is a whole
// sentence or a name, with named places ("{piece}", "{from}") where the builders put a name,
// a square or another sentence, so that a translation can order a sentence its own way and
// never has to glue fragments. Squares are spoken as written ("g1"); the armies are "White"
// and "Black", as players say, though the screens call them the Blondes and the Brunettes.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/types.h"
#include "game/turn.h"
#include "ui/text_catalog.h"

namespace vellara {

inline constexpr std::string_view kSpeechWhite = "White";
inline constexpr std::string_view kSpeechBlack = "Black";

// Pieces by kind 1..6: opening a sentence, inside one, and several of a kind.
inline constexpr std::array<std::string_view, 6> kSpokenPieces = {"Pawn", "Knight", "Bishop",
                                                                  "Rook", "Queen",  "King"};
inline constexpr std::array<std::string_view, 6> kSpokenPiecesInSentence = {
    "pawn", "knight", "bishop", "rook", "queen", "king"};
inline constexpr std::array<std::string_view, 6> kSpokenPiecesPlural = {
    "pawns", "knights", "bishops", "rooks", "queens", "kings"};

// Moves.
inline constexpr std::string_view kSpokenMove = "{piece} from {from} to {to}";
inline constexpr std::string_view kSpokenCapture = "{piece} from {from} takes {captured} on {to}";
inline constexpr std::string_view kSpokenPromotion =
    "Pawn from {from} to {to}, promotes to {promoted}";
inline constexpr std::string_view kSpokenCapturePromotion =
    "Pawn from {from} takes {captured} on {to}, promotes to {promoted}";
inline constexpr std::string_view kSpokenCastlesKingSide = "Castles king side";
inline constexpr std::string_view kSpokenCastlesQueenSide = "Castles queen side";
inline constexpr std::string_view kSpokenWithCheck = "{move}, check";
inline constexpr std::string_view kSpokenWithCheckmate = "{move}, checkmate";

// The end of a game.
inline constexpr std::string_view kSpokenCheckmate = "Checkmate";
inline constexpr std::string_view kSpokenWins = "{army} wins";
inline constexpr std::string_view kSpokenStalemate = "Stalemate, the game is drawn";
inline constexpr std::string_view kSpokenBareKings = "Only the kings remain, the game is drawn";

// Two sentences spoken as one utterance.
inline constexpr std::string_view kSpokenTwoSentences = "{first}. {second}";

// The keyboard cursor's square: its piece by army and kind 1..6, or nothing.
inline constexpr std::array<std::string_view, 6> kSpokenWhiteOnSquare = {
    "{square}, white pawn", "{square}, white knight", "{square}, white bishop",
    "{square}, white rook", "{square}, white queen",  "{square}, white king"};
inline constexpr std::array<std::string_view, 6> kSpokenBlackOnSquare = {
    "{square}, black pawn", "{square}, black knight", "{square}, black bishop",
    "{square}, black rook", "{square}, black queen",  "{square}, black king"};
inline constexpr std::string_view kSpokenEmptySquare = "{square}, empty";

// The whole position: each army's pieces, king first, then who moves.
inline constexpr std::string_view kSpokenArmyPieces = "{army}: {pieces}";
inline constexpr std::string_view kSpokenPieceSquares = "{piece} {squares}";
inline constexpr std::string_view kSpokenToMove = "{army} to move";
// Lists: the items after the first two, and the last.
inline constexpr std::string_view kSpokenListNext = "{list}, {item}";
inline constexpr std::string_view kSpokenListLast = "{list} and {item}";

// The clocks: each army's time used.
inline constexpr std::string_view kSpokenClocks = "White's clock {white}, Black's clock {black}";
inline constexpr std::string_view kSpokenHour = "{count} hour";
inline constexpr std::string_view kSpokenHours = "{count} hours";
inline constexpr std::string_view kSpokenMinute = "{count} minute";
inline constexpr std::string_view kSpokenMinutes = "{count} minutes";
inline constexpr std::string_view kSpokenSecond = "{count} second";
inline constexpr std::string_view kSpokenSeconds = "{count} seconds";

// The key F2's answer.
inline constexpr std::string_view kSpokenSpeechOn = "Speech on";
inline constexpr std::string_view kSpokenSpeechOff = "Speech off";

// `pattern` with each "{name}" of `values` replaced by its text; other braces stay.
std::string FillPhrase(std::string_view pattern,
                       std::initializer_list<std::pair<std::string_view, std::string_view>> values);

// "a1" .. "h8" for square 1..64, empty for any other.
std::string SpokenSquare(int square);

// A completed move: the move in words, then check, mate and the winner, or the draw.
// `mover` is the army that made it; `end` and `check` describe the board after it.
std::string MoveSentence(const EngineMove& move, Army mover, GameEnd end, bool check);
// The end of a game on its own (reached again by replaying a move), `winner` the army that
// mated; empty while the game goes on.
std::string EndSentence(GameEnd end, Army winner);
// The keyboard cursor on `square`, holding piece `code` (kind times army, 0 empty).
std::string CursorSentence(int square, int code);
// The board: each army's pieces by kind, king first, and the army to move.
std::string PositionSentence(const BoardSnapshot& board, Army toMove);
// The clocks' time used, in hours, minutes and seconds.
std::string ClocksSentence(std::int32_t whiteSeconds, std::int32_t blackSeconds);

// The same sentences in the player's language: every word and pattern looked up in `tr`.
std::string MoveSentence(const EngineMove& move, Army mover, GameEnd end, bool check,
                         const TextCatalog& tr);
std::string EndSentence(GameEnd end, Army winner, const TextCatalog& tr);
std::string CursorSentence(int square, int code, const TextCatalog& tr);
std::string PositionSentence(const BoardSnapshot& board, Army toMove, const TextCatalog& tr);
std::string ClocksSentence(std::int32_t whiteSeconds, std::int32_t blackSeconds,
                           const TextCatalog& tr);

}  // namespace vellara
