#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tests/HeadlessView.h"
#include "engine/ReportSentences.h"
#include "engine/ResultsCsv.h"
#include "engine/tests/FakeView.h"

namespace quindo {

namespace {

// A fixture whose view runs no change event: the engine alone drives the
// setup, as on a console.
struct QuietFixture : EngineFixture {
  QuietFixture() { view.Engine = nullptr; }
};

// SetUpGame from the start-up setup 80/20/10: the values in turn, clamped
// as the boxes clamp, a draw lowering the spots and the pool the draw.
TEST(Commands, SetUpGameTakesTheValuesInTurn) {
  const struct {
    GameSetup asked;
    GameSetup taken;
  } cases[] = {
      {{30, 30, 20}, {30, 30, 20}},
      {{100, 5, 12}, {100, 5, 12}},  // spots set after the draw stay above it
      {{20, 50, 10}, {20, 20, 10}},  // the draw no larger than the pool
      {{10, 0, 25}, {20, 1, 20}},    // each value within its box's range
      {{80, 20, 10}, {80, 20, 10}},
      {{80, 4, 10}, {80, 4, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked.Pool << "/" << c.asked.Draw << "/" << c.asked.Spots);
    EngineFixture echoing;
    QuietFixture quiet;
    EXPECT_EQ(echoing.engine.SetUpGame(c.asked.Pool, c.asked.Draw, c.asked.Spots), c.taken);
    EXPECT_EQ(quiet.engine.SetUpGame(c.asked.Pool, c.asked.Draw, c.asked.Spots), c.taken);
    EXPECT_EQ(quiet.view.BoxText, echoing.view.BoxText);
    EXPECT_EQ(quiet.view.BoxText[SpinBox::DrawEdit], std::to_string(c.taken.Draw));
    // Both views end with the same grid and pay table text.
    EXPECT_EQ(quiet.view.Grid, echoing.view.Grid);
    EXPECT_EQ(quiet.view.Editor, echoing.view.Editor);
    EXPECT_EQ(quiet.view.Labels, echoing.view.Labels);
    EXPECT_TRUE(quiet.state().PayTableChanged);
    EXPECT_EQ(CheckInvariants(quiet.state()), "");
  }
}

// The same setup again starts the game afresh and keeps the pay table; a
// new one rebuilds it.
TEST(Commands, SetUpGameStartsAfresh) {
  QuietFixture f;
  PayoutTable payouts = {};
  payouts[10][10] = 25000;
  f.engine.TakeOverPayTable(payouts, "10 10 $25,000.00\n");
  f.Select({1, 2});
  f.engine.PlayGames(30);
  f.Select({3});

  EXPECT_EQ(f.engine.SetUpGame(80, 20, 10), (GameSetup{80, 20, 10}));
  EXPECT_EQ(f.state().SelectedCount, 0);
  EXPECT_EQ(f.state().GamesPlayed, 0);
  EXPECT_TRUE(f.view.Results.empty());
  EXPECT_EQ(f.state().PayTable[10][10].Payout, 25000);
  EXPECT_EQ(f.view.Cell(3, 11), "$25,000.00");
  EXPECT_EQ(f.view.Editor, std::vector<std::string>{"10 10 $25,000.00"});

  f.engine.SetUpGame(80, 20, 9);
  f.engine.SetUpGame(80, 20, 10);
  EXPECT_EQ(f.view.Cell(3, 11), "$810,155.56");
  EXPECT_EQ(f.view.Editor.size(), 66u);
}

// The reported spots of the games of a run, one list per game.
std::vector<std::string> SelectedLines(const std::vector<std::string>& results) {
  std::vector<std::string> lines;
  for (const std::string& line : results) {
    if (line.rfind("You selected: ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// Play takes its block size and random fill from its options, not from the
// view's boxes (10 and checked); PlayGames afterwards reads the view again.
TEST(Commands, PlayTakesItsOwnSettings) {
  QuietFixture f;
  std::vector<std::int64_t> lengths;
  f.view.OnPump = [&] { lengths.push_back(f.engine.RunLength()); };
  EXPECT_EQ(f.engine.Play({25, 0, true}), KenoEngine::RunEnd::Completed);
  EXPECT_EQ(f.state().GamesPlayed, 25);
  EXPECT_EQ(lengths, std::vector<std::int64_t>{25});
  EXPECT_EQ(f.engine.RunLength(), 0);
  const std::vector<std::string> kept = SelectedLines(f.view.Results);
  ASSERT_EQ(kept.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(20, kept[0]), kept);

  f.engine.ClearStatistics();
  f.Select({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(f.engine.Play({25, -3, false}), KenoEngine::RunEnd::MissingSpots);
  EXPECT_EQ(f.state().GamesPlayed, 3);

  f.engine.ClearStatistics();
  EXPECT_EQ(f.engine.PlayGames(25), KenoEngine::RunEnd::Completed);
  const std::vector<std::string> renewed = SelectedLines(f.view.Results);
  ASSERT_EQ(renewed.size(), 20u);
  EXPECT_NE(renewed[0], renewed[10]);
}

// A second engine goes on with the first's game; the statistics of both add up.
TEST(Commands, EnginesShareARun) {
  QuietFixture first;
  first.engine.SetUpGame(100, 50, 20);
  PayoutTable payouts = {};
  payouts[20][12] = 7.5L;
  first.engine.TakeOverPayTable(payouts, "20 12 $7.50\n");
  first.Select({5, 6});
  first.engine.Play({10, 0, true});
  const GameState head = first.state();

  FakeView view;
  quindo::RandomSource random(TestSeed() + 1);
  KenoEngine second(view, FormatSettings::UsEnglish(), random);
  second.Game().ContinueFrom(head);
  EXPECT_EQ(second.Setup(), (GameSetup{100, 50, 20}));
  EXPECT_EQ(second.State().PayTable[20][12].Payout, 7.5L);
  EXPECT_EQ(second.State().PayTable[20][12].Probability, head.PayTable[20][12].Probability);
  EXPECT_TRUE(std::equal(std::begin(head.Numbers), std::end(head.Numbers),
                         std::begin(second.State().Numbers)));
  EXPECT_EQ(second.State().GamesPlayed, 0);
  EXPECT_EQ(second.State().TotalPayout, 0);
  second.Play({1000, 0, true});
  EXPECT_EQ(CheckInvariants(second.State()), "");

  first.engine.Game().AddStatistics(StatisticsOf(second.State()));
  EXPECT_EQ(first.state().GamesPlayed, 1010);
  for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) {
    EXPECT_EQ(first.state().CatchCounts[k], head.CatchCounts[k] + second.State().CatchCounts[k]);
  }
  EXPECT_EQ(first.state().TotalPayout, head.TotalPayout + second.State().TotalPayout);
  EXPECT_EQ(CheckInvariants(first.state()), "");
}

// What the window shows of a report: its export, the grid and the lines of
// the Results page, in the report's format.
std::string Shown(const ResultsReport& report) {
  std::string text = ResultsCsv(report);
  for (const GridCells& row : PayoutGridRows(report)) {
    for (const std::string& cell : row) text += cell + "|";
  }
  for (const std::string& figure : FitFigures(report)) text += figure + "|";
  return text + VariantLine(report, report.Format) + "|" + ObservedReturnLine(report) + "|" +
         GridTotalNote(report);
}

// After each kind of change the engine's report is the one built afresh
// from the game, and the payout grid it wrote shows it: the setup columns
// from the latest setup step on (a pay table or variants taken over show
// at the next), the observed odds after a run ("" once cleared). Changes
// in turn, so that each starts from a report read since the one before.
TEST(Commands, ReportIsTheGameAsItIs) {
  EngineFixture f;
  // What of the grid shows the report: the setup columns with an empty
  // observed odds column, the observed odds column, nothing yet.
  enum class Grid { Setup, Observed, Lags };
  PayoutTable payouts = {};
  payouts[5][3] = 2;
  payouts[5][5] = 800;
  PayVariants combination;
  combination.CombinationOf = 3;
  const struct {
    const char* change;
    std::function<void()> make;
    Grid grid;
  } changes[] = {
      {"start-up", [] {}, Grid::Setup},
      {"setup step", [&] { f.engine.SetUpGame(40, 10, 5); }, Grid::Setup},
      {"run", [&] { f.engine.PlayGames(300); }, Grid::Observed},
      {"one game", [&] { f.engine.PlayOneGame(1); }, Grid::Lags},
      {"statistics cleared", [&] { f.engine.ClearBtnClick(); }, Grid::Setup},
      {"pay table taken over", [&] { f.engine.TakeOverPayTable(payouts, "5 3 $2.00\n5 5 $800.00\n"); }, Grid::Lags},
      {"pay table page left", [&] { f.engine.PayTableSheetExit(); }, Grid::Setup},
      {"variants", [&] { EXPECT_EQ(f.engine.SetPayVariants(combination), ""); }, Grid::Lags},
      {"run with variants", [&] { f.engine.PlayGames(300); }, Grid::Observed},
      {"run read at its progress point, ended by want of spots after it",
       [&] {
         f.view.OnPump = [&] { f.engine.Report(); };
         f.view.RandomFill = false;
         f.view.Type(SpinBox::GamesPerSpots, "4500");
         f.Select({1, 2, 3, 4, 5});
         const std::int64_t before = f.state().GamesPlayed;
         EXPECT_EQ(f.engine.PlayGames(5000), KenoEngine::RunEnd::MissingSpots);
         EXPECT_EQ(f.state().GamesPlayed - before, 4500);
         f.view.OnPump = {};
         f.view.RandomFill = true;
       },
       Grid::Observed},
      {"format", [&] { f.engine.SetFormat(FormatSettings::German()); }, Grid::Lags},
      {"the game itself", [&] { f.engine.Game().ClearStatistics(); }, Grid::Lags},
      {"preset", [&] { f.engine.KenoSetupBtnClick(); }, Grid::Setup},
      {"run ended by a throwing handler",
       [&] {
         f.view.OnPump = [] { throw std::runtime_error("handler"); };
         EXPECT_THROW(f.engine.PlayGames(10000), std::runtime_error);
         f.view.OnPump = {};
       },
       Grid::Lags},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    c.make();
    const ResultsReport fresh = BuildResultsReport(f.state(), f.engine.Format());
    EXPECT_EQ(Shown(f.engine.Report()), Shown(fresh));
    if (c.grid == Grid::Lags) continue;
    for (std::int32_t k = 0; k <= fresh.Spots; ++k) {
      const GridCells cells = GridRowCells(fresh, k);
      EXPECT_EQ(f.view.Cell(5, k + 1), c.grid == Grid::Observed ? cells[5] : "") << k;
      if (c.grid == Grid::Observed) continue;
      for (std::int32_t col = 0; col < 5; ++col) EXPECT_EQ(f.view.Cell(col, k + 1), cells[col]) << k;
    }
  }
  EXPECT_GT(f.state().GamesPlayed, 0);
}

// The headless view keeps its controls and never runs the engine: the
// engine's commands alone set the game up.
TEST(Commands, HeadlessEngineSetsItselfUp) {
  HeadlessView view;
  quindo::RandomSource random(TestSeed());
  KenoEngine engine(view, FormatSettings::UsEnglish(), random);
  engine.SetClockSeeding(false);
  engine.StartUp();
  EXPECT_EQ(engine.Setup(), (GameSetup{80, 20, 10}));
  engine.LotomaniaSetupBtnClick();
  EXPECT_EQ(engine.Setup(), (GameSetup{100, 50, 20}));
  EXPECT_EQ(engine.Play({100, 10, true}), KenoEngine::RunEnd::Completed);
  EXPECT_EQ(engine.State().GamesPlayed, 100);
}

}  // namespace

}  // namespace quindo
