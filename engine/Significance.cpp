#include "engine/Significance.h"

#include <algorithm>
#include <cmath>
#include <math.h>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Binomial.h"
#include "engine/PossibleCatches.h"

namespace quindo {

namespace {

// The smallest number of games a bin of the chi-square test may expect.
constexpr extended kMinExpectedPerBin = 5;

// ln Gamma(a) for a > 0. std::lgamma writes the C library's global signgam,
// a data race when the command line's playing threads each build their
// report; the reentrant form returns the sign instead.
extended LogGamma(extended a) {
  int sign = 0;
  return lgammal_r(a, &sign);
}

// e^-x x^a / Gamma(a), the factor shared by the series and the continued
// fraction of the incomplete gamma function.
extended GammaPrefactor(extended a, extended x) {
  return std::exp(a * std::log(x) - x - LogGamma(a));
}

constexpr int kMaxIterations = 10000;
constexpr extended kRelativeTolerance = 4 * std::numeric_limits<extended>::epsilon();

// P(a, x) by its power series; converges fast for x < a + 1.
extended LowerGammaBySeries(extended a, extended x) {
  extended term = 1 / a;
  extended sum = term;
  for (int n = 1; n < kMaxIterations; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::fabs(term) < std::fabs(sum) * kRelativeTolerance) {
      break;
    }
  }
  return sum * GammaPrefactor(a, x);
}

// Q(a, x) by its continued fraction (modified Lentz); converges fast for
// x >= a + 1.
extended UpperGammaByContinuedFraction(extended a, extended x) {
  constexpr extended kTiny = std::numeric_limits<extended>::min() / std::numeric_limits<extended>::epsilon();
  extended b = x + 1 - a;
  extended c = 1 / kTiny;
  extended d = 1 / b;
  extended h = d;
  for (int i = 1; i < kMaxIterations; ++i) {
    const extended an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::fabs(d) < kTiny) {
      d = kTiny;
    }
    c = b + an / c;
    if (std::fabs(c) < kTiny) {
      c = kTiny;
    }
    d = 1 / d;
    const extended delta = d * c;
    h *= delta;
    if (std::fabs(delta - 1) < kRelativeTolerance) {
      break;
    }
  }
  return h * GammaPrefactor(a, x);
}

// Regularized upper incomplete gamma Q(a, x) for a > 0.
extended RegularizedUpperGamma(extended a, extended x) {
  if (x <= 0) {
    return 1;
  }
  if (x < a + 1) {
    return std::clamp(1 - LowerGammaBySeries(a, x), extended{0}, extended{1});
  }
  return std::clamp(UpperGammaByContinuedFraction(a, x), extended{0}, extended{1});
}

void Absorb(FitBin& into, const FitBin& from) {
  into.First = std::min(into.First, from.First);
  into.Last = std::max(into.Last, from.Last);
  into.Expected += from.Expected;
  into.Observed += from.Observed;
}

struct TailPooling {
  std::vector<FitBin> Bins;
  // Catch counts left over beside the most likely one, expecting too few.
  std::optional<FitBin> Rest;
};

// Pools the catch counts, given from the tail inward, into bins that each
// expect at least the minimum, in that order.
TailPooling PoolFromTail(std::span<const std::int32_t> catches, const CatchDistribution& p,
                         extended games) {
  TailPooling pooling;
  for (const std::int32_t k : catches) {
    const FitBin single{k, k, games * p[k], 0};
    if (pooling.Rest) {
      Absorb(*pooling.Rest, single);
    } else {
      pooling.Rest = single;
    }
    if (pooling.Rest->Expected >= kMinExpectedPerBin) {
      pooling.Bins.push_back(*pooling.Rest);
      pooling.Rest.reset();
    }
  }
  return pooling;
}

void CountObserved(std::vector<FitBin>& bins, std::span<const std::int64_t, kMaxSpotCount + 1> observed) {
  for (FitBin& bin : bins) {
    for (std::int32_t k = bin.First; k <= bin.Last; ++k) {
      bin.Observed += observed[k];
    }
  }
}

extended ChiSquareStatistic(const std::vector<FitBin>& bins) {
  extended statistic = 0;
  for (const FitBin& bin : bins) {
    const extended deviation = static_cast<extended>(bin.Observed) - bin.Expected;
    statistic += deviation * deviation / bin.Expected;
  }
  return statistic;
}

}  // namespace

CatchDistribution ExactCatchDistribution(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  CatchDistribution p{};
  if (spots < 0 || spots > kMaxSpotCount || draw < 0 || draw > pool || spots > pool) {
    return p;
  }
  const extended ways = Binomial(pool, spots);
  const CatchSpan possible = PossibleCatches(pool, draw, spots);
  for (std::int32_t k = possible.Fewest; k <= possible.Most; ++k) {
    p[k] = Binomial(draw, k) * Binomial(pool - draw, spots - k) / ways;
  }
  return p;
}

ProportionInterval WilsonInterval(std::int64_t successes, std::int64_t trials) {
  if (trials <= 0) {
    return {};
  }
  successes = std::clamp<std::int64_t>(successes, 0, trials);
  const auto n = static_cast<extended>(trials);
  const extended share = static_cast<extended>(successes) / n;
  const extended z2 = kZ95 * kZ95;
  const extended scale = 1 + z2 / n;
  const extended centre = (share + z2 / (2 * n)) / scale;
  const extended half = kZ95 * std::sqrt(share * (1 - share) / n + z2 / (4 * n * n)) / scale;
  ProportionInterval interval;
  interval.Low = successes == 0 ? 0 : std::max(extended{0}, centre - half);
  interval.High = successes == trials ? 1 : std::min(extended{1}, centre + half);
  return interval;
}

extended NormalQuantile(extended p) {
  // P(Z <= x) = erfc(-x / sqrt 2) / 2 rises with x; [-40, 40] is halved
  // until its middle is one of its ends.
  extended low = -40;
  extended high = 40;
  for (int step = 0; step < 128 && low < high; ++step) {
    const extended middle = (low + high) / 2;
    if (middle == low || middle == high) break;
    (std::erfc(-middle / std::sqrt(extended{2})) / 2 < p ? low : high) = middle;
  }
  return (low + high) / 2;
}

namespace {

// The binomial (n, q) law over the ranks where it is not negligible: its
// probabilities from First on, each relative to the mode's and summed to 1
// (the tails beyond fall below 1e-30 of the mode and are left out).
struct BinomialLaw {
  std::int64_t First = 0;
  std::vector<extended> Probability;
};

BinomialLaw BinomialAroundTheMode(std::int64_t n, extended q) {
  constexpr extended kNegligible = 1e-30L;
  const auto mode = std::clamp<std::int64_t>(
      static_cast<std::int64_t>(std::floor(static_cast<extended>(n + 1) * q)), 0, n);
  const extended odds = q / (1 - q);
  std::vector<extended> below;  // mode - 1, mode - 2, ...
  extended term = 1;
  for (std::int64_t k = mode; k > 0 && term > kNegligible; --k) {
    term *= static_cast<extended>(k) / (static_cast<extended>(n - k + 1) * odds);
    below.push_back(term);
  }
  std::vector<extended> above;  // mode + 1, mode + 2, ...
  term = 1;
  for (std::int64_t k = mode; k < n && term > kNegligible; ++k) {
    term *= static_cast<extended>(n - k) * odds / static_cast<extended>(k + 1);
    above.push_back(term);
  }
  BinomialLaw law;
  law.First = mode - static_cast<std::int64_t>(below.size());
  law.Probability.assign(below.rbegin(), below.rend());
  law.Probability.push_back(1);
  law.Probability.insert(law.Probability.end(), above.begin(), above.end());
  extended total = 0;
  for (const extended p : law.Probability) total += p;
  for (extended& p : law.Probability) p /= total;
  return law;
}

}  // namespace

OrderStatisticRanks QuantileRanks(std::int64_t n, extended level, extended confidence) {
  OrderStatisticRanks ranks;
  if (n <= 0) return ranks;
  const extended tail = (1 - confidence) / 2;
  const BinomialLaw law = BinomialAroundTheMode(n, level);
  // below: P(B <= k - 1), for k from First on.
  extended below = 0;
  for (std::size_t i = 0; i < law.Probability.size(); ++i) {
    const std::int64_t k = law.First + static_cast<std::int64_t>(i);
    if (below <= tail && k >= 1) ranks.Low = k;
    if (!ranks.High && below >= 1 - tail && k >= 1) ranks.High = k;
    below += law.Probability[i];
  }
  // Ranks past the last one kept: P(B <= k - 1) is 1 there.
  const std::int64_t past = law.First + static_cast<std::int64_t>(law.Probability.size());
  if (!ranks.High && past <= n) ranks.High = past;
  return ranks;
}

BinomialTails BinomialTailsAt(std::int64_t n, extended p, std::int64_t x) {
  if (p <= 0) return {1, x <= 0 ? extended{1} : 0};
  if (p >= 1) return {x >= n ? extended{1} : 0, 1};
  const BinomialLaw law = BinomialAroundTheMode(n, p);
  BinomialTails tails{0, 0};
  for (std::size_t i = 0; i < law.Probability.size(); ++i) {
    const std::int64_t k = law.First + static_cast<std::int64_t>(i);
    if (k <= x) tails.AtMost += law.Probability[i];
    if (k >= x) tails.AtLeast += law.Probability[i];
  }
  return tails;
}

extended ChiSquareUpperTail(extended x, std::int32_t df) {
  if (df < 1) {
    // No freedom at all: the statistic is 0 with certainty.
    return x > 0 ? 0 : 1;
  }
  return RegularizedUpperGamma(static_cast<extended>(df) / 2, x / 2);
}

std::vector<ProportionInterval> CatchCountIntervals(const GameState& state) {
  std::vector<ProportionInterval> intervals;
  for (std::int32_t k = 0; k <= std::clamp(state.SpotCount, 0, kMaxSpotCount); ++k) {
    intervals.push_back(WilsonInterval(state.CatchCounts[k], state.GamesPlayed));
  }
  return intervals;
}

std::vector<FitBin> PoolBins(const CatchDistribution& probabilities, std::int64_t games) {
  std::vector<std::int32_t> possible;
  for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) {
    if (probabilities[k] > 0) {
      possible.push_back(k);
    }
  }
  if (possible.empty()) {
    return {};
  }
  const auto mode = std::max_element(possible.begin(), possible.end(), [&](std::int32_t a, std::int32_t b) {
    return probabilities[a] < probabilities[b];
  });
  const auto n = static_cast<extended>(games);

  const TailPooling low = PoolFromTail(std::span(possible.begin(), mode), probabilities, n);
  const std::vector<std::int32_t> upperFromTop(possible.rbegin(), std::make_reverse_iterator(mode + 1));
  const TailPooling high = PoolFromTail(upperFromTop, probabilities, n);

  FitBin middle{*mode, *mode, n * probabilities[*mode], 0};
  for (const auto& rest : {low.Rest, high.Rest}) {
    if (rest) {
      Absorb(middle, *rest);
    }
  }

  std::vector<FitBin> bins = low.Bins;
  const std::size_t middleIndex = bins.size();
  bins.push_back(middle);
  bins.insert(bins.end(), high.Bins.rbegin(), high.Bins.rend());

  // In a short run even the middle bin can expect too few: it joins the
  // smaller of its neighbours, which already expect enough.
  if (middle.Expected < kMinExpectedPerBin && bins.size() > 1) {
    const bool hasLeft = middleIndex > 0;
    const bool hasRight = middleIndex + 1 < bins.size();
    const bool joinLeft =
        hasLeft && (!hasRight || bins[middleIndex - 1].Expected <= bins[middleIndex + 1].Expected);
    Absorb(bins[joinLeft ? middleIndex - 1 : middleIndex + 1], middle);
    bins.erase(bins.begin() + static_cast<std::ptrdiff_t>(middleIndex));
  }
  return bins;
}

GoodnessOfFit TestGoodnessOfFit(std::span<const std::int64_t, kMaxSpotCount + 1> observed,
                                const CatchDistribution& probabilities) {
  GoodnessOfFit fit;
  bool impossibleSeen = false;
  std::int32_t possibleCount = 0;
  for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) {
    fit.Games += observed[k];
    if (probabilities[k] > 0) {
      ++possibleCount;
    } else if (observed[k] != 0) {
      impossibleSeen = true;
    }
  }

  if (impossibleSeen) {
    fit.Outcome = FitOutcome::ImpossibleCatches;
    fit.PValue = 0;
  } else if (possibleCount < 2) {
    fit.Outcome = FitOutcome::SingleOutcome;
  } else {
    fit.Bins = PoolBins(probabilities, fit.Games);
    CountObserved(fit.Bins, observed);
    if (fit.Bins.size() < 2) {
      fit.Outcome = FitOutcome::TooFewGames;
    } else {
      fit.Statistic = ChiSquareStatistic(fit.Bins);
      fit.DegreesOfFreedom = static_cast<std::int32_t>(fit.Bins.size()) - 1;
      fit.PValue = ChiSquareUpperTail(fit.Statistic, fit.DegreesOfFreedom);
      fit.Outcome = fit.PValue < kSignificanceLevel ? FitOutcome::NotConsistent : FitOutcome::Consistent;
    }
  }
  return fit;
}

GoodnessOfFit TestRunAgainstOdds(const GameState& state) {
  return TestGoodnessOfFit(state.CatchCounts,
                           ExactCatchDistribution(state.PoolSize, state.DrawSize, state.SpotCount));
}

}  // namespace quindo
