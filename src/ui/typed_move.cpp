/*
 * Collects keys into the scene's typed move line and plays it on Enter: PlayTypedMove checks the
 * turn, spells the text in English SAN, matches it against the legal moves and makes the mouse's
 * board clicks. A promotion's piece waits in the line until FinishTypedPromotion hands it to the
 * match.
 */
#include "ui/typed_move.h"

#include <optional>
#include <vector>

#include "game/board.h"
#include "game/match.h"
#include "game/san.h"
#include "ui/scene.h"

namespace vellara {
namespace {

constexpr char kEscape = 27;
constexpr char kEnter = 13;

// Visible ASCII only; the space and control codes are swallowed by the open line but never added.
bool Printable(char key) {
  return key >= 33 && key <= 126;
}

// The pattern is translated before filling, so the translation places {1}; patterns without it
// ignore the empty default.
void Refuse(Scene& scene, std::string_view pattern, std::string_view typed = {}) {
  scene.Notice().Show(FillIn(scene.Tr(pattern), {typed}), NoticeKind::kRefused);
}

void PlayTypedMove(Scene& scene, const std::string& text) {
  Match& match = scene.Game();
  const GameState& turn = match.Turn();
  if (turn.turnState == TurnState::kGameOver) return Refuse(scene, kTypedMoveGameOver);
  if (turn.turnState != TurnState::kPlayerMove || turn.SlideRunning ||
      match.Board().SideToMove != match.PlayerArmy())
    return Refuse(scene, kTypedMoveNotYourTurn);
  const std::string english = EnglishSan(text, UsablePieceLetters(scene.Tr(kTypedPieceLetters)));
  const std::optional<std::vector<EngineMove>> matches =
      SanMatches(match.Board().Squares, match.Board().SideToMove, english, match.Rule());
  // No value means the text does not read as a move; an empty list means it reads but names no
  // legal move.
  if (!matches) return Refuse(scene, kTypedMoveUnreadable, text);
  if (matches->empty()) return Refuse(scene, kTypedMoveIllegal, text);
  if (matches->size() > 1) return Refuse(scene, kTypedMoveAmbiguous, text);
  const EngineMove move = matches->front();
  const auto [from, to] = MoveSquares(move);
  // The same two clicks a player would make: the picked piece first (unless it is already
  // picked, where a click would put it down), then its target.
  if (turn.SelectedSquare != from) match.BoardClick(from);
  match.BoardClick(to);
  // A special move of a piece other than the king is taken as a promotion, its kind kept as the
  // piece to choose.
  const bool promotion = move.special != 0 && move.kind != kKing;
  scene.View().typedMove.pendingPromotion = promotion ? move.kind : 0;
  scene.View().keyboardCursor = false;
}

}  // namespace

// Five characters, each a capital other than O and first found at its own index; "NBRQN" fails at
// the second N, so English is used.
std::string_view UsablePieceLetters(std::string_view letters) {
  if (letters.size() != kTypedPieceLetters.size()) return kTypedPieceLetters;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char c = letters[i];
    if (c < 'A' || c > 'Z' || c == 'O' || letters.find(c) != i) return kTypedPieceLetters;
  }
  return letters;
}

std::string EnglishSan(std::string_view typed, std::string_view letters) {
  std::string out(typed);
  for (char& c : out) {
    const std::size_t at = letters.find(c);
    // Characters are swapped by position: German "SLTDK" turns "Sf3" into "Nf3"; small file
    // letters are no capitals and stay.
    if (at != std::string_view::npos) c = kTypedPieceLetters[at];
  }
  // Coordinates' promotion letter, in small letters after the target's rank.
  if (out.size() == 5 && out[3] >= '1' && out[3] <= '8' && out[4] >= 'a' && out[4] <= 'z') {
    // "e7e8d" in German: 'd' becomes 'D', found at index 3, so 'Q', then 'q'.
    const auto upper = static_cast<char>(out[4] - 'a' + 'A');
    const std::size_t at = letters.find(upper);
    if (at != std::string_view::npos)
      out[4] = static_cast<char>(kTypedPieceLetters[at] - 'A' + 'a');
  }
  return out;
}

bool BeginsTypedMove(char key, std::string_view letters) {
  return (key >= 'a' && key <= 'h') || key == 'O' ||
         (key >= 'A' && key <= 'Z' && letters.find(key) != std::string_view::npos);
}

bool TypedMoveKey(Scene& scene, char key) {
  TypedMoveLine& line = scene.View().typedMove;
  if (!line.open) {
    if (!BeginsTypedMove(key, UsablePieceLetters(scene.Tr(kTypedPieceLetters)))) return false;
    line = {true, std::string(1, key), 0};
    scene.Notice().Clear();
    return true;
  }
  switch (key) {
    case kEscape:
      line = {};
      return true;
    case kEnter: {
      // The line is reset before playing so that the pendingPromotion PlayTypedMove sets survives.
      const std::string text = line.text;
      line = {};
      PlayTypedMove(scene, text);
      return true;
    }
    case kBackspaceKey:
      // An open line always holds a character, so the pop removes one; removing the last closes
      // the line.
      line.text.pop_back();
      if (line.text.empty()) line = {};
      return true;
    default:
      if (Printable(key) && line.text.size() < kTypedMoveLength) line.text += key;
      // Every other key belongs to the line while it is open: digits are squares here, not
      // the figure-size keys.
      return true;
  }
}

void FinishTypedPromotion(Scene& scene) {
  TypedMoveLine& line = scene.View().typedMove;
  Match& match = scene.Game();
  // Returns while the slide runs, so it can be called until the pawn lands; pending is then
  // cleared even when no choice is asked.
  if (line.pendingPromotion == 0 || match.Turn().SlideRunning) return;
  if (match.Turn().turnState == TurnState::kChoosePromotion) {
    match.SetPromotionChoice(line.pendingPromotion);
    match.ChoosePromotion();
  }
  line.pendingPromotion = 0;
}

}  // namespace vellara
