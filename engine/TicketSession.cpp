/*
 * Restates a ticket as one game of a session, with its cost in cents and a list of net results
 * with their chances. TicketSessionGame takes the chances from the ticket's exact figures but
 * finds the top catch by going through the ticket's possible games again. The figures, pool and
 * draw it is given must therefore belong to the same ticket setup.
 */
#include "engine/TicketSession.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace quindo {

namespace {

// Whether caught of the draw numbers can fall among size numbers of the pool.
bool CanCatch(std::int32_t caught, std::int32_t size, std::int32_t pool, std::int32_t draw) {
  // The last test sets a lower bound: with a pool of 10, a draw of 6 and a size of 5, catching 0
  // would need 6 numbers among the other 5, so only 1 to 5 can happen.
  return caught >= 0 && caught <= size && draw - caught >= 0 && draw - caught <= pool - size;
}

// Calls visit(catches, prize) for every game the ticket can have: the spots
// caught (a region bet's hits) and the prize.
template <typename Visit>
void ForEachPossibleGame(const TicketGame& ticket, std::int32_t pool, std::int32_t draw, Visit visit) {
  if (ticket.Ticket().RegionBet) {
    const auto size = static_cast<std::int32_t>(ticket.RegionNumbers().size());
    for (std::int32_t hits = 0; hits <= size; ++hits) {
      if (CanCatch(hits, size, pool, draw)) visit(hits, ticket.RegionPrize(hits));
    }
    return;
  }
  const std::vector<std::int32_t>& groups = ticket.SortedGroups();
  const std::int32_t spots = std::accumulate(groups.begin(), groups.end(), 0);
  for (const TicketGame::Outcome& outcome : ticket.Outcomes()) {
    // The total is enough to test here, because the numbers not caught must all fit outside the
    // ticket's spots, whichever group caught the rest.
    if (CanCatch(outcome.TotalCatches, spots, pool, draw)) visit(outcome.TotalCatches, outcome.Prize);
  }
}

// The most catches (or region hits) of a game that pays prize.
std::int32_t MostCatchesPaying(const TicketGame& ticket, extended prize, std::int32_t pool, std::int32_t draw) {
  std::int32_t most = 0;
  ForEachPossibleGame(ticket, pool, draw, [&](std::int32_t catches, extended paid) {
    // Exact equality works because prize is one of these same values, handed back unchanged by
    // TicketTopPrize.
    if (paid == prize) most = std::max(most, catches);
  });
  return most;
}

}  // namespace

extended TicketTopPrize(const TicketGame& ticket, std::int32_t pool, std::int32_t draw) {
  extended top = 0;
  ForEachPossibleGame(ticket, pool, draw, [&](std::int32_t, extended prize) { top = std::max(top, prize); });
  return top;
}

// Several outcomes can share the top prize, for instance when the aggregate limit cuts them to one
// amount: if 8 and 12 catches both pay it, the result is 12. If nothing pays, the top is 0 and the
// result is the most catches possible.
std::int32_t TicketTopCatch(const TicketGame& ticket, std::int32_t pool, std::int32_t draw) {
  return MostCatchesPaying(ticket, TicketTopPrize(ticket, pool, draw), pool, draw);
}

// Uses the same conversion as the prizes below, so that the two can be subtracted.
std::int64_t TicketSessionCost(const TicketGame& ticket, std::int64_t betCents) {
  return SessionPrizeCents(betCents, ticket.Cost());
}

SessionGame TicketSessionGame(const TicketGame& ticket, const TicketFigures& figures, std::int32_t pool,
                              std::int32_t draw, std::int64_t betCents) {
  SessionGame game;
  game.CostCents = TicketSessionCost(ticket, betCents);
  game.Spots = ticket.Ticket().RegionBet ? static_cast<std::int32_t>(ticket.RegionNumbers().size())
                                         : std::accumulate(ticket.Groups().begin(), ticket.Groups().end(), 0);
  // back() needs at least one prize; without any, the game keeps its cost and spots but has no
  // outcomes.
  if (figures.Law.empty()) return game;
  const extended top = figures.Law.back().Prize;
  game.TopCatch = TicketTopCatch(ticket, pool, draw);
  for (const PrizeChance& atom : figures.Law) {
    const auto probability = static_cast<double>(atom.Chance);
    // Skips a chance that is 0 once converted to double, and also one that is not a number.
    if (!(probability > 0)) continue;
    // The result is net of the cost, so a game that pays nothing counts as minus CostCents.
    game.Outcomes.push_back({SessionPrizeCents(betCents, atom.Prize) - game.CostCents, probability, atom.Prize == top});
  }
  return game;
}

}  // namespace quindo
