#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/ReportSentences.h"
#include "engine/SessionReport.h"
#include "engine/tests/SessionFixture.h"

namespace quindo {

namespace {

SessionSetup Stops(SessionSetup setup, std::optional<std::int64_t> win, std::optional<std::int64_t> loss) {
  setup.StopWinCents = win;
  setup.StopLossCents = loss;
  return setup;
}

struct SimulationCase {
  const char* name;
  std::int32_t pool, draw, spots;
  std::vector<extended> payouts;
  SessionSetup setup;
  std::int64_t sessions;
  bool newSpots;
  PayVariants variants{};
};

PayVariants Multiplied() {
  PayVariants v;
  v.Multipliers = {{1, 34}, {2, 32}, {3, 5}, {4, 5}, {5, 3}, {10, 1}};
  v.Unmultiplied[10][10] = true;
  return v;
}

PayVariants LastBallAndEggs() {
  PayVariants v;
  v.Bonus = BallBonus{BonusBall::Last, 4};
  v.Eggs = 3;
  v.EggFactors = {{0, 0.5L}, {2, 3}, {3, 10}};
  return v;
}

PayVariants Combination() {
  PayVariants v;
  v.CombinationOf = 4;
  v.Progressive = Jackpot{{4, 4}, 123.45L};
  return v;
}

// The break-even default 10-spot table, its prizes rounded to the cent.
const std::vector<extended> kBreakEvenCents = {1.99L,  0.51L,  0.31L,   0.34L,     0.62L,     1.77L,
                                               7.92L,  56.43L, 671.32L, 14852.85L, 810155.56L};

const SimulationCase kSimulations[] = {
    {"keno 10 spots", 80, 20, 10, kKeno10Payouts, {2'000, 100, 300}, 20'000, false},
    {"keno 10 spots, new spots each session", 80, 20, 10, kKeno10Payouts, {2'000, 100, 300}, 20'000, true},
    {"casino 4 spots", 80, 20, 4, {0, 0, 1, 5, 55}, {1'000, 100, 100}, 20'000, false},
    {"one spot, rarely ruined", 80, 20, 1, {0, 3}, {10'000, 100, 200}, 5'000, true},
    {"never pays", 40, 10, 4, {0, 0, 0, 0, 0}, {1'050, 100, 20}, 1'000, true},
    {"every game pays at least the bet", 20, 10, 2, {1, 1.5L, 3}, {500, 100, 50}, 5'000, true},
    {"fractional cents", 20, 5, 3, {0.005L, 0.77L, 1.775L, 12.345L}, {250, 75, 30}, 20'000, false},
    // Goals reached by prizes far above them, stop-losses reached on the way
    // down, long after half the sessions have ended.
    {"keno 10 spots, a win goal and a stop-loss", 80, 20, 10, kKeno10Payouts, Stops({10'000, 100, 200}, 15'000, 5'000),
     20'000, true},
    {"break-even cents, a win goal", 80, 20, 10, kBreakEvenCents, Stops({2'000, 100, 400}, 3'000, std::nullopt), 20'000,
     true},
    // A band of some 100,000 cents, shared out among threads, most sessions
    // ruined well before the last game.
    {"break-even cents, a long session", 80, 20, 10, kBreakEvenCents, {30'000, 100, 3'000}, 20'000, true},
    {"fractional cents, a stop-loss", 20, 5, 3, {0.005L, 0.77L, 1.775L, 12.345L}, Stops({250, 75, 30}, std::nullopt, 120),
     20'000, false},
    // Variant tables: a multiplier at its extra cost, a last-ball bonus with
    // eggs, and 6 spots played as the 15 bets of 4 numbers with a jackpot.
    {"keno 10 spots, a multiplier", 80, 20, 10, kKeno10Payouts, Stops({5'000, 100, 200}, 8'000, std::nullopt), 20'000,
     true, Multiplied()},
    {"a last ball and eggs", 40, 10, 4, {0, 0.5L, 1.25L, 4, 30}, {2'000, 100, 100}, 20'000, false, LastBallAndEggs()},
    {"combination bets and a jackpot", 40, 10, 6, {0, 0, 0.5L, 2, 25}, Stops({3'000, 10, 100}, std::nullopt, 1'000),
     20'000, true, Combination()},
};

class SessionSimulation : public ::testing::TestWithParam<SimulationCase> {};

// Every figure passes its test against the exact one, and the whole laws of
// the final bankroll and of the games played pass a chi-square test at
// 1 in 10,000; the tally adds up.
TEST_P(SessionSimulation, AgreesWithTheExactFigures) {
  const SimulationCase& c = GetParam();
  SessionEngine h(c.pool, c.draw, c.spots, c.payouts, c.variants);
  ASSERT_EQ(h.state().Variants, c.variants);
  const SessionAnalysis exact = AnalyzeSession(h.state(), c.setup);
  ASSERT_EQ(exact.Error, "");
  SessionPlayOptions options;
  options.Sessions = c.sessions;
  options.NewSpotsPerSession = c.newSpots;
  const SessionRun run = h.engine.PlaySessions(c.setup, options);
  ASSERT_EQ(run.Error, "");
  ASSERT_EQ(run.End, KenoEngine::RunEnd::Completed);
  const SessionTally& t = run.Tally;
  ASSERT_EQ(t.Sessions, c.sessions);
  EXPECT_EQ(t.Ahead + t.Even + t.Behind, t.Sessions);
  EXPECT_EQ(std::accumulate(t.EndedAfter.begin(), t.EndedAfter.end(), std::int64_t{0}),
            t.Ruined + t.WinGoal + t.StopLoss);
  EXPECT_EQ(t.WinGoal > 0, c.setup.StopWinCents.has_value());
  EXPECT_EQ(t.StopLoss > 0, c.setup.StopLossCents.has_value());
  EXPECT_EQ(t.EndedAfter.back(), 0);
  EXPECT_GE(t.Games, t.Sessions);
  EXPECT_LE(t.Games, t.Sessions * c.setup.Games);

  const SessionReport report = BuildSessionReport(h.state(), c.setup, exact, &t, FormatSettings::UsEnglish());
  EXPECT_EQ(report.TestedFigures, 10 + (c.setup.StopWinCents ? 1 : 0) + (c.setup.StopLossCents ? 1 : 0));
  EXPECT_TRUE(report.Agrees) << SessionVerdict(report, report.Format);
  for (const SessionFigureRow& row : report.Rows) {
    if (row.Tested) {
      EXPECT_TRUE(row.Agrees) << row.Key << ": exact " << *row.Exact << ", observed " << *row.Observed;
    }
  }

  std::int64_t offLaw = -1;
  const ChiSquare finals = FinalLawChiSquare(exact, t, offLaw);
  EXPECT_EQ(offLaw, 0);
  const ChiSquare games = GamesChiSquare(exact.Figures, t);
  for (const ChiSquare& test : {finals, games}) {
    if (test.df > 0) {
      EXPECT_LT(test.statistic, ChiSquareBound(test.df, kNormalUpper1In10000)) << test.df;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, SessionSimulation, ::testing::ValuesIn(kSimulations),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so a comma and a space become two underscores. The cast
                             // matters because isalnum is undefined for negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// The seed decides the sessions: the same tally again, on the portable and
// on the vector kernel, with the player's spots and with new ones.
TEST(PlaySessions, ASeedGivesTheSameSessionsOnBothKernelVariants) {
  const SessionSetup setup{2'000, 100, 300};
  for (const bool newSpots : {false, true}) {
    std::vector<SessionTally> tallies;
    // The second run compares the kernels; the third repeats the first, to show that the same
    // kernel also gives the same tally twice.
    for (const BatchVariant variant : {BatchVariant::Portable, BatchVariant::Vector, BatchVariant::Portable}) {
      SelectBatchVariant(variant);
      SessionEngine h(80, 20, 10, kKeno10Payouts);
      h.Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
      tallies.push_back(h.Simulate(setup, 3'000, newSpots));
    }
    // The choice of kernel is not tied to an engine object, so it is put back for the tests that
    // follow.
    SelectBatchVariant(BatchVariant::Automatic);
    EXPECT_EQ(tallies[0], tallies[1]) << newSpots;
    EXPECT_EQ(tallies[0], tallies[2]) << newSpots;
    SessionEngine other(80, 20, 10, kKeno10Payouts);
    // Another seed must change the tally, otherwise the equalities above would also hold for a run
    // that ignores its seed.
    other.random.Seed(TestSeed() + 1);
    EXPECT_NE(other.Simulate(setup, 3'000, newSpots), tallies[0]) << newSpots;
  }
}

// A Stop at a progress point ends the run there with the sessions finished
// so far, all of them whole; the Play page's statistics, results and
// spots stay as they were.
TEST(PlaySessions, StopEndsTheRunAtAProgressPointWithWholeSessions) {
  SessionEngine h(80, 20, 10, kKeno10Payouts);
  h.Select({5, 15, 25, 35, 45, 55, 65, 75, 2, 4});
  const std::vector<std::int32_t> spots = h.Spots();
  std::vector<std::int64_t> progress;
  h.view.OnPump = [&] {
    EXPECT_TRUE(h.engine.SessionRunInProgress());
    EXPECT_EQ(h.engine.RunLength(), 1'000'000);
    progress.push_back(h.engine.RunProgress());
    if (progress.size() == 3) h.engine.RequestStop();
  };
  SessionPlayOptions options;
  options.Sessions = 1'000'000;
  const SessionRun run = h.engine.PlaySessions({10'000, 100, 1'000}, options);
  EXPECT_EQ(run.End, KenoEngine::RunEnd::Stopped);
  ASSERT_EQ(progress.size(), 3u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress[0], 0);
  const SessionTally& t = run.Tally;
  EXPECT_EQ(t.Sessions, progress.back());
  EXPECT_EQ(t.Ahead + t.Even + t.Behind, t.Sessions);
  std::int64_t finals = 0;
  for (const auto& [cents, count] : t.Finals) finals += count;
  EXPECT_EQ(finals, t.Sessions);
  // A whole session ends ruined or after its last game.
  EXPECT_EQ(t.Games, std::accumulate(t.EndedAfter.begin(), t.EndedAfter.end(), std::int64_t{0},
                                     [&, t = std::int64_t{0}](std::int64_t sum, std::int64_t ruined) mutable {
                                       return sum + ++t * ruined;
                                     }) +
                         (t.Sessions - t.Ruined) * 1'000);

  EXPECT_FALSE(h.engine.RunInProgress());
  EXPECT_EQ(h.engine.RunProgress(), 0);
  EXPECT_EQ(h.view.RunStates, (std::vector<bool>{true, false}));
  EXPECT_FALSE(h.view.StopVisible);
  EXPECT_FALSE(h.view.Busy);
  EXPECT_EQ(h.state().GamesPlayed, 0);
  EXPECT_EQ(h.state().TotalPayout, 0);
  EXPECT_TRUE(std::all_of(std::begin(h.state().CatchCounts), std::end(h.state().CatchCounts),
                          [](std::int64_t count) { return count == 0; }));
  EXPECT_TRUE(h.view.Results.empty());
  EXPECT_EQ(h.Spots(), spots);
}

// With the player's spots the missing ones are filled at random and stay
// chosen, or, without random fill, the run plays nothing and says why; new
// spots per session leave the player's alone.
TEST(PlaySessions, PlaysThePlayersSpotsOrNewOnes) {
  const SessionSetup setup{1'000, 100, 20};
  {
    SessionEngine h(80, 20, 10, kKeno10Payouts);
    h.Select({7, 8, 9});
    const std::int32_t redraws = h.view.BoardRedraws;
    EXPECT_EQ(h.Simulate(setup, 10, false).Sessions, 10);
    EXPECT_GT(h.view.BoardRedraws, redraws);
    const std::vector<std::int32_t> spots = h.Spots();
    ASSERT_EQ(spots.size(), 10u);
    // The player's three numbers must come first and in order, with the seven filled ones behind
    // them.
    EXPECT_EQ(std::vector<std::int32_t>(spots.begin(), spots.begin() + 3), (std::vector<std::int32_t>{7, 8, 9}));
  }
  {
    SessionEngine h(80, 20, 10, kKeno10Payouts);
    h.Select({7, 8, 9});
    SessionPlayOptions options;
    options.RandomFill = false;
    const SessionRun run = h.engine.PlaySessions(setup, options);
    EXPECT_EQ(run.End, KenoEngine::RunEnd::MissingSpots);
    EXPECT_EQ(run.Tally.Sessions, 0);
    EXPECT_EQ(h.view.Messages, (std::vector<std::string>{"Select 10 numbers first"}));
    EXPECT_EQ(h.Spots(), (std::vector<std::int32_t>{7, 8, 9}));
  }
  {
    SessionEngine h(80, 20, 10, kKeno10Payouts);
    h.Select({7, 8, 9});
    EXPECT_EQ(h.Simulate(setup, 10, true).Sessions, 10);
    EXPECT_EQ(h.Spots(), (std::vector<std::int32_t>{7, 8, 9}));
  }
}

TEST(PlaySessions, RefusesWhatIsNoSessionRun) {
  SessionEngine h(80, 20, 10, kKeno10Payouts);
  const struct {
    SessionSetup setup;
    std::int64_t sessions;
    const char* error;
  } cases[] = {
      {{100, 200, 10}, 10, "The bet must not be more than the bankroll"},
      {{100, 100, 0}, 10, "The games per session must be 1 to 100000"},
      {{100, 100, 10}, 0, "The sessions to simulate must be 1 to 100,000,000"},
      {{100, 100, 10}, kMaxSessions + 1, "The sessions to simulate must be 1 to 100,000,000"},
  };
  for (const auto& c : cases) {
    SessionPlayOptions options;
    options.Sessions = c.sessions;
    EXPECT_EQ(h.engine.PlaySessions(c.setup, options).Error, c.error);
  }
  // A refused run must not tell the view that a run has started.
  EXPECT_TRUE(h.view.RunStates.empty());
  // Not from a progress point of a run of games.
  std::string during;
  h.view.OnPump = [&] {
    // The nested call is made while the outer run is still going; once it has returned an error,
    // later progress points leave that answer alone.
    if (during.empty()) during = h.engine.PlaySessions({100, 100, 10}, {}).Error;
  };
  h.engine.Play({5'000, 10, true});
  EXPECT_EQ(during, "Another run is in progress");
}

}  // namespace

}  // namespace quindo
