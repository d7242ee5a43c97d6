#pragma once

#include <cstdint>

#include "engine/Session.h"
#include "engine/Ticket.h"
#include "engine/TicketOdds.h"

namespace quindo {

// Sessions of a ticket: a game costs the ticket's cost times the bet and
// pays its prize times the bet, each rounded to the cent as a pay table's
// are, with the chances of the ticket's prize law. The top prize is the
// largest prize the ticket can pay; its catch is the most spots caught
// (of a region bet: numbers drawn in the region) among the games that pay
// it.

// The largest prize a game of ticket can pay on a pool of pool numbers
// drawing draw.
extended TicketTopPrize(const TicketGame& ticket, std::int32_t pool, std::int32_t draw);

// The most spots caught (of a region bet: numbers drawn in the region)
// among the games of ticket that pay its largest prize.
std::int32_t TicketTopCatch(const TicketGame& ticket, std::int32_t pool, std::int32_t draw);

// What a game of ticket costs in cents for the bet.
std::int64_t TicketSessionCost(const TicketGame& ticket, std::int64_t betCents);

// The game of ticket for the bet, on a pool of pool numbers drawing draw;
// figures are the ticket's (TicketFiguresOf).
SessionGame TicketSessionGame(const TicketGame& ticket, const TicketFigures& figures, std::int32_t pool,
                              std::int32_t draw, std::int64_t betCents);

}  // namespace quindo
