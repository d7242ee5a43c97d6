#include "cli/ParallelRun.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace quindo::cli {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(200);

bool Interrupted(const RunControl& control) {
  return control.interrupt != nullptr && control.interrupt->load();
}

// One further thread's engine: a copy of the shown engine's state after its
// head, statistics cleared, the same settings of play, its own stream.
class Worker {
 public:
  Worker(const KenoEngine& shown, MessageSink& messages, const quindo::RandomSource& stream,
         const PlayOptions& play, const RunControl& control)
      : view_(messages), random_(stream), engine_(view_, shown.Format(), random_), play_(play) {
    engine_.ContinueFrom(shown.State());
    view_.SetProgressHook([this, &control] {
      played_.store(engine_.State().GamesPlayed, std::memory_order_relaxed);
      if (Interrupted(control)) engine_.RequestStop();
    });
  }

  void Play(std::int64_t games) {
    PlayOptions chunk = play_;
    chunk.Games = games;
    end_ = engine_.Play(chunk);
    played_.store(engine_.State().GamesPlayed, std::memory_order_relaxed);
  }

  KenoEngine::RunEnd End() const { return end_; }

  std::int64_t Played() const { return played_.load(std::memory_order_relaxed); }
  const GameState& State() const { return engine_.State(); }

 private:
  ConsoleView view_;
  quindo::RandomSource random_;
  KenoEngine engine_;
  PlayOptions play_;
  std::atomic<std::int64_t> played_{0};
  KenoEngine::RunEnd end_ = KenoEngine::RunEnd::Completed;
};

// How a run ended from how its parts did: a part without spots outweighs a
// stop, which outweighs completion.
KenoEngine::RunEnd Combined(KenoEngine::RunEnd a, KenoEngine::RunEnd b) {
  using enum KenoEngine::RunEnd;
  if (a == MissingSpots || b == MissingSpots) return MissingSpots;
  return a == Stopped || b == Stopped ? Stopped : Completed;
}

// Runs the workers on threads of their own and reports progress from this
// one until all have finished.
void PlayWorkers(std::vector<std::unique_ptr<Worker>>& workers, const RunPlan& plan,
                 std::int64_t headPlayed, const RunControl& control) {
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t running = workers.size();
  std::vector<std::jthread> threads;
  for (std::size_t i = 0; i < workers.size(); ++i) {
    threads.emplace_back([&, i] {
      workers[i]->Play(plan.chunks[i]);
      const std::lock_guard lock(mutex);
      --running;
      finished.notify_one();
    });
  }
  std::unique_lock lock(mutex);
  while (!finished.wait_for(lock, kProgressInterval, [&] { return running == 0; })) {
    if (!control.progress) continue;
    std::int64_t played = headPlayed;
    for (const auto& worker : workers) played += worker->Played();
    control.progress(played);
  }
}

}  // namespace

RunPlan PlanRun(std::int64_t games, std::int32_t gamesPerSet, std::int32_t threads) {
  RunPlan plan{games, {}};
  const std::int64_t block = std::abs(static_cast<std::int64_t>(gamesPerSet));
  if (threads < 2 || block == 0) return plan;
  const std::int64_t head = std::min(games, (kReportedGames + block - 1) / block * block);
  const std::int64_t blocks = (games - head) / block;
  const std::int64_t count =
      std::min<std::int64_t>({threads, blocks, blocks * block / kMinGamesPerThread});
  if (count < 2) return plan;
  plan.head = head;
  for (std::int64_t i = 0; i < count; ++i) {
    plan.chunks.push_back((blocks / count + (i < blocks % count ? 1 : 0)) * block);
  }
  plan.chunks.back() += (games - head) % block;
  return plan;
}

RunOutcome PlayRun(KenoEngine& engine, ConsoleView& view, MessageSink& messages,
                   const RunPlan& plan, const PlayOptions& play, const RunControl& control) {
  const auto start = std::chrono::steady_clock::now();
  auto lastProgress = start;
  view.SetProgressHook([&] {
    if (Interrupted(control)) engine.RequestStop();
    const auto now = std::chrono::steady_clock::now();
    if (control.progress && now - lastProgress >= kProgressInterval) {
      lastProgress = now;
      control.progress(engine.State().GamesPlayed);
    }
  });
  const std::int64_t frequency = view.PerformanceFrequency();
  const std::int64_t counterStart = view.PerformanceCounter();
  PlayOptions head = play;
  head.Games = plan.head;
  KenoEngine::RunEnd end = engine.Play(head);
  // A stop asked for between the head's last progress point and its end.
  if (end == KenoEngine::RunEnd::Completed && !plan.chunks.empty() && Interrupted(control)) {
    end = KenoEngine::RunEnd::Stopped;
  }
  if (!plan.chunks.empty() && end == KenoEngine::RunEnd::Completed) {
    std::vector<std::unique_ptr<Worker>> workers;
    quindo::RandomSource stream = engine.Random();
    for (std::size_t i = 0; i < plan.chunks.size(); ++i) {
      stream.Jump();
      workers.push_back(std::make_unique<Worker>(engine, messages, stream, play, control));
    }
    PlayWorkers(workers, plan, engine.State().GamesPlayed, control);
    for (const auto& worker : workers) {
      engine.AddStatistics(worker->State());
      end = Combined(end, worker->End());
    }
    engine.WriteRunResults(engine.State().GamesPlayed, frequency, counterStart);
  }
  view.SetProgressHook({});
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), end};
}

}  // namespace quindo::cli
