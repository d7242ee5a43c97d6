// The play command: the results log, reproducible seeded runs on one and on
// several threads, the catch counts of a parallel run against the exact
// distribution, the spots options and a stop request.

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdlib>
#include <numeric>

#include "Library/Random.h"
#include "cli/ParallelRun.h"
#include "cli/tests/CliTestSupport.h"

using namespace quindo;

namespace {

std::uint64_t TestSeed() {
  const char* text = std::getenv("QUINDO_TEST_SEED");
  const std::uint64_t seed = text != nullptr ? std::strtoull(text, nullptr, 10) : 20261222;
  std::printf("QUINDO_TEST_SEED=%llu\n", static_cast<unsigned long long>(seed));
  return seed;
}

// The output without the speed line, which depends on the machine.
std::string WithoutSpeed(const std::string& text) {
  std::string kept;
  for (const std::string& line : Lines(text)) {
    if (line.find("games/second") == std::string::npos) kept += line + "\n";
  }
  return kept;
}

std::vector<std::string> Reports(const std::string& out) {
  const auto lines = Lines(out);
  std::vector<std::string> reports;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    reports.push_back(line);
  }
  return {reports.begin() + std::min<std::size_t>(3, reports.size()), reports.end()};
}

TEST(PlayTest, TextShowsTheStatusBlockTwentyReportsAndObservedOdds) {
  for (const char* threads : {"1", "4"}) {
    const CliRun run = RunInProcess({"play", "--games", "300000", "--seed", "7", "--threads", threads});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_GT(lines.size(), 3u + 140u + 14u);
    EXPECT_EQ(lines[0], "300,000 Games played");
    EXPECT_EQ(lines[1].rfind("Tot payout:$", 0), 0u);
    EXPECT_NE(lines[2].find(" games/second"), std::string::npos);
    const auto reports = Reports(run.out);
    ASSERT_EQ(reports.size(), 140u) << "threads " << threads;
    EXPECT_EQ(reports[1], "Game #1");
    EXPECT_EQ(reports[7 * 19 + 1], "Game #20");
    // The grid follows with every catch count's observed odds.
    EXPECT_EQ(lines[144], "Payout Table for 10 Spots");
    EXPECT_EQ(Words(lines[145]).back(), "Odds");
    EXPECT_EQ(Words(lines[146]).size(), 6u) << lines[146];
  }
}

TEST(PlayTest, SeedAndThreadCountGiveTheSameRun) {
  for (const char* threads : {"1", "3"}) {
    const std::vector<std::string> args = {"play", "--pool", "100", "--draw", "50", "--spots",
                                           "20", "--games", "400000", "--seed", "12345",
                                           "--threads", threads};
    const CliRun first = RunInProcess(args);
    const CliRun second = RunInProcess(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(WithoutSpeed(first.out), WithoutSpeed(second.out)) << "threads " << threads;
  }
  // The reported games are the same whatever the thread count.
  const CliRun one = RunInProcess({"play", "--games", "400000", "--seed", "99", "--threads", "1"});
  const CliRun many = RunInProcess({"play", "--games", "400000", "--seed", "99", "--threads", "5"});
  EXPECT_EQ(Reports(one.out), Reports(many.out));
  EXPECT_NE(WithoutSpeed(one.out), WithoutSpeed(many.out));
}

// Upper tail of the chi-square distribution with df degrees of freedom.
double ChiSquarePValue(double statistic, int df) {
  mpfr_t a, x, upper, full;
  mpfr_inits2(128, a, x, upper, full, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(a, df / 2.0, MPFR_RNDN);
  mpfr_set_d(x, statistic / 2.0, MPFR_RNDN);
  mpfr_gamma_inc(upper, a, x, MPFR_RNDN);
  mpfr_gamma(full, a, MPFR_RNDN);
  mpfr_div(upper, upper, full, MPFR_RNDN);
  const double p = mpfr_get_d(upper, MPFR_RNDN);
  mpfr_clears(a, x, upper, full, static_cast<mpfr_ptr>(nullptr));
  return p;
}

// C(draw, k) C(pool - draw, spots - k) / C(pool, spots).
double ExactCatchProbability(unsigned pool, unsigned draw, unsigned spots, unsigned k) {
  mpz_t a, b;
  mpz_inits(a, b, nullptr);
  mpz_bin_uiui(a, draw, k);
  mpz_bin_uiui(b, pool - draw, spots - k);
  mpq_t q;
  mpq_init(q);
  mpz_mul(mpq_numref(q), a, b);
  mpz_bin_uiui(mpq_denref(q), pool, spots);
  mpq_canonicalize(q);
  const double p = mpq_get_d(q);
  mpq_clear(q);
  mpz_clears(a, b, nullptr);
  return p;
}

struct ChiSquareCase {
  unsigned pool, draw, spots;
};

// The catch counts of seeded runs on four threads against the exact law;
// bins with fewer than 5 expected games are pooled into their neighbour.
TEST(PlayTest, ParallelCatchCountsFollowTheExactDistribution) {
  const std::uint64_t seed = TestSeed();
  for (const ChiSquareCase c : {ChiSquareCase{80, 20, 10}, ChiSquareCase{100, 50, 20},
                                ChiSquareCase{30, 5, 8}}) {
    const long long games = 1'000'000;
    const CliRun run = RunInProcess({"play", "--pool", std::to_string(c.pool), "--draw",
                                     std::to_string(c.draw), "--spots", std::to_string(c.spots),
                                     "--games", std::to_string(games), "--seed",
                                     std::to_string(seed), "--threads", "4", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto counts = JsonIntegers(run.out, "catch_counts");
    ASSERT_EQ(counts.size(), c.spots + 1);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0LL), games);
    EXPECT_EQ(static_cast<long long>(JsonValue(run.out, "games_played")), games);

    // (expected, observed) per bin; what is left below 5 at the top joins
    // the last bin.
    std::vector<std::pair<double, long long>> bins(1, {0.0, 0});
    for (unsigned k = 0; k <= c.spots; ++k) {
      if (bins.back().first >= 5) bins.emplace_back(0.0, 0);
      bins.back().first += games * ExactCatchProbability(c.pool, c.draw, c.spots, k);
      bins.back().second += counts[k];
    }
    if (bins.back().first < 5 && bins.size() > 1) {
      bins[bins.size() - 2].first += bins.back().first;
      bins[bins.size() - 2].second += bins.back().second;
      bins.pop_back();
    }
    double statistic = 0;
    for (const auto& [expected, observed] : bins) {
      statistic += (observed - expected) * (observed - expected) / expected;
    }
    const int degrees = static_cast<int>(bins.size()) - 1;
    const double p = ChiSquarePValue(statistic, degrees);
    EXPECT_GT(p, 1e-4) << c.pool << "/" << c.draw << "/" << c.spots << ": chi-square "
                       << statistic << " on " << degrees << " degrees of freedom";
  }
}

TEST(PlayTest, PickedSpotsServeTheFirstBlock) {
  // One block for the whole run: every game plays the picked spots.
  const CliRun fixed = RunInProcess({"play", "--spots", "3", "--pick", "5,77,42", "--no-fill",
                                     "--games-per-set", "0", "--games", "500", "--threads", "4"});
  ASSERT_EQ(fixed.status, 0) << fixed.err;
  EXPECT_EQ(fixed.out.substr(0, 16), "500 Games played");
  for (std::size_t i = 2; i < 140; i += 7) EXPECT_EQ(Reports(fixed.out)[i], "You selected: 5,77,42");

  // The picked spots come first, the rest is filled at random.
  const CliRun filled = RunInProcess({"play", "--pick", "9,8", "--games", "1", "--seed", "3"});
  EXPECT_EQ(Reports(filled.out)[2].rfind("You selected: 9,8,", 0), 0u);
}

TEST(PlayTest, StopRequestEndsTheRunAtAProgressPoint) {
  const std::atomic<bool> interrupt{true};
  const CliRun one = RunInProcess({"play", "--games", "1000000", "--threads", "1", "--format",
                                   "json"}, FormatSettings::UsEnglish(), &interrupt);
  EXPECT_EQ(one.status, quindo::cli::kExitInterrupted);
  // The first progress point of a run from cleared statistics: at 4096
  // games, or earlier on the clock, which is looked at every 256 games.
  const auto played = static_cast<std::int64_t>(JsonValue(one.out, "games_played"));
  EXPECT_GT(played, 0);
  EXPECT_LE(played, 4096);
  EXPECT_EQ(played % 256, 0);
  EXPECT_EQ(one.err, "quindo-cli: stopped; the results so far follow\n");
  // On several threads the reported head ends the run before the others start.
  const CliRun many = RunInProcess({"play", "--games", "1000000", "--threads", "4"},
                                   FormatSettings::UsEnglish(), &interrupt);
  EXPECT_EQ(many.status, quindo::cli::kExitInterrupted);
  EXPECT_EQ(Lines(many.out)[0], "20 Games played");
}

// Without random fill a new set of spots starts empty. The command line
// refuses such runs, so PlayRun is driven directly: a run ends at the first
// game without spots, in the head on one thread and in every further engine
// on four, with the message once.
TEST(PlayTest, RunWithoutSpotsEndsEarly) {
  for (const std::int32_t threads : {1, 4}) {
    std::ostringstream err;
    quindo::cli::MessageSink messages(err);
    quindo::cli::ConsoleView view(messages);
    quindo::RandomSource random(5);
    KenoEngine engine(view, FormatSettings::UsEnglish(), random);
    engine.SetClockSeeding(false);
    engine.StartUp();
    engine.SetUpGame(80, 20, 3);
    for (const std::int32_t number : {1, 2, 3}) engine.ChooseSpot(number);
    const quindo::cli::RunPlan plan = quindo::cli::PlanRun(1'000'000, 20, threads);
    ASSERT_EQ(plan.chunks.size(), threads == 1 ? 0u : 4u);
    const PlayOptions play{1'000'000, 20, false};
    const quindo::cli::RunOutcome outcome = quindo::cli::PlayRun(engine, view, messages, plan, play, {});
    EXPECT_EQ(outcome.end, KenoEngine::RunEnd::MissingSpots) << threads;
    EXPECT_EQ(engine.State().GamesPlayed, 20) << threads;
    EXPECT_EQ(err.str(), "quindo-cli: Select 3 numbers first\n") << threads;
  }
}

struct PlanCase {
  std::int64_t games;
  std::int32_t gamesPerSet, threads;
  std::int64_t head;
  std::size_t chunks;
};

TEST(PlanRunTest, SplitsIntoWholeBlocksAfterTheReportedGames) {
  const PlanCase cases[] = {
      {100'000'000, 10, 8, 20, 8},
      {100'000'000, -7, 4, 21, 4},  // negative: its magnitude
      {100'000'000, 1, 1, 100'000'000, 0},
      {100'000'000, 0, 8, 100'000'000, 0},         // one block
      {100'000'000, 200'000'000, 8, 100'000'000, 0},
      {100'000, 10, 8, 100'000, 0},                // too short to share
      {1'000'000, 10, 64, 20, 15},                 // at least 65,536 games a thread
      {5, 10, 8, 5, 0},
  };
  for (const PlanCase& c : cases) {
    const quindo::cli::RunPlan plan = quindo::cli::PlanRun(c.games, c.gamesPerSet, c.threads);
    EXPECT_EQ(plan.head, c.head) << c.games << " " << c.gamesPerSet << " " << c.threads;
    ASSERT_EQ(plan.chunks.size(), c.chunks) << c.games << " " << c.gamesPerSet;
    const std::int64_t block = std::abs(c.gamesPerSet);
    std::int64_t total = plan.head;
    for (std::size_t i = 0; i < plan.chunks.size(); ++i) {
      total += plan.chunks[i];
      if (i + 1 < plan.chunks.size()) {
        EXPECT_EQ(plan.chunks[i] % block, 0);
      }
    }
    EXPECT_EQ(total, c.games);
  }
}

}  // namespace
