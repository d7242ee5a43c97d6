#include "engine/ResultsCsv.h"

#include <initializer_list>
#include <optional>

namespace quindo {

namespace {

std::string Number(extended value) { return FormatPlainNumber(value); }

std::string Number(std::int64_t value) { return FormatInteger(value); }

std::string Number(const std::optional<extended>& value) { return value ? Number(*value) : ""; }

// A field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string Field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void AddLine(std::string& csv, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) csv += ',';
    csv += Field(field);
    first = false;
  }
  csv += "\r\n";
}

void AddSetup(std::string& csv, const ResultsReport& report) {
  AddLine(csv, {"Size of number pool", Number(std::int64_t{report.Pool})});
  AddLine(csv, {"Size of computer draw", Number(std::int64_t{report.Draw})});
  AddLine(csv, {"Number of player Spots", Number(std::int64_t{report.Spots})});
  AddLine(csv, {"Games played", Number(report.GamesPlayed)});
  AddLine(csv, {"Total payout", Number(report.TotalPayout)});
}

void AddGrid(std::string& csv, const ResultsReport& report) {
  AddLine(csv, {"Catches", "Probability", "Odds", "Payout", "Expected value", "Games",
                "Observed probability", "Observed odds", "95% interval low", "95% interval high"});
  const PayTableSummary& summary = report.Summary;
  for (std::size_t k = 0; k < summary.Rows.size(); ++k) {
    const PayoutRow& row = summary.Rows[k];
    const ObservedCatch& observed = report.Observed.at(k);
    const auto& interval = observed.Interval;
    AddLine(csv, {Number(std::int64_t{row.Catches}), Number(row.Probability), Number(row.Odds),
                  Number(row.Payout), Number(row.ExpectedValue), Number(observed.Games),
                  Number(observed.Share), Number(observed.Odds),
                  interval ? Number(interval->Low) : "", interval ? Number(interval->High) : ""});
  }
  AddLine(csv, {"Total", Number(summary.TotalProbability), "", "", Number(summary.TotalExpectedValue),
                Number(report.GamesPlayed)});
}

// The variants' lines follow the summary where a variant is active.
void AddSummary(std::string& csv, const ResultsReport& report) {
  const PayTableSummary& summary = report.Summary;
  AddLine(csv, {"Return to player", Number(summary.Return)});
  AddLine(csv, {"House edge", Number(summary.HouseEdge)});
  AddLine(csv, {"Variance", Number(summary.Variance)});
  AddLine(csv, {"Standard deviation", Number(summary.StdDev)});
  AddLine(csv, {"Hit frequency", Number(summary.HitFrequency)});
  if (report.VariantLine.empty()) return;
  AddLine(csv, {"Variants", report.VariantLine});
  AddLine(csv, {"Cost per game", Number(summary.Cost)});
  if (const std::optional<JackpotFigures>& jackpot = summary.Jackpot) {
    AddLine(csv, {"Jackpot meter", Number(jackpot->Meter)});
    AddLine(csv, {"Break-even jackpot", Number(jackpot->BreakEvenMeter)});
  }
  AddLine(csv, {"Observed return", Number(report.ObservedReturn)});
}

void AddTest(std::string& csv, const GoodnessOfFit& fit) {
  if (fit.Tested()) {
    AddLine(csv, {"Chi-square statistic", Number(fit.Statistic)});
    AddLine(csv, {"Degrees of freedom", Number(std::int64_t{fit.DegreesOfFreedom})});
    AddLine(csv, {"p-value", Number(fit.PValue)});
  }
  AddLine(csv, {"Verdict", fit.Verdict});
}

}  // namespace

std::string ResultsCsv(const ResultsReport& report) {
  std::string csv;
  AddSetup(csv, report);
  csv += "\r\n";
  AddGrid(csv, report);
  csv += "\r\n";
  AddSummary(csv, report);
  csv += "\r\n";
  AddTest(csv, report.Fit);
  return csv;
}

}  // namespace quindo
