#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <iostream>
#include <sstream>
#include <string_view>
#include <system_error>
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

// Writes text to standard output; 0, or the errno of the write that failed.
int WriteAll(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return close(STDOUT_FILENO) == 0 ? 0 : errno;
}

// The output goes out in one piece at the end, so that a failed write is
// seen with its own errno. A reader that has gone (a closed pipe) ends the
// program quietly: by SIGPIPE as a rule, or, where the caller ignores that
// signal, with status 1.
int WriteOutput(const std::string& text, int status) {
  const int error = WriteAll(text);
  if (error == 0) return status;
  if (error != EPIPE) {
    std::cerr << "quindo-cli: cannot write output: " << std::generic_category().message(error)
              << '\n';
  }
  return quindo::cli::kExitUnwritableOutput;
}

}  // namespace

int main(int argc, char** argv) {
  // As the window's QApplication does: the C library's locale from the
  // environment. Only the format settings read it.
  std::setlocale(LC_ALL, "");
  CatchInterrupt();
  quindo::cli::CliEnvironment environment;
  environment.format = quindo::cli::FormatSettingsFromLocale();
  environment.showProgress = isatty(STDERR_FILENO) == 1;
  environment.interrupt = &interrupted;
  environment.defaultThreads =
      static_cast<std::int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  std::ostringstream out;
  const int status = quindo::cli::RunCli({argv + 1, argv + argc}, out, std::cerr, environment);
  return WriteOutput(out.str(), status);
}
