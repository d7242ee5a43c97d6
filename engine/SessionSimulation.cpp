/*
 * Plays betting sessions one after another on a buffered stream of drawn games and sums their
 * outcomes in a tally. Play takes games from the buffer, which Refill renews once it is used up,
 * and moves the bankroll by each game's change until the game limit or a bankroll bound ends the
 * session. EndSession then books the session and StartSession resets the state for the next. Final
 * bankrolls gather in a second buffer that must be flushed before the tally is read. Finished
 * tallies can be merged, or asked for ranks, quantiles and survival.
 */
#include "engine/SessionSimulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/TicketSession.h"

namespace quindo {

namespace {

// Final bankrolls kept before they are sorted into the tally's counts.
constexpr std::size_t kFinalsBuffer = 1 << 14;

// Intersects the masks half by half and counts the common bits: {1, 2, 3} against {2, 3, 9} gives
// 2.
std::uint8_t Catches(const NumberMask& drawn, const NumberMask& spots) {
  return static_cast<std::uint8_t>(std::popcount(drawn.Low & spots.Low) +
                                   std::popcount(drawn.High & spots.High));
}

}  // namespace

void SessionTally::Add(const SessionTally& other) {
  Sessions += other.Sessions;
  Ruined += other.Ruined;
  WinGoal += other.WinGoal;
  StopLoss += other.StopLoss;
  Ahead += other.Ahead;
  Even += other.Even;
  Behind += other.Behind;
  TopPrize += other.TopPrize;
  Games += other.Games;
  GamesSquared += other.GamesSquared;
  ChangeSum += other.ChangeSum;
  ChangeSquares += other.ChangeSquares;
  // Only ever grows, so a default tally with no entries can take in a full one.
  if (EndedAfter.size() < other.EndedAfter.size()) EndedAfter.resize(other.EndedAfter.size());
  for (std::size_t t = 0; t < other.EndedAfter.size(); ++t) EndedAfter[t] += other.EndedAfter[t];
  for (const auto& [cents, count] : other.Finals) Finals[cents] += count;
}

std::int64_t SessionTally::StillPlaying(std::int64_t t) const {
  // Clamps t to the entries held. With 10 sessions and EndedAfter {2, 3, 0}, t = 2 leaves 5, and
  // so does a t beyond the end: sessions that played all their games are never subtracted.
  const auto through = std::min(static_cast<std::size_t>(std::max<std::int64_t>(t, 0)), EndedAfter.size());
  return Sessions - std::accumulate(EndedAfter.begin(),
                                    EndedAfter.begin() + static_cast<std::ptrdiff_t>(through),
                                    std::int64_t{0});
}

std::int64_t FinalOfRank(const SessionTally& tally, std::int64_t rank) {
  std::int64_t below = 0;
  // The map ascends by amount, so the running count is the highest rank an amount covers. With 3
  // sessions at 0 and 2 at 500, rank 3 gives 0 and rank 4 gives 500.
  for (const auto& [cents, count] : tally.Finals) {
    below += count;
    if (below >= rank) return cents;
  }
  return tally.Finals.empty() ? 0 : tally.Finals.rbegin()->first;
}

std::int64_t FinalQuantile(const SessionTally& tally, double level) {
  // The least rank r with r >= level n; a hair below level n counts as
  // level n, as the exact quantiles count a cumulative probability.
  const double rank = std::ceil(level * static_cast<double>(tally.Sessions) - 1e-9);
  // Level 0.5 of 5 sessions asks for rank 3, the middle one. The lower limit of 1 keeps a tiny
  // level within the valid ranks.
  return FinalOfRank(tally, std::max<std::int64_t>(1, static_cast<std::int64_t>(rank)));
}

SessionPlayer::SessionPlayer(const GameState& state, const SessionSetup& setup,
                             std::optional<NumberMask> spots, RandomSource& random, const TicketGame* ticket,
                             std::vector<std::int32_t> ticketSpots)
    : pool_(state.PoolSize),
      draw_(state.DrawSize),
      spotCount_(state.SpotCount),
      setup_(setup),
      topCatch_(TopPrizeCatch(state)),
      ticket_(ticket),
      newSpots_(!spots),
      batch_(random),
      random_(random) {
  variants_ = VariantGamesOf(state);
  costCents_ = ticket ? TicketSessionCost(*ticket, setup.BetCents) : SessionGameCost(state, setup.BetCents);
  if (ticket) {
    ticketTop_ = TicketTopPrize(*ticket, pool_, draw_);
    ticketSpots_ = std::move(ticketSpots);
    // SpotList is read from index 1, in the order chosen. With new spots per session, StartSession
    // replaces this list.
    if (ticketSpots_.empty()) ticketSpots_.assign(state.SpotList + 1, state.SpotList + 1 + state.SelectedCount);
  }
  const std::vector<std::int64_t> pays = SessionPays(state, setup.BetCents);
  for (std::size_t k = 0; k < pays.size(); ++k) change_[k] = pays[k] - costCents_;
  // The least bankroll that plays on. With a cost of 200 and a stop-loss at 500 it is 501, so
  // reaching 500 exactly ends the session; without a stop-loss the term is 0 and the cost decides.
  playsFrom_ = std::max(costCents_, setup.StopLossCents.value_or(-1) + 1);
  playsBelow_ = setup.StopWinCents.value_or(std::numeric_limits<std::int64_t>::max());
  std::iota(numbers_, numbers_ + pool_, 1);
  if (spots) spots_ = *spots;
  tally_.EndedAfter.assign(static_cast<std::size_t>(setup.Games), 0);
  finals_.reserve(kFinalsBuffer);
  // Must come last: it may shuffle numbers_, which has to hold the pool by then. The game buffer
  // is still empty, so no catches are recounted.
  StartSession();
}

std::int64_t SessionPlayer::Play(std::int64_t games, std::int64_t sessions) {
  std::int64_t played = 0;
  while (played < games && tally_.Sessions < sessions) {
    if (next_ == filled_) Refill();
    const std::size_t begin = next_;
    // Bounded by both the buffer and the games still allowed, so the inner loop needs no other
    // check for either.
    const std::size_t end =
        begin + static_cast<std::size_t>(std::min<std::int64_t>(
                    static_cast<std::int64_t>(filled_ - begin), games - played));
    std::size_t i = begin;
    while (i < end) {
      if (ticket_) {
        bankroll_ += TicketChange(drawn_[i++]);
      } else {
        const std::uint8_t k = catches_[i++];
        bankroll_ += variants_ ? VariantChange(k) : change_[k];
        hitTop_ = hitTop_ || k == topCatch_;
      }
      ++played_;
      if (played_ == setup_.Games || bankroll_ < playsFrom_ || bankroll_ >= playsBelow_) {
        // Set before StartSession, which recounts catches from next_ on; a stale value would make
        // it start at games already played.
        next_ = i;
        EndSession();
        if (tally_.Sessions == sessions) break;
        StartSession();
      }
    }
    next_ = i;
    played += static_cast<std::int64_t>(i - begin);
  }
  return played;
}

// The variants' draws of a game come from the player's random source, after
// the kernel's games: a seed gives the same sessions on any thread count.
std::int64_t SessionPlayer::VariantChange(std::int32_t catches) {
  const VariantDraw draw = variants_->DrawUnseen(random_, catches);
  return SessionPrizeCents(setup_.BetCents, variants_->Prize(catches, draw)) - costCents_;
}

std::int64_t SessionPlayer::TicketChange(const NumberMask& drawn) {
  const extended prize = ticket_->PrizeOfDraw(drawn, ticketSpots_);
  // Spots are split over groups, so the top prize is recognised by its amount instead of by a
  // catch count.
  hitTop_ = hitTop_ || prize == ticketTop_;
  return SessionPrizeCents(setup_.BetCents, prize) - costCents_;
}

SessionTally SessionPlayer::Tally() {
  FlushFinals();
  // Returns a copy without the session in progress. The flush emptied the buffer, so play can go
  // on and no final bankroll is counted twice.
  return tally_;
}

void SessionPlayer::Refill() {
  // The kernel wants spots for each game, so the whole array is rewritten, but only after the
  // spots have changed.
  if (!kernelSpotsCurrent_) {
    std::fill(std::begin(kernelSpots_), std::end(kernelSpots_), spots_);
    kernelSpotsCurrent_ = true;
  }
  PlayBatchGroups(batch_, pool_, draw_, kBufferGames / kBatchGroup, kernelSpots_, drawn_, catches_);
  next_ = 0;
  filled_ = kBufferGames;
}

// A session with new spots counts the catches of the games drawn for the
// spots before it again, from their draws.
void SessionPlayer::StartSession() {
  bankroll_ = setup_.BankrollCents;
  played_ = 0;
  hitTop_ = false;
  if (!newSpots_) return;
  spots_ = RandomSpots();
  kernelSpotsCurrent_ = false;
  // Relies on RandomSpots having just left the chosen spots, in random order, at the front of
  // numbers_.
  if (ticket_) ticketSpots_.assign(numbers_, numbers_ + spotCount_);
  for (std::size_t i = next_; i < filled_; ++i) catches_[i] = Catches(drawn_[i], spots_);
}

void SessionPlayer::EndSession() {
  ++tally_.Sessions;
  tally_.Games += played_;
  tally_.GamesSquared += played_ * played_;
  // A session that reaches its last game counts as none of the three, even if that game crosses a
  // bound. This also keeps the last entry of EndedAfter at 0.
  if (played_ < setup_.Games) {
    // Ruin is tested first: with a cost of 200 and a stop-loss at 500, ending on 150 is ruin and
    // ending on 500 a stop-loss.
    ++(bankroll_ < costCents_ ? tally_.Ruined : bankroll_ >= playsBelow_ ? tally_.WinGoal : tally_.StopLoss);
    ++tally_.EndedAfter[static_cast<std::size_t>(played_ - 1)];
  }
  const std::int64_t change = bankroll_ - setup_.BankrollCents;
  ++(change > 0 ? tally_.Ahead : change == 0 ? tally_.Even : tally_.Behind);
  // Converted before squaring, as the square of a large change in cents could overflow 64 bits.
  const auto d = static_cast<extended>(change);
  tally_.ChangeSum += d;
  tally_.ChangeSquares += d * d;
  tally_.TopPrize += hitTop_ ? 1 : 0;
  finals_.push_back(bankroll_);
  if (finals_.size() == kFinalsBuffer) FlushFinals();
}

void SessionPlayer::FlushFinals() {
  std::sort(finals_.begin(), finals_.end());
  for (auto run = finals_.begin(); run != finals_.end();) {
    // Sorting put equal amounts side by side, so each distinct amount costs one map lookup: 0, 0,
    // 500 adds 2 and then 1.
    const auto end = std::upper_bound(run, finals_.end(), *run);
    tally_.Finals[*run] += end - run;
    run = end;
  }
  finals_.clear();
}

// spotCount_ numbers of the pool by a forward Fisher-Yates over numbers_
// that stops after as many steps: a uniformly random set, whatever
// permutation numbers_ held before.
NumberMask SessionPlayer::RandomSpots() {
  NumberMask spots{};
  auto left = static_cast<std::uint32_t>(pool_);
  for (std::int32_t i = 0; i < spotCount_; ++i, --left) {
    // Swaps only with positions from i on, so numbers already chosen stay put and none repeats.
    // For a pool of 80, step 0 picks among 80 positions and step 1 among the other 79.
    std::swap(numbers_[i], numbers_[i + static_cast<std::int32_t>(random_.Below(left))]);
    spots.Add(numbers_[i]);
  }
  return spots;
}

}  // namespace quindo
