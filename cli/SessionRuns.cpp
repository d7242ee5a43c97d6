#include "cli/SessionRuns.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace quindo::cli {
namespace {

struct ChunkTally {
  SessionTally tally;
  KenoEngine::RunEnd end = KenoEngine::RunEnd::Completed;
};

// A thread's engine: each chunk starts from the shown engine's state on
// its own stream.
class SessionWorker {
 public:
  SessionWorker(const KenoEngine& shown, MessageSink& messages, const RunControl& control,
                ProgressCounter& finished)
      : view_(messages), engine_(view_, shown.Format(), random_), start_(shown.State()), finished_(finished) {
    view_.SetProgressHook([this, &control] {
      finished_.done.store(done_ + engine_.RunProgress(), std::memory_order_relaxed);
      if (Interrupted(control)) engine_.RequestStop();
    });
  }

  ChunkTally Play(const Chunk& chunk, const SessionSetup& setup, SessionPlayOptions options,
                  std::int64_t sessions) {
    random_ = chunk.stream;
    engine_.Game().ContinueFrom(start_);
    options.Sessions = sessions;
    SessionRun run = engine_.PlaySessions(setup, options);
    done_ += run.Tally.Sessions;
    finished_.done.store(done_, std::memory_order_relaxed);
    return {std::move(run.Tally), run.End};
  }

 private:
  ConsoleView view_;
  quindo::RandomSource random_;
  KenoEngine engine_;
  const GameState& start_;
  ProgressCounter& finished_;
  // Sessions of this thread's finished chunks.
  std::int64_t done_ = 0;
};

}  // namespace

SessionPlan PlanSessions(std::int64_t sessions, std::int64_t gamesPerSession, std::int32_t threads) {
  const std::int64_t chunkSessions =
      std::max<std::int64_t>(1, kChunkSessionGames / std::max<std::int64_t>(gamesPerSession, 1));
  return PlanChunks(sessions, chunkSessions, threads);
}

SessionOutcome SimulateSessions(KenoEngine& engine, MessageSink& messages, const SessionPlan& plan,
                                const SessionSetup& setup, const SessionPlayOptions& options,
                                const RunControl& control) {
  const auto start = std::chrono::steady_clock::now();
  SessionOutcome outcome;
  ChunkQueue<ChunkTally> queue(plan.chunks, engine.Random(), control,
                               [&outcome](std::int64_t, const ChunkTally& chunk) {
                                 outcome.tally.Add(chunk.tally);
                               });
  RunOnThreads(plan.threads, control, [&](ProgressCounter& finished) {
    std::optional<SessionWorker> worker;
    while (const std::optional<Chunk> chunk = queue.Take()) {
      ChunkTally tally = PlayedOrGivenBack(queue, *chunk, [&] {
        if (!worker) worker.emplace(engine, messages, control, finished);
        return worker->Play(*chunk, setup, options, plan.ItemsOfChunk(chunk->index));
      });
      queue.Finish(chunk->index, std::move(tally));
    }
  });
  outcome.end = queue.End();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  outcome.seconds = elapsed.count();
  return outcome;
}

}  // namespace quindo::cli
