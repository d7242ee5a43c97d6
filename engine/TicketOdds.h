#pragma once

#include <cstdint>
#include <vector>

#include "Library/Extended.h"
#include "engine/Odds.h"
#include "engine/Ticket.h"

namespace quindo {

// The exact figures of a ticket in one game, from the joint law of the
// catches of its groups: with groups of sizes g1 .. gn holding S spots,
// the chance that they catch c1 .. cn of the draw numbers drawn from the
// pool is
//   C(g1, c1) ... C(gn, cn) C(pool - S, draw - c1 - ... - cn) / C(pool, draw)
// (the multivariate hypergeometric law over the groups and the numbers not
// chosen); a region bet's hits follow the hypergeometric law of the region.
// The aggregate limit applies to each outcome.

// One prize a game can pay and its chance.
struct PrizeChance {
  extended Prize = 0;
  extended Chance = 0;
};

struct TicketFigures {
  // Bets a game costs.
  extended Cost = 0;
  // The expected prize in bets, and over the cost.
  extended MeanPrize = 0;
  extended Return = 0;
  // P(the ticket pays anything).
  extended HitFrequency = 0;
  // Of a game's prize, in bets squared.
  extended Variance = 0;
  // The whole law of a game's prize: each prize once, ascending.
  std::vector<PrizeChance> Law;
};

// The figures of ticket played with draw numbers of its pool drawn.
TicketFigures TicketFiguresOf(const TicketGame& ticket, Odds& odds, std::int32_t pool, std::int32_t draw);

}  // namespace quindo
