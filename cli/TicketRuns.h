#pragma once

#include <cstdint>
#include <vector>

#include "Library/Random.h"
#include "cli/ChunkedRun.h"
#include "engine/Ticket.h"
#include "engine/TicketPlay.h"

// A long run of a ticket's games, in chunks of a fixed size whatever the
// thread count: chunk i plays on stream i (the run's stream jumped i
// times) and the chunks' tallies are added in chunk order, so a seed gives
// the same run on any number of threads. The ticket's spots stay the same
// for the whole run. Chunk 0 draws its first games one by one, in order,
// to be shown.
namespace quindo::cli {

struct TicketRunOutcome {
  TicketTally tally;
  // The run's first games (kReportedGames at most), drawn in their order.
  std::vector<ShownTicketGame> shown;
  // Stopped when the interrupt ended the run before its last game.
  RunEnd end = RunEnd::Completed;
  double seconds = 0;
};

TicketRunOutcome PlayTicketRun(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                               std::int32_t pool, std::int32_t draw, std::int64_t games,
                               std::int32_t threads, const quindo::RandomSource& stream,
                               const RunControl& control);

}  // namespace quindo::cli
