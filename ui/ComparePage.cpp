/*
 * Builds the page that compares pay tables and keeps its results current. A click on Compare reads
 * the session and the files, computes the odds at once and shows them, then starts a thread that
 * adds the session figures to a copy of the comparison. When the thread ends, the copy replaces
 * the shown comparison and the page is drawn again. Widgets and shown_ are touched only in the
 * window's thread; the worker shares just the copy and a stop flag with it. At most one worker
 * exists, so the earlier one is stopped before another starts.
 */
#include "ui/ComparePage.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QThread>
#include <filesystem>
#include <cstdlib>
#include <optional>

#include "engine/ComparisonText.h"
#include "engine/KenoEngine.h"
#include "paytable/ComparedFiles.h"
#include "paytable/PayTableButtons.h"
#include "ui/CompareChart.h"
#include "ui/Fonts.h"
#include "ui/SessionsPage.h"

namespace quindo::ui {

namespace {

constexpr int kContentWidth = 820;
constexpr int kGridWidth = 788;
constexpr int kGridTop = 96;
constexpr int kRowHeight = 18;
constexpr int kGridRows = 6;
constexpr int kChartWidth = 460;
constexpr int kChartHeight = 230;

// The title broken at the blank nearest its middle, where it has one.
QString InTwoLines(QString title) {
  qsizetype best = -1;
  for (qsizetype i = title.indexOf(QLatin1Char(' ')); i >= 0; i = title.indexOf(QLatin1Char(' '), i + 1)) {
    // Both sides are doubled to stay in whole numbers. In "Best of all", 11 characters, the blanks
    // at 4 and 7 both give 3; the strict comparison keeps the first, so the break falls after
    // "Best".
    if (best < 0 || std::abs(2 * i - title.size()) < std::abs(2 * best - title.size())) best = i;
  }
  if (best >= 0) title[best] = QLatin1Char('\n');
  return title;
}

QTableWidget* AddGrid(QWidget* parent) {
  const ComparisonCells header = ComparisonHeader();
  // One column more than the model's header has: column 0 holds the pay table's name, so cell c of
  // the model stands in column c + 1.
  auto* grid = Named(new QTableWidget(0, static_cast<int>(header.size()) + 1, parent), "CompareGrid");
  // Room for six rows under a header two rows high, 18 * (6 + 2) = 144 pixels, plus the frame and
  // 16 pixels.
  grid->setGeometry(16, kGridTop, kGridWidth, kRowHeight * (kGridRows + 2) + 2 * grid->frameWidth() + 16);
  grid->setFont(UiFont(Face::MsSansSerif, 11, false));
  grid->horizontalHeader()->setFont(UiFont(Face::MsSansSerif, 11, true));
  // Two lines of header, so that the columns are as narrow as their figures.
  grid->horizontalHeader()->setFixedHeight(2 * kRowHeight);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->verticalHeader()->hide();
  grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QCoreApplication::translate("Form1", "Pay table")));
  for (std::size_t col = 0; col < header.size(); ++col) {
    const QString title = QString::fromStdString(header[col]);
    grid->setHorizontalHeaderItem(static_cast<int>(col) + 1, new QTableWidgetItem(InTwoLines(title)));
  }
  grid->resizeColumnsToContents();
  return grid;
}

QString Joined(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << QString::fromStdString(line);
  return joined.join(QLatin1Char('\n'));
}

}  // namespace

ComparePage::ComparePage(QWidget* sheet, KenoEngine& engine, SessionsPage& sessions, const FormatSettings& format)
    : engine_(engine), sessions_(sessions), format_(format) {
  QScrollArea* scroll = nullptr;
  QWidget* content = Named(AddScrolledContent(sheet, "CompareScroll", scroll), "CompareContent");

  auto* filesLbl = Named(new QLabel(QCoreApplication::translate(
                                        "Form1", "Pay tables to compare (none: the default tables of the pool and draw of Play)"),
                                    content),
                         "CompareFilesLbl");
  filesLbl->move(16, 12);
  filesLbl->adjustSize();
  fileList_ = Named(new QListWidget(content), "CompareFileList");
  fileList_->setGeometry(16, 32, 560, 56);
  fileList_->setFont(UiFont(Face::MsSansSerif, 11, false));
  addBtn_ = AddButton(content, "CompareAddBtn", QCoreApplication::translate("Form1", "Add file..."), {592, 32, 100, 25});
  removeBtn_ = AddButton(content, "CompareRemoveBtn", QCoreApplication::translate("Form1", "Remove"), {592, 64, 100, 25});
  compareBtn_ = AddButton(content, "CompareBtn", QCoreApplication::translate("Form1", "Compare"), {704, 32, 100, 25});
  // The file buttons as wide as their texts in the window's language.
  const int fileButtons = std::max({100, addBtn_->sizeHint().width(), removeBtn_->sizeHint().width()});
  addBtn_->resize(fileButtons, 25);
  removeBtn_->resize(fileButtons, 25);
  // Follows the widened buttons: at a width of 130 it moves to 592 + 130 + 12 = 734.
  compareBtn_->move(592 + fileButtons + 12, 32);
  grid_ = AddGrid(content);
  sessionLbl_ = AddTextLabel(content, "CompareSessionLbl", {16, grid_->geometry().bottom() + 6, kGridWidth, 18}, false);
  const int chartTop = sessionLbl_->geometry().bottom() + 6;
  chart_ = Named(new CompareChart(content), "CompareChart");
  chart_->setGeometry(16, chartTop, kChartWidth, kChartHeight);
  notesLbl_ = AddTextLabel(content, "CompareNotesLbl", {16 + kChartWidth + 12, chartTop, kGridWidth - kChartWidth - 12, kChartHeight}, true);
  // The chart and the notes beside it end lowest, so the chart's bottom sets the height of the
  // content.
  content->setMinimumSize(kContentWidth, chart_->geometry().bottom() + 16);
  SetScrolledContent(scroll, content);

  Describe(filesLbl);
  // handlers_ is the context of these connections: they end with the page, even if a button
  // outlives it.
  QObject::connect(addBtn_, &QPushButton::clicked, &handlers_, [this] { AddBtnClick(); });
  QObject::connect(removeBtn_, &QPushButton::clicked, &handlers_, [this] { RemoveBtnClick(); });
  QObject::connect(compareBtn_, &QPushButton::clicked, &handlers_, [this] { CompareBtnClick(); });
}

void ComparePage::Describe(QLabel* filesLbl) {
  // Names arrive already translated; descriptions are translated here.
  const auto describe = [](QWidget* control, const QString& name, const char* description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(QCoreApplication::translate("quindo::ui::Accessibility", description));
  };
  filesLbl->setBuddy(fileList_);
  describe(fileList_, filesLbl->text(), "The pay table files compared, in their order");
  describe(addBtn_, addBtn_->text(), "Asks for a pay table file to compare");
  describe(removeBtn_, removeBtn_->text(), "Takes the selected file off the list");
  describe(compareBtn_, compareBtn_->text(),
           "Compares every number of spots of the files with the session of the Sessions page");
  describe(grid_, QCoreApplication::translate("quindo::ui::Accessibility", "Comparison"), "A row for each pay table and number of spots, the best of each table first");
  describe(chart_, QCoreApplication::translate("quindo::ui::Accessibility", "Return against hit frequency"),
           "A mark for each row of the grid: its hit frequency across, its return up");
}

// The thread must have ended before worker_ is destroyed: destroying a running QThread aborts the
// program.
ComparePage::~ComparePage() { StopWorker(); }

void ComparePage::AddBtnClick() {
  FileDialogOptions options;
  options.Filter = QCoreApplication::translate("Files", kPayTableOpenFilter).toStdString();
  options.DefaultExtension = kPayTableOpenExtension;
  options.StartFolder = engine_.OpenDialogFolder();
  // A cancelled dialog gives no path and leaves the list as it was.
  if (const std::optional<std::string> path = engine_.View().ChooseFileToOpen(options)) AddFile(*path);
}

void ComparePage::AddFile(const std::string& path) {
  // Paths are compared as text, letter by letter.
  if (std::find(files_.begin(), files_.end(), path) != files_.end()) return;
  // files_ and fileList_ grow and shrink together: row i of the list is files_[i], which
  // RemoveBtnClick relies on.
  files_.push_back(path);
  // Named without its folder, as FileLbl names a file; the whole path in its tool tip.
  auto* item = new QListWidgetItem(QString::fromStdString(std::filesystem::path(path).filename().string()));
  item->setToolTip(QString::fromStdString(path));
  fileList_->addItem(item);
}

void ComparePage::RemoveBtnClick() {
  const int row = fileList_->currentRow();
  // The current row is -1 when the list has none.
  if (row < 0 || row >= static_cast<int>(files_.size())) return;
  files_.erase(files_.begin() + row);
  // takeItem hands the item over to the caller, who has to delete it.
  delete fileList_->takeItem(row);
}

void ComparePage::CompareBtnClick() {
  // Read before anything changes: with unusable fields the earlier comparison stays, and a thread
  // at work on it goes on.
  const SessionsPage::FieldsRead session = sessions_.ReadFields();
  if (!session.Setup) {
    engine_.View().ShowMessage(session.Error);
    return;
  }
  std::vector<ComparedTable> tables;
  std::vector<std::string> problems;
  const GameState& game = engine_.State();
  // The default tables stand in only for an empty list, not for files that all failed to read.
  if (files_.empty()) {
    tables.push_back(DefaultTables(game.PoolSize, game.DrawSize));
    tables.back().Name = QCoreApplication::translate("Form1", "Default tables").toStdString();
  }
  for (const std::string& path : files_) {
    // Regular files only, as "Load... " reads them: the window does not wait on a FIFO.
    ComparedFile file = ReadComparedFile(path, game, InputKinds::FilesOnly);
    // Bad records do not by themselves rule a file out: they are reported, and the table, if there
    // is one, is still compared.
    for (const std::string* text : {&file.BadRecords, &file.Error}) {
      if (!text->empty()) problems.push_back(*text);
    }
    if (!file.Table) continue;
    // Named as FileLbl names a file, without its folder.
    file.Table->Name = std::filesystem::path(path).filename().string();
    tables.push_back(std::move(*file.Table));
  }
  if (!problems.empty()) engine_.View().ShowMessage(Joined(problems).toStdString());
  // With no table left, the earlier comparison and its thread are not disturbed.
  if (tables.empty()) return;
  // The earlier thread is given up before shown_ changes, so that its figures cannot replace the
  // new comparison.
  StopWorker();
  shown_ = CompareOdds(tables, *session.Setup);
  // The odds are on the page before the slower session figures are begun.
  ShowComparison();
  StartWorker();
}

// The thread works on its own copy, so the page can go on reading shown_ without a lock. The
// thread's function holds shared pointers to the copy and the flag, which keep both alive while it
// runs.
void ComparePage::StartWorker() {
  working_ = std::make_shared<Comparison>(shown_);
  stop_ = std::make_shared<std::atomic<bool>>(false);
  worker_.reset(QThread::create([comparison = working_, stop = stop_] {
    // An exception that left the thread's function would end the program; running out of memory is
    // noted in the copy instead, where WorkerDone finds it.
    try {
      AddSessionFigures(*comparison, stop.get());
    } catch (const std::bad_alloc&) {
      comparison->Stopped = true;
    }
  }));
  // workerContext_ belongs to the window's thread, so the handler runs there and may touch
  // widgets.
  QObject::connect(worker_.get(), &QThread::finished, &workerContext_, [this] {
    // The end of a stopped thread can still be waiting in the event queue when worker_ is already
    // empty or holds a newer thread. An empty or still running worker_ is therefore passed over.
    if (worker_ && worker_->isFinished()) WorkerDone();
  });
  // Stands until ShowComparison writes the session line again.
  ShowText(sessionLbl_, QCoreApplication::translate("Form1", "Working out the session figures..."));
  worker_->start();
}

// A thread that StopWorker stopped ends here no more: one that stopped by
// itself ran out of memory, and the rows keep no session figures.
void ComparePage::WorkerDone() {
  // The finished signal comes shortly before the thread is really over; the wait makes it right to
  // destroy the thread and read its copy.
  worker_->wait();
  worker_.reset();
  const bool outOfMemory = working_->Stopped;
  // The copy is taken whole or not at all, so partly worked out figures are never shown.
  if (!outOfMemory) shown_ = std::move(*working_);
  working_.reset();
  // Needed after a failure too, to replace the line that says the figures are being worked out.
  ShowComparison();
  if (outOfMemory) {
    engine_.View().ShowMessage(
        QCoreApplication::translate("Form1", "Not enough memory for the session figures of the comparison").toStdString());
  }
}

// Raises the flag and blocks until the thread ends, so the window waits as long as
// AddSessionFigures takes to notice it. The copy is dropped, and shown_ stays as it was. Does
// nothing when no thread is at work.
void ComparePage::StopWorker() {
  if (!worker_) return;
  *stop_ = true;
  worker_->wait();
  worker_.reset();
  working_.reset();
}

// Rebuilds grid, labels and chart from shown_ alone. It runs twice for a comparison that
// completes: with the odds, and again with the session figures.
void ComparePage::ShowComparison() {
  // Removes the old rows together with their items, which the table owns.
  grid_->setRowCount(0);
  std::vector<std::string> notes;
  for (std::size_t g = 0; g < shown_.Games.size(); ++g) {
    const ComparedGame& game = shown_.Games[g];
    const QString name = QString::fromStdString(game.Name);
    for (std::size_t r = 0; r < game.Rows.size(); ++r) {
      const int row = grid_->rowCount();
      grid_->insertRow(row);
      grid_->setItem(row, 0, new QTableWidgetItem(name));
      // The cells are asked for by game and row index within the whole comparison.
      const ComparisonCells cells = ComparisonRowCells(shown_, {g, r}, format_);
      for (std::size_t col = 0; col < cells.size(); ++col) {
        auto* item = new QTableWidgetItem(QString::fromStdString(cells[col]));
        // The last column is aligned left, the ones before it right, so that their figures line
        // up.
        item->setTextAlignment(col + 1 == cells.size() ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(row, static_cast<int>(col) + 1, item);
      }
    }
    // The title in front tells which game a note belongs to, since the notes of all games share
    // one label.
    for (const std::string& note : ComparedGameNotes(game)) notes.push_back(ComparedGameTitle(game) + ": " + note);
  }
  grid_->resizeColumnsToContents();
  // The best line goes in front of the notes, whatever the games added.
  notes.insert(notes.begin(), ComparisonBestLine(shown_, format_));
  ShowText(sessionLbl_, QString::fromStdString(ComparisonSessionLine(shown_.Session, format_)));
  ShowText(notesLbl_, Joined(notes));
  chart_->Show(shown_, format_);
}

}  // namespace quindo::ui
