#pragma once

#include <cstdint>
#include <vector>

#include "Library/Extended.h"
#include "Library/Random.h"
#include "engine/Ticket.h"
#include "engine/TicketOdds.h"

namespace quindo {

// Simulated games of a ticket: each game's draw by the batch kernel, the
// catches of each group counted on the drawn numbers, and the prize the
// ticket pays for them (TicketGame::PrizeOfDraw).

// What games of a ticket paid, adding up over the chunks of a run.
struct TicketTally {
  std::int64_t Games = 0;
  // The prizes in bets.
  extended TotalPrize = 0;
  // Games that paid anything.
  std::int64_t PayingGames = 0;

  void Add(const TicketTally& other);
};

// Plays games games of ticket, whose groups hold spots (the chosen numbers
// in order; none for a region bet), on a pool of pool numbers drawing draw,
// from random (its state moves on). The same random gives the same games.
TicketTally PlayTicketGames(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                            std::int32_t pool, std::int32_t draw, std::int64_t games,
                            RandomSource& random);

// A game of a ticket's run that its log shows: the numbers drawn, in their
// order, and the prize in bets.
struct ShownTicketGame {
  std::vector<std::int32_t> Drawn;
  extended Prize = 0;
};

// Plays games games as PlayTicketGames does, the first shown of them (at
// most games) each drawn on its own, in order, from random and appended to
// shownGames; the rest by the batch kernel from random as it is then.
TicketTally PlayShownTicketGames(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                                 std::int32_t pool, std::int32_t draw, std::int64_t games, std::int64_t shown,
                                 RandomSource& random, std::vector<ShownTicketGame>& shownGames);

// The observed return (the prizes over the bets) with its 95% interval:
// return -+ 1.96 StdDev / (Cost sqrt(Games)), within the smallest and the
// largest prize over the cost.
struct ObservedTicketReturn {
  extended Return = 0;
  extended Low = 0;
  extended High = 0;
  // The ticket's exact return lies within the interval.
  bool Agrees = false;
};
ObservedTicketReturn ObservedReturnOf(const TicketTally& tally, const TicketFigures& exact);

}  // namespace quindo
