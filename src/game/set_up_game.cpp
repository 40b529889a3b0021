/*
 * Starts a game from a given position by resetting everything, then writing the squares and side
 * to move, recording that position as the start, and choosing who moves first.
 */
#include "game/set_up_game.h"

#include <mutex>

#include "game/board.h"
#include "game/game_analysis.h"
#include "game/game_record.h"
#include "game/settings.h"
#include "game/turn.h"

namespace vellara {

void StartGameFrom(const BoardSnapshot& squares, Army side) {
  NewGame();
  {
    std::lock_guard<std::mutex> hold(BoardLock());
    Board().Squares = squares;
    Board().SideToMove = side;
  }
  RecordGameStart();
  const Army player = Settings().Army == 1 ? kBlondes : kBrunettes;
  Game().turnState = side == player ? TurnState::kPlayerMove : TurnState::kComputerThinking;
  RestartGameAnalysis();
}

}  // namespace vellara
