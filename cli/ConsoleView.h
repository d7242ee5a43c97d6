#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/HeadlessView.h"

namespace cli {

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

// The window's controls as the console keeps them: the payout grid and its
// label, the results log and the pay table editor hold their text for the
// output; each progress point of a run calls a hook, where the caller may
// ask the engine to stop.
class ConsoleView : public HeadlessView {
 public:
  using Row = std::array<std::string, 6>;

  explicit ConsoleView(MessageSink& messages) : messages_(messages) {}

  void SetProgressHook(std::function<void()> hook) { progressHook_ = std::move(hook); }

  const std::vector<Row>& Grid() const { return grid_; }
  const std::string& PayoutLabel() const { return payoutLabel_; }
  const std::vector<std::string>& Results() const { return results_; }

  void SetPayoutGridRowCount(std::int32_t rows) override;
  void SetPayoutGridCell(std::int32_t col, std::int32_t row, const std::string& text) override;
  void SetLabelText(ViewLabel label, const std::string& text) override;
  void ClearResults() override { results_.clear(); }
  void AppendResultLine(const std::string& line) override { results_.push_back(line); }
  void SetResultLine(std::int32_t index, const std::string& line) override;
  void ClearPayTableEditor() override { editor_.clear(); }
  void AppendPayTableLine(const std::string& line) override { editor_.push_back(line); }
  std::vector<std::string> PayTableLines() const override { return editor_; }
  void ShowMessage(const std::string& text) override { messages_.Write(text); }
  void ProcessPendingEvents() override;

 private:
  MessageSink& messages_;
  std::function<void()> progressHook_;
  // Row 0, the header, exists from the start, as in the window.
  std::vector<Row> grid_ = std::vector<Row>(1);
  std::string payoutLabel_;
  std::vector<std::string> results_;
  std::vector<std::string> editor_;
};

}  // namespace cli
