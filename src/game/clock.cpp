#include "game/clock.h"

#include "game/board.h"
#include "game/settings.h"
#include "game/turn.h"

namespace vellara {

void ClockTick() {
  SceneBoard& board = Board();
  if (board.SideToMove == kBlondes) {
    board.BlondesSeconds += 1;
  } else {
    board.BrunettesSeconds += 1;
  }
  board.MoveSeconds += 1;
  if (board.MoveSeconds >= MoveTimeLimit() && Game().turnState == TurnState::kComputerThinking) {
    StartComputerMove();
  }
}

std::int32_t MoveTimeLimit() {
  const std::int32_t index = Settings().TimeLimit;
  if (index < 0 || index >= static_cast<std::int32_t>(kMoveTimeLimits.size())) {
    return kMoveTimeLimits[0];
  }
  return Board().MoveTimeLimits[static_cast<std::size_t>(index)];
}

}  // namespace vellara
