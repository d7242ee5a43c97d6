// The exact figures of split, way, king and region tickets against exact
// rationals (GMP): by enumerating every draw of small pools, and by the
// joint law of the groups' catches worked out group by group for 80/20.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "engine/Ticket.h"
#include "engine/TicketOdds.h"
#include "engine/tests/Rational.h"

using namespace quindo;

namespace {

// A pay table row: payouts by catches for a bet of 1 (whole numbers or
// halves, which an extended holds exactly).
struct Row {
  int spots;
  std::vector<double> payouts;
};

struct TicketCase {
  const char* name;
  // The oracle: every draw of the pool (small pools), or else every vector
  // of the groups' catches with its chance.
  bool everyDraw;
  int pool, draw;
  std::vector<int> groups;
  std::vector<WayBet> ways;
  std::optional<extended> limit;
  std::vector<Row> rows;
};

void PrintTo(const TicketCase& c, std::ostream* os) { *os << c.name; }

struct Table {
  PayoutTable payouts = {};
};

Table TableOf(const std::vector<Row>& rows) {
  Table table;
  for (const Row& row : rows) {
    for (std::size_t k = 0; k < row.payouts.size(); ++k) table.payouts[row.spots][k] = row.payouts[k];
  }
  return table;
}

Rational Exact(extended value) {
  Rational r;
  mpq_set_d(r.Raw(), static_cast<double>(value));
  return r;
}

TicketBet BetOf(const TicketCase& c) {
  TicketBet ticket;
  ticket.Groups.assign(c.groups.begin(), c.groups.end());
  ticket.Ways = c.ways;
  ticket.AggregateLimit = c.limit;
  return ticket;
}

int Spots(const TicketCase& c) { return std::accumulate(c.groups.begin(), c.groups.end(), 0); }

// The prize of the catches of each group straight from the rules: every
// set of groups of a way size played, paid by the row of its spots.
Rational OraclePrize(const TicketCase& c, const Table& table, const std::vector<int>& catches) {
  const std::size_t n = c.groups.size();
  std::vector<WayBet> ways = c.ways.empty() ? std::vector<WayBet>{{1, 1}} : c.ways;
  Rational prize;
  for (unsigned mask = 1; mask < (1u << n); ++mask) {
    for (const WayBet& way : ways) {
      if (std::popcount(mask) != way.Groups) continue;
      int spots = 0, caught = 0;
      for (std::size_t g = 0; g < n; ++g) {
        if ((mask >> g) & 1) {
          spots += c.groups[g];
          caught += catches[g];
        }
      }
      prize = prize + Exact(way.Bet) * Exact(table.payouts[spots][caught]);
    }
  }
  if (c.limit && Exact(*c.limit) < prize) prize = Exact(*c.limit);
  return prize;
}

struct OracleFigures {
  Rational mean, hit, variance;
};

OracleFigures FiguresOfLaw(const std::map<Rational, Rational>& law) {
  OracleFigures f;
  for (const auto& [prize, chance] : law) {
    f.mean = f.mean + prize * chance;
    if (Rational() < prize) f.hit = f.hit + chance;
  }
  for (const auto& [prize, chance] : law) f.variance = f.variance + (prize - f.mean) * (prize - f.mean) * chance;
  return f;
}

void ExpectFigures(const TicketFigures& figures, const std::map<Rational, Rational>& law) {
  const OracleFigures oracle = FiguresOfLaw(law);
  ASSERT_EQ(figures.Law.size(), law.size());
  auto atom = figures.Law.begin();
  for (const auto& [prize, chance] : law) {
    EXPECT_EQ(atom->Prize, prize.ToExtended());
    EXPECT_NEAR(static_cast<double>(atom->Chance / chance.ToExtended()), 1.0, 1e-15);
    ++atom;
  }
  EXPECT_NEAR(static_cast<double>(figures.MeanPrize / oracle.mean.ToExtended()), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(figures.HitFrequency / oracle.hit.ToExtended()), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(figures.Variance / oracle.variance.ToExtended()), 1.0, 1e-13);
}

// The spots of the ticket are 1 .. S, group after group; every draw of the
// pool is played.
std::map<Rational, Rational> BruteForceLaw(const TicketCase& c, const Table& table) {
  std::map<Rational, Rational> counts;
  long draws = 0;
  std::vector<int> drawn(static_cast<std::size_t>(c.draw));
  std::iota(drawn.begin(), drawn.end(), 1);
  while (true) {
    std::vector<int> catches(c.groups.size());
    for (const int number : drawn) {
      int first = 1;
      for (std::size_t g = 0; g < c.groups.size(); first += c.groups[g], ++g) {
        if (number >= first && number < first + c.groups[g]) ++catches[g];
      }
    }
    counts[OraclePrize(c, table, catches)] = counts[OraclePrize(c, table, catches)] + Rational(1, 1);
    ++draws;
    int i = c.draw - 1;
    while (i >= 0 && drawn[static_cast<std::size_t>(i)] == c.pool - c.draw + i + 1) --i;
    if (i < 0) break;
    ++drawn[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < c.draw; ++j) drawn[static_cast<std::size_t>(j)] = drawn[static_cast<std::size_t>(j - 1)] + 1;
  }
  for (auto& [prize, count] : counts) count = count / Rational(draws, 1);
  return counts;
}

// Every vector of the groups' catches with its multivariate hypergeometric
// chance.
std::map<Rational, Rational> GroupByGroupLaw(const TicketCase& c, const Table& table) {
  std::map<Rational, Rational> law;
  const int spots = Spots(c);
  std::vector<int> catches(c.groups.size());
  const Rational draws = Binomial(c.pool, c.draw);
  while (true) {
    Rational ways(1, 1);
    int total = 0;
    for (std::size_t g = 0; g < c.groups.size(); ++g) {
      ways = ways * Binomial(c.groups[g], catches[g]);
      total += catches[g];
    }
    ways = ways * Binomial(c.pool - spots, c.draw - total);
    if (Rational() < ways) law[OraclePrize(c, table, catches)] = law[OraclePrize(c, table, catches)] + ways / draws;
    std::size_t g = 0;
    while (g < catches.size() && catches[g] == c.groups[g]) catches[g++] = 0;
    if (g == catches.size()) break;
    ++catches[g];
  }
  return law;
}

// A casino-style table for the rows the tickets play (made up for the
// tests, with halves so that bets of 0.5 pay binary fractions).
const std::vector<Row> kCasinoRows = {
    {1, {0, 3}},
    {2, {0, 0, 12}},
    {3, {0, 0, 1, 42}},
    {4, {0, 0, 1, 4, 120}},
    {5, {0, 0, 0, 1, 20, 800}},
    {6, {0, 0, 0, 1, 4, 90, 1500}},
    {7, {0, 0, 0, 0.5, 2, 20, 400, 8000}},
    {8, {0, 0, 0, 0, 2, 10, 80, 1500, 25000}},
    {10, {5, 0, 0, 0, 0, 2, 20, 150, 1000, 5000, 100000}},
    {12, {6, 0, 0, 0, 0, 0, 5, 32, 200, 1000, 5000, 25000, 100000}},
};

class TicketLaw : public ::testing::TestWithParam<TicketCase> {};

TEST_P(TicketLaw, MatchesTheOracle) {
  const TicketCase& c = GetParam();
  const Table table = TableOf(c.rows);
  Odds odds;
  const TicketGame game(BetOf(c), table.payouts, {}, c.pool, Spots(c));
  ExpectFigures(TicketFiguresOf(game, odds, c.pool, c.draw),
                c.everyDraw ? BruteForceLaw(c, table) : GroupByGroupLaw(c, table));
}

INSTANTIATE_TEST_SUITE_P(
    Tickets, TicketLaw,
    ::testing::Values(
        TicketCase{"split_2_2_3", true, 20, 6, {2, 2, 3}, {}, {}, kCasinoRows},
        TicketCase{"way_2_2_3_every_size_with_limit", true, 20, 6, {2, 2, 3}, {{1, 1}, {2, 0.5}, {3, 2}}, 60, kCasinoRows},
        TicketCase{"four_kings_and_a_pair", true, 20, 7, {1, 1, 2, 1, 1}, {{3, 1}, {5, 0.5}}, {}, kCasinoRows},
        TicketCase{"straight_with_limit", true, 20, 5, {4}, {}, 10, {{4, {0, 0, 1, 4, 120}}}},
        TicketCase{"way_4_4_4_with_4_and_8_spot_ways", false, 80, 20, {4, 4, 4}, {{1, 1}, {2, 1}}, {}, kCasinoRows},
        TicketCase{"six_kings_playing_5_spot_ways", false, 80, 20, {1, 1, 1, 1, 1, 1}, {{5, 1}}, {}, kCasinoRows},
        TicketCase{"split_3_3_4", false, 80, 20, {3, 3, 4}, {}, {}, kCasinoRows},
        TicketCase{"way_3_3_4_all_with_limit", false, 80, 20, {3, 3, 4}, {{1, 1}, {2, 1}, {3, 0.5}}, 2000, kCasinoRows}),
    [](const auto& info) { return std::string(info.param.name); });

// A straight ticket, without groups, is one group of all its spots.
TEST(TicketGame, StraightTicketIsOneGroupOfTheSpots) {
  const Table table = TableOf({{4, {0, 0, 1, 4, 120}}});
  TicketBet ticket;
  const TicketGame game(ticket, table.payouts, {}, 80, 4);
  EXPECT_EQ(game.Groups(), std::vector<std::int32_t>{4});
  EXPECT_EQ(game.Cost(), 1);
  EXPECT_EQ(game.Prize({3}), 4);
}

TEST(TicketGame, WaySizesCountTheWaysOfEachSpotCount) {
  TicketBet ticket;
  ticket.Groups = {3, 3, 4};
  ticket.Ways = {{2, 1}, {3, 0.5}};
  const Table table = TableOf(kCasinoRows);
  const TicketGame game(ticket, table.payouts, {}, 80, 10);
  EXPECT_EQ(game.WaySizes(), (std::vector<WaySize>{{6, 1, 1}, {7, 2, 1}, {10, 1, 0.5}}));
  EXPECT_EQ(game.Cost(), 3.5);
  EXPECT_EQ(game.UnpaidWaySpots(), std::vector<std::int32_t>{});
  ticket.Groups = {3, 3, 3};
  EXPECT_EQ(TicketGame(ticket, table.payouts, {}, 80, 9).UnpaidWaySpots(), std::vector<std::int32_t>{9});
}

// --- Regions ---

TEST(Region, NumbersOfTheBoardInRowsOfTen) {
  const auto size = [](Region r, int pool) { return RegionNumbers(r, pool).size(); };
  EXPECT_EQ(size(Region::Top, 80), 40u);
  EXPECT_EQ(size(Region::Bottom, 80), 40u);
  EXPECT_EQ(size(Region::Left, 80), 40u);
  EXPECT_EQ(size(Region::Right, 80), 40u);
  EXPECT_EQ(size(Region::Edge, 80), 32u);
  EXPECT_EQ(size(Region::Odd, 80), 40u);
  EXPECT_EQ(size(Region::Even, 80), 40u);
  const std::vector<std::int32_t> edge = RegionNumbers(Region::Edge, 30);
  EXPECT_EQ(edge, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
  EXPECT_EQ(RegionNumbers(Region::Left, 20), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 11, 12, 13, 14, 15}));
  EXPECT_EQ(RegionNumbers(Region::Bottom, 40).front(), 21);
  EXPECT_TRUE(RegionNumbers(Region::Top, 70).empty());
  EXPECT_TRUE(RegionNumbers(Region::Edge, 75).empty());
  EXPECT_EQ(size(Region::Odd, 75), 38u);
}

// The region's hits under every draw of a small pool, and the 80/20
// halves and edge against the hypergeometric law in rationals.
TEST(Region, LawMatchesTheHypergeometricLaw) {
  struct Case {
    Region region;
    int pool, draw;
    std::vector<double> payouts;  // by hits
    std::optional<extended> limit;
  };
  // A Top/Bottom table pays the lopsided draws; an Edge table pays few and
  // many hits (both made up for the test).
  const std::vector<double> halves = {1000, 200, 40, 8, 2, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 2, 8, 40, 200, 1000};
  const std::vector<double> edge = {50, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 4, 20, 100, 500, 2000, 10000, 50000, 100000, 200000};
  const Case cases[] = {
      {Region::Top, 80, 20, halves, {}},
      {Region::Edge, 80, 20, edge, {}},
      {Region::Edge, 80, 20, edge, 1000},
      {Region::Odd, 21, 6, {0, 1, 2, 3, 4, 5, 6}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(RegionName(c.region)) + " of " + std::to_string(c.pool));
    const std::vector<std::int32_t> numbers = RegionNumbers(c.region, c.pool);
    const auto size = static_cast<int>(numbers.size());
    PayoutTable payouts = {};
    RegionPayoutRows rows;
    std::vector<extended> row(c.payouts.begin(), c.payouts.end());
    if (size <= kMaxSpotCount) {
      std::copy(row.begin(), row.end(), payouts[size]);
    } else {
      rows[size] = row;
    }
    TicketBet ticket;
    ticket.RegionBet = c.region;
    ticket.AggregateLimit = c.limit;
    const TicketGame game(ticket, payouts, rows, c.pool, 0);
    std::map<Rational, Rational> law;
    for (int hits = 0; hits <= std::min(size, c.draw); ++hits) {
      Rational prize = Exact(game.RegionPayout(hits));
      if (c.limit && Exact(*c.limit) < prize) prize = Exact(*c.limit);
      const Rational chance = Binomial(size, hits) * Binomial(c.pool - size, c.draw - hits) / Binomial(c.pool, c.draw);
      if (Rational() < chance) law[prize] = law[prize] + chance;
    }
    Odds odds;
    ExpectFigures(TicketFiguresOf(game, odds, c.pool, c.draw), law);
    EXPECT_EQ(game.RegionPayout(2), c.payouts[2]);
  }
}

// A draw's prize from its numbers agrees with the catches of the groups
// the spots are in, in the order they were chosen.
TEST(TicketGame, PrizeOfDrawFollowsTheOrderOfTheSpots) {
  TicketBet ticket;
  ticket.Groups = {1, 4, 1};
  ticket.Ways = {{2, 1}};
  const Table table = TableOf(kCasinoRows);
  const TicketGame game(ticket, table.payouts, {}, 80, 6);
  const std::vector<std::int32_t> spots = {7, 10, 11, 12, 13, 50};
  NumberMask drawn;
  for (const int n : {7, 10, 11, 12, 44}) drawn.Add(n);
  // The king 7 caught, the 4-group 3 of 4, the king 50 missed: ways
  // 7+4 (5 spots, 4 caught), 7+50 (2, 1), 4+50 (5, 3).
  EXPECT_EQ(game.PrizeOfDraw(drawn, spots), 20 + 0 + 1);
  EXPECT_EQ(game.Prize({1, 3, 0}), 21);
}

TEST(TicketProblem, NamesWhatDoesNotFit) {
  const auto problem = [](TicketBet t, int pool, int spots) { return TicketProblem(t, pool, spots); };
  TicketBet ticket;
  EXPECT_EQ(problem(ticket, 80, 10), "");
  ticket.Groups = {4, 4, 4};
  EXPECT_EQ(problem(ticket, 80, 12), "");
  EXPECT_EQ(problem(ticket, 80, 10), "the groups add up to 12 spots, not the 10 spots played");
  ticket.Ways = {{4, 1}};
  EXPECT_EQ(problem(ticket, 80, 12), "ways of 4 groups need more than the 3 groups of the ticket");
  TicketBet ways;
  ways.Ways = {{1, 1}};
  EXPECT_EQ(problem(ways, 80, 4), "ways need groups of spots");
  TicketBet region;
  region.RegionBet = Region::Edge;
  EXPECT_EQ(problem(region, 80, 0), "");
  EXPECT_EQ(problem(region, 75, 0), "the edge region needs whole rows of 10 numbers, which a pool of 75 does not have");
  region.RegionBet = Region::Top;
  EXPECT_EQ(problem(region, 70, 0), "the top region needs an even number of whole rows of 10 numbers, which a pool of 70 does not have");
  region.Groups = {2};
  EXPECT_EQ(problem(region, 80, 2), "a region bet takes no groups or ways");
}

TEST(TicketBet, LaterWayBetOfOneSizeReplacesTheEarlier) {
  TicketBet ticket;
  SetWayBet(ticket, {3, 1});
  SetWayBet(ticket, {1, 2});
  SetWayBet(ticket, {3, 0.5});
  EXPECT_EQ(ticket.Ways, (std::vector<WayBet>{{1, 2}, {3, 0.5}}));
}

}  // namespace
