// The play command: the results log, reproducible seeded runs on one and on
// several threads, the catch counts of a parallel run against the exact
// distribution, the spots options and a stop request.

#include <gmp.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <numeric>

#include "Library/Random.h"
#include "cli/ParallelRun.h"
#include "cli/tests/CliTestSupport.h"
#include "tests/Seed.h"

using namespace quindo;

namespace {

// The seed of the random tests, fixed unless QUINDO_SEED replays another.
std::uint64_t TestSeed() { return test::TestSeed(20261222); }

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

TEST(PlayTest, SeedGivesTheSameRunEveryTime) {
  for (const char* threads : {"1", "3"}) {
    const std::vector<std::string> args = {"play", "--pool", "100", "--draw", "50", "--spots",
                                           "20", "--games", "400000", "--seed", "12345",
                                           "--threads", threads};
    const CliRun first = RunInProcess(args);
    const CliRun second = RunInProcess(args);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(WithoutSpeed(first.out), WithoutSpeed(second.out)) << "threads " << threads;
  }
}

struct ThreadCase {
  const char *pool, *draw, *spots, *gamesPerSet;
  std::int64_t games;
  const char* seed;
};

// Runs of several chunks give the same games on 1, 4 and 15 threads: the
// same json apart from the speed, and the same text. The lengths are no
// multiple of a chunk, and some no multiple of the block either.
TEST(PlayTest, SeedGivesTheSameRunOnAnyThreadCount) {
  const std::int64_t chunk = quindo::cli::kChunkGames;
  const ThreadCase cases[] = {
      {"80", "20", "10", "10", 5 * chunk + 7, "1"},
      {"80", "20", "10", "10", 7 * chunk + 30, "20261222"},
      {"100", "50", "20", "-7", 4 * chunk + 3, "99"},
      {"30", "5", "8", "1", 6 * chunk + 1, "5"},
      {"20", "20", "10", "3", 5 * chunk + chunk / 2, "42"},
      {"80", "20", "4", "1000003", 3'500'000, "7"},  // chunks of one block each
  };
  for (const ThreadCase& c : cases) {
    const std::vector<std::string> setup = {"play", "--pool", c.pool, "--draw", c.draw,
                                            "--spots", c.spots, "--games-per-set", c.gamesPerSet,
                                            "--games", std::to_string(c.games), "--seed", c.seed};
    const std::string label = std::string(c.pool) + "/" + c.draw + "/" + c.spots + " G " +
                              c.gamesPerSet + " N " + std::to_string(c.games) + " seed " + c.seed;
    std::vector<Json> json;
    for (const char* threads : {"1", "4", "15"}) {
      std::vector<std::string> args = setup;
      args.insert(args.end(), {"--threads", threads, "--format", "json"});
      const CliRun run = RunInProcess(args);
      ASSERT_EQ(run.status, 0) << label << ": " << run.err;
      json.push_back(WithoutGamesPerSecond(run.out));
    }
    EXPECT_EQ(json[0].at("games_played").get<std::int64_t>(), c.games) << label;
    const auto counts = json[0].at("catch_counts").get<std::vector<long long>>();
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0LL), c.games) << label;
    EXPECT_EQ(json[1], json[0]) << label << ": 4 threads";
    EXPECT_EQ(json[2], json[0]) << label << ": 15 threads";
  }
  std::vector<std::string> text;
  for (const char* threads : {"1", "15"}) {
    text.push_back(WithoutSpeed(
        RunInProcess({"play", "--games", "1000005", "--seed", "3", "--threads", threads}).out));
  }
  EXPECT_EQ(text[0], text[1]);
  EXPECT_EQ(Lines(text[0])[0], "1,000,005 Games played");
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

// The catch counts of seeded runs of three chunks on four threads against
// the exact law;
// bins with fewer than 5 expected games are pooled into their neighbour.
TEST(PlayTest, ParallelCatchCountsFollowTheExactDistribution) {
  const std::uint64_t seed = TestSeed();
  for (const ChiSquareCase c : {ChiSquareCase{80, 20, 10}, ChiSquareCase{100, 50, 20},
                                ChiSquareCase{30, 5, 8}}) {
    const long long games = 3'000'000;
    const CliRun run = RunInProcess({"play", "--pool", std::to_string(c.pool), "--draw",
                                     std::to_string(c.draw), "--spots", std::to_string(c.spots),
                                     "--games", std::to_string(games), "--seed",
                                     std::to_string(seed), "--threads", "4", "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Json json = ParseJson(run.out);
    const auto counts = json.at("catch_counts").get<std::vector<long long>>();
    ASSERT_EQ(counts.size(), c.spots + 1);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0LL), games);
    EXPECT_EQ(json.at("games_played").get<long long>(), games);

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
  // Asked for before the run: the first chunk stops at its first progress
  // point, and no further chunk starts, on any thread count. The first
  // progress point of a run from cleared statistics comes at 4096 games, or
  // earlier on the clock, which is looked at every 1024 games.
  const std::atomic<bool> interrupt{true};
  for (const char* threads : {"1", "4"}) {
    const CliRun run = RunInProcess({"play", "--games", "10000000", "--threads", threads,
                                     "--format", "json"}, FormatSettings::UsEnglish(), &interrupt);
    EXPECT_EQ(run.status, quindo::cli::kExitInterrupted) << threads;
    const auto played = ParseJson(run.out).at("games_played").get<std::int64_t>();
    EXPECT_GT(played, 0) << threads;
    EXPECT_LE(played, 4096) << threads;
    EXPECT_EQ(played % 1024, 0) << threads;
    EXPECT_EQ(run.err, "quindo-cli: stopped; the results so far follow\n") << threads;
  }
}

// Without random fill a new set of spots starts empty. The command line
// refuses such runs, so PlayRun is driven directly: a run of several chunks
// ends at the first game without spots, game 21, on one thread and on four,
// with the message once and the games before it.
TEST(PlayTest, RunWithoutSpotsEndsEarly) {
  for (const std::int32_t threads : {1, 4}) {
    std::ostringstream err;
    quindo::cli::MessageSink messages(err);
    quindo::RandomSource random(5);
    KenoGame game(FormatSettings::UsEnglish(), random);
    game.SetUp(80, 20, 3);
    for (const std::int32_t number : {1, 2, 3}) game.ChooseSpot(number);
    const quindo::cli::RunPlan plan = quindo::cli::PlanRun(3'000'000, 20, threads);
    ASSERT_GT(plan.chunks, 4);
    const PlayOptions play{3'000'000, 20, false};
    const quindo::cli::RunOutcome outcome = quindo::cli::PlayRun(game, messages, plan, play, {});
    EXPECT_EQ(outcome.end, RunEnd::MissingSpots) << threads;
    EXPECT_EQ(game.State().GamesPlayed, 20) << threads;
    EXPECT_EQ(err.str(), "quindo-cli: Select 3 numbers first\n") << threads;
  }
}

// A game with a setup of 80/20/10 and no spots.
struct SeededGame {
  explicit SeededGame(const quindo::RandomSource& stream)
      : messages(err), random(stream), game(FormatSettings::UsEnglish(), random) {
    game.SetUp(80, 20, 10);
  }
  quindo::cli::RunOutcome Play(std::int64_t games, std::int32_t threads) {
    const PlayOptions play{games, 10, true};
    return quindo::cli::PlayRun(game, messages, quindo::cli::PlanRun(games, 10, threads), play, {});
  }
  std::ostringstream err;
  quindo::cli::MessageSink messages;
  quindo::RandomSource random;
  KenoGame game;
};

// Chunk i of a run is what a run of its games alone plays on the seeded
// stream jumped i times: their statistics, added in order, are the run's.
TEST(PlayTest, ChunkIPlaysOnTheSeededStreamJumpedITimes) {
  for (const std::uint64_t seed : {1u, 77u}) {
    const quindo::cli::RunPlan plan = quindo::cli::PlanRun(3 * 262'150 + 5, 10, 4);
    ASSERT_EQ(plan.chunks, 4);
    SeededGame whole{quindo::RandomSource(seed)};
    ASSERT_EQ(whole.Play(plan.items, 4).end, RunEnd::Completed);

    quindo::RandomSource stream(seed);
    std::int64_t counts[kMaxSpotCount + 1] = {};
    extended payout = 0;
    for (std::int64_t i = 0; i < plan.chunks; ++i) {
      SeededGame part(stream);
      ASSERT_EQ(part.Play(plan.ItemsOfChunk(i), 1).end, RunEnd::Completed);
      for (int k = 0; k <= kMaxSpotCount; ++k) counts[k] += part.game.State().CatchCounts[k];
      payout += part.game.State().TotalPayout;
      stream.Jump();
    }
    EXPECT_EQ(whole.game.State().GamesPlayed, plan.items);
    for (int k = 0; k <= kMaxSpotCount; ++k) {
      EXPECT_EQ(whole.game.State().CatchCounts[k], counts[k]) << "seed " << seed << " catches " << k;
    }
    EXPECT_EQ(whole.game.State().TotalPayout, payout) << "seed " << seed;
  }
}

struct PlanCase {
  std::int64_t games, gamesPerSet;
  std::int32_t threads;
  std::int64_t chunkGames, chunks;
  std::int32_t threadsUsed;
};

TEST(PlanRunTest, SplitsIntoChunksOfWholeBlocks) {
  const std::int64_t c = quindo::cli::kChunkGames;
  const PlanCase cases[] = {
      {100'000'000, 10, 8, 262'150, 382, 8},
      {100'000'000, 10, 1, 262'150, 382, 1},       // the same chunks on one thread
      {100'000'000, -7, 4, 262'150, 382, 4},       // negative: its magnitude
      {100'000'000, 1, 15, c, 382, 15},
      {3 * c, 1, 15, c, 3, 3},                     // no more threads than chunks
      {3 * c + 1, 1, 2, c, 4, 2},                  // a last chunk of one game
      {100'000'000, 3'000'000, 8, 3'000'000, 34, 8},
      {100'000'000, 0, 8, 100'000'000, 1, 1},      // one block
      {100'000'000, 200'000'000, 8, 100'000'000, 1, 1},
      {c, 1, 8, c, 1, 1},                          // one chunk exactly
      {5, 10, 8, 5, 1, 1},
  };
  for (const PlanCase& p : cases) {
    const quindo::cli::RunPlan plan = quindo::cli::PlanRun(p.games, p.gamesPerSet, p.threads);
    const std::string label = std::to_string(p.games) + " " + std::to_string(p.gamesPerSet) + " " +
                              std::to_string(p.threads);
    EXPECT_EQ(plan.chunkItems, p.chunkGames) << label;
    ASSERT_EQ(plan.chunks, p.chunks) << label;
    EXPECT_EQ(plan.threads, p.threadsUsed) << label;
    std::int64_t total = 0;
    for (std::int64_t i = 0; i < plan.chunks; ++i) {
      EXPECT_GT(plan.ItemsOfChunk(i), 0) << label;
      total += plan.ItemsOfChunk(i);
    }
    EXPECT_EQ(total, p.games) << label;
  }
}

}  // namespace
