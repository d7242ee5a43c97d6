// The report model of the Results page from hand-made states whose figures
// are known exactly: probabilities that binary fractions hold, catch counts
// in the exact proportions of the hypergeometric law.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Report.h"
#include "engine/ReportSentences.h"
#include "engine/tests/ThreeSpotsState.h"

namespace quindo {

namespace {

TEST(ReportTest, GridRowsOfARun) {
  const ResultsReport report =
      BuildResultsReport(ThreeSpots({4, 0, 3, 1}), FormatSettings::UsEnglish());
  EXPECT_EQ(PayoutTableLabel(report.Spots), "Payout Table for 3 Spots");
  const std::vector<GridCells> grid = PayoutGridRows(report);
  const std::vector<GridCells> expected = {
      {"Catches", "Probability", "Odds", "Payout", "Expected Val.", "Obs. Odds"},
      {"0", "0.50000000", "2", "$0.00", "$0.00", "      2.0"},
      {"1", "0.25000000", "4", "$2.00", "$0.50", "N/A"},
      {"2", "0.12500000", "8", "$4.00", "$0.50", "      2.7"},
      {"3", "0.12500000", "8", "$20.00", "$2.50", "      8.0"},
      {"Total", " 1.000", "", "", "$3.50", ""},
  };
  EXPECT_EQ(grid, expected);
  EXPECT_EQ(GridRowCells(report, 2), expected[3]);
  EXPECT_EQ(GridTotalCells(report), expected[5]);

  ASSERT_EQ(report.Observed.size(), 4u);
  const extended shares[] = {0.5L, 0, 0.375L, 0.125L};
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(report.Observed[k].Share, shares[k]) << k;
  EXPECT_EQ(report.Observed[2].Odds, 8.0L / 3);
  EXPECT_FALSE(report.Observed[1].Odds);
  EXPECT_EQ(report.GamesPlayed, 8);
  EXPECT_EQ(report.ObservedReturn, 4.0L);
  EXPECT_EQ(report.Summary.Return, 3.5L);
  // The normal interval of 8 games would reach below 0; no payout is
  // negative, so its low end is 0.
  ASSERT_TRUE(report.ObservedReturnInterval);
  EXPECT_EQ(report.ObservedReturnInterval->Low, 0);
  EXPECT_GT(report.ObservedReturnInterval->High, 8);
}

// After one game that caught all 3 spots and paid 20, the normal interval
// 20 -+ 1.96 x sqrt(40.75) would reach 32.51: no run returns more than the
// largest prize per cost, 20. With a multiplier of 1 or 5 at 1 extra bet a
// game costs 2 and pays at most 5 x 20: a return of at most 50.
TEST(ReportTest, ObservedReturnIntervalStaysWithinTheLargestPrize) {
  GameState plain = ThreeSpots({0, 0, 0, 1});
  const ResultsReport report = BuildResultsReport(plain, FormatSettings::UsEnglish());
  ASSERT_TRUE(report.ObservedReturnInterval);
  EXPECT_EQ(report.ObservedReturnInterval->High, 20);
  EXPECT_NEAR(static_cast<double>(report.ObservedReturnInterval->Low), 20 - 1.959963984540054 * std::sqrt(40.75), 1e-12);

  GameState multiplied = ThreeSpots({0, 0, 0, 1});
  multiplied.Variants.Multipliers = {{1, 1}, {5, 1}};
  multiplied.TotalPayout = 100;
  const ResultsReport top = BuildResultsReport(multiplied, FormatSettings::UsEnglish());
  EXPECT_EQ(top.Summary.Cost, 2);
  EXPECT_EQ(top.Summary.LargestPrize, 100);
  EXPECT_EQ(top.Summary.SmallestPrize, 0);
  EXPECT_EQ(top.ObservedReturn, 50);
  EXPECT_EQ(top.ObservedReturnInterval->High, 50);
}

// Wilson's 95% interval of 4, 0, 3 and 1 of 8 games, worked out by hand
// from its formula with z = 1.959963984540054.
TEST(ReportTest, IntervalCellsOfARun) {
  const ResultsReport report =
      BuildResultsReport(ThreeSpots({4, 0, 3, 1}), FormatSettings::UsEnglish());
  const std::array<std::string, 2> expected[] = {{"0.21521606", "0.78478394"},
                                                 {"0.00000000", "0.32440756"},
                                                 {"0.13684429", "0.69425761"},
                                                 {"0.02241749", "0.47088818"}};
  for (std::int32_t k = 0; k <= 3; ++k) EXPECT_EQ(IntervalCells(report, k), expected[k]) << k;
  EXPECT_EQ(IntervalCells(BuildResultsReport(ThreeSpots({4, 0, 3, 1}), FormatSettings::German()), 0),
            (std::array<std::string, 2>{"0,21521606", "0,78478394"}));
}

TEST(ReportTest, BeforeAnyGameNothingIsObserved) {
  const ResultsReport report = BuildResultsReport(ThreeSpots({0, 0, 0, 0}), FormatSettings::German());
  for (std::int32_t k = 0; k <= 3; ++k) {
    const ObservedCatch& observed = report.Observed[static_cast<std::size_t>(k)];
    EXPECT_FALSE(observed.Share || observed.Interval || observed.Odds) << k;
    EXPECT_EQ(GridRowCells(report, k)[5], "N/A");
    EXPECT_EQ(IntervalCells(report, k), (std::array<std::string, 2>{}));
  }
  EXPECT_EQ(GridRowCells(report, 3),
            (GridCells{"3", "0,12500000", "8", "20,00 €", "2,50 €", "N/A"}));
  EXPECT_FALSE(report.ObservedReturn);
  EXPECT_EQ(report.Fit.Outcome, FitOutcome::TooFewGames);
  EXPECT_EQ(FitFigures(report), std::vector<std::string>{});
  EXPECT_EQ(GridTotalNote(report), "");
}

// 11,400 games in the exact proportions C(10, k) C(10, 3 - k) / C(20, 3) =
// 120, 450, 450, 120 of 1140: a chi-square of 0 on 3 degrees of freedom.
TEST(ReportTest, TheRunsTestInTheLocale) {
  const GameState state = ThreeSpots({1200, 4500, 4500, 1200});
  const ResultsReport us = BuildResultsReport(state, FormatSettings::UsEnglish());
  const extended exact[] = {120.0L / 1140, 450.0L / 1140, 450.0L / 1140, 120.0L / 1140};
  for (std::size_t k = 0; k <= kMaxSpotCount; ++k) {
    EXPECT_NEAR(us.Exact[k], k < 4 ? exact[k] : 0, 1e-18L) << k;
  }
  EXPECT_EQ(us.Fit.Outcome, FitOutcome::Consistent);
  EXPECT_EQ(FitFigures(us), (std::vector<std::string>{"Chi-square 0.00", "3 degrees of freedom",
                                                      "p = 1.00", "11,400 games"}));
  EXPECT_EQ(FitVerdict(us.Fit, us.Format), "The run is consistent with the odds (p = 1.00).");
  EXPECT_EQ(FitBinsText(us.Fit), "0, 1, 2, 3");
  const ResultsReport de = BuildResultsReport(state, FormatSettings::German());
  EXPECT_EQ(FitFigures(de), (std::vector<std::string>{"Chi-square 0,00", "3 degrees of freedom",
                                                      "p = 1,00", "11.400 games"}));
}

TEST(ReportTest, BinsTextJoinsPooledCatchCounts) {
  GoodnessOfFit fit;
  fit.Bins = {{0, 2, 5, 0}, {3, 3, 5, 0}, {4, 10, 5, 0}};
  EXPECT_EQ(FitBinsText(fit), "0\u20132, 3, 4\u201310");
  EXPECT_EQ(FitBinsText(GoodnessOfFit{}), "");
}

// Pool 20, draw 20, one spot: every game catches it. The grid's hand-made
// probabilities 1/2, 1/2 with payouts 2, 0 total $1.00 of expected value; a
// game returns nothing, and only one catch count is there to test.
TEST(ReportTest, NoteWhereTheGridTotalIsNotTheReturn) {
  GameState state;
  state.PoolSize = 20;
  state.DrawSize = 20;
  state.SpotCount = 1;
  state.PayTable[1][0] = {2, 0.5L};
  state.PayTable[1][1] = {0, 0.5L};
  const ResultsReport report = BuildResultsReport(state, FormatSettings::UsEnglish());
  EXPECT_EQ(report.Summary.Return, 0);
  EXPECT_EQ(GridTotalNote(report),
            "The rows of catches 0 cannot occur in this setup: the grid's formula still gives them "
            "probabilities, and its totals count them (probability 1.000, Expected Val. $1.00). No game "
            "has them: the return to player (0.00%) uses the exact odds, in which only 1 catch can occur.");
  EXPECT_EQ(report.Fit.Outcome, FitOutcome::SingleOutcome);
}

}  // namespace

}  // namespace quindo
