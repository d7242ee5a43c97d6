// The tests of a draw history against a fair draw: seeded fair and unfair
// histories, and a small history whose figures are counted by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "Library/Random.h"
#include "engine/DrawTests.h"
#include "tests/Seed.h"

namespace quindo {

namespace {

std::uint64_t TestSeed() { return test::TestSeed(20270102); }

// draws fair draws of draw of pool numbers, by a partial Fisher-Yates shuffle.
DrawHistory FairHistory(RandomSource& random, std::int32_t pool, std::int32_t draw, std::int64_t draws) {
  DrawHistory history;
  history.Pool = pool;
  history.Draw = draw;
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(pool));
  std::iota(numbers.begin(), numbers.end(), 1);
  for (std::int64_t i = 0; i < draws; ++i) {
    DrawRecord record;
    record.Line = i + 1;
    record.Number = i + 1;
    for (std::int32_t k = 0; k < draw; ++k) {
      const auto j = static_cast<std::size_t>(k) + random.Below(static_cast<std::uint32_t>(pool - k));
      std::swap(numbers[static_cast<std::size_t>(k)], numbers[j]);
      record.Drawn.Add(numbers[static_cast<std::size_t>(k)]);
    }
    history.Draws.push_back(record);
  }
  return history;
}

DrawRecord Draw(std::vector<std::int32_t> numbers, std::string date = {}) {
  DrawRecord record;
  for (const std::int32_t n : numbers) record.Drawn.Add(n);
  record.Date = std::move(date);
  return record;
}

// Seeded histories of 100,000 fair draws are called fair about 95% of the
// time by every test, and each number's count falls in its 95% band about
// 95% of the time; Pearson's uncorrected statistic would call nearly all of
// them fair (its p-values crowd near 1).
TEST(AnalyzeDraws, SeededFairHistoriesAreCalledFairAboutNineteenTimesInTwenty) {
  RandomSource random(TestSeed());
  constexpr int kHistories = 60;
  int fairFrequencies = 0;
  int fairHalves = 0;
  int fairRepeats = 0;
  int fairGaps = 0;
  int fairPairs = 0;
  int naiveAboveHalf = 0;
  std::int64_t inBand = 0;
  std::int64_t numbers = 0;
  for (int h = 0; h < kHistories; ++h) {
    const bool lotofacil = h % 2 == 0;
    const DrawHistory history = FairHistory(random, lotofacil ? 25 : 80, lotofacil ? 15 : 20, 100'000);
    const DrawAnalysis analysis = AnalyzeDraws(history);
    const FrequencyTest& f = analysis.Frequencies;
    fairFrequencies += f.PValue >= kSignificanceLevel ? 1 : 0;
    fairHalves += analysis.Halves[0].PValue >= kSignificanceLevel ? 1 : 0;
    fairRepeats += analysis.Repeats.PValue >= kSignificanceLevel ? 1 : 0;
    fairGaps += analysis.Gaps.PValue >= kSignificanceLevel ? 1 : 0;
    fairPairs += analysis.Pairs.Most[0].AdjustedPValue >= kSignificanceLevel ? 1 : 0;
    naiveAboveHalf += ChiSquareUpperTail(f.NaiveStatistic, f.DegreesOfFreedom) > 0.5L ? 1 : 0;
    for (const std::int64_t count : f.Counts) inBand += count >= f.BandLow && count <= f.BandHigh ? 1 : 0;
    numbers += static_cast<std::int64_t>(f.Counts.size());
    EXPECT_EQ(std::accumulate(f.Counts.begin(), f.Counts.end(), std::int64_t{0}), 100'000 * history.Draw);
  }
  // Binomial (60, 0.95): 57 on average, 51 or fewer about once in 1,000.
  for (const int fair : {fairFrequencies, fairHalves, fairRepeats, fairGaps}) {
    EXPECT_GE(fair, 52);
  }
  EXPECT_GE(fairPairs, 55);
  EXPECT_GE(naiveAboveHalf, 58);
  const double coverage = static_cast<double>(inBand) / static_cast<double>(numbers);
  EXPECT_GT(coverage, 0.94);
  EXPECT_LT(coverage, 0.97);
}

// One number drawn a little too often (in 1% of the draws it takes the
// place of another) is singled out as hot after the correction; the others
// stay ordinary. (The overall test, spread over 79 degrees of freedom, need
// not notice one number.)
TEST(AnalyzeDraws, AFavouredNumberIsSingledOut) {
  RandomSource random(TestSeed());
  DrawHistory history = FairHistory(random, 80, 20, 100'000);
  for (std::size_t i = 0; i < history.Draws.size(); i += 100) {
    NumberSet& drawn = history.Draws[i].Drawn;
    if (drawn.Has(7)) continue;
    const std::int32_t replaced = drawn.Numbers().front();
    drawn.Words[(replaced - 1) / 64] &= ~(std::uint64_t{1} << ((replaced - 1) % 64));
    drawn.Add(7);
  }
  const FrequencyTest f = AnalyzeDraws(history).Frequencies;
  ASSERT_FALSE(f.SingledOut.empty());
  EXPECT_EQ(f.SingledOut[0].Number, 7);
  EXPECT_EQ(f.Hottest.Number, 7);
  EXPECT_LE(f.SingledOut.size(), 3U);
}

// Six draws of 3 of 6, counted by hand.
TEST(AnalyzeDraws, SmallHistoryCountedByHand) {
  DrawHistory history;
  history.Pool = 6;
  history.Draw = 3;
  history.Draws = {Draw({1, 2, 3}, "2020-05-01"), Draw({1, 2, 4}, "2020-06-01"), Draw({4, 5, 6}, "2021-01-01"),
                   Draw({1, 5, 6}, "2021-02-01"), Draw({1, 2, 6}, "2021-03-01"), Draw({2, 3, 4}, "2022-01-01")};
  const TicketPayouts payouts{{0, 0, 1, 10}, 0.8L, 2};
  const DrawAnalysis analysis = AnalyzeDraws(history, {1, 2, 6}, payouts);
  const FrequencyTest& f = analysis.Frequencies;
  EXPECT_EQ(f.Counts, (std::vector<std::int64_t>{4, 4, 2, 3, 2, 3}));
  EXPECT_EQ(f.Expected, 3);
  // Pearson: (1 + 1 + 1 + 0 + 1 + 0) / 3, times (6 - 1) / (6 - 3).
  EXPECT_NEAR(f.NaiveStatistic, 4.0L / 3, 1e-15L);
  EXPECT_NEAR(f.Statistic, 4.0L / 3 * 5 / 3, 1e-15L);
  EXPECT_EQ(f.DegreesOfFreedom, 5);
  EXPECT_EQ(f.Hottest.Number, 1);
  EXPECT_EQ(f.Coldest.Number, 3);

  // Repeats 2, 1, 2, 2, 1 over 5 pairs of draws, each expecting 9 / 6.
  EXPECT_EQ(analysis.Repeats.Observed, 8);
  EXPECT_EQ(analysis.Repeats.Pairs, 5);
  EXPECT_NEAR(analysis.Repeats.Expected, 7.5L, 1e-15L);

  // 1 and 2 are drawn together three times; 3 and 5, 3 and 6 never.
  EXPECT_EQ(analysis.Pairs.Most[0].Number, 1);
  EXPECT_EQ(analysis.Pairs.Most[0].Second, 2);
  EXPECT_EQ(analysis.Pairs.Most[0].Count, 3);
  EXPECT_EQ(analysis.Pairs.Least[0].Count, 0);
  EXPECT_NEAR(analysis.Pairs.Expected, 6 * 6.0L / 30, 1e-15L);

  // The ticket 1, 2, 6 catches 2, 2, 1, 2, 3, 1.
  const TicketTest& ticket = *analysis.Ticket;
  EXPECT_EQ(ticket.Catches, (std::vector<std::int64_t>{0, 2, 3, 1}));
  EXPECT_EQ(ticket.LongestWithout, (std::vector<std::int64_t>{0, 1, 4}));
  EXPECT_EQ(ticket.TopPrizeDraws, std::vector<std::size_t>{4});
  EXPECT_NEAR(*ticket.RealizedReturn, (3 * 1 + 10) / 6.0L, 1e-15L);
  EXPECT_NEAR(ticket.ReturnInterval.High - ticket.ExactReturn, kZ95 * 2 / std::sqrt(6.0L), 1e-15L);

  // The years 2020, 2021 and 2022, and the halves of three draws each.
  ASSERT_EQ(analysis.Years.size(), 3U);
  EXPECT_EQ(analysis.Years[1].First, 2U);
  EXPECT_EQ(analysis.Years[1].Draws, 3);
  EXPECT_EQ(analysis.Halves[1].First, 3U);
  EXPECT_EQ(analysis.Halves[1].Draws, 3);
}

TEST(HolmAdjusted, StepsDownAndStaysMonotone) {
  const std::vector<extended> adjusted = HolmAdjusted({0.01L, 0.04L, 0.03L, 0.005L, 0.9L});
  const std::vector<extended> expected = {0.04L, 0.09L, 0.09L, 0.025L, 0.9L};
  ASSERT_EQ(adjusted.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(adjusted[i], expected[i], 1e-15L) << i;
}

}  // namespace

}  // namespace quindo
