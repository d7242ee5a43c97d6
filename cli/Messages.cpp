#include "cli/Messages.h"

#include <algorithm>

#include "cli/Cli.h"
#include "engine/Escape.h"

namespace quindo::cli {

void MessageSink::Write(const std::string& text) {
  const std::lock_guard lock(mutex_);
  if (text == last_) return;
  last_ = text;
  // A message of several lines (a list of bad records) keeps its lines.
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    if (end > start) err_ << "quindo-cli: " << text.substr(start, end - start) << '\n';
    start = end + 1;
  }
  err_ << std::flush;
}

int UsageFailure(std::ostream& err, const std::string& message) {
  err << "quindo-cli: " << EscapeControls(message) << '\n'
      << "Try 'quindo-cli --help' for more information.\n";
  return kExitUsage;
}

}  // namespace quindo::cli
