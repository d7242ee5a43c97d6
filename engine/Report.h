#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Library/Extended.h"
#include "engine/Analysis.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/Significance.h"

namespace quindo {

// What the Results page shows, taken from the game state at one moment: the
// setup, the payout grid's rows with the run's figures of each catch count,
// the pay table's summary and the test of the run against the odds, as
// figures and kinds. The window's grid, the command line's text, csv and
// json, and the csv export all render this one record, each making its
// texts from it (engine/ReportSentences.h); nothing else works these
// figures out.

// The run's figures of one catch count.
struct ObservedCatch {
  std::int64_t Games = 0;
  // Games / GamesPlayed and its 95% interval (Wilson's): known once games
  // were played.
  std::optional<extended> Share;
  std::optional<ProportionInterval> Interval;
  // GamesPlayed / Games, one game in that many ended with this catch: known
  // once this catch count was seen.
  std::optional<extended> Odds;
};

struct ValueInterval {
  extended Low = 0;
  extended High = 0;
};

struct ResultsReport {
  std::int32_t Pool = 0;
  std::int32_t Draw = 0;
  std::int32_t Spots = 0;
  std::int64_t GamesPlayed = 0;
  extended TotalPayout = 0;
  // The state's TotalWagered, its variants and what they drew in the run.
  extended TotalWagered = 0;
  PayVariants Variants;
  VariantStatistics VariantCounts;
  // TotalPayout / (GamesPlayed x Summary.Cost), the total prize over the
  // total wagered: known once games were played.
  std::optional<extended> ObservedReturn;
  // Its 95% interval, ObservedReturn -+ 1.96 StdDev / (Cost sqrt(GamesPlayed))
  // with the exact standard deviation of a game's prize (the normal
  // approximation), kept within SmallestPrize / Cost .. LargestPrize / Cost,
  // the returns a run can have: known with ObservedReturn.
  std::optional<ValueInterval> ObservedReturnInterval;
  // The grid's exact rows 0 .. Spots, their totals and the pay table's
  // figures (AnalyzePayTable).
  PayTableSummary Summary;
  // Observed[k] beside Summary.Rows[k].
  std::vector<ObservedCatch> Observed;
  // The probability of each catch count in a game of the setup, 0 where it
  // cannot occur (ExactCatchDistribution): the chart's theoretical bars.
  CatchDistribution Exact{};
  // The statistics against Exact (TestRunAgainstOdds).
  GoodnessOfFit Fit;
  // The user's number format, which the window's and the command line's
  // texts of the report are written in.
  FormatSettings Format;
};

ResultsReport BuildResultsReport(const GameState& state, const FormatSettings& format);

}  // namespace quindo
