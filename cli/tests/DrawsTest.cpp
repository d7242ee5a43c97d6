// The draws command: its json keys and figures on a published history, a
// ticket with a pay table, the skipped lines, its usage errors and the
// locale of its text.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/tests/CliTestSupport.h"

using namespace quindo;

namespace {

namespace fs = std::filesystem;

// The folder comes from a macro set by the build. The history may be absent there, so the test
// that reads it checks first and skips.
const fs::path kLotofacil = fs::path(QUINDO_SHARED_DATA) / "draws" / "lotofacil.csv";

// Files of the test's own, removed at its end.
class TempFolder {
 public:
  // The process id keeps test processes that run side by side apart. Within one process the name
  // is the same each time, so two objects alive together would share the folder, and the first one
  // destroyed would delete the other's files. Keep one per test.
  TempFolder() : path_(fs::temp_directory_path() / ("quindo-cli-draws-" + std::to_string(getpid()))) {
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  // A copy would hold the same path, and its destructor would delete the folder while the original
  // still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Binary mode writes the bytes as given, with no line end conversion. The stream is a temporary
  // that closes at the end of its statement, so the file is complete before its path is handed to
  // a command.
  std::string Write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
    return (path_ / name).string();
  }

 private:
  fs::path path_;
};

TEST(DrawsTest, JsonHoldsTheTestsOfAPublishedHistory) {
  if (!fs::exists(kLotofacil)) GTEST_SKIP() << "no shared draw histories at " << kLotofacil.string();
  const CliRun run = RunInProcess({"draws", kLotofacil.string(), "--preset", "lotofacil", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Json json = ParseJson(run.out);
  // Json keeps its keys in written order, so this checks the order of the keys as well as their
  // names.
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"draws", "skipped", "skipped_count", "pool", "draw", "counts",
                                                  "expected_count", "count_interval", "naive_chi_square",
                                                  "chi_square", "dof", "p_value", "singled_out", "halves", "years",
                                                  "repeats", "gaps", "pairs", "verdicts"}));
  EXPECT_EQ(json.at("draws"), 3768);
  EXPECT_EQ(json.at("pool"), 25);
  EXPECT_EQ(json.at("counts").size(), 25U);
  EXPECT_EQ(json.at("counts").at(0), 2286);
  // One less than the 25 numbers of the pool.
  EXPECT_EQ(json.at("dof"), 24);
  EXPECT_NEAR(json.at("p_value").get<long double>(), 8.3e-5L, 0.5e-5L);
  EXPECT_EQ(json.at("singled_out").at(0).at("number"), 16);
  ASSERT_EQ(json.at("halves").size(), 2U);
  // The 3768 draws split evenly: the first half ends at 1884, so the second starts at 1885.
  EXPECT_EQ(json.at("halves").at(1).at("first_draw"), 1885);
  EXPECT_EQ(json.at("halves").at(1).at("last_draw"), 3768);
  EXPECT_LT(json.at("halves").at(1).at("p_value").get<long double>(), 0.001L);
  EXPECT_EQ(Keys(json.at("repeats")), (std::vector<std::string>{"observed", "expected", "p_value"}));
  EXPECT_NE(json.at("verdicts").at(0).get<std::string>().find("unlikely under a fair draw"), std::string::npos);
}

// A ticket of 3 of 6 against a made-up history, with a pay table: the
// catches, the test, the return and the draws of the top prize.
TEST(DrawsTest, TicketWithAPayTable) {
  const TempFolder folder;
  // No --pool or --draw is passed, so each line has the 20 numbers of the default game. The ticket
  // 1,2,3 catches 3, 0 and 3 of them in turn.
  const std::string history = folder.Write(
      "six.txt", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n"
                 "21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40\n"
                 "1 2 3 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40\n");
  // Each line is spots, catches and prize: 2 for two catches, 40 for all three.
  const std::string table = folder.Write("three.pay", "3 2 2\n3 3 40\n");
  const CliRun run = RunInProcess({"draws", history, "--ticket", "1,2,3", "--paytable", table, "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The ticket is copied out of the parsed json, a temporary that is gone after this statement; a
  // reference would dangle.
  const Json ticket = ParseJson(run.out).at("ticket");
  EXPECT_EQ(Keys(ticket), (std::vector<std::string>{"spots", "catches", "chi_square", "dof", "p_value",
                                                    "longest_without", "realized_return", "exact_return",
                                                    "return_interval", "top_prize_draws"}));
  // Indexed by catches: one draw with none, two draws with all three.
  EXPECT_EQ(ticket.at("catches"), Json::parse("[1,0,0,2]"));
  // One entry for each ticket number; all three are missing from the second draw alone.
  EXPECT_EQ(ticket.at("longest_without"), Json::parse("[1,1,1]"));
  // Two prizes of 40 over three draws at a bet of 1.
  EXPECT_NEAR(ticket.at("realized_return").get<long double>(), 80.0L / 3, 1e-15L);
  EXPECT_EQ(ticket.at("top_prize_draws"), Json::parse(R"([{"line":1},{"line":3}])"));
  EXPECT_TRUE(ticket.at("chi_square").is_null());
}

// Malformed lines go to the error stream with their line numbers, and the
// draws around them are tested.
TEST(DrawsTest, SkippedLinesAreListedOnTheErrorStream) {
  const TempFolder folder;
  const std::string history = folder.Write("mixed.csv", "draw,n1,n2,n3\n1,1,2,3\n2,1,2\n3,4,5,99\n4,6,7,8\n");
  const CliRun run = RunInProcess({"draws", history, "--pool", "20", "--draw", "3", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "quindo-cli: Line 3: has 2 numbers, not 3\n"
            "quindo-cli: Line 4: 99 lies outside the pool 1..20\n");
  const Json json = ParseJson(run.out);
  EXPECT_EQ(json.at("draws"), 2);
  EXPECT_EQ(json.at("skipped"), Json::parse(R"([{"line":3,"reason":"has 2 numbers, not 3"},
                                                {"line":4,"reason":"99 lies outside the pool 1..20"}])"));
}

TEST(DrawsTest, BadInputIsOneLineWithItsExitStatus) {
  const TempFolder folder;
  const std::string history = folder.Write("one.txt", "1 2 3\n");
  // The eggs record makes this more than a plain table, which the last case relies on.
  const std::string variants = folder.Write("eggs.pay", "3 3 10\neggs 3\n");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  // Status 2 goes with a wrong command line, status 1 with a file that cannot be opened or used.
  const Case cases[] = {
      {{"draws"}, 2, "draws needs a FILE of draws"},
      {{"draws", history, history}, 2, "draws reads one FILE, not also"},
      {{"draws", history, "--preset", "powerball"}, 2, "--preset expects one of keno, lotomania, lotofacil"},
      {{"draws", history, "--paytable", variants}, 2, "--paytable needs --ticket with draws"},
      {{"draws", history, "--ticket", "81"}, 2, "--ticket number 81 lies outside the pool 1..80"},
      {{"draws", history, "--ticket", "3,4,3"}, 2, "--ticket names 3 twice"},
      {{"draws", history, "--ticket", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21"}, 2,
       "--ticket names 21 numbers, more than 20"},
      {{"draws", history, "--spots", "3"}, 2, "--spots is an option of odds, play and session, not of draws"},
      {{"draws", history + ".missing"}, 1, "Cannot open file"},
      {{"draws", history, "--ticket", "1,2,3", "--paytable", variants, "--pool", "20", "--draw", "3"}, 1,
       "draws takes plain pay tables only"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunInProcess(c.args);
    EXPECT_EQ(run.status, c.status) << c.says;
    // The expected words need only occur somewhere in the message, so paths and other details may
    // surround them.
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "") << c.says;
  }
}

// The text follows the locale's numbers; the preset sets pool and draw, and
// a --pool after it changes them.
TEST(DrawsTest, TextFollowsTheLocale) {
  const TempFolder folder;
  std::string lines;
  // This makes 80 draws in which 1 to 10 come up 40 times each and 11 to 20 not at all, far from
  // even.
  for (int i = 0; i < 40; ++i) lines += "1 2 3 4 5\n6 7 8 9 10\n";
  const std::string history = folder.Write("five.txt", lines);
  const CliRun run = RunInProcess({"draws", history, "--preset", "quina", "--pool", "20"},
                                  FormatSettings::BrazilianPortuguese());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("80 draws of 5 numbers from 20"), std::string::npos) << run.out;
  // The expected count of each number, 80 * 5 / 20 = 20, with the decimal comma of the Brazilian
  // format.
  EXPECT_NE(run.out.find("20,0"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("unlikely under a fair draw"), std::string::npos) << run.out;
}

}  // namespace
