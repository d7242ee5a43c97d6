// The session command: its json keys, the exact figures of the engine, the
// same simulated sessions on any thread count, the simulation agreeing with
// the exact figures, and a stop request.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "cli/SessionRuns.h"
#include "cli/tests/CliTestSupport.h"
#include "engine/KenoGame.h"
#include "engine/Session.h"

using namespace quindo;

namespace {

// The casino-style 10-spot table as a file of the test's own.
class KenoTableFile {
 public:
  // The process id in the name keeps test processes running at once apart. Within one process each
  // instance uses the same path, so only one may be alive at a time.
  KenoTableFile()
      : path_(std::filesystem::temp_directory_path() /
              ("quindo-cli-session-" + std::to_string(getpid()) + ".pay")) {
    // The stream is local, so it is flushed and closed when the constructor ends, before a command
    // opens the path.
    std::ofstream file(path_);
    // Each row holds spots, catches and payout: "10 5 2" pays 2 for 5 catches on 10 spots.
    file << "10 5 2\n10 6 20\n10 7 150\n10 8 1000\n10 9 5000\n10 10 100000\n";
  }
  ~KenoTableFile() { std::filesystem::remove(path_); }
  // A copy's destructor would remove the file while the other object still needs it.
  KenoTableFile(const KenoTableFile&) = delete;
  KenoTableFile& operator=(const KenoTableFile&) = delete;
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};


// Sets game up with the table of KenoTableFile.
void SetUpKenoTable(KenoGame& game) {
  game.SetUp(80, 20, 10);
  PayoutTable payouts{};
  const long double pays[] = {0, 0, 0, 0, 0, 2, 20, 150, 1000, 5000, 100000};
  std::copy(std::begin(pays), std::end(pays), payouts[10]);
  game.TakeOverPayTable(payouts);
}

// The order counts, since whole key lists are compared, and top_catch must stay last because the
// interval check drops the final entry.
const std::vector<std::string> kFigureKeys = {
    "p_ruin",     "expected_games", "p_ahead",     "p_even",   "p_behind",    "expected_final",
    "sd_final",   "median_final",   "q05_final",   "q95_final", "p_top_prize", "top_catch"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SessionTest, JsonHoldsTheSetupTheExactFiguresAndTheSimulation) {
  const KenoTableFile table;
  const std::vector<std::string> exactOnly = {"session", "--paytable", table.Path(), "--bankroll", "20",
                                              "--bet",   "0.5",        "--games",    "40",         "--format",
                                              "json"};
  const CliRun exact = RunInProcess(exactOnly);
  ASSERT_EQ(exact.status, 0) << exact.err;
  const Json exactJson = ParseJson(exact.out);
  EXPECT_EQ(Keys(exactJson), Joined(Joined({"pool", "draw", "spots", "bankroll", "bet", "games", "error_bound"}, kFigureKeys),
                                    {"survival"}));
  EXPECT_EQ(exactJson.at("bankroll"), 20);
  EXPECT_EQ(exactJson.at("bet"), 0.5L);
  EXPECT_EQ(exactJson.at("games"), 40);
  EXPECT_EQ(exactJson.at("top_catch"), 10);
  // The game's exact figures of the same setup.
  KenoGame game;
  SetUpKenoTable(game);
  const SessionAnalysis analysis = AnalyzeSession(game.State(), {2'000, 50, 40});
  ASSERT_EQ(analysis.Error, "");
  const auto figure = [&exactJson](const char* key) { return exactJson.at(key).get<long double>(); };
  EXPECT_EQ(figure("error_bound"), analysis.ErrorBound);
  EXPECT_NEAR(figure("p_ruin"), analysis.Figures.PRuin, 1e-15);
  EXPECT_NEAR(figure("expected_final"), analysis.Figures.ExpectedFinal / 100, 1e-12);
  EXPECT_NEAR(figure("q95_final"), static_cast<double>(analysis.Figures.Q95Final) / 100, 1e-15);
  EXPECT_EQ(exactJson.at("survival").size(), 40u);

  std::vector<std::string> simulated = exactOnly;
  for (const char* arg : {"--sessions", "3000", "--seed", "5", "--threads", "2"}) simulated.emplace_back(arg);
  const CliRun run = RunInProcess(simulated);
  ASSERT_EQ(run.status, 0) << run.err;
  const Json json = ParseJson(run.out);
  EXPECT_EQ(Keys(json), Joined(Joined({"pool", "draw", "spots", "bankroll", "bet", "games", "error_bound"}, kFigureKeys),
                               {"survival", "sessions", "observed", "intervals", "agrees", "verdict"}));
  EXPECT_EQ(json.at("sessions"), 3000);
  EXPECT_EQ(Keys(json.at("observed")), Joined(kFigureKeys, {"survival"}));
  const std::vector<std::string> bounded(kFigureKeys.begin(), kFigureKeys.end() - 1);
  EXPECT_EQ(Keys(json.at("intervals")), bounded);
  EXPECT_EQ(json.at("intervals").at("sd_final"), Json::parse("[null,null]"));
  EXPECT_EQ(json.at("agrees"), true) << run.out;
}

// Chunks of 262 sessions of 1,000 games: twenty chunks on one, three and
// eight threads give the same output; another seed other sessions.
TEST(SessionTest, ASeedGivesTheSameSessionsOnAnyThreadCount) {
  const auto run = [](const char* threads, const char* seed) {
    return RunInProcess({"session", "--spots", "4", "--bankroll", "5", "--bet", "1", "--games", "1000",
                         "--sessions", "5000", "--seed", seed, "--threads", threads});
  };
  const CliRun one = run("1", "11");
  ASSERT_EQ(one.status, 0) << one.err;
  // Nineteen full chunks hold 4,978 sessions, leaving 22 for the last. Were the plan a single
  // chunk, the thread comparison below would prove nothing.
  EXPECT_EQ(quindo::cli::PlanSessions(5000, 1000, 8).chunks, 20);
  for (const char* threads : {"3", "8"}) EXPECT_EQ(run(threads, "11").out, one.out) << threads;
  // Guards against a seed that is ignored, which would pass the comparisons above.
  EXPECT_NE(run("3", "12").out, one.out);
}

// Text: the table of figures with the simulated ones and their intervals,
// the survival at ten games and the verdict; the sessions pass their test.
TEST(SessionTest, TextShowsTheFiguresAndTheVerdict) {
  const KenoTableFile table;
  const CliRun run = RunInProcess({"session", "--paytable", table.Path(), "--bankroll", "20", "--bet", "1",
                                   "--games", "300", "--sessions", "20000", "--seed", "7"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Pins the layout that the fixed indexes below depend on.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "Sessions of 80/20/10: bankroll $20.00, bet $1.00, at most 300 games");
  EXPECT_EQ(Words(lines[2]), (std::vector<std::string>{"Figure", "Exact", "Simulated", "95%", "interval"}));
  EXPECT_EQ(lines[3].rfind("Probability of ruin ", 0), 0u);
  EXPECT_NE(lines[3].find(" \u2013 "), std::string::npos);
  EXPECT_EQ(lines[16].rfind("Still playing after game", 0), 0u);
  EXPECT_EQ(Words(lines[17])[0], "30");
  EXPECT_EQ(Words(lines[26])[0], "300");
  EXPECT_EQ(lines.back().rfind("20,000 sessions simulated. The simulation agrees with the exact figures", 0), 0u)
      << lines.back();
}

// One game loses any amount of cents up to the bet, yet ends with one
// amount per catch count: the largest bet and bankroll on the default
// 3-spot table, whose prizes are in cents, is worked out and simulated, and
// its final law is that of the catches: C(20, k) C(60, 3 - k) / C(80, 3).
TEST(SessionTest, OneGameOfTheLargestBetIsWorkedOut) {
  const CliRun run = RunInProcess({"session", "--spots", "3", "--bankroll", "10000000", "--bet", "10000000", "--games",
                                   "1", "--sessions", "2000", "--seed", "3", "--format", "csv"});
  ASSERT_EQ(run.status, 0) << run.err;
  KenoGame game;
  game.SetUp(80, 20, 3);
  const std::vector<std::int64_t> pays = SessionPays(game.State(), kMaxSessionCents);
  const double ways[] = {34'220, 35'400, 11'400, 1'140};
  std::map<std::int64_t, double> law;
  // The bankroll is the bet: a session ends with its prize.
  for (std::size_t k = 0; k < 4; ++k) law[pays[k]] += ways[k] / 82'160;
  const std::vector<std::string> lines = Lines(run.out);
  const auto header = std::find(lines.begin(), lines.end(), "Final bankroll,Probability (exact),Share of sessions (simulated)\r");
  ASSERT_NE(header, lines.end()) << run.out;
  ASSERT_EQ(lines.end() - header - 1, static_cast<std::ptrdiff_t>(law.size())) << run.out;
  auto line = header + 1;
  for (const auto& [cents, probability] : law) {
    const std::size_t comma = line->find(',');
    EXPECT_EQ(std::llround(std::stold(line->substr(0, comma)) * 100), cents) << *line;
    EXPECT_NEAR(std::stod(line->substr(comma + 1)), probability, 1e-15) << *line;
    ++line;
  }
  EXPECT_NE(run.out.find("Verdict,\"The simulation agrees with the exact figures"), std::string::npos) << run.out;
}

// A stop requested before the exact figures are done ends the command with
// nothing printed: the figures come before any session is simulated. (A
// stop during the simulation: ProcessTest.)
// A win goal and a stop-loss add their chances beside the chance of ruin;
// the bankroll for a chance of ruin is the least whose exact chance of ruin
// is at most it, one cent less above it.
TEST(SessionTest, GoalsStopLossesAndTheBankrollNeeded) {
  const KenoTableFile table;
  const CliRun stops = RunInProcess({"session", "--paytable", table.Path(), "--bankroll", "20", "--bet", "0.5", "--games",
                                     "40", "--stop-win", "30", "--stop-loss", "10", "--format", "json"});
  ASSERT_EQ(stops.status, 0) << stops.err;
  const Json json = ParseJson(stops.out);
  EXPECT_EQ(json.at("stop_win"), 30);
  EXPECT_EQ(json.at("stop_loss"), 10);
  const auto p = [&json](const char* key) { return json.at(key).get<long double>(); };
  EXPECT_GT(p("p_win_goal"), 0);
  EXPECT_GT(p("p_stop_loss"), 0);
  EXPECT_NEAR(p("p_ruin") + p("p_win_goal") + p("p_stop_loss"), 1 - json.at("survival").back().get<long double>(), 1e-12);

  const CliRun found = RunInProcess({"session", "--paytable", table.Path(), "--target-ruin", "0.05", "--bet", "1",
                                     "--games", "100", "--format", "json"});
  ASSERT_EQ(found.status, 0) << found.err;
  const Json needed = ParseJson(found.out);
  const std::int64_t cents = std::llround(needed.at("bankroll_needed").get<long double>() * 100);
  EXPECT_EQ(needed.at("bankroll"), needed.at("bankroll_needed"));
  KenoGame game;
  SetUpKenoTable(game);
  const double at = AnalyzeSession(game.State(), {cents, 100, 100}).Figures.PRuin;
  const double below = AnalyzeSession(game.State(), {cents - 1, 100, 100}).Figures.PRuin;
  EXPECT_LE(at, 0.05);
  EXPECT_GT(below, 0.05);
  EXPECT_EQ(needed.at("p_ruin_at_needed").get<double>(), at);
  EXPECT_EQ(needed.at("p_ruin_below_needed").get<double>(), below);
  EXPECT_EQ(needed.at("p_ruin").get<double>(), at);

  // The text says the target in the user's numbers.
  const CliRun text = RunInProcess({"session", "--paytable", table.Path(), "--target-ruin", "0.05", "--bet", "1",
                                    "--games", "100"},
                                   FormatSettings::BrazilianPortuguese());
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("Bankroll needed for a chance of ruin of at most 0,05: R$"), std::string::npos) << text.out;
}

// Out of reach of the exact figures, the sessions are simulated all the
// same, 10,000 of them without --sessions, and the output says why there
// are no exact figures.
TEST(SessionTest, BeyondTheExactFiguresTheSessionsAreSimulated) {
  const CliRun run = RunInProcess({"session", "--bankroll", "1000", "--bet", "5", "--games", "100000", "--seed", "1",
                                   "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json json = ParseJson(run.out);
  EXPECT_NE(json.at("exact_error").get<std::string>().find("too many bankroll amounts"), std::string::npos);
  EXPECT_TRUE(json.at("error_bound").is_null());
  EXPECT_TRUE(json.at("p_ruin").is_null());
  EXPECT_EQ(json.at("sessions"), 10'000);
}

TEST(SessionTest, StopRequestBeforeTheExactFiguresPrintsNothing) {
  const KenoTableFile table;
  const std::atomic<bool> interrupt{true};
  for (const char* threads : {"1", "4"}) {
    const CliRun run = RunInProcess({"session", "--paytable", table.Path(), "--bankroll", "100", "--bet", "1", "--games", "1000",
                                     "--sessions", "10000000", "--threads", threads, "--format", "json"},
                                    FormatSettings::UsEnglish(), &interrupt);
    EXPECT_EQ(run.status, quindo::cli::kExitInterrupted) << threads;
    EXPECT_EQ(run.err, "quindo-cli: stopped\n") << threads;
    EXPECT_EQ(run.out, "") << threads;
  }
}

}  // namespace
