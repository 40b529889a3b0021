/*
 * Scores a position as its material balance from the Blondes' side plus a random term. Evaluate
 * adds the two parts, and SkipEvaluationNoise advances the generator as far as a noise draw would,
 * without computing it.
 */
#include "engine/evaluate.h"

namespace vellara {

std::int32_t MaterialBalance(const EnginePosition& position) {
  const PieceList& blondes = position.Pieces(kBlondes);
  const PieceList& brunettes = position.Pieces(kBrunettes);
  std::int32_t sum = 0;
  // Each slot pairs one piece of each army, so a slot whose kind is 0 on both sides adds nothing.
  for (std::size_t slot = 1; slot <= kSlotsPerArmy; ++slot)
    sum += kPieceValues[blondes[slot].kind] - kPieceValues[brunettes[slot].kind];
  return sum;
}

std::int32_t EvaluationNoise(EngineRandom& random) {
  random.Reseed();
  return static_cast<std::int32_t>(random.SumOfDraws(kNoiseDraws, 3));
}

void SkipEvaluationNoise(EngineRandom& random, int evaluations) {
  random.SkipReseededDraws(kNoiseDraws * evaluations);
}

std::int32_t Evaluate(const EnginePosition& position, EngineRandom& random) {
  const std::int32_t material = MaterialBalance(position);
  return material + EvaluationNoise(random);
}

}  // namespace vellara
