// The pay table's summary figures against exact rationals worked out with GMP.

#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "engine/Analysis.h"
#include "engine/tests/HeadlessView.h"
#include "engine/KenoEngine.h"
#include "engine/Report.h"
#include "engine/ReportSentences.h"
#include "engine/tests/CLocaleTest.h"
#include "engine/tests/Rational.h"

using namespace quindo;

namespace {

// C(draw, k) C(pool - draw, spots - k) / C(pool, spots).
Rational CatchProbability(int pool, int draw, int spots, int k) {
  Rational r = Binomial(draw, k) * Binomial(pool - draw, spots - k);
  Rational total = Binomial(pool, spots);
  mpq_div(r.Raw(), r.Raw(), total.Raw());
  return r;
}

// An engine on a headless view, started and set up through its commands.
struct SetUpEngine {
  HeadlessView view;
  KenoEngine engine{view};
  SetUpEngine(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
    engine.SetClockSeeding(false);
    engine.StartUp();
    engine.SetUpGame(pool, draw, spots);
  }
};

struct ExactFigures {
  Rational totalProbability, expected, variance, hitFrequency;
};

ExactFigures Exact(const std::vector<Rational>& p, const std::vector<Rational>& v) {
  ExactFigures f;
  for (std::size_t k = 0; k < p.size(); ++k) {
    f.totalProbability = f.totalProbability + p[k];
    f.expected = f.expected + p[k] * v[k];
    if (v[k].Sign() > 0) f.hitFrequency = f.hitFrequency + p[k];
  }
  for (std::size_t k = 0; k < p.size(); ++k) {
    const Rational d = v[k] - f.expected;
    f.variance = f.variance + p[k] * d * d;
  }
  return f;
}

// Relative to the exact value, and to 1 for figures near 0 (a house edge of 0
// comes out as a rounding residue).
void ExpectClose(extended actual, const Rational& exact, double relative, const char* what) {
  const double e = exact.ToDouble();
  EXPECT_NEAR(static_cast<double>(actual), e, relative * std::max(std::fabs(e), 1.0)) << what;
}

void ExpectSummary(const PayTableSummary& s, const ExactFigures& f, double relative) {
  ExpectClose(s.Return, f.expected, relative, "return");
  ExpectClose(s.HouseEdge, Rational(1, 1) - f.expected, relative, "house edge");
  ExpectClose(s.Variance, f.variance, relative, "variance");
  EXPECT_NEAR(static_cast<double>(s.StdDev), std::sqrt(f.variance.ToDouble()),
              relative * std::sqrt(f.variance.ToDouble()));
  ExpectClose(s.HitFrequency, f.hitFrequency, relative, "hit frequency");
}

// Probabilities that binary fractions hold exactly: every figure comes out
// to the last bit.
TEST(AnalysisTest, HandMadeTableMatchesExactRationals) {
  GameState state;
  // A setup in which every catch of 3 spots can occur.
  state.PoolSize = 20;
  state.DrawSize = 10;
  state.SpotCount = 3;
  const std::vector<Rational> p = {{1, 2}, {1, 4}, {1, 8}, {1, 8}};
  const std::vector<Rational> v = {{0, 1}, {3, 2}, {3, 1}, {20, 1}};
  for (int k = 0; k <= 3; ++k) {
    state.PayTable[3][k] = {static_cast<extended>(v[k].ToDouble()),
                            static_cast<extended>(p[k].ToDouble())};
  }
  const PayTableSummary s = AnalyzePayTable(state);
  // Return 3/8 + 3/8 + 20/8 = 13/4; hit frequency 1/2.
  EXPECT_EQ(s.Return, 3.25L);
  EXPECT_EQ(s.HitFrequency, 0.5L);
  EXPECT_EQ(s.TotalProbability, 1.0L);
  EXPECT_EQ(s.TotalExpectedValue, 3.25L);
  ExpectSummary(s, Exact(p, v), 1e-18);
  ASSERT_EQ(s.Rows.size(), 4u);
  EXPECT_EQ(s.Rows[2].Catches, 2);
  EXPECT_EQ(s.Rows[2].Odds, 8.0L);
  EXPECT_EQ(s.Rows[3].ExpectedValue, 2.5L);
}

struct SetupCase {
  int pool, draw, spots;
  // Payouts by catch count; empty for the default break-even table.
  std::vector<long> payouts;
};

void PrintTo(const SetupCase& c, std::ostream* os) {
  *os << c.pool << "/" << c.draw << "/" << c.spots << (c.payouts.empty() ? " default" : " own");
}

class AnalysisSetupTest : public testing::TestWithParam<SetupCase> {};

// The engine's own probabilities for real setups, with the default table
// and with hand-made payouts, against the exact hypergeometric law, which
// gives catch counts that cannot occur the probability 0.
TEST_P(AnalysisSetupTest, FiguresMatchExactOdds) {
  const SetupCase& c = GetParam();
  SetUpEngine setUp(c.pool, c.draw, c.spots);
  KenoEngine& engine = setUp.engine;
  ASSERT_EQ(engine.State().SpotCount, c.spots);

  PayoutTable payouts = {};
  std::vector<Rational> p;
  std::vector<Rational> v;
  for (int k = 0; k <= c.spots; ++k) {
    p.push_back(CatchProbability(c.pool, c.draw, c.spots, k));
    if (!c.payouts.empty()) {
      v.emplace_back(c.payouts[k], 1);
      payouts[c.spots][k] = static_cast<extended>(c.payouts[k]);
    } else if (p.back().Sign() > 0) {
      // The default payout 1 / (p (s + 1)).
      Rational payout;
      mpq_inv(payout.Raw(), (p.back() * Rational(c.spots + 1, 1)).Raw());
      v.push_back(payout);
    } else {
      v.emplace_back(0, 1);
    }
  }
  if (!c.payouts.empty()) engine.TakeOverPayTable(payouts, "");
  const PayTableSummary s = AnalyzePayTable(engine.State());
  ExpectSummary(s, Exact(p, v), 1e-14);
}

INSTANTIATE_TEST_SUITE_P(
    Setups, AnalysisSetupTest,
    testing::Values(SetupCase{80, 20, 10, {}}, SetupCase{100, 50, 20, {}},
                    // A casino-style 4-spot table: 1, 5 and 55 for 2, 3 and 4 catches.
                    SetupCase{80, 20, 4, {0, 0, 1, 5, 55}},
                    // Pays for no catch and for all: the edges of the hit frequency.
                    SetupCase{80, 20, 6, {3, 0, 0, 0, 0, 0, 1500}},
                    SetupCase{40, 10, 1, {0, 3}},
                    // Catch counts that cannot occur: 0 .. 4 here, all but 10
                    // there, 6 .. 10 with a draw of 5.
                    SetupCase{20, 15, 10, {}}, SetupCase{20, 20, 10, {}},
                    SetupCase{80, 5, 10, {0, 0, 0, 1, 10, 100, 7, 7, 7, 7, 7}}));

// The default table breaks even wherever every catch count can occur; its
// rows sum to a residue of one or two units in the last place off 1 in these
// setups, which must not show as a house edge of -1e-19.
TEST(AnalysisTest, BreakEvenTableHasNoHouseEdge) {
  const int setups[][3] = {{80, 20, 10}, {20, 7, 6}, {34, 13, 11}, {62, 25, 20}, {100, 50, 20}};
  for (const auto& [pool, draw, spots] : setups) {
    const SetUpEngine setUp(pool, draw, spots);
    const PayTableSummary s = AnalyzePayTable(setUp.engine.State());
    EXPECT_EQ(s.Return, 1) << pool << "/" << draw << "/" << spots;
    EXPECT_EQ(s.HouseEdge, 0) << pool << "/" << draw << "/" << spots;
  }
}

// Pool 20, draw 20: every game catches all 10 spots and pays that payout,
// although the grid's probabilities add up to 3.338 and its expected values
// to 1.
TEST(AnalysisTest, ImpossibleCatchesTakeNoPartInAGame) {
  SetUpEngine setUp(20, 20, 10);
  const KenoEngine& engine = setUp.engine;
  const PayTableSummary s = AnalyzePayTable(engine.State());
  EXPECT_NEAR(static_cast<double>(s.TotalProbability), 3.338, 5e-4);
  EXPECT_NEAR(static_cast<double>(s.TotalExpectedValue), 1, 1e-15);
  EXPECT_EQ(s.HitFrequency, 1);
  EXPECT_EQ(s.Return, engine.State().PayTable[10][10].Payout);
  EXPECT_EQ(s.Variance, 0);
}

// The note under the grid: none where every catch count can occur, else
// which rows cannot occur and the grid's totals that count them. Pool 25,
// draw 15 and 20 spots can only catch 10 to 15; its grid's probabilities
// add up to 1.531. The default table pays 1/21 in expected value a row, so
// its return is the share of the rows that can occur: 6/21, 1/11 of 11
// rows with pool 20 and draw 20, 1/3 with pool 30, draw 30 and 2 spots.
TEST(AnalysisTest, GridTotalNote) {
  struct Case {
    int pool, draw, spots;
    const FormatSettings& format;
    const char* note;
  };
  const FormatSettings us = FormatSettings::UsEnglish();
  const FormatSettings de = FormatSettings::German();
  const Case cases[] = {
      {80, 20, 10, us, ""},
      {100, 50, 20, de, ""},
      {20, 15, 10, us,
       "The rows of catches 0\u20134 cannot occur in this setup: the grid's formula still gives them "
       "probabilities, and its totals count them (probability 1.011, Expected Val. $1.00). No game has them: "
       "the return to player (54.55%) uses the exact odds, in which only 5 to 10 catches can occur."},
      {20, 20, 10, de,
       "The rows of catches 0\u20139 cannot occur in this setup: the grid's formula still gives them "
       "probabilities, and its totals count them (probability 3,338, Expected Val. 1,00 \u20ac). No game has "
       "them: the return to player (9,09%) uses the exact odds, in which only 10 catches can occur."},
      {25, 15, 20, us,
       "The rows of catches 0\u20139, 16\u201320 cannot occur in this setup: the grid's formula still "
       "gives them probabilities, and its totals count them (probability 1.531, Expected Val. $1.00). No game "
       "has them: the return to player (28.57%) uses the exact odds, in which only 10 to 15 catches can occur."},
      {30, 30, 2, us,
       "The rows of catches 0\u20131 cannot occur in this setup: the grid's formula still gives them "
       "probabilities, and its totals count them (probability 1.071, Expected Val. $1.00). No game has them: "
       "the return to player (33.33%) uses the exact odds, in which only 2 catches can occur."},
  };
  for (const Case& c : cases) {
    const SetUpEngine setUp(c.pool, c.draw, c.spots);
    const GameState& state = setUp.engine.State();
    const PayTableSummary summary = AnalyzePayTable(state);
    EXPECT_EQ(GridTotalNote(BuildResultsReport(state, c.format)), c.note) << c.pool << "/" << c.draw << "/" << c.spots;
    for (const PayoutRow& row : summary.Rows) {
      EXPECT_EQ(row.CanOccur, CatchProbability(c.pool, c.draw, c.spots, row.Catches).Sign() > 0) << row.Catches;
    }
  }
}

TEST(AnalysisTest, NoSpotsPayNothingAndSpreadNothing) {
  const SetUpEngine setUp(80, 20, 0);
  const PayTableSummary s = AnalyzePayTable(setUp.engine.State());
  ASSERT_EQ(s.Rows.size(), 1u);
  EXPECT_EQ(s.Return, 0);
  EXPECT_EQ(s.HouseEdge, 1);
  EXPECT_EQ(s.Variance, 0);
  EXPECT_EQ(s.HitFrequency, 0);
}

TEST(AnalysisTest, SummaryLinesUseTheLocale) {
  PayTableSummary s;
  s.Return = 0.9125L;
  s.HouseEdge = 0.0875L;
  s.Variance = 12345.678901L;
  s.StdDev = 111.11L;
  s.HitFrequency = 0.25L;
  EXPECT_EQ(SummaryLines(s, FormatSettings::UsEnglish()),
            (std::vector<std::string>{"Return to player: 91.25%", "House edge: 8.75%",
                                      "Variance: 12,345.6789", "Standard deviation: $111.11",
                                      "Hit frequency: 25.00%"}));
  EXPECT_EQ(SummaryLines(s, FormatSettings::German())[3], "Standard deviation: 111,11 €");
}

class SummaryUnderCLocale : public CLocaleTest {};
INSTANTIATE_TEST_SUITE_P(CLocales, SummaryUnderCLocale, testing::ValuesIn(kCLibraryLocales),
                         CLocaleName);

// A return a rounding residue above 1 leaves a house edge of 0, unsigned.
TEST_P(SummaryUnderCLocale, LinesInTheFormatsSeparatorsOnly) {
  PayTableSummary s;
  s.Return = 1 + 1e-17L;
  s.HouseEdge = 1 - s.Return;
  s.Variance = 53299.9197L;
  s.StdDev = 230.87L;
  s.HitFrequency = 0.0647L;
  EXPECT_EQ(SummaryLines(s, FormatSettings::BrazilianPortuguese()),
            (std::vector<std::string>{"Return to player: 100,00%", "House edge: 0,00%",
                                      "Variance: 53.299,9197", "Standard deviation: R$ 230,87",
                                      "Hit frequency: 6,47%"}));
  EXPECT_EQ(SummaryLines(s, FormatSettings::UsEnglish())[1], "House edge: 0.00%");
}

}  // namespace
