/*
 * Edits a plain text document line by line, one text block to a line. An empty document still
 * holds one block, so hasLines_ tells an appended empty line from no line at all.
 */
#include "ui/LinesEdit.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quindo::ui {

LinesEdit::LinesEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void LinesEdit::ClearLines() {
  clear();
  hasLines_ = false;
}

void LinesEdit::AppendLine(const QString& line) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  if (hasLines_ || !document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(line);
  hasLines_ = true;
}

void LinesEdit::SetLine(int index, const QString& line) {
  while (LineCount() <= index) AppendLine(QString());
  QTextCursor cursor(document()->findBlockByNumber(index));
  // The selection stops before the block's separator, so the insertion replaces the line's text
  // and leaves its neighbours apart.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(line);
}

int LinesEdit::LineCount() const {
  return hasLines_ || !document()->isEmpty() ? document()->blockCount() : 0;
}

QStringList LinesEdit::TextLines() const {
  const QString text = toPlainText();
  if (text.isEmpty()) return {};
  QStringList lines = text.split(QLatin1Char('\n'));
  if (text.endsWith(QLatin1Char('\n'))) lines.removeLast();
  return lines;
}

}  // namespace quindo::ui
