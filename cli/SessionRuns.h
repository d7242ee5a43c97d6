#pragma once

#include <cstdint>

#include "cli/ChunkedRun.h"
#include "cli/Messages.h"
#include "engine/KenoGame.h"
#include "engine/SessionSimulation.h"

// Simulated sessions on several threads: the sessions are cut into chunks
// of a fixed number of sessions, which depends on the games per session
// only; each chunk plays its sessions with PlaySessions on a game of its
// thread's own, started from the run's game's state, on its own stream
// (ChunkedRun.h), and the chunks' tallies are added in chunk order. So a
// seed gives the same sessions on any number of threads.
namespace quindo::cli {

// Games a chunk plays at most: its sessions times the games per session.
inline constexpr std::int64_t kChunkSessionGames = 1 << 18;

using SessionPlan = ChunkPlan;

// The chunks depend on sessions and gamesPerSession only; threads only on
// how many may play at once.
SessionPlan PlanSessions(std::int64_t sessions, std::int64_t gamesPerSession, std::int32_t threads);

struct SessionOutcome {
  double seconds = 0;
  // Stopped when the interrupt ended the run before its last session.
  RunEnd end = RunEnd::Completed;
  // The sessions of every chunk up to the first that ended early.
  SessionTally tally;
};

// Simulates the plan's sessions of setup on game's setup, pay table and
// spots (all of them chosen unless options.NewSpotsPerSession); the
// game's random source is stream 0 and its state stays as it was.
SessionOutcome SimulateSessions(KenoGame& game, MessageSink& messages, const SessionPlan& plan,
                                const SessionSetup& setup, const SessionPlayOptions& options,
                                const RunControl& control);

}  // namespace quindo::cli
