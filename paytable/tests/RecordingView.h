#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tests/HeadlessView.h"

namespace quindo {

// A view that keeps the pay table editor's lines, the messages shown and the
// file label, answers the file dialogs and questions from a script and
// records what they were asked.
class RecordingView : public HeadlessView {
 public:
  void ClearPayTableEditor() override { editor.clear(); }
  void AppendPayTableLine(const std::string& line) override { editor.push_back(line); }
  std::vector<std::string> PayTableLines() const override { return editor; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::string& question) override {
    questions.push_back(question);
    return answerYes;
  }
  void SetLabelText(ViewLabel label, const std::string& text) override {
    if (label == ViewLabel::FileLbl) fileLabel = text;
  }
  std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) override {
    openOptions = options;
    return openAnswer;
  }
  std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) override {
    saveOptions = options;
    return saveAnswer;
  }

  std::vector<std::string> editor;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool answerYes = false;
  std::string fileLabel;
  std::optional<std::string> openAnswer;
  std::optional<std::string> saveAnswer;
  std::optional<FileDialogOptions> openOptions;
  std::optional<FileDialogOptions> saveOptions;
};

}  // namespace quindo
