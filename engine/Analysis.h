#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Format.h"
#include "engine/GameState.h"

// Summary figures of the pay table under the current setup, for the payout
// grid's spot count: the figures behind the grid's rows and total row, and
// what a bet of 1 returns on average and how widely one game's payout
// spreads. The window and the command line both show them from here.
//
// Everything uses the probabilities of PayTable as the grid shows them, so
// the return is exactly the grid's expected-value total. In a setup where
// some catch counts cannot occur their small non-zero probabilities take
// part as they do in the grid.

struct PayoutRow {
  std::int32_t Catches = 0;
  extended Probability = 0;
  // 1 / Probability: one game in that many ends with this catch.
  extended Odds = 0;
  extended Payout = 0;
  // Probability x Payout.
  extended ExpectedValue = 0;
};

struct PayTableSummary {
  // One row per catch count 0 .. SpotCount.
  std::vector<PayoutRow> Rows;
  // Sums in row order from 0, as the grid's total row adds them.
  extended TotalProbability = 0;
  // Expected payout per 1 staked.
  extended Return = 0;
  // 1 - Return.
  extended HouseEdge = 0;
  // Of one game's payout, about Return: sum of p (v - Return)^2.
  extended Variance = 0;
  extended StdDev = 0;
  // Probability that a game pays anything (a payout above 0).
  extended HitFrequency = 0;
};

PayTableSummary AnalyzePayTable(const GameState& state);

// The summary as lines of text under a locale: return and house edge and
// hit frequency in percent, variance as a number, standard deviation as
// money.
std::vector<std::string> SummaryLines(const PayTableSummary& summary,
                                      const FormatSettings& settings);
