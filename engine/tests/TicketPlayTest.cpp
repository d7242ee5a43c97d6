// Simulated games of tickets against their exact figures: seeded runs whose
// observed return and hit frequency agree with the exact ones.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Ticket.h"
#include "engine/TicketOdds.h"
#include "engine/TicketPlay.h"
#include "tests/Seed.h"

using namespace quindo;

namespace {

// The spots are in the order chosen, which fixes the group each one falls in. The region bet
// leaves the list empty.
struct PlayCase {
  const char* name;
  TicketBet ticket;
  std::vector<std::int32_t> spots;
};

TEST(TicketPlay, ObservedReturnAndHitFrequencyAgreeWithTheExactOnes) {
  PayoutTable payouts = {};
  const auto row = [&payouts](int spots, std::vector<extended> pays) {
    std::copy(pays.begin(), pays.end(), payouts[spots]);
  };
  row(2, {0, 0, 12});
  row(4, {0, 0, 1, 4, 120});
  row(6, {0, 0, 0, 1, 4, 90, 1500});
  row(8, {0, 0, 0, 0, 2, 10, 80, 1500, 25000});
  RegionPayoutRows rows;
  // The row has 21 entries, one for each count from 0 to 20 of a region's numbers among the 20
  // drawn; this one pays both extremes alike.
  rows[40] = {1000, 200, 40, 8, 2, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 2, 8, 40, 200, 1000};

  TicketBet way;
  // One group at 1 bet gives three 4-spot ways and two groups at half a bet give three 8-spot
  // ways, 4.5 bets in all. Catching 8 of 8 would pay 0.5 * 25000 = 12500, so the limit of 5000
  // matters here.
  way.Groups = {4, 4, 4};
  way.Ways = {{1, 1}, {2, 0.5}};
  way.AggregateLimit = 5000;
  TicketBet kings;
  kings.Groups = {1, 1, 1, 1, 1, 1};
  kings.Ways = {{2, 1}, {4, 1}, {6, 0.5}};
  TicketBet top;
  top.RegionBet = Region::Top;
  const PlayCase cases[] = {
      // Spots in a scattered order: the groups follow the order chosen.
      {"way_4_4_4", way, {80, 1, 33, 7, 12, 61, 45, 2, 19, 70, 28, 54}},
      {"six_kings", kings, {5, 15, 25, 35, 45, 55}},
      {"top", top, {}},
  };
  const std::uint64_t seed = test::TestSeed(20270102);
  // The cases share one stream, so adding or reordering a case changes the draws of those after
  // it.
  RandomSource random(seed);
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto spots = static_cast<std::int32_t>(c.spots.size());
    const TicketGame game(c.ticket, payouts, rows, 80, spots);
    Odds odds;
    const TicketFigures exact = TicketFiguresOf(game, odds, 80, 20);
    constexpr std::int64_t kGames = 400'003;  // not a whole number of kernel groups
    const TicketTally tally = PlayTicketGames(game, c.spots, 80, 20, kGames, random);
    ASSERT_EQ(tally.Games, kGames);
    const ObservedTicketReturn observed = ObservedReturnOf(tally, exact);
    // About one seed in 20 misses the 95% interval; an interval twice as
    // wide is missed about once in 20,000.
    const extended halfWidth = (observed.High - observed.Low) / 2;
    EXPECT_NEAR(static_cast<double>(observed.Return), static_cast<double>(exact.Return),
                static_cast<double>(2 * halfWidth));
    const double p = static_cast<double>(exact.HitFrequency);
    const double hits = static_cast<double>(tally.PayingGames) / kGames;
    // Four standard deviations of a share over the games played: with p = 0.25 the tolerance would
    // be about 0.0027.
    EXPECT_NEAR(hits, p, 4 * std::sqrt(p * (1 - p) / kGames));
  }
}

TEST(TicketPlay, TheSameStreamPlaysTheSameGames) {
  PayoutTable payouts = {};
  payouts[3][2] = 2;
  payouts[3][3] = 40;
  TicketBet split;
  split.Groups = {3, 3};
  const TicketGame game(split, payouts, {}, 80, 6);
  const std::vector<std::int32_t> spots = {1, 2, 3, 4, 5, 6};
  // Two sources with the same seed are needed, because one shared source would have moved on
  // before the second run.
  RandomSource a(7);
  RandomSource b(7);
  const TicketTally first = PlayTicketGames(game, spots, 80, 20, 5000, a);
  const TicketTally second = PlayTicketGames(game, spots, 80, 20, 5000, b);
  EXPECT_EQ(first.TotalPrize, second.TotalPrize);
  EXPECT_EQ(first.PayingGames, second.PayingGames);
  // Without a paying game the comparisons above would hold trivially, as 0 equals 0.
  EXPECT_GT(first.PayingGames, 0);
}

}  // namespace
