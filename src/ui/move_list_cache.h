// The move list of the match, rebuilt only when the game's moves, the moves on the board or
// its start change: a frame of the "Moves" window and each pointer motion over it read it.
#pragma once

#include <vector>

#include "game/game_record.h"
#include "game/move_record.h"

namespace vellara {

class Match;

class MoveListCache {
 public:
  const MoveRecord& Record(const Match& match);

 private:
  std::vector<EngineMove> moves_;
  int onBoard_ = -1;
  BoardSnapshot start_{};
  Army side_ = 0;
  bool vellara_ = false;
  MoveRecord record_;
};

}  // namespace vellara
