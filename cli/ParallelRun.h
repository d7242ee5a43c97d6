#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "cli/ConsoleView.h"
#include "engine/KenoEngine.h"

// A long run of games split over threads. The engine the console shows plays
// the head of the run (the 20 reported games, rounded up to whole blocks of
// spots); the rest goes in whole blocks to engines of their own, one per
// thread, each on its own stream of the generator, and their statistics are
// added into the shown engine in a fixed order. A block of spots never spans
// two threads, so every game sees the spots it would see in one long run;
// with one block per run (games per set 0, or larger than the run) the run
// stays on one thread.
namespace quindo::cli {

inline constexpr std::int64_t kReportedGames = 20;
// Fewer games per thread than this are not worth a thread.
inline constexpr std::int64_t kMinGamesPerThread = 1 << 16;

struct RunPlan {
  // Games played by the shown engine; the whole run when chunks is empty.
  std::int64_t head = 0;
  // Games of each further thread, in stream order.
  std::vector<std::int64_t> chunks;
};

// Depends on nothing but its arguments, so a seed and a thread count give
// the same games on every run.
RunPlan PlanRun(std::int64_t games, std::int32_t gamesPerSet, std::int32_t threads);

struct RunControl {
  // Set by Ctrl-C: every engine stops at its next progress point.
  const std::atomic<bool>* interrupt = nullptr;
  // Called now and then with the games played so far; may be empty.
  std::function<void(std::int64_t played)> progress;
};

struct RunOutcome {
  double seconds = 0;
  // Stopped when the interrupt ended the run before its last game;
  // MissingSpots when some engine met a game without spots.
  KenoEngine::RunEnd end = KenoEngine::RunEnd::Completed;
};

// Plays the run on engine, whose view is shown, with the block size and
// random fill of play; the plan splits its games. The engine holds the
// setup, the pay table and the player's spots; its random source is stream
// 0, and stream i is a copy of it as the head leaves it, jumped i times.
// Afterwards the engine's state and view hold the statistics and results of
// the whole run.
RunOutcome PlayRun(KenoEngine& engine, ConsoleView& view, MessageSink& messages,
                   const RunPlan& plan, const PlayOptions& play, const RunControl& control);

}  // namespace quindo::cli
