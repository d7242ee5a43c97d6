#pragma once

#include <array>
#include <cstdint>

#include "Library/Extended.h"
#include "engine/PossibleCatches.h"
#include "engine/SetupRanges.h"

namespace quindo {

// The exact odds of a game: binomial coefficients from the arithmetic
// units' exact factorials, kept once computed, and the catch probabilities
// and distributions made of them. The coefficients come from TInteger and
// TBigFloat, whose state is process-wide: one thread at a time may use any
// Odds (see KenoGame.h).
class Odds {
 public:
  // Probabilities of 0 .. kMaxSpotCount catches; those above the spots are 0.
  using Distribution = std::array<extended, kMaxSpotCount + 1>;

  // C(n, k) for 0 < k < n; exactly 1 otherwise (k <= 0, k == n, k > n).
  // Exact TInteger factorials and quotients, converted through TBigFloat;
  // coefficients with 0 <= k <= 20 and n <= 100 are kept.
  // Mind the order: Combinations(k, n) takes the numbers chosen first and the
  // set's size second, while Binomial(n, k) of engine/Binomial.h takes the
  // set's size first, as C(n, k) is written, and is 0 where this is 1.
  extended Combinations(std::int32_t k, std::int32_t n) {
    // The kept coefficient inline: a rebuild reads hundreds of them.
    if (k >= 0 && k <= kMaxSpotCount && n >= 0 && n <= kMaxPoolSize && coefficientKnown_[k][n]) return coefficient_[k][n];
    return ComputeAndKeep(k, n);
  }
  // Probability of k catches with s spots when draw of pool numbers are drawn:
  // C(draw, k) C(pool - draw, s - k) / C(pool, s), with Combinations' 1s.
  extended CatchProbability(std::int32_t pool, std::int32_t draw, std::int32_t k, std::int32_t s);
  // The probabilities of 0 .. spots catches, as CatchProbability has them.
  Distribution CatchDistribution(std::int32_t pool, std::int32_t draw, std::int32_t spots);
  // Forgets the kept coefficients (for measuring a cold rebuild).
  void ClearCache();

 private:
  extended ComputeAndKeep(std::int32_t k, std::int32_t n);
  static extended ComputeCombinations(std::int32_t k, std::int32_t n);

  // C(n, k) for k = 0 .. 20, n = 0 .. 100, once computed.
  extended coefficient_[kMaxSpotCount + 1][kMaxPoolSize + 1] = {};
  bool coefficientKnown_[kMaxSpotCount + 1][kMaxPoolSize + 1] = {};
};

// The default payout of a catch of the given probability with s spots: the
// stake back on average when each of the s + 1 catches pays alike (0 for
// s = 0).
inline extended BreakEvenPayout(extended probability, std::int32_t s) {
  if (s == 0) return 0;
  return (1 / probability) / (s + 1);
}

}  // namespace quindo
