/*
 * Sums two sets of variant counts entry by entry, first growing the target's vectors where the
 * other's are longer.
 */
#include "engine/VariantStatistics.h"

namespace quindo {

namespace {

void AddCounts(std::vector<std::int64_t>& counts, const std::vector<std::int64_t>& other) {
  // Never shrinks: {5} plus {1, 2} grows to {5, 0}, then gives {6, 2}.
  if (counts.size() < other.size()) counts.resize(other.size());
  for (std::size_t i = 0; i < other.size(); ++i) counts[i] += other[i];
}

}  // namespace

void VariantStatistics::Add(const VariantStatistics& other) {
  AddCounts(MultiplierGames, other.MultiplierGames);
  for (std::size_t k = 0; k < BonusBallCaught.size(); ++k) BonusBallCaught[k] += other.BonusBallCaught[k];
  // New rows start empty; AddCounts below sizes each one separately.
  if (EggGames.size() < other.EggGames.size()) EggGames.resize(other.EggGames.size());
  for (std::size_t k = 0; k < other.EggGames.size(); ++k) AddCounts(EggGames[k], other.EggGames[k]);
}

}  // namespace quindo
