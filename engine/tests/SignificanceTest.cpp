#include "engine/Significance.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "Library/Random.h"
#include "engine/PossibleCatches.h"
#include "engine/ReportSentences.h"
#include "tests/Seed.h"

using namespace quindo;

namespace {

using Counts = std::array<std::int64_t, kMaxSpotCount + 1>;

// The seed of the random tests, fixed unless QUINDO_SEED replays another.
std::uint64_t TestSeed() { return test::TestSeed(20240817); }

// Plays games by drawing from the first drawablePool numbers of the pool
// (a partial Fisher-Yates shuffle) with the spots 1 .. spots, and counts the
// catches. drawablePool below pool models a shuffle that misses numbers.
Counts PlayGames(quindo::RandomSource& random, std::int32_t drawablePool, std::int32_t draw,
                 std::int32_t spots, std::int64_t games) {
  Counts counts{};
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(drawablePool));
  std::iota(numbers.begin(), numbers.end(), 1);
  for (std::int64_t g = 0; g < games; ++g) {
    std::int32_t catches = 0;
    for (std::int32_t i = 0; i < draw; ++i) {
      const auto j = i + static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(drawablePool - i)));
      std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(j)]);
      catches += numbers[static_cast<std::size_t>(i)] <= spots ? 1 : 0;
    }
    ++counts[static_cast<std::size_t>(catches)];
  }
  return counts;
}

// Q(df / 2, x / 2) from MPFR's incomplete gamma function at 256 bits.
long double MpfrUpperTail(long double x, int df) {
  mpfr_t a, half, upper, gamma;
  mpfr_inits2(256, a, half, upper, gamma, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ui(a, static_cast<unsigned long>(df), MPFR_RNDN);
  mpfr_div_ui(a, a, 2, MPFR_RNDN);
  mpfr_set_ld(half, x, MPFR_RNDN);
  mpfr_div_ui(half, half, 2, MPFR_RNDN);
  mpfr_gamma_inc(upper, a, half, MPFR_RNDN);
  mpfr_gamma(gamma, a, MPFR_RNDN);
  mpfr_div(upper, upper, gamma, MPFR_RNDN);
  const long double q = mpfr_get_ld(upper, MPFR_RNDN);
  mpfr_clears(a, half, upper, gamma, static_cast<mpfr_ptr>(nullptr));
  return q;
}

// C(d, k) C(p - d, s - k) / C(p, s) as an exact rational, rounded once.
long double GmpCatchProbability(unsigned p, unsigned d, unsigned s, unsigned k) {
  mpz_t caught, missed;
  mpq_t q;
  mpz_inits(caught, missed, static_cast<mpz_ptr>(nullptr));
  mpq_init(q);
  if (k <= d && s - k <= p - d) {
    mpz_bin_uiui(caught, d, k);
    mpz_bin_uiui(missed, p - d, s - k);
    mpz_mul(mpq_numref(q), caught, missed);
  }
  mpz_bin_uiui(mpq_denref(q), p, s);
  mpq_canonicalize(q);
  mpfr_t f;
  mpfr_init2(f, 128);
  mpfr_set_q(f, q, MPFR_RNDN);
  const long double result = mpfr_get_ld(f, MPFR_RNDN);
  mpfr_clear(f);
  mpq_clear(q);
  mpz_clears(caught, missed, static_cast<mpz_ptr>(nullptr));
  return result;
}

// P(B <= k) for B binomial (n, p), summed by MPFR at 256 bits; 0 below 0.
long double MpfrBinomialAtMost(std::int64_t n, long double p, std::int64_t k) {
  mpfr_t sum, term, q, c;
  mpfr_inits2(256, sum, term, q, c, static_cast<mpfr_ptr>(nullptr));
  mpz_t binomial;
  mpz_init(binomial);
  mpfr_set_zero(sum, 1);
  for (std::int64_t j = 0; j <= std::min(k, n); ++j) {
    mpz_bin_uiui(binomial, static_cast<unsigned long>(n), static_cast<unsigned long>(j));
    mpfr_set_z(c, binomial, MPFR_RNDN);
    mpfr_set_ld(term, p, MPFR_RNDN);
    mpfr_pow_ui(term, term, static_cast<unsigned long>(j), MPFR_RNDN);
    mpfr_set_ld(q, p, MPFR_RNDN);
    mpfr_ui_sub(q, 1, q, MPFR_RNDN);
    mpfr_pow_ui(q, q, static_cast<unsigned long>(n - j), MPFR_RNDN);
    mpfr_mul(term, term, q, MPFR_RNDN);
    mpfr_mul(term, term, c, MPFR_RNDN);
    mpfr_add(sum, sum, term, MPFR_RNDN);
  }
  const long double result = mpfr_get_ld(sum, MPFR_RNDN);
  mpz_clear(binomial);
  mpfr_clears(sum, term, q, c, static_cast<mpfr_ptr>(nullptr));
  return result;
}

// P(Z <= x) by MPFR's erfc at 256 bits.
long double MpfrNormalCdf(long double x) {
  mpfr_t v, root;
  mpfr_inits2(256, v, root, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ld(v, x, MPFR_RNDN);
  mpfr_neg(v, v, MPFR_RNDN);
  mpfr_sqrt_ui(root, 2, MPFR_RNDN);
  mpfr_div(v, v, root, MPFR_RNDN);
  mpfr_erfc(v, v, MPFR_RNDN);
  mpfr_div_ui(v, v, 2, MPFR_RNDN);
  const long double result = mpfr_get_ld(v, MPFR_RNDN);
  mpfr_clears(v, root, static_cast<mpfr_ptr>(nullptr));
  return result;
}

}  // namespace

TEST(ExactCatchDistribution, MatchesExactRationalsWithTrueZeros) {
  struct Setup {
    int Pool, Draw, Spots;
  };
  for (const Setup setup : {Setup{80, 20, 10}, Setup{100, 50, 20}, Setup{20, 15, 10}, Setup{20, 20, 10},
                            Setup{80, 5, 10}, Setup{30, 1, 20}, Setup{80, 20, 0}}) {
    const CatchDistribution p = ExactCatchDistribution(setup.Pool, setup.Draw, setup.Spots);
    long double sum = 0;
    for (int k = 0; k <= kMaxSpotCount; ++k) {
      const long double exact = k <= setup.Spots ? GmpCatchProbability(setup.Pool, setup.Draw, setup.Spots, k) : 0;
      EXPECT_EQ(PossibleCatches(setup.Pool, setup.Draw, setup.Spots).Contains(k), exact > 0)
          << setup.Pool << "/" << setup.Draw << "/" << setup.Spots << " k=" << k;
      if (exact == 0) {
        EXPECT_EQ(p[k], 0) << setup.Pool << "/" << setup.Draw << "/" << setup.Spots << " k=" << k;
      } else {
        EXPECT_NEAR(p[k] / exact, 1, 1e-17) << setup.Pool << "/" << setup.Draw << "/" << setup.Spots << " k=" << k;
      }
      sum += p[k];
    }
    EXPECT_NEAR(sum, 1, 1e-17);
  }
  // Setups no game can have give no distribution at all.
  for (const CatchDistribution& none : {ExactCatchDistribution(20, 21, 5), ExactCatchDistribution(80, 20, 21),
                                        ExactCatchDistribution(80, -1, 5)}) {
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](extended v) { return v == 0; }));
  }
  const CatchSpan none = PossibleCatches(20, 10, 25);
  EXPECT_GT(none.Fewest, none.Most);
}

TEST(WilsonInterval, MatchesHandComputedBounds) {
  struct Case {
    std::int64_t Successes, Trials;
    long double Low, High;
  };
  // Worked out with 40-digit decimal arithmetic from the score formula.
  for (const Case c : {Case{0, 10, 0, 0.2775327998628892045L},
                       Case{5, 10, 0.2365930905125640006L, 0.7634069094874359994L},
                       Case{10, 10, 0.7224672001371107955L, 1},
                       Case{1, 1000, 0.000176546370626078045L, 0.005642558597957934925L},
                       Case{3, 7, 0.1582198552514697076L, 0.7495416354723427782L},
                       // No trials: nothing is known.
                       Case{0, 0, 0, 1}}) {
    const ProportionInterval interval = WilsonInterval(c.Successes, c.Trials);
    EXPECT_NEAR(interval.Low, c.Low, 1e-15L) << c.Successes << "/" << c.Trials;
    EXPECT_NEAR(interval.High, c.High, 1e-15L) << c.Successes << "/" << c.Trials;
  }
  // The bounds of the extremes are exact, not merely close.
  EXPECT_EQ(WilsonInterval(0, 10).Low, 0);
  EXPECT_EQ(WilsonInterval(10, 10).High, 1);
}

TEST(ChiSquareUpperTail, MatchesPublishedQuantiles) {
  struct Quantile {
    long double X;
    int Df;
    long double P;
  };
  for (const Quantile q : {Quantile{3.841458820694124L, 1, 0.05L}, Quantile{6.634896601021214L, 1, 0.01L},
                           Quantile{5.991464547107979L, 2, 0.05L}, Quantile{0.351846317749271L, 3, 0.95L},
                           Quantile{13.276704135987622L, 4, 0.01L}, Quantile{18.307038053275146L, 10, 0.05L},
                           Quantile{31.410432844230918L, 20, 0.05L}}) {
    EXPECT_NEAR(ChiSquareUpperTail(q.X, q.Df), q.P, 1e-13L) << "df=" << q.Df << " x=" << q.X;
  }
  EXPECT_EQ(ChiSquareUpperTail(0, 5), 1);
  EXPECT_EQ(ChiSquareUpperTail(-1, 5), 1);
}

TEST(ChiSquareUpperTail, MatchesMpfrAcrossSeriesAndContinuedFraction) {
  for (const int df : {1, 2, 3, 5, 9, 10, 19, 20, 40, 100}) {
    for (const long double x : {0.001L, 0.5L, 1.0L, df - 1.5L, df + 0.0L, df + 2.0L, 2.0L * df, 5.0L * df + 10,
                                150.0L, 700.0L}) {
      if (x <= 0) {
        continue;
      }
      const long double expected = MpfrUpperTail(x, df);
      EXPECT_NEAR(ChiSquareUpperTail(x, df) / expected, 1, 1e-10L) << "df=" << df << " x=" << x;
    }
  }
}

TEST(PoolBins, PoolsTinyTailsOfLotomaniaIntoBinsExpectingFive) {
  const CatchDistribution p = ExactCatchDistribution(100, 50, 20);
  const std::int64_t games = 1000;
  const std::vector<FitBin> bins = PoolBins(p, games);
  ASSERT_GE(bins.size(), 3U);
  EXPECT_EQ(bins.front().First, 0);
  EXPECT_EQ(bins.back().Last, 20);
  EXPECT_GT(bins.front().Last, 0) << "the lowest catch counts expect far fewer than 5 games";
  long double total = 0;
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const FitBin& bin = bins[i];
    EXPECT_GE(bin.Expected, 5) << "bin " << bin.First << ".." << bin.Last;
    if (i > 0) {
      EXPECT_EQ(bin.First, bins[i - 1].Last + 1);
    }
    // The distribution is symmetric around 10 catches, and so is the pooling.
    EXPECT_EQ(bin.First, 20 - bins[bins.size() - 1 - i].Last);
    total += bin.Expected;
  }
  EXPECT_NEAR(total, games, 1e-12);
  // A tail bin closes as soon as it expects 5: without its innermost catch
  // count it would expect too few.
  const FitBin& low = bins.front();
  EXPECT_LT(low.Expected - games * p[low.Last], 5);
}

TEST(PoolBins, LeavesOutCatchCountsThatCannotOccur) {
  // Pool 20, draw 15, 10 spots: at least 5 catches in every game.
  const std::vector<FitBin> bins = PoolBins(ExactCatchDistribution(20, 15, 10), 100000);
  ASSERT_FALSE(bins.empty());
  EXPECT_EQ(bins.front().First, 5);
  EXPECT_EQ(bins.back().Last, 10);
}

TEST(PoolBins, ShortMiddleBinJoinsItsSmallerNeighbour) {
  CatchDistribution p{};
  p[0] = p[1] = p[3] = p[4] = 0.19L;
  p[2] = 0.24L;
  // Expected 2.85, 2.85, 3.6, 2.85, 2.85: the tails close at 0..1 and 3..4,
  // and the most likely catch count, short of 5 alone, joins 0..1 (a tie).
  const std::vector<FitBin> bins = PoolBins(p, 15);
  ASSERT_EQ(bins.size(), 2U);
  EXPECT_EQ(bins[0].First, 0);
  EXPECT_EQ(bins[0].Last, 2);
  EXPECT_EQ(bins[1].First, 3);
  EXPECT_EQ(bins[1].Last, 4);
}

// The fit test passes, and the 95% intervals of the catch counts hold the
// exact probabilities about 95% of the time (38 intervals of catch counts
// that can occur: about 2 misses).
TEST(TestRunAgainstOdds, SeededRunsAgreeWithTheOdds) {
  quindo::RandomSource random(TestSeed());
  int misses = 0;
  struct Setup {
    int Pool, Draw, Spots;
    std::int64_t Games;
  };
  for (const Setup setup : {Setup{80, 20, 10, 20000}, Setup{100, 50, 20, 20000}, Setup{20, 15, 10, 5000}}) {
    GameState state;
    state.PoolSize = setup.Pool;
    state.DrawSize = setup.Draw;
    state.SpotCount = setup.Spots;
    const Counts counts = PlayGames(random, setup.Pool, setup.Draw, setup.Spots, setup.Games);
    std::copy(counts.begin(), counts.end(), state.CatchCounts);
    state.GamesPlayed = setup.Games;
    const GoodnessOfFit fit = TestRunAgainstOdds(state);
    EXPECT_EQ(fit.Outcome, FitOutcome::Consistent) << setup.Pool << "/" << setup.Draw << "/" << setup.Spots
                                                    << ": " << FitVerdict(fit, FormatSettings::UsEnglish()) << " x=" << fit.Statistic;
    EXPECT_EQ(fit.Games, setup.Games);

    const CatchDistribution exact = ExactCatchDistribution(setup.Pool, setup.Draw, setup.Spots);
    const std::vector<ProportionInterval> shares = CatchCountIntervals(state);
    ASSERT_EQ(shares.size(), static_cast<std::size_t>(setup.Spots) + 1);
    for (int k = 0; k <= setup.Spots; ++k) {
      misses += exact[k] < shares[k].Low || exact[k] > shares[k].High ? 1 : 0;
    }
  }
  EXPECT_LE(misses, 6);
}

// Under the true odds the p-value is close to uniform: the test flags about
// one run in 20 and p averages 1/2. One degree of freedom too few already
// moves the average to about 0.41.
TEST(TestRunAgainstOdds, PValuesAreUniformUnderTheTrueOdds) {
  quindo::RandomSource random(TestSeed());
  const CatchDistribution p = ExactCatchDistribution(80, 20, 10);
  const int runs = 1000;
  int flagged = 0;
  long double sum = 0;
  for (int run = 0; run < runs; ++run) {
    const GoodnessOfFit fit = TestGoodnessOfFit(PlayGames(random, 80, 20, 10, 2000), p);
    flagged += fit.Outcome == FitOutcome::NotConsistent ? 1 : 0;
    sum += fit.PValue;
  }
  // Binomial(1000, 0.05): mean 50, standard deviation 6.9; the mean of 1000
  // uniform values has standard deviation 0.0091.
  EXPECT_GE(flagged, 26);
  EXPECT_LE(flagged, 74);
  EXPECT_NEAR(sum / runs, 0.5, 0.03);
}

TEST(TestGoodnessOfFit, FlagsBiasedCounts) {
  const CatchDistribution p = ExactCatchDistribution(80, 20, 10);
  // The expected counts of 100,000 games, rounded: a perfect fit.
  Counts expected{};
  for (int k = 0; k <= 10; ++k) {
    expected[k] = std::llround(100000 * p[k]);
  }
  const GoodnessOfFit perfect = TestGoodnessOfFit(expected, p);
  EXPECT_EQ(perfect.Outcome, FitOutcome::Consistent);
  EXPECT_GT(perfect.PValue, 0.99);

  // 1% of the games moved from 2 catches to 3.
  Counts shifted = expected;
  shifted[2] -= 1000;
  shifted[3] += 1000;
  const GoodnessOfFit biased = TestGoodnessOfFit(shifted, p);
  EXPECT_EQ(biased.Outcome, FitOutcome::NotConsistent);
  EXPECT_LT(biased.PValue, 1e-6);

  // A shuffle that never draws the last number of the pool.
  quindo::RandomSource random(TestSeed());
  const GoodnessOfFit shortPool = TestGoodnessOfFit(PlayGames(random, 79, 20, 10, 100000), p);
  EXPECT_EQ(shortPool.Outcome, FitOutcome::NotConsistent) << shortPool.PValue;
}

TEST(TestGoodnessOfFit, VerdictForEachOutcome) {
  const CatchDistribution keno = ExactCatchDistribution(80, 20, 10);
  Counts fewGames{};
  fewGames[2] = 3;
  Counts impossible{};
  impossible[2] = 5000;
  impossible[3] = 5000;
  impossible[11] = 1;
  Counts shifted{};
  for (int k = 0; k <= 10; ++k) {
    shifted[k] = std::llround(100000 * keno[k]);
  }
  shifted[2] -= 1000;
  shifted[3] += 1000;

  struct Case {
    const char* Name;
    Counts Observed;
    CatchDistribution P;
    FitOutcome Outcome;
    std::string Verdict;
  };
  const std::vector<Case> cases = {
      {"no games", Counts{}, keno, FitOutcome::TooFewGames, "Too few games to test the run against the odds."},
      {"three games", fewGames, keno, FitOutcome::TooFewGames, "Too few games to test the run against the odds."},
      {"no spots", Counts{1000}, ExactCatchDistribution(80, 20, 0), FitOutcome::SingleOutcome,
       "Only one catch count can occur in this setup: there is nothing to test."},
      {"catch above the spots", impossible, keno, FitOutcome::ImpossibleCatches,
       "The run is not consistent with the odds: it has games with catches that cannot occur."},
      {"biased", shifted, keno, FitOutcome::NotConsistent,
       "The run is not consistent with the odds (p < 0.0001): a deviation this large would arise by chance in "
       "fewer than 1 run in 20."},
  };
  for (const Case& c : cases) {
    const GoodnessOfFit fit = TestGoodnessOfFit(c.Observed, c.P);
    EXPECT_EQ(fit.Outcome, c.Outcome) << c.Name;
    EXPECT_EQ(FitVerdict(fit, FormatSettings::UsEnglish()), c.Verdict) << c.Name;
  }
}

TEST(TestGoodnessOfFit, VerdictShowsTwoSignificantDigitsOfP) {
  // Two bins of equal probability: the statistic of (n/2 + d, n/2 - d) is
  // 4 d^2 / n, so the p-value is chosen through d.
  CatchDistribution p{};
  p[0] = p[1] = 0.5L;
  const auto verdictFor = [&](std::int64_t low, std::int64_t high, const FormatSettings& settings) {
    Counts counts{};
    counts[0] = low;
    counts[1] = high;
    return FitVerdict(TestGoodnessOfFit(counts, p), settings);
  };
  // x = 0.64, p = 0.4237; x = 4, p = 0.0455; x = 9, p = 0.0027.
  EXPECT_EQ(verdictFor(54, 46, FormatSettings::UsEnglish()), "The run is consistent with the odds (p = 0.42).");
  EXPECT_EQ(verdictFor(54, 46, FormatSettings::German()), "The run is consistent with the odds (p = 0,42).");
  EXPECT_EQ(verdictFor(60, 40, FormatSettings::UsEnglish()).substr(0, 51),
            "The run is not consistent with the odds (p = 0.046)");
  EXPECT_EQ(verdictFor(65, 35, FormatSettings::UsEnglish()).substr(0, 52),
            "The run is not consistent with the odds (p = 0.0027)");
}

TEST(NormalQuantile, InvertsMpfrsNormalLaw) {
  EXPECT_NEAR(NormalQuantile(0.975L), 1.959963984540054L, 1e-15L);
  EXPECT_NEAR(NormalQuantile(0.5L), 0, 1e-18L);
  for (const long double p : {1e-12L, 0.0025L, 0.025L, 0.3L, 0.975L, 0.9975L, 1 - 1e-9L}) {
    EXPECT_NEAR(MpfrNormalCdf(NormalQuantile(p)), p, 1e-17L + 1e-15L * p) << static_cast<double>(p);
  }
}

// Each rank meets its definition against the binomial law summed by MPFR,
// and the rank next to it does not; with n = 100 the median's ranks are the
// published 40 and 61.
TEST(QuantileRanks, AreTheBinomialRanksOfTheirDefinition) {
  const OrderStatisticRanks median = QuantileRanks(100, 0.5L, 0.95L);
  EXPECT_EQ(median.Low, 40);
  EXPECT_EQ(median.High, 61);
  for (const std::int64_t n : {1, 5, 20, 59, 100, 1000}) {
    for (const long double level : {0.05L, 0.5L, 0.95L}) {
      for (const long double confidence : {0.95L, 0.995L}) {
        const long double tail = (1 - confidence) / 2;
        const auto cdf = [&](std::int64_t k) { return k < 0 ? 0.0L : MpfrBinomialAtMost(n, level, k); };
        const OrderStatisticRanks ranks = QuantileRanks(n, level, confidence);
        const std::string where = "n " + std::to_string(n) + " level " + std::to_string(static_cast<double>(level)) +
                                  " confidence " + std::to_string(static_cast<double>(confidence));
        if (ranks.Low) {
          EXPECT_LE(cdf(*ranks.Low - 1), tail) << where;
          EXPECT_TRUE(*ranks.Low == n || cdf(*ranks.Low) > tail) << where;
        } else {
          EXPECT_GT(cdf(0), tail) << where;
        }
        if (ranks.High) {
          EXPECT_GE(cdf(*ranks.High - 1), 1 - tail) << where;
          EXPECT_TRUE(*ranks.High == 1 || cdf(*ranks.High - 2) < 1 - tail) << where;
        } else {
          EXPECT_LT(cdf(n - 1), 1 - tail) << where;
        }
      }
    }
  }
  // Many draws: about n q -/+ 1.96 sqrt(n q (1 - q)).
  const OrderStatisticRanks many = QuantileRanks(100'000'000, 0.05L, 0.95L);
  ASSERT_TRUE(many.Low && many.High);
  EXPECT_NEAR(static_cast<double>(*many.Low), 5e6 - 1.959964 * std::sqrt(4.75e6), 2);
  EXPECT_NEAR(static_cast<double>(*many.High), 5e6 + 1.959964 * std::sqrt(4.75e6), 2);
}

TEST(BinomialTailsAt, MatchMpfrsSumsFromTinyToCertainProbabilities) {
  const struct {
    std::int64_t n;
    long double p;
    std::int64_t first, last;
  } cases[] = {{20, 0.3L, 0, 20}, {10'000, 1e-4L, 0, 6}, {1'000, 0.999L, 993, 1'000}, {300, 0.5L, 120, 180}};
  for (const auto& c : cases) {
    for (std::int64_t x = c.first; x <= c.last; ++x) {
      const BinomialTails tails = BinomialTailsAt(c.n, c.p, x);
      const long double atMost = MpfrBinomialAtMost(c.n, c.p, x);
      const long double atLeast = 1 - MpfrBinomialAtMost(c.n, c.p, x - 1);
      EXPECT_NEAR(tails.AtMost, atMost, 1e-15L * std::max(atMost, 1e-3L)) << c.n << " " << x;
      EXPECT_NEAR(tails.AtLeast, atLeast, 1e-15L * std::max(atLeast, 1e-3L)) << c.n << " " << x;
    }
  }
  const BinomialTails never = BinomialTailsAt(50, 0, 1);
  EXPECT_EQ(never.AtMost, 1);
  EXPECT_EQ(never.AtLeast, 0);
  const BinomialTails always = BinomialTailsAt(50, 1, 50);
  EXPECT_EQ(always.AtMost, 1);
  EXPECT_EQ(always.AtLeast, 1);
}
