#pragma once

#include <string>
#include <vector>

#include "engine/Analysis.h"
#include "engine/GameState.h"
#include "engine/Significance.h"

// The Results page as comma-separated values for a spreadsheet: the setup,
// the payout grid with the observed figures of each catch count, the pay
// table's summary and the test of the run against the odds. Numbers are
// plain (a point for decimals, no separators, no currency symbol, twelve
// significant digits); fractions stay fractions; lines end in CR LF.
namespace quindo::ui {

// The figures the page shows, taken together when they were last refreshed.
struct ResultsFigures {
  PayTableSummary Summary;
  // Share of the games played that ended with each catch count 0 ..
  // SpotCount, and its 95% interval; both empty when no games were played.
  std::vector<extended> Shares;
  std::vector<ProportionInterval> Intervals;
  GoodnessOfFit Fit;
};

// The shares of ResultsFigures.
std::vector<extended> ObservedShares(const GameState& state);

std::string ResultsCsv(const GameState& state, const ResultsFigures& figures);

}  // namespace quindo::ui
