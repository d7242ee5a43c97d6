#include "cli/ChunkedRun.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <system_error>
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
  // What the first body to fail threw, thrown again here once all are done.
  std::exception_ptr failure;
  bool givenBack = false;
  const auto run = [&](ProgressCounter& counter) {
    try {
      body(counter);
    } catch (const ChunkGivenBack&) {
      const std::lock_guard lock(mutex);
      givenBack = true;
    } catch (...) {
      const std::lock_guard lock(mutex);
      if (!failure) failure = std::current_exception();
    }
    const std::lock_guard lock(mutex);
    --running;
    finished.notify_one();
  };
  std::vector<std::jthread> started;
  started.reserve(counters.size());
  for (ProgressCounter& counter : counters) {
    try {
      started.emplace_back(run, std::ref(counter));
    } catch (const std::system_error&) {
      // The system gives no more threads: those started share the chunks
      // (the results do not depend on their number); with none, this one
      // plays them.
      const std::lock_guard lock(mutex);
      running -= counters.size() - started.size();
      break;
    }
  }
  if (started.empty()) {
    running = 1;
    run(counters.front());
  }
  std::unique_lock lock(mutex);
  while (!finished.wait_for(lock, kProgressInterval, [&] { return running == 0; })) {
    if (!control.progress) continue;
    std::int64_t done = 0;
    for (const ProgressCounter& counter : counters) done += counter.done.load(std::memory_order_relaxed);
    control.progress(done);
  }
  lock.unlock();
  started.clear();
  if (failure) std::rethrow_exception(failure);
  if (!givenBack) return;
  // With the other threads' memory free again.
  try {
    body(counters.front());
  } catch (const ChunkGivenBack&) {
    throw std::bad_alloc();
  }
}

}  // namespace quindo::cli
