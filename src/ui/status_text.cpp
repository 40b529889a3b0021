#include "ui/status_text.h"

#include "engine/analysis.h"
#include "game/board.h"
#include "game/turn.h"
#include "ui/texts.h"

namespace vellara {

std::string EndText() {
  std::string text(kStatusGameOver);
  if (Analysis::Instance().GameBoardState() == kDraw) {
    text += kResultDraw;
  } else if (Board().SideToMove < 0) {
    text += kResultBlondesWin;
  } else {
    text += kResultBrunettesWin;
  }
  return text;
}

std::string StatusText() {
  switch (Game().turnState) {
    case TurnState::kPlayerMove:
      return std::string(kStatusPlayerMove);
    case TurnState::kComputerThinking:
      return std::string(kStatusThinking);
    case TurnState::kComputerSlides:
      return std::string(kStatusSliding);
    case TurnState::kGameOver:
      return EndText();
    case TurnState::kChoosePromotion:
      return std::string(kStatusSelectPiece);
  }
  return {};
}

}  // namespace vellara
