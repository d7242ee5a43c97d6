#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/GameState.h"

// Sessions: an evening of games on the current setup and pay table. A
// session starts with a bankroll and bets the same amount on each game, for
// at most a given number of games. Money is in whole cents: each game costs
// the bet and pays the bet times the payout (per 1 bet) rounded to the
// nearest cent, halves up (with variants, a game costs its bets and pays
// its prize in bets the same way). Before each game, a bankroll below what
// a game costs ends the session: ruin; then, where the player set them, a bankroll at the win
// goal or more ends it at its goal, and one at the stop-loss or less at its
// stop-loss. A session that plays all its games ends none of these ways,
// whatever it ends with.
namespace quindo {

inline constexpr std::int64_t kMaxSessionGames = 100'000;
// $10,000,000.00.
inline constexpr std::int64_t kMaxSessionCents = 1'000'000'000;

struct SessionSetup {
  // A session without a win goal or a stop-loss.
  constexpr SessionSetup(std::int64_t bankrollCents = 10'000, std::int64_t betCents = 100, std::int64_t games = 1'000)
      : BankrollCents(bankrollCents), BetCents(betCents), Games(games) {}
  std::int64_t BankrollCents;
  std::int64_t BetCents;
  std::int64_t Games;
  // Above the bankroll; none: no win goal.
  std::optional<std::int64_t> StopWinCents;
  // From 0 to below the bankroll; none: no stop-loss.
  std::optional<std::int64_t> StopLossCents;
  friend bool operator==(const SessionSetup&, const SessionSetup&) = default;
};

// Why the setup is not a session (a bet above the bankroll, amounts out of
// range, too many games), or empty.
std::string SessionSetupError(const SessionSetup& setup);

// A prize in bets as cents for the bet: rounded to the nearest cent, halves
// up, and kept within +-$10^11.
std::int64_t SessionPrizeCents(std::int64_t betCents, extended prizeInBets);

// What a game pays in cents for the bet, by catch count 0 .. SpotCount, on
// the plain payouts of the pay table.
std::vector<std::int64_t> SessionPays(const GameState& state, std::int64_t betCents);

// What a game costs in cents: the bet times the bets a game of the pay
// table costs (BetsPerGame: a combination bet's bets, a multiplier's extra
// cost), rounded as prizes are. A session is ruined once its bankroll is
// below this.
std::int64_t SessionGameCost(const GameState& state, std::int64_t betCents);

// One way a game can go: the change of the bankroll in cents (the prize less
// the game's cost) and its probability; Top where the game caught
// TopPrizeCatch.
struct GameOutcomeCents {
  std::int64_t ChangeCents = 0;
  double Probability = 0;
  bool Top = false;
};

// Every way a game can go for the bet: by catch count and, with variants,
// by multiplier, whether the bonus ball is a catch and the eggs drawn (a
// jackpot pays its meter as it stands); none of probability 0.
std::vector<GameOutcomeCents> SessionOutcomes(const GameState& state, std::int64_t betCents);

// Why sessions of the setup cannot be played on the game, or empty: a game
// that costs more than the bankroll.
std::string SessionGameError(const GameState& state, const SessionSetup& setup);
// The same for a game that costs costCents.
std::string SessionCostError(std::int64_t costCents, const SessionSetup& setup);

// The catch count whose prize is the highest, the highest such count where
// several pay the same; only counts that can occur take part.
std::int32_t TopPrizeCatch(const GameState& state);

// A game as a session plays it for one bet: every way it can go, what it
// costs in cents, and the catch of its top prize among Spots (TopPrizeCatch
// for a pay table; a ticket's own where it plays one).
struct SessionGame {
  std::vector<GameOutcomeCents> Outcomes;
  std::int64_t CostCents = 0;
  std::int32_t TopCatch = 0;
  std::int32_t Spots = 0;
};

// The plain game of state's setup and pay table, variants and all.
SessionGame SessionGameOf(const GameState& state, std::int64_t betCents);

// The figures of a session, exact or observed. Money in cents.
struct SessionFigures {
  double PRuin = 0;
  // Ended at the win goal, at the stop-loss (0 without them).
  double PWinGoal = 0;
  double PStopLoss = 0;
  double ExpectedGames = 0;
  double PAhead = 0;   // final bankroll above the starting one
  double PEven = 0;    // equal to it
  double PBehind = 0;  // below it
  double ExpectedFinal = 0;
  double SdFinal = 0;
  std::int64_t MedianFinal = 0;
  std::int64_t Q05Final = 0;
  std::int64_t Q95Final = 0;
  // At least one catch of TopCatch during the session.
  double PTopPrize = 0;
  std::int32_t TopCatch = 0;
  // Survival[t - 1]: the session is still playing after game t (t = 1 ..
  // Games); after the last game, that it played every game.
  std::vector<double> Survival;
};

// The exact law of the final bankroll: the probability of each amount of
// cents from First on in steps of Step, and the mass above the last amount,
// whose outcomes are not told apart (every one of them ends ahead). Where
// Cents is not empty, Probability[i] is that of Cents[i] instead, the
// amounts ascending: the law of one game whose amounts in steps are too
// many to keep, though it ends with at most one amount per catch count.
struct FinalBankrollLaw {
  std::int64_t First = 0;
  std::int64_t Step = 1;
  std::vector<double> Probability;
  std::vector<std::int64_t> Cents;
  double Above = 0;
  // The amount of Probability[i].
  std::int64_t Amount(std::size_t i) const {
    return Cents.empty() ? First + static_cast<std::int64_t>(i) * Step : Cents[i];
  }
};

struct SessionAnalysis {
  // Empty when the figures were computed; else why not, in one line.
  std::string Error;
  // The stop came before the figures were done (Error says so).
  bool Stopped = false;
  // The session is one, but its exact figures are beyond what can be worked
  // out (Error says why): it can still be simulated.
  bool OutOfReach = false;
  // An upper bound on the probability the figures leave out: the amounts
  // of negligible probability dropped on the way (at most 1e-13) and the
  // chance that sessions folded far above the rest come back (at most 1e-14
  // of them). Each
  // probability is off by at most this much, a mean of money by at most
  // this times the widest span of final bankrolls.
  double ErrorBound = 0;
  SessionFigures Figures;
  FinalBankrollLaw Final;
};

// The exact figures, from the exact catch probabilities of the setup
// without sampling. Once stop is set (it may be null), the analysis ends
// at its next game, Stopped. Throws std::bad_alloc where memory runs out.
SessionAnalysis AnalyzeSession(const GameState& state, const SessionSetup& setup,
                               const std::atomic<bool>* stop = nullptr);
// The same for any game, given for setup's bet.
SessionAnalysis AnalyzeSession(const SessionGame& game, const SessionSetup& setup,
                               const std::atomic<bool>* stop = nullptr);

}  // namespace quindo
