// Material evaluation with a random term.
#pragma once

#include <cstdint>

#include "engine/position.h"
#include "engine/random.h"

namespace vellara {

// By kind 0..6. The king is worth all other pieces of a starting army together.
inline constexpr std::int32_t kPieceValues[7] = {0, 16, 48, 48, 80, 144, 624};

// The noise: two draws in 0..2 for each of the 16 slots, so 0..64.
inline constexpr int kNoiseDraws = 32;
inline constexpr std::int32_t kMaxNoise = 2 * kNoiseDraws;

// Material balance from the Blondes' side plus noise in 0..64, always on the Blondes'
// side; reseeds the generator first, as every evaluation does.
std::int32_t Evaluate(const EnginePosition& position, EngineRandom& random);

// The two parts of Evaluate: MaterialBalance(position) + EvaluationNoise(random) is
// Evaluate, draw for draw.
std::int32_t MaterialBalance(const EnginePosition& position);
std::int32_t EvaluationNoise(EngineRandom& random);

// Evaluations whose noise cannot matter: the generator moves on exactly as that many
// calls of EvaluationNoise would move it.
void SkipEvaluationNoise(EngineRandom& random, int evaluations = 1);

// The change a move makes to MaterialBalance when `mover` plays it: the captured piece
// leaves the other army's list, a promoted pawn takes its new kind.
constexpr std::int32_t MaterialChange(const EngineMove& move, Army mover) {
  std::int32_t change = kPieceValues[move.captured];
  if (move.special != 0 && move.kind != kKing && move.kind != kPawn)
    change += kPieceValues[move.kind] - kPieceValues[kPawn];
  return change * mover;
}

}  // namespace vellara
