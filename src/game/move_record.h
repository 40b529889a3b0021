// The game's moves as a move list shows them: numbered rows with the Blondes' move and the
// Brunettes' reply in SAN, the moves taken back (which can be replayed) after those on the
// board, and the opening the moves on the board follow. What a "Moves" window draws.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/types.h"
#include "game/game_record.h"
#include "game/openings.h"

namespace vellara {

struct MoveRecordRow {
  int number = 1;         // the move number
  std::string blondes;    // SAN, or empty where the game began with the Brunettes to move
  std::string brunettes;  // SAN, or empty when the Brunettes have not answered
  int blondesPly = -1;    // index of the half-move in the history, -1 for none
  int brunettesPly = -1;
};

struct MoveRecord {
  std::vector<MoveRecordRow> rows;
  int onBoard = 0;  // half-moves 0 .. onBoard - 1 are on the board, the rest taken back
  std::optional<OpeningMatch> opening;  // of the moves on the board
};

// `moves` is the whole history from `start`; its first `onBoard` are on the board.
MoveRecord BuildMoveRecord(const GameStartRecord& start, std::span<const EngineMove> moves,
                           int onBoard, bool vellaraMode);

}  // namespace vellara
