#include <gtest/gtest.h>

#include <vector>

#include "engine/tests/ChiSquare.h"
#include "engine/tests/ExactOdds.h"
#include "engine/tests/FakeView.h"

namespace quindo {

// Seeded chi-square tests of the games against the exact laws. Each setup
// gets its own stream from TestSeed(), so a failure replays with QUINDO_SEED.

namespace {

constexpr std::int64_t kGames = 1'000'000;

struct GameSetup {
  std::int32_t pool, draw, spots;
};

const GameSetup kSetups[] = {{80, 20, 10}, {100, 50, 20}, {20, 15, 10}, {80, 5, 10}, {80, 20, 1}, {30, 29, 20}};

// The engine set up for s on its own stream of the test seed.
void Prepare(EngineFixture& f, const GameSetup& s, std::uint64_t stream) {
  f.random.Seed(TestSeed() + stream);
  f.engine.SetUpGame(s.pool, s.draw, s.spots);
}

TEST(Statistics, CatchCountsFollowTheExactLaw) {
  std::uint64_t stream = 0;
  for (const GameSetup& s : kSetups) {
    EngineFixture f;
    Prepare(f, s, ++stream);
    f.engine.PlayGames(kGames);
    ASSERT_EQ(f.state().GamesPlayed, kGames);
    std::vector<double> expected;
    std::vector<std::int64_t> observed;
    for (std::int32_t k = 0; k <= s.spots; ++k) {
      const extended p = ExactCatchProbability(s.pool, s.draw, s.spots, k, false);
      expected.push_back(static_cast<double>(p) * kGames);
      observed.push_back(f.state().CatchCounts[k]);
      if (p == 0) {
        EXPECT_EQ(observed.back(), 0) << "impossible catch " << k;
      }
    }
    const ChiSquare chi = CatchChiSquare(expected, observed);
    ASSERT_GE(chi.df, 1);
    EXPECT_LT(chi.statistic, ChiSquareBound(chi.df))
        << s.pool << "/" << s.draw << "/" << s.spots << " df " << chi.df;
  }
}

// Each number of the pool is drawn D/P of the time, and is a randomly filled
// spot S/P of the time.
TEST(Statistics, EveryNumberIsDrawnAndFilledUniformly) {
  std::uint64_t stream = 100;
  for (const GameSetup& s : kSetups) {
    EngineFixture f;
    Prepare(f, s, ++stream);
    std::vector<std::int64_t> drawn(kMaxPoolSize + 1, 0);
    std::vector<std::int64_t> filled(kMaxPoolSize + 1, 0);
    for (std::int64_t game = 1; game <= kGames; ++game) {
      f.engine.PlayOneGame(game);
      for (std::int32_t i = 1; i <= s.draw; ++i) ++drawn[static_cast<std::size_t>(f.state().Numbers[i])];
      if ((game - 1) % 10 == 0) {
        for (std::int32_t i = 1; i <= s.spots; ++i) ++filled[static_cast<std::size_t>(f.state().SpotList[i])];
      }
    }
    const double pDraw = static_cast<double>(s.draw) / s.pool;
    EXPECT_LT(FrequencyStatistic(drawn, s.pool, static_cast<double>(kGames) * s.draw, pDraw),
              ChiSquareBound(s.pool - 1))
        << "draw " << s.pool << "/" << s.draw << "/" << s.spots;
    const double blocks = static_cast<double>(kGames / 10);
    const double pSpot = static_cast<double>(s.spots) / s.pool;
    EXPECT_LT(FrequencyStatistic(filled, s.pool, blocks * s.spots, pSpot), ChiSquareBound(s.pool - 1))
        << "fill " << s.pool << "/" << s.draw << "/" << s.spots;
  }
}

// ShuffleNumbers on the identity of 1 .. 5: each of the 120 orders equally
// often.
TEST(Statistics, ShuffleNumbersGivesEveryOrderEquallyOften) {
  EngineFixture f;
  f.random.Seed(TestSeed() + 200);
  constexpr std::int32_t kN = 5;
  constexpr std::int64_t kShuffles = 1'200'000;
  std::vector<std::int64_t> counts(3125, 0);
  std::int32_t numbers[kMaxPoolSize + 1] = {};
  for (std::int64_t t = 0; t < kShuffles; ++t) {
    for (std::int32_t q = 1; q <= kN; ++q) numbers[q] = q;
    f.engine.ShuffleNumbers(kN, numbers);
    std::size_t code = 0;
    for (std::int32_t q = 1; q <= kN; ++q) code = code * kN + static_cast<std::size_t>(numbers[q] - 1);
    ++counts[code];
  }
  const double expected = kShuffles / 120.0;
  double statistic = 0;
  std::int32_t orders = 0;
  for (const std::int64_t c : counts) {
    if (c == 0) continue;
    ++orders;
    statistic += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
  }
  EXPECT_EQ(orders, 120);
  statistic += (120 - orders) * expected;
  EXPECT_LT(statistic, ChiSquareBound(119));
}

}  // namespace

}  // namespace quindo
