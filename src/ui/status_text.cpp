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

std::string StatusText(const Match& match) {
  switch (match.Turn().turnState) {
    case TurnState::kPlayerMove:
      return std::string(kStatusPlayerMove);
    case TurnState::kComputerThinking:
      return std::string(kStatusThinking);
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
