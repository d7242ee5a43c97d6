// compare on the command line: each row is what odds and session print for
// that file and spot count, to the last digit; the rows of a casino game of
// several spot counts and of several 10-spot tables return what exact
// rational arithmetic gives; the best rows are marked; and the presets.

#include <gmp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "cli/tests/CliTestSupport.h"

using namespace quindo;

namespace {

const std::string kExamples = QUINDO_EXAMPLES_DIR;

// A casino keno game of pool 80 and draw 20 with prizes for 1 to 10 spots,
// in whole bets: pays[s] lists the prize of each catch 0 .. s.
const std::map<int, std::vector<unsigned long>> kCasinoGame = {
    {1, {0, 3}},
    {2, {0, 0, 12}},
    {3, {0, 0, 1, 42}},
    {4, {0, 0, 1, 4, 120}},
    {5, {0, 0, 0, 1, 10, 800}},
    {6, {0, 0, 0, 1, 3, 90, 1500}},
    {7, {0, 0, 0, 0, 2, 20, 400, 7000}},
    {8, {0, 0, 0, 0, 0, 9, 90, 1500, 25000}},
    {9, {0, 0, 0, 0, 0, 4, 50, 280, 4000, 50000}},
    {10, {5, 0, 0, 0, 0, 2, 20, 140, 1000, 4000, 100000}},
};

std::string CasinoGameText() {
  std::string text = "; a casino's keno game\r\ngame 80 20\r\n";
  for (const auto& [spots, pays] : kCasinoGame) {
    for (std::size_t k = 0; k < pays.size(); ++k) {
      if (pays[k] != 0) text += std::to_string(spots) + " " + std::to_string(k) + " " + std::to_string(pays[k]) + "\r\n";
    }
  }
  return text;
}

// The exact return of a table of whole-bet prizes for s spots of 80/20:
// sum over k of C(20, k) C(60, s - k) pays[k] / C(80, s), in rationals.
double ExactReturn(int spots, const std::vector<unsigned long>& pays) {
  mpz_t sum, term, b, total;
  mpz_inits(sum, term, b, total, nullptr);
  for (int k = 0; k <= spots; ++k) {
    mpz_bin_uiui(term, 20, static_cast<unsigned long>(k));
    mpz_bin_uiui(b, 60, static_cast<unsigned long>(spots - k));
    mpz_mul(term, term, b);
    mpz_mul_ui(term, term, pays[static_cast<std::size_t>(k)]);
    mpz_add(sum, sum, term);
  }
  mpz_bin_uiui(total, 80, static_cast<unsigned long>(spots));
  mpq_t q;
  mpq_init(q);
  mpq_set_num(q, sum);
  mpq_set_den(q, total);
  mpq_canonicalize(q);
  const double exact = mpq_get_d(q);
  mpq_clear(q);
  mpz_clears(sum, term, b, total, nullptr);
  return exact;
}

// A json number as the extended it was written from: quindo-cli writes
// every digit, so two equal numbers were the same extended.
long double Number(const Json& value) { return value.get<long double>(); }

Json RunJson(const std::vector<std::string>& args) {
  const CliRun run = RunInProcess(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return ParseJson(run.out);
}

// Every row of the comparison's json against odds and session of its file
// and spots (sessions of a bankroll of 100 and a bet of 1 for games): the
// same numbers, to the last digit; session figures only for plain tables.
void ExpectRowsAreOddsAndSession(const Json& comparison, const std::string& games = "1000") {
  for (const Json& game : comparison.at("games")) {
    const std::string file = game.at("file").get<std::string>();
    std::vector<std::string> setup;
    if (file == "default") {
      setup = {"--pool", std::to_string(game.at("pool").get<int>()), "--draw", std::to_string(game.at("draw").get<int>())};
    } else {
      setup = {"--paytable", file};
    }
    for (const Json& row : game.at("rows")) {
      const std::string spots = std::to_string(row.at("spots").get<int>());
      SCOPED_TRACE(file + " with " + spots + " spots");
      std::vector<std::string> odds{"odds", "--spots", spots, "--format", "json"};
      odds.insert(odds.end(), setup.begin(), setup.end());
      const Json expected = RunJson(odds);
      for (const char* key : {"return", "house_edge", "hit_frequency", "std_dev", "cost"}) {
        EXPECT_EQ(Number(row.at(key)), Number(expected.at(key))) << key;
      }
      // The top prize: the highest payout of a catch that can occur (no more
      // catches than numbers drawn, no more misses than numbers not drawn),
      // and its odds.
      const int pool = game.at("pool").get<int>();
      const int draw = game.at("draw").get<int>();
      const Json* top = nullptr;
      for (const Json& catchRow : expected.at("rows")) {
        const int catches = catchRow.at("catches").get<int>();
        const bool canOccur = catches <= draw && row.at("spots").get<int>() - catches <= pool - draw;
        if (canOccur && (top == nullptr || catchRow.at("payout").get<long double>() >= top->at("payout").get<long double>())) {
          top = &catchRow;
        }
      }
      ASSERT_NE(top, nullptr);
      EXPECT_EQ(Number(row.at("top_prize")), Number(top->at("payout")));
      EXPECT_EQ(Number(row.at("top_prize_odds")), Number(top->at("odds")));

      std::vector<std::string> session{"session", "--spots", spots, "--bankroll", "100", "--bet", "1",
                                       "--games", games, "--format", "json"};
      session.insert(session.end(), setup.begin(), setup.end());
      const CliRun sessionRun = RunInProcess(session);
      if (sessionRun.status == 0) {
        const Json figures = ParseJson(sessionRun.out);
        EXPECT_EQ(Number(row.at("p_ruin")), Number(figures.at("p_ruin")));
        EXPECT_EQ(Number(row.at("p_ahead")), Number(figures.at("p_ahead")));
      } else {
        EXPECT_TRUE(row.at("p_ruin").is_null());
        EXPECT_TRUE(row.at("p_ahead").is_null());
      }
    }
  }
}

// The best row of each game comes first, and "best" names the highest
// return of all (the earlier game on a tie).
void ExpectSortedWithTheBestOfAll(const Json& comparison) {
  long double bestReturn = -1;
  Json best;
  for (const Json& game : comparison.at("games")) {
    long double previous = 1e300L;
    for (const Json& row : game.at("rows")) {
      const auto value = row.at("return").get<long double>();
      EXPECT_LE(value, previous);
      previous = value;
      if (value > bestReturn) {
        bestReturn = value;
        best = Json{{"file", game.at("file")}, {"spots", row.at("spots")}};
      }
    }
  }
  EXPECT_EQ(comparison.at("best"), best);
}

TEST(CompareTest, EachRowIsWhatOddsAndSessionGive) {
  const PayFile casino("casino", CasinoGameText());
  const Json json = RunJson({"compare", "--paytable", casino.Path(), "--paytable", kExamples + "/keno-10-spot.pay",
                             "--paytable", kExamples + "/lotomania-20-spot.pay", "--paytable",
                             kExamples + "/lotofacil-combination.pay", "--paytable", kExamples + "/keno-multiplier.pay",
                             "--format", "json"});
  ASSERT_EQ(Keys(json), (std::vector<std::string>{"games", "best"}));
  ASSERT_EQ(json.at("games").size(), 5u);
  // Each file in its own game, every spot count it pays: the combination
  // bet from 15 to 20 numbers.
  const std::vector<std::tuple<int, int, std::size_t>> games = {
      {80, 20, 10}, {80, 20, 1}, {100, 50, 1}, {25, 15, 6}, {80, 20, 1}};
  for (std::size_t g = 0; g < games.size(); ++g) {
    const Json& game = json.at("games").at(g);
    EXPECT_EQ(game.at("pool"), std::get<0>(games[g]));
    EXPECT_EQ(game.at("draw"), std::get<1>(games[g]));
    EXPECT_EQ(game.at("rows").size(), std::get<2>(games[g]));
  }
  EXPECT_EQ(Keys(json.at("games").at(0).at("rows").at(0)),
            (std::vector<std::string>{"spots", "return", "house_edge", "hit_frequency", "std_dev", "cost",
                                      "top_prize", "top_prize_odds", "p_ruin", "p_ahead"}));
  ExpectSortedWithTheBestOfAll(json);
  ExpectRowsAreOddsAndSession(json);
}

// A file with ticket records is one row, its ticket's: the figures of odds
// and session for the file, to the last digit, and its ticket object.
TEST(CompareTest, ATicketFileIsOneRowOfItsTicketsOddsAndSession) {
  const std::vector<std::string> files = {kExamples + "/keno-way-4-4-4.pay", kExamples + "/keno-top-half.pay",
                                          kExamples + "/keno-edge.pay"};
  std::vector<std::string> args = {"compare", "--games", "300", "--format", "json"};
  for (const std::string& file : files) args.insert(args.end(), {"--paytable", file});
  const Json json = RunJson(args);
  ASSERT_EQ(json.at("games").size(), files.size());
  for (std::size_t g = 0; g < files.size(); ++g) {
    SCOPED_TRACE(files[g]);
    const Json& rows = json.at("games").at(g).at("rows");
    ASSERT_EQ(rows.size(), 1u);
    const Json& row = rows.at(0);
    const Json odds = RunJson({"odds", "--paytable", files[g], "--format", "json"});
    for (const char* key : {"return", "house_edge", "hit_frequency", "std_dev"}) {
      EXPECT_EQ(Number(row.at(key)), Number(odds.at(key))) << key;
    }
    EXPECT_EQ(row.at("ticket"), odds.at("ticket"));
    EXPECT_EQ(Number(row.at("cost")), Number(odds.at("ticket").at("cost")));
    const Json& top = odds.at("prizes").back();
    EXPECT_EQ(Number(row.at("top_prize")), Number(top.at("prize")));
    EXPECT_NEAR(static_cast<double>(Number(row.at("top_prize_odds")) * Number(top.at("probability"))), 1, 1e-15);
    const Json session =
        RunJson({"session", "--paytable", files[g], "--bankroll", "100", "--bet", "1", "--games", "300", "--format", "json"});
    EXPECT_EQ(Number(row.at("p_ruin")), Number(session.at("p_ruin")));
    EXPECT_EQ(Number(row.at("p_ahead")), Number(session.at("p_ahead")));
  }
  const CliRun text = RunInProcess({"compare", "--paytable", files[0], "--paytable", files[1], "--games", "300"});
  EXPECT_NE(text.out.find("\n4-4-4  73.47%"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\nBest of all: " + files[1] + " (the top half), a return of 87.10%\n"), std::string::npos)
      << text.out;
}

TEST(CompareTest, DefaultTablesOfThePresetAreTheOddsOfEachSpotCount) {
  const Json json = RunJson({"compare", "--preset", "dia-de-sorte", "--games", "100", "--format", "json"});
  ASSERT_EQ(json.at("games").size(), 1u);
  EXPECT_EQ(json.at("games").at(0).at("file"), "default");
  EXPECT_EQ(json.at("games").at(0).at("pool"), 31);
  EXPECT_EQ(json.at("games").at(0).at("draw"), 7);
  EXPECT_EQ(json.at("games").at(0).at("rows").size(), 7u);
  ExpectRowsAreOddsAndSession(json, "100");
}

// The casino game's rows and three 10-spot tables side by side ("which
// casino pays better"): each return is the exact rational one, and the
// best of them is the table with the highest exact return.
TEST(CompareTest, ReturnsAreTheExactOnesAndTheBestTableWins) {
  const PayFile casino("casino", CasinoGameText());
  const std::vector<std::vector<unsigned long>> tenSpot = {
      {0, 0, 0, 0, 0, 2, 20, 150, 1000, 5000, 100000},
      {0, 0, 0, 0, 0, 1, 15, 200, 1500, 8000, 100000},
      {5, 0, 0, 0, 0, 1, 5, 100, 1000, 4000, 250000},
  };
  std::vector<std::unique_ptr<PayFile>> files;
  std::vector<std::string> args{"compare", "--paytable", casino.Path()};
  for (std::size_t t = 0; t < tenSpot.size(); ++t) {
    std::string text;
    for (std::size_t k = 0; k < tenSpot[t].size(); ++k) {
      if (tenSpot[t][k] != 0) text += "10 " + std::to_string(k) + " " + std::to_string(tenSpot[t][k]) + "\n";
    }
    files.push_back(std::make_unique<PayFile>("ten-" + std::to_string(t), text));
    args.insert(args.end(), {"--paytable", files.back()->Path()});
  }
  args.insert(args.end(), {"--format", "json"});
  const Json json = RunJson(args);
  ASSERT_EQ(json.at("games").size(), 4u);
  for (const Json& row : json.at("games").at(0).at("rows")) {
    const int spots = row.at("spots").get<int>();
    SCOPED_TRACE(spots);
    EXPECT_NEAR(row.at("return").get<double>(), ExactReturn(spots, kCasinoGame.at(spots)), 1e-15);
  }
  for (std::size_t t = 0; t < tenSpot.size(); ++t) {
    const Json& row = json.at("games").at(t + 1).at("rows").at(0);
    EXPECT_NEAR(row.at("return").get<double>(), ExactReturn(10, tenSpot[t]), 1e-15);
  }
  ExpectSortedWithTheBestOfAll(json);
}

// The text marks the best row of each file and of all, a table with
// variants has its session figures too, and csv holds the same rows.
TEST(CompareTest, TextMarksTheBestOfEachFileAndOfAll) {
  const CliRun run = RunInProcess({"compare", "--paytable", kExamples + "/keno-multiplier.pay", "--paytable",
                                   kExamples + "/keno-10-spot.pay", "--bankroll", "50", "--bet", "0.5", "--games",
                                   "200"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Sessions of a bankroll of $50.00 and a bet of $0.50 a game, at most 200 games");
  EXPECT_EQ(lines[2], kExamples + "/keno-multiplier.pay: pool 80, draw 20");
  EXPECT_EQ(Words(lines[4]).front(), "10");
  EXPECT_EQ(Words(lines[4]).back(), "best");
  EXPECT_EQ(Words(lines[4]).size(), 13u);
  EXPECT_EQ(lines[5], "");
  ASSERT_FALSE(Words(lines[8]).empty());
  EXPECT_EQ(Words(lines[8]).back(), "all");
  EXPECT_EQ(lines.back(), "Best of all: " + kExamples + "/keno-10-spot.pay with 10 spots, a return of 75.14%");

  const CliRun csv = RunInProcess({"compare", "--paytable", kExamples + "/keno-10-spot.pay", "--format", "csv"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  std::vector<std::string> csvLines = Lines(csv.out);
  for (std::string& line : csvLines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  ASSERT_EQ(csvLines.size(), 2u);
  EXPECT_EQ(csvLines[0],
            "file,pool,draw,spots,return,house_edge,hit_frequency,std_dev,cost,top_prize,top_prize_odds,p_ruin,"
            "p_ahead,best");
  EXPECT_EQ(csvLines[1].substr(csvLines[1].rfind(',')), ",all");
}

// Without --spots, a file that pays one spot count sets the spots, and a
// game record the pool and draw; --preset sets all three.
TEST(CompareTest, GameFilesAndPresetsSetUpOddsAndSession) {
  const Json lotofacil = RunJson({"odds", "--paytable", kExamples + "/lotofacil-combination.pay", "--format", "json"});
  EXPECT_EQ(lotofacil.at("pool"), 25);
  EXPECT_EQ(lotofacil.at("draw"), 15);
  EXPECT_EQ(lotofacil.at("spots"), 15);
  const Json sixteen = RunJson({"odds", "--paytable", kExamples + "/lotofacil-combination.pay", "--spots", "16",
                                "--format", "json"});
  EXPECT_EQ(sixteen.at("spots"), 16);
  EXPECT_EQ(sixteen.at("cost"), 16);

  const Json megaSena = RunJson({"odds", "--preset", "mega-sena", "--format", "json"});
  EXPECT_EQ(megaSena.at("pool"), 60);
  EXPECT_EQ(megaSena.at("draw"), 6);
  EXPECT_EQ(megaSena.at("spots"), 6);
  EXPECT_EQ(megaSena.at("rows").at(6).at("odds"), 50063860);
  const Json quinaTen = RunJson({"odds", "--preset", "quina", "--spots", "10", "--format", "json"});
  EXPECT_EQ(quinaTen.at("spots"), 10);

  const CliRun presets = RunInProcess({"presets"});
  ASSERT_EQ(presets.status, 0);
  const std::vector<std::string> lines = Lines(presets.out);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(Words(lines[0]), (std::vector<std::string>{"Name", "Game", "Pool", "Draw", "Spots", "Game", "file"}));
  EXPECT_EQ(Words(lines[5]), (std::vector<std::string>{"mega-sena", "Mega-Sena", "60", "6", "6", "mega-sena.pay"}));
}

}  // namespace
