/*
 * Runs one body on several threads while the calling thread wakes at intervals to add up their
 * counters for the progress callback, until the last thread has counted itself out.
 */
#include "cli/ChunkedRun.h"

#include <chrono>
#include <condition_variable>
#include <thread>
#include <vector>

namespace quindo::cli {
namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(200);

}  // namespace

void RunOnThreads(std::int32_t threads, const RunControl& control,
                  const std::function<void(ProgressCounter&)>& body) {
  std::vector<ProgressCounter> counters(static_cast<std::size_t>(threads));
  std::mutex mutex;
  std::condition_variable finished;
  std::size_t running = counters.size();
  // Declared after the counters, mutex and condition, so the threads are joined before those are
  // destroyed.
  std::vector<std::jthread> started;
  for (ProgressCounter& counter : counters) {
    started.emplace_back([&] {
      body(counter);
      const std::lock_guard lock(mutex);
      --running;
      finished.notify_one();
    });
  }
  std::unique_lock lock(mutex);
  while (!finished.wait_for(lock, kProgressInterval, [&] { return running == 0; })) {
    // Without a callback the loop only waits.
    if (!control.progress) continue;
    std::int64_t done = 0;
    for (const ProgressCounter& counter : counters) done += counter.done.load(std::memory_order_relaxed);
    control.progress(done);
  }
}

}  // namespace quindo::cli
