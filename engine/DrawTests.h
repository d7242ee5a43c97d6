#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Library/Extended.h"
#include "engine/DrawHistory.h"
#include "engine/Report.h"
#include "engine/Significance.h"

namespace quindo {

// Tests of a history of draws against the exact law of a fair draw of D of
// P numbers without replacement, each draw independent of the others.
// Figures only; engine/DrawSentences.h makes the texts.

// A number (or a pair of numbers) with its count and its two-sided exact
// binomial p-value, before and after the correction for testing many.
struct NumberFigure {
  std::int32_t Number = 0;
  // The other number of a pair; 0 for a single number.
  std::int32_t Second = 0;
  std::int64_t Count = 0;
  extended PValue = 1;
  extended AdjustedPValue = 1;
};

// The numbers' counts against their law. A number's count over N draws is
// binomial (N, D/P); the Pearson statistic over the P counts, whose sum is
// fixed at N D and whose covariances are negative, is scaled by
// (P - 1) / (P - D) to follow the chi-square law with P - 1 degrees of
// freedom.
struct FrequencyTest {
  std::int64_t Draws = 0;
  // Index 0 for number 1.
  std::vector<std::int64_t> Counts;
  // N D / P.
  extended Expected = 0;
  // The counts a number has with at least 95% probability: BandLow ..
  // BandHigh, from the binomial law's tails of at most 2.5% each.
  std::int64_t BandLow = 0;
  std::int64_t BandHigh = 0;
  // Pearson's sum of (O - E)^2 / E, and the corrected statistic tested.
  extended NaiveStatistic = 0;
  extended Statistic = 0;
  std::int32_t DegreesOfFreedom = 0;
  extended PValue = 1;
  // Every number with its p-value, Holm's adjusted one beside it.
  std::vector<NumberFigure> Numbers;
  // The numbers whose adjusted p-value is below the significance level, most
  // significant first.
  std::vector<NumberFigure> SingledOut;
  // The number drawn most and least often (the lower number on a tie).
  NumberFigure Hottest;
  NumberFigure Coldest;
};

// The frequency test on the draws First .. Last - 1 of the history.
struct PeriodTest {
  std::size_t First = 0;
  std::size_t Last = 0;
  std::int64_t Draws = 0;
  extended Statistic = 0;
  extended PValue = 1;
};

// Numbers drawn again in the next draw: over N - 1 pairs of consecutive
// draws, each hypergeometric (P, D, D) with mean D^2 / P; the pairs' counts
// are uncorrelated, so the total is tested against the normal law.
struct RepeatTest {
  std::int64_t Pairs = 0;
  std::int64_t Observed = 0;
  extended Expected = 0;
  extended PValue = 1;
};

// Draws from one appearance of a number to its next (1: in the next draw),
// pooled over the numbers, against the geometric law of success D / P.
struct GapBin {
  std::int64_t First = 0;
  // 0: First and longer.
  std::int64_t Last = 0;
  extended Expected = 0;
  std::int64_t Observed = 0;
};
struct GapTest {
  std::int64_t Gaps = 0;
  std::vector<GapBin> Bins;
  extended Statistic = 0;
  std::int32_t DegreesOfFreedom = 0;
  extended PValue = 1;
  bool Tested() const { return DegreesOfFreedom > 0; }
};

// Pairs of numbers drawn together, each binomial (N, D (D - 1) / (P (P - 1))),
// with Bonferroni's correction for the P (P - 1) / 2 pairs.
struct PairTest {
  extended Expected = 0;
  // The pairs drawn together most and least often, kPairsShown of each.
  std::vector<NumberFigure> Most;
  std::vector<NumberFigure> Least;
};
inline constexpr std::size_t kPairsShown = 5;

// What a ticket's payouts are, from the pay table's summary: the payout of
// each catch count 0 .. spots for a bet of 1, the exact return and the
// standard deviation of a game's prize.
struct TicketPayouts {
  std::vector<extended> Payouts;
  extended Return = 0;
  extended StdDev = 0;
};

struct TicketTest {
  std::vector<std::int32_t> Numbers;
  // Draws per catch count 0 .. spots.
  std::vector<std::int64_t> Catches;
  // The exact catch law, and the test of Catches against it.
  CatchDistribution Exact{};
  GoodnessOfFit Fit;
  // Longest run of consecutive draws with fewer than k catches, k = 1 ..
  // spots (index k - 1).
  std::vector<std::int64_t> LongestWithout;
  // With payouts: the total paid over the draws, against the exact return
  // and its 95% interval for that many draws (normal approximation).
  std::optional<extended> RealizedReturn;
  extended ExactReturn = 0;
  ValueInterval ReturnInterval;
  // The draws (indices into the history) where the ticket won the largest
  // payout of the table.
  std::vector<std::size_t> TopPrizeDraws;
};

struct DrawAnalysis {
  std::int32_t Pool = 0;
  std::int32_t Draw = 0;
  FrequencyTest Frequencies;
  // The first and the second half of the history.
  std::vector<PeriodTest> Halves;
  // Each calendar year of the draws that have dates, in order.
  std::vector<PeriodTest> Years;
  RepeatTest Repeats;
  GapTest Gaps;
  PairTest Pairs;
  std::optional<TicketTest> Ticket;
};

// The counts' test over the draws first .. last - 1.
FrequencyTest TestFrequencies(const DrawHistory& history, std::size_t first, std::size_t last);

// Every test; the ticket's (1 .. kMaxSpotCount distinct numbers of the pool)
// when one is given, with its payouts when they are.
DrawAnalysis AnalyzeDraws(const DrawHistory& history, const std::vector<std::int32_t>& ticket = {},
                          const std::optional<TicketPayouts>& payouts = std::nullopt);

// Holm's step-down adjustment of p-values, in their order.
std::vector<extended> HolmAdjusted(const std::vector<extended>& pValues);

}  // namespace quindo
