#include "engine/Report.h"
#include "engine/Translate.h"

#include <algorithm>
#include <cmath>

namespace quindo {

namespace {

std::vector<ObservedCatch> ObservedCatches(const GameState& state) {
  const std::int32_t spots = std::clamp(state.SpotCount, 0, kMaxSpotCount);
  const bool played = state.GamesPlayed > 0;
  const std::vector<ProportionInterval> intervals =
      played ? CatchCountIntervals(state) : std::vector<ProportionInterval>{};
  const auto games = static_cast<extended>(state.GamesPlayed);
  std::vector<ObservedCatch> observed;
  for (std::int32_t k = 0; k <= spots; ++k) {
    ObservedCatch row;
    row.Games = state.CatchCounts[k];
    const auto count = static_cast<extended>(row.Games);
    if (played) {
      row.Share = count / games;
      row.Interval = intervals[static_cast<std::size_t>(k)];
    }
    if (row.Games > 0) row.Odds = games / count;
    observed.push_back(row);
  }
  return observed;
}

// The normal interval of the observed return, kept within the returns a run
// can have: a game's smallest to largest prize over its cost. A run of a
// skewed table would otherwise reach below 0 or, after a game or two, far
// beyond the top prize (53,730.64% after one game of the 10-spot table).
ValueInterval ObservedReturnInterval(extended observed, const PayTableSummary& summary, extended games) {
  const extended margin = kZ95 * summary.StdDev / (summary.Cost * std::sqrt(games));
  const extended lowest = summary.SmallestPrize / summary.Cost;
  const extended highest = summary.LargestPrize / summary.Cost;
  return {std::clamp(observed - margin, lowest, highest), std::clamp(observed + margin, lowest, highest)};
}

}  // namespace

ResultsReport BuildResultsReport(const GameState& state, const FormatSettings& format) {
  ResultsReport report;
  report.Pool = state.PoolSize;
  report.Draw = state.DrawSize;
  report.Spots = state.SpotCount;
  report.GamesPlayed = state.GamesPlayed;
  report.TotalPayout = state.TotalPayout;
  report.TotalWagered = state.TotalWagered;
  report.Variants = state.Variants;
  report.VariantCounts = state.VariantCounts;
  report.Summary = AnalyzePayTable(state);
  if (state.GamesPlayed > 0) {
    const auto games = static_cast<extended>(state.GamesPlayed);
    const extended wagered = games * report.Summary.Cost;
    report.ObservedReturn = state.TotalPayout / wagered;
    report.ObservedReturnInterval = ObservedReturnInterval(*report.ObservedReturn, report.Summary, games);
  }
  report.Observed = ObservedCatches(state);
  report.GridTotalNote = GridTotalDifferenceNote(state, report.Summary, format);
  report.VariantLine = VariantLine(state, report.Summary, format);
  report.DataVariantLine = VariantLine(state, report.Summary, FormatSettings::UsEnglish(), Audience::DataFile);
  report.Exact = ExactCatchDistribution(state.PoolSize, state.DrawSize, state.SpotCount);
  report.Fit = TestRunAgainstOdds(state, format);
  report.Format = format;
  return report;
}

std::string PayoutTableLabel(std::int32_t spots) {
  return Tr(QT_TRANSLATE_N_NOOP("Report", "Payout Table for %1 Spots"), "Payout Table for %1 Spot", spots,
            {FormatInteger(spots)});
}

GridCells PayoutGridHeader() {
  return {Tr(QT_TRANSLATE_NOOP("Report", "Catches")),       Tr(QT_TRANSLATE_NOOP("Report", "Probability")),
          Tr(QT_TRANSLATE_NOOP("Report", "Odds")),          Tr(QT_TRANSLATE_NOOP("Report", "Payout")),
          Tr(QT_TRANSLATE_NOOP("Report", "Expected Val.")), Tr(QT_TRANSLATE_NOOP("Report", "Obs. Odds"))};
}

GridCells GridRowCells(const ResultsReport& report, std::int32_t catches) {
  const auto k = static_cast<std::size_t>(catches);
  const PayoutRow& row = report.Summary.Rows.at(k);
  const std::optional<extended>& odds = report.Observed.at(k).Odds;
  const FormatSettings& format = report.Format;
  return {FormatInteger(row.Catches),
          FormatFixed(row.Probability, 9, 8, format),
          FormatFixed(row.Odds, 0, 0, format),
          FormatMoney(row.Payout, format),
          FormatMoney(row.ExpectedValue, format),
          odds ? FormatFixed(*odds, 9, 1, format) : Tr(QT_TRANSLATE_NOOP("Report", "N/A"))};
}

GridCells GridTotalCells(const ResultsReport& report) {
  return {Tr(QT_TRANSLATE_NOOP("Report", "Total")), FormatFixed(report.Summary.TotalProbability, 6, 3, report.Format), "", "",
          FormatMoney(report.Summary.TotalExpectedValue, report.Format), ""};
}

std::vector<GridCells> PayoutGridRows(const ResultsReport& report) {
  std::vector<GridCells> rows{PayoutGridHeader()};
  for (std::size_t k = 0; k < report.Summary.Rows.size(); ++k) {
    rows.push_back(GridRowCells(report, static_cast<std::int32_t>(k)));
  }
  rows.push_back(GridTotalCells(report));
  return rows;
}

std::array<std::string, 2> IntervalCells(const ResultsReport& report, std::int32_t catches) {
  const std::optional<ProportionInterval>& interval =
      report.Observed.at(static_cast<std::size_t>(catches)).Interval;
  if (!interval) return {};
  return {FormatFixed(interval->Low, 0, 8, report.Format),
          FormatFixed(interval->High, 0, 8, report.Format)};
}

std::vector<std::string> FitFigures(const ResultsReport& report) {
  const GoodnessOfFit& fit = report.Fit;
  if (!fit.Tested()) return {};
  const FormatSettings& format = report.Format;
  return {Tr(QT_TRANSLATE_NOOP("Report", "Chi-square %1"), {FormatNumber(fit.Statistic, 2, format)}),
          Tr(QT_TRANSLATE_N_NOOP("Report", "%1 degrees of freedom"), "%1 degree of freedom", fit.DegreesOfFreedom,
             {FormatInteger(fit.DegreesOfFreedom)}),
          FormatPValue(fit.PValue, format),
          Tr(QT_TRANSLATE_N_NOOP("Report", "%1 games"), "%1 game", fit.Games,
             {FormatNumber(static_cast<extended>(fit.Games), 0, format)})};
}

std::string FitBinsText(const GoodnessOfFit& fit) {
  std::string text;
  for (const FitBin& bin : fit.Bins) {
    if (!text.empty()) text += ", ";
    text += FormatInteger(bin.First);
    if (bin.Last != bin.First) text += "\u2013" + FormatInteger(bin.Last);
  }
  return text;
}

}  // namespace quindo
