/*
 * Turns a finished results report into CSV text by appending to one string that is passed by
 * reference from section to section, so the order of the calls is the order of the rows. Values
 * pass through the Number overloads, where the argument's type decides between decimal and
 * whole-number formatting. The variant and verdict sentences are requested with US English
 * settings and the data-file audience. Nothing is kept between calls.
 */
#include "engine/ResultsCsv.h"

#include <optional>

#include "engine/Csv.h"
#include "engine/ReportSentences.h"

namespace quindo {

namespace {

std::string Number(extended value) { return FormatPlainNumber(value); }

std::string Number(std::int64_t value) { return FormatInteger(value); }

// Dereferencing hands the value to the extended overload, so this does not call itself; an unset
// value gives an empty field.
std::string Number(const std::optional<extended>& value) { return value ? Number(*value) : ""; }

void AddSetup(std::string& csv, const ResultsReport& report) {
  // The braces make the argument exactly std::int64_t, which selects the whole-number overload
  // without ambiguity.
  AddCsvLine(csv, {"Size of number pool", Number(std::int64_t{report.Pool})});
  AddCsvLine(csv, {"Size of computer draw", Number(std::int64_t{report.Draw})});
  AddCsvLine(csv, {"Number of player Spots", Number(std::int64_t{report.Spots})});
  AddCsvLine(csv, {"Games played", Number(report.GamesPlayed)});
  AddCsvLine(csv, {"Total payout", Number(report.TotalPayout)});
}

void AddGrid(std::string& csv, const ResultsReport& report) {
  AddCsvLine(csv, {"Catches", "Probability", "Odds", "Payout", "Expected value", "Games",
                "Observed probability", "Observed odds", "95% interval low", "95% interval high"});
  const PayTableSummary& summary = report.Summary;
  for (std::size_t k = 0; k < summary.Rows.size(); ++k) {
    const PayoutRow& row = summary.Rows[k];
    // Rows and observations are paired by position, not by row.Catches, so both lists must keep
    // the same order and Observed needs an entry for each row.
    const ObservedCatch& observed = report.Observed.at(k);
    const auto& interval = observed.Interval;
    AddCsvLine(csv, {Number(std::int64_t{row.Catches}), Number(row.Probability), Number(row.Odds),
                  Number(row.Payout), Number(row.ExpectedValue), Number(observed.Games),
                  Number(observed.Share), Number(observed.Odds),
                  interval ? Number(interval->Low) : "", interval ? Number(interval->High) : ""});
  }
  // The two empty fields keep the expected-value total under its heading. The row stops at Games,
  // giving 6 fields under a header of 10.
  AddCsvLine(csv, {"Total", Number(summary.TotalProbability), "", "", Number(summary.TotalExpectedValue),
                Number(report.GamesPlayed)});
}

// The variants' lines follow the summary where a variant is active, then
// the observed return with its interval.
void AddSummary(std::string& csv, const ResultsReport& report) {
  const PayTableSummary& summary = report.Summary;
  AddCsvLine(csv, {"Return to player", Number(summary.Return)});
  AddCsvLine(csv, {"House edge", Number(summary.HouseEdge)});
  AddCsvLine(csv, {"Variance", Number(summary.Variance)});
  AddCsvLine(csv, {"Standard deviation", Number(summary.StdDev)});
  AddCsvLine(csv, {"Hit frequency", Number(summary.HitFrequency)});
  // The sentence doubles as the test for active variants: when it is empty, the cost and jackpot
  // lines are left out too.
  if (const std::string variants = VariantLine(report, FormatSettings::UsEnglish(), Audience::DataFile);
      !variants.empty()) {
    AddCsvLine(csv, {"Variants", variants});
    AddCsvLine(csv, {"Cost per game", Number(summary.Cost)});
    if (const std::optional<JackpotFigures>& jackpot = summary.Jackpot) {
      AddCsvLine(csv, {"Jackpot meter", Number(jackpot->Meter)});
      AddCsvLine(csv, {"Break-even jackpot", Number(jackpot->BreakEvenMeter)});
    }
  }
  const std::optional<ValueInterval>& interval = report.ObservedReturnInterval;
  AddCsvLine(csv, {"Observed return", Number(report.ObservedReturn)});
  // Both bounds keep their lines without an interval, with an empty second field.
  AddCsvLine(csv, {"Observed return 95% interval low", interval ? Number(interval->Low) : ""});
  AddCsvLine(csv, {"Observed return 95% interval high", interval ? Number(interval->High) : ""});
}

void AddTest(std::string& csv, const GoodnessOfFit& fit) {
  // An untested run drops these three lines but still gets its verdict.
  if (fit.Tested()) {
    AddCsvLine(csv, {"Chi-square statistic", Number(fit.Statistic)});
    AddCsvLine(csv, {"Degrees of freedom", Number(std::int64_t{fit.DegreesOfFreedom})});
    AddCsvLine(csv, {"p-value", Number(fit.PValue)});
  }
  AddCsvLine(csv, {"Verdict", FitVerdict(fit, FormatSettings::UsEnglish(), Audience::DataFile)});
}

}  // namespace

std::string ResultsCsv(const ResultsReport& report) {
  std::string csv;
  AddSetup(csv, report);
  // Adds the empty line that separates two sections.
  csv += "\r\n";
  AddGrid(csv, report);
  csv += "\r\n";
  AddSummary(csv, report);
  csv += "\r\n";
  AddTest(csv, report.Fit);
  return csv;
}

}  // namespace quindo
