#pragma once

#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/HeadlessView.h"

namespace quindo::cli {

// Where the engine's modal messages go on the console: each of their lines
// as a line of the error stream. A message that repeats the one before it is
// not written again (each thread's engine asks once per run for missing
// spots). Shared by the views of all threads of a run.
class MessageSink {
 public:
  explicit MessageSink(std::ostream& err) : err_(err) {}
  void Write(const std::string& text);

 private:
  std::mutex mutex_;
  std::ostream& err_;
  std::string last_;
};

// The window's controls as the console keeps them: the results log holds
// its lines for the output (the rest of what the command line prints comes
// from the report); messages go to the sink; each progress point of a run
// calls a hook, where the caller may ask the engine to stop.
class ConsoleView : public HeadlessView {
 public:
  explicit ConsoleView(MessageSink& messages) : messages_(messages) {}

  void SetProgressHook(std::function<void()> hook) { progressHook_ = std::move(hook); }

  const std::vector<std::string>& Results() const { return results_; }

  void ClearResults() override { results_.clear(); }
  void AppendResultLine(const std::string& line) override { results_.push_back(line); }
  void SetResultLine(std::int32_t index, const std::string& line) override;
  void ShowMessage(const std::string& text) override { messages_.Write(text); }
  void ProcessPendingEvents() override;

 private:
  MessageSink& messages_;
  std::function<void()> progressHook_;
  std::vector<std::string> results_;
};

}  // namespace quindo::cli
