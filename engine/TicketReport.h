#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Format.h"
#include "engine/Odds.h"
#include "engine/Ticket.h"
#include "engine/TicketOdds.h"
#include "engine/TicketPlay.h"

namespace quindo {

// What the report of a ticket shows: its groups, its ways by spot count
// with their counts and bets, its region, and its exact figures in one
// game. The command line renders it; the texts come from TicketLines.
struct TicketReport {
  std::int32_t Pool = 0;
  std::int32_t Draw = 0;
  TicketBet Ticket;
  // The groups played (one group of the spots for a straight ticket);
  // empty for a region bet.
  std::vector<std::int32_t> Groups;
  std::vector<WaySize> Ways;
  // Numbers of the region bet on; 0 without one.
  std::int32_t RegionSize = 0;
  TicketFigures Figures;
  extended HouseEdge = 0;
  extended StdDev = 0;
};

TicketReport BuildTicketReport(const TicketGame& ticket, Odds& odds, std::int32_t pool,
                               std::int32_t draw);

// "4-4-4": the group sizes joined by hyphens.
std::string GroupsText(const std::vector<std::int32_t>& groups);

// "7 1 33 7 | 12 61 45 2": the spots in the order of the groups, a bar
// between groups.
std::string GroupedSpotsText(const std::vector<std::int32_t>& groups, const std::vector<std::int32_t>& spots);

// The results log's lines of game number of a ticket's run, as a plain
// run's first games show: the spots (in their groups), the numbers drawn
// in their order, the catches of each group (of a region bet: the numbers
// drawn in it) and the prize for a bet of 1.
std::vector<std::string> ShownTicketGameLines(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                                              const ShownTicketGame& game, std::int64_t number,
                                              const FormatSettings& format);

// The ticket in a few words: its groups ("4-4-4"), or its region ("the top
// half").
std::string TicketTitle(const TicketReport& report);

// The report's lines for the user: what the ticket is (its groups and ways
// or its region, its limit), and its figures (cost, return, house edge,
// variance, standard deviation, hit frequency).
std::vector<std::string> TicketDescriptionLines(const TicketReport& report, const FormatSettings& format);
std::vector<std::string> TicketFigureLines(const TicketReport& report, const FormatSettings& format);

// "Observed ticket return over N games: 73.50% (95% interval 71.62% – 75.38%)".
std::string ObservedTicketReturnLine(const TicketReport& report, const TicketTally& tally, const FormatSettings& format);

// "10,000 games of the ticket played": the results log of a ticket's run.
std::string TicketRunLine(std::int64_t games, const FormatSettings& format);

// "The ticket cannot be played: " and the problem (TicketProblem).
std::string TicketProblemLine(const std::string& problem);

}  // namespace quindo
