#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/View.h"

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
// output; the open dialog answers with the file given on the command line;
// each progress point of a run calls a hook, through which a stop request
// reaches the engine as a click on Stop.
class ConsoleView : public NullView {
 public:
  using Row = std::array<std::string, 6>;

  explicit ConsoleView(MessageSink& messages) : messages_(messages) {}

  // Also runs the engine's PayoutfileChange when the editor's text changes.
  void Attach(KenoEngine& engine);
  // The open dialog's answer; nothing makes it cancel.
  void SetFileToOpen(std::optional<std::string> path) { fileToOpen_ = std::move(path); }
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
  void ClearPayTableEditor() override;
  void AppendPayTableLine(const std::string& line) override;
  std::vector<std::string> PayTableLines() override { return editor_; }
  void ShowMessage(const std::string& text) override { messages_.Write(text); }
  std::optional<std::string> ChooseFileToOpen(const FileDialogOptions&) override { return fileToOpen_; }
  void ProcessPendingEvents() override;

 private:
  MessageSink& messages_;
  KenoEngine* engine_ = nullptr;
  std::optional<std::string> fileToOpen_;
  std::function<void()> progressHook_;
  // Row 0, the header, exists from the start, as in the window.
  std::vector<Row> grid_ = std::vector<Row>(1);
  std::string payoutLabel_;
  std::vector<std::string> results_;
  std::vector<std::string> editor_;
};

}  // namespace cli
