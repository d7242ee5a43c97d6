/*
 * Tests whether a history of lottery draws looks like fair drawing without replacement, and how a
 * ticket would have fared in it. AnalyzeDraws runs the tests in turn over the same unchanged
 * history: frequencies for the whole, the halves and the years, then repeats, gaps, pairs and, if
 * given, the ticket. Each test returns its own result and leaves its p-value at the default where
 * its statistic cannot be computed. Ranges of draws are half-open, from first up to but not
 * including last. Pool and Draw must match the records, since array sizes and expected values are
 * derived from them.
 */
#include "engine/DrawTests.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace quindo {

namespace {

// The smallest count a bin of a chi-square test may expect.
constexpr extended kMinExpectedPerBin = 5;

// Two-sided exact binomial p-value of a count.
extended TwoSidedPValue(std::int64_t trials, extended p, std::int64_t count) {
  const BinomialTails tails = BinomialTailsAt(trials, p, count);
  // Twice the smaller tail. Both tails include the count itself, so near the middle each can
  // exceed one half; the cap keeps the result a probability.
  return std::min<extended>(1, 2 * std::min(tails.AtMost, tails.AtLeast));
}

// Two-sided p-value of a standard normal deviate.
extended NormalPValue(extended z) { return std::erfc(std::fabs(z) / std::sqrt(extended{2})); }

// For each number, a bit per draw of the history: whether it was drawn.
class DrawColumns {
 public:
  // Each number gets words_ consecutive words in bits_, one bit per draw counted from first: 130
  // draws need (130 + 63) / 64 = 3 words.
  DrawColumns(const DrawHistory& history, std::size_t first, std::size_t last)
      : words_((last - first + 63) / 64), bits_(static_cast<std::size_t>(history.Pool) * words_) {
    for (std::size_t i = first; i < last; ++i) {
      const NumberSet& drawn = history.Draws[i].Drawn;
      const std::size_t draw = i - first;
      for (int w = 0; w < 2; ++w) {
        // Visits only the set bits: word & (word - 1) clears the lowest one, so a draw of 15
        // numbers takes 15 steps, not one for each number of the pool.
        for (std::uint64_t word = drawn.Words[w]; word != 0; word &= word - 1) {
          // Counted from 0, so number 1 is column 0 and number 65, bit 0 of the second word, is
          // column 64.
          const auto n = static_cast<std::size_t>(64 * w + std::countr_zero(word));
          bits_[n * words_ + draw / 64] |= std::uint64_t{1} << (draw % 64);
        }
      }
    }
  }

  // Draws of number n (from 1), and of both n and m.
  std::int64_t Count(std::int32_t n) const { return Together(n, n); }
  // Counts the draws with both numbers by intersecting two columns, 64 draws at a time. With n
  // equal to m this is the count of that single number.
  std::int64_t Together(std::int32_t n, std::int32_t m) const {
    const std::uint64_t* a = Column(n);
    const std::uint64_t* b = Column(m);
    std::int64_t count = 0;
    for (std::size_t w = 0; w < words_; ++w) count += std::popcount(a[w] & b[w]);
    return count;
  }

 private:
  const std::uint64_t* Column(std::int32_t n) const { return bits_.data() + static_cast<std::size_t>(n - 1) * words_; }

  // Must stay declared before bits_, whose initializer multiplies by it; members are initialized
  // in the order of their declaration.
  std::size_t words_;
  std::vector<std::uint64_t> bits_;
};

std::vector<NumberFigure> SingledOutOf(const std::vector<NumberFigure>& figures) {
  std::vector<NumberFigure> singled;
  std::copy_if(figures.begin(), figures.end(), std::back_inserter(singled),
               [](const NumberFigure& f) { return f.AdjustedPValue < kSignificanceLevel; });
  // Least likely first; a stable sort leaves equal p-values in the order of the numbers.
  std::stable_sort(singled.begin(), singled.end(),
                   [](const NumberFigure& a, const NumberFigure& b) { return a.PValue < b.PValue; });
  return singled;
}

// Period tests over consecutive runs of draws of the same year.
std::vector<PeriodTest> YearTests(const DrawHistory& history) {
  std::vector<PeriodTest> years;
  std::size_t start = 0;
  while (start < history.Draws.size()) {
    const std::int32_t year = history.Draws[start].Year();
    std::size_t end = start + 1;
    while (end < history.Draws.size() && history.Draws[end].Year() == year) ++end;
    // Undated draws have year 0. They get no test, but they still end a run, so a year interrupted
    // by them appears as two periods.
    if (year != 0) {
      const FrequencyTest test = TestFrequencies(history, start, end);
      years.push_back({start, end, test.Draws, test.Statistic, test.PValue});
    }
    start = end;
  }
  return years;
}

RepeatTest TestRepeats(const DrawHistory& history) {
  RepeatTest test;
  const auto p = static_cast<extended>(history.Pool);
  const auto d = static_cast<extended>(history.Draw);
  for (std::size_t i = 1; i < history.Draws.size(); ++i) {
    // In a fair draw the overlap with the previous draw has the same distribution whatever that
    // draw was, so the pairs are independent and their variances add up below.
    test.Observed += history.Draws[i].Drawn.Common(history.Draws[i - 1].Drawn);
  }
  test.Pairs = history.Draws.empty() ? 0 : static_cast<std::int64_t>(history.Draws.size()) - 1;
  // With 15 of 25, a pair is expected to share 15 * 15 / 25 = 9 numbers, with a variance of 15 *
  // 0.6 * 0.4 * 10 / 24 = 1.5.
  test.Expected = static_cast<extended>(test.Pairs) * d * d / p;
  // The hypergeometric (P, D, D) variance of one pair's repeats.
  const extended variance = history.Pool > 1 ? d * (d / p) * ((p - d) / p) * ((p - d) / (p - 1)) : 0;
  // The variance is 0 when a draw takes the whole pool; the repeats are then certain and there is
  // no deviate to compute.
  if (test.Pairs > 0 && variance > 0) {
    test.PValue = NormalPValue((static_cast<extended>(test.Observed) - test.Expected) /
                               std::sqrt(static_cast<extended>(test.Pairs) * variance));
  }
  return test;
}

// Bins of consecutive gap lengths from 1 on, each expecting at least 5 of
// the gaps, the last one open-ended.
std::vector<GapBin> GapBins(std::int64_t gaps, extended q) {
  std::vector<GapBin> bins;
  const auto total = static_cast<extended>(gaps);
  GapBin bin{1, 1, 0, 0};
  // P(gap >= g) = (1 - q)^(g - 1).
  extended atLeast = 1;
  // Closes a bin once it expects 5, and ends when the gaps beyond g would expect fewer. With 100
  // gaps and q = 0.6, lengths 1, 2 and 3 expect 60, 24 and 9.6 and get bins of their own; beyond
  // length 4 only 2.56 remain, so the last bin takes 4 and up with 6.4. For large totals the loop
  // relies on q being above 0, as otherwise the remainder never shrinks.
  for (std::int64_t g = 1;; ++g) {
    const extended beyond = atLeast * (1 - q);
    if (total * beyond < kMinExpectedPerBin) {
      // Last 0 marks the open end. The bin takes everything from g on, along with what an
      // unfinished bin had gathered, so the expected values add up to all gaps.
      bins.push_back({bin.First, 0, bin.Expected + total * atLeast, 0});
      return bins;
    }
    bin.Last = g;
    bin.Expected += total * (atLeast - beyond);
    atLeast = beyond;
    if (bin.Expected >= kMinExpectedPerBin) {
      bins.push_back(bin);
      bin = {g + 1, g + 1, 0, 0};
    }
  }
}

GapTest TestGaps(const DrawHistory& history) {
  GapTest test;
  const extended q = static_cast<extended>(history.Draw) / history.Pool;
  // When every number is in every draw, each gap is 1 and there is no distribution to test.
  if (q >= 1) return test;
  // Gap lengths counted by length.
  std::vector<std::int64_t> lengths;
  // The index of each number's latest draw, -1 before its first. Element 0 is unused so that
  // numbers index directly.
  std::vector<std::int64_t> last(static_cast<std::size_t>(history.Pool) + 1, -1);
  for (std::size_t i = 0; i < history.Draws.size(); ++i) {
    for (const std::int32_t n : history.Draws[i].Drawn.Numbers()) {
      // A gap needs two appearances: a number in draws 0, 3 and 4 gives the gaps 3 and 1. The wait
      // before the first and after the last is not counted.
      if (last[n] >= 0) {
        const auto gap = static_cast<std::size_t>(static_cast<std::int64_t>(i) - last[n]);
        if (lengths.size() <= gap) lengths.resize(gap + 1, 0);
        ++lengths[gap];
        ++test.Gaps;
      }
      last[n] = static_cast<std::int64_t>(i);
    }
  }
  if (test.Gaps == 0) return test;
  test.Bins = GapBins(test.Gaps, q);
  for (std::size_t g = 1; g < lengths.size(); ++g) {
    const auto length = static_cast<std::int64_t>(g);
    // Bins are in ascending order, so the first whose end reaches the length is the right one. The
    // open last bin accepts any length, so the search always finds one.
    const auto bin = std::find_if(test.Bins.begin(), test.Bins.end(),
                                  [length](const GapBin& b) { return b.Last == 0 || length <= b.Last; });
    bin->Observed += lengths[g];
  }
  // A single bin holds all the gaps by construction and leaves no degree of freedom.
  if (test.Bins.size() < 2) return test;
  for (const GapBin& bin : test.Bins) {
    const extended difference = static_cast<extended>(bin.Observed) - bin.Expected;
    test.Statistic += difference * difference / bin.Expected;
  }
  test.DegreesOfFreedom = static_cast<std::int32_t>(test.Bins.size()) - 1;
  test.PValue = ChiSquareUpperTail(test.Statistic, test.DegreesOfFreedom);
  return test;
}

PairTest TestPairs(const DrawHistory& history) {
  PairTest test;
  const DrawColumns columns(history, 0, history.Draws.size());
  const auto draws = static_cast<std::int64_t>(history.Draws.size());
  const auto p = static_cast<extended>(history.Pool);
  const auto d = static_cast<extended>(history.Draw);
  // The chance that two given numbers come up in the same draw: for 15 of 25, 15 * 14 / (25 * 24)
  // = 0.35.
  const extended together = d * (d - 1) / (p * (p - 1));
  test.Expected = static_cast<extended>(draws) * together;
  std::vector<NumberFigure> pairs;
  for (std::int32_t n = 1; n <= history.Pool; ++n) {
    for (std::int32_t m = n + 1; m <= history.Pool; ++m) pairs.push_back({n, m, columns.Together(n, m), 1, 1});
  }
  if (pairs.empty()) return test;
  // Sorted once by falling count, then read from the front for the most frequent pairs and from
  // the back for the least. Equal counts stay in number order from the front and appear reversed
  // from the back.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const NumberFigure& a, const NumberFigure& b) { return a.Count > b.Count; });
  const std::size_t shown = std::min(kPairsShown, pairs.size());
  const auto withPValues = [&](auto first) {
    std::vector<NumberFigure> figures(first, first + static_cast<std::ptrdiff_t>(shown));
    for (NumberFigure& f : figures) {
      f.PValue = TwoSidedPValue(draws, together, f.Count);
      // Multiplied by all pairs of the pool, not just those shown, because the extremes were
      // picked out of all of them: with 300 pairs, 0.0001 becomes 0.03.
      f.AdjustedPValue = std::min<extended>(1, f.PValue * static_cast<extended>(pairs.size()));
    }
    return figures;
  };
  test.Most = withPValues(pairs.begin());
  test.Least = withPValues(pairs.rbegin());
  return test;
}

TicketTest TestTicket(const DrawHistory& history, const std::vector<std::int32_t>& numbers,
                      const std::optional<TicketPayouts>& payouts) {
  TicketTest test;
  test.Numbers = numbers;
  // The ticket's numbers must be distinct, as a repeated one would raise spots without adding to
  // the set, and no more than kMaxSpotCount, which sizes the array of catches.
  const auto spots = static_cast<std::int32_t>(numbers.size());
  NumberSet ticket;
  for (const std::int32_t n : numbers) ticket.Add(n);
  std::array<std::int64_t, kMaxSpotCount + 1> catches{};
  std::vector<std::int64_t> run(static_cast<std::size_t>(spots), 0);
  test.LongestWithout.assign(static_cast<std::size_t>(spots), 0);
  extended paid = 0;
  const extended top = payouts ? *std::max_element(payouts->Payouts.begin(), payouts->Payouts.end()) : 0;
  for (std::size_t i = 0; i < history.Draws.size(); ++i) {
    const std::int32_t caught = history.Draws[i].Drawn.Common(ticket);
    ++catches[caught];
    // Keeps, for each k, the current run of draws with fewer than k catches. Catches of 2, 1 and 3
    // take the run for k = 3 to 1, 2 and back to 0, so its longest is 2.
    for (std::int32_t k = 1; k <= spots; ++k) {
      std::int64_t& length = run[k - 1];
      length = caught < k ? length + 1 : 0;
      test.LongestWithout[k - 1] = std::max(test.LongestWithout[k - 1], length);
    }
    if (payouts) {
      const extended payout = payouts->Payouts[caught];
      paid += payout;
      // The exact comparison is sound because top was taken from this same table. Without the
      // check on top, a table of zeros would list every draw as a top prize.
      if (top > 0 && payout == top) test.TopPrizeDraws.push_back(i);
    }
  }
  test.Catches.assign(catches.begin(), catches.begin() + spots + 1);
  test.Exact = ExactCatchDistribution(history.Pool, history.Draw, spots);
  test.Fit = TestGoodnessOfFit(catches, test.Exact);
  const auto draws = static_cast<extended>(history.Draws.size());
  if (payouts && draws > 0) {
    test.RealizedReturn = paid / draws;
    test.ExactReturn = payouts->Return;
    // The mean of n independent payouts spreads by StdDev / sqrt(n): with 100 draws and a StdDev
    // of 2 the half width is 0.2 * kZ95. The lower end is cut at 0, as a return cannot be
    // negative.
    const extended halfWidth = kZ95 * payouts->StdDev / std::sqrt(draws);
    test.ReturnInterval = {std::max<extended>(0, test.ExactReturn - halfWidth), test.ExactReturn + halfWidth};
  }
  return test;
}

}  // namespace

// Holm's step-down correction: the smallest of m p-values is multiplied by m, the next by m - 1
// and so on, and the results return in the order of the input. For 0.01, 0.04 and 0.03 it gives
// 0.03, 0.06 and 0.06.
std::vector<extended> HolmAdjusted(const std::vector<extended>& pValues) {
  std::vector<std::size_t> order(pValues.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
  std::vector<extended> adjusted(pValues.size());
  extended running = 0;
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    const auto tested = static_cast<extended>(order.size() - rank);
    // The running maximum keeps a larger p-value from ending up with a smaller adjusted one: in
    // that example 0.04 * 1 is raised to the 0.06 of the step before.
    running = std::max(running, std::min<extended>(1, tested * pValues[order[rank]]));
    adjusted[order[rank]] = running;
  }
  return adjusted;
}

FrequencyTest TestFrequencies(const DrawHistory& history, std::size_t first, std::size_t last) {
  FrequencyTest test;
  test.Draws = static_cast<std::int64_t>(last - first);
  const DrawColumns columns(history, first, last);
  const auto p = static_cast<extended>(history.Pool);
  const auto d = static_cast<extended>(history.Draw);
  const extended q = d / p;
  test.Expected = static_cast<extended>(test.Draws) * q;
  const OrderStatisticRanks band = QuantileRanks(test.Draws, q, 1 - kSignificanceLevel);
  // A missing limit leaves the band open on that side, down to 0 or up to the number of draws.
  test.BandLow = band.Low.value_or(0);
  test.BandHigh = band.High ? *band.High - 1 : test.Draws;
  std::vector<extended> pValues;
  for (std::int32_t n = 1; n <= history.Pool; ++n) {
    const std::int64_t count = columns.Count(n);
    test.Counts.push_back(count);
    const extended difference = static_cast<extended>(count) - test.Expected;
    // Skipped for an empty range, where the expected count is 0 and the quotient undefined.
    if (test.Expected > 0) test.NaiveStatistic += difference * difference / test.Expected;
    // Second stays 0 to mark a single number, and the adjusted p-value is a placeholder until all
    // raw ones are known.
    test.Numbers.push_back({n, 0, count, TwoSidedPValue(test.Draws, q, count), 1});
    pValues.push_back(test.Numbers.back().PValue);
  }
  const std::vector<extended> adjusted = HolmAdjusted(pValues);
  for (std::size_t i = 0; i < adjusted.size(); ++i) test.Numbers[i].AdjustedPValue = adjusted[i];
  test.SingledOut = SingledOutOf(test.Numbers);
  if (!test.Numbers.empty()) {
    const auto byCount = [](const NumberFigure& a, const NumberFigure& b) { return a.Count < b.Count; };
    // On equal counts both searches return the first element, so the lowest number is named.
    test.Hottest = *std::max_element(test.Numbers.begin(), test.Numbers.end(), byCount);
    test.Coldest = *std::min_element(test.Numbers.begin(), test.Numbers.end(), byCount);
  }
  if (history.Draw < history.Pool && test.Draws > 0) {
    // Numbers of one draw exclude each other, so counts vary less than the plain chi-square
    // assumes. For 15 of 25 the naive statistic averages 25 - 15 = 10; the factor 24 / 10 brings
    // it to 24, the degrees of freedom. The condition above also prevents a division by zero when
    // the draw equals the pool.
    test.Statistic = test.NaiveStatistic * (p - 1) / (p - d);
    test.DegreesOfFreedom = history.Pool - 1;
    test.PValue = ChiSquareUpperTail(test.Statistic, test.DegreesOfFreedom);
  }
  return test;
}

DrawAnalysis AnalyzeDraws(const DrawHistory& history, const std::vector<std::int32_t>& ticket,
                          const std::optional<TicketPayouts>& payouts) {
  DrawAnalysis analysis;
  analysis.Pool = history.Pool;
  analysis.Draw = history.Draw;
  const std::size_t draws = history.Draws.size();
  analysis.Frequencies = TestFrequencies(history, 0, draws);
  // The middle draw of an odd history goes to the second half: 5 draws split into 0 to 2 and 2 to
  // 5. Both halves are stored even when empty, so readers must check their Draws.
  for (const auto& [first, last] : {std::pair{std::size_t{0}, draws / 2}, std::pair{draws / 2, draws}}) {
    const FrequencyTest half = TestFrequencies(history, first, last);
    analysis.Halves.push_back({first, last, half.Draws, half.Statistic, half.PValue});
  }
  analysis.Years = YearTests(history);
  analysis.Repeats = TestRepeats(history);
  analysis.Gaps = TestGaps(history);
  analysis.Pairs = TestPairs(history);
  // Without ticket numbers the optional stays empty, which is how readers tell that there was no
  // ticket.
  if (!ticket.empty()) analysis.Ticket = TestTicket(history, ticket, payouts);
  return analysis;
}

}  // namespace quindo
