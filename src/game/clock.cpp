// The two clocks and the computer's per-move time limit.
#include "game/match.h"

namespace vellara {

void Match::ClockTick() {
  // The clocks stand still once the game is over.
  if (game_.turnState == TurnState::kGameOver) return;
  if (board_.SideToMove == kBlondes) {
    board_.BlondesSeconds += 1;
  } else {
    board_.BrunettesSeconds += 1;
  }
  board_.MoveSeconds += 1;
  // MoveSeconds counts from the last completed move. With TimeLimit 2 the computer's move is
  // started at the fifth second of its thinking.
  if (board_.MoveSeconds >= MoveTimeLimit() && game_.turnState == TurnState::kComputerThinking) {
    StartComputerMove();
  }
}

std::int32_t Match::MoveTimeLimit() const {
  const std::int32_t index = settings_.TimeLimit;
  // Any TimeLimit outside 0..7 uses kMoveTimeLimits[0] rather than the board's own table.
  if (index < 0 || index >= static_cast<std::int32_t>(kMoveTimeLimits.size())) {
    return kMoveTimeLimits[0];
  }
  return board_.MoveTimeLimits[static_cast<std::size_t>(index)];
}

}  // namespace vellara
