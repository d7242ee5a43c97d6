/*
 * Carries out the engine's view calls on Qt widgets, converting its strings, rectangles and
 * colours on the way. During a run, replaced result lines and redraws of the spot board are held
 * back, and ProcessPendingEvents shows them at a limited rate. RunStateChanged switches this mode
 * and shows what is left at the end. For the pay table editor the view keeps a copy of what the
 * engine wrote, so it can tell when the text has been edited. Dialogs go through the desktop
 * object, and the observer is told of changed results and of a run's progress.
 */
#include "ui/QtView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "ui/Desktop.h"
#include "ui/FileDialogFilter.h"
#include "ui/Fonts.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/SpotBoard.h"

namespace quindo::ui {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QColor Colour(Rgb rgb) { return {rgb.Red, rgb.Green, rgb.Blue}; }

// Right and Bottom lie just outside the cell: Left 10 and Right 30 make a width of 20, covering
// pixels 10 to 29.
QRect Rect(const CellRect& rect) {
  return {rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top};
}

FileRequest ToRequest(const FileDialogOptions& options) {
  FileRequest request;
  request.Filter = Text(QtFileDialogFilter(options.Filter));
  request.DefaultSuffix = Text(options.DefaultExtension);
  // Turns ".txt" into "txt"; a suffix without the dot stays as it is.
  if (request.DefaultSuffix.startsWith(QLatin1Char('.'))) request.DefaultSuffix.remove(0, 1);
  request.StartFolder = Text(options.StartFolder);
  request.ProposedName = Text(options.ProposedName);
  return request;
}

std::optional<std::string> ToPath(const std::optional<QString>& path) {
  if (!path) return std::nullopt;
  return path->toStdString();
}

}  // namespace

QtView::QtView(const Form1Controls& controls, QWidget& window, Desktop& desktop,
               RunObserver& observer)
    : controls_(controls), window_(window), desktop_(desktop), observer_(observer) {
  // Both PerformanceCounter and the pacing of a run read this clock, so it has to be running
  // before either is used.
  clock_.start();
}

IntSpinBox* QtView::Box(SpinBox box) const {
  switch (box) {
    case SpinBox::PoolEdit:
      return controls_.PoolEdit;
    case SpinBox::DrawEdit:
      return controls_.DrawEdit;
    case SpinBox::SpotEdit:
      return controls_.SpotEdit;
    case SpinBox::GamesPerSpots:
      // Leaves the switch for the return below it, so that every path gives a box.
      break;
  }
  return controls_.GamesPerSpots;
}

std::string QtView::SpinBoxText(SpinBox box) const { return Box(box)->text().toStdString(); }

std::int32_t QtView::SpinBoxValue(SpinBox box) const { return Box(box)->TextValue(); }

void QtView::ShowSpinBoxValue(SpinBox box, std::int32_t value) {
  // Without the blocker, setValue would signal a change as if the user had made it.
  const QSignalBlocker blocker(Box(box));
  Box(box)->setValue(value);
}

bool QtView::RandomFillChecked() const { return controls_.RandomFill->isChecked(); }

// Gives -1 when no button of the group is checked.
std::int32_t QtView::GamesToPlayIndex() const { return controls_.NbrgamesItems->checkedId(); }

void QtView::SetPayoutGridRowCount(std::int32_t rows) {
  // The engine counts the header as row 0, while the table's row count leaves it out: 5 rows here
  // are 4 in the table. A count of 0 must not become -1.
  controls_.Payoutgrid->setRowCount(std::max(rows - 1, 0));
  observer_.ResultsChanged();
}

void QtView::SetPayoutGridCell(std::int32_t col, std::int32_t row, const std::string& text) {
  QTableWidget* grid = controls_.Payoutgrid;
  // A row equal to rowCount is valid because of the header: with 4 table rows, 0 to 4 can be
  // written. Cells outside the grid are ignored.
  if (col < 0 || col >= grid->columnCount() || row < 0 || row > grid->rowCount()) return;
  observer_.ResultsChanged();
  if (row == 0) {
    grid->horizontalHeaderItem(col)->setText(Text(text));
    return;
  }
  QTableWidgetItem* item = grid->item(row - 1, col);
  // A cell has no item until it is first written; the grid owns the item once it is set.
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row - 1, col, item);
  }
  item->setText(Text(text));
}

void QtView::FillSpotCell(const CellRect& rect, Rgb fill, Rgb outline) {
  QPainter* painter = controls_.StringGrid1->Painter();
  if (painter == nullptr) return;
  const QRect cell = Rect(rect);
  painter->fillRect(cell, Colour(fill));
  painter->setPen(QPen(Colour(outline), 1));
  painter->setBrush(Qt::NoBrush);
  // A rectangle drawn with a pen one pixel wide reaches one pixel further right and down than its
  // size, so it is made smaller to stay inside the cell.
  painter->drawRect(cell.adjusted(0, 0, -1, -1));
}

void QtView::WriteSpotCellText(const CellRect& rect, std::int32_t dx, std::int32_t dy,
                               const std::string& text, bool bold) {
  QPainter* painter = controls_.StringGrid1->Painter();
  if (painter == nullptr) return;
  QFont font = controls_.StringGrid1->font();
  font.setBold(bold);
  painter->setFont(font);
  painter->setPen(Qt::black);
  const QFontMetrics metrics(font);
  // drawText takes the baseline, whereas the engine's offsets give the top of the text; the ascent
  // makes up the difference.
  painter->drawText(QPoint(rect.Left + dx, rect.Top + dy + metrics.ascent()), Text(text));
}

void QtView::RedrawSpotGrid() {
  if (running_) {
    spotGridPending_ = true;
  } else {
    controls_.StringGrid1->Redraw();
  }
}

void QtView::SetLabelText(ViewLabel label, const std::string& text) {
  QLabel* target = label == ViewLabel::FileLbl ? controls_.FileLbl : controls_.PayoutTableLbl;
  target->setText(Text(text));
  target->adjustSize();
  // No file yet: nothing to show, nor to read out.
  if (label == ViewLabel::FileLbl) target->setVisible(!text.empty());
}

void QtView::ClearResults() {
  // Lines still held back belong to the old results and would otherwise turn up in the cleared box
  // at the next showing.
  pendingLines_.clear();
  controls_.Memo1->ClearLines();
  observer_.ResultsChanged();
}

// Goes in at once even during a run; only replaced lines wait.
void QtView::AppendResultLine(const std::string& line) { controls_.Memo1->AppendLine(Text(line)); }

void QtView::SetResultLine(std::int32_t index, const std::string& line) {
  if (running_) {
    // A later text for the same index takes the place of the earlier one, so a line rewritten many
    // times between two showings costs one write.
    pendingLines_[index] = Text(line);
  } else {
    controls_.Memo1->SetLine(index, Text(line));
  }
}

namespace {

// While the engine writes the pay table editor: what it writes is the table
// in use, so the line that says the text is edited goes.
class PayTableWriting {
 public:
  // Setting the flag for the object's lifetime makes PayTableTextChanged ignore the change signals
  // that the engine's own writing causes.
  PayTableWriting(bool& writing, QLabel& edited) : writing_(writing), edited_(edited) {
    writing_ = true;
  }
  ~PayTableWriting() {
    writing_ = false;
    edited_.hide();
  }
  // A copy would clear the flag when destroyed, while the original was still writing.
  PayTableWriting(const PayTableWriting&) = delete;
  PayTableWriting& operator=(const PayTableWriting&) = delete;

 private:
  bool& writing_;
  QLabel& edited_;
};

}  // namespace

void QtView::ClearPayTableEditor() {
  const PayTableWriting writing(writingPayTable_, *controls_.EditedLbl);
  controls_.Payoutfile->ClearLines();
  shownPayTable_.clear();
  shownPayTableLines_ = 0;
}

void QtView::AppendPayTableLine(const std::string& line) {
  const PayTableWriting writing(writingPayTable_, *controls_.EditedLbl);
  const QString text = Text(line);
  controls_.Payoutfile->AppendLine(text);
  // The break goes before every line but the first, as toPlainText joins them. Counting lines
  // rather than testing for empty text keeps an empty first line: "" and then "a" give a break
  // followed by "a".
  if (shownPayTableLines_++ > 0) shownPayTable_ += QLatin1Char('\n');
  shownPayTable_ += text;
}

void QtView::PayTableTextChanged() {
  // Comparing at each line the engine writes would cost a large table's
  // text for every line.
  if (writingPayTable_) return;
  // Compares whole texts, so the label goes away again when the user undoes an edit.
  controls_.EditedLbl->setVisible(controls_.Payoutfile->toPlainText() != shownPayTable_);
}

std::vector<std::string> QtView::PayTableLines() const {
  std::vector<std::string> lines;
  for (const QString& line : controls_.Payoutfile->TextLines()) lines.push_back(line.toStdString());
  return lines;
}

void QtView::ShowPage(Page page) {
  QWidget* sheet = controls_.PayTableSheet;
  switch (page) {
    case Page::Introduction:
      sheet = controls_.TabSheet1;
      break;
    case Page::Play:
      sheet = controls_.TabSheet2;
      break;
    case Page::Results:
      sheet = controls_.ResultsSheet;
      break;
    case Page::PayTable:
      break;
  }
  controls_.PageControl1->setCurrentWidget(sheet);
}

void QtView::SetStopButtonVisible(bool visible) { controls_.StopBtn->setVisible(visible); }

void QtView::BringStopButtonToFront() { controls_.StopBtn->raise(); }

void QtView::SetBusyCursor(bool busy) {
  // Override cursors stack, so setting one twice would need two restores; the flag keeps the calls
  // in pairs.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtView::ShowMessage(const std::string& text) {
  // The arithmetic units break their lines with a bare CR.
  QString shown = Text(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  desktop_.Message(&window_, shown);
}

bool QtView::AskYesNo(const std::string& question) {
  return desktop_.Question(&window_, Text(question));
}

void QtView::Beep() { desktop_.Beep(); }

std::optional<std::string> QtView::ChooseFileToOpen(const FileDialogOptions& options) {
  return ToPath(desktop_.FileToOpen(&window_, ToRequest(options)));
}

std::optional<std::string> QtView::ChooseFileToSave(const FileDialogOptions& options) {
  return ToPath(desktop_.FileToSave(&window_, ToRequest(options)));
}

void QtView::ProcessPendingEvents() {
  const std::int64_t now = clock_.nsecsElapsed();
  // A lastShown_ of 0 means nothing has been shown in this run yet, so the first call shows at
  // once. After that the gap is a second's nanoseconds divided by the rate: 10 shows a second
  // would give 100,000,000.
  if (running_ && (lastShown_ == 0 || now - lastShown_ >= 1'000'000'000 / kShowsPerSecond)) {
    ShowRunProgress();
    observer_.ProgressPoint();
    lastShown_ = now;
  }
  // Happens on each call, shown progress or not, so that the window keeps responding. Handlers for
  // clicks and keys run inside it, so the caller's state may have changed on return.
  QCoreApplication::processEvents();
}

void QtView::ShowRunProgress() {
  for (const auto& [index, line] : pendingLines_) controls_.Memo1->SetLine(index, line);
  pendingLines_.clear();
  // Calls the board directly, since RedrawSpotGrid would only set the flag again while running_ is
  // true.
  if (spotGridPending_) controls_.StringGrid1->Redraw();
  spotGridPending_ = false;
}

std::int64_t QtView::PerformanceCounter() const { return clock_.nsecsElapsed(); }

// Has to match the nanoseconds of PerformanceCounter: a difference of 250,000,000 is a quarter of
// a second.
std::int64_t QtView::PerformanceFrequency() const { return 1'000'000'000; }

std::string QtView::ProgramFolder() const {
  return QCoreApplication::applicationDirPath().toStdString();
}

bool QtView::OpenWebAddress(const std::string& address) { return desktop_.OpenUrl(QUrl(Text(address))); }

void QtView::RunStateChanged(bool running) {
  // The last lines and redraw may still be waiting for their turn. They are shown before the
  // observer hears of the end, so it finds the final results in place.
  if (!running) ShowRunProgress();
  running_ = running;
  lastShown_ = 0;
  observer_.RunStateChanged(running);
}

}  // namespace quindo::ui
