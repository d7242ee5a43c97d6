/*
 * Plays simulated sessions on several threads and folds their tallies into one outcome.
 * SimulateSessions puts the chunks in a queue; each thread takes them one at a time, plays them on
 * its own SessionWorker and hands the tally back with Finish. The game passed in is not played on:
 * it lends its format, state and random stream, so it must stay unchanged while the threads run.
 */
#include "cli/SessionRuns.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/GameLog.h"

namespace quindo::cli {
namespace {

struct ChunkTally {
  SessionTally tally;
  RunEnd end = RunEnd::Completed;
};

// A thread's game: each chunk starts from the run's game's state on its
// own stream.
class SessionWorker {
 public:
  SessionWorker(const KenoGame& shown, MessageSink& messages, const RunControl& control,
                ProgressCounter& finished)
      : game_(shown.Format(), random_), start_(shown.State()), messages_(messages), control_(control),
        finished_(finished) {}

  ChunkTally Play(const Chunk& chunk, const SessionSetup& setup, SessionPlayOptions options,
                  std::int64_t sessions) {
    random_ = chunk.stream;
    // Set back for every chunk, so that a chunk's sessions do not depend on which chunks this
    // thread played before.
    game_.ContinueFrom(start_);
    options.Sessions = sessions;
    quindo::RunControl control;
    control.Progress = [&](const RunPoint& at) {
      finished_.done.store(done_ + at.Done, std::memory_order_relaxed);
      if (Interrupted(control_)) control.RequestStop();
    };
    SessionRun run = game_.PlaySessions(setup, options, control);
    if (run.End == RunEnd::MissingSpots) messages_.Write(MissingSpotsMessage(game_.State().SpotCount));
    // Counts the sessions played, not those asked for, and is read before the tally is moved out
    // below.
    done_ += run.Tally.Sessions;
    finished_.done.store(done_, std::memory_order_relaxed);
    return {std::move(run.Tally), run.End};
  }

 private:
  quindo::RandomSource random_;
  KenoGame game_;
  const GameState& start_;
  MessageSink& messages_;
  const RunControl& control_;
  ProgressCounter& finished_;
  // Sessions of this thread's finished chunks.
  std::int64_t done_ = 0;
};

}  // namespace

SessionPlan PlanSessions(std::int64_t sessions, std::int64_t gamesPerSession, std::int32_t threads) {
  // 262144 games at 100 games a session give 2621 sessions a chunk, at 100000 games 2; sessions
  // longer than the chunk size still get a chunk of one.
  const std::int64_t chunkSessions =
      std::max<std::int64_t>(1, kChunkSessionGames / std::max<std::int64_t>(gamesPerSession, 1));
  return PlanChunks(sessions, chunkSessions, threads);
}

SessionOutcome SimulateSessions(KenoGame& game, MessageSink& messages, const SessionPlan& plan,
                                const SessionSetup& setup, const SessionPlayOptions& options,
                                const RunControl& control) {
  const auto start = std::chrono::steady_clock::now();
  SessionOutcome outcome;
  ChunkQueue<ChunkTally> queue(plan.chunks, game.Random(), control,
                               [&outcome](std::int64_t, const ChunkTally& chunk) {
                                 outcome.tally.Add(chunk.tally);
                               });
  RunOnThreads(plan.threads, control, [&](ProgressCounter& finished) {
    std::optional<SessionWorker> worker;
    while (const std::optional<Chunk> chunk = queue.Take()) {
      ChunkTally tally = PlayedOrGivenBack(queue, *chunk, [&] {
        // Made at the thread's first chunk and kept for the later ones, so a thread that gets no
        // chunk builds no game.
        if (!worker) worker.emplace(game, messages, control, finished);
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
