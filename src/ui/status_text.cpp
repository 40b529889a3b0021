#include "ui/status_text.h"

#include "game/match.h"
#include "ui/texts.h"

namespace vellara {

std::string EndText(const Match& match) {
  std::string text(kStatusGameOver);
  if (match.BoardState() == kDraw) {
    text += kResultDraw;
  } else if (match.Board().SideToMove < 0) {
    text += kResultBlondesWin;
  } else {
    text += kResultBrunettesWin;
  }
  return text;
}

std::string_view EndWindowTitle(const Match& match) {
  switch (match.EndOfGame()) {
    case GameEnd::kCheckmate:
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

std::string StatusText(const Match& match) {
  const std::string check = match.SideToMoveInCheck() ? std::string(kStatusCheckPrefix) : "";
  switch (match.Turn().turnState) {
    case TurnState::kPlayerMove:
      return check + std::string(kStatusPlayerMove);
    case TurnState::kComputerThinking:
      return check + std::string(kStatusThinking);
    case TurnState::kComputerSlides:
      return std::string(kStatusSliding);
    case TurnState::kGameOver:
      return EndText(match);
    case TurnState::kChoosePromotion:
      return std::string(kStatusSelectPiece);
  }
  return {};
}

}  // namespace vellara
