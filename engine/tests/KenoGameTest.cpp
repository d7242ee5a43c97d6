// The game without a view: its setup rules, spots, runs, stops and sessions
// driven through its value commands and a RunControl alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/KenoGame.h"
#include "engine/tests/ChiSquare.h"
#include "engine/tests/FakeView.h"

namespace quindo {

namespace {

struct Game {
  quindo::RandomSource random{TestSeed()};
  KenoGame game{FormatSettings::UsEnglish(), random};

  explicit Game(GameSetup setup = {80, 20, 10}) { game.SetUp(setup.Pool, setup.Draw, setup.Spots); }
  const GameState& state() const { return game.State(); }
  std::vector<std::int32_t> Spots() const {
    return {state().SpotList + 1, state().SpotList + 1 + state().SelectedCount};
  }
};

// A clock that advances step ticks (of 1000 a second) on every reading.
void UseSteppingClock(RunControl& control, std::int64_t step) {
  control.ClockFrequency = 1000;
  control.Clock = [step, now = std::int64_t{0}]() mutable { return now += step; };
}

TEST(KenoGameSetup, LowersClampsAndRebuildsOnlyWhatTheRulesSay) {
  const struct {
    GameSetup from;
    GameSetup asked;
    GameSetup taken;
  } cases[] = {
      {{80, 20, 10}, {30, 20, 10}, {30, 20, 10}},  // the draw fits the lowered pool
      {{80, 40, 15}, {30, 40, 15}, {30, 30, 15}},  // the draw lowered to the pool ...
      {{80, 40, 20}, {25, 40, 20}, {25, 25, 20}},  // ... the spots stay while within it
      {{80, 20, 10}, {80, 5, 10}, {80, 5, 5}},     // a lowered draw lowers the spots
      {{80, 5, 5}, {80, 5, 12}, {80, 5, 12}},      // spots raised above the draw stay
      {{80, 20, 10}, {10, 0, 25}, {20, 1, 1}},     // every value within its range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked.Pool << "/" << c.asked.Draw << "/" << c.asked.Spots);
    Game g(c.from);
    g.game.ChooseSpot(1);
    const SetupChange change = g.game.SetUp(c.asked.Pool, c.asked.Draw, c.asked.Spots);
    EXPECT_EQ(change.Taken, c.taken);
    EXPECT_EQ(g.game.Setup(), c.taken);
    EXPECT_EQ(SetupTaken(c.from, c.asked.Pool, c.asked.Draw, c.asked.Spots), c.taken);
    EXPECT_TRUE(change.PayTableRebuilt);
    EXPECT_EQ(g.state().SelectedCount, 0);
    EXPECT_EQ(CheckInvariants(g.state()), "");
  }
  // The same setup again starts afresh but keeps the pay table.
  Game g;
  PayoutTable payouts = {};
  payouts[10][5] = 3;
  g.game.TakeOverPayTable(payouts);
  g.game.ChooseSpot(4);
  EXPECT_FALSE(g.game.SetUp(80, 20, 10).PayTableRebuilt);
  EXPECT_EQ(g.state().PayTable[10][5].Payout, 3);
  EXPECT_EQ(g.state().SelectedCount, 0);
}

TEST(KenoGameSetup, InOrderTakesTheSpotsGivenAfterALoweredDraw) {
  Game g;
  const std::optional<SetupChange> change = g.game.SetUpInOrder(80, 5, 10);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->Taken, (GameSetup{80, 5, 10}));
  EXPECT_TRUE(change->PayTableRebuilt);
  EXPECT_EQ(SetupTakenInOrder({80, 20, 10}, 80, 5, 10), (GameSetup{80, 5, 10}));
  EXPECT_EQ(g.game.SetUpInOrder(80, 5, 10), std::nullopt);
  // Values outside the ranges that clamp to the setup change nothing either.
  EXPECT_EQ(g.game.SetUpInOrder(80, 5, 30), (std::optional<SetupChange>{SetupChange{{80, 5, 20}, true}}));
  EXPECT_EQ(g.game.SetUpInOrder(80, 5, 30), std::nullopt);
}

TEST(KenoGameSpots, ToggleKeepsTheOrderOfChoiceAndRefusesBeyondTheSpots) {
  Game g({20, 10, 3});
  EXPECT_EQ(g.game.ToggleSpot(0), SpotChange::OutsidePool);
  EXPECT_EQ(g.game.ToggleSpot(21), SpotChange::OutsidePool);
  for (const std::int32_t n : {7, 3, 12}) EXPECT_EQ(g.game.ToggleSpot(n), SpotChange::Added);
  EXPECT_EQ(g.game.ToggleSpot(5), SpotChange::Full);
  EXPECT_EQ(g.game.ToggleSpot(7), SpotChange::Removed);
  EXPECT_EQ(g.Spots(), (std::vector<std::int32_t>{3, 12}));
  EXPECT_TRUE(g.game.ChooseSpot(3));
  EXPECT_TRUE(g.game.ChooseSpot(20));
  EXPECT_FALSE(g.game.ChooseSpot(1));
  EXPECT_EQ(g.Spots(), (std::vector<std::int32_t>{3, 12, 20}));
  g.game.ClearSelection();
  EXPECT_TRUE(g.game.FillMissingSpots());
  EXPECT_FALSE(g.game.FillMissingSpots());
  EXPECT_EQ(g.state().SelectedCount, 3);
  EXPECT_EQ(CheckInvariants(g.state()), "");
}

// Progress points every 4096 games of the statistics and at the run's end;
// a stop asked for at a point ends the run there.
TEST(KenoGameRuns, ProgressPointsAndStops) {
  Game g;
  RunControl control;
  UseSteppingClock(control, 0);
  std::vector<std::int64_t> at;
  control.Progress = [&](const RunPoint& point) {
    at.push_back(g.state().GamesPlayed);
    EXPECT_EQ(point.Done, g.state().GamesPlayed);
  };
  PlayResult result = g.game.Play({9000, 10, true}, control);
  EXPECT_EQ(result.End, RunEnd::Completed);
  EXPECT_EQ(result.Played, 9000);
  EXPECT_TRUE(result.EndedAtPoint);
  EXPECT_EQ(at, (std::vector<std::int64_t>{4096, 8192, 9000}));
  EXPECT_EQ(g.state().SelectedCount, 0);

  control.Progress = [&](const RunPoint&) { control.RequestStop(); };
  result = g.game.Play({10'000'000, 10, true}, control);
  EXPECT_EQ(result.End, RunEnd::Stopped);
  EXPECT_EQ(g.state().GamesPlayed, 9000 + 3288);
  EXPECT_EQ(CheckInvariants(g.state()), "");

  // A stop left from the last run does not end the next.
  control.Progress = {};
  EXPECT_EQ(g.game.Play({100, 10, true}, control).End, RunEnd::Completed);
}

// With a slow clock a point also falls where 50 ms have passed, looked at
// every 1024 games; the options are read again after every point.
TEST(KenoGameRuns, PointsComeWhenTimeHasPassedAndOptionsMayChangeThere) {
  Game g;
  RunControl control;
  UseSteppingClock(control, 100);
  std::vector<std::int64_t> at;
  PlayOptions options{3000, 10, true};
  control.Progress = [&](const RunPoint& point) {
    at.push_back(point.Done);
    options.RandomFill = false;
  };
  const PlayResult result = g.game.Play(options, control);
  // The fill switched off at game 1024 ends the run at the next set.
  EXPECT_EQ(result.End, RunEnd::MissingSpots);
  EXPECT_EQ(result.Played, 1030);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1024}));
}

TEST(KenoGameRuns, MissingSpotsEndARunAndReportedGamesAreTold) {
  Game g;
  RunControl control;
  std::int32_t reported = 0;
  control.GameReported = [&](extended, const std::vector<std::string>&) { ++reported; };
  g.game.ChooseSpot(4);
  PlayResult result = g.game.Play({100, 10, false}, control);
  EXPECT_EQ(result.End, RunEnd::MissingSpots);
  EXPECT_EQ(result.Played, 0);
  EXPECT_EQ(g.Spots(), std::vector<std::int32_t>{4});
  EXPECT_EQ(reported, 0);

  result = g.game.Play({100, 0, true}, control);
  EXPECT_EQ(result.End, RunEnd::Completed);
  EXPECT_EQ(reported, kReportedGames);
  EXPECT_EQ(g.state().GamesPlayed, 100);
}

// A chunk played on another game from the same start adds up with the first.
TEST(KenoGameRuns, ContinuedGamesAddTheirStatistics) {
  Game first;
  RunControl control;
  first.game.Play({50, 0, true}, control);
  quindo::RandomSource random(TestSeed() + 1);
  KenoGame second(FormatSettings::UsEnglish(), random);
  second.ContinueFrom(first.state());
  EXPECT_EQ(second.State().GamesPlayed, 0);
  second.Play({5000, 0, true}, control);
  const GameState before = first.state();
  first.game.AddStatistics(StatisticsOf(second.State()));
  EXPECT_EQ(first.state().GamesPlayed, 5050);
  for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) {
    EXPECT_EQ(first.state().CatchCounts[k], before.CatchCounts[k] + second.State().CatchCounts[k]);
  }
  EXPECT_EQ(first.state().TotalPayout, before.TotalPayout + second.State().TotalPayout);
  EXPECT_EQ(CheckInvariants(first.state()), "");
}

// The sets of the batch games: with sets as long as a stretch of the run,
// every stretch starts one, which the state shows when the spots change.
// Every pair of the pool comes equally often, and the state keeps its
// invariants.
TEST(KenoGameRuns, BatchSetsOfSpotsAreUniform) {
  Game g({20, 2, 2});
  RunControl control;
  constexpr std::int64_t kSetGames = 1024;
  std::vector<std::int64_t> pairs(20 * 20, 0);
  std::int64_t sets = 0;
  std::string broken;
  control.SpotsChanged = [&] {
    if (g.state().GamesPlayed < kReportedGames) return;
    if (broken.empty()) broken = CheckInvariants(g.state());
    const std::vector<std::int32_t> spots = g.Spots();
    if (spots.size() != 2) return;
    ++pairs[static_cast<std::size_t>((spots[0] - 1) * 20 + spots[1] - 1)];
    ++sets;
  };
  constexpr std::int64_t kPairs = 20 * 19 / 2;
  g.game.Play({kSetGames * (40 * kPairs + 1), kSetGames, true}, control);
  EXPECT_EQ(broken, "");
  ASSERT_EQ(sets, 40 * kPairs);
  const double expected = static_cast<double>(sets) / kPairs;
  double statistic = 0;
  for (std::size_t a = 0; a < 20; ++a) {
    for (std::size_t b = 0; b < 20; ++b) {
      const auto count = static_cast<double>(pairs[a * 20 + b]);
      if (b <= a) {
        EXPECT_EQ(count, 0) << "spots out of order";
        continue;
      }
      statistic += (count - expected) * (count - expected) / expected;
    }
  }
  EXPECT_LT(statistic, ChiSquareBound(kPairs - 1));
}

TEST(KenoGameSessions, RefusesBadRunsAndStops) {
  Game g;
  PayoutTable payouts = {};
  payouts[10][5] = 2;
  payouts[10][10] = 1000;
  g.game.TakeOverPayTable(payouts);
  RunControl control;
  UseSteppingClock(control, 0);
  const SessionSetup setup{1'000, 100, 50};
  SessionPlayOptions options;
  options.Sessions = 0;
  EXPECT_EQ(g.game.PlaySessions(setup, options, control).Error, "The sessions to simulate must be 1 to 100,000,000");
  options.Sessions = 100'000;
  control.Progress = [&](const RunPoint& point) {
    EXPECT_GT(point.Done, 0);
    control.RequestStop();
  };
  const SessionRun run = g.game.PlaySessions(setup, options, control);
  EXPECT_EQ(run.Error, "");
  EXPECT_EQ(run.End, RunEnd::Stopped);
  EXPECT_GT(run.Tally.Sessions, 0);
  EXPECT_LT(run.Tally.Sessions, options.Sessions);
  EXPECT_EQ(g.state().GamesPlayed, 0);
  EXPECT_EQ(g.state().SelectedCount, 10);
}

}  // namespace

}  // namespace quindo
