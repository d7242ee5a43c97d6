#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tests/FakeView.h"

namespace quindo {

namespace {

class GameRound : public testing::Test, public EngineFixture {};

std::vector<std::int32_t> ParseList(const std::string& text, const std::string& prefix) {
  std::vector<std::int32_t> numbers;
  std::stringstream in(text.substr(prefix.size()));
  std::string item;
  while (std::getline(in, item, ',')) numbers.push_back(std::stoi(item));
  return numbers;
}

// The seven report lines of one game, checked against each other: the
// caught spots are exactly the selected numbers that were drawn.
void ExpectConsistentReport(const std::vector<std::string>& lines, std::size_t first,
                            std::int64_t gameNumber, std::int32_t spots, std::int32_t draw) {
  ASSERT_GE(lines.size(), first + 7);
  EXPECT_EQ(lines[first], "------------");
  EXPECT_EQ(lines[first + 1], "Game #" + std::to_string(gameNumber));
  ASSERT_EQ(lines[first + 2].rfind("You selected: ", 0), 0u);
  ASSERT_EQ(lines[first + 3].rfind("Drawn numbers: ", 0), 0u);
  const auto selected = ParseList(lines[first + 2], "You selected: ");
  const auto drawn = ParseList(lines[first + 3], "Drawn numbers: ");
  EXPECT_EQ(selected.size(), static_cast<std::size_t>(spots));
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(draw));
  EXPECT_EQ(std::set<std::int32_t>(drawn.begin(), drawn.end()).size(), drawn.size());
  std::string caught;
  std::int32_t hits = 0;
  for (const std::int32_t spot : selected) {
    if (std::find(drawn.begin(), drawn.end(), spot) == drawn.end()) continue;
    caught += (hits++ > 0 ? "," : "") + std::to_string(spot);
  }
  EXPECT_EQ(lines[first + 4], std::to_string(hits) + " hit(s): " + caught);
  EXPECT_EQ(lines[first + 5].rfind("Payout: $", 0), 0u);
  EXPECT_EQ(lines[first + 6].rfind("Tot payout:$", 0), 0u);
}

TEST_F(GameRound, ReportOfOneGame) {
  Select({4, 17});
  PayoutTable payouts = {};
  std::fill(std::begin(payouts[10]), std::end(payouts[10]), 1.5L);
  engine.TakeOverPayTable(payouts, "");
  view.GamesIndex = 0;
  engine.PlayBtnClick();
  ASSERT_EQ(view.Results.size(), 10u);
  ExpectConsistentReport(view.Results, 3, 1, 10, 20);
  const auto selected = ParseList(view.Results[5], "You selected: ");
  EXPECT_EQ(std::vector<std::int32_t>(selected.begin(), selected.begin() + 2),
            (std::vector<std::int32_t>{4, 17}));
  EXPECT_EQ(view.Results[8], "Payout: $1.50");
  EXPECT_EQ(view.Results[9], "Tot payout:$1.50");
  // The draw is Numbers[1 .. DrawSize] in draw order.
  std::string drawn = "Drawn numbers: ";
  for (std::int32_t i = 1; i <= 20; ++i) drawn += (i > 1 ? ", " : "") + std::to_string(state().Numbers[i]);
  EXPECT_EQ(view.Results[6], drawn);
  EXPECT_EQ(CheckInvariants(state()), "");
}

TEST_F(GameRound, NoSpots) {
  engine.SetUpGame(80, 20, 0);
  PayoutTable payouts = {};
  payouts[0][0] = 0.25L;
  engine.TakeOverPayTable(payouts, "0 0 $0.25\n");
  engine.PlayGames(8);
  EXPECT_EQ(state().GamesPlayed, 8);
  EXPECT_EQ(state().CatchCounts[0], 8);
  EXPECT_EQ(state().TotalPayout, 2.0L);
  EXPECT_EQ(view.Results[5], "You selected: ");
  EXPECT_EQ(view.Results[7], "0 hit(s): ");
  EXPECT_TRUE(view.Messages.empty());
}

// The spot lists of a run of 25 games, game by game, for block size G.
std::vector<std::vector<std::int32_t>> SpotListsOfRun(EngineFixture& f, const std::string& g) {
  f.view.Type(SpinBox::GamesPerSpots, g);
  f.Select({5, 7, 9});
  std::vector<std::vector<std::int32_t>> lists;
  for (std::int64_t game = 1; game <= 25; ++game) {
    f.engine.PlayOneGame(game);
    lists.push_back(f.Spots());
    EXPECT_EQ(CheckInvariants(f.state()), "") << "game " << game;
  }
  return lists;
}

TEST(BlockStarts, RenewTheSpotsAtGamesOneGPlusOneAndSoOn) {
  struct Case {
    const char* g;
    std::set<std::int64_t> starts;
  } cases[] = {
      {"10", {1, 11, 21}}, {"-10", {1, 11, 21}}, {"1", {}},  // every game: checked below
      {"1000", {1}},       {"0", {1}},           {"", {1}},  {"x", {1}},
  };
  for (const Case& c : cases) {
    EngineFixture f;
    const auto lists = SpotListsOfRun(f, c.g);
    // Game 1 keeps the player's spots first, then 7 distinct random ones.
    ASSERT_EQ(lists[0].size(), 10u);
    EXPECT_EQ(std::vector<std::int32_t>(lists[0].begin(), lists[0].begin() + 3),
              (std::vector<std::int32_t>{5, 7, 9}));
    EXPECT_EQ(std::set<std::int32_t>(lists[0].begin(), lists[0].end()).size(), 10u);
    for (std::size_t i = 1; i < lists.size(); ++i) {
      const std::int64_t game = static_cast<std::int64_t>(i) + 1;
      const bool start = std::string(c.g) == "1" || c.starts.count(game) > 0;
      EXPECT_EQ(lists[i] != lists[i - 1], start) << "G=" << c.g << " game " << game;
    }
    EXPECT_EQ(f.state().GamesPlayed, 25);
  }
}

// With RandomFill off the player's spots serve the first block; the rest of
// the run cannot be played and says so once.
TEST_F(GameRound, MissingSpotsAreReportedOncePerRun) {
  view.RandomFill = false;
  Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  engine.PlayGames(1000);
  EXPECT_EQ(state().GamesPlayed, 10);
  EXPECT_EQ(view.Messages, std::vector<std::string>{"Select 10 numbers first"});
  engine.PlayGames(1000);
  EXPECT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(state().GamesPlayed, 10);

  view.Type(SpinBox::SpotEdit, "1");
  engine.PDSClick();
  engine.PlayOneGame(1);
  EXPECT_EQ(view.Messages.back(), "Select 1 number first");
}

TEST_F(GameRound, FirstTwentyGamesOfARunAreReported) {
  engine.PlayGames(100);
  ASSERT_EQ(view.Results.size(), 3u + 20 * 7);
  for (std::int64_t game = 1; game <= 20; ++game) {
    ExpectConsistentReport(view.Results, 3 + 7 * static_cast<std::size_t>(game - 1), game, 10, 20);
  }
  engine.PlayGames(10);
  ASSERT_EQ(view.Results.size(), 3u + 10 * 7);
  EXPECT_EQ(view.Results[4], "Game #101");
  EXPECT_EQ(view.Results[3 + 9 * 7 + 1], "Game #110");
  EXPECT_EQ(view.Results[0], "110 Games played");
}

TEST_F(GameRound, StatisticsAddUp) {
  engine.PlayGames(3000);
  extended expected = 0;
  for (std::int32_t k = 0; k <= 10; ++k) {
    expected += static_cast<extended>(state().CatchCounts[k]) * state().PayTable[10][k].Payout;
  }
  EXPECT_EQ(state().GamesPlayed, 3000);
  EXPECT_NEAR(static_cast<double>(state().TotalPayout), static_cast<double>(expected), 1e-6);
  EXPECT_EQ(view.Results[1], "Tot payout:" + FormatMoney(state().TotalPayout, engine.Format()));
  EXPECT_EQ(CheckInvariants(state()), "");
}

class BatchPlay : public testing::Test, public EngineFixture {};

TEST_F(BatchPlay, ShortRunHasOneProgressPointAtItsEnd) {
  view.CounterStep = 0;
  engine.PlayBtnClick();
  EXPECT_EQ(state().GamesPlayed, 10);
  EXPECT_EQ(view.Pumps, 1);
  EXPECT_EQ(view.StatusWrites, 3);
  EXPECT_EQ(view.Results[0], "10 Games played");
  // No tick elapsed: counted as one, 10 games x 1000 ticks/s.
  EXPECT_EQ(view.Results[2], "10,000.0 games/second");
  EXPECT_EQ(view.Pages.back(), Page::Results);
}

TEST_F(BatchPlay, OneGameIsNamedInTheSingular) {
  engine.PlayGames(1);
  EXPECT_EQ(view.Results[0], "1 Game played");
}

TEST_F(BatchPlay, SpeedLineCountsTheGamesOfThisRun) {
  engine.PlayGames(50);
  view.CounterStep = 4;  // the end counter reads 4 ticks after the start
  engine.PlayGames(10);
  EXPECT_EQ(view.Results[0], "60 Games played");
  EXPECT_EQ(view.Results[2], "2,500.0 games/second");
}

// Progress points fall where GamesPlayed, counted since the last clear,
// reaches a multiple of 4096, and at the run's last game.
TEST_F(BatchPlay, ProgressPointsFollowGamesPlayed) {
  std::vector<std::int64_t> at;
  const GameState& s = state();
  view.OnPump = [&] { at.push_back(s.GamesPlayed); };
  engine.PlayGames(9000);
  EXPECT_EQ(at, (std::vector<std::int64_t>{4096, 8192, 9000}));
  at.clear();
  engine.PlayGames(100);
  EXPECT_EQ(at, (std::vector<std::int64_t>{9100}));
  engine.ClearBtnClick();
  at.clear();
  engine.PlayGames(4100);
  EXPECT_EQ(at, (std::vector<std::int64_t>{4096, 4100}));
}

// With fill off: a run refused at its first game (3 of 10 spots chosen)
// leaves the chosen spots; a run of 100 games with new spots every game
// plays 1 and skips 99. The log says so, and the speed leaves out the 100 s
// the user keeps the message open (the counter does not move otherwise: one
// tick of 1/1000 s for the game).
TEST_F(GameRound, ARunThatLacksSpotsSaysWhatItSkipped) {
  view.RandomFill = false;
  FakeView& v = view;
  view.OnMessage = [&v] { v.Counter += 100 * v.Frequency; };
  Select({4, 8, 15});
  EXPECT_EQ(engine.PlayGames(100), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(state().GamesPlayed, 0);
  EXPECT_EQ(state().SelectedCount, 3);
  EXPECT_TRUE(state().Selected[4] && state().Selected[8] && state().Selected[15]);
  EXPECT_EQ(view.Results.back(), "100 games skipped: they needed 10 spots, and missing spots are not filled at random.");

  Select({16, 23, 42, 50, 60, 70, 80});
  view.Type(SpinBox::GamesPerSpots, "1");
  EXPECT_EQ(engine.PlayGames(100), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(state().GamesPlayed, 1);
  EXPECT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Results[2], "1,000.0 games/second");
  EXPECT_EQ(view.Results.back(), "99 games skipped: they needed 10 spots, and missing spots are not filled at random.");
  EXPECT_EQ(engine.PlayGames(1), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(view.Results.back(), "1 game skipped: it needed 10 spots, and missing spots are not filled at random.");
}

// A run ends at the first game that lacks spots, with the message once and
// the status block showing what was played; with GamesPlayed on 0 after a
// clear no game of it is a progress point.
TEST_F(BatchPlay, RunEndsAtTheFirstGameThatLacksSpots) {
  view.RandomFill = false;
  EXPECT_EQ(engine.PlayGames(10'000'000), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(view.Pumps, 0);
  EXPECT_EQ(state().GamesPlayed, 0);
  EXPECT_EQ(view.Messages, std::vector<std::string>{"Select 10 numbers first"});
  EXPECT_EQ(view.Results[0], "0 Games played");

  Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(engine.PlayGames(10'000'000), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(engine.LastRunEnd(), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(state().GamesPlayed, 10);
  EXPECT_EQ(view.Messages.size(), 2u);
  EXPECT_EQ(view.Results[0], "10 Games played");
  EXPECT_EQ(view.Results[1], "Tot payout:" + FormatMoney(state().TotalPayout, engine.Format()));
}

// Unticking the fill box during a run ends it at the next block start.
TEST_F(BatchPlay, FillSwitchedOffDuringARunEndsItAtTheNextBlock) {
  FakeView& v = view;
  view.OnPump = [&] { v.RandomFill = false; };
  EXPECT_EQ(engine.PlayGames(10'000'000), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(state().GamesPlayed, 4100);
  EXPECT_EQ(view.Pumps, 1);
  EXPECT_EQ(view.Results[0], "4,100 Games played");
}

// Each read of the fake counter advances 0.1 s: every 1024 games a point is
// due, and Stop there ends the run.
TEST_F(BatchPlay, ProgressPointsAlsoComeWhenTimeHasPassed) {
  view.CounterStep = 100;
  std::vector<std::int64_t> at;
  const GameState& s = state();
  view.OnPump = [&] { at.push_back(s.GamesPlayed); };
  EXPECT_EQ(engine.PlayGames(3000), KenoEngine::RunEnd::Completed);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1024, 2048, 3000}));

  KenoEngine& e = engine;
  view.OnPump = [&] { e.StopBtnClick(); };
  EXPECT_EQ(engine.PlayGames(10'000'000), KenoEngine::RunEnd::Stopped);
  EXPECT_EQ(engine.LastRunEnd(), KenoEngine::RunEnd::Stopped);
  EXPECT_EQ(state().GamesPlayed, 3000 + 1024);
  EXPECT_EQ(view.Results[0], "4,024 Games played");
}

TEST_F(BatchPlay, StopTakesEffectAtAProgressPoint) {
  KenoEngine& e = engine;
  view.OnPump = [&] { e.StopBtnClick(); };
  view.GamesIndex = 7;
  engine.PlayBtnClick();
  EXPECT_EQ(engine.LastRunEnd(), KenoEngine::RunEnd::Stopped);
  EXPECT_EQ(state().GamesPlayed, 4096);
  EXPECT_TRUE(engine.StopRequested());

  engine.ClearBtnClick();
  EXPECT_EQ(engine.PlayGames(4095), KenoEngine::RunEnd::Completed);
  EXPECT_EQ(state().GamesPlayed, 4095);
}

TEST_F(BatchPlay, RunStateIsVisibleDuringTheRunOnly) {
  std::vector<bool> during;
  KenoEngine& e = engine;
  FakeView& v = view;
  view.OnPump = [&] {
    during = {e.RunInProgress(), v.Busy, v.StopVisible};
  };
  EXPECT_FALSE(engine.RunInProgress());
  engine.PlayGames(10);
  EXPECT_EQ(during, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(engine.RunInProgress());
  EXPECT_FALSE(view.Busy);
  EXPECT_FALSE(view.StopVisible);
  EXPECT_EQ(view.RunStates, (std::vector<bool>{true, false}));
}

// A run started from a progress point of another nests: the window hears of
// the outermost run only, and the outer run goes on afterwards.
TEST_F(BatchPlay, NestedRun) {
  KenoEngine& e = engine;
  FakeView& v = view;
  bool nested = false;
  view.OnPump = [&] {
    if (nested) return;
    nested = true;
    e.PlayGames(3);
    EXPECT_TRUE(e.RunInProgress());
    EXPECT_TRUE(v.RunStates == std::vector<bool>{true});
  };
  // The nested run ends with an empty selection: the outer run's next game
  // is no block start and cannot be played.
  EXPECT_EQ(engine.PlayGames(5000), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(state().GamesPlayed, 4096 + 3);
  EXPECT_EQ(view.Messages, std::vector<std::string>{"Select 10 numbers first"});
  EXPECT_EQ(view.RunStates, (std::vector<bool>{true, false}));
}

TEST_F(BatchPlay, ObservedOdds) {
  engine.SetUpGame(80, 5, 10);
  view.ObsOddsWrites.clear();
  engine.PlayGames(2000);
  ASSERT_EQ(view.ObsOddsWrites.size(), 11u);
  for (std::int32_t k = 0; k <= 10; ++k) {
    const std::int64_t count = state().CatchCounts[k];
    const std::string expected =
        count == 0 ? "N/A" : FormatFixed(2000.0L / static_cast<extended>(count), 9, 1, engine.Format());
    EXPECT_EQ(view.ObsOddsWrites[static_cast<std::size_t>(k)],
              std::make_pair(k + 1, expected));
  }
  for (std::int32_t k = 6; k <= 10; ++k) EXPECT_EQ(view.Cell(5, k + 1), "N/A");
  EXPECT_EQ(view.Cell(5, 2).size(), 9u);
  EXPECT_EQ(state().SelectedCount, 0);
}

TEST_F(BatchPlay, ClearStatsBlanksTheObservedOddsOfTheDraw) {
  engine.LotomaniaSetupBtnClick();
  engine.PlayGames(100);
  Select({1, 2});
  view.ObsOddsWrites.clear();
  view.GridWritesOutside = 0;
  engine.ClearBtnClick();
  std::vector<std::pair<std::int32_t, std::string>> blanks;
  for (std::int32_t row = 1; row <= 22; ++row) blanks.emplace_back(row, "");
  EXPECT_EQ(view.ObsOddsWrites, blanks);
  EXPECT_EQ(view.GridWritesOutside, 0);
  EXPECT_TRUE(view.Results.empty());
  EXPECT_EQ(state().GamesPlayed, 0);
  EXPECT_EQ(state().TotalPayout, 0);
  EXPECT_TRUE(std::all_of(std::begin(state().CatchCounts), std::end(state().CatchCounts),
                          [](std::int64_t c) { return c == 0; }));
  EXPECT_EQ(Spots(), (std::vector<std::int32_t>{1, 2}));
}

// The statistics run on past 2^31 games.
TEST_F(BatchPlay, CountersAreSixtyFourBit) {
  GameState earlier;
  earlier.GamesPlayed = 2147483646;
  earlier.CatchCounts[3] = 2147483646;
  engine.Game().AddStatistics(StatisticsOf(earlier));
  std::vector<std::int64_t> at;
  const GameState& s = state();
  view.OnPump = [&] { at.push_back(s.GamesPlayed); };
  engine.PlayGames(10);
  EXPECT_EQ(state().GamesPlayed, 2147483656);
  EXPECT_EQ(at, (std::vector<std::int64_t>{2147483648, 2147483656}));
  EXPECT_EQ(view.Results[0], "2,147,483,656 Games played");
  EXPECT_EQ(CheckInvariants(state()), "");
}

}  // namespace

}  // namespace quindo
