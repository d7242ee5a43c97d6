#include "cli/ParallelRun.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quindo::cli {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(200);

bool Interrupted(const RunControl& control) {
  return control.interrupt != nullptr && control.interrupt->load(std::memory_order_relaxed);
}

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

struct Chunk {
  std::int64_t index;
  quindo::RandomSource stream;
};

// Hands the chunks out in order, each with its stream, and adds their
// statistics into the shown engine in chunk order, up to the first chunk
// that ended early. Chunk 0 plays on the shown engine itself.
class ChunkQueue {
 public:
  ChunkQueue(KenoEngine& shown, const RunPlan& plan, const RunControl& control)
      : shown_(shown), plan_(plan), control_(control), stream_(shown.Random()) {}

  // The next chunk to play; none once all are out, a chunk has ended early
  // or the interrupt came (the first chunk is always played, so that a run
  // stopped at once stops as it does on one thread).
  std::optional<Chunk> Take() {
    const std::lock_guard lock(mutex_);
    if (next_ >= plan_.chunks || endedEarly_ || (next_ > 0 && Interrupted(control_))) {
      return std::nullopt;
    }
    Chunk chunk{next_++, stream_};
    stream_.Jump();
    return chunk;
  }

  void Finish(std::int64_t index, const ChunkStatistics& statistics) {
    const std::lock_guard lock(mutex_);
    if (endedEarly_) return;
    pending_.emplace(index, statistics);
    while (!endedEarly_ && !pending_.empty() && pending_.begin()->first == added_) {
      const ChunkStatistics& next = pending_.begin()->second;
      // Chunk 0's statistics are the shown engine's own.
      if (added_ > 0) Add(next);
      if (next.end != KenoEngine::RunEnd::Completed) {
        endedEarly_ = true;
        end_ = next.end;
      }
      ++added_;
      pending_.erase(pending_.begin());
    }
    if (endedEarly_) pending_.clear();
  }

  // After every thread has finished.
  KenoEngine::RunEnd End() const {
    if (endedEarly_) return end_;
    return added_ < plan_.chunks ? KenoEngine::RunEnd::Stopped : KenoEngine::RunEnd::Completed;
  }

 private:
  void Add(const ChunkStatistics& statistics) {
    scratch_.GamesPlayed = statistics.games;
    std::copy(std::begin(statistics.catchCounts), std::end(statistics.catchCounts),
              std::begin(scratch_.CatchCounts));
    scratch_.TotalPayout = statistics.totalPayout;
    scratch_.TotalWagered = statistics.totalWagered;
    scratch_.VariantCounts = statistics.variantCounts;
    shown_.AddStatistics(scratch_);
  }

  KenoEngine& shown_;
  const RunPlan& plan_;
  const RunControl& control_;
  std::mutex mutex_;
  std::int64_t next_ = 0;
  // The stream of chunk next_.
  quindo::RandomSource stream_;
  std::int64_t added_ = 0;
  bool endedEarly_ = false;
  KenoEngine::RunEnd end_ = KenoEngine::RunEnd::Completed;
  // Finished chunks waiting for an earlier one.
  std::map<std::int64_t, ChunkStatistics> pending_;
  GameState scratch_;
};

// Games a thread has played, read by the progress display; a cache line of
// its own, so that the threads' stores do not slow each other down.
struct alignas(128) PlayedCounter {
  std::atomic<std::int64_t> games{0};
};

// A thread's engine for the chunks after the first: each starts from the
// run's start state without spots, statistics cleared, on its own stream.
class Worker {
 public:
  Worker(const KenoEngine& shown, MessageSink& messages, const GameState& start,
         const PlayOptions& play, const RunControl& control, PlayedCounter& played)
      : view_(messages), engine_(view_, shown.Format(), random_), start_(start), play_(play),
        played_(played) {
    view_.SetProgressHook([this, &control] {
      played_.games.store(done_ + engine_.State().GamesPlayed, std::memory_order_relaxed);
      if (Interrupted(control)) engine_.RequestStop();
    });
  }

  ChunkStatistics Play(const Chunk& chunk, std::int64_t games) {
    random_ = chunk.stream;
    engine_.ContinueFrom(start_);
    engine_.ClearSelection();
    PlayOptions options = play_;
    options.Games = games;
    const KenoEngine::RunEnd end = engine_.Play(options);
    done_ += engine_.State().GamesPlayed;
    played_.games.store(done_, std::memory_order_relaxed);
    return StatisticsOf(engine_.State(), end);
  }

 private:
  ConsoleView view_;
  quindo::RandomSource random_;
  KenoEngine engine_;
  const GameState& start_;
  const PlayOptions& play_;
  PlayedCounter& played_;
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
  ChunkQueue& queue;
};

ChunkStatistics PlayFirstChunk(const RunShared& run, PlayedCounter& played) {
  run.shownView.SetProgressHook([&run, &played] {
    played.games.store(run.shown.State().GamesPlayed, std::memory_order_relaxed);
    if (Interrupted(run.control)) run.shown.RequestStop();
  });
  PlayOptions options = run.play;
  options.Games = run.plan.GamesOfChunk(0);
  const KenoEngine::RunEnd end = run.shown.Play(options);
  run.shownView.SetProgressHook({});
  played.games.store(run.shown.State().GamesPlayed, std::memory_order_relaxed);
  return StatisticsOf(run.shown.State(), end);
}

// One thread's loop: chunks in the queue's order until none is left. Its
// engine is made on the thread, so that its memory is the thread's own.
void PlayChunks(const RunShared& run, PlayedCounter& played) {
  std::optional<Worker> worker;
  while (const std::optional<Chunk> chunk = run.queue.Take()) {
    if (chunk->index == 0) {
      run.queue.Finish(0, PlayFirstChunk(run, played));
      continue;
    }
    if (!worker) worker.emplace(run.shown, run.messages, run.start, run.play, run.control, played);
    run.queue.Finish(chunk->index, worker->Play(*chunk, run.plan.GamesOfChunk(chunk->index)));
  }
}

// Runs the threads and reports progress from this one until all have
// finished.
void PlayOnThreads(const RunShared& run) {
  std::vector<PlayedCounter> played(static_cast<std::size_t>(run.plan.threads));
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t running = played.size();
  std::vector<std::jthread> threads;
  for (PlayedCounter& counter : played) {
    threads.emplace_back([&] {
      PlayChunks(run, counter);
      const std::lock_guard lock(mutex);
      --running;
      finished.notify_one();
    });
  }
  std::unique_lock lock(mutex);
  while (!finished.wait_for(lock, kProgressInterval, [&] { return running == 0; })) {
    if (!run.control.progress) continue;
    std::int64_t games = 0;
    for (const PlayedCounter& counter : played) games += counter.games.load(std::memory_order_relaxed);
    run.control.progress(games);
  }
}

}  // namespace

RunPlan PlanRun(std::int64_t games, std::int64_t gamesPerSet, std::int32_t threads) {
  RunPlan plan{games, games, 1, 1};
  const std::int64_t block = gamesPerSet < 0 ? -gamesPerSet : gamesPerSet;
  if (block == 0 || block >= games) return plan;
  const std::int64_t chunkGames = (kChunkGames + block - 1) / block * block;
  if (chunkGames >= games) return plan;
  plan.chunkGames = chunkGames;
  plan.chunks = (games + chunkGames - 1) / chunkGames;
  plan.threads = static_cast<std::int32_t>(std::clamp<std::int64_t>(threads, 1, plan.chunks));
  return plan;
}

RunOutcome PlayRun(KenoEngine& engine, ConsoleView& view, MessageSink& messages,
                   const RunPlan& plan, const PlayOptions& play, const RunControl& control) {
  const auto start = std::chrono::steady_clock::now();
  const std::int64_t frequency = view.PerformanceFrequency();
  const std::int64_t counterStart = view.PerformanceCounter();
  const GameState startState = engine.State();
  ChunkQueue queue(engine, plan, control);
  PlayOnThreads({engine, view, messages, startState, plan, play, control, queue});
  if (plan.chunks > 1) {
    engine.WriteRunResults(engine.State().GamesPlayed, frequency, counterStart);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), queue.End()};
}

}  // namespace quindo::cli
