// The odds command's three formats against the figures the window shows for
// the presets, and the pay table option end to end.

#include <gmp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "cli/Locale.h"
#include "cli/tests/CliTestSupport.h"

using namespace quindo;

namespace {

// The figures are kept as displayed text, so the text format is compared digit for digit. The csv
// test rounds its longer numbers to the same strings.
struct GridRow {
  const char* probability;
  const char* odds;
  const char* payout;
};

// Keno 80/20/10 with its default pay table, as the window shows it.
const GridRow kKenoRows[] = {
    {"0.04579070", "22", "$1.99"},       {"0.17957138", "6", "$0.51"},
    {"0.29525678", "3", "$0.31"},        {"0.26740237", "4", "$0.34"},
    {"0.14731890", "7", "$0.62"},        {"0.05142769", "19", "$1.77"},
    {"0.01147939", "87", "$7.92"},       {"0.00161114", "621", "$56.43"},
    {"0.00013542", "7384", "$671.32"},   {"0.00000612", "163381", "$14,852.85"},
    {"0.00000011", "8911711", "$810,155.56"},
};

// Splits at each comma and knows no quoting, which suits rows of plain numbers. An empty last
// field is dropped: "1,2," gives two fields, so the count check catches it.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// Rounds to the given decimals for comparison with displayed figures; the L in the format is
// needed for a long double.
std::string Fixed(long double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Lf", decimals, value);
  return buffer;
}

// Words drops the column padding, so the cells are compared without regard to widths; the
// alignment has a check of its own.
TEST(OddsTest, TextShowsTheWindowsGridAndSummary) {
  const CliRun run = RunInProcess({"odds", "--pool", "80", "--draw", "20", "--spots", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto lines = Lines(run.out);
  // A title, a header, eleven rows for 0 to 10 catches and the total make 14 lines; they must
  // exist before they are indexed.
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Payout Table for 10 Spots");
  EXPECT_EQ(Words(lines[1]), (std::vector<std::string>{"Catches", "Probability", "Odds", "Payout",
                                                       "Expected", "Val."}));
  // The expected value is the same in each row because the default table splits a return of $1.00
  // evenly over the eleven catch counts: 1/11 is $0.09 when rounded.
  for (int k = 0; k <= 10; ++k) {
    const GridRow& row = kKenoRows[k];
    EXPECT_EQ(Words(lines[2 + k]), (std::vector<std::string>{std::to_string(k), row.probability,
                                                             row.odds, row.payout, "$0.09"}))
        << "catches " << k;
  }
  EXPECT_EQ(Words(lines[13]), (std::vector<std::string>{"Total", "1.000", "$1.00"}));
  // Columns line up on their right edges.
  EXPECT_EQ(lines[2].size(), lines[12].size());
  EXPECT_NE(run.out.find("Return to player: 100.00%\nHouse edge: 0.00%\n"), std::string::npos);
  EXPECT_NE(run.out.find("Hit frequency: 100.00%"), std::string::npos);
}

// Pool 20, draw 15, 10 spots: the grid totals $1.00 with catch counts below 5
// that cannot occur; the return, 6/11, counts only those that can. A note
// after the summary says why; where every catch count can occur there is none.
TEST(OddsTest, TextExplainsAGridTotalThatDiffersFromTheReturn) {
  const CliRun differs = RunInProcess({"odds", "--pool", "20", "--draw", "15", "--spots", "10"});
  ASSERT_EQ(differs.status, 0) << differs.err;
  const auto lines = Lines(differs.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Words(lines[lines.size() - 9]), (std::vector<std::string>{"Total", "1.011", "$1.00"}));
  EXPECT_EQ(lines[lines.size() - 7], "Return to player: 54.55%");
  EXPECT_EQ(lines[lines.size() - 3], "Hit frequency: 100.00%");
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_NE(lines.back().find("catches 0\u20134 cannot occur"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("Expected Val. $1.00"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("(54.55%)"), std::string::npos) << lines.back();

  const CliRun agrees = RunInProcess({"odds"});
  EXPECT_TRUE(agrees.out.ends_with("\nHit frequency: 100.00%\n")) << agrees.out;
}

// Lines end in CR LF, as in every csv Quindo writes.
TEST(OddsTest, CsvHasPlainNumbersOfTheGrid) {
  const CliRun run = RunInProcess({"odds", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 12u);
  for (std::string& line : lines) {
    ASSERT_TRUE(line.ends_with('\r')) << line;
    line.pop_back();
  }
  EXPECT_EQ(lines[0], "catches,probability,odds,payout,expected_value");
  const std::regex plain(R"(-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?)");
  for (int k = 0; k <= 10; ++k) {
    const auto fields = CsvFields(lines[1 + k]);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], std::to_string(k));
    for (const auto& field : fields) EXPECT_TRUE(std::regex_match(field, plain)) << field;
    EXPECT_EQ(Fixed(std::stold(fields[1]), 8), kKenoRows[k].probability);
    EXPECT_EQ(Fixed(std::stold(fields[2]), 0), kKenoRows[k].odds);
    std::string cents = kKenoRows[k].payout + 1;
    cents.erase(std::remove(cents.begin(), cents.end(), ','), cents.end());
    EXPECT_EQ(Fixed(std::stold(fields[3]), 2), cents);
    // 1/11 to 19 significant digits.
    EXPECT_EQ(fields[4].substr(0, 12), "0.0909090909");
  }
  // Every digit the extended value holds: 19 significant digits.
  EXPECT_EQ(CsvFields(lines[1])[1], "0.04579070078902784169");
}

TEST(OddsTest, JsonHoldsTheGridAndTheSummaryInOrder) {
  const CliRun run = RunInProcess({"odds", "--pool", "100", "--draw", "50", "--spots", "20",
                                   "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json json = ParseJson(run.out);
  const std::vector<std::string> keys = Keys(json);
  std::ptrdiff_t last = -1;
  for (const char* key : {"pool", "draw", "spots", "rows", "total_probability", "return", "house_edge",
                          "variance", "std_dev", "hit_frequency"}) {
    const std::ptrdiff_t at = std::find(keys.begin(), keys.end(), key) - keys.begin();
    ASSERT_LT(at, std::ssize(keys)) << key;
    EXPECT_GT(at, last) << key;
    last = at;
  }
  EXPECT_EQ(json.at("pool"), 100);
  EXPECT_EQ(json.at("draw"), 50);
  EXPECT_EQ(json.at("spots"), 20);
  const Json& rows = json.at("rows");
  ASSERT_EQ(rows.size(), 21u);
  // Lotomania is symmetric about 10 catches: rows 0 and 20 alike.
  for (const int catches : {0, 20}) {
    const Json& row = rows.at(catches);
    EXPECT_EQ(row.at("catches"), catches);
    EXPECT_EQ(Fixed(row.at("probability").get<long double>(), 8), "0.00000009");
    EXPECT_EQ(Fixed(row.at("odds").get<long double>(), 0), "11372636");
    EXPECT_EQ(Fixed(row.at("payout").get<long double>(), 2), "541554.09");
  }
  const auto figure = [&json](const char* key) { return json.at(key).get<long double>(); };
  EXPECT_NEAR(figure("return"), 1.0L, 1e-17L);
  EXPECT_NEAR(figure("house_edge"), 0.0L, 1e-17L);
  EXPECT_NEAR(figure("total_probability"), 1.0L, 1e-17L);
  EXPECT_EQ(figure("hit_frequency"), figure("total_probability"));
  EXPECT_NEAR(figure("std_dev") * figure("std_dev"), figure("variance"), 1e-12L * figure("variance"));
}

// A hand-made 4-spot table loaded from a file, bad record included: the
// return against the exact rational sum of C(20,k) C(60,4-k) / C(80,4) x pay.
TEST(OddsTest, PayTableFileSetsTheFigures) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("quindo-cli-odds-test-" + std::to_string(getpid()) + ".pay");
  {
    std::ofstream file(path, std::ios::binary);
    file << "; casino 4-spot\r\n4 2 1\r\n4 3 $5.00\r\nfour 4 1\r\n4  4  $55\r\n";
  }
  const CliRun run =
      RunInProcess({"odds", "--spots", "4", "--paytable", path.string(), "--format", "json"});
  std::filesystem::remove(path);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "quindo-cli: Error in record: four 4 1\n");

  mpq_t sum, term, total;
  mpq_inits(sum, term, total, nullptr);
  mpz_bin_uiui(mpq_numref(total), 80, 4);
  const unsigned long pays[] = {0, 0, 1, 5, 55};
  for (unsigned long k = 0; k <= 4; ++k) {
    mpz_t a, b;
    mpz_inits(a, b, nullptr);
    mpz_bin_uiui(a, 20, k);
    mpz_bin_uiui(b, 60, 4 - k);
    mpz_mul(a, a, b);
    mpz_mul_ui(mpq_numref(term), a, pays[k]);
    mpz_set_ui(mpq_denref(term), 1);
    mpq_add(sum, sum, term);
    mpz_clears(a, b, nullptr);
  }
  mpq_div(sum, sum, total);
  const double exact = mpq_get_d(sum);
  mpq_clears(sum, term, total, nullptr);
  const Json json = ParseJson(run.out);
  EXPECT_NEAR(json.at("return").get<double>(), exact, 1e-15);
  EXPECT_NEAR(json.at("house_edge").get<double>(), 1 - exact, 1e-15);
}

// A locale's conventions as localeconv() gives them: symbol, its place and
// blank, sign position and decimals of money; point and separator of numbers.
struct Conventions {
  // The char members mirror those of lconv, where CHAR_MAX marks a value the locale does not
  // specify.
  const char* symbol;
  char symbolBefore, spaced, negativeSymbolBefore, signPosition, decimals;
  const char* point;
  const char* separator;
};

// The two flags tell whether the monetary and the numeric category are the C locale, since a user
// can set them apart.
struct LocaleCase {
  Conventions conventions;
  bool monetaryIsC, numericIsC;
  const char* money;   // -1234.56
  const char* number;  // 1234.56 to 1 decimal
};

TEST(LocaleTest, ConventionsOfTheLocaleMakeTheSettings) {
  constexpr char kNone = CHAR_MAX;
  const LocaleCase cases[] = {
      // The C locale has no conventions: US English, as the window starts.
      {{"", kNone, kNone, kNone, kNone, kNone, ".", ""}, true, true, "($1,234.56)", "1,234.6"},
      {{"€", 0, 1, 0, 1, 2, ",", "."}, false, false, "-1.234,56 €", "1.234,6"},
      {{"R$", 1, 1, 1, 1, 2, ",", "."}, false, false, "-R$ 1.234,56", "1.234,6"},
      {{"€", 0, 1, 0, 1, 2, ",", "\u202f"}, false, false, "-1\u202f234,56 €", "1\u202f234,6"},
      {{"$", 1, 0, 1, 0, 2, ".", ","}, false, false, "($1,234.56)", "1,234.6"},
      {{"€", 0, 1, 0, 2, 2, ",", "."}, false, false, "1.234,56 €-", "1.234,6"},
      // Sign just after the symbol: after the amount where the symbol is.
      {{"€", 0, 1, 0, 4, 2, ",", "."}, false, false, "1.234,56 €-", "1.234,6"},
      // A currency without decimals still shows an amount's cents.
      {{"¥", 1, 0, 1, 4, 0, ".", ","}, false, false, "-¥1,234.56", "1,234.6"},
      {{"kr", 0, 1, 0, 3, 2, ",", ""}, false, false, "-1234,56 kr", "1234,6"},
      // Categories from different locales.
      {{"€", 0, 1, 0, 1, 2, ",", "."}, true, false, "($1.234,56)", "1.234,6"},
      {{"€", 0, 1, 0, 1, 2, ",", "."}, false, true, "-1,234.56 €", "1,234.6"},
      // A locale that leaves a field unspecified keeps the US value.
      {{"$", 1, 0, 1, kNone, kNone, ".", ","}, false, false, "($1,234.56)", "1,234.6"},
  };
  for (const LocaleCase& c : cases) {
    std::lconv conventions{};
    std::string symbol = c.conventions.symbol, point = c.conventions.point,
                separator = c.conventions.separator;
    conventions.currency_symbol = symbol.data();
    conventions.p_cs_precedes = c.conventions.symbolBefore;
    conventions.p_sep_by_space = c.conventions.spaced;
    conventions.n_cs_precedes = c.conventions.negativeSymbolBefore;
    conventions.n_sign_posn = c.conventions.signPosition;
    conventions.frac_digits = c.conventions.decimals;
    conventions.decimal_point = point.data();
    conventions.thousands_sep = separator.data();
    const FormatSettings settings =
        quindo::cli::FormatSettingsFromConventions(conventions, c.monetaryIsC, c.numericIsC);
    EXPECT_EQ(FormatMoney(-1234.56L, settings), c.money) << c.money;
    EXPECT_EQ(FormatNumber(1234.56L, 1, settings), c.number) << c.money;
    EXPECT_EQ(settings.CurrencyDecimals, c.conventions.decimals == kNone ? 2 : c.conventions.decimals)
        << c.money;
  }
}

}  // namespace
