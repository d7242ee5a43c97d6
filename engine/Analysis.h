#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Format.h"
#include "engine/GameState.h"

namespace quindo {

// Summary figures of the pay table under the current setup, for the payout
// grid's spot count: the figures behind the grid's rows and total row, and
// what a bet of 1 returns on average and how widely one game's payout
// spreads. The window and the command line both show them from here.
//
// The rows and the probability total are the grid's, with the small non-zero
// probabilities it gives catch counts that cannot occur in the setup (more
// catches than numbers drawn, or more misses than numbers left undrawn). The
// figures of a game (return, variance, hit frequency) count those catch
// counts with probability 0, as games have them: the return equals the
// grid's expected-value total whenever every catch count can occur, and
// stays the true expected payout when some cannot (pool 20, draw 20, 10
// spots always catches 10 and returns that payout only).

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
  // The grid's probability total, summed in row order from 0.
  extended TotalProbability = 0;
  // The grid's expected-value total, summed in row order from 0.
  extended TotalExpectedValue = 0;
  // Expected payout per 1 staked, summed in row order from 0.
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

// Where the grid's expected-value total and the return to player are shown
// together: empty when the two agree to the money's shown decimals, else one
// sentence saying why they differ (catch counts that cannot occur in the
// setup, which the grid counts and a game never has). summary is
// AnalyzePayTable(state).
std::string GridTotalDifferenceNote(const GameState& state, const PayTableSummary& summary,
                                    const FormatSettings& format);

// The summary as lines of text under a locale: return and house edge and
// hit frequency in percent, variance as a number, standard deviation as
// money.
std::vector<std::string> SummaryLines(const PayTableSummary& summary,
                                      const FormatSettings& settings);

}  // namespace quindo
