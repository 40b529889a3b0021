// The strong search's evaluation: a tapered score between a middle-game and an end-game
// weighting of material, piece squares, mobility, pawn structure, passed pawns and king
// safety, in centipawns from the side to move's view.
#pragma once

#include "engine/chess_board.h"

namespace vellara {

// Middle-game and end-game values of each kind, 0..6 (the king has none).
inline constexpr int kMaterialMg[7] = {0, 90, 330, 340, 470, 960, 0};
inline constexpr int kMaterialEg[7] = {0, 115, 300, 320, 530, 990, 0};
// The Vellara queen's eight extra jumps, on top of what its mobility counts (see
// bench/README.md for the measurement that set it).
inline constexpr int kVellaraQueenMg = 60;
inline constexpr int kVellaraQueenEg = 80;

// A value for exchanges and ordering, by kind.
inline constexpr int kExchangeValue[7] = {0, 100, 320, 330, 500, 980, 20000};

int EvaluateStrong(const ChessBoard& board);

// The same evaluation, split into the terms that make it (White's view, before tapering),
// for tests that a term reacts as it should.
struct EvalTerms {
  int phase = 0;  // 24 at the start, 0 with only kings and pawns
  int mg = 0;
  int eg = 0;
};
EvalTerms EvaluateTerms(const ChessBoard& board);

}  // namespace vellara
