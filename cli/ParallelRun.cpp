#include "cli/ParallelRun.h"

#include <chrono>
#include <optional>

#include "engine/GameLog.h"

namespace quindo::cli {
namespace {

// The steady clock's ticks, as the games' RunControl counts them.
constexpr std::int64_t kClockFrequency = 1'000'000'000;

// What a chunk adds to the run's statistics, and how it ended.
struct ChunkStatistics {
  GameStatistics statistics;
  RunEnd end = RunEnd::Completed;
};

using StatisticsQueue = ChunkQueue<ChunkStatistics>;

// What every playing thread shares.
struct RunShared {
  KenoGame& game;
  MessageSink& messages;
  const GameState& start;
  const RunPlan& plan;
  const PlayOptions& play;
  const RunControl& control;
  StatisticsQueue& queue;
  // The log lines of chunk 0.
  std::vector<std::string>& log;
};

// Plays games of a chunk on game: done + the games so far in counter at
// every progress point, where the interrupt stops it.
PlayResult PlayChunk(KenoGame& game, const RunShared& run, std::int64_t games, ProgressCounter& counter,
                     std::int64_t done, quindo::RunControl& control) {
  control.Progress = [&](const RunPoint& at) {
    counter.done.store(done + at.Done, std::memory_order_relaxed);
    if (Interrupted(run.control)) control.RequestStop();
  };
  PlayOptions options = run.play;
  options.Games = games;
  const PlayResult result = game.Play(options, control);
  if (result.End == RunEnd::MissingSpots) run.messages.Write(MissingSpotsMessage(game.State().SpotCount));
  return result;
}

// A thread's game for the chunks after the first: each starts from the
// run's start state without spots, statistics cleared, on its own stream.
class Worker {
 public:
  Worker(const RunShared& run, ProgressCounter& played)
      : run_(run), game_(run.game.Format(), random_), played_(played) {}

  ChunkStatistics Play(const Chunk& chunk, std::int64_t games) {
    random_ = chunk.stream;
    game_.ContinueFrom(run_.start);
    game_.ClearSelection();
    quindo::RunControl control;
    const PlayResult result = PlayChunk(game_, run_, games, played_, done_, control);
    done_ += game_.State().GamesPlayed;
    played_.done.store(done_, std::memory_order_relaxed);
    return {StatisticsOf(game_.State()), result.End};
  }

 private:
  const RunShared& run_;
  quindo::RandomSource random_;
  KenoGame game_;
  ProgressCounter& played_;
  // Games of this thread's finished chunks.
  std::int64_t done_ = 0;
};

// Chunk 0, on the run's game, with its reported games in the log; its
// statistics are the game's own.
ChunkStatistics PlayFirstChunk(const RunShared& run, ProgressCounter& played) {
  quindo::RunControl control;
  control.GameReported = [&run](extended prize, const std::vector<std::string>& variantLines) {
    const std::vector<std::string> lines = ReportedGameLines(run.game.State(), prize, variantLines, run.game.Format());
    run.log.insert(run.log.end(), lines.begin(), lines.end());
  };
  const std::int64_t games = run.plan.ItemsOfChunk(0);
  const PlayResult result = PlayChunk(run.game, run, games, played, 0, control);
  if (result.End == RunEnd::MissingSpots) {
    run.log.push_back(SkippedGamesLine(games - result.Played, run.game.State().SpotCount, run.game.Format()));
  }
  played.done.store(run.game.State().GamesPlayed, std::memory_order_relaxed);
  return {{}, result.End};
}

// One thread's loop: chunks in the queue's order until none is left. Its
// game is made on the thread, so that its memory is the thread's own.
void PlayChunks(const RunShared& run, ProgressCounter& played) {
  std::optional<Worker> worker;
  while (const std::optional<Chunk> chunk = run.queue.Take()) {
    if (chunk->index == 0) {
      run.queue.Finish(0, PlayFirstChunk(run, played));
      continue;
    }
    ChunkStatistics statistics = PlayedOrGivenBack(run.queue, *chunk, [&] {
      if (!worker) worker.emplace(run, played);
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

RunOutcome PlayRun(KenoGame& game, MessageSink& messages, const RunPlan& plan, const PlayOptions& play,
                   const RunControl& control) {
  const auto start = std::chrono::steady_clock::now();
  const GameState startState = game.State();
  // Chunk 0's statistics are the game's own; the others are added to them.
  StatisticsQueue queue(plan.chunks, game.Random(), control,
                        [&game](std::int64_t index, const ChunkStatistics& chunk) {
                          if (index > 0) game.AddStatistics(chunk.statistics);
                        });
  std::vector<std::string> chunkLog;
  const RunShared run{game, messages, startState, plan, play, control, queue, chunkLog};
  RunOnThreads(plan.threads, control, [&run](ProgressCounter& played) { PlayChunks(run, played); });
  const auto elapsed = std::chrono::steady_clock::now() - start;
  RunOutcome outcome;
  outcome.seconds = std::chrono::duration<double>(elapsed).count();
  outcome.end = queue.End();
  const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count();
  for (std::string& line : StatusLines(game.State(), game.State().GamesPlayed - startState.GamesPlayed,
                                       kClockFrequency, ticks, game.Format())) {
    outcome.log.push_back(std::move(line));
  }
  outcome.log.insert(outcome.log.end(), chunkLog.begin(), chunkLog.end());
  return outcome;
}

}  // namespace quindo::cli
