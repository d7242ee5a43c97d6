#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// A multi-line text box addressed as a list of lines, as the engine writes
// its results log and the pay table editor.
namespace quindo::ui {

class LinesEdit : public QPlainTextEdit {
 public:
  explicit LinesEdit(QWidget* parent = nullptr);

  void ClearLines();
  void AppendLine(const QString& line);
  // Replaces line index; missing lines before it are added empty.
  void SetLine(int index, const QString& line);
  int LineCount() const;
  // The text read as lines: a final line break ends the last line and
  // starts no new one, so typed text and appended lines read back alike.
  QStringList TextLines() const;

 private:
  // Appending to an empty document fills its one block instead of adding one.
  bool hasLines_ = false;
};

}  // namespace quindo::ui
