#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Library/Extended.h"
#include "engine/GameState.h"

namespace quindo {

// How far a run's catch counts agree with the odds: confidence intervals for
// observed probabilities and a chi-square goodness-of-fit test against the
// exact distribution of catches. Nothing here changes the game state.

// Probability of each catch count 0 .. 20 for s spots when d of p numbers are
// drawn: the hypergeometric C(d, k) C(p - d, s - k) / C(p, s). Catch counts
// that cannot occur get exactly 0 (unlike the pay table's probabilities,
// which never are 0). An impossible setup (s outside 0 .. 20, d outside
// 0 .. p, s above p) gives all zeros.
using CatchDistribution = std::array<extended, kMaxSpotCount + 1>;
CatchDistribution ExactCatchDistribution(std::int32_t pool, std::int32_t draw, std::int32_t spots);

// The 97.5% quantile of the standard normal distribution: the half-width of
// a two-sided 95% interval in standard deviations.
inline constexpr extended kZ95 = 1.959963984540054L;

// Two-sided 95% interval for a binomial proportion.
struct ProportionInterval {
  extended Low = 0;
  extended High = 1;
};

// Wilson's score interval for successes out of trials, within 0 .. 1. With no
// trials nothing is known and the interval is 0 .. 1; successes outside
// 0 .. trials are taken as the nearer bound.
ProportionInterval WilsonInterval(std::int64_t successes, std::int64_t trials);

// The x with P(Z <= x) = p for a standard normal Z, 0 < p < 1, to a few
// units in the last place (by bisection on erfc).
extended NormalQuantile(extended p);

// Ranks (1 .. n) of the order statistics of n independent draws that hold
// the level-quantile (the least x with P(X <= x) >= level, 0 < level < 1)
// between them with at least the given confidence, whatever the law of X,
// discrete ones included: Low is the largest rank with P(B < Low) <= a/2
// and High the least with P(B >= High) <= a/2, for B binomial (n, level)
// and a = 1 - confidence. A bound that no rank meets is missing (few draws).
struct OrderStatisticRanks {
  std::optional<std::int64_t> Low;
  std::optional<std::int64_t> High;
};
OrderStatisticRanks QuantileRanks(std::int64_t n, extended level, extended confidence);

// P(B <= x) and P(B >= x) for B binomial (n, p), 0 <= x <= n, 0 <= p <= 1:
// the exact binomial test of x successes in n trials against p. Each is
// exact but for terms below 1e-30 of the most likely one.
struct BinomialTails {
  extended AtMost = 1;
  extended AtLeast = 1;
};
BinomialTails BinomialTailsAt(std::int64_t n, extended p, std::int64_t x);

// The interval of each catch count 0 .. SpotCount's share of GamesPlayed.
std::vector<ProportionInterval> CatchCountIntervals(const GameState& state);

// Upper tail of the chi-square distribution with df degrees of freedom at x:
// the regularized upper incomplete gamma function Q(df / 2, x / 2), to about
// 1e-15 relative. Gives 1 for x <= 0; with df below 1, 0 for any x above 0.
extended ChiSquareUpperTail(extended x, std::int32_t df);

// A bin of the test: the catch counts First .. Last pooled together.
struct FitBin {
  std::int32_t First = 0;
  std::int32_t Last = 0;
  extended Expected = 0;
  std::int64_t Observed = 0;
};

enum class FitOutcome {
  // Consistent or not at the 5% level: Statistic, DegreesOfFreedom and
  // PValue hold the test.
  Consistent,
  NotConsistent,
  // Games were counted at catch counts that cannot occur: no chance can
  // explain them (PValue 0, no statistic).
  ImpossibleCatches,
  // The games expect fewer than two bins of at least 5.
  TooFewGames,
  // Only one catch count can occur in the setup: nothing to test.
  SingleOutcome,
};

struct GoodnessOfFit {
  FitOutcome Outcome = FitOutcome::TooFewGames;
  std::int64_t Games = 0;
  std::vector<FitBin> Bins;
  extended Statistic = 0;
  std::int32_t DegreesOfFreedom = 0;
  extended PValue = 1;

  // The test was carried out: Statistic, DegreesOfFreedom and PValue hold it.
  bool Tested() const {
    return Outcome == FitOutcome::Consistent || Outcome == FitOutcome::NotConsistent;
  }
};

// The level below which a run counts as not consistent with the odds.
inline constexpr extended kSignificanceLevel = 0.05L;

// Pools the catch counts that can occur (probability above 0) into bins that
// each expect at least 5 of the given games. Bins grow from each tail towards
// the most likely catch count, each closing as soon as it expects 5 games;
// the remainder beside the most likely catch count joins that count's bin,
// and if that bin still expects fewer than 5 it joins its smaller neighbour.
// Observed counts are left at 0.
std::vector<FitBin> PoolBins(const CatchDistribution& probabilities, std::int64_t games);

// Chi-square test of observed games per catch count (index = catches) against
// the probabilities; the number of games is the sum of the observed counts.
GoodnessOfFit TestGoodnessOfFit(std::span<const std::int64_t, kMaxSpotCount + 1> observed,
                                const CatchDistribution& probabilities);

// The test of the statistics in the state (CatchCounts) against the exact
// distribution of its setup.
GoodnessOfFit TestRunAgainstOdds(const GameState& state);

}  // namespace quindo
