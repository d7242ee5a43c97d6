#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/Session.h"
#include "engine/SessionBankroll.h"
#include "engine/tests/ExactOdds.h"

using namespace quindo;

namespace {

// A setup with the payouts of its spot row, per 1 bet, from 0 catches up.
GameState SetupWith(std::int32_t pool, std::int32_t draw, std::int32_t spots,
                    const std::vector<extended>& payouts) {
  GameState state;
  state.PoolSize = pool;
  state.DrawSize = draw;
  state.SpotCount = spots;
  // Only the payouts of the one row in play are filled in; its probabilities keep whatever a new
  // GameState holds.
  for (std::size_t k = 0; k < payouts.size(); ++k) state.PayTable[spots][k].Payout = payouts[k];
  return state;
}

const std::vector<extended> kKeno10 = {0, 0, 0, 0, 0, 2, 20, 150, 1000, 5000, 100000};

// The figures of a session by playing out every sequence of catch counts,
// with the probabilities of the GMP oracle.
struct Enumerated {
  double pRuin = 0, winGoal = 0, stopLoss = 0, games = 0, ahead = 0, even = 0, behind = 0, top = 0;
  // The mean of the final bankroll's gain on the start, so that large
  // bankrolls keep their precision.
  long double mean = 0;
  std::vector<double> survival;
  std::vector<std::pair<std::int64_t, double>> finals;
};

// One way a game can go: what it pays in cents, its probability, whether
// it caught the top prize.
struct Way {
  std::int64_t pay;
  double probability;
  bool top;
};

// The ways of a plain pay table: one per catch count, with the
// probabilities of the GMP oracle.
std::vector<Way> PlainWays(const GameState& state, const SessionSetup& setup) {
  const std::vector<std::int64_t> pays = SessionPays(state, setup.BetCents);
  std::vector<Way> ways;
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    ways.push_back({pays[static_cast<std::size_t>(k)],
                    static_cast<double>(ExactCatchProbability(state.PoolSize, state.DrawSize, state.SpotCount, k, false)),
                    k == TopPrizeCatch(state)});
  }
  return ways;
}

// Every sequence of ways of a session played out, each way of a game
// costing cost cents.
Enumerated Enumerate(const SessionSetup& setup, const std::vector<Way>& ways, std::int64_t cost) {
  Enumerated e;
  e.survival.assign(static_cast<std::size_t>(setup.Games), 0.0);
  std::vector<std::int32_t> catches(static_cast<std::size_t>(setup.Games), 0);
  for (;;) {
    double probability = 1;
    std::int64_t bankroll = setup.BankrollCents;
    std::int64_t played = 0;
    bool hit = false;
    // Ruined, at the win goal or at the stop-loss.
    double* ended = nullptr;
    for (std::int64_t g = 0; g < setup.Games; ++g) {
      if (bankroll < cost) {
        ended = &e.pRuin;
      } else if (setup.StopWinCents && bankroll >= *setup.StopWinCents) {
        ended = &e.winGoal;
      } else if (setup.StopLossCents && bankroll <= *setup.StopLossCents) {
        ended = &e.stopLoss;
      }
      if (ended != nullptr) break;
      const Way& way = ways[static_cast<std::size_t>(catches[static_cast<std::size_t>(g)])];
      probability *= way.probability;
      bankroll += way.pay - cost;
      hit = hit || way.top;
      ++played;
    }
    // Sequences that differ only after the session ended count once: the
    // later catch counts are all 0 then.
    bool counted = true;
    for (std::int64_t g = played; g < setup.Games; ++g) counted = counted && catches[static_cast<std::size_t>(g)] == 0;
    if (counted && probability > 0) {
      if (ended != nullptr) *ended += probability;
      e.games += probability * static_cast<double>(played);
      for (std::int64_t t = 1; t <= setup.Games; ++t) {
        if (ended == nullptr || t < played) e.survival[static_cast<std::size_t>(t - 1)] += probability;
      }
      const auto gain = static_cast<long double>(bankroll - setup.BankrollCents);
      e.mean += probability * gain;
      (bankroll > setup.BankrollCents ? e.ahead : bankroll == setup.BankrollCents ? e.even : e.behind) +=
          probability;
      e.top += hit ? probability : 0;
      e.finals.emplace_back(bankroll, probability);
    }
    std::size_t g = 0;
    while (g < catches.size() && ++catches[g] >= static_cast<std::int32_t>(ways.size())) catches[g++] = 0;
    if (g == catches.size()) break;
  }
  std::sort(e.finals.begin(), e.finals.end());
  return e;
}

std::int64_t Quantile(const Enumerated& e, double level) {
  double cumulative = 0;
  for (const auto& [cents, probability] : e.finals) {
    cumulative += probability;
    // The small allowance keeps rounding in the running sum from pushing the answer on to the next
    // amount when the level is met exactly.
    if (cumulative >= level - 1e-12) return cents;
  }
  return e.finals.back().first;
}

SessionSetup Stopped(SessionSetup setup, std::optional<std::int64_t> win, std::optional<std::int64_t> loss) {
  setup.StopWinCents = win;
  setup.StopLossCents = loss;
  return setup;
}

struct SessionCase {
  const char* name;
  std::int32_t pool, draw, spots;
  std::vector<extended> payouts;
  SessionSetup setup;
};

const SessionCase kCases[] = {
    {"keno 10 spots, ruin within reach", 80, 20, 10, kKeno10, {300, 100, 4}},
    {"fractional cents, halves up", 20, 5, 3, {0.005L, 0.77L, 1.775L, 12.345L}, {250, 75, 4}},
    {"a negative payout", 30, 10, 2, {-0.5L, 1, 5}, {200, 50, 4}},
    {"never pays", 40, 10, 4, {0, 0, 0, 0, 0}, {250, 100, 4}},
    {"every game pays at least the bet", 20, 10, 2, {1, 1.5L, 3}, {100, 100, 4}},
    {"wins far above the start", 20, 15, 1, {0, 500}, {100, 100, 4}},
    {"bet equal to the bankroll", 80, 20, 1, {0, 3}, {100, 100, 3}},
    // Prizes in cents: one amount per cent, yet a short session only
    // reaches a few of them whatever its bankroll.
    {"one game from the largest bankroll", 20, 5, 3, {0.01L, 0.77L, 1.775L, 12.345L}, {kMaxSessionCents, 100, 1}},
    {"three games from a large odd bankroll", 20, 5, 3, {0.01L, 0.77L, 1.775L, 12.345L},
     {kMaxSessionCents - 1, 100, 3}},
    // A game loses any amount of cents up to the bet, yet ends with one
    // amount per catch count.
    {"one game of the largest bet, prizes in cents", 20, 5, 3, {0, 0.5L, 1.234567891L, 7.777777777L},
     {kMaxSessionCents, kMaxSessionCents, 1}},
    {"one game of an odd bet from the largest bankroll", 20, 5, 3, {0.01L, 0.77L, 1.775L, 12.345L},
     {kMaxSessionCents, kMaxSessionCents - 1, 1}},
    // Win goals and stop-losses: reached on the way, on the last game (where
    // nothing is checked), a stop-loss below the bet (ruin comes first) and
    // both at once.
    {"a win goal", 80, 20, 4, {0, 0, 2, 5, 20}, Stopped({300, 100, 4}, 450, {})},
    {"a win goal reached only by the last game", 20, 5, 3, {0, 0.5L, 3, 12.345L}, Stopped({250, 75, 4}, 1400, {})},
    {"a stop-loss", 30, 10, 2, {0, 1, 5}, Stopped({400, 100, 4}, {}, 250)},
    {"a stop-loss below the bet", 30, 10, 2, {0.25L, 1, 5}, Stopped({400, 100, 4}, {}, 50)},
    {"a stop-loss of zero", 20, 10, 2, {0, 0.5L, 3}, Stopped({200, 100, 4}, {}, 0)},
    {"a win goal and a stop-loss, prizes in cents", 20, 5, 3, {0.01L, 0.77L, 1.775L, 12.345L},
     Stopped({300, 100, 4}, 520, 151)},
};

// The figures of the analysis are those of the outcomes played out.
void ExpectFiguresOf(const SessionAnalysis& a, const Enumerated& e, const SessionSetup& setup);

class SessionOracle : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SessionOracle, ExactFiguresMatchEveryOutcomePlayedOut) {
  const SessionCase& c = GetParam();
  const GameState state = SetupWith(c.pool, c.draw, c.spots, c.payouts);
  const SessionAnalysis a = AnalyzeSession(state, c.setup);
  ASSERT_EQ(a.Error, "");
  const Enumerated e = Enumerate(c.setup, PlainWays(state, c.setup), c.setup.BetCents);
  ExpectFiguresOf(a, e, c.setup);
}

// A multiplier (with its extra cost and a cell it leaves alone), a last-ball
// bonus and a jackpot at its meter, played out way by way: the catches, the
// multiplier drawn and whether the last ball is a catch.
TEST(Sessions, VariantTablesMatchEveryOutcomePlayedOut) {
  GameState state = SetupWith(20, 5, 3, {0, 0.5L, 2, 10});
  state.Variants.Multipliers = {{1, 3}, {2.5L, 1}};
  state.Variants.MultiplierCost = 0.5L;
  state.Variants.Unmultiplied[3][1] = true;
  state.Variants.Bonus = BallBonus{BonusBall::Last, 3};
  state.Variants.Progressive = Jackpot{{3, 3}, 40.25L};
  const SessionSetup setup = Stopped({500, 40, 4}, 1'100, 100);
  const SessionAnalysis a = AnalyzeSession(state, setup);
  ASSERT_EQ(a.Error, "");
  const std::int64_t cost = 60;  // $0.40 and half as much again for the multiplier
  std::vector<Way> ways;
  for (std::int32_t k = 0; k <= 3; ++k) {
    const auto pk = static_cast<double>(ExactCatchProbability(20, 5, 3, k, false));
    const long double payout = k == 3 ? 40.25L : static_cast<long double>(state.PayTable[3][k].Payout);
    for (const auto& [multiplier, weight] : {std::pair{1.0L, 3}, std::pair{2.5L, 1}}) {
      for (const bool last : {false, true}) {
        const long double factor = (k == 1 ? 1 : multiplier) * (last ? 3 : 1);
        const double chance = pk * weight / 4 * (last ? k / 5.0 : 1 - k / 5.0);
        if (chance > 0) ways.push_back({std::llround(40 * payout * factor), chance, k == 3});
      }
    }
  }
  const Enumerated e = Enumerate(setup, ways, cost);
  ExpectFiguresOf(a, e, setup);
}

void ExpectFiguresOf(const SessionAnalysis& a, const Enumerated& e, const SessionSetup& setup) {
  const SessionFigures& f = a.Figures;
  constexpr double kP = 1e-12;
  EXPECT_NEAR(f.PRuin, e.pRuin, kP);
  EXPECT_NEAR(f.PWinGoal, e.winGoal, kP);
  EXPECT_NEAR(f.PStopLoss, e.stopLoss, kP);
  EXPECT_NEAR(f.ExpectedGames, e.games, kP);
  EXPECT_NEAR(f.PAhead, e.ahead, kP);
  EXPECT_NEAR(f.PEven, e.even, kP);
  EXPECT_NEAR(f.PBehind, e.behind, kP);
  EXPECT_NEAR(f.PTopPrize, e.top, kP);
  const auto mean = static_cast<double>(static_cast<long double>(setup.BankrollCents) + e.mean);
  EXPECT_NEAR(f.ExpectedFinal, mean, 1e-7 * std::max(1.0, std::fabs(mean)));
  long double variance = 0;
  for (const auto& [cents, probability] : e.finals) {
    const long double d = static_cast<long double>(cents - setup.BankrollCents) - e.mean;
    variance += probability * d * d;
  }
  const auto sd = static_cast<double>(std::sqrt(variance));
  EXPECT_NEAR(f.SdFinal, sd, 1e-6 * std::max(1.0, sd));
  EXPECT_EQ(f.Q05Final, Quantile(e, 0.05));
  EXPECT_EQ(f.MedianFinal, Quantile(e, 0.5));
  EXPECT_EQ(f.Q95Final, Quantile(e, 0.95));
  ASSERT_EQ(f.Survival.size(), e.survival.size());
  for (std::size_t t = 0; t < e.survival.size(); ++t) EXPECT_NEAR(f.Survival[t], e.survival[t], kP) << t;
  // The final law: each amount's probability, the rest above it.
  std::map<std::int64_t, double> played;
  for (const auto& [cents, probability] : e.finals) played[cents] += probability;
  double told = 0;
  double law = a.Final.Above;
  for (std::size_t i = 0; i < a.Final.Probability.size(); ++i) {
    const auto it = played.find(a.Final.Amount(i));
    const double expected = it == played.end() ? 0 : it->second;
    EXPECT_NEAR(a.Final.Probability[i], expected, kP) << a.Final.Amount(i);
    EXPECT_TRUE(i == 0 || a.Final.Amount(i) > a.Final.Amount(i - 1)) << i;
    told += expected;
    law += a.Final.Probability[i];
  }
  EXPECT_NEAR(law, 1, kP);
  EXPECT_NEAR(a.Final.Above, 1 - told, kP);
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionOracle, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Wald's identity: the expected final bankroll is the start less the bet's
// expected loss per game times the expected games, with the return of the
// table rounded to cents.
TEST(Sessions, ExpectedFinalFollowsWaldsIdentity) {
  // Sessions of 500 to 3,000 games are far beyond enumeration, but the identity needs just the
  // expected loss of one game.
  struct Long {
    GameState state;
    SessionSetup setup;
  };
  const std::vector<Long> cases = {
      {SetupWith(80, 20, 10, kKeno10), {10'000, 100, 1'000}},
      {SetupWith(80, 20, 10, kKeno10), {2'000, 25, 3'000}},
      {SetupWith(20, 5, 3, {0.005L, 0.77L, 1.775L, 12.345L}), {5'000, 75, 500}},
      {SetupWith(100, 50, 20, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 10, 100, 1000, 10000}),
       {5'000, 50, 2'000}},
  };
  for (const Long& c : cases) {
    const SessionAnalysis a = AnalyzeSession(c.state, c.setup);
    ASSERT_EQ(a.Error, "");
    const std::vector<std::int64_t> pays = SessionPays(c.state, c.setup.BetCents);
    long double returned = 0;
    for (std::int32_t k = 0; k <= c.state.SpotCount; ++k) {
      returned += ExactCatchProbability(c.state.PoolSize, c.state.DrawSize, c.state.SpotCount, k, false) *
                  static_cast<long double>(pays[static_cast<std::size_t>(k)]);
    }
    // For 3 spots in 5 of 20 with a bet of 75, the rounded prizes 0, 58, 133 and 926 return 52 1/3
    // cents on average, a loss of 22 2/3 per game. The unrounded payouts would give a different
    // loss and break the match.
    const long double loss = static_cast<long double>(c.setup.BetCents) - returned;
    const long double wald =
        static_cast<long double>(c.setup.BankrollCents) - loss * a.Figures.ExpectedGames;
    // Money within 1e-7 of a currency unit, 1e-5 cents.
    EXPECT_NEAR(a.Figures.ExpectedFinal, static_cast<double>(wald), 1e-5);
    EXPECT_NEAR(a.Figures.PAhead + a.Figures.PEven + a.Figures.PBehind, 1, 1e-12);
    EXPECT_NEAR(a.Figures.Survival.back(), 1 - a.Figures.PRuin, 1e-12);
  }
}

// Every session of 20 spots in a pool of 21 catches 19 or 20 and is
// ruined at exactly $0.90 within the first games: a final law of one amount.
TEST(Sessions, AFinalLawOfOneAmountHasThatMeanAndNoSpread) {
  std::vector<extended> payouts(21, 0);
  payouts[19] = 0.9L;
  payouts[20] = 1.5L;
  const SessionAnalysis a = AnalyzeSession(SetupWith(21, 20, 20, payouts), {300, 100, 1'500});
  ASSERT_EQ(a.Error, "");
  EXPECT_EQ(a.Figures.ExpectedFinal, 90);
  EXPECT_EQ(a.Figures.SdFinal, 0);
  EXPECT_EQ(a.Figures.MedianFinal, 90);
}

// The bankroll found has at most the risk of ruin asked for, one cent less
// more; where a game costs twice the bet the search starts there.
TEST(Sessions, TheBankrollNeededIsTheLeastWithAtMostTheRisk) {
  GameState multiplied = SetupWith(80, 20, 10, kKeno10);
  multiplied.Variants.Multipliers = {{1, 3}, {3, 1}};
  const struct {
    GameState state;
    SessionSetup setup;
    double target;
  } cases[] = {
      {SetupWith(80, 20, 10, kKeno10), {0, 100, 200}, 0.05},
      {SetupWith(20, 5, 3, {0.01L, 0.77L, 1.775L, 12.345L}), {0, 75, 40}, 0.2},
      {multiplied, {0, 100, 50}, 0.5},
      // Never ruined: the least bankroll, one game's cost.
      {SetupWith(20, 10, 2, {1, 1.5L, 3}), {0, 100, 50}, 0.01},
  };
  for (const auto& c : cases) {
    const BankrollSearch search = FindBankrollNeeded(c.state, c.setup, c.target);
    ASSERT_TRUE(search.Found) << search.Analysis.Error;
    const BankrollNeeded& found = *search.Found;
    SessionSetup at = c.setup;
    at.BankrollCents = found.BankrollCents;
    EXPECT_EQ(found.PRuinAtNeeded, AnalyzeSession(c.state, at).Figures.PRuin);
    EXPECT_LE(found.PRuinAtNeeded, c.target);
    EXPECT_EQ(search.Analysis.Figures.PRuin, found.PRuinAtNeeded);
    if (found.BankrollCents == SessionGameCost(c.state, c.setup.BetCents)) {
      EXPECT_FALSE(found.PRuinBelowNeeded);
      continue;
    }
    at.BankrollCents -= 1;
    ASSERT_TRUE(found.PRuinBelowNeeded);
    EXPECT_EQ(*found.PRuinBelowNeeded, AnalyzeSession(c.state, at).Figures.PRuin);
    EXPECT_GT(*found.PRuinBelowNeeded, c.target);
  }
}

TEST(Sessions, PaysAreRoundedToTheNearestCentHalvesUp) {
  const GameState state = SetupWith(20, 5, 5, {0.005L, 1.77L, 2.675L, -0.005L, 0.125L, 1e30L});
  // Halves go up, not away from zero: 267.5 becomes 268, but -0.5 becomes 0. The payout of 1e30 is
  // capped, and the exact analysis then refuses the table.
  EXPECT_EQ(SessionPays(state, 100), (std::vector<std::int64_t>{1, 177, 268, 0, 13, 10'000'000'000'000}));
  EXPECT_EQ(SessionPays(state, 4)[4], 1);
  EXPECT_EQ(AnalyzeSession(state, {1000, 100, 10}).Error,
            "A prize of this pay table is too large for the exact figures");
}

TEST(Sessions, TopPrizeIsTheHighestCountOfTheHighestPayout) {
  EXPECT_EQ(TopPrizeCatch(SetupWith(80, 20, 10, kKeno10)), 10);
  EXPECT_EQ(TopPrizeCatch(SetupWith(80, 20, 4, {0, 1, 5, 5, 2})), 3);
  // Never paying: the highest count that can occur.
  EXPECT_EQ(TopPrizeCatch(SetupWith(80, 3, 5, {0, 0, 0, 0, 0, 0})), 3);
}

TEST(Sessions, BadSetupsAreRefusedInOneLine) {
  const GameState state = SetupWith(80, 20, 10, kKeno10);
  const struct {
    SessionSetup setup;
    const char* error;
  } cases[] = {
      {{0, 100, 10}, "The bankroll must be more than zero"},
      {{-5, 100, 10}, "The bankroll must be more than zero"},
      {{100, 0, 10}, "The bet must be more than zero"},
      {{100, 101, 10}, "The bet must not be more than the bankroll"},
      {{kMaxSessionCents + 1, 100, 10}, "The bankroll must be at most 10,000,000.00"},
      {{100, 100, 0}, "The games per session must be 1 to 100000"},
      {{100, 100, kMaxSessionGames + 1}, "The games per session must be 1 to 100000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SessionSetupError(c.setup), c.error);
    EXPECT_EQ(AnalyzeSession(state, c.setup).Error, c.error);
  }
  EXPECT_EQ(SessionSetupError({100, 100, 1}), "");
  // A game that costs its bet and as much again for the multiplier costs
  // more than a bankroll of one bet.
  GameState multiplied = state;
  multiplied.Variants.Multipliers.push_back({2, 1});
  EXPECT_EQ(AnalyzeSession(multiplied, {100, 100, 10}).Error, "A game of this pay table costs more than the bankroll");
  EXPECT_EQ(AnalyzeSession(multiplied, {200, 100, 10}).Error, "");
}

// A session too large for the exact figures is refused with advice that
// helps: the same session with fewer games is worked out (one game always
// is: see the one-game cases above).
TEST(Sessions, TooLargeSessionsAreRefusedWithAdviceThatHelps) {
  const GameState cents = SetupWith(20, 5, 3, {0.01L, 0.77L, 1.775L, 12.345L});
  const struct {
    SessionSetup refused;
    const char* error;
    SessionSetup accepted;
  } cases[] = {
      {{kMaxSessionCents, 100, kMaxSessionGames},
       "The exact figures need too many bankroll amounts: try fewer games, or a bet and prizes in whole dollars",
       {kMaxSessionCents, 100, 1'000}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnalyzeSession(cents, c.refused).Error, c.error);
    EXPECT_EQ(AnalyzeSession(cents, c.accepted).Error, "");
  }
}

// A stop already set ends the analysis before its first game.
TEST(Sessions, AStopEndsTheAnalysisWithoutFigures) {
  const std::atomic<bool> stop{true};
  const SessionAnalysis a = AnalyzeSession(SetupWith(80, 20, 10, kKeno10), {10'000, 100, 1'000}, &stop);
  EXPECT_TRUE(a.Stopped);
  EXPECT_EQ(a.Error, "The exact figures were stopped");
  EXPECT_TRUE(a.Figures.Survival.empty());
}

}  // namespace
