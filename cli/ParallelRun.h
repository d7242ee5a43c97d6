#pragma once

#include <cstdint>

#include "cli/ChunkedRun.h"
#include "cli/ConsoleView.h"
#include "engine/KenoEngine.h"

// A long run of games split into chunks of a fixed size, whatever the
// thread count. Chunk i plays on stream i of the generator: the seeded
// stream as the run starts, jumped i times. Chunk 0 is played by the engine
// the console shows and holds the 20 reported games; every further chunk
// starts from the state the run started from, without spots, on an engine
// of its thread's own. Threads take the chunks in order and their
// statistics are added in chunk order, so a seed gives the same games,
// catch counts and payouts on any number of threads. A chunk is a whole
// number of blocks of spots, so every block starts where it starts in one
// long run; with one block per run (games per set 0, or at least the run)
// the run is one chunk.
namespace quindo::cli {

inline constexpr std::int64_t kReportedGames = 20;
// Games of a chunk before rounding up to whole blocks of spots: long enough
// that starting a chunk costs nothing next to its games, short enough that
// the threads finish close together.
inline constexpr std::int64_t kChunkGames = 1 << 18;

using RunPlan = ChunkPlan;

// The chunks depend on games and gamesPerSet only; threads only on how many
// may play at once.
RunPlan PlanRun(std::int64_t games, std::int64_t gamesPerSet, std::int32_t threads);

struct RunOutcome {
  double seconds = 0;
  // Stopped when the interrupt ended the run before its last game;
  // MissingSpots when a chunk met a game without spots.
  KenoEngine::RunEnd end = KenoEngine::RunEnd::Completed;
};

// Plays the run on engine, whose view is shown, with the block size and
// random fill of play; the plan splits its games. The engine holds the
// setup, the pay table and the player's spots; its random source is stream
// 0. Afterwards the engine's state and view hold the statistics and results
// of the run: of every chunk up to the first that ended early, which is the
// last one added, so that a run that ends early reports the games before
// its end on any thread count.
RunOutcome PlayRun(KenoEngine& engine, ConsoleView& view, MessageSink& messages,
                   const RunPlan& plan, const PlayOptions& play, const RunControl& control);

}  // namespace quindo::cli
