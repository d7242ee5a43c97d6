// Pay tables with variants on the command line: what odds prints and adds
// to its json, and the runs of play: the same on any thread count, every
// chunk's variant draws counted, the observed return the total prize over
// the total wagered.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "cli/tests/CliTestSupport.h"

using namespace quindo;

namespace {

// Each record is spots, catches and payout. Catches of 0 to 3 have no record.
const char* const kPick10 = "10 4 1\n10 5 2\n10 6 4\n10 7 14\n10 8 100\n10 9 440\n10 10 1600\n";
// The weights add up to 80 and the weighted values to 34 + 64 + 15 + 20 + 15 + 10 = 158, hence
// E[M] = 158 / 80 = 1.975. The last record keeps the multiplier off the 10-of-10 prize.
const char* const kMultipliers =
    "multiplier 1 34\nmultiplier 2 32\nmultiplier 3 5\nmultiplier 4 5\nmultiplier 5 3\n"
    "multiplier 10 1\nno-multiplier 10 10\n";


struct OddsCase {
  const char* name;
  std::vector<std::string> setup;
  std::string file;
  const char* variantLine;  // its start
  // Compared after parsing, so spacing does not matter. A plain table has an empty object here.
  const char* variantJson;
  // In bets per game: 2 with the multiplier's extra bet, and C(17,15) = 136 for the combination of
  // 15 out of 17 spots.
  long double cost;
  bool jackpot;
};

TEST(VariantOddsTest, TextNamesTheVariantsAndJsonDescribesThem) {
  const OddsCase cases[] = {
      {"multiplier", {"--spots", "10"}, std::string(kPick10) + kMultipliers,
       "Multiplier: E[M] = 1.975, costs 1 extra bet",
       R"({"multipliers":[{"value":1,"weight":34},{"value":2,"weight":32},{"value":3,"weight":5},)"
       R"({"value":4,"weight":5},{"value":5,"weight":3},{"value":10,"weight":1}],)"
       R"("multiplier_cost":1,"no_multiplier":[{"spots":10,"catches":10}]})",
       2, false},
      {"last ball", {"--spots", "5"}, "5 3 2\n5 4 16\n5 5 63\nball-bonus last 8\n", "Last-ball bonus",
       R"({"ball_bonus":{"ball":"last","factor":8}})", 1, false},
      {"eggs", {"--spots", "5"}, "5 2 1\n5 3 2\n5 4 4\n5 5 200\neggs 3\negg-multiplier 2 4\n"
       "egg-multiplier 3 10\n", "Eggs: 3",
       R"({"eggs":3,"egg_multipliers":[{"drawn":2,"factor":4},{"drawn":3,"factor":10}]})", 1, false},
      {"jackpot", {"--spots", "6"}, "6 3 1\n6 4 2\n6 5 70\njackpot 6 6 1000\n", "Progressive jackpot",
       R"({"jackpot":{"spots":6,"catches":6,"meter":1000}})", 1, true},
      {"combination", {"--pool", "25", "--draw", "15", "--spots", "17"},
       "15 11 2\n15 12 4\n15 13 10\ncombination-of 15\n", "Combination bet: 136 bets",
       R"({"combination_of":15})", 136, false},
      {"plain", {"--spots", "5"}, "5 3 2\n5 4 16\n5 5 63\n", "", "{}", 1, false},
  };
  for (const OddsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PayFile file(c.name, c.file);
    std::vector<std::string> args = {"odds", "--paytable", file.Path()};
    args.insert(args.end(), c.setup.begin(), c.setup.end());
    const CliRun text = RunInProcess(args);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "");
    const auto lines = Lines(text.out);
    // The line above the grid, where there are variants.
    const std::size_t grid = std::string(c.variantLine).empty() ? 0 : 1;
    ASSERT_GT(lines.size(), grid);
    if (grid == 1) {
      // Searching backwards from position 0 can match only at the start of the line, so a result
      // of 0 means that the line begins with this text.
      EXPECT_EQ(lines[0].rfind(c.variantLine, 0), 0u) << lines[0];
    }
    EXPECT_EQ(lines[grid].rfind("Payout Table for ", 0), 0u) << lines[grid];

    // The same arguments run again with only the format added, so text and json describe the same
    // setup.
    args.insert(args.end(), {"--format", "json"});
    const CliRun json = RunInProcess(args);
    ASSERT_EQ(json.status, 0) << json.err;
    const Json figures = ParseJson(json.out);
    EXPECT_EQ(figures.at("variant"), Json::parse(c.variantJson));
    EXPECT_EQ(figures.at("cost"), c.cost);
    // The key is left out altogether for a table without a jackpot, not written as null.
    EXPECT_EQ(figures.contains("break_even_jackpot"), c.jackpot);
    // The summary in order, the variant after it.
    const std::vector<std::string> keys = Keys(figures);
    // A missing key gives end(), which fails as the left side of a comparison. The cost and
    // variant keys are already known to exist from the at() calls above.
    const auto at = [&keys](const char* key) { return std::find(keys.begin(), keys.end(), key); };
    EXPECT_LT(at("hit_frequency"), at("cost"));
    EXPECT_LT(at("cost"), at("variant"));
  }
}

// Rows and summary include the variants: a combination bet's row pays the
// ticket's summed prize, and the break-even meter makes the return 100%.
TEST(VariantOddsTest, JsonFiguresIncludeTheVariants) {
  const PayFile lotofacil("lotofacil", "15 11 2\n15 12 4\n15 13 10\ncombination-of 15\n");
  const CliRun combination = RunInProcess({"odds", "--pool", "25", "--draw", "15", "--spots", "17",
                                           "--paytable", lotofacil.Path(), "--format", "json"});
  ASSERT_EQ(combination.status, 0) << combination.err;
  const Json figures = ParseJson(combination.out);
  // Rows start at 0 catches, so the index is the catch count. With 13 of the 17 spots caught and 4
  // missed, the three terms below are 156 + 208 + 60 = 424.
  const Json& row13 = figures.at("rows").at(13);
  EXPECT_EQ(row13.at("catches"), 13);
  // C(13,11) C(4,4) 2 + C(13,12) C(4,3) 4 + C(13,13) C(4,2) 10.
  EXPECT_EQ(row13.at("payout"), 424);
  EXPECT_NEAR(row13.at("expected_value").get<long double>(), row13.at("probability").get<long double>() * 424,
              1e-15L);
  // All 136 bets have the return of one 15-spot bet: (286650 x 2 + 54600 x 4 + 4725 x 10) /
  // 3268760 = 0.256657. Dividing by the cost is what brings the summed prizes back to this figure.
  EXPECT_NEAR(figures.at("return").get<long double>(), 0.256657L, 5e-7L);

  const PayFile jackpot("jackpot", "6 3 1\n6 4 2\n6 5 70\njackpot 6 6 1000\n");
  const CliRun atMeter =
      RunInProcess({"odds", "--spots", "6", "--paytable", jackpot.Path(), "--format", "json"});
  ASSERT_EQ(atMeter.status, 0) << atMeter.err;
  const long double breakEven = ParseJson(atMeter.out).at("break_even_jackpot").get<long double>();
  // The fixed prizes return about 0.40359 and six catches have a chance of about 0.000128985, so
  // the meter has to supply (1 - 0.40359) / 0.000128985.
  EXPECT_NEAR(breakEven, 4623.87L, 0.005L);
  // The meter found above goes back in as the table's own. std::to_string keeps six decimals,
  // which shifts the return by less than 1e-10, well inside the tolerance below.
  const PayFile atBreakEven("break-even", "6 3 1\n6 4 2\n6 5 70\njackpot 6 6 " +
                                              std::to_string(static_cast<double>(breakEven)) + "\n");
  const CliRun even =
      RunInProcess({"odds", "--spots", "6", "--paytable", atBreakEven.Path(), "--format", "json"});
  EXPECT_NEAR(ParseJson(even.out).at("return").get<long double>(), 1, 1e-6L);
}

// Every number of the table at its bound of 1e15, on the largest combination
// bet: the figures are huge, yet finite in every format; a number beyond the
// bound is a bad record and leaves the rest of the table.
TEST(VariantOddsTest, FiguresStayFiniteWithEveryNumberAtItsBound) {
  // Every catch count gets a payout at the bound, so each of the C(20,10) = 184756 bets wins 1e15
  // whatever is drawn, before the factors multiply it.
  std::string text;
  for (int k = 0; k <= 10; ++k) text += "10 " + std::to_string(k) + " 1e15\n";
  text += "combination-of 10\nmultiplier 1e15 1\nmultiplier-cost 1e15\nball-bonus last 1e15\n"
          "eggs 3\negg-multiplier 0 1e15\negg-multiplier 3 1e15\njackpot 10 10 1e15\n20 20 -1e15\n"
          "10 9 1.0001e15\n";
  const PayFile table("bounds", text);
  for (const char* format : {"text", "csv", "json"}) {
    const CliRun run = RunInProcess(
        {"odds", "--spots", "20", "--paytable", table.Path(), "--format", format});
    SCOPED_TRACE(format);
    EXPECT_EQ(run.status, 0);
    // The rejected record is reported on the error stream, but the run goes on with the remaining
    // records and still exits with 0.
    EXPECT_EQ(run.err, "quindo-cli: Error in record: 10 9 1.0001e15 (1.0001e15 is beyond the limit "
                       "of 1e15 either way)\n");
    for (const char* unbounded : {"inf", "nan"}) {
      EXPECT_EQ(run.out.find(unbounded), std::string::npos) << unbounded;
    }
    // The json writes a figure beyond double as null.
    if (std::string(format) == "json") {
      const Json json = ParseJson(run.out);
      for (const char* figure : {"return", "house_edge", "variance", "std_dev", "cost"}) {
        // A null fails is_number, so a figure too large for a double is caught here even though
        // the text search above would miss it.
        EXPECT_TRUE(json.at(figure).is_number() && std::isfinite(json.at(figure).get<long double>())) << figure;
      }
      // Shows that the bounds really reached the figures: a prize near 1e65 squares to about
      // 1e130, still far below the largest double of about 1.8e308.
      EXPECT_GT(json.at("variance").get<long double>(), 1e100L);
    }
  }
}

// The pick-10 multiplier table with a last-ball bonus and eggs on 80/20/10.
std::string CombinedTable() {
  // Multiplier, ball bonus and eggs all act on the same game, so a run has to draw and count all
  // three.
  return std::string(kPick10) + kMultipliers + "ball-bonus last 2\neggs 4\negg-multiplier 0 1\n"
         "egg-multiplier 3 5\negg-multiplier 4 20\n";
}

TEST(VariantPlayTest, SeedGivesTheSameVariantRunOnAnyThreadCount) {
  const PayFile file("combined", CombinedTable());
  // 1310731 games, an odd number that neither 4 nor 15 threads can share equally, so the uneven
  // remainder is exercised too.
  const std::int64_t games = 5 * (1 << 18) + 11;
  std::vector<Json> json;
  for (const char* threads : {"1", "4", "15"}) {
    const CliRun run = RunInProcess({"play", "--spots", "10", "--paytable", file.Path(), "--games",
                                     std::to_string(games), "--seed", "31", "--threads", threads,
                                     "--format", "json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Speed depends on the machine and the thread count, so it is taken out before the runs are
    // compared.
    json.push_back(WithoutGamesPerSecond(run.out));
  }
  EXPECT_EQ(json[1], json[0]);
  EXPECT_EQ(json[2], json[0]);

  // Every chunk's draws are counted.
  const Json& run = json[0];
  const auto counts = [&run](const char* key) { return run.at(key).get<std::vector<long long>>(); };
  const auto catches = counts("catch_counts");
  const auto multipliers = counts("multiplier_counts");
  ASSERT_EQ(multipliers.size(), 6u);
  // Each game draws exactly one multiplier, so a lost or doubly counted chunk would move this sum
  // away from the number of games.
  EXPECT_EQ(std::accumulate(multipliers.begin(), multipliers.end(), 0LL), games);
  const auto caught = counts("bonus_ball_caught");
  ASSERT_EQ(caught.size(), catches.size());
  // Both lists are indexed by catch count, and the games whose bonus ball was caught are a subset
  // of the games with that many catches.
  for (std::size_t k = 0; k < caught.size(); ++k) EXPECT_LE(caught[k], catches[k]) << k;
  // Without this, a list of zeros would satisfy the comparison above.
  EXPECT_GT(std::accumulate(caught.begin(), caught.end(), 0LL), 0);
  const auto eggs = run.at("eggs_drawn").get<std::vector<std::vector<long long>>>();
  ASSERT_EQ(eggs.size(), catches.size());
  for (std::size_t k = 0; k < catches.size(); ++k) {
    // The outer index is the catch count and the inner list splits those games by eggs drawn, so
    // each inner sum must give back the catch count's games.
    EXPECT_EQ(std::accumulate(eggs[k].begin(), eggs[k].end(), 0LL), catches[k])
        << "eggs drawn with " << k << " catches";
  }
  const auto figure = [&run](const char* key) { return run.at(key).get<long double>(); };
  // The multiplier costs a second bet, so 1310731 games wager 2621462. Dividing the payout by
  // games instead would double the observed return.
  EXPECT_EQ(figure("total_wagered"), 2.0L * games);
  EXPECT_NEAR(figure("return_observed"), figure("total_payout") / figure("total_wagered"), 1e-17L);
  const auto interval = run.at("return_observed_interval").get<std::vector<long double>>();
  ASSERT_EQ(interval.size(), 2u);
  EXPECT_LT(interval[0], figure("return_observed"));
  EXPECT_GT(interval[1], figure("return_observed"));
}

TEST(VariantPlayTest, TextShowsTheVariantsOfTheReportedGamesAndTheObservedReturn) {
  const PayFile file("combined-text", CombinedTable());
  const CliRun run = RunInProcess(
      {"play", "--spots", "10", "--paytable", file.Path(), "--games", "1000", "--seed", "2"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = Lines(run.out);
  // The status block, then ten lines a game: the variants after the catches.
  ASSERT_GT(lines.size(), 3u + 200u);
  // Three status lines and a separator come first. Blocks are ten lines long, so the second game's
  // title is at 4 + 10 = 14.
  EXPECT_EQ(lines[4], "Game #1");
  EXPECT_EQ(lines[8].rfind("Multiplier: ", 0), 0u) << lines[8];
  EXPECT_EQ(lines[9].rfind("Last ball: ", 0), 0u) << lines[9];
  EXPECT_EQ(lines[10].rfind("Eggs: ", 0), 0u) << lines[10];
  EXPECT_EQ(lines[11].rfind("Payout: $", 0), 0u) << lines[11];
  EXPECT_EQ(lines[14], "Game #2");
  // Twenty games of ten lines follow the three status lines, so the blank line that ends them is
  // at 3 + 200 = 203, and the odds summary starts right after it.
  EXPECT_EQ(lines[203], "");
  EXPECT_EQ(lines[204].rfind("Multiplier: E[M] = 1.975", 0), 0u) << lines[204];
  EXPECT_EQ(lines[205], "Payout Table for 10 Spots");
  EXPECT_EQ(lines.back().rfind("Observed return: ", 0), 0u) << lines.back();
}

}  // namespace
