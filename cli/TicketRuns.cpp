/*
 * Plays a ticket's games on several threads. Each chunk takes a copy of its own random stream,
 * plays its games with PlayShownTicketGames and goes back to the queue, whose callback adds the
 * tallies and the shown games to the outcome. The ticket and the spots are shared by the threads
 * and only read.
 */
#include "cli/TicketRuns.h"

#include <chrono>
#include <optional>

#include "cli/ParallelRun.h"
#include "engine/KenoGame.h"

namespace quindo::cli {
namespace {

struct ChunkTally {
  TicketTally tally;
  RunEnd end = RunEnd::Completed;
  std::vector<ShownTicketGame> shown;
};

}  // namespace

TicketRunOutcome PlayTicketRun(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                               std::int32_t pool, std::int32_t draw, std::int64_t games,
                               std::int32_t threads, const quindo::RandomSource& stream,
                               const RunControl& control) {
  const auto start = std::chrono::steady_clock::now();
  const ChunkPlan plan = PlanChunks(games, kChunkGames, threads);
  TicketRunOutcome outcome;
  ChunkQueue<ChunkTally> queue(plan.chunks, stream, control,
                               [&outcome](std::int64_t, const ChunkTally& chunk) {
                                 outcome.tally.Add(chunk.tally);
                                 // Only chunk 0 has shown games, so this appends nothing for the
                                 // others.
                                 outcome.shown.insert(outcome.shown.end(), chunk.shown.begin(), chunk.shown.end());
                               });
  RunOnThreads(plan.threads, control, [&](ProgressCounter& played) {
    while (const std::optional<Chunk> chunk = queue.Take()) {
      ChunkTally result = PlayedOrGivenBack(queue, *chunk, [&] {
        quindo::RandomSource random = chunk->stream;
        ChunkTally tally;
        const std::int64_t shown = chunk->index == 0 ? kReportedGames : 0;
        tally.tally = PlayShownTicketGames(ticket, spots, pool, draw, plan.ItemsOfChunk(chunk->index), shown, random,
                                           tally.shown);
        return tally;
      });
      // Counted once a chunk is through, since PlayShownTicketGames gets no progress callback; it
      // must come before result is moved into the queue.
      played.done.fetch_add(result.tally.Games, std::memory_order_relaxed);
      queue.Finish(chunk->index, std::move(result));
    }
  });
  outcome.end = queue.End();
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}

}  // namespace quindo::cli
