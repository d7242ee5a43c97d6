#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Analysis.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/Significance.h"

namespace quindo {

// What the Results page shows, taken from the game state at one moment: the
// setup, the payout grid's rows with the run's figures of each catch count,
// the pay table's summary, the note on the grid's total and the test of the
// run against the odds. The window's grid, the command line's text, csv and
// json, and the csv export all render this one record; nothing else works
// these figures out.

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
  // GridTotalDifferenceNote: empty where the grid's total and the return agree.
  std::string GridTotalNote;
  // VariantLine: the active variants, for the line above the grid; empty
  // for a plain table.
  std::string VariantLine;
  // The same line for data files: English, plain numbers.
  std::string DataVariantLine;
  // The statistics against Exact (TestRunAgainstOdds).
  GoodnessOfFit Fit;
  // The settings the texts of the report are written in.
  FormatSettings Format;
};

ResultsReport BuildResultsReport(const GameState& state, const FormatSettings& format);

// --- The payout grid as the window shows it ---------------------------------

inline constexpr std::size_t kPayoutGridColumns = 6;
using GridCells = std::array<std::string, kPayoutGridColumns>;

// "Payout Table for 10 Spots": the label above the grid.
std::string PayoutTableLabel(std::int32_t spots);
// Row 0: "Catches", "Probability", "Odds", "Payout", "Expected Val.", "Obs. Odds".
GridCells PayoutGridHeader();
// The row of a catch count 0 .. Spots: catches ("%d"), probability
// ("%9.8f"), odds ("%.0f"), payout and expected value (money), observed
// odds ("%9.1f", "N/A" where the catch count was not seen).
GridCells GridRowCells(const ResultsReport& report, std::int32_t catches);
// The total row: "Total", the probability total ("%6.3f"), two empty cells,
// the expected-value total (money) and an empty cell.
GridCells GridTotalCells(const ResultsReport& report);
// The whole grid, rows 0 .. Spots + 2: header, catch rows, total row.
std::vector<GridCells> PayoutGridRows(const ResultsReport& report);

// --- Beside and below the grid ------------------------------------------------

// The 95% interval of a catch count's share ("%.8f" both ends); two empty
// texts before games were played.
std::array<std::string, 2> IntervalCells(const ResultsReport& report, std::int32_t catches);
// The test's figures where it was carried out (Consistent or NotConsistent):
// "Chi-square 12.34", "9 degrees of freedom", "p = 0.42", "1,000 games";
// empty otherwise.
std::vector<std::string> FitFigures(const ResultsReport& report);
// The catch counts the test pooled into its bins: "0–2, 3, 4, 5–10"
// (an en dash between the first and last of a bin).
std::string FitBinsText(const GoodnessOfFit& fit);

}  // namespace quindo
