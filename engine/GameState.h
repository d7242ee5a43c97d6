#pragma once

#include <cstdint>
#include <string>

#include "Library/Extended.h"
#include "engine/PayVariants.h"
#include "engine/SetupRanges.h"
#include "engine/VariantStatistics.h"

namespace quindo {

// The one record of the simulator's state, owned by the game (KenoGame).
// Plain data: the game's commands read and write its fields; every other
// layer reads it through State() and changes it only through the commands.
//
// Index bases: arrays indexed by a number of the pool (Selected, Drawn) or by
// a position (Numbers, SpotList) run from 1 and keep an unused element 0;
// arrays indexed by a count (CatchCounts, both indexes of PayTable) run from 0.

// One outcome of the pay table: k of s spots caught.
struct PayEntry {
  // Money paid on a bet of 1; 0 pays nothing.
  extended Payout = 0;
  // Probability of exactly this catch under the current setup, in 0 .. 1.
  extended Probability = 0;
};

// Payouts for a bet of 1, indexed [spots][catches] as GameState::PayTable.
using PayoutTable = extended[kMaxSpotCount + 1][kMaxSpotCount + 1];

struct GameState {
  // --- Setup: written by the setup step (KenoGame::SetUp) only ---
  // The pool is 1 .. PoolSize (20 .. 100; 0 before the first setup).
  std::int32_t PoolSize = 0;
  // Distinct numbers drawn per game, 1 .. 50, never above PoolSize.
  std::int32_t DrawSize = 0;
  // Spots played per game, 0 .. 20. May exceed DrawSize when raised after
  // the draw: catches above DrawSize then never occur.
  std::int32_t SpotCount = 0;

  // --- Pay table ---
  // PayTable[spots][catches]; only entries with catches <= spots mean
  // anything. Probabilities of spots 0 .. SpotCount belong to the current
  // setup; rows above SpotCount keep whatever they last held.
  PayEntry PayTable[kMaxSpotCount + 1][kMaxSpotCount + 1] = {};
  // The variants the pay table switches on (plain when none): they always
  // make sense for the setup (VariantProblem is empty). Taken over with the
  // pay table's payouts; the setup step's rebuilt default table has none.
  PayVariants Variants;
  // Full path of the pay table file last loaded or saved; empty until then.
  std::string PayoutFileName;
  // The editor lacks records of PayoutFileName that its load could not
  // read, so that Save would write over them: Save asks first.
  bool PayoutFileMissesRecords = false;
  // The pay table text changed since the pay table page was last entered.
  bool PayTableChanged = false;

  // --- Player's spots ---
  // Selected[n] (n = 1 .. 100): n is one of the player's spots. Exactly
  // SelectedCount entries are true, all within 1 .. PoolSize.
  bool Selected[kMaxPoolSize + 1] = {};
  // SpotList[1 .. SelectedCount]: the selected numbers in order of choice,
  // each once. Entries beyond SelectedCount are stale.
  std::int32_t SpotList[kMaxSpotCount + 1] = {};
  // 0 .. SpotCount.
  std::int32_t SelectedCount = 0;

  // --- Latest game ---
  // Numbers[1 .. PoolSize] is a permutation of 1 .. PoolSize after the setup
  // step (which writes the identity); games only swap entries. The draw of a
  // game is Numbers[1 .. DrawSize].
  std::int32_t Numbers[kMaxPoolSize + 1] = {};
  // Drawn[n] (n = 1 .. 100): n was drawn in the latest game.
  bool Drawn[kMaxPoolSize + 1] = {};
  // Catches of the latest game, 0 .. min(SpotCount, DrawSize).
  std::int32_t HitCount = 0;

  // --- Statistics since the last clear, always cleared together ---
  // GamesPlayed is the sum of CatchCounts[0 .. 20]; TotalPayout the sum of
  // the payouts (the prizes, in bets, with the variants) of the same games
  // and TotalWagered the bets they cost (one a game in the plain game). 64-bit
  // so that no run overflows them.
  std::int64_t GamesPlayed = 0;
  std::int64_t CatchCounts[kMaxSpotCount + 1] = {};
  extended TotalPayout = 0;
  extended TotalWagered = 0;
  // What the variants drew in the same games.
  VariantStatistics VariantCounts;
};

// The statistics of a state as one value that adds up: what a chunk of a
// run played elsewhere brings to the run.
struct GameStatistics {
  std::int64_t GamesPlayed = 0;
  std::int64_t CatchCounts[kMaxSpotCount + 1] = {};
  extended TotalPayout = 0;
  extended TotalWagered = 0;
  VariantStatistics VariantCounts;
};
GameStatistics StatisticsOf(const GameState& state);

// Checks the invariants above that a state after the first setup step keeps
// (setup ranges, draw within the pool, the selection, Numbers a permutation
// of the pool, HitCount's bound, GamesPlayed the sum of CatchCounts, the
// variants making sense for the setup).
// Returns a description of the first broken one, or an empty string.
std::string CheckInvariants(const GameState& state);

// The ticket's prize for catches of the state's SpotCount under its pay
// table and variants (the jackpot cell paying the meter).
TicketPrize TicketPrizeOf(const GameState& state, std::int32_t catches);

}  // namespace quindo
