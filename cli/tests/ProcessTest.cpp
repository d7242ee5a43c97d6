// The quindo-cli executable in a process of its own: exit statuses as a
// shell sees them, the locale of the environment, output that cannot be
// written, and Ctrl-C during a long run.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "cli/tests/CliTestSupport.h"

using namespace quindo;

extern char** environ;

namespace {

struct Process {
  pid_t pid = -1;
  std::filesystem::path out;
  std::filesystem::path err;
};

// How a process is started: extra "NAME=value" variables before the
// inherited ones, where its standard output goes (a temporary file unless
// stdoutPath or stdoutFd says otherwise), and a limit of its address space
// in KiB (ulimit -v) unless 0.
struct Launch {
  std::vector<std::string> environment;
  std::string stdoutPath;
  int stdoutFd = -1;
  long addressSpaceKiB = 0;
};

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> all = extra;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view inherited(*entry);
    const auto name = inherited.substr(0, inherited.find('=') + 1);
    if (std::none_of(extra.begin(), extra.end(), [&](const std::string& e) {
          return e.starts_with(name);
        })) {
      all.emplace_back(inherited);
    }
  }
  return all;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

constexpr int kCreate = O_WRONLY | O_CREAT | O_TRUNC;

Process Start(const std::vector<std::string>& args, const std::string& name,
              const Launch& launch = {}) {
  Process process;
  const auto folder = std::filesystem::temp_directory_path();
  const std::string stem = "quindo-cli-" + name + "-" + std::to_string(getpid());
  process.out = folder / (stem + ".out");
  process.err = folder / (stem + ".err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (launch.stdoutFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, launch.stdoutFd, 1);
  } else {
    const std::string target =
        launch.stdoutPath.empty() ? process.out.string() : launch.stdoutPath;
    posix_spawn_file_actions_addopen(&actions, 1, target.c_str(), kCreate, 0600);
  }
  posix_spawn_file_actions_addopen(&actions, 2, process.err.c_str(), kCreate, 0600);
  std::vector<std::string> all = {QUINDO_CLI_EXECUTABLE};
  if (launch.addressSpaceKiB > 0) {
    all.insert(all.begin(), {"/bin/sh", "-c",
                             "ulimit -v " + std::to_string(launch.addressSpaceKiB) + " && exec \"$0\" \"$@\""});
  }
  all.insert(all.end(), args.begin(), args.end());
  std::vector<std::string> environment = EnvironmentWith(launch.environment);
  EXPECT_EQ(posix_spawn(&process.pid, all[0].c_str(), &actions, nullptr, Pointers(all).data(),
                        Pointers(environment).data()),
            0);
  posix_spawn_file_actions_destroy(&actions);
  return process;
}

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

CliRun Finish(const Process& process) {
  int wstatus = 0;
  waitpid(process.pid, &wstatus, 0);
  CliRun run;
  run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  run.out = Slurp(process.out);
  run.err = Slurp(process.err);
  std::filesystem::remove(process.out);
  std::filesystem::remove(process.err);
  return run;
}

CliRun RunCliProcess(const std::vector<std::string>& args, const Launch& launch = {}) {
  return Finish(Start(args, "run", launch));
}

TEST(ProcessTest, ExitStatusesReachTheShell) {
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"--version"}, 0},
      {{"odds", "--format", "csv"}, 0},
      {{"odds", "--pool", "200"}, 2},
      {{"play", "--games", "5", "--frobnicate"}, 2},
      {{"odds", "--paytable", "/nonexistent/quindo.pay"}, 1},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCliProcess(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back() << "\n" << run.err;
    // A usage error adds the line that points to --help.
    EXPECT_EQ(Lines(run.err).size(), c.status == 0 ? 0u : c.status == 2 ? 2u : 1u) << run.err;
  }
}

// Whole lines of the text output as glibc's locales format them, with
// setlocale(LC_ALL, "") as in the window. fr_FR groups digits with a narrow
// no-break space (U+202F); ja_JP writes the yen as U+FFE5.
TEST(ProcessTest, TextFollowsTheLocaleOfTheEnvironment) {
  const struct {
    const char* locale;
    const char* kenoTop;     // odds: the 10-catch row of 80/20/10
    const char* lotoTop;     // odds --pool 100 --draw 50 --spots 20: the 20-catch row
    const char* variance;    // ... and its variance
    const char* rowOfFile;   // odds --spots 4 with a 1234.5 payout: the 4-catch row
  } cases[] = {
      {"C", "     10   0.00000011  8911711  $810,155.56          $0.09",
       "     20   0.00000009  11372636  $541,554.09          $0.05", "Variance: 53,299.9197",
       "      4   0.00306339   326  $1,234.50          $3.78"},
      {"de_DE.UTF-8", "     10   0,00000011  8911711  810.155,56 €         0,09 €",
       "     20   0,00000009  11372636  541.554,09 €         0,05 €", "Variance: 53.299,9197",
       "      4   0,00306339   326  1.234,50 €         3,78 €"},
      {"pt_BR.UTF-8", "     10   0,00000011  8911711  R$ 810.155,56        R$ 0,09",
       "     20   0,00000009  11372636  R$ 541.554,09        R$ 0,05", "Variance: 53.299,9197",
       "      4   0,00306339   326  R$ 1.234,50        R$ 3,78"},
      {"fr_FR.UTF-8", "     10   0,00000011  8911711  810\u202f155,56 €         0,09 €",
       "     20   0,00000009  11372636  541\u202f554,09 €         0,05 €",
       "Variance: 53\u202f299,9197",
       "      4   0,00306339   326  1\u202f234,50 €         3,78 €"},
      // The yen has no decimals: an amount keeps the cents it has.
      {"ja_JP.UTF-8", "     10   0.00000011  8911711  \uffe5810,155.56          \uffe50.09",
       "     20   0.00000009  11372636  \uffe5541,554.09          \uffe50.05", "Variance: 53,299.9197",
       "      4   0.00306339   326  \uffe51,234.5          \uffe53.78"},
  };
  const auto table = std::filesystem::temp_directory_path() /
                     ("quindo-cli-locale-" + std::to_string(getpid()) + ".pay");
  std::ofstream(table) << "4 4 1234.5\n";
  for (const auto& c : cases) {
    const Launch launch{{std::string("LC_ALL=") + c.locale}, {}, -1};
    const CliRun keno = RunCliProcess({"odds"}, launch);
    ASSERT_EQ(keno.status, 0) << c.locale << keno.err;
    EXPECT_EQ(Lines(keno.out)[12], c.kenoTop) << c.locale;
    const CliRun loto =
        RunCliProcess({"odds", "--pool", "100", "--draw", "50", "--spots", "20"}, launch);
    const auto lines = Lines(loto.out);
    ASSERT_GE(lines.size(), 29u) << c.locale << loto.err;
    EXPECT_EQ(lines[22], c.lotoTop) << c.locale;
    EXPECT_EQ(lines[27], c.variance) << c.locale;
    const CliRun file =
        RunCliProcess({"odds", "--spots", "4", "--paytable", table.string()}, launch);
    EXPECT_EQ(file.err, "") << c.locale;
    EXPECT_EQ(Lines(file.out)[6], c.rowOfFile) << c.locale;
  }
  std::filesystem::remove(table);
  // The speed of a run: one decimal separator, thousands grouped.
  const Launch german{{"LC_ALL=de_DE.UTF-8"}, {}, -1};
  const CliRun play = RunCliProcess({"play", "--games", "300000", "--threads", "2"}, german);
  ASSERT_EQ(play.status, 0) << play.err;
  EXPECT_EQ(Lines(play.out)[0], "300.000 Games played");
  EXPECT_TRUE(std::regex_match(Lines(play.out)[2],
                               std::regex(R"([0-9]{1,3}(\.[0-9]{3})*,[0-9] games/second)")))
      << Lines(play.out)[2];
}

TEST(ProcessTest, OutputThatCannotBeWrittenIsAnError) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"odds"}, {"--help"}, {"play", "--games", "100"}}) {
    const CliRun run = RunCliProcess(args, {{"LC_ALL=C"}, "/dev/full", -1});
    EXPECT_EQ(run.status, 1) << args[0];
    EXPECT_EQ(run.err, "quindo-cli: cannot write output: No space left on device\n") << args[0];
  }
}

// A reader that has gone: the program ends quietly, by SIGPIPE as standard
// tools do, or with status 1 where SIGPIPE is ignored.
TEST(ProcessTest, ClosedPipeEndsQuietly) {
  for (const bool ignored : {false, true}) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    close(fds[0]);
    // Ignored signals stay ignored in the started program.
    const auto previous = std::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
    const Process process = Start({"odds"}, "pipe", {{}, {}, fds[1]});
    std::signal(SIGPIPE, previous);
    close(fds[1]);
    const CliRun run = Finish(process);
    EXPECT_EQ(run.status, ignored ? 1 : 128 + SIGPIPE);
    EXPECT_EQ(run.err, "");
  }
}

// Ctrl-C in a run of 10^12 games, or of 10^8 sessions once their exact
// figures are done, on one thread and on four: the run ends soon (progress
// points come on the clock as well; 10 s only guards against a run that
// ignores it), prints the games or sessions played and exits with 130.
TEST(ProcessTest, InterruptStopsARunAndPrintsItsResults) {
  // Whole-dollar prizes: the exact figures take a moment even in a sanitizer
  // build on a loaded machine, so that the Ctrl-C reaches the simulation.
  const auto table = std::filesystem::temp_directory_path() /
                     ("quindo-cli-dollars-" + std::to_string(getpid()) + ".pay");
  std::ofstream(table) << "10 5 2\n10 6 20\n10 7 150\n10 8 1000\n10 9 5000\n10 10 100000\n";
  const struct {
    std::vector<std::string> args;
    const char* played;
    long double all;
  } runs[] = {
      {{"play", "--pool", "100", "--draw", "50", "--spots", "20", "--games", "1000000000000"}, "games_played", 1e12L},
      {{"session", "--paytable", table.string(), "--bankroll", "10", "--bet", "1", "--games", "100", "--sessions",
        "100000000"},
       "sessions", 1e8L},
  };
  for (const auto& r : runs) {
    for (const char* threads : {"1", "4"}) {
      std::vector<std::string> args = r.args;
      args.insert(args.end(), {"--threads", threads, "--format", "json"});
      const Process process = Start(args, "sigint");
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      kill(process.pid, SIGINT);
      const auto sent = std::chrono::steady_clock::now();
      const CliRun run = Finish(process);
      EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(10)) << threads;
      EXPECT_EQ(run.status, 130) << args[0] << threads << run.err;
      const long double played = ParseJson(run.out).at(r.played).get<long double>();
      EXPECT_GT(played, 20) << args[0] << threads;
      EXPECT_LT(played, r.all) << args[0] << threads;
      EXPECT_EQ(run.err, "quindo-cli: stopped; the results so far follow\n") << args[0] << threads;
    }
  }
  std::filesystem::remove(table);
}

// Under a limit of the address space (ulimit -v) as on a small machine: a
// one-game session from a large bankroll needs little memory; one whose
// exact figures need more than there is is simulated instead and says
// why; and where the system
// cannot start every thread (each takes its stack and its memory arena),
// the runs play on fewer with the same results, or say in one line that
// memory ran out: never an abort.
TEST(ProcessTest, UnderAMemoryLimitNothingAborts) {
  if (QUINDO_CLI_SANITIZED) GTEST_SKIP() << "the address sanitizer's shadow memory takes no address space limit";
  const Launch limited{{"LC_ALL=C"}, {}, -1, 200'000};
  const CliRun small = RunCliProcess({"session", "--bankroll", "39000", "--bet", "1", "--games", "1"}, limited);
  EXPECT_EQ(small.status, 0) << small.err;
  // A game loses any amount of cents up to the bet: a law of twenty million amounts.
  const std::vector<std::string> large = {"session", "--spots", "3", "--bankroll", "200000", "--bet",
                                          "200000", "--games", "1"};
  const CliRun refused = RunCliProcess(large, limited);
  EXPECT_EQ(refused.status, 0) << refused.err;
  EXPECT_NE(refused.out.find("No exact figures: not enough memory for the exact figures.\n"), std::string::npos)
      << refused.out;
  EXPECT_NE(refused.out.find("10,000 sessions simulated."), std::string::npos) << refused.out;
  EXPECT_EQ(RunCliProcess(large).status, 0);
  const std::vector<std::string> runs[] = {
      {"play", "--games", "5000000", "--seed", "3", "--format", "json"},
      {"session", "--bankroll", "100", "--bet", "1", "--games", "100", "--sessions", "200000", "--seed", "3",
       "--format", "csv"},
  };
  for (std::vector<std::string> args : runs) {
    args.insert(args.end(), {"--threads", "1"});
    const CliRun one = RunCliProcess(args);
    args.back() = "15";
    const CliRun many = RunCliProcess(args, limited);
    // The threads that started may leave too little memory for the rest
    // of the run (each holds its stack and its arena, which depends on
    // when they start): then the run says so in one line and prints nothing.
    if (many.status == 1) {
      EXPECT_EQ(many.out, "") << args[0];
      EXPECT_EQ(many.err, "quindo-cli: not enough memory for the " + std::string(args[0] == "play" ? "games" : "session") + "\n");
      continue;
    }
    ASSERT_EQ(many.status, 0) << args[0] << many.err;
    EXPECT_EQ(many.err, "") << args[0];
    if (args[0] == "play") {
      const Json manyJson = ParseJson(many.out);
      const Json oneJson = ParseJson(one.out);
      EXPECT_EQ(manyJson.at("catch_counts"), oneJson.at("catch_counts"));
      EXPECT_EQ(manyJson.at("total_payout"), oneJson.at("total_payout"));
    } else {
      EXPECT_EQ(many.out, one.out);
    }
  }
}

// Ctrl-C while the exact figures of a session are worked out (about four
// seconds in an optimised build, far longer in a sanitizer build): they
// stop, nothing is printed and the status is 130.
TEST(ProcessTest, InterruptStopsTheExactFiguresOfASession) {
  const auto table = std::filesystem::temp_directory_path() /
                     ("quindo-cli-keno-" + std::to_string(getpid()) + ".pay");
  std::ofstream(table) << "10 5 2\n10 6 20\n10 7 150\n10 8 1000\n10 9 5000\n10 10 100000\n";
  const Process process = Start({"session", "--paytable", table.string(), "--bankroll", "10000", "--bet", "1",
                                 "--games", "100000"},
                                "sigint-session");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(process.pid, SIGINT);
  const CliRun run = Finish(process);
  std::filesystem::remove(table);
  EXPECT_EQ(run.status, 130) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "quindo-cli: stopped\n");
}

}  // namespace
