#include "cli/TicketRuns.h"

#include <chrono>
#include <optional>

#include "cli/ParallelRun.h"

namespace quindo::cli {
namespace {

struct ChunkTally {
  TicketTally tally;
  RunEnd end = RunEnd::Completed;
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
                               [&outcome](std::int64_t, const ChunkTally& chunk) { outcome.tally.Add(chunk.tally); });
  RunOnThreads(plan.threads, control, [&](ProgressCounter& played) {
    while (const std::optional<Chunk> chunk = queue.Take()) {
      ChunkTally result = PlayedOrGivenBack(queue, *chunk, [&] {
        quindo::RandomSource random = chunk->stream;
        return ChunkTally{PlayTicketGames(ticket, spots, pool, draw, plan.ItemsOfChunk(chunk->index), random)};
      });
      played.done.fetch_add(result.tally.Games, std::memory_order_relaxed);
      queue.Finish(chunk->index, std::move(result));
    }
  });
  outcome.end = queue.End();
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}

}  // namespace quindo::cli
