/*
 * Works out binomial coefficients in exact integers, keeps those that fit its table, and makes
 * catch probabilities of them.
 */
#include "engine/Odds.h"

#include <algorithm>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"

namespace quindo {

extended Odds::ComputeAndKeep(std::int32_t k, std::int32_t n) {
  // Guards the array indexes: a pair outside the table is computed afresh on each call and not
  // kept.
  const bool cacheable = k >= 0 && k <= kMaxSpotCount && n >= 0 && n <= kMaxPoolSize;
  if (!cacheable) return ComputeCombinations(k, n);
  coefficient_[k][n] = ComputeCombinations(k, n);
  coefficientKnown_[k][n] = true;
  return coefficient_[k][n];
}

// n! / k! / (n - k)! exactly, for 0 < k < n; 1 otherwise.
extended Odds::ComputeCombinations(std::int32_t k, std::int32_t n) {
  TInteger a;
  TInteger b;
  TBigFloat f;
  if (k > 0 && k < n) {
    b.SetFromInt64(n);
    b.Factorial();
    a.SetFromInt64(k);
    a.Factorial();
    // Both divisions come out even. For k = 2, n = 5: 120 / 2 = 60, then 60 / 6 = 10.
    b.Divide(a);
    a.SetFromInt64(n - k);
    a.Factorial();
    b.Divide(a);
  } else {
    b.SetToOne();
  }
  f.AssignFromInteger(b);
  extended result = 0;
  f.ConvertToExtended(result);
  return result;
}

extended Odds::CatchProbability(std::int32_t pool, std::int32_t draw, std::int32_t k,
                                std::int32_t s) {
  // With pool 10, draw 5, s = 2 and k = 1 this is 5 * 5 / 45.
  const extended ways = Combinations(k, draw) * Combinations(s - k, pool - draw);
  return ways / Combinations(s, pool);
}

Odds::Distribution Odds::CatchDistribution(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  Distribution distribution{};
  for (std::int32_t k = 0; k <= spots; ++k) distribution[static_cast<std::size_t>(k)] = CatchProbability(pool, draw, k, spots);
  return distribution;
}

void Odds::ClearCache() {
  // Clearing the flags is enough, as a coefficient is read only while its flag is set.
  for (auto& row : coefficientKnown_) std::fill(std::begin(row), std::end(row), false);
}

}  // namespace quindo
