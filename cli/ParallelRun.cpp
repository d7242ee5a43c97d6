#include "cli/ParallelRun.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace quindo::cli {
namespace {

// What a chunk adds to the run's statistics, and how it ended.
struct ChunkStatistics {
  std::int64_t games = 0;
  std::int64_t catchCounts[kMaxSpotCount + 1] = {};
  extended totalPayout = 0;
  extended totalWagered = 0;
  VariantStatistics variantCounts;
  KenoEngine::RunEnd end = KenoEngine::RunEnd::Completed;
};

ChunkStatistics StatisticsOf(const GameState& state, KenoEngine::RunEnd end) {
  ChunkStatistics statistics;
  statistics.games = state.GamesPlayed;
  std::copy(std::begin(state.CatchCounts), std::end(state.CatchCounts),
            std::begin(statistics.catchCounts));
  statistics.totalPayout = state.TotalPayout;
  statistics.totalWagered = state.TotalWagered;
  statistics.variantCounts = state.VariantCounts;
  statistics.end = end;
  return statistics;
}

// Adds the chunks after the first into the shown engine's statistics;
// chunk 0's are the shown engine's own.
class StatisticsAdder {
 public:
  explicit StatisticsAdder(KenoEngine& shown) : shown_(shown) {}

  void operator()(std::int64_t index, const ChunkStatistics& statistics) {
    if (index == 0) return;
    scratch_.GamesPlayed = statistics.games;
    std::copy(std::begin(statistics.catchCounts), std::end(statistics.catchCounts),
              std::begin(scratch_.CatchCounts));
    scratch_.TotalPayout = statistics.totalPayout;
    scratch_.TotalWagered = statistics.totalWagered;
    scratch_.VariantCounts = statistics.variantCounts;
    shown_.Game().AddStatistics(scratch_);
  }

 private:
  KenoEngine& shown_;
  GameState scratch_;
};

using StatisticsQueue = ChunkQueue<ChunkStatistics>;

// A thread's engine for the chunks after the first: each starts from the
// run's start state without spots, statistics cleared, on its own stream.
class Worker {
 public:
  Worker(const KenoEngine& shown, MessageSink& messages, const GameState& start,
         const PlayOptions& play, const RunControl& control, ProgressCounter& played)
      : view_(messages), engine_(view_, shown.Format(), random_), start_(start), play_(play),
        played_(played) {
    view_.SetProgressHook([this, &control] {
      played_.done.store(done_ + engine_.State().GamesPlayed, std::memory_order_relaxed);
      if (Interrupted(control)) engine_.RequestStop();
    });
  }

  ChunkStatistics Play(const Chunk& chunk, std::int64_t games) {
    random_ = chunk.stream;
    engine_.Game().ContinueFrom(start_);
    engine_.ClearSelection();
    PlayOptions options = play_;
    options.Games = games;
    const KenoEngine::RunEnd end = engine_.Play(options);
    done_ += engine_.State().GamesPlayed;
    played_.done.store(done_, std::memory_order_relaxed);
    return StatisticsOf(engine_.State(), end);
  }

 private:
  ConsoleView view_;
  quindo::RandomSource random_;
  KenoEngine engine_;
  const GameState& start_;
  const PlayOptions& play_;
  ProgressCounter& played_;
  // Games of this thread's finished chunks.
  std::int64_t done_ = 0;
};

// What every playing thread shares.
struct RunShared {
  KenoEngine& shown;
  ConsoleView& shownView;
  MessageSink& messages;
  const GameState& start;
  const RunPlan& plan;
  const PlayOptions& play;
  const RunControl& control;
  StatisticsQueue& queue;
};

ChunkStatistics PlayFirstChunk(const RunShared& run, ProgressCounter& played) {
  run.shownView.SetProgressHook([&run, &played] {
    played.done.store(run.shown.State().GamesPlayed, std::memory_order_relaxed);
    if (Interrupted(run.control)) run.shown.RequestStop();
  });
  PlayOptions options = run.play;
  options.Games = run.plan.ItemsOfChunk(0);
  const KenoEngine::RunEnd end = run.shown.Play(options);
  run.shownView.SetProgressHook({});
  played.done.store(run.shown.State().GamesPlayed, std::memory_order_relaxed);
  return StatisticsOf(run.shown.State(), end);
}

// One thread's loop: chunks in the queue's order until none is left. Its
// engine is made on the thread, so that its memory is the thread's own.
void PlayChunks(const RunShared& run, ProgressCounter& played) {
  std::optional<Worker> worker;
  while (const std::optional<Chunk> chunk = run.queue.Take()) {
    if (chunk->index == 0) {
      run.queue.Finish(0, PlayFirstChunk(run, played));
      continue;
    }
    ChunkStatistics statistics = PlayedOrGivenBack(run.queue, *chunk, [&] {
      if (!worker) worker.emplace(run.shown, run.messages, run.start, run.play, run.control, played);
      return worker->Play(*chunk, run.plan.ItemsOfChunk(chunk->index));
    });
    run.queue.Finish(chunk->index, std::move(statistics));
  }
}

}  // namespace

RunPlan PlanRun(std::int64_t games, std::int64_t gamesPerSet, std::int32_t threads) {
  const std::int64_t block = gamesPerSet < 0 ? -gamesPerSet : gamesPerSet;
  // One set of spots for the whole run: one chunk.
  if (block == 0 || block >= games) return PlanChunks(games, games, threads);
  return PlanChunks(games, (kChunkGames + block - 1) / block * block, threads);
}

RunOutcome PlayRun(KenoEngine& engine, ConsoleView& view, MessageSink& messages,
                   const RunPlan& plan, const PlayOptions& play, const RunControl& control) {
  const auto start = std::chrono::steady_clock::now();
  const std::int64_t frequency = view.PerformanceFrequency();
  const std::int64_t counterStart = view.PerformanceCounter();
  const GameState startState = engine.State();
  StatisticsQueue queue(plan.chunks, engine.Random(), control, StatisticsAdder(engine));
  const RunShared run{engine, view, messages, startState, plan, play, control, queue};
  RunOnThreads(plan.threads, control, [&run](ProgressCounter& played) { PlayChunks(run, played); });
  if (plan.chunks > 1) {
    engine.WriteRunResults(engine.State().GamesPlayed, frequency, counterStart);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), queue.End()};
}

}  // namespace quindo::cli
