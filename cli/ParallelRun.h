#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/ChunkedRun.h"
#include "cli/Messages.h"
#include "engine/KenoGame.h"

// A long run of games split into chunks of a fixed size, whatever the
// thread count. Chunk i plays on stream i of the generator: the seeded
// stream as the run starts, jumped i times. Chunk 0 is played by the run's
// game and holds the 20 reported games; every further chunk starts from the
// state the run started from, without spots, on a game of its thread's
// own. Threads take the chunks in order and their statistics are added
// into the run's game in chunk order, so a seed gives the same games, catch
// counts and payouts on any number of threads. A chunk is a whole number of
// blocks of spots, so every block starts where it starts in one long run;
// with one block per run (games per set 0, or at least the run) the run is
// one chunk.
namespace quindo::cli {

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
  RunEnd end = RunEnd::Completed;
  // The results log as the window shows it: the status block of the run,
  // then the reported games of chunk 0 and, when chunk 0 lacked spots, the
  // line on the games it skipped.
  std::vector<std::string> log;
};

// Plays the run on game with the block size and random fill of play; the
// plan splits its games. The game holds the setup, the pay table and the
// player's spots; its random source is stream 0. Afterwards the game's
// statistics are those of the run: of every chunk up to the first that
// ended early, which is the last one added, so that a run that ends early
// reports the games before its end on any thread count.
RunOutcome PlayRun(KenoGame& game, MessageSink& messages, const RunPlan& plan, const PlayOptions& play,
                   const RunControl& control);

}  // namespace quindo::cli
