/*
 * Builds the game screen's status line and the end-of-game window's title from a Match's turn
 * state, board and end of game, each status text passed through a TextCatalog; the overloads
 * without a catalog use a temporary EnglishCatalog.
 */
#include "ui/status_text.h"

#include "game/match.h"
#include "ui/text_catalog.h"
#include "ui/texts.h"

namespace vellara {

std::string EndText(const Match& match, const TextCatalog& catalog) {
  std::string text(catalog.Translate(kStatusGameOver));
  // Any result but a draw is read from the side to move: below zero gives the Blondes' win, zero
  // or above the Brunettes'.
  if (match.BoardState() == kDraw) {
    text += catalog.Translate(kResultDraw);
  } else if (match.Board().SideToMove < 0) {
    text += catalog.Translate(kResultBlondesWin);
  } else {
    text += catalog.Translate(kResultBrunettesWin);
  }
  return text;
}

std::string EndText(const Match& match) {
  return EndText(match, EnglishCatalog());
}

std::string_view EndWindowTitle(const Match& match) {
  switch (match.EndOfGame()) {
    case GameEnd::kCheckmate:
      // The checkmated side is the one to move, so the player lost when that is the player's army.
      return match.Board().SideToMove == match.PlayerArmy() ? kEndCheckmateLost : kEndCheckmateWon;
    case GameEnd::kStalemate:
      return kEndStalemate;
    case GameEnd::kBareKings:
      return kEndBareKings;
    case GameEnd::kNotOver:
      return {};
  }
  return {};
}

std::string StatusText(const Match& match, const TextCatalog& catalog) {
  const auto tr = [&](std::string_view text) { return std::string(catalog.Translate(text)); };
  // Only the player's move and the computer's thinking put this prefix before their text.
  const std::string check = match.SideToMoveInCheck() ? tr(kStatusCheckPrefix) : "";
  switch (match.Turn().turnState) {
    case TurnState::kPlayerMove:
      return check + tr(kStatusPlayerMove);
    case TurnState::kComputerThinking:
      return check + tr(kStatusThinking);
    case TurnState::kComputerSlides:
      return tr(kStatusSliding);
    case TurnState::kGameOver:
      return EndText(match, catalog);
    case TurnState::kChoosePromotion:
      return tr(kStatusSelectPiece);
  }
  return {};
}

std::string StatusText(const Match& match) {
  return StatusText(match, EnglishCatalog());
}

}  // namespace vellara
