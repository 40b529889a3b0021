// Moves typed on the keyboard: a letter that can begin a move opens a small line on the
// status line; SAN ("e4", "Nf3", "exd5", "O-O", "e8=Q") and coordinates ("e2e4", "e7e8q")
// are read against the legal moves; Enter plays the move as the two clicks on its squares
// would, Esc closes the line, Backspace edits it. An entry that names no move, or more than
// one, leaves the game as it is and says why on the status line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellara {

class Scene;

struct TypedMoveLine {
  bool open = false;
  std::string text;
  // The piece a typed promotion names, chosen for the player when the pawn lands; 0 none.
  int pendingPromotion = 0;
};

inline constexpr std::size_t kTypedMoveLength = 10;  // longer entries are no move anyway
inline constexpr char kBackspaceKey = 8;

// The status line's texts of the typed move.
inline constexpr std::string_view kTypedMovePrompt = "Your move: ";
// {1}: what was typed.
inline constexpr std::string_view kTypedMoveUnreadable =
    "Not a move: {1} (type e4, Nf3, O-O or e2e4)";
inline constexpr std::string_view kTypedMoveIllegal = "{1} is not a legal move here";
inline constexpr std::string_view kTypedMoveAmbiguous =
    "{1} fits more than one piece: add its file or rank, as in Nbd2";
inline constexpr std::string_view kTypedMoveNotYourTurn = "Wait for your turn to move";
inline constexpr std::string_view kTypedMoveGameOver = "The game is over: 0 starts a new one";

// The piece letters of typed moves in the player's language, in the order knight, bishop,
// rook, queen, king (German "SLTDK"): a translation of this text.
inline constexpr std::string_view kTypedPieceLetters = "NBRQK";

// The language's letters as they may be used: five distinct capitals, none of them O; any
// other translation gives the English ones.
std::string_view UsablePieceLetters(std::string_view letters);

// A typed move in the language's letters, spelt in English SAN: the capitals among the
// language's piece letters become the English ones, and so does a promotion's letter at
// the end of coordinates ("e7e8d" in German: "e7e8q").
std::string EnglishSan(std::string_view typed, std::string_view letters);

// A letter that can begin a move: a file (a..h), a piece letter of the language, or O.
bool BeginsTypedMove(char key, std::string_view letters = kTypedPieceLetters);

// The game screen's keys while the board is in play: true when the key was the typed
// line's (it opened it, went into it, edited, played or closed it).
bool TypedMoveKey(Scene& scene, char key);

// Once the pawn of a typed promotion has landed, its piece is chosen.
void FinishTypedPromotion(Scene& scene);

}  // namespace vellara
