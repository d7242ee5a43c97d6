#pragma once

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Format.h"

// quindo-cli as a function of its arguments and surroundings, so that tests
// run it in the process.
namespace quindo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitUnreadableFile = 1;
inline constexpr int kExitUnwritableOutput = 1;
inline constexpr int kExitOutOfMemory = 1;
inline constexpr int kExitUsage = 2;
// The run ended before all its games were played (and not by Ctrl-C).
inline constexpr int kExitRunEndedEarly = 3;
// Ctrl-C stopped the run; its results so far were printed (a session's
// exact figures stopped print nothing). 128 + SIGINT, as a shell reports a
// program that SIGINT ended.
inline constexpr int kExitInterrupted = 130;

struct CliEnvironment {
  // Money and number formats of the text output.
  FormatSettings format = FormatSettings::UsEnglish();
  // The error stream is a terminal: long runs show their progress there.
  bool showProgress = false;
  // Set when the user presses Ctrl-C.
  const std::atomic<bool>* interrupt = nullptr;
  // Threads of a run without --threads.
  std::int32_t defaultThreads = 1;
};

// args without the program name; returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment);

}  // namespace quindo::cli
