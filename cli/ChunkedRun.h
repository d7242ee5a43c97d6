#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "Library/Random.h"
#include "engine/KenoGame.h"

// A run cut into chunks of a fixed size whatever the thread count, as the
// play and session commands run theirs: chunk i plays on stream i of the
// generator (the run's stream jumped i times), threads take the chunks in
// order, and the chunks' results are taken into the run in chunk order up
// to the first that ended early. So a seed gives the same run on any number
// of threads.
namespace quindo::cli {

struct RunControl {
  // Set by Ctrl-C: every game stops at its next progress point and no
  // further chunk starts.
  const std::atomic<bool>* interrupt = nullptr;
  // Called now and then with the games (or sessions) finished so far; may
  // be empty.
  std::function<void(std::int64_t done)> progress;
};

inline bool Interrupted(const RunControl& control) {
  return control.interrupt != nullptr && control.interrupt->load(std::memory_order_relaxed);
}

// How a run of items (games or sessions) is cut into chunks.
struct ChunkPlan {
  std::int64_t items = 0;
  // Items of every chunk but the last, which takes what is left.
  std::int64_t chunkItems = 0;
  std::int64_t chunks = 1;
  // Threads that play: no more than there are chunks.
  std::int32_t threads = 1;

  std::int64_t ItemsOfChunk(std::int64_t chunk) const {
    return chunk + 1 < chunks ? chunkItems : items - chunk * chunkItems;
  }
};

// items in chunks of chunkItems (one chunk where that is all of them), on
// at most threads threads.
inline ChunkPlan PlanChunks(std::int64_t items, std::int64_t chunkItems, std::int32_t threads) {
  if (chunkItems <= 0 || chunkItems >= items) return {items, items, 1, 1};
  const std::int64_t chunks = (items + chunkItems - 1) / chunkItems;
  return {items, chunkItems, chunks,
          static_cast<std::int32_t>(std::clamp<std::int64_t>(threads, 1, chunks))};
}

// What a thread has finished, read by the progress display; a cache line of
// its own, so that the threads' stores do not slow each other down.
struct alignas(128) ProgressCounter {
  std::atomic<std::int64_t> done{0};
};

struct Chunk {
  std::int64_t index;
  quindo::RandomSource stream;
};

// Hands the chunks out in order, each with its stream, and passes their
// results to add in chunk order, up to the first chunk that ended early
// (Result::end other than Completed), which is the last one added.
template <typename Result>
class ChunkQueue {
 public:
  using Add = std::function<void(std::int64_t index, const Result& result)>;

  ChunkQueue(std::int64_t chunks, const quindo::RandomSource& stream, const RunControl& control, Add add)
      : chunks_(chunks), control_(control), add_(std::move(add)), stream_(stream) {}

  // The next chunk to play, a chunk given back first; none once all are
  // out, a chunk has ended early or the interrupt came (the first chunk is
  // always played, so that a run stopped at once stops as it does on one
  // thread).
  std::optional<Chunk> Take() {
    const std::lock_guard lock(mutex_);
    if (endedEarly_ || (next_ > 0 && Interrupted(control_))) return std::nullopt;
    if (!givenBack_.empty()) {
      const auto first = std::min_element(givenBack_.begin(), givenBack_.end(),
                                          [](const Chunk& a, const Chunk& b) { return a.index < b.index; });
      Chunk chunk = *first;
      givenBack_.erase(first);
      return chunk;
    }
    if (next_ >= chunks_) return std::nullopt;
    Chunk chunk{next_++, stream_};
    stream_.Jump();
    return chunk;
  }

  // A chunk taken but not played, for another thread to take.
  void GiveBack(const Chunk& chunk) {
    const std::lock_guard lock(mutex_);
    givenBack_.push_back(chunk);
  }

  void Finish(std::int64_t index, Result result) {
    const std::lock_guard lock(mutex_);
    if (endedEarly_) return;
    pending_.emplace(index, std::move(result));
    while (!endedEarly_ && !pending_.empty() && pending_.begin()->first == added_) {
      const Result& next = pending_.begin()->second;
      add_(added_, next);
      if (next.end != RunEnd::Completed) {
        endedEarly_ = true;
        end_ = next.end;
      }
      ++added_;
      pending_.erase(pending_.begin());
    }
    if (endedEarly_) pending_.clear();
  }

  // After every thread has finished.
  RunEnd End() const {
    if (endedEarly_) return end_;
    return added_ < chunks_ ? RunEnd::Stopped : RunEnd::Completed;
  }

 private:
  const std::int64_t chunks_;
  const RunControl& control_;
  const Add add_;
  std::mutex mutex_;
  std::int64_t next_ = 0;
  // The stream of chunk next_.
  quindo::RandomSource stream_;
  std::int64_t added_ = 0;
  bool endedEarly_ = false;
  RunEnd end_ = RunEnd::Completed;
  // Finished chunks waiting for an earlier one.
  std::map<std::int64_t, Result> pending_;
  std::vector<Chunk> givenBack_;
};

// Thrown by a thread's body that ran out of memory in a chunk and gave the
// chunk back: the thread ends, and the chunk is played on another.
struct ChunkGivenBack : std::exception {};

// The result of play() for chunk, which play makes on the thread's own
// game; out of memory gives the chunk back (ChunkGivenBack).
template <typename Result, typename Play>
Result PlayedOrGivenBack(ChunkQueue<Result>& queue, const Chunk& chunk, Play&& play) {
  try {
    return play();
  } catch (const std::bad_alloc&) {
    queue.GiveBack(chunk);
    throw ChunkGivenBack();
  }
}

// Runs body on threads threads, each with a counter of its own, and calls
// control.progress with their sum now and then from this thread until all
// have finished. Threads the system will not start leave the work to those
// it did; chunks given back are played on this thread at the end. What a
// body throws is thrown here once all have finished.
void RunOnThreads(std::int32_t threads, const RunControl& control,
                  const std::function<void(ProgressCounter&)>& body);

}  // namespace quindo::cli
