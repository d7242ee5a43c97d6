#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "Library/Random.h"
#include "engine/BatchKernel.h"
#include "engine/GameState.h"
#include "engine/Session.h"
#include "engine/Ticket.h"
#include "engine/VariantGames.h"

// Simulated sessions: sessions of Session.h played one after another on
// the games of one stream of the batch kernel. A session takes the next
// games of the stream until it is ruined or has played all its games; the
// next session goes on with the games after them.
namespace quindo {

inline constexpr std::int64_t kDefaultSessions = 10'000;
inline constexpr std::int64_t kMaxSessions = 100'000'000;

struct SessionPlayOptions {
  std::int64_t Sessions = kDefaultSessions;
  // Every session plays new spots, all of them drawn at random as it
  // starts; otherwise every session plays the player's spots.
  bool NewSpotsPerSession = false;
  // With the player's spots: missing ones are filled at random once, before
  // the first session, and stay chosen afterwards; without this a run that
  // lacks spots plays nothing.
  bool RandomFill = kRandomFillInitially;
  // Sessions of this ticket instead of one straight bet; it outlives the
  // run. It plays TicketSpots, the spots of its groups in their order, or
  // where empty the spots in the order chosen (new spots in a random order).
  const TicketGame* Ticket = nullptr;
  std::vector<std::int32_t> TicketSpots;
};

// What simulated sessions showed. Money in cents. Only whole sessions are
// counted: one that a Stop cut short is left out.
struct SessionTally {
  std::int64_t Sessions = 0;
  std::int64_t Ruined = 0;
  // Ended at the win goal, at the stop-loss.
  std::int64_t WinGoal = 0;
  std::int64_t StopLoss = 0;
  // Final bankroll above, equal to or below the starting one.
  std::int64_t Ahead = 0;
  std::int64_t Even = 0;
  std::int64_t Behind = 0;
  // Sessions with at least one catch of the top prize (TopPrizeCatch).
  std::int64_t TopPrize = 0;
  // The games of all sessions, and the sum of each session's games squared.
  std::int64_t Games = 0;
  std::int64_t GamesSquared = 0;
  // The sum of each session's final bankroll less the starting one, and
  // of its square.
  extended ChangeSum = 0;
  extended ChangeSquares = 0;
  // EndedAfter[t - 1]: sessions that ended after game t, ruined, at the
  // win goal or at the stop-loss (t = 1 .. Games - 1 of the setup; the last
  // entry stays 0, as a session that played all its games ends none of
  // these ways).
  std::vector<std::int64_t> EndedAfter;
  // Sessions by final bankroll.
  std::map<std::int64_t, std::int64_t> Finals;

  // Counts other's sessions in, as played after these: tallies of chunks
  // added in chunk order give the same sums on any thread count.
  void Add(const SessionTally& other);
  // Sessions still playing after game t (t >= 1).
  std::int64_t StillPlaying(std::int64_t t) const;
  friend bool operator==(const SessionTally&, const SessionTally&) = default;
};

// The final bankroll that at least the share level (0 < level <= 1) of the
// tally's sessions reach or fall below: the least such amount. The tally
// holds sessions.
std::int64_t FinalQuantile(const SessionTally& tally, double level);
// The final bankroll of the given rank (1 .. Sessions) in ascending order.
std::int64_t FinalOfRank(const SessionTally& tally, std::int64_t rank);

// Plays sessions of the setup and pay table of state on games of the batch
// kernel. The games come from a BatchRandom taken from random as the
// player is made; new spots come from random itself.
class SessionPlayer {
 public:
  // spots: the spots of every session, all of state's SpotCount; none for
  // new random spots per session. setup is a session (SessionSetupError
  // empty). With a ticket, the sessions play it on ticketSpots, or where
  // empty on state's spots in the order chosen (SessionPlayOptions).
  SessionPlayer(const GameState& state, const SessionSetup& setup,
                std::optional<NumberMask> spots, RandomSource& random, const TicketGame* ticket = nullptr,
                std::vector<std::int32_t> ticketSpots = {});
  SessionPlayer(const SessionPlayer&) = delete;
  SessionPlayer& operator=(const SessionPlayer&) = delete;

  // Plays at most games games, fewer when the tally reaches sessions
  // sessions; returns the games played. A session may go on in the next
  // call.
  std::int64_t Play(std::int64_t games, std::int64_t sessions);
  std::int64_t Sessions() const { return tally_.Sessions; }
  // The tally of the whole sessions played so far.
  SessionTally Tally();

 private:
  // Games drawn at once: whole groups of the kernel.
  static constexpr std::size_t kBufferGames = 16 * kBatchGroup;

  void Refill();
  std::int64_t VariantChange(std::int32_t catches);
  std::int64_t TicketChange(const NumberMask& drawn);
  void StartSession();
  void EndSession();
  void FlushFinals();
  NumberMask RandomSpots();

  std::int32_t pool_;
  std::int32_t draw_;
  std::int32_t spotCount_;
  SessionSetup setup_;
  std::int32_t topCatch_;
  // The change of the bankroll by catch count, in cents, without variants.
  std::int64_t change_[kMaxSpotCount + 1] = {};
  // With variants: the game's prize comes from its draws, less its cost.
  std::optional<VariantGames> variants_;
  // With a ticket: the prize comes from the draw and the ticket's spots,
  // in their order; the top prize is its largest.
  const TicketGame* ticket_;
  std::vector<std::int32_t> ticketSpots_;
  extended ticketTop_ = 0;
  std::int64_t costCents_ = 0;
  // Bankrolls that end a session before a game: below the first or above
  // the second (the bet, the win goal and the stop-loss in one test).
  std::int64_t playsFrom_ = 0;
  std::int64_t playsBelow_ = 0;
  bool newSpots_;
  BatchRandom batch_;
  RandomSource& random_;
  // A permutation of the pool, shuffled in part for each session's new spots.
  std::int32_t numbers_[kMaxPoolSize];
  NumberMask spots_{};
  // The spots the kernel plays, game by game: spots_ once refreshed.
  NumberMask kernelSpots_[kBufferGames];
  bool kernelSpotsCurrent_ = false;
  NumberMask drawn_[kBufferGames];
  std::uint8_t catches_[kBufferGames] = {};
  std::size_t next_ = 0;
  std::size_t filled_ = 0;
  // The session in progress.
  std::int64_t bankroll_ = 0;
  std::int64_t played_ = 0;
  bool hitTop_ = false;
  SessionTally tally_;
  // Final bankrolls not yet counted into tally_.Finals.
  std::vector<std::int64_t> finals_;
};

}  // namespace quindo
