#include "engine/SessionReport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/ReportSentences.h"
#include "engine/SessionCsv.h"
#include "engine/tests/MarkedTranslation.h"
#include "engine/tests/SessionFixture.h"

namespace quindo {

namespace {

const SessionSetup kKenoSession{2'000, 100, 300};

std::vector<std::string> CsvLines(const std::string& csv) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(csv.substr(start, end - start));
  }
  EXPECT_EQ(start, csv.size()) << "a line without CR LF";
  return lines;
}

// Sessions of a table that pays a catch of 6 twice as much fail the test
// against the figures of the real one, and the sentence names what failed.
TEST(SessionReport, ASimulationOfAnotherTableDoesNotAgree) {
  SessionEngine real(80, 20, 10, kKeno10Payouts);
  std::vector<extended> richer = kKeno10Payouts;
  richer[6] = 40;
  SessionEngine other(80, 20, 10, richer);
  const SessionTally tally = other.Simulate(kKenoSession, 20'000, true);
  const SessionReport report = BuildSessionReport(real.state(), kKenoSession, AnalyzeSession(real.state(), kKenoSession),
                                                  &tally, FormatSettings::UsEnglish());
  EXPECT_FALSE(report.Agrees);
  const std::string verdict = SessionVerdict(report, report.Format);
  EXPECT_EQ(verdict.rfind("The simulation does not agree with the exact figures: the ", 0), 0u) << verdict;
  std::int32_t failed = 0;
  for (const SessionFigureRow& row : report.Rows) {
    if (!row.Tested || row.Agrees) continue;
    ++failed;
    std::string name = FigureLabel(report, row.Figure);
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    EXPECT_NE(verdict.find("the " + name), std::string::npos) << name;
  }
  EXPECT_GE(failed, 2);
  EXPECT_NE(verdict.find("at the 0.50% level, of 10 figures tested together at the 5% level (Bonferroni)."),
            std::string::npos)
      << verdict;
}

// When the exact figures hold, the ten tests together fail in at most 5% of
// runs: 200 seeded runs each of a table with a jackpot too rare for most
// samples and of one without, where 20 failures have a chance below 0.2%.
TEST(SessionReport, TheTestRarelyFailsWhenTheExactFiguresHold) {
  const struct {
    std::int32_t spots;
    std::vector<extended> payouts;
    SessionSetup setup;
  } cases[] = {{10, kKeno10Payouts, kKenoSession}, {4, {0, 0, 1, 5, 55}, {1'000, 100, 100}}};
  for (const auto& c : cases) {
    SessionEngine h(80, 20, c.spots, c.payouts);
    const SessionAnalysis exact = AnalyzeSession(h.state(), c.setup);
    std::int32_t failures = 0;
    for (std::uint64_t run = 0; run < 200; ++run) {
      h.random.Seed(TestSeed() * 1000 + run);
      const SessionTally tally = h.Simulate(c.setup, 2'000, false);
      failures += BuildSessionReport(h.state(), c.setup, exact, &tally, FormatSettings::UsEnglish()).Agrees ? 0 : 1;
    }
    EXPECT_LE(failures, 20) << c.spots << " spots";
  }
}

// Without a simulation only the exact column is written, in the format's
// conventions; the rows come in the order of the json keys.
TEST(SessionReport, WithoutSessionsOnlyTheExactFiguresInTheFormat) {
  SessionEngine h(80, 20, 10, kKeno10Payouts);
  const SessionReport report =
      BuildSessionReport(h.state(), kKenoSession, AnalyzeSession(h.state(), kKenoSession), nullptr, FormatSettings::German());
  std::vector<std::string> keys;
  for (const SessionFigureRow& row : report.Rows) {
    keys.push_back(row.Key);
    EXPECT_TRUE(row.Exact) << row.Key;
    EXPECT_TRUE(!row.Observed && !row.Low && !row.High && !row.Tested) << row.Key;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"p_ruin", "expected_games", "p_ahead", "p_even", "p_behind",
                                            "expected_final", "sd_final", "median_final", "q05_final", "q95_final",
                                            "p_top_prize", "top_catch"}));
  const auto cells = [&](std::size_t row) { return SessionTableRow(report, report.Rows[row]); };
  EXPECT_EQ(cells(10)[0], "Probability of catching 10 of 10 at least once");
  EXPECT_EQ(cells(0)[1].substr(0, 2), "0,");
  EXPECT_EQ(cells(5)[1].substr(cells(5)[1].size() - 4), " \u20ac");
  EXPECT_EQ(cells(11)[1], "10");
  EXPECT_EQ(cells(0)[2], "");
  EXPECT_EQ(report.Sessions, 0);
  EXPECT_EQ(SessionVerdict(report, report.Format), "");
  EXPECT_TRUE(report.ObservedSurvival.empty());
  EXPECT_EQ(report.ExactSurvival.size(), 300u);
}

// A pay table whose prize is too large for the exact figures: the simulated
// ones stand alone, untested, the means with intervals from the sample.
TEST(SessionReport, SessionsWithoutExactFiguresAreShownUntested) {
  SessionEngine h(80, 20, 3, {0, 0, 1, 1e30L});
  const SessionSetup setup{1'000, 100, 50};
  const SessionAnalysis exact = AnalyzeSession(h.state(), setup);
  ASSERT_NE(exact.Error, "");
  const SessionTally tally = h.Simulate(setup, 500, true);
  const SessionReport report = BuildSessionReport(h.state(), setup, exact, &tally, FormatSettings::UsEnglish());
  EXPECT_EQ(report.TestedFigures, 0);
  EXPECT_TRUE(report.Agrees);
  EXPECT_EQ(SessionVerdict(report, report.Format), "The exact figures are not known for this setup: " + exact.Error +
                                ". The simulation is not checked against them.");
  for (const SessionFigureRow& row : report.Rows) {
    EXPECT_FALSE(row.Exact) << row.Key;
    EXPECT_TRUE(row.Observed) << row.Key;
  }
  EXPECT_TRUE(report.Rows[1].Low && report.Rows[1].High);
  EXPECT_TRUE(report.Rows[5].Low && report.Rows[5].High);
  EXPECT_TRUE(report.ExactSurvival.empty());
  EXPECT_EQ(report.ObservedSurvival.size(), 50u);
}

// The chart's points rise, and each law sums to 1 with its mass above the
// amounts the exact law tells apart.
TEST(SessionReport, ChartHoldsBothLawsOfTheFinalBankroll) {
  SessionEngine h(80, 20, 10, kKeno10Payouts);
  const SessionSetup setup{2'000, 100, 1'000};
  const SessionAnalysis exact = AnalyzeSession(h.state(), setup);
  const SessionTally tally = h.Simulate(setup, 5'000, true);
  const FinalBankrollChart chart =
      BuildSessionReport(h.state(), setup, exact, &tally, FormatSettings::UsEnglish()).Final;
  ASSERT_TRUE(chart.AboveCents);
  ASSERT_TRUE(chart.ObservedAbove);
  extended exactSum = chart.ExactAbove;
  extended observedSum = *chart.ObservedAbove;
  for (std::size_t i = 0; i < chart.Points.size(); ++i) {
    const FinalBankrollPoint& point = chart.Points[i];
    ASSERT_TRUE(point.Exact && point.Observed) << point.Cents;
    EXPECT_LE(point.Cents, *chart.AboveCents);
    if (i > 0) {
      EXPECT_LT(chart.Points[i - 1].Cents, point.Cents);
    }
    exactSum += *point.Exact;
    observedSum += *point.Observed;
  }
  EXPECT_NEAR(static_cast<double>(exactSum), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(observedSum), 1, 1e-15);
}

// The csv: the setup, the figures, the survival by game and the final law,
// blocks apart by an empty line, CR LF at every end, the verdict quoted for
// its commas.
TEST(SessionReport, CsvHoldsEveryPartOfTheReport) {
  SessionEngine h(80, 20, 10, kKeno10Payouts);
  const SessionAnalysis exact = AnalyzeSession(h.state(), kKenoSession);
  const SessionTally tally = h.Simulate(kKenoSession, 59, true);
  const SessionReport report = BuildSessionReport(h.state(), kKenoSession, exact, &tally, FormatSettings::UsEnglish());
  const std::vector<std::string> lines = CsvLines(SessionCsv(report));
  const std::vector<std::string> setup(lines.begin(), lines.begin() + 8);
  EXPECT_EQ(setup, (std::vector<std::string>{"Size of number pool,80", "Size of computer draw,20",
                                             "Number of player Spots,10", "Bankroll,20", "Bet,1",
                                             "Games per session,300", "Sessions simulated,59", ""}));
  EXPECT_EQ(lines[8],
            "Figure,Exact,Simulated,95% interval low,95% interval high,Tested,Passes its test");
  EXPECT_EQ(lines[9].rfind("Probability of ruin,", 0), 0u);
  EXPECT_EQ(lines[15], "Standard deviation of the final bankroll," + FormatPlainNumber(*report.Rows[6].Exact) + "," +
                           FormatPlainNumber(*report.Rows[6].Observed) + ",,,no,");
  EXPECT_EQ(lines[21], "Verdict,\"" + SessionVerdict(report, report.Format) + "\"");
  EXPECT_EQ(lines[22], "Error bound," + FormatPlainNumber(exact.ErrorBound));
  EXPECT_EQ(lines[24], "Game,Still playing (exact),Still playing (simulated)");
  EXPECT_EQ(lines[25], "1,1,1");
  EXPECT_EQ(lines[24 + 300 + 1], "");
  EXPECT_EQ(lines[24 + 300 + 2], "Final bankroll,Probability (exact),Share of sessions (simulated)");
  EXPECT_EQ(lines.size(), 24 + 300 + 3 + report.Final.Points.size() + (report.Final.AboveCents ? 1 : 0));
  // 59 sessions bound the 5% quantile from above only: the least of 59
  // falls below it with a chance of 1 - 0.95^59, under 97.5%.
  const SessionFigureRow& q05 = report.Rows[8];
  EXPECT_FALSE(q05.Low);
  ASSERT_TRUE(q05.High);
  EXPECT_EQ(IntervalText(q05, report.Format), "up to " + SessionFigureText(q05.Kind, *q05.High, report.Format));
}

// One session of one game that ended with the final bankroll.
SessionTally OneGameSession(const SessionSetup& setup, std::int64_t finalCents) {
  SessionTally t;
  t.Sessions = 1;
  t.Ahead = finalCents > setup.BankrollCents;
  t.Even = finalCents == setup.BankrollCents;
  t.Behind = finalCents < setup.BankrollCents;
  t.Games = t.GamesSquared = 1;
  const auto change = static_cast<long double>(finalCents - setup.BankrollCents);
  t.ChangeSum = change;
  t.ChangeSquares = change * change;
  t.EndedAfter.assign(static_cast<std::size_t>(setup.Games), 0);
  t.Finals[finalCents] = 1;
  return t;
}

// One game of $1 from $2 on the 10-spot table ends with $1, $3, $21, ... or
// at most $2 - $1 + $100,000: the intervals of the means stay within what a
// session can end with whatever the one session simulated showed, where
// the mean -+ 1.96 exact standard deviations of a game ($74.66) reaches
// beyond.
TEST(SessionReport, IntervalsOfTheMeansStayWithinWhatCanHappen) {
  SessionEngine h(80, 20, 10, kKeno10Payouts);
  const SessionSetup setup{200, 100, 1};
  const SessionAnalysis exact = AnalyzeSession(h.state(), setup);
  for (const std::int64_t finalCents : {std::int64_t{100}, std::int64_t{10'000'100}}) {
    const SessionTally tally = OneGameSession(setup, finalCents);
    const SessionReport report = BuildSessionReport(h.state(), setup, exact, &tally, FormatSettings::UsEnglish());
    const SessionFigureRow& games = report.Rows[1];
    EXPECT_EQ(*games.Low, 1);
    EXPECT_EQ(*games.High, 1);
    const SessionFigureRow& final = report.Rows[5];
    ASSERT_EQ(final.Key, "expected_final");
    EXPECT_GE(*final.Low, 0) << finalCents;
    EXPECT_LE(*final.High, 100'001) << finalCents;
    EXPECT_LE(*final.Low, *final.Observed);
    EXPECT_GE(*final.High, *final.Observed);
  }
}

// A simulation that a Stop ended after 59 of 1,000 sessions, under German
// settings and a translation: the page's sentences say how far it came in
// the user's language, the csv is a data file in English with plain numbers.
TEST(SessionReport, AStoppedSimulationSaysSoAndItsCsvStaysEnglish) {
  SessionEngine h(80, 20, 10, kKeno10Payouts);
  const SessionTally tally = h.Simulate(kKenoSession, 59, true);
  const SessionReport english = BuildSessionReport(h.state(), kKenoSession, AnalyzeSession(h.state(), kKenoSession),
                                                   &tally, FormatSettings::UsEnglish(), 1'000);
  const std::string englishVerdict = SessionVerdict(english, english.Format);
  const MarkedTranslation translation;
  const SessionReport report = BuildSessionReport(h.state(), kKenoSession, AnalyzeSession(h.state(), kKenoSession),
                                                  &tally, FormatSettings::German(), 1'000);
  EXPECT_EQ(report.SessionsWanted, 1'000);
  EXPECT_EQ(StopNote(report), "[pt] The simulation was stopped after 59 of 1.000 sessions; the figures are those of "
                             "the sessions it finished.");
  const std::string verdict = SessionVerdict(report, report.Format);
  EXPECT_NE(verdict.find("[pt] The simulation"), std::string::npos) << verdict;
  EXPECT_NE(verdict.find("0,50%"), std::string::npos) << verdict;
  const std::vector<std::string> lines = CsvLines(SessionCsv(report));
  EXPECT_EQ(lines[6], "Sessions simulated,59");
  EXPECT_EQ(lines[7], "Sessions asked for,1000");
  EXPECT_EQ(lines[10].rfind("Probability of ruin,", 0), 0u) << lines[10];
  EXPECT_EQ(lines[20].rfind("Probability of catching 10 of 10 at least once,", 0), 0u) << lines[20];
  EXPECT_EQ(lines[22], "Verdict,\"" + englishVerdict + "\"");
  for (const std::string& line : lines) EXPECT_EQ(line.find("[pt]"), std::string::npos) << line;

  // Sessions that ran to the end say nothing of a stop.
  EXPECT_EQ(StopNote(BuildSessionReport(h.state(), kKenoSession, AnalyzeSession(h.state(), kKenoSession), &tally,
                                        FormatSettings::German(), 59)),
            "");
}

}  // namespace

}  // namespace quindo
