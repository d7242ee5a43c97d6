// The figures of the pay table variants against exact rationals (GMP),
// worked out here from the whole law of a game's prize, and against the
// returns that lotteries and casinos publish for them.

#include <algorithm>
#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "engine/Analysis.h"
#include "engine/tests/HeadlessView.h"
#include "engine/KenoEngine.h"
#include "engine/Report.h"
#include "engine/ReportSentences.h"
#include "engine/tests/Rational.h"

using namespace quindo;

namespace {

// A payout of the table for a bet of 1.
struct Cell {
  int spots, catches;
  long payout;
};

struct VariantGame {
  const char* name;
  int pool, draw, spots;
  std::vector<Cell> payouts;
  PayVariants variants;
};

void PrintTo(const VariantGame& game, std::ostream* os) { *os << game.name; }

// Every factor and meter of the cases is a binary fraction, which an
// extended holds exactly.
Rational Exact(extended value) {
  Rational r;
  mpq_set_d(r.Raw(), static_cast<double>(value));
  EXPECT_EQ(static_cast<extended>(static_cast<double>(value)), value);
  return r;
}

struct Atom {
  Rational chance, factor;
};

std::vector<Atom> MultiplierAtoms(const PayVariants& v) {
  if (v.Multipliers.empty()) return {{Rational(1, 1), Rational(1, 1)}};
  long total = 0;
  for (const MultiplierEntry& m : v.Multipliers) total += m.Weight;
  std::vector<Atom> atoms;
  for (const MultiplierEntry& m : v.Multipliers) {
    atoms.push_back({Rational(m.Weight, static_cast<unsigned long>(total)), Exact(m.Value)});
  }
  return atoms;
}

// The bonus ball is one of the D drawn in a random order: a catch k / D of the time.
std::vector<Atom> BallAtoms(const PayVariants& v, int draw, int k) {
  if (!v.Bonus) return {{Rational(1, 1), Rational(1, 1)}};
  const Rational caught(k, static_cast<unsigned long>(draw));
  return {{caught, Exact(v.Bonus->Factor)}, {Rational(1, 1) - caught, Rational(1, 1)}};
}

// E eggs on the P - S numbers not picked, D - k of which are drawn.
std::vector<Atom> EggAtoms(const PayVariants& v, int pool, int draw, int spots, int k) {
  if (v.Eggs == 0) return {{Rational(1, 1), Rational(1, 1)}};
  std::vector<Atom> atoms;
  for (int e = 0; e <= v.Eggs; ++e) {
    const auto given = v.EggFactors.find(e);
    const Rational chance = Binomial(draw - k, e) *
                            Binomial(pool - spots - (draw - k), v.Eggs - e) /
                            Binomial(pool - spots, v.Eggs);
    atoms.push_back({chance, given == v.EggFactors.end() ? Rational(1, 1) : Exact(given->second)});
  }
  return atoms;
}

struct ExactGame {
  std::vector<Rational> chance;  // of each catch count, 0 where it cannot occur
  std::vector<Rational> prize;   // the ticket's prize before the factors
  std::vector<Rational> mean;    // the mean prize with the factors, given the catches
  Rational cost, expected, secondMoment, hit;
  Rational Return() const { return expected / cost; }
  Rational Variance() const { return secondMoment - expected * expected; }
};

// The law of a game's prize, atom by atom: for each catch count, each
// multiplier, whether the bonus ball is caught and each number of eggs drawn.
ExactGame ExactFiguresOf(const VariantGame& g) {
  const PayVariants& v = g.variants;
  const int paid = v.CombinationOf > 0 ? v.CombinationOf : g.spots;
  std::vector<std::vector<Rational>> pay(21, std::vector<Rational>(21));
  for (const Cell& c : g.payouts) pay[c.spots][c.catches] = Rational(c.payout, 1);
  if (v.Progressive) pay[v.Progressive->Cell.Spots][v.Progressive->Cell.Catches] = Exact(v.Progressive->Meter);
  ExactGame exact;
  const Rational extra = v.Multipliers.empty() ? Rational() : Exact(v.MultiplierCost.value_or(1));
  exact.cost = Binomial(g.spots, paid) * (Rational(1, 1) + extra);
  for (int k = 0; k <= g.spots; ++k) {
    const Rational p = Binomial(g.draw, k) * Binomial(g.pool - g.draw, g.spots - k) /
                       Binomial(g.pool, g.spots);
    Rational multiplied, unmultiplied, mean;
    for (int j = 0; j <= paid; ++j) {
      const Rational bets = Binomial(k, j) * Binomial(g.spots - k, paid - j);
      (v.Unmultiplied[paid][j] ? unmultiplied : multiplied) =
          (v.Unmultiplied[paid][j] ? unmultiplied : multiplied) + bets * pay[paid][j];
    }
    for (const Atom& m : MultiplierAtoms(v)) {
      for (const Atom& b : BallAtoms(v, g.draw, k)) {
        for (const Atom& e : EggAtoms(v, g.pool, g.draw, g.spots, k)) {
          const Rational chance = m.chance * b.chance * e.chance;
          const Rational prize = (m.factor * multiplied + unmultiplied) * b.factor * e.factor;
          mean = mean + chance * prize;
          exact.secondMoment = exact.secondMoment + p * chance * prize * prize;
          if (prize.Sign() > 0) exact.hit = exact.hit + p * chance;
        }
      }
    }
    exact.chance.push_back(p);
    exact.prize.push_back(multiplied + unmultiplied);
    exact.mean.push_back(mean);
    exact.expected = exact.expected + p * mean;
  }
  return exact;
}

// An engine on a headless view, set up and given the game's pay table.
struct VariantEngine {
  HeadlessView view;
  KenoEngine engine{view};
  explicit VariantEngine(const VariantGame& g) {
    engine.SetClockSeeding(false);
    engine.StartUp();
    engine.SetUpGame(g.pool, g.draw, g.spots);
    PayoutTable payouts = {};
    for (const Cell& c : g.payouts) payouts[c.spots][c.catches] = static_cast<extended>(c.payout);
    const std::string problem = engine.TakeOverPayTable(payouts, g.variants, "");
    EXPECT_EQ(problem, "");
  }
};

constexpr double kRelative = 1e-15;

void ExpectRelative(extended actual, const Rational& exact, const char* what) {
  const extended e = exact.ToExtended();
  EXPECT_LE(std::fabs(actual - e), kRelative * std::fabs(e)) << what << ": " << static_cast<double>(actual)
                                                             << " against " << static_cast<double>(e);
}

// The return in percent as published, to that many decimals.
std::string Percent(extended fraction, int decimals) {
  return FormatFixed(fraction * 100, 0, decimals, FormatSettings::UsEnglish());
}

PayVariants LastBall(extended factor) {
  PayVariants v;
  v.Bonus = BallBonus{BonusBall::Last, factor};
  return v;
}

PayVariants ThreeEggs() {
  PayVariants v;
  v.Eggs = 3;
  v.EggFactors = {{2, 4}, {3, 10}};
  return v;
}

PayVariants CombinationOf(int b) {
  PayVariants v;
  v.CombinationOf = b;
  return v;
}

// Lotofacil's fixed prizes per bet on 15 numbers.
const std::vector<Cell> kLotofacil = {{15, 11, 2}, {15, 12, 4}, {15, 13, 10}};

struct PublishedCase {
  VariantGame game;
  // The published return in percent, and its decimals.
  const char* published;
  int decimals;
};

void PrintTo(const PublishedCase& c, std::ostream* os) { *os << c.game.name; }

// Last-ball x8 on the standard 80/20 game: the tables of picks 2, 5 and 10
// are the published ones. Those of picks 3 and 4 are inferred from their
// published returns: 2 -> 1, 3 -> 24 is the only pick-3 table with a 2-catch
// prize up to 5 and a 3-catch prize below 200 that rounds to 91.85%, and
// 2 -> 1, 3 -> 3, 4 -> 40 the only pick-4 table with prizes up to 2, 19 and
// 399 that pays every catch from 2 and rounds to 92.15%.
const PublishedCase kPublished[] = {
    {{"last-ball pick 2", 80, 20, 2, {{2, 2, 9}}, LastBall(8)}, "91.99", 2},
    {{"last-ball pick 3 (inferred)", 80, 20, 3, {{3, 2, 1}, {3, 3, 24}}, LastBall(8)}, "91.85", 2},
    {{"last-ball pick 4 (inferred)", 80, 20, 4, {{4, 2, 1}, {4, 3, 3}, {4, 4, 40}}, LastBall(8)},
     "92.15", 2},
    {{"last-ball pick 5", 80, 20, 5, {{5, 3, 2}, {5, 4, 16}, {5, 5, 63}}, LastBall(8)}, "92.02", 2},
    {{"last-ball pick 10", 80, 20, 10,
      {{10, 4, 1}, {10, 5, 2}, {10, 6, 4}, {10, 7, 14}, {10, 8, 100}, {10, 9, 440}, {10, 10, 1600}},
      LastBall(8)},
     "92.00", 2},
    {{"three eggs pick 5", 80, 20, 5, {{5, 2, 1}, {5, 3, 2}, {5, 4, 4}, {5, 5, 200}}, ThreeEggs()},
     "88.67", 2},
    {{"Lotofacil 15", 25, 15, 15, kLotofacil, CombinationOf(15)}, "25.6657", 4},
    {{"Lotofacil 16", 25, 15, 16, kLotofacil, CombinationOf(15)}, "25.6657", 4},
    {{"Lotofacil 17", 25, 15, 17, kLotofacil, CombinationOf(15)}, "25.6657", 4},
    {{"Lotofacil 18", 25, 15, 18, kLotofacil, CombinationOf(15)}, "25.6657", 4},
    {{"Lotofacil 19", 25, 15, 19, kLotofacil, CombinationOf(15)}, "25.6657", 4},
    {{"Lotofacil 20", 25, 15, 20, kLotofacil, CombinationOf(15)}, "25.6657", 4},
};

// The multiplier table of a lottery booster game, 1.975 on average, with the
// top prize of the casino 10-spot table left unmultiplied.
PayVariants Booster() {
  PayVariants v;
  v.Multipliers = {{1, 34}, {2, 32}, {3, 5}, {4, 5}, {5, 3}, {10, 1}};
  v.Unmultiplied[10][10] = true;
  return v;
}

// Every variant at once on a small game: a ticket of 6 spots as C(6, 4) =
// 15 bets on 4 numbers, a multiplier at half an extra bet with the jackpot
// cell unmultiplied, a first-ball bonus and two eggs.
PayVariants Everything() {
  PayVariants v;
  v.Multipliers = {{1, 6}, {2.5L, 1}, {4, 1}};
  v.MultiplierCost = 0.5L;
  v.Unmultiplied[4][4] = true;
  v.Bonus = BallBonus{BonusBall::First, 3};
  v.Eggs = 2;
  v.EggFactors = {{1, 2}, {2, 6}};
  v.Progressive = Jackpot{{4, 4}, 512};
  v.CombinationOf = 4;
  return v;
}

// Factors of 0: a game pays only with a multiplier above 0 and an egg drawn.
PayVariants Zeros() {
  PayVariants v;
  v.Multipliers = {{0, 1}, {3, 2}};
  v.MultiplierCost = 0;
  v.Eggs = 4;
  v.EggFactors = {{0, 0}};
  return v;
}

const VariantGame kCombined[] = {
    {"booster 10 spots", 80, 20, 10,
     {{10, 5, 2}, {10, 6, 20}, {10, 7, 150}, {10, 8, 1000}, {10, 9, 5000}, {10, 10, 100000}},
     Booster()},
    {"every variant", 40, 10, 6, {{4, 2, 1}, {4, 3, 4}}, Everything()},
    {"zero factors", 30, 10, 3, {{3, 0, 1}, {3, 2, 4}, {3, 3, 40}}, Zeros()},
    {"first-ball bonus beside a pay for no catch", 80, 20, 6,
     {{6, 0, 2}, {6, 3, 1}, {6, 6, 1500}},
     [] {
       PayVariants v;
       v.Bonus = BallBonus{BonusBall::First, 0.5L};
       return v;
     }()},
};

// The engine's figures of a game against the exact law of its prize.
void ExpectExactFigures(const VariantGame& g) {
  VariantEngine setUp(g);
  const PayTableSummary s = AnalyzePayTable(setUp.engine.State());
  const ExactGame exact = ExactFiguresOf(g);
  ExpectRelative(s.Cost, exact.cost, "cost");
  ExpectRelative(s.Return, exact.Return(), "return");
  ExpectRelative(s.HouseEdge, Rational(1, 1) - exact.Return(), "house edge");
  ExpectRelative(s.Variance, exact.Variance(), "variance");
  ExpectRelative(s.StdDev * s.StdDev, exact.Variance(), "standard deviation squared");
  ExpectRelative(s.HitFrequency, exact.hit, "hit frequency");
  if (g.variants.Progressive) {
    // The return is linear in the meter: its value at meters 0 and 1.
    VariantGame at = g;
    at.variants.Progressive->Meter = 0;
    const Rational fixed = ExactFiguresOf(at).Return();
    at.variants.Progressive->Meter = 1;
    const Rational perMeter = ExactFiguresOf(at).Return() - fixed;
    ASSERT_TRUE(s.Jackpot);
    ExpectRelative(s.Jackpot->ReturnWithoutMeter, fixed, "return without the meter");
    ExpectRelative(s.Jackpot->ReturnPerMeter, perMeter, "return per unit of meter");
    ASSERT_TRUE(s.Jackpot->BreakEvenMeter);
    ExpectRelative(*s.Jackpot->BreakEvenMeter, (Rational(1, 1) - fixed) / perMeter, "break-even meter");
  }
  ASSERT_EQ(s.Rows.size(), exact.prize.size());
  for (std::size_t k = 0; k < s.Rows.size(); ++k) {
    SCOPED_TRACE(testing::Message() << k << " catches");
    ExpectRelative(s.Rows[k].Payout, exact.prize[k], "payout");
    if (exact.chance[k].Sign() > 0) {
      ExpectRelative(s.Rows[k].ExpectedValue, exact.chance[k] * exact.mean[k], "expected value");
    }
  }
}

class PublishedReturns : public testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedReturns, EngineAndExactFiguresGiveThePublishedReturn) {
  const PublishedCase& c = GetParam();
  ExpectExactFigures(c.game);
  VariantEngine setUp(c.game);
  EXPECT_EQ(Percent(AnalyzePayTable(setUp.engine.State()).Return, c.decimals), c.published);
  EXPECT_EQ(Percent(ExactFiguresOf(c.game).Return().ToExtended(), c.decimals), c.published);
}

INSTANTIATE_TEST_SUITE_P(Variants, PublishedReturns, testing::ValuesIn(kPublished));

class CombinedVariants : public testing::TestWithParam<VariantGame> {};

TEST_P(CombinedVariants, FiguresMatchTheExactLawOfThePrize) { ExpectExactFigures(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Variants, CombinedVariants, testing::ValuesIn(kCombined));

// The pick-6 progressive: fixed prizes 3 -> 1, 4 -> 2, 5 -> 70 and the meter
// on 6 of 6 return 40.3590% plus 12.90% per 1,000 of meter, and break even
// at a meter of 4,623.87.
TEST(Progressive, ReturnAgainstTheMeterAndTheBreakEvenMeter) {
  PayVariants v;
  v.Progressive = Jackpot{{6, 6}, 1000};
  const VariantGame game{"progressive pick 6", 80, 20, 6, {{6, 3, 1}, {6, 4, 2}, {6, 5, 70}}, v};
  ExpectExactFigures(game);
  VariantEngine setUp(game);
  const PayTableSummary s = AnalyzePayTable(setUp.engine.State());
  ASSERT_TRUE(s.Jackpot);
  const JackpotFigures& j = *s.Jackpot;

  const auto p = [](int k) { return Binomial(20, k) * Binomial(60, 6 - k) / Binomial(80, 6); };
  const Rational fixed = p(3) + p(4) * Rational(2, 1) + p(5) * Rational(70, 1);
  const Rational perMeter = p(6);
  const Rational breakEven = (Rational(1, 1) - fixed) / perMeter;
  ExpectRelative(j.ReturnWithoutMeter, fixed, "return without the meter");
  ExpectRelative(j.ReturnPerMeter, perMeter, "return per unit of meter");
  ASSERT_TRUE(j.BreakEvenMeter);
  ExpectRelative(*j.BreakEvenMeter, breakEven, "break-even meter");
  EXPECT_EQ(Percent(j.ReturnWithoutMeter, 4), "40.3590");
  EXPECT_EQ(Percent(j.ReturnPerMeter * 1000, 2), "12.90");
  EXPECT_EQ(FormatNumber(*j.BreakEvenMeter, 2, FormatSettings::UsEnglish()), "4,623.87");
  EXPECT_EQ(j.Meter, 1000);
  ExpectRelative(ReturnAtMeter(j, *j.BreakEvenMeter), Rational(1, 1), "return at the break-even meter");
  ExpectRelative(s.Return, ExactFiguresOf(game).Return(), "return at the meter");

  // The chart runs from 0 through the break-even meter to a round meter
  // above twice it, on the line of the return.
  ASSERT_EQ(j.Chart.size(), 21u);
  EXPECT_EQ(j.Chart.front().Meter, 0);
  EXPECT_EQ(j.Chart.back().Meter, 10000);
  for (const MeterPoint& point : j.Chart) {
    EXPECT_NEAR(static_cast<double>(point.Return), static_cast<double>(ReturnAtMeter(j, point.Meter)), 1e-18);
  }
  EXPECT_EQ(SummaryLines(s, FormatSettings::UsEnglish()).back(), "Break-even jackpot: 4,623.87");
}

TEST(Progressive, AReturnAboveBreakEvenWithoutTheMeterHasNoBreakEvenMeter) {
  PayVariants v;
  v.Progressive = Jackpot{{2, 2}, 10};
  VariantEngine setUp({"rich pick 2", 80, 20, 2, {{2, 1, 4}}, v});
  const PayTableSummary s = AnalyzePayTable(setUp.engine.State());
  ASSERT_TRUE(s.Jackpot);
  EXPECT_GT(s.Jackpot->ReturnWithoutMeter, 1);
  EXPECT_FALSE(s.Jackpot->BreakEvenMeter);
  EXPECT_EQ(SummaryLines(s, FormatSettings::UsEnglish()).back(),
            "Break-even jackpot: none, the return is 100% or more at any meter");
}

// Each variant's clause of the line above the grid, and their order.
TEST(VariantLine, NamesTheActiveVariants) {
  const struct {
    VariantGame game;
    const char* line;
  } cases[] = {
      {{"plain", 80, 20, 2, {{2, 2, 9}}, {}}, ""},
      {{"booster", 80, 20, 10, {{10, 5, 2}}, Booster()},
       "Multiplier: E[M] = 1.975, costs 1 extra bet, 1 cell not multiplied"},
      {{"last ball", 80, 20, 5, {{5, 5, 63}}, LastBall(8)},
       "Last-ball bonus: \u00d78 when the last ball drawn is a catch"},
      {{"eggs", 80, 20, 5, {{5, 5, 200}}, ThreeEggs()},
       "Eggs: 3 among the numbers not picked, \u00d74 when 2 are drawn, \u00d710 when 3 are drawn"},
      {{"Lotofacil", 25, 15, 16, kLotofacil, CombinationOf(15)},
       "Combination bet: 16 bets on 15 of the 16 numbers"},
      {{"every variant", 40, 10, 6, {{4, 2, 1}, {4, 3, 4}}, Everything()},
       "Multiplier: E[M] = 1.5625, costs 0.5 extra bets per bet, 1 cell not multiplied; "
       "First-ball bonus: \u00d73 when the first ball drawn is a catch; "
       "Eggs: 2 among the numbers not picked, \u00d72 when 1 is drawn, \u00d76 when 2 are drawn; "
       "Progressive jackpot: 4 of 4 pays the meter, 512.00 per bet; break-even meter 17.00; "
       "Combination bet: 15 bets on 4 of the 6 numbers"},
  };
  for (const auto& c : cases) {
    VariantEngine setUp(c.game);
    const GameState& state = setUp.engine.State();
    EXPECT_EQ(VariantLine(BuildResultsReport(state, FormatSettings::UsEnglish()), FormatSettings::UsEnglish()), c.line)
        << c.game.name;
  }
}

// The report divides the run's total prize by what the games cost, and
// gives it an interval from the exact spread of a game's prize.
TEST(VariantReport, ObservedReturnIsTotalPrizeOverTotalWagered) {
  VariantEngine setUp({"Lotofacil", 25, 15, 17, kLotofacil, CombinationOf(15)});
  GameState state = setUp.engine.State();
  state.GamesPlayed = 400;
  state.CatchCounts[11] = 400;
  state.TotalPayout = 1360;
  const ResultsReport report = BuildResultsReport(state, FormatSettings::UsEnglish());
  EXPECT_EQ(report.Summary.Cost, 136);
  ASSERT_TRUE(report.ObservedReturn);
  EXPECT_EQ(*report.ObservedReturn, 1360.0L / (400 * 136));
  ASSERT_TRUE(report.ObservedReturnInterval);
  const extended margin = kZ95 * report.Summary.StdDev / (136 * 20);
  // Its low end stops at 0: no prize is negative.
  EXPECT_NEAR(static_cast<double>(report.ObservedReturnInterval->Low),
              std::max(0.0, static_cast<double>(*report.ObservedReturn - margin)), 1e-15);
  EXPECT_NEAR(static_cast<double>(report.ObservedReturnInterval->High),
              static_cast<double>(*report.ObservedReturn + margin), 1e-15);
  EXPECT_EQ(VariantLine(report, report.Format), "Combination bet: 136 bets on 15 of the 17 numbers");
  EXPECT_EQ(SummaryLines(report.Summary, FormatSettings::UsEnglish()).back(), "Cost per game: 136 bets");
}

// Combinations of variants that make no sense for the setup, each refused
// with its reason, beside sensible ones at the edges.
TEST(VariantProblem, SaysWhyACombinationMakesNoSense) {
  struct Case {
    const char* what;
    int pool, draw, spots;
    PayVariants variants;
    const char* problem;
  };
  const auto with = [](auto change) {
    PayVariants v;
    change(v);
    return v;
  };
  const auto multipliers = [](std::vector<MultiplierEntry> table) {
    PayVariants v;
    v.Multipliers = std::move(table);
    return v;
  };
  const Case cases[] = {
      {"plain", 80, 20, 10, {}, ""},
      {"every variant", 40, 10, 6, Everything(), ""},
      {"weights summing to 0", 80, 20, 5, multipliers({{2, 0}, {3, 0}}),
       "the multiplier weights sum to 0"},
      {"a negative weight", 80, 20, 5, multipliers({{2, 3}, {3, -1}}),
       "the multiplier 3 has a negative weight"},
      {"a negative multiplier", 80, 20, 5, multipliers({{-2, 1}}), "the multiplier -2 is negative"},
      {"weights beyond 32 bits", 80, 20, 5, multipliers({{1, 0x80000000LL}, {2, 0x80000000LL}}),
       "the multiplier weights sum to more than 4294967295"},
      {"weights filling 32 bits", 80, 20, 5, multipliers({{1, 0x7FFFFFFFLL}, {2, 0x80000000LL}}), ""},
      {"a cost without multipliers", 80, 20, 5, with([](PayVariants& v) { v.MultiplierCost = 1; }),
       "a multiplier cost is given without multipliers"},
      {"an unmultiplied cell without multipliers", 80, 20, 5,
       with([](PayVariants& v) { v.Unmultiplied[5][5] = true; }),
       "no-multiplier cells are given without multipliers"},
      {"an unmultiplied cell outside the table", 80, 20, 5,
       with([](PayVariants& v) {
         v.Multipliers = {{2, 1}};
         v.Unmultiplied[3][4] = true;
       }),
       "the no-multiplier cell (3 spots, 4 catches) is outside the table"},
      {"a negative cost", 80, 20, 5,
       with([](PayVariants& v) {
         v.Multipliers = {{2, 1}};
         v.MultiplierCost = -1;
       }),
       "the multiplier cost is negative"},
      {"a negative ball bonus", 80, 20, 5, LastBall(-2), "the ball bonus factor is negative"},
      {"more eggs than numbers not picked", 25, 15, 20, with([](PayVariants& v) { v.Eggs = 6; }),
       "there are more eggs (6) than numbers not picked (5)"},
      {"as many eggs as numbers not picked", 25, 15, 20, with([](PayVariants& v) { v.Eggs = 5; }), ""},
      {"an egg factor beyond the eggs", 80, 20, 5,
       with([](PayVariants& v) {
         v.Eggs = 3;
         v.EggFactors[4] = 2;
       }),
       "an egg factor is given for 4 eggs drawn of the 3 eggs"},
      {"egg factors without eggs", 80, 20, 5, with([](PayVariants& v) { v.EggFactors[1] = 2; }),
       "egg factors are given without eggs"},
      {"a negative egg factor", 80, 20, 5,
       with([](PayVariants& v) {
         v.Eggs = 3;
         v.EggFactors[2] = -4;
       }),
       "the factor for 2 eggs drawn is negative"},
      {"a combination above the spots", 80, 20, 10, CombinationOf(15),
       "combination-of 15 is above the 10 spots played"},
      {"a combination of all the spots", 80, 20, 10, CombinationOf(10), ""},
      {"a combination above one spot", 80, 20, 1, CombinationOf(2), "combination-of 2 is above the 1 spot played"},
      {"a negative factor for one egg", 80, 20, 5,
       with([](PayVariants& v) {
         v.Eggs = 1;
         v.EggFactors[1] = -4;
       }),
       "the factor for 1 egg drawn is negative"},
      {"a jackpot cell of one catch outside the table", 80, 20, 6,
       with([](PayVariants& v) { v.Progressive = Jackpot{{0, 1}, 1000}; }),
       "the jackpot cell (0 spots, 1 catch) is outside the table"},
      {"a jackpot cell outside the table", 80, 20, 6,
       with([](PayVariants& v) { v.Progressive = Jackpot{{6, 7}, 1000}; }),
       "the jackpot cell (6 spots, 7 catches) is outside the table"},
      {"a jackpot on a row not paid", 80, 20, 10,
       with([](PayVariants& v) { v.Progressive = Jackpot{{6, 6}, 1000}; }),
       "the jackpot cell (6 spots, 6 catches) is not on the 10-spot row the ticket is paid from"},
      {"a jackpot that cannot be won", 80, 5, 6,
       with([](PayVariants& v) { v.Progressive = Jackpot{{6, 6}, 1000}; }),
       "the jackpot cell (6 spots, 6 catches) cannot be won in this game"},
      {"a negative meter", 80, 20, 6, with([](PayVariants& v) { v.Progressive = Jackpot{{6, 6}, -1}; }),
       "the jackpot meter is negative"},
      {"a jackpot on the combination's row", 25, 15, 17,
       with([](PayVariants& v) {
         v.CombinationOf = 15;
         v.Progressive = Jackpot{{15, 15}, 1e6L};
       }),
       ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VariantProblem(c.variants, c.pool, c.draw, c.spots), c.problem) << c.what;
  }
}

// The engine holds only variants that make sense for its setup, and the
// setup step's default table has none.
TEST(VariantCommands, RefusedVariantsChangeNothingAndANewSetupClearsThem) {
  VariantEngine setUp({"last ball", 80, 20, 5, {{5, 5, 63}}, LastBall(8)});
  KenoEngine& engine = setUp.engine;
  EXPECT_EQ(engine.State().Variants, LastBall(8));

  PayoutTable other = {};
  other[5][5] = 1;
  EXPECT_EQ(engine.TakeOverPayTable(other, CombinationOf(6), "5 5 $1.00\n"),
            "combination-of 6 is above the 5 spots played");
  EXPECT_EQ(engine.SetPayVariants(CombinationOf(6)), "combination-of 6 is above the 5 spots played");
  EXPECT_EQ(engine.State().Variants, LastBall(8));
  EXPECT_EQ(engine.State().PayTable[5][5].Payout, 63);
  EXPECT_EQ(CheckInvariants(engine.State()), "");

  engine.SetUpGame(80, 20, 5);
  EXPECT_EQ(engine.State().Variants, LastBall(8)) << "the same setup keeps the pay table";
  engine.SetUpGame(80, 20, 6);
  EXPECT_TRUE(engine.State().Variants.Plain());
}

// The pieces a simulation draws a game's prize from.
TEST(GamePieces, MultiplierSpansTicketPrizeAndGamePrize) {
  PayVariants v;
  v.Multipliers = {{2, 2}, {7, 0}, {3, 3}};
  EXPECT_EQ(MultiplierTotalWeight(v), 5);
  const extended picked[] = {2, 2, 3, 3, 3};
  for (std::int64_t r = 0; r < 5; ++r) EXPECT_EQ(MultiplierAt(v, r), picked[r]) << "draw " << r;

  VariantEngine setUp({"every variant", 40, 10, 6, {{4, 2, 1}, {4, 3, 4}}, Everything()});
  const GameState& state = setUp.engine.State();
  // 4 catches of 6: C(4, 4) = 1 bet on the jackpot, C(4, 3) C(2, 1) = 8
  // bets of 3 catches, C(4, 2) C(2, 2) = 6 of 2.
  const TicketPrize prize = TicketPrizeOf(state, 4);
  EXPECT_EQ(prize.Unmultiplied, 512);
  EXPECT_EQ(prize.Multiplied, 8 * 4 + 6 * 1);
  EXPECT_EQ(GamePrize(state.Variants, prize, {2.5L, true, 2}), (2.5L * 38 + 512) * 3 * 6);
  EXPECT_EQ(GamePrize(state.Variants, prize, {1, false, 0}), 38 + 512);
  EXPECT_EQ(TicketBets(state.Variants, 6), 15);
  EXPECT_EQ(BetsPerGame(state.Variants, 6), 22.5L);
}

}  // namespace
