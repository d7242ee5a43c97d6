// The csv export of the report, from hand-made states whose figures are
// known exactly.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ReportSentences.h"
#include "engine/ResultsCsv.h"
#include "engine/tests/MarkedTranslation.h"
#include "engine/tests/ThreeSpotsState.h"

namespace quindo {

namespace {

std::vector<std::string> CsvLines(const std::string& csv) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < csv.size();) {
    const std::size_t end = csv.find("\r\n", start);
    lines.push_back(csv.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// 11,400 games in the exact proportions 120 : 450 : 450 : 120 of
// C(10, k) C(10, 3 - k) among C(20, 3) = 1140, written under German
// settings and a translation: the file is a data file, its numbers plain
// and its texts English, the verdict's decimal point too.
TEST(ResultsCsvTest, ARunInPlainNumbersAndEnglish) {
  const MarkedTranslation translation;
  const ResultsReport report =
      BuildResultsReport(ThreeSpots({1200, 4500, 4500, 1200}), FormatSettings::German());
  ASSERT_EQ(FitVerdict(report.Fit, report.Format), "[pt] The run is consistent with the odds (p = 1,00).");
  const std::string csv = ResultsCsv(report);
  const std::vector<std::string> lines = CsvLines(csv);
  ASSERT_EQ(lines.size(), 26u) << csv;
  const std::vector<std::string> head(lines.begin(), lines.begin() + 7);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "Size of number pool,20", "Size of computer draw,10",
                      "Number of player Spots,3", "Games played,11400", "Total payout,51000", "",
                      "Catches,Probability,Odds,Payout,Expected value,Games,Observed probability,"
                      "Observed odds,95% interval low,95% interval high"}));
  // 2/19 and 15/38 of the games, one in 9.5 and one in 2.5333...
  EXPECT_TRUE(lines[7].starts_with("0,0.5,2,0,0,1200,0.1052631578947368421,9.5,0.09")) << lines[7];
  EXPECT_TRUE(lines[8].starts_with("1,0.25,4,2,0.5,4500,0.3947368421052631579,2.533333333333333333,0.38"))
      << lines[8];
  EXPECT_EQ(lines[11], "Total,1,,,3.5,11400");
  EXPECT_EQ(lines[13], "Return to player,3.5");
  EXPECT_EQ(lines[14], "House edge,-2.5");
  EXPECT_EQ(lines[15], "Variance,40.75");
  EXPECT_TRUE(lines[16].starts_with("Standard deviation,6.383572667")) << lines[16];
  EXPECT_EQ(lines[17], "Hit frequency,0.5");
  // 51,000 / 11,400 and 1.96 x 6.3836 / sqrt(11,400) = 0.1172 about it.
  EXPECT_TRUE(lines[18].starts_with("Observed return,4.4736842105263157")) << lines[18];
  EXPECT_TRUE(lines[19].starts_with("Observed return 95% interval low,4.356")) << lines[19];
  EXPECT_TRUE(lines[20].starts_with("Observed return 95% interval high,4.590")) << lines[20];
  EXPECT_TRUE(lines[22].starts_with("Chi-square statistic,")) << lines[22];
  EXPECT_EQ(lines[23], "Degrees of freedom,3");
  EXPECT_EQ(lines[24], "p-value,1");
  EXPECT_EQ(lines[25], "Verdict,The run is consistent with the odds (p = 1.00).");
  EXPECT_TRUE(csv.ends_with(".\r\n"));
}

// Before any game the observed fields are empty and no test is written.
// Active variants add their lines after the summary's: a last-ball bonus and
// a jackpot of 20 on 3 of 3, whose fixed prizes already return over 100%.
// The variant line is the data file's, in English with a decimal point,
// while the window's is translated under German settings.
TEST(ResultsCsvTest, VariantLinesFollowTheSummary) {
  GameState state = ThreeSpots({1200, 4500, 4500, 1200});
  state.Variants.Bonus = BallBonus{BonusBall::Last, 2};
  state.Variants.Progressive = Jackpot{{3, 3}, 20};
  const MarkedTranslation translation;
  const ResultsReport report = BuildResultsReport(state, FormatSettings::German());
  ASSERT_EQ(VariantLine(report, report.Format).rfind("[pt] Last-ball bonus: \u00d72", 0), 0u);
  const std::vector<std::string> lines = CsvLines(ResultsCsv(report));
  const auto variants = std::find(lines.begin(), lines.end(), "Hit frequency,0.5") + 1;
  ASSERT_LT(variants + 6, lines.end());
  EXPECT_EQ(std::vector<std::string>(variants, variants + 6),
            (std::vector<std::string>{
                "Variants,\"Last-ball bonus: \u00d72 when the last ball drawn is a catch; Progressive "
                "jackpot: 3 of 3 pays the meter, 20.00 per bet; break-even meter none, the return is "
                "100% or more at any meter\"",
                "Cost per game,1", "Jackpot meter,20", "Break-even jackpot,",
                "Observed return," + FormatPlainNumber(*report.ObservedReturn),
                "Observed return 95% interval low," + FormatPlainNumber(report.ObservedReturnInterval->Low)}));
}

TEST(ResultsCsvTest, NothingObservedBeforeAnyGame) {
  const std::vector<std::string> lines =
      CsvLines(ResultsCsv(BuildResultsReport(ThreeSpots({0, 0, 0, 0}), FormatSettings::UsEnglish())));
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[3], "Games played,0");
  EXPECT_EQ(lines[4], "Total payout,0");
  EXPECT_EQ(lines[10], "3,0.125,8,20,2.5,0,,,,");
  EXPECT_EQ(lines[18], "Observed return,");
  EXPECT_EQ(lines[20], "Observed return 95% interval high,");
  EXPECT_EQ(lines[22], "Verdict,Too few games to test the run against the odds.");
}

}  // namespace

}  // namespace quindo
