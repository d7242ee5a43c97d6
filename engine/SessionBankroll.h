#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "Library/Extended.h"
#include "engine/GameState.h"
#include "engine/Session.h"

// The bankroll a player needs: the smallest bankroll in whole cents whose
// exact chance of ruin is at most a target, for a bet and a number of games.
// The chance of ruin can only fall as the bankroll grows (a larger bankroll
// is ruined on no sequence of games that spares a smaller one), so a search
// by halving finds it.
namespace quindo {

struct BankrollNeeded {
  // The target, in (0, 1).
  extended TargetRuin = 0;
  std::int64_t BankrollCents = 0;
  double PRuinAtNeeded = 0;
  // One cent less; none where the bankroll found is what a game costs (the
  // bet on a plain table), the least a session starts with.
  std::optional<double> PRuinBelowNeeded;
};

struct BankrollSearch {
  // Set when the search found the bankroll: the figures of a session that
  // starts with it are in Analysis.
  std::optional<BankrollNeeded> Found;
  // Where nothing was found: why, in one line (Analysis.Stopped after a stop).
  SessionAnalysis Analysis;
};

// Searches bankrolls from what a game costs up to kMaxSessionCents. setup's bankroll
// is not read; it has no win goal or stop-loss. Once stop is set, the
// search ends Stopped.
BankrollSearch FindBankrollNeeded(const GameState& state, const SessionSetup& setup, extended targetRuin,
                                  const std::atomic<bool>* stop = nullptr);
// The same for any game, given for setup's bet.
BankrollSearch FindBankrollNeeded(const SessionGame& game, const SessionSetup& setup, extended targetRuin,
                                  const std::atomic<bool>* stop = nullptr);

}  // namespace quindo
