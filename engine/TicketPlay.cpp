/*
 * Plays simulated games of a ticket and judges what they paid against its exact figures.
 * PlayTicketGames draws games in chunks through the batch kernel and prices each draw with the
 * ticket. PlayShownTicketGames first draws some games one by one, so that their order can be
 * shown, then hands the rest to PlayTicketGames with the same random source. Both give a
 * TicketTally, which ObservedReturnOf turns into a return with an interval.
 */
#include "engine/TicketPlay.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/BatchKernel.h"
#include "engine/Significance.h"

namespace quindo {

void TicketTally::Add(const TicketTally& other) {
  Games += other.Games;
  TotalPrize += other.TotalPrize;
  PayingGames += other.PayingGames;
}

TicketTally PlayTicketGames(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                            std::int32_t pool, std::int32_t draw, std::int64_t games,
                            RandomSource& random) {
  // The kernel counts catches against a mask; the groups' catches are
  // counted here, on the drawn numbers.
  constexpr std::size_t kGroups = 64;
  // The kernel plays whole groups of kBatchGroup games, so the buffers hold a whole number of them
  // and are reused by every chunk. Only drawn is read back.
  constexpr std::size_t kGames = kGroups * kBatchGroup;
  BatchRandom streams(random);
  std::vector<NumberMask> masks(kGames);
  std::vector<NumberMask> drawn(kGames);
  std::vector<std::uint8_t> catches(kGames);
  TicketTally tally;
  while (tally.Games < games) {
    const std::int64_t left = games - tally.Games;
    // Rounds up to whole groups: with kBatchGroup + 1 games left, 2 groups are drawn, and played
    // below then keeps kBatchGroup + 1 games and leaves the others uncounted.
    const std::size_t groups = static_cast<std::size_t>(std::min<std::int64_t>(left, kGames) + kBatchGroup - 1) / kBatchGroup;
    PlayBatchGroups(streams, pool, draw, groups, masks.data(), drawn.data(), catches.data());
    const std::size_t played = static_cast<std::size_t>(std::min<std::int64_t>(left, static_cast<std::int64_t>(groups * kBatchGroup)));
    for (std::size_t g = 0; g < played; ++g) {
      const extended prize = ticket.PrizeOfDraw(drawn[g], spots);
      tally.TotalPrize += prize;
      if (prize > 0) ++tally.PayingGames;
    }
    tally.Games += static_cast<std::int64_t>(played);
  }
  return tally;
}

namespace {

// The numbers of a game in the order drawn: a forward Fisher-Yates over
// the pool that stops after draw steps.
std::vector<std::int32_t> DrawInOrder(std::int32_t pool, std::int32_t draw, RandomSource& random) {
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(pool));
  std::iota(numbers.begin(), numbers.end(), 1);
  auto left = static_cast<std::uint32_t>(pool);
  // Step i swaps in one of the numbers not yet drawn: for a pool of 80, left is 80 at i = 0 and 79
  // at i = 1, so i + Below(left) stays within the vector. draw must not exceed pool.
  for (std::size_t i = 0; i < static_cast<std::size_t>(draw); ++i, --left) {
    std::swap(numbers[i], numbers[i + random.Below(left)]);
  }
  numbers.resize(static_cast<std::size_t>(draw));
  return numbers;
}

}  // namespace

TicketTally PlayShownTicketGames(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                                 std::int32_t pool, std::int32_t draw, std::int64_t games, std::int64_t shown,
                                 RandomSource& random, std::vector<ShownTicketGame>& shownGames) {
  TicketTally tally;
  for (; tally.Games < std::min(games, shown); ++tally.Games) {
    ShownTicketGame game{DrawInOrder(pool, draw, random), 0};
    NumberMask drawn{};
    for (const std::int32_t n : game.Drawn) drawn.Add(n);
    game.Prize = ticket.PrizeOfDraw(drawn, spots);
    tally.TotalPrize += game.Prize;
    if (game.Prize > 0) ++tally.PayingGames;
    shownGames.push_back(std::move(game));
  }
  // Of 1,000 games with 20 shown, 980 are left for the kernel; with shown at or above games, none
  // are.
  tally.Add(PlayTicketGames(ticket, spots, pool, draw, games - tally.Games, random));
  return tally;
}

ObservedTicketReturn ObservedReturnOf(const TicketTally& tally, const TicketFigures& exact) {
  ObservedTicketReturn observed;
  // Without games, a cost or a law there is nothing to divide by or clamp to: all figures stay 0
  // and Agrees stays false.
  if (tally.Games == 0 || exact.Cost <= 0 || exact.Law.empty()) return observed;
  const auto games = static_cast<extended>(tally.Games);
  observed.Return = tally.TotalPrize / (games * exact.Cost);
  // The spread comes from the exact variance, not from the games played: a variance of 36, a cost
  // of 3 and 400 games give 1.96 * 6 / (3 * 20) = 0.196.
  const extended margin = kZ95 * std::sqrt(exact.Variance) / (exact.Cost * std::sqrt(games));
  // Relies on the law being in ascending order of prize. If the smallest prize is 0, a return of
  // 0.1 with a margin of 0.196 gets a lower end of 0 rather than -0.096.
  const extended lowest = exact.Law.front().Prize / exact.Cost;
  const extended highest = exact.Law.back().Prize / exact.Cost;
  observed.Low = std::clamp(observed.Return - margin, lowest, highest);
  observed.High = std::clamp(observed.Return + margin, lowest, highest);
  observed.Agrees = exact.Return >= observed.Low && exact.Return <= observed.High;
  return observed;
}

}  // namespace quindo
