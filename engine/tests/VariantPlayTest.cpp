/*
 * Plays long seeded runs for seven pay tables with variants and holds the engine's counters
 * against laws computed in exact rationals from the same case definitions. A case is loaded by
 * TakeOverCase into a freshly started engine, played in batch or game by game, and its final state
 * goes through chi-square checks of the counts and a normal bound on the return. ExactGameOf works
 * out the expected prize, its square and the cost without calling the engine, so the two sides
 * share just the case data. Further tests parse printed reports, compare the two batch kernels and
 * pin the counts of a plain run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/BatchKernel.h"
#include "engine/tests/HeadlessView.h"
#include "engine/KenoEngine.h"
#include "engine/tests/ChiSquare.h"
#include "engine/tests/ExactOdds.h"
#include "engine/tests/FakeView.h"
#include "engine/tests/Rational.h"

namespace quindo {

// Seeded runs of pay tables with variants against the exact laws of what
// the variants draw (the catches, the multiplier, the bonus ball given the
// catches, the eggs drawn given the catches) and against the exact return,
// worked out here by exact rationals from the pay table and the variants'
// definitions; the reported games' log against their draws; the two batch
// kernel variants against each other. Each run has its own stream of
// TestSeed(), so a failure replays with QUINDO_SEED.

namespace {

// One paying cell of the pay table. A cell without an entry pays zero, both in the table
// TakeOverCase fills and in PayOf.
struct PayValue {
  std::int32_t Spots;
  std::int32_t Catches;
  std::int64_t Pay;
};

// One configuration under test. Both the engine and the exact law read it, so changing a figure
// here moves the two sides together. Setup lists pool, draw and spots in that order.
struct VariantCase {
  const char* Name;
  GameSetup Setup;
  std::vector<PayValue> Pays;
  PayVariants Variants;
};

// Casino pay tables of 80/20 keno.
const std::vector<PayValue> kPick5 = {{5, 3, 2}, {5, 4, 16}, {5, 5, 63}};
const std::vector<PayValue> kPick10 = {{10, 4, 1},   {10, 5, 2},   {10, 6, 4},    {10, 7, 14},
                                       {10, 8, 100}, {10, 9, 440}, {10, 10, 1600}};

// The weights add up to 80, so 1x comes with chance 34/80 and 10x with 1/80. The mean factor is
// 158/80 = 1.975. The 10 of 10 cell is excluded and pays its plain 1600 whatever multiplier is
// drawn. MultiplierCost stays unset, which ExactGameOf counts as one extra unit per bet.
PayVariants Multipliers() {
  PayVariants v;
  v.Multipliers = {{1, 34}, {2, 32}, {3, 5}, {4, 5}, {5, 3}, {10, 1}};
  v.Unmultiplied[10][10] = true;
  return v;
}

PayVariants LastBall() {
  PayVariants v;
  v.Bonus = BallBonus{BonusBall::Last, 8};
  return v;
}

// For the exact law the first ball is no different from the last: either is a catch with chance k
// / draw, so ExactGameOf reads the factor alone.
PayVariants FirstBall() {
  PayVariants v;
  v.Bonus = BallBonus{BonusBall::First, 3};
  return v;
}

// Drawing 0 or 1 of the three eggs has no entry, and EggFactorOf then leaves the prize as it is.
PayVariants Eggs() {
  PayVariants v;
  v.Eggs = 3;
  v.EggFactors = {{2, 4}, {3, 10}};
  return v;
}

PayVariants Jackpot() {
  PayVariants v;
  // The qualification is needed because inside this scope plain Jackpot names the function and
  // hides the type.
  v.Progressive = quindo::Jackpot{{6, 6}, 5000};
  return v;
}

// A ticket of 17 spots played as every set of 15 of them makes C(17, 15) = 136 bets.
PayVariants Combination() {
  PayVariants v;
  v.CombinationOf = 15;
  return v;
}

// Everything at once that makes sense together.
PayVariants Combined() {
  PayVariants v = Multipliers();
  // PrizeOfReport multiplies whatever cell is hit, so a case built on this one must have no
  // unmultiplied cells.
  v.Unmultiplied = {};
  v.MultiplierCost = 2;
  v.Bonus = BallBonus{BonusBall::Last, 2};
  v.Eggs = 5;
  // The entry for 0 eggs lowers a prize: with no egg drawn, a pay of 1 at 1x becomes 0.5. This
  // gives the report test fractional payouts. Counts 1, 3 and 4 keep factor 1.
  v.EggFactors = {{0, 0.5L}, {2, 3}, {5, 50}};
  return v;
}

// Later tests pick cases by position, 5 for the combination and 6 for the combined one, so new
// cases belong at the end. The pay tables copied in here must be defined above, as these objects
// are initialized in order of definition.
const VariantCase kCases[] = {
    {"multiplier", {80, 20, 10}, kPick10, Multipliers()},
    {"last ball", {80, 20, 5}, kPick5, LastBall()},
    {"first ball", {80, 20, 10}, kPick10, FirstBall()},
    {"eggs", {80, 20, 5}, {{5, 2, 1}, {5, 3, 2}, {5, 4, 4}, {5, 5, 200}}, Eggs()},
    {"jackpot", {80, 20, 6}, {{6, 3, 1}, {6, 4, 2}, {6, 5, 70}}, Jackpot()},
    {"combination", {25, 15, 17}, {{15, 11, 2}, {15, 12, 4}, {15, 13, 10}}, Combination()},
    {"combined", {80, 20, 8}, {{8, 4, 1}, {8, 5, 5}, {8, 6, 50}, {8, 7, 500}, {8, 8, 5000}},
     Combined()},
};

// Takes the case's pay table and variants over.
std::string TakeOverCase(KenoEngine& engine, const VariantCase& c) {
  // Returns the engine's message, which callers expect to be empty on success. The game must
  // already be set up.
  PayoutTable payouts = {};
  for (const PayValue& p : c.Pays) payouts[p.Spots][p.Catches] = static_cast<extended>(p.Pay);
  return engine.TakeOverPayTable(payouts, c.Variants, "");
}

// The factors of the cases are multiples of 1/2.
Rational ExactOf(extended value) {
  // Doubling before rounding keeps halves: 0.5 gives 1/2 and 3 gives 6/2. A factor such as 0.25
  // would be rounded to another value and falsify the exact law, so new cases must stay with
  // multiples of 1/2.
  return {static_cast<long>(std::lround(static_cast<double>(value * 2))), 2};
}

Rational One() { return {1, 1}; }

// The first two moments of one game's prize and what a game costs, exactly.
struct ExactGame {
  // Both moments are of the whole ticket's prize, before dividing by Cost. Return and ReturnSpread
  // do that division.
  Rational Mean;
  Rational SecondMoment;
  Rational Cost;

  double Return() const { return (Mean / Cost).ToDouble(); }
  // The standard deviation of the return of games games.
  double ReturnSpread(std::int64_t games) const {
    // Games are independent, so the variance of their average is that of one game divided by the
    // number of games. Dividing by the cost turns prize units into units of return.
    const double variance = (SecondMoment - Mean * Mean).ToDouble();
    return std::sqrt(variance / static_cast<double>(games)) / Cost.ToDouble();
  }
};

// Counts the tickets instead of the draws, which gives the same hypergeometric chance. It relies
// on Binomial being zero when more is chosen than there is: in the 25/15/17 case just 10 numbers
// stay undrawn, so fewer than 7 catches are impossible.
Rational CatchChance(const GameSetup& s, std::int32_t k) {
  return Binomial(s.Draw, k) * Binomial(s.Pool - s.Draw, s.Spots - k) / Binomial(s.Pool, s.Spots);
}

// Of e eggs drawn given k catches: the eggs on Eggs of the pool - spots
// numbers not picked, draw - k of which are drawn.
Rational EggChance(const VariantCase& c, std::int32_t k, std::int32_t e) {
  const GameSetup& s = c.Setup;
  const std::int32_t unpicked = s.Pool - s.Spots;
  return Binomial(s.Draw - k, e) * Binomial(unpicked - (s.Draw - k), c.Variants.Eggs - e) /
         Binomial(unpicked, c.Variants.Eggs);
}

Rational EggFactorOf(const VariantCase& c, std::int32_t e) {
  const auto found = c.Variants.EggFactors.find(e);
  return found == c.Variants.EggFactors.end() ? One() : ExactOf(found->second);
}

Rational PayOf(const VariantCase& c, std::int32_t spots, std::int32_t catches) {
  const PayVariants& v = c.Variants;
  // The progressive cell is looked up before the pay table and takes its meter as the pay. In the
  // jackpot case 6 of 6 is missing from Pays and is worth 5000 through this line. The meter counts
  // as a fixed amount for the whole run.
  if (v.Progressive && v.Progressive->Cell == PayCell{spots, catches}) return ExactOf(v.Progressive->Meter);
  for (const PayValue& p : c.Pays) {
    if (p.Spots == spots && p.Catches == catches) return {static_cast<long>(p.Pay), 1};
  }
  return {};
}

// Sums over the catches k of the ticket. Once k is fixed, the multiplier, the bonus ball and the
// eggs are independent, so the moments of their factors can be multiplied. Without that condition
// they could not, since both ball and eggs depend on k.
ExactGame ExactGameOf(const VariantCase& c) {
  const GameSetup& s = c.Setup;
  const PayVariants& v = c.Variants;
  const std::int32_t paid = v.CombinationOf > 0 ? v.CombinationOf : s.Spots;
  // Mean and mean square of the multiplier. They stay 1 without a multiplier table, so the
  // formulas below need no separate case.
  Rational m1 = One();
  Rational m2 = One();
  if (!v.Multipliers.empty()) {
    Rational weights;
    m1 = m2 = {};
    for (const MultiplierEntry& e : v.Multipliers) {
      const Rational weight(static_cast<long>(e.Weight), 1);
      weights = weights + weight;
      m1 = m1 + weight * ExactOf(e.Value);
      m2 = m2 + weight * ExactOf(e.Value) * ExactOf(e.Value);
    }
    m1 = m1 / weights;
    m2 = m2 / weights;
  }
  ExactGame game;
  for (std::int32_t k = 0; k <= std::min(s.Spots, s.Draw); ++k) {
    // The ticket's prize: the sum over its bets on paid numbers.
    Rational multiplied;
    Rational unmultiplied;
    for (std::int32_t j = 0; j <= paid; ++j) {
      // Of the bets on paid numbers, C(k, j) * C(spots - k, paid - j) hold exactly j catches. With
      // 13 catches on 17 spots and bets of 15, that is 78 bets with 11, 52 with 12 and 6 with 13,
      // paying 156 + 208 + 60 = 424. For an ordinary ticket paid equals the spots and just j = k
      // remains.
      const Rational part = Binomial(k, j) * Binomial(s.Spots - k, paid - j) * PayOf(c, paid, j);
      (v.Unmultiplied[paid][j] ? unmultiplied : multiplied) =
          (v.Unmultiplied[paid][j] ? unmultiplied : multiplied) + part;
    }
    Rational b1 = One();
    Rational b2 = One();
    if (v.Bonus) {
      const Rational caught(k, static_cast<unsigned long>(s.Draw));
      const Rational m = ExactOf(v.Bonus->Factor);
      // The factor is m with chance k / draw and 1 otherwise. For m = 2, 8 catches and 20 balls
      // the mean is 1 + 0.4 = 1.4 and the mean square 1 + 3 * 0.4 = 2.2.
      b1 = One() + (m - One()) * caught;
      b2 = One() + (m * m - One()) * caught;
    }
    Rational e1 = One();
    Rational e2 = One();
    if (v.Eggs > 0) {
      e1 = e2 = {};
      for (std::int32_t e = 0; e <= v.Eggs; ++e) {
        const Rational f = EggFactorOf(c, e);
        e1 = e1 + EggChance(c, k, e) * f;
        e2 = e2 + EggChance(c, k, e) * f * f;
      }
    }
    const Rational p = CatchChance(s, k);
    const Rational two(2, 1);
    game.Mean = game.Mean + p * (m1 * multiplied + unmultiplied) * b1 * e1;
    // The square of multiplier * multiplied + unmultiplied, written out. One multiplier applies to
    // the whole ticket, so the bets are summed before squaring and the mixed term takes the mean
    // m1, not m2.
    game.SecondMoment =
        game.SecondMoment + p *
                                (m2 * multiplied * multiplied + two * m1 * multiplied * unmultiplied +
                                 unmultiplied * unmultiplied) *
                                b2 * e2;
  }
  // The extra price is due per bet and just when there is a multiplier table. The combined case
  // costs 1 + 2 = 3 a game, the plain multiplier case 1 + 1 = 2.
  const Rational extra = v.Multipliers.empty() ? Rational{} : ExactOf(v.MultiplierCost.value_or(1));
  game.Cost = Binomial(s.Spots, paid) * (One() + extra);
  return game;
}

// Many checks at once: each at the 0.01% point.
double LawBound(std::int32_t df) { return ChiSquareBound(df, kNormalUpper1In10000); }

void ExpectCatchesFollowTheOdds(const VariantCase& c, const GameState& state) {
  std::vector<double> expected;
  std::vector<std::int64_t> observed;
  for (std::int32_t k = 0; k <= c.Setup.Spots; ++k) {
    expected.push_back(CatchChance(c.Setup, k).ToDouble() * static_cast<double>(state.GamesPlayed));
    observed.push_back(state.CatchCounts[k]);
  }
  const ChiSquare fit = CatchChiSquare(expected, observed);
  EXPECT_LT(fit.statistic, LawBound(fit.df)) << "catches, df " << fit.df;
}

void ExpectMultipliersFollowTheirWeights(const VariantCase& c, const GameState& state) {
  const std::vector<MultiplierEntry>& table = c.Variants.Multipliers;
  if (table.empty()) return;
  const std::vector<std::int64_t>& games = state.VariantCounts.MultiplierGames;
  // The counters are matched to the table by position, so a different length ends this check
  // before the comparison.
  ASSERT_EQ(games.size(), table.size());
  double weights = 0;
  for (const MultiplierEntry& e : table) weights += static_cast<double>(e.Weight);
  std::vector<double> expected;
  for (const MultiplierEntry& e : table) {
    expected.push_back(static_cast<double>(e.Weight) / weights * static_cast<double>(state.GamesPlayed));
  }
  const ChiSquare fit = CatchChiSquare(expected, games);
  EXPECT_LT(fit.statistic, LawBound(fit.df)) << "multipliers, df " << fit.df;
}

// Given k catches the bonus ball is a catch with chance k / draw: the
// standardized counts of the catch counts seen often enough add up to a
// chi-square with one degree of freedom each.
void ExpectBonusBallCaughtAtKOverD(const VariantCase& c, const GameState& state) {
  const auto& caught = state.VariantCounts.BonusBallCaught;
  double statistic = 0;
  std::int32_t df = 0;
  for (std::int32_t k = 0; k <= c.Setup.Spots; ++k) {
    const auto n = static_cast<double>(state.CatchCounts[k]);
    const double p = static_cast<double>(k) / c.Setup.Draw;
    // With no bonus rule, or with no catch to fall on, the count must be exactly zero. These catch
    // counts have no variance and cannot enter the statistic.
    if (!c.Variants.Bonus || k == 0) {
      EXPECT_EQ(caught[static_cast<std::size_t>(k)], 0) << "bonus ball caught with " << k << " catches";
      continue;
    }
    // The normal approximation needs enough expected hits and misses. This also drops k = draw,
    // where p is 1 and the divisor below would be zero.
    if (n * p < 5 || n * (1 - p) < 5) continue;
    const double d = static_cast<double>(caught[static_cast<std::size_t>(k)]) - n * p;
    statistic += d * d / (n * p * (1 - p));
    ++df;
  }
  if (df > 0) {
    EXPECT_LT(statistic, LawBound(df)) << "bonus ball, df " << df;
  }
}

// The eggs drawn of each catch count against the hypergeometric law.
void ExpectEggsDrawnHypergeometric(const VariantCase& c, const GameState& state) {
  const std::int32_t eggs = c.Variants.Eggs;
  if (eggs == 0) {
    EXPECT_TRUE(state.VariantCounts.EggGames.empty());
    return;
  }
  double statistic = 0;
  std::int32_t df = 0;
  const auto& games = state.VariantCounts.EggGames;
  for (std::int32_t k = 0; k <= c.Setup.Spots; ++k) {
    const std::int64_t n = state.CatchCounts[k];
    std::vector<std::int64_t> observed(static_cast<std::size_t>(eggs) + 1, 0);
    // The engine's table may have fewer rows, or shorter ones, than the law has cells. What is
    // absent counts as zero games, while a row with more than eggs + 1 entries fails before it
    // could be copied past the end.
    if (static_cast<std::size_t>(k) < games.size()) {
      const auto& row = games[static_cast<std::size_t>(k)];
      ASSERT_LE(row.size(), observed.size());
      std::copy(row.begin(), row.end(), observed.begin());
    }
    std::vector<double> expected;
    for (std::int32_t e = 0; e <= eggs; ++e) {
      const double chance = EggChance(c, k, e).ToDouble();
      // Tested before the skip for few games, so an impossible number of eggs is reported even for
      // a rare catch count.
      if (chance == 0) {
        EXPECT_EQ(observed[static_cast<std::size_t>(e)], 0) << k << " catches, " << e << " eggs";
      }
      expected.push_back(chance * static_cast<double>(n));
    }
    // Catch counts with few games would add noise to the sum. The remaining statistics are
    // independent given the catches, so they and their degrees of freedom can be added.
    if (n < 50) continue;
    const ChiSquare fit = CatchChiSquare(expected, observed);
    statistic += fit.statistic;
    df += fit.df;
  }
  if (df > 0) {
    EXPECT_LT(statistic, LawBound(df)) << "eggs drawn, df " << df;
  }
}

void ExpectReturnNearTheExactOne(const VariantCase& c, const GameState& state) {
  const ExactGame exact = ExactGameOf(c);
  // The stake is not random: it must match cost times games, which also checks the number of bets
  // of a combination ticket and the multiplier's price.
  EXPECT_DOUBLE_EQ(static_cast<double>(state.TotalWagered),
                   exact.Cost.ToDouble() * static_cast<double>(state.GamesPlayed));
  const double observed = static_cast<double>(state.TotalPayout / state.TotalWagered);
  // The bound applies on both sides, so a correct engine misses it about twice in 10,000 runs as
  // far as the average return is close to normal.
  EXPECT_NEAR(observed, exact.Return(), kNormalUpper1In10000 * exact.ReturnSpread(state.GamesPlayed))
      << "return";
}

void ExpectRunFollowsTheLaws(const VariantCase& c, const GameState& state) {
  ExpectCatchesFollowTheOdds(c, state);
  ExpectMultipliersFollowTheirWeights(c, state);
  ExpectBonusBallCaughtAtKOverD(c, state);
  ExpectEggsDrawnHypergeometric(c, state);
  ExpectReturnNearTheExactOne(c, state);
}

// An engine set up for the case, its pay table and variants taken over.
struct CaseEngine {
  // The engine is built from view and random, so both must be declared before it: members are
  // constructed in this order and destroyed in reverse.
  HeadlessView view;
  RandomSource random;
  KenoEngine engine{view, FormatSettings::UsEnglish(), random};

  CaseEngine(const VariantCase& c, std::uint64_t seed) : random(seed) {
    engine.SetClockSeeding(false);
    engine.StartUp();
    engine.SetUpGame(c.Setup.Pool, c.Setup.Draw, c.Setup.Spots);
    // A fatal assertion cannot be used in a constructor, so a rejected pay table is recorded as a
    // failure and the test goes on.
    EXPECT_EQ(TakeOverCase(engine, c), "");
  }
};

class VariantPlayTest : public testing::Test {
 protected:
  // The kernel choice outlives the test that made it. Resetting it here also covers a test that
  // left early through a failed assertion.
  void TearDown() override { SelectBatchVariant(BatchVariant::Automatic); }
};

TEST_F(VariantPlayTest, BatchRunsFollowTheExactLawsAndReturn) {
  std::uint64_t stream = 100;
  for (const VariantCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    CaseEngine run(c, TestSeed() + ++stream);
    ASSERT_EQ(run.engine.Play({1'000'000, 10, true}), KenoEngine::RunEnd::Completed);
    ExpectRunFollowsTheLaws(c, run.engine.State());
  }
}

// Games played one at a time take the seen path, whose bonus ball is the
// draw order's and whose eggs lie on numbers.
TEST_F(VariantPlayTest, SeenGamesFollowTheExactLawsAndReturn) {
  std::uint64_t stream = 200;
  for (const VariantCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    CaseEngine run(c, TestSeed() + ++stream);
    for (int game = 0; game < 100'000; ++game) run.engine.PlayOneGame(21);
    ExpectRunFollowsTheLaws(c, run.engine.State());
  }
}

std::vector<std::int32_t> NumbersAfter(const std::string& line, const std::string& prefix) {
  EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
  std::vector<std::int32_t> numbers;
  // The min keeps substr within a line shorter than its prefix, so a malformed report shows up as
  // a failed check and not as an exception.
  std::istringstream in(line.substr(std::min(prefix.size(), line.size())));
  for (std::string item; std::getline(in, item, ',');) {
    // Pieces without a digit, such as what follows a trailing comma, are passed over. stoi skips
    // the blank in front of a number.
    if (item.find_first_of("0123456789") != std::string::npos) numbers.push_back(std::stoi(item));
  }
  return numbers;
}

// The prize of a reported game from what its lines say, by the case's own
// figures.
double PrizeOfReport(const VariantCase& c, std::int32_t catches, double multiplier, bool ballCaught,
                     std::int32_t eggsDrawn) {
  // Follows the combined case: one bet, no jackpot cell and no unmultiplied cell. Six catches pay
  // 50, and with 3x, the ball caught and two eggs drawn that becomes 50 * 3 * 2 * 3 = 900.
  // ballCaught needs a case with a bonus rule.
  const PayVariants& v = c.Variants;
  double prize = 0;
  for (const PayValue& p : c.Pays) {
    if (p.Spots == c.Setup.Spots && p.Catches == catches) prize = static_cast<double>(p.Pay);
  }
  prize *= multiplier;
  if (ballCaught) prize *= static_cast<double>(v.Bonus->Factor);
  return prize * EggFactorOf(c, eggsDrawn).ToDouble();
}

TEST_F(VariantPlayTest, ReportedGamesShowTheirMultiplierBallAndEggs) {
  for (const bool firstBall : {false, true}) {
    VariantCase c = kCases[6];
    c.Variants.Bonus->Ball = firstBall ? BonusBall::First : BonusBall::Last;
    SCOPED_TRACE(firstBall ? "first ball" : "last ball");
    FakeView view;
    RandomSource random(TestSeed() + 300 + firstBall);
    KenoEngine engine(view, FormatSettings::UsEnglish(), random);
    // The view gets its engine before FormActivate, the first call here that starts the engine up.
    view.Engine = &engine;
    engine.SetClockSeeding(false);
    engine.FormActivate();
    engine.SetUpGame(c.Setup.Pool, c.Setup.Draw, c.Setup.Spots);
    ASSERT_EQ(TakeOverCase(engine, c), "");
    ASSERT_EQ(engine.Play({20, 10, true}), KenoEngine::RunEnd::Completed);
    // The status block, then ten lines a game.
    ASSERT_EQ(view.Results.size(), 3u + 20 * 10);
    double total = 0;
    std::set<double> multipliersSeen;
    for (std::size_t at = 3; at < view.Results.size(); at += 10) {
      const std::vector<std::string> lines(view.Results.begin() + static_cast<std::ptrdiff_t>(at),
                                           view.Results.begin() + static_cast<std::ptrdiff_t>(at) + 10);
      SCOPED_TRACE(lines[1]);
      const auto selected = NumbersAfter(lines[2], "You selected: ");
      const auto drawn = NumbersAfter(lines[3], "Drawn numbers: ");
      const std::set<std::int32_t> picked(selected.begin(), selected.end());
      const std::set<std::int32_t> draw(drawn.begin(), drawn.end());
      const auto catches = static_cast<std::int32_t>(
          std::count_if(drawn.begin(), drawn.end(), [&](std::int32_t n) { return picked.count(n) > 0; }));

      ASSERT_EQ(lines[5].rfind("Multiplier: ", 0), 0u);
      ASSERT_EQ(lines[5].back(), 'x');
      // The prefix is 12 characters long, and stod stops at the closing x.
      const double multiplier = std::stod(lines[5].substr(12));
      const bool known = std::any_of(c.Variants.Multipliers.begin(), c.Variants.Multipliers.end(),
                                     [&](const MultiplierEntry& e) { return e.Value == multiplier; });
      EXPECT_TRUE(known) << lines[5];
      multipliersSeen.insert(multiplier);

      // This takes the report to list the numbers in the order drawn. A sorted list would give the
      // lowest or highest number instead of the first or last ball.
      const std::int32_t ball = firstBall ? drawn.front() : drawn.back();
      const bool ballCaught = picked.count(ball) > 0;
      EXPECT_EQ(lines[6], std::string(firstBall ? "First" : "Last") + " ball: " + std::to_string(ball) +
                              (ballCaught ? ", a catch" : ", not a catch"));

      const auto eggs = NumbersAfter(lines[7].substr(0, lines[7].find(" (")), "Eggs: ");
      EXPECT_EQ(eggs.size(), 5u);
      EXPECT_TRUE(std::is_sorted(eggs.begin(), eggs.end()));
      EXPECT_EQ(std::set<std::int32_t>(eggs.begin(), eggs.end()).size(), eggs.size());
      std::int32_t eggsDrawn = 0;
      for (const std::int32_t egg : eggs) {
        // Eggs lie on numbers the player did not pick, so an egg can be drawn but never be a
        // catch. EggChance counts on the same rule.
        EXPECT_TRUE(egg >= 1 && egg <= c.Setup.Pool && picked.count(egg) == 0) << egg;
        eggsDrawn += static_cast<std::int32_t>(draw.count(egg));
      }
      EXPECT_EQ(lines[7].substr(lines[7].find(" (")), " (" + std::to_string(eggsDrawn) + " drawn)");

      const double prize = PrizeOfReport(c, catches, multiplier, ballCaught, eggsDrawn);
      total += prize;
      // Each factor is a multiple of 1/2, so prize and running total are exact in a double and the
      // printed text can be compared literally.
      EXPECT_EQ(lines[8], "Payout: " + FormatMoney(prize, FormatSettings::UsEnglish()));
      EXPECT_EQ(lines[9], "Tot payout:" + FormatMoney(total, FormatSettings::UsEnglish()));
    }
    // Guards against a multiplier stuck at one value. With these weights, 20 games showing a
    // single multiplier have a chance below one in ten million.
    EXPECT_GE(multipliersSeen.size(), 2u);
    EXPECT_DOUBLE_EQ(static_cast<double>(engine.State().TotalPayout), total);
  }
}

TEST_F(VariantPlayTest, BothKernelVariantsPlayTheSameVariantRun) {
  if (!BatchVectorSupported()) GTEST_SKIP() << "the processor lacks the vector variant";
  for (const VariantCase& c : {kCases[6], kCases[5]}) {
    SCOPED_TRACE(c.Name);
    std::vector<GameState> states;
    for (const BatchVariant variant : {BatchVariant::Portable, BatchVariant::Vector}) {
      SelectBatchVariant(variant);
      // Both kernels get the same seed, so their results must be identical and no statistical
      // tolerance applies. The variant is selected before the engine is created and plays.
      CaseEngine run(c, TestSeed() + 400);
      ASSERT_EQ(run.engine.Play({300'000, 7, true}), KenoEngine::RunEnd::Completed);
      states.push_back(run.engine.State());
    }
    // CatchCounts is a plain array, so its elements are compared through iterators; == would
    // compare addresses.
    EXPECT_TRUE(std::equal(std::begin(states[0].CatchCounts), std::end(states[0].CatchCounts),
                           std::begin(states[1].CatchCounts)));
    EXPECT_EQ(states[0].TotalPayout, states[1].TotalPayout);
    EXPECT_EQ(states[0].TotalWagered, states[1].TotalWagered);
    EXPECT_EQ(states[0].VariantCounts, states[1].VariantCounts);
  }
}

// Variants take their own stream in the batch: a plain run draws the games
// it drew before there were variants.
TEST_F(VariantPlayTest, PlainRunDrawsTheGamesItAlwaysDrew) {
  HeadlessView view;
  // A fixed seed instead of TestSeed(), because the counts expected below are literal results of
  // this one stream.
  RandomSource random(7);
  KenoEngine engine(view, FormatSettings::UsEnglish(), random);
  engine.SetClockSeeding(false);
  engine.StartUp();
  engine.SetUpGame(80, 20, 4);
  ASSERT_EQ(engine.Play({262'144, 10, true}), KenoEngine::RunEnd::Completed);
  const GameState& state = engine.State();
  // The five counts, for 0 to 4 catches, add up to the 262,144 games played. A change in how the
  // engine consumes random numbers shifts them even if the odds remain right.
  EXPECT_EQ(std::vector<std::int64_t>(state.CatchCounts, state.CatchCounts + 5),
            (std::vector<std::int64_t>{80502, 113589, 55931, 11333, 789}));
  EXPECT_EQ(state.TotalWagered, 262'144);
  EXPECT_EQ(state.VariantCounts, VariantStatistics{});
}

}  // namespace

}  // namespace quindo
