#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

#include "cli/Cli.h"
#include "cli/Locale.h"

namespace {

std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) { interrupted.store(true); }

// The first Ctrl-C stops a run at its next progress point; a second one
// ends the program at once.
void CatchInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  CatchInterrupt();
  cli::CliEnvironment environment;
  environment.format = cli::FormatSettingsFromLocale();
  environment.showProgress = isatty(STDERR_FILENO) == 1;
  environment.interrupt = &interrupted;
  environment.defaultThreads =
      static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  const int status = cli::RunCli({argv + 1, argv + argc}, std::cout, std::cerr, environment);
  std::cout.flush();
  return status;
}
