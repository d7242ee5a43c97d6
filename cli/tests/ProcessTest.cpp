// The quindo-cli executable in a process of its own: exit statuses as a
// shell sees them, and Ctrl-C during a long run.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "cli/tests/CliTestSupport.h"

extern char** environ;

namespace {

struct Process {
  pid_t pid = -1;
  std::filesystem::path out;
  std::filesystem::path err;
};

Process Start(const std::vector<std::string>& args, const std::string& name) {
  Process process;
  const auto folder = std::filesystem::temp_directory_path();
  const std::string stem = "quindo-cli-" + name + "-" + std::to_string(getpid());
  process.out = folder / (stem + ".out");
  process.err = folder / (stem + ".err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, process.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, process.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> all = {QUINDO_CLI_EXECUTABLE};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  EXPECT_EQ(posix_spawn(&process.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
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
    const CliRun run = Finish(Start(c.args, "status"));
    EXPECT_EQ(run.status, c.status) << c.args.back() << "\n" << run.err;
    EXPECT_EQ(Lines(run.err).size(), c.status == 0 ? 0u : 1u) << run.err;
  }
}

TEST(ProcessTest, InterruptStopsARunAndPrintsItsResults) {
  const Process process =
      Start({"play", "--games", "1000000000000", "--threads", "2", "--format", "json"}, "sigint");
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  kill(process.pid, SIGINT);
  const CliRun run = Finish(process);
  EXPECT_EQ(run.status, 0) << run.err;
  const long double played = JsonValue(run.out, "games_played");
  EXPECT_GT(played, 20);
  EXPECT_LT(played, 1e12L);
  EXPECT_NE(run.err.find("stopped"), std::string::npos);
}

}  // namespace
