/*
 * These tests put setup changes into the engine by calls, preset buttons and box edits, then
 * compare what reached the fake view (grid, pay table text, labels, boxes) and the engine's state
 * with fixed texts and exact rational odds. Some of them install a process-events hook to act in
 * the middle of a rebuild, and must take it out again before they end. The last test checks the
 * combinations beneath those odds directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Library/Hooks.h"
#include "engine/tests/CLocaleTest.h"
#include "engine/tests/ExactOdds.h"
#include "engine/Comparison.h"
#include "engine/Odds.h"
#include "engine/TicketOdds.h"
#include "engine/tests/FakeView.h"

namespace quindo {

namespace {

// Both rows are included. Row 0 holds the headings, so k catches stand in row k + 1 and the total
// in row spots + 2.
std::vector<std::string> Column(const FakeView& view, std::int32_t col, std::int32_t firstRow,
                                std::int32_t lastRow) {
  std::vector<std::string> cells;
  for (std::int32_t row = firstRow; row <= lastRow; ++row) cells.push_back(view.Cell(col, row));
  return cells;
}

// Every probability of spot counts 0 .. SpotCount against exact rationals.
void ExpectExactProbabilities(const GameState& s) {
  for (std::int32_t spots = 0; spots <= s.SpotCount; ++spots) {
    for (std::int32_t k = 0; k <= spots; ++k) {
      const extended exact = ExactCatchProbability(s.PoolSize, s.DrawSize, spots, k, true);
      const extended got = s.PayTable[spots][k].Probability;
      // The tolerance is relative, so the tiny chances of high catch counts are held to as many
      // digits as the large ones.
      EXPECT_LE(std::fabs(got - exact), exact * 1e-18L)
          << s.PoolSize << "/" << s.DrawSize << " spots " << spots << " catches " << k;
      // A default payout is 1 / (probability * (spots + 1)), so each catch count gives back an
      // equal share of the bet. With 1 spot in 80/20, 0.25 * 2 gives a payout of 2. Zero spots are
      // left out because their payout is 0, not 1.
      if (spots > 0) {
        EXPECT_LE(std::fabs(s.PayTable[spots][k].Payout * got * (spots + 1) - 1), 1e-17L);
      }
    }
  }
}

// GoogleTest builds a new fixture for each test, so each starts from the engine's first start, not
// from the setup an earlier test left.
class SetupStep : public testing::Test, public EngineFixture {};

TEST_F(SetupStep, FirstStartShowsDefaultKeno) {
  EXPECT_EQ(CheckInvariants(state()), "");
  EXPECT_EQ(state().PoolSize, 80);
  EXPECT_EQ(state().DrawSize, 20);
  EXPECT_EQ(state().SpotCount, 10);
  EXPECT_EQ(state().SelectedCount, 0);
  EXPECT_EQ(state().GamesPlayed, 0);
  for (std::int32_t q = 1; q <= 80; ++q) ASSERT_EQ(state().Numbers[q], q);
  EXPECT_EQ(view.Pages, std::vector<Page>{Page::Introduction});
  EXPECT_EQ(view.StopToFront, 1);
  EXPECT_EQ(engine.OpenDialogFolder(), "/opt/quindo");
  EXPECT_EQ(Column(view, 0, 0, 0)[0], "Catches");
  EXPECT_EQ(view.Cell(5, 0), "Obs. Odds");
  // One heading row, 11 rows for 0 to 10 catches and the total: spots + 3.
  EXPECT_EQ(view.GridRows, 13);
  EXPECT_EQ(view.Labels[ViewLabel::PayoutTableLbl], "Payout Table for 10 Spots");
  EXPECT_EQ(Column(view, 1, 1, 11),
            (std::vector<std::string>{"0.04579070", "0.17957138", "0.29525678", "0.26740237",
                                      "0.14731890", "0.05142769", "0.01147939", "0.00161114",
                                      "0.00013542", "0.00000612", "0.00000011"}));
  // One in so many games, rounded: 1 / 0.04579070 is 21.8, shown as 22.
  EXPECT_EQ(Column(view, 2, 1, 11),
            (std::vector<std::string>{"22", "6", "3", "4", "7", "19", "87", "621", "7384", "163381",
                                      "8911711"}));
  EXPECT_EQ(Column(view, 3, 1, 11),
            (std::vector<std::string>{"$1.99", "$0.51", "$0.31", "$0.34", "$0.62", "$1.77",
                                      "$7.92", "$56.43", "$671.32", "$14,852.85",
                                      "$810,155.56"}));
  // Each row returns 1/11 of a $1 bet, shown as $0.09. The total is $1.00 because it adds the
  // unrounded shares; eleven times $0.09 would be $0.99.
  EXPECT_EQ(Column(view, 4, 1, 11), std::vector<std::string>(11, "$0.09"));
  EXPECT_EQ(Column(view, 0, 12, 12)[0], "Total");
  EXPECT_EQ(view.Cell(1, 12), " 1.000");
  EXPECT_EQ(view.Cell(2, 12), "");
  EXPECT_EQ(view.Cell(3, 12), "");
  EXPECT_EQ(view.Cell(4, 12), "$1.00");
  ExpectExactProbabilities(state());
}

TEST_F(SetupStep, PayTableTextListsEveryOutcomeSpotsOuter) {
  // Spot count s has s + 1 lines, so 0 to 10 spots make 1 + 2 + ... + 11 = 66.
  ASSERT_EQ(view.Editor.size(), 66u);
  EXPECT_EQ(view.Editor[0], "0  0  $0.00");
  EXPECT_EQ(view.Editor[1], "1  0  $0.67");
  EXPECT_EQ(view.Editor[2], "1  1  $2.00");
  EXPECT_EQ(view.Editor[3], "2  0  $0.60");
  EXPECT_EQ(view.Editor[65], "10  10  $810,155.56");
  EXPECT_TRUE(state().PayTableChanged);
}

// Under each C library locale: the grid in the format's separators, the pay
// table text in its one form for every locale.
class SetupStepUnderCLocale : public CLocaleTest, public EngineFixture {};
INSTANTIATE_TEST_SUITE_P(CLocales, SetupStepUnderCLocale, testing::ValuesIn(kCLibraryLocales),
                         CLocaleName);

TEST_P(SetupStepUnderCLocale, GridFollowsTheFormatAndPayTableTextDoesNot) {
  engine.SetFormat(FormatSettings::German());
  // The engine already stands at 80/20/10, and a setup already in place changes nothing. Going by
  // way of 9 spots makes the second call a real change, written out in the new format.
  engine.SetUpGame(80, 20, 9);
  engine.SetUpGame(80, 20, 10);
  ASSERT_EQ(view.Editor.size(), 66u);
  EXPECT_EQ(view.Editor[2], "1  1  $2.00");
  EXPECT_EQ(view.Editor[65], "10  10  $810,155.56");
  EXPECT_EQ(view.Cell(1, 1), "0,04579070");
  EXPECT_EQ(view.Cell(3, 11), "810.155,56 €");
  EXPECT_EQ(view.Cell(1, 12), " 1,000");
  EXPECT_EQ(view.Cell(4, 12), "1,00 €");

  engine.SetFormat(FormatSettings::BrazilianPortuguese());
  engine.LotomaniaSetupBtnClick();
  EXPECT_EQ(view.Cell(3, 21), "R$ 541.554,09");
  EXPECT_EQ(view.Editor.back(), "20  20  $541,554.09");
}

TEST_F(SetupStep, Lotomania) {
  engine.LotomaniaSetupBtnClick();
  EXPECT_EQ(CheckInvariants(state()), "");
  EXPECT_EQ(view.Editor.size(), 231u);
  EXPECT_EQ(view.GridRows, 23);
  for (std::int32_t k = 0; k <= 20; ++k) {
    for (std::int32_t col = 1; col <= 4; ++col) {
      // Rows k + 1 and 21 - k hold k and 20 - k catches. They agree because half the pool is
      // drawn, which makes catching k spots as likely as missing k.
      EXPECT_EQ(view.Cell(col, k + 1), view.Cell(col, 21 - k)) << "col " << col << " k " << k;
    }
  }
  EXPECT_EQ(view.Cell(1, 1), "0.00000009");
  EXPECT_EQ(view.Cell(2, 1), "11372636");
  EXPECT_EQ(view.Cell(3, 1), "$541,554.09");
  EXPECT_EQ(view.Cell(4, 22), "$1.00");
  ExpectExactProbabilities(state());
}

// Setups whose numbers the grid shows in particular ways: (pool, draw,
// spots), then (row, column, text) checks.
TEST_F(SetupStep, EdgeSetupsAsTheGridShowsThem) {
  struct Check {
    // The column comes first, as in view.Cell: {3, 1, "$0.67"} is the payout for 0 catches.
    std::int32_t col;
    std::int32_t row;
    const char* text;
  };
  struct Case {
    std::int32_t pool, draw, spots;
    std::vector<Check> checks;
  } cases[] = {
      {80, 20, 0, {{0, 1, "0"}, {1, 1, "1.00000000"}, {2, 1, "1"}, {3, 1, "$0.00"}, {4, 1, "$0.00"},
                   {0, 2, "Total"}, {1, 2, " 1.000"}, {4, 2, "$0.00"}}},
      {80, 20, 1, {{1, 1, "0.75000000"}, {1, 2, "0.25000000"}, {3, 1, "$0.67"}, {3, 2, "$2.00"},
                   {4, 3, "$1.00"}}},
      {20, 15, 10, {{1, 1, "0.00000541"}, {2, 1, "184756"}, {3, 1, "$16,796.00"},
                    {1, 12, " 1.011"}, {4, 12, "$1.00"}}},
      {20, 20, 10, {{1, 11, "1.00000000"}, {1, 12, " 3.338"}}},
  };
  // Combinations outside their open range count as 1, and the totals show it. In 20/15/10, 0 to 4
  // catches add (1 + 15 + 105 + 455 + 1365) / 184756 = 0.0105 to the 1 of the other counts, hence
  // " 1.011". In 20/20/10 the counts 0 to 9 add 2.338.
  for (const Case& c : cases) {
    engine.SetUpGame(c.pool, c.draw, c.spots);
    ASSERT_EQ(state().PoolSize, c.pool);
    ASSERT_EQ(state().DrawSize, c.draw);
    ASSERT_EQ(state().SpotCount, c.spots);
    EXPECT_EQ(view.GridRows, c.spots + 3);
    for (const Check& check : c.checks) {
      EXPECT_EQ(view.Cell(check.col, check.row), check.text)
          << c.pool << "/" << c.draw << "/" << c.spots << " cell " << check.col << "," << check.row;
    }
    ExpectExactProbabilities(state());
    EXPECT_EQ(CheckInvariants(state()), "");
  }
  engine.SetUpGame(80, 20, 0);
  EXPECT_EQ(view.Editor, std::vector<std::string>{"0  0  $0.00"});
  EXPECT_EQ(view.Labels[ViewLabel::PayoutTableLbl], "Payout Table for 0 Spots");
}

// Draw 5 lowers the spots to 5; raising them to 10 afterwards is accepted.
TEST_F(SetupStep, SpotsRaisedAboveTheDraw) {
  view.SetSpinBoxValue(SpinBox::DrawEdit, 5);
  EXPECT_EQ(view.BoxText[SpinBox::SpotEdit], "5");
  EXPECT_EQ(state().SpotCount, 5);
  view.SetSpinBoxValue(SpinBox::SpotEdit, 10);
  EXPECT_EQ(state().SpotCount, 10);
  // Row 7 is 6 catches with only 5 numbers drawn. The combination out of range counts as 1,
  // leaving C(75,4) / C(80,10) = 1215450 / 1646492110120, or 0.00000074.
  EXPECT_EQ(view.Cell(1, 7), "0.00000074");
  EXPECT_EQ(view.Cell(1, 12), " 1.000");
  EXPECT_EQ(CheckInvariants(state()), "");
}

TEST_F(SetupStep, LoweringThePoolLowersTheDraw) {
  engine.LotomaniaSetupBtnClick();
  view.SetSpinBoxValue(SpinBox::PoolEdit, 30);
  EXPECT_EQ(view.BoxText[SpinBox::DrawEdit], "30");
  EXPECT_EQ(state().PoolSize, 30);
  EXPECT_EQ(state().DrawSize, 30);
  EXPECT_EQ(state().SpotCount, 20);
  const std::vector<std::string> nested = view.Editor;
  const std::map<std::pair<std::int32_t, std::int32_t>, std::string> grid = view.Grid;

  // Lowering the pool changes the draw box on the way. The outcome must equal that of a new engine
  // given all three numbers at once, with no text or cell left from a state in between.
  EngineFixture direct;
  direct.engine.SetUpGame(30, 30, 20);
  EXPECT_EQ(nested, direct.view.Editor);
  EXPECT_EQ(grid, direct.view.Grid);
  ExpectExactProbabilities(state());
}

// The setup step forgets the latest game with the number buffer, so that a
// lowered spot or draw count never leaves HitCount above what it allows.
TEST_F(SetupStep, LoweredSetupResetsTheLatestCatches) {
  struct Case {
    SpinBox box;
    std::int32_t value;
  };
  for (const Case c : {Case{SpinBox::SpotEdit, 1}, Case{SpinBox::DrawEdit, 1}}) {
    // Each round goes back to 10 spots and plays until at least 2 are caught, so that HitCount
    // really stands above the 1 that the lowered setup allows. A draw of 1 brings the spots down
    // to 1 as well.
    engine.SetUpGame(80, 20, 10);
    while (state().HitCount < 2) engine.PlayGames(1);
    view.SetSpinBoxValue(c.box, c.value);
    ASSERT_EQ(state().SpotCount, 1);
    EXPECT_EQ(state().HitCount, 0);
    EXPECT_EQ(CheckInvariants(state()), "");
  }
}

// A draw box raised above the pool is lowered to the pool.
TEST_F(SetupStep, DrawNeverExceedsThePool) {
  engine.SetUpGame(20, 15, 10);
  view.Type(SpinBox::DrawEdit, "35");
  engine.PDSClick();
  EXPECT_EQ(view.BoxText[SpinBox::DrawEdit], "20");
  EXPECT_EQ(state().DrawSize, 20);
  EXPECT_EQ(CheckInvariants(state()), "");
}

TEST_F(SetupStep, PresetAlreadyInPlaceChangesNothing) {
  Select({3, 4});
  engine.PlayGames(5);
  Select({3, 4});
  // Taken just before the click: a rebuild would show as further setup events, and would also set
  // GamesPlayed back to 0.
  const std::int32_t events = view.SetupEvents;
  const std::size_t editorLines = view.Editor.size();
  engine.KenoSetupBtnClick();
  EXPECT_EQ(view.SetupEvents, events);
  EXPECT_EQ(view.Editor.size(), editorLines);
  EXPECT_EQ(state().GamesPlayed, 5);
  EXPECT_EQ(Spots(), (std::vector<std::int32_t>{3, 4}));
}

// While the user types, an empty box or a number outside the box's range
// leaves setup, tables, spots and statistics alone.
TEST_F(SetupStep, UnusableBoxTextIsIgnored) {
  engine.PlayGames(5);
  Select({7});
  for (const char* text : {"", "1", "150"}) {
    view.Type(SpinBox::PoolEdit, text);
    engine.PDSClick();
    EXPECT_EQ(state().PoolSize, 80) << '"' << text << '"';
    EXPECT_EQ(state().GamesPlayed, 5);
    EXPECT_EQ(Spots(), std::vector<std::int32_t>{7});
  }
  // Text that is no number is not ignored like the three above: the pool becomes 20, and this real
  // change of setup clears the statistics.
  view.Type(SpinBox::PoolEdit, "abc");
  engine.PDSClick();
  EXPECT_EQ(state().PoolSize, 20);
  EXPECT_EQ(state().DrawSize, 20);
  EXPECT_EQ(state().GamesPlayed, 0);
}

// The factorials of a rebuild let events through; a setup change arriving
// then is held back until the rebuild is complete, then applied.
TEST_F(SetupStep, SetupChangeDuringARebuildWaitsForIt) {
  KenoEngine& e = engine;
  FakeView& v = view;
  bool sawRebuild = false;
  // The hook acts once, and only inside a rebuild. The flag is set before PDSClick so that events
  // let through from within that call can't start it again.
  quindo::SetProcessEventsHook([&] {
    if (!e.SetupInProgress() || sawRebuild) return;
    sawRebuild = true;
    v.Type(SpinBox::SpotEdit, "5");
    e.PDSClick();
  });
  engine.LotomaniaSetupBtnClick();
  // The hook refers to locals of this test, so it must be gone before they are.
  quindo::SetProcessEventsHook({});
  // Without this the test could pass with the change never having arrived during a rebuild.
  ASSERT_TRUE(sawRebuild);
  EXPECT_FALSE(engine.SetupInProgress());
  EXPECT_EQ(state().SpotCount, 5);
  EXPECT_EQ(view.Editor.size(), 21u);
  EXPECT_EQ(view.GridRows, 8);
  EXPECT_EQ(view.Labels[ViewLabel::PayoutTableLbl], "Payout Table for 5 Spots");
  ExpectExactProbabilities(state());
  EXPECT_EQ(CheckInvariants(state()), "");
}

// Games played from events a rebuild lets through find the setup before
// the step, whole; the step then completes as if they came before it.
TEST_F(SetupStep, GamesPlayedDuringARebuildSeeTheSetupBeforeIt) {
  KenoEngine& e = engine;
  // A pool raised from 30 to 95: numbers 31 .. 95 of the pool are only
  // laid out at the step's end.
  engine.LotomaniaSetupBtnClick();
  const auto selectTwenty = [&] {
    for (std::int32_t m = 1; m <= 20; ++m) engine.ChooseSpot(m);
  };
  selectTwenty();
  engine.PlayGames(50);
  view.Type(SpinBox::PoolEdit, "30");
  engine.PDSClick();
  ASSERT_EQ(state().DrawSize, 30);
  selectTwenty();
  bool sawRebuild = false;
  std::string during;
  quindo::SetProcessEventsHook([&] {
    if (!e.SetupInProgress() || sawRebuild) return;
    sawRebuild = true;
    // The change to a pool of 30 cleared the 50 earlier games, so the count here is exactly 20.
    // The invariants are read at this moment, because the finished step replaces the state they
    // describe.
    e.PlayGames(20);
    EXPECT_EQ(e.State().GamesPlayed, 20);
    during = CheckInvariants(e.State());
  });
  view.Type(SpinBox::PoolEdit, "95");
  engine.PDSClick();
  quindo::SetProcessEventsHook({});
  ASSERT_TRUE(sawRebuild);
  EXPECT_EQ(during, "");
  EXPECT_EQ(state().PoolSize, 95);
  // The 20 games belonged to the old setup, so the finished step drops them from the statistics.
  EXPECT_EQ(state().GamesPlayed, 0);
  ExpectExactProbabilities(state());
  EXPECT_EQ(CheckInvariants(state()), "");
}

// The setup step's factorials (of 81 and more) let events through; the
// other odds the window works out inside its handlers, a ticket's figures
// and a comparison's tables, hold them back.
TEST_F(SetupStep, OnlyItsRebuildLetsEventsThrough) {
  int events = 0;
  quindo::SetProcessEventsHook([&] { ++events; });
  TicketBet region;
  region.RegionBet = Region::Top;
  PayoutTable payouts = {};
  RegionPayoutRows rows;
  // All 51 entries, for 0 to 50 catches, pay 2, so the mean prize is 2 whatever the odds of each
  // count.
  rows[50] = std::vector<extended>(51, 2);
  Odds odds;
  // Pools of 100 and 99 call for factorials above 80, the size at which a setup step lets events
  // through. Smaller pools would prove nothing here.
  const TicketFigures figures = TicketFiguresOf(TicketGame(region, payouts, rows, 100, 0), odds, 100, 50);
  const ComparedTable table = DefaultTables(99, 50);
  const Comparison comparison = CompareOdds({table}, {10000, 100, 10});
  EXPECT_EQ(events, 0);
  // The counter check: the same hook does count events during a setup step, so the 0 above is not
  // due to a hook that never runs.
  engine.LotomaniaSetupBtnClick();
  EXPECT_GT(events, 0);
  quindo::SetProcessEventsHook({});
  EXPECT_NEAR(static_cast<double>(figures.MeanPrize), 2, 1e-15);
  EXPECT_EQ(comparison.Games.at(0).Rows.size(), 20u);
}

// Entering the page clears the changed flag. Leaving it untouched keeps the 5 games; leaving after
// a table was taken over runs the step, which resets them and shows the new payout.
TEST_F(SetupStep, LeavingTheChangedPayTablePageRunsTheSetupStep) {
  engine.PayTableSheetEnter();
  EXPECT_FALSE(state().PayTableChanged);
  engine.PlayGames(5);
  engine.PayTableSheetExit();
  EXPECT_EQ(state().GamesPlayed, 5);

  engine.PayTableSheetEnter();
  PayoutTable payouts = {};
  payouts[10][10] = 25000;
  engine.TakeOverPayTable(payouts, "10 10 $25,000.00\n");
  engine.PayTableSheetExit();
  EXPECT_EQ(state().GamesPlayed, 0);
  EXPECT_EQ(view.Cell(3, 11), "$25,000.00");
}

// The open range is 0 < k < n; both ends and everything beyond give 1, even k = 12 of n = 10.
TEST(Combinations, IsOneOutsideTheOpenRange) {
  Odds odds;
  struct Case {
    std::int32_t k, n;
    extended value;
  } cases[] = {{0, 80, 1}, {-3, 10, 1}, {10, 10, 1}, {12, 10, 1}, {1, 80, 80},
               {10, 80, 1646492110120.0L}, {2, 3, 3}};
  for (const Case& c : cases) EXPECT_EQ(odds.Combinations(c.k, c.n), c.value) << c.k << " " << c.n;
  mpz_t exact;
  mpz_init(exact);
  mpz_bin_uiui(exact, 100, 50);
  mpz_t one;
  mpz_init_set_ui(one, 1);
  // C(100,50) is about 1.0e29, too long for a 64-bit significand, so the expected value is GMP's
  // exact integer over 1, converted to extended. It is asked for again after ClearCache, as a
  // value worked out afresh must be identical.
  EXPECT_EQ(odds.Combinations(50, 100), QuotientToExtended(exact, one));
  odds.ClearCache();
  EXPECT_EQ(odds.Combinations(50, 100), QuotientToExtended(exact, one));
  // The null pointer ends the argument list of mpz_clears.
  mpz_clears(exact, one, nullptr);
}

}  // namespace

}  // namespace quindo
