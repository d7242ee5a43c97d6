#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Library/Extended.h"
#include "engine/GameState.h"
#include "engine/PayVariants.h"

namespace quindo {

// Summary figures of the pay table under the current setup, for the payout
// grid's spot count: the figures behind the grid's rows and total row, and
// what a bet of 1 returns on average and how widely one game's payout
// spreads. The window and the command line both show them from here.
//
// With variants (GameState::Variants) a row's payout is the ticket's prize
// in bets before the factors (TicketPrizeOf: for a combination bet the
// summed prize of its bets, the jackpot cell paying the meter), its
// expected value the probability times the expected prize with the
// factors; the return is the expected prize per game over the bets a game
// costs, and variance, standard deviation and hit frequency are those of a
// game's prize with its factors. For a plain table every figure is what it
// was without variants: factors of 1, a cost of 1 bet.
//
// The rows and the probability total are the grid's, with the non-zero
// probabilities its formula gives catch counts that cannot occur in the
// setup (more catches than numbers drawn, or more misses than numbers left
// undrawn; PayoutRow::CanOccur), which can be large. The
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
  // Whether a game of the setup can end with this catch count; where it
  // cannot, the grid's formula still gives the row a probability, and not
  // always a small one (up to 0.121 with pool 25, draw 15 and 20 spots).
  bool CanOccur = true;
};

// The return as a function of a progressive jackpot's meter J: linear,
// ReturnWithoutMeter + ReturnPerMeter x J.
struct MeterPoint {
  extended Meter = 0;
  extended Return = 0;
};

struct JackpotFigures {
  // The meter of the pay table and the cell it pays on.
  extended Meter = 0;
  PayCell Cell;
  // The return with a meter of 0, and what each unit of meter adds to it.
  extended ReturnWithoutMeter = 0;
  extended ReturnPerMeter = 0;
  // The meter at which the return is 100%: known where a higher meter
  // raises the return and the return without the meter is below 100%.
  std::optional<extended> BreakEvenMeter;
  // The return at meters from 0 to a round meter above both the break-even
  // one and the current one, evenly spaced: the data of a small chart.
  std::vector<MeterPoint> Chart;
};

// The return at a meter.
extended ReturnAtMeter(const JackpotFigures& jackpot, extended meter);

struct PayTableSummary {
  // One row per catch count 0 .. SpotCount.
  std::vector<PayoutRow> Rows;
  // The grid's probability total, summed in row order from 0.
  extended TotalProbability = 0;
  // The grid's expected-value total, summed in row order from 0.
  extended TotalExpectedValue = 0;
  // Expected payout per 1 staked, summed in row order from 0: the expected
  // prize of a game over Cost; exactly 1 within a few units in the last
  // place of it, so that a break-even table's house edge is exactly 0.
  extended Return = 0;
  // 1 - Return.
  extended HouseEdge = 0;
  // Of one game's prize, about its mean: plain, sum of p (v - Return)^2;
  // with variants the spread of the factors given the catches is added.
  extended Variance = 0;
  extended StdDev = 0;
  // Probability that a game pays anything (a prize above 0).
  extended HitFrequency = 0;
  // Bets a game costs (BetsPerGame): 1 for a plain table.
  extended Cost = 1;
  // Bounds of a game's prize over the catch counts that can occur and
  // every value of the factors: no game pays less or more.
  extended SmallestPrize = 0;
  extended LargestPrize = 0;
  // Of a pay table with a progressive jackpot.
  std::optional<JackpotFigures> Jackpot;
};

PayTableSummary AnalyzePayTable(const GameState& state);

}  // namespace quindo
