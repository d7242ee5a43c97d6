#pragma once

#include <mutex>
#include <ostream>
#include <string>

namespace quindo::cli {

// Where the messages of a run go on the console: each of their lines as a
// line of the error stream. A message that repeats the one before it is not
// written again (each thread's game says once per run that spots are
// missing). Shared by the threads of a run.
class MessageSink {
 public:
  explicit MessageSink(std::ostream& err) : err_(err) {}
  void Write(const std::string& text);

 private:
  std::mutex mutex_;
  std::ostream& err_;
  std::string last_;
};

// A usage error: its line (which may quote arguments with control
// characters) and the pointer to the help; returns the exit status of a
// usage error.
int UsageFailure(std::ostream& err, const std::string& message);

}  // namespace quindo::cli
