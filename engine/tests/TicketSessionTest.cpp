// Sessions of tickets: the exact figures against every session played out
// on the prizes of every draw of a small pool, worked out from the rules;
// seeded simulated sessions against the exact figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <vector>

#include "engine/SessionReport.h"
#include "engine/SessionSimulation.h"
#include "engine/TicketSession.h"
#include "tests/Seed.h"

using namespace quindo;

namespace {

// What a session of the ticket's games, played out, ends with.
struct PlayedOut {
  // Every field but games and mean is a probability. Those two are expected values, the games
  // played and the final bankroll in cents, and finals is keyed by that bankroll.
  double ruin = 0, games = 0, ahead = 0, even = 0, behind = 0, top = 0, mean = 0;
  std::map<std::int64_t, double> finals;
};

// The change is the prize less the cost of the ticket, so a game without a prize has a negative
// one. top marks the highest prize the ticket can win.
struct GameCents {
  std::int64_t change;
  double probability;
  bool top;
};

// Walks the tree of all sessions: each call branches on every possible game, multiplies the
// probabilities along the path and adds the result to out where a session ends. Once a path has
// won the top prize, top stays true, so several wins count as one session. The caller starts with
// probability 1, and out must start at zero.
void PlayOut(const std::vector<GameCents>& game, std::int64_t cost, const SessionSetup& setup, std::int64_t played,
             std::int64_t bankroll, double probability, bool top, PlayedOut& out) {
  // A bankroll equal to the cost still buys a game.
  if (played < setup.Games && bankroll >= cost) {
    for (const GameCents& g : game) {
      PlayOut(game, cost, setup, played + 1, bankroll + g.change, probability * g.probability, top || g.top, out);
    }
    return;
  }
  // Ruin means stopping with games left to play. A session that falls below the cost in its very
  // last game is not ruined.
  if (played < setup.Games) out.ruin += probability;
  out.games += probability * static_cast<double>(played);
  (bankroll > setup.BankrollCents ? out.ahead : bankroll == setup.BankrollCents ? out.even : out.behind) += probability;
  out.top += top ? probability : 0;
  out.mean += probability * static_cast<double>(bankroll);
  out.finals[bankroll] += probability;
}

// Ways of 2 groups at 1 bet and the way of all 3 at half a bet on groups
// of 2, 2 and 1 (the spots 1 2 | 3 4 | 5) on a pool of 12 drawing 4, no
// game paying more than 40 bets: the prize of each of the 495 draws
// straight from the rules.
TEST(TicketSessions, ExactFiguresMatchEverySessionPlayedOut) {
  constexpr int kPool = 12, kDraw = 4;
  PayoutTable payouts = {};
  const auto row = [&payouts](int spots, std::vector<extended> pays) { std::copy(pays.begin(), pays.end(), payouts[spots]); };
  row(3, {0, 0, 1, 8});
  row(4, {0, 0, 1, 3, 20});
  row(5, {0, 0, 0.5, 2, 10, 50});
  TicketBet bet;
  bet.Groups = {2, 2, 1};
  bet.Ways = {{2, 1}, {3, 0.5}};
  bet.AggregateLimit = 40;
  const TicketGame ticket(bet, payouts, {}, kPool, 5);
  // Bit i stands for number i + 1, so 0b01100 is the group of the numbers 3 and 4. Joining masks
  // with | gives the spots of a way.
  const unsigned groups[] = {0b00011, 0b01100, 0b10000};
  const struct {
    unsigned mask;
    double bet;
  } ways[] = {{groups[0] | groups[1], 1}, {groups[0] | groups[2], 1}, {groups[1] | groups[2], 1}, {0b11111, 0.5}};

  // The bankroll is 250 cents, the bet 20 cents and the session 6 games. Three games without a
  // prize leave 250 - 210 = 40 cents, less than the 70 a game costs, so ruin can happen.
  const SessionSetup setup{250, 20, 6};
  const std::int64_t cost = 70;  // 3.5 bets of $0.20
  std::map<std::int64_t, double> pays;
  std::map<std::int64_t, int> caughtAtTop;
  int draws = 0;
  for (unsigned drawn = 0; drawn < (1u << kPool); ++drawn) {
    if (std::popcount(drawn) != kDraw) continue;
    ++draws;
    double prize = 0;
    for (const auto& way : ways) {
      // The row is the number of spots in the way and the column how many of them are drawn.
      // Drawing 1, 2, 3 and 4 pays 20 + 1 + 1 + 0.5 * 10 = 27 bets, or 540 cents.
      prize += way.bet * static_cast<double>(payouts[std::popcount(way.mask)][std::popcount(way.mask & drawn)]);
    }
    const std::int64_t cents = std::llround(20 * std::min(prize, 40.0));
    // Draws with equal prizes are merged, which keeps the number of branches in PlayOut small over
    // 6 games.
    pays[cents] += 1;
    // Draws that catch different numbers of spots can pay the same, so the largest catch is kept
    // for each prize.
    caughtAtTop[cents] = std::max(caughtAtTop[cents], std::popcount(drawn & 0b11111u));
  }
  std::vector<GameCents> game;
  // The map is sorted by cents, so its last key is the top prize. The count is a double, which
  // keeps the division by draws from truncating.
  for (const auto& [cents, count] : pays) game.push_back({cents - cost, count / draws, cents == pays.rbegin()->first});
  PlayedOut out;
  PlayOut(game, cost, setup, 0, setup.BankrollCents, 1, false, out);

  Odds odds;
  const SessionGame sessionGame = TicketSessionGame(ticket, TicketFiguresOf(ticket, odds, kPool, kDraw), kPool, kDraw, 20);
  EXPECT_EQ(sessionGame.CostCents, cost);
  EXPECT_EQ(sessionGame.TopCatch, caughtAtTop.rbegin()->second);
  const SessionAnalysis a = AnalyzeSession(sessionGame, setup);
  ASSERT_EQ(a.Error, "");
  constexpr double kP = 1e-12;
  // Makes sure the setup really reaches ruin, so that comparing PRuin means something.
  EXPECT_GT(out.ruin, 0.01);
  EXPECT_NEAR(a.Figures.PRuin, out.ruin, kP);
  // The tolerance grows with the number of games because this figure is a sum over them, not a
  // probability.
  EXPECT_NEAR(a.Figures.ExpectedGames, out.games, kP * static_cast<double>(setup.Games));
  EXPECT_NEAR(a.Figures.PAhead, out.ahead, kP);
  EXPECT_NEAR(a.Figures.PEven, out.even, kP);
  EXPECT_NEAR(a.Figures.PBehind, out.behind, kP);
  EXPECT_NEAR(a.Figures.PTopPrize, out.top, kP);
  EXPECT_NEAR(a.Figures.ExpectedFinal, out.mean, 1e-9);
  for (std::size_t i = 0; i < a.Final.Probability.size(); ++i) {
    // An amount that no played-out session ends on must have probability 0.
    const auto it = out.finals.find(a.Final.Amount(i));
    EXPECT_NEAR(a.Final.Probability[i], it == out.finals.end() ? 0 : it->second, kP) << a.Final.Amount(i);
  }
}

struct SimulatedCase {
  const char* name;
  TicketBet ticket;
  std::int32_t spots;
  // Every session plays new spots instead of 1 .. spots in their order.
  bool newSpots;
  SessionSetup setup;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the case instead of
// its raw bytes.
void PrintTo(const SimulatedCase& c, std::ostream* os) { *os << c.name; }

TicketBet Way(std::vector<std::int32_t> groups, std::vector<WayBet> ways, std::optional<extended> limit = {}) {
  TicketBet bet;
  bet.Groups = std::move(groups);
  bet.Ways = std::move(ways);
  bet.AggregateLimit = limit;
  return bet;
}

TicketBet RegionBet(Region region) {
  TicketBet bet;
  bet.RegionBet = region;
  return bet;
}

class TicketSessionSimulation : public ::testing::TestWithParam<SimulatedCase> {};

// The report's verdict on every figure at once: simulated sessions agree
// with the exact figures (the kernel's draws, the ticket paid game by game).
TEST_P(TicketSessionSimulation, AgreesWithTheExactFigures) {
  const SimulatedCase& c = GetParam();
  PayoutTable payouts = {};
  const auto row = [&payouts](int spots, std::vector<extended> pays) { std::copy(pays.begin(), pays.end(), payouts[spots]); };
  row(1, {0, 3});
  row(4, {0, 0, 1, 4, 120});
  row(5, {0, 0, 0, 3, 20, 400});
  row(8, {0, 0, 0, 0, 2, 10, 80, 1500, 25000});
  RegionPayoutRows rows;
  // The row is keyed by the 32 numbers of the edge and has an entry for each catch from 0 to 20.
  rows[32] = {50, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 3, 10, 40, 200, 1000, 5000, 20000, 50000, 100000};
  GameState state;
  state.PoolSize = 80;
  state.DrawSize = 20;
  state.SpotCount = c.spots;
  for (std::int32_t n = 1; n <= c.spots; ++n) {
    state.SpotList[n] = n;
    state.Selected[n] = true;
  }
  state.SelectedCount = c.spots;
  NumberMask mask{};
  for (std::int32_t n = 1; n <= c.spots; ++n) mask.Add(n);
  const TicketGame ticket(c.ticket, payouts, rows, 80, c.spots);
  ASSERT_EQ(TicketProblem(c.ticket, 80, c.spots), "");
  Odds odds;
  const SessionGame game = TicketSessionGame(ticket, TicketFiguresOf(ticket, odds, 80, 20), 80, 20, c.setup.BetCents);
  const SessionAnalysis exact = AnalyzeSession(game, c.setup);
  ASSERT_EQ(exact.Error, "");
  // Each case seeds its own source, so it plays the same sessions whether it runs alone or with
  // the others.
  RandomSource random(test::TestSeed(26));
  std::optional<NumberMask> spots;
  // Left empty, the optional asks for new spots in every session.
  if (!c.newSpots) spots = mask;
  // The ticket is passed by address and outlives the player. One call to Play may stop short of
  // 20,000 sessions, hence the loop before the tally is read.
  SessionPlayer player(state, c.setup, spots, random, &ticket);
  while (player.Sessions() < 20'000) player.Play(1 << 20, 20'000);
  const SessionTally tally = player.Tally();
  const SessionReport report = BuildSessionReport(game, 80, 20, c.setup, exact, &tally, FormatSettings::UsEnglish());
  EXPECT_TRUE(report.Agrees);
  // Checking row by row names the figure that disagrees.
  for (const SessionFigureRow& r : report.Rows) EXPECT_TRUE(r.Agrees) << r.Key;
  // A region ticket has no chosen spots, so its report shows the size of the region instead of 0.
  EXPECT_EQ(report.Spots, ticket.Ticket().RegionBet ? 32 : c.spots);
}

// The first case costs three bets of $1 a game, so its $100 lasts 33 games without a prize, fewer
// than the 60 planned.
const SimulatedCase kSimulated[] = {
    {"three 8-spot ways of 4-4-4", Way({4, 4, 4}, {{2, 1}}), 12, false, {10'000, 100, 60}},
    {"a king with 4-spot groups, new spots, a limit", Way({1, 4, 4}, {{1, 0.5}, {2, 1}}, 200), 9, true, {5'000, 50, 80}},
    {"the edge, with a win goal", RegionBet(Region::Edge), 0, true, [] {
       SessionSetup s{2'000, 100, 100};
       s.StopWinCents = 6'000;
       return s;
     }()},
};

INSTANTIATE_TEST_SUITE_P(Tickets, TicketSessionSimulation, ::testing::ValuesIn(kSimulated));

}  // namespace
