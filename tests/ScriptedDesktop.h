#pragma once

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "ui/Desktop.h"

namespace quindo {

// A desktop that never blocks: file dialogs take the answers queued in
// advance (an empty answer, or none left, cancels), questions too (none
// left answers No), messages, questions, beeps and opened addresses are
// recorded.
class ScriptedDesktop : public quindo::ui::Desktop {
 public:
  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  std::vector<quindo::ui::FileRequest> openRequests;
  std::vector<quindo::ui::FileRequest> saveRequests;
  QStringList messages;
  std::deque<bool> questionAnswers;
  QStringList questions;
  std::vector<QUrl> openedUrls;
  // Whether a program takes the addresses opened.
  bool urlsOpen = true;
  int beeps = 0;

  void Message(QWidget*, const QString& text) override { messages.append(text); }
  bool Question(QWidget*, const QString& text) override {
    questions.append(text);
    if (questionAnswers.empty()) return false;
    const bool answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
  }
  std::optional<QString> FileToOpen(QWidget*, const quindo::ui::FileRequest& request) override {
    openRequests.push_back(request);
    return Take(openAnswers);
  }
  std::optional<QString> FileToSave(QWidget*, const quindo::ui::FileRequest& request) override {
    saveRequests.push_back(request);
    return Take(saveAnswers);
  }
  void Beep() override { ++beeps; }
  bool OpenUrl(const QUrl& url) override {
    openedUrls.push_back(url);
    return urlsOpen;
  }

 private:
  static std::optional<QString> Take(std::deque<QString>& answers) {
    if (answers.empty()) return std::nullopt;
    const QString answer = answers.front();
    answers.pop_front();
    if (answer.isEmpty()) return std::nullopt;
    return answer;
  }
};

}  // namespace quindo
