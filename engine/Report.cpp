#include "engine/Report.h"

#include <algorithm>
#include <cmath>

namespace quindo {

namespace {

std::vector<ObservedCatch> ObservedCatches(const GameState& state) {
  // The clamp bounds the loop below, which indexes both CatchCounts and the intervals by catch
  // count.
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
    // Tested apart from the share, since a catch count can stay unseen after many games. With 1000
    // games, 25 of them ending here, the odds are 40; with none they stay unset and the grid shows
    // "N/A".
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
  report.Exact = ExactCatchDistribution(state.PoolSize, state.DrawSize, state.SpotCount);
  report.Fit = TestRunAgainstOdds(state);
  report.Format = format;
  return report;
}

}  // namespace quindo
