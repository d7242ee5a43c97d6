/*
 * Ties the window's controls to the engine and to the objects behind its pages. User actions go
 * through the connections made in ConnectHandlers to the engine; RunStateChanged, ResultsChanged
 * and ProgressPoint bring the controls back in line with it. Start-up has two stages: the
 * constructor, and FirstActivation once the window is up, which runs a single time. A run keeps
 * processing events, so the window stays live during it: controls that would disturb the run are
 * disabled, and a close is put off until it has ended.
 */
#include "ui/Form1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "Library/AtomicFile.h"
#include "Library/Hooks.h"
#include "engine/Escape.h"
#include "engine/Locale.h"
#include "engine/Presets.h"
#include "engine/ResultsCsv.h"
#include "paytable/PayTableButtons.h"
#include "ui/Growth.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/LinkLabel.h"
#include "ui/SpotBoard.h"
#include "ui/ThemeColours.h"

namespace quindo::ui {

namespace {

// The ancestor counts as within itself; a null widget is within nothing.
bool IsWithin(const QWidget* widget, const QWidget* ancestor) {
  return widget != nullptr && (widget == ancestor || ancestor->isAncestorOf(widget));
}

constexpr const char* kExportFilter = QT_TRANSLATE_NOOP("Files", "CSV files (*.csv)|*.csv|All files (*.*)|*.*");
constexpr const char* kExportExtension = "csv";
constexpr const char* kExportName = "quindo-results.csv";

}  // namespace

// The settings are first restored before ConnectHandlers, so that the controls they change do not
// set off the handlers connected there. The second restoring waits for FirstActivation.
TForm1::TForm1(Desktop& desktop, const FormatSettings& format, QSettings* settings, QWidget* parent)
    : QMainWindow(parent),
      controls_(BuildForm1(*this, format)),
      folders_(desktop),
      view_(controls_, *this, folders_, *this),
      engine_(view_),
      analysis_(controls_, engine_),
      sessions_(controls_, engine_),
      draws_(controls_.DrawsSheet, engine_),
      compare_(controls_.CompareSheet, engine_, sessions_, format) {
  ApplyFormatSettings(engine_.Game(), format);
  sessions_.ShowSetup(SessionSetup{});
  // The menus have to exist before the resize below, because DefaultSize adds the menu bar's
  // height.
  menus_ = BuildMenus(*this);
  move(kLeft, kTop);
  resize(DefaultSize());
  settings_.emplace(settings, SettingsTargets{*this, controls_, sessions_, folders_, recent_});
  settings_->Restore(false);
  ConnectHandlers();
  quindo::SetMessageHook([this](const std::string& text) { view_.ShowMessage(text); });
  quindo::SetProcessEventsHook([this] { view_.ProcessPendingEvents(); });
}

// The hooks are set for the whole program and capture this window, so they are emptied here,
// before view_ is destroyed.
TForm1::~TForm1() {
  quindo::SetProcessEventsHook({});
  quindo::SetMessageHook({});
}

// The menu bar above the pages adds its height, which keeps the pages'
// room.
QSize TForm1::DefaultSize() const { return {kWidth, kHeight + menuBar()->sizeHint().height()}; }

// Prefers the manual found relative to the program's folder. The fallback path is returned without
// a check that it exists; StaticText1Click tells the user when nothing opens.
QUrl TForm1::ManualAddress() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  const QString installed = programFolder.filePath(QStringLiteral(QUINDO_MANUAL_FROM_BINDIR));
  if (QFileInfo::exists(installed)) return QUrl::fromLocalFile(QDir::cleanPath(installed));
  return QUrl::fromLocalFile(QStringLiteral(QUINDO_SOURCE_MANUAL));
}

void TForm1::ConnectHandlers() {
  ConnectSetupBoxes();
  const Form1Controls& c = controls_;
  connect(c.KenoSetupBtn, &QPushButton::clicked, &handlers_, [this] { engine_.KenoSetupBtnClick(); });
  connect(c.LotomaniaSetupBtn, &QPushButton::clicked, &handlers_,
          [this] { engine_.LotomaniaSetupBtnClick(); });
  // The list goes back to its first item, which chooses no preset, so that
  // the same preset can be chosen again.
  connect(c.PresetBox, &QComboBox::activated, &handlers_, [this](int index) {
    // Item 2 applies Presets()[1]; item 0 applies nothing. Setting the index below does not come
    // back here, because activated is sent only for a choice by the user.
    if (index < 1 || index > static_cast<int>(Presets().size())) return;
    engine_.PresetClick(Presets()[static_cast<std::size_t>(index - 1)].Setup);
    controls_.PresetBox->setCurrentIndex(0);
  });
  c.StringGrid1->SetDrawCellHandler([this](int col, int row, const QRect& rect) {
    // The engine gets right and bottom as the edges just past the cell: left 10 and width 20 give
    // 30, where QRect::right() would give 29.
    engine_.StringGrid1DrawCell(col, row,
                                {rect.left(), rect.top(), rect.left() + rect.width(),
                                 rect.top() + rect.height()});
  });
  // The engine takes the selection first, so that the refresh asked for afterwards sees the new
  // spots.
  c.StringGrid1->SetSelectCellHandler([this](int col, int row) {
    const bool current = engine_.StringGrid1SelectCell(col, row);
    analysis_.RequestRefresh();
    return current;
  });
  ConnectTicketControls();
  c.StringGrid1->SetCellStateHandler([this](int col, int row) { return engine_.SpotCellAt(col, row); });
  connect(c.Play1Btn, &QPushButton::clicked, &handlers_, [this] { engine_.PlayBtnClick(); });
  connect(c.ClearBtn, &QPushButton::clicked, &handlers_, [this] { engine_.ClearBtnClick(); });
  connect(c.StopBtn, &QPushButton::clicked, &handlers_, [this] { engine_.StopBtnClick(); });
  ConnectPayTablePage();
  ConnectSessionsPage();
  c.StaticText1->SetClickHandler([this] { StaticText1Click(); });
  connect(c.ExportBtn, &QPushButton::clicked, &handlers_, [this] { ExportBtnClick(); });
  // Escape is the shortcut of the Game menu's Stop.
  ConnectMenus();
}

// The boxes pass a typed value on once typing is done, corrected into
// their range; a text that is not a number goes back to the box's value.
void TForm1::ConnectSetupBoxes() {
  for (IntSpinBox* box : {controls_.PoolEdit, controls_.DrawEdit, controls_.SpotEdit}) {
    connect(box, &QSpinBox::textChanged, &handlers_, [this] { engine_.PDSClick(); });
  }
}

void TForm1::ConnectPayTablePage() {
  const Form1Controls& c = controls_;
  connect(c.Payoutfile, &QPlainTextEdit::textChanged, &handlers_, [this] {
    engine_.PayoutfileChange();
    view_.PayTableTextChanged();
  });
  // The file is noted as recent only when loading reports success. The ticket controls are filled
  // from the engine in either case.
  connect(c.LoadBtn, &QPushButton::clicked, &handlers_, [this] {
    if (LoadBtnClick(engine_)) NoteRecentFile();
    ShowTicket();
  });
  connect(c.SaveBtn, &QPushButton::clicked, &handlers_, [this] {
    SaveBtnClick(engine_);
    NoteRecentFile();
  });
  connect(c.SaveAsBtn, &QPushButton::clicked, &handlers_, [this] {
    SaveAsBtnClick(engine_);
    NoteRecentFile();
  });
  connect(c.UseBtn, &QPushButton::clicked, &handlers_, [this] {
    UseBtnClick(engine_);
    ShowTicket();
  });
  // The signal covers the whole application, so TrackPageFocus sorts out the changes that concern
  // this window.
  connect(qApp, &QApplication::focusChanged, &handlers_,
          [this](QWidget*, QWidget* now) { TrackPageFocus(now); });
}

void TForm1::ConnectSessionsPage() {
  const Form1Controls& c = controls_;
  connect(c.AnalyseBtn, &QPushButton::clicked, &handlers_, [this] { sessions_.Analyse(); });
  connect(c.SimulateBtn, &QPushButton::clicked, &handlers_, [this] { sessions_.Simulate(); });
  connect(c.FindBankrollBtn, &QPushButton::clicked, &handlers_, [this] { sessions_.FindBankroll(); });
  connect(c.SessionStopBtn, &QPushButton::clicked, &handlers_, [this] { StopRun(); });
  connect(c.SessionExportBtn, &QPushButton::clicked, &handlers_, [this] { sessions_.Export(); });
  // The Sessions and Draws pages catch up with the engine when they come into view, rather than at
  // each change made on another page.
  connect(c.PageControl1, &QTabWidget::currentChanged, &handlers_, [this] {
    if (controls_.PageControl1->currentWidget() == controls_.SessionsSheet) sessions_.Shown();
    if (controls_.PageControl1->currentWidget() == controls_.DrawsSheet) draws_.Shown();
  });
}

void TForm1::ConnectTicketControls() {
  const Form1Controls& c = controls_;
  connect(c.SpotGroupBox, &QComboBox::currentIndexChanged, &handlers_,
          [this](int group) { engine_.SetSpotGroup(group); });
  connect(c.WaysGrid, &QTableWidget::itemChanged, &handlers_, [this](QTableWidgetItem* item) { WaysGridChanged(item); });
  connect(c.RegionBox, &QComboBox::currentIndexChanged, &handlers_, [this](int item) {
    // Item 0 means no region bet and item n is the region with value n - 1; ShowTicket does the
    // reverse.
    engine_.SetRegionBet(item == 0 ? std::nullopt : std::optional<Region>(static_cast<Region>(item - 1)));
    analysis_.RequestRefresh();
  });
}

// Checks the edited cell, then reads the whole row again, so that the engine gets the complete
// list of ways and not a single change. Every cell of the row has to hold an item, since the items
// are used unchecked.
void TForm1::WaysGridChanged(QTableWidgetItem* item) {
  const QString text = item->text().trimmed();
  // An empty cell is valid and means no bet on that way.
  bool ok = text.isEmpty();
  if (!ok) {
    const double bet = locale().toDouble(text, &ok);
    // Zero, negative amounts and amounts above kMaxPayTableNumber are refused like text that is no
    // number: a beep, and the cell is emptied.
    ok = ok && bet > 0 && bet <= static_cast<double>(kMaxPayTableNumber);
  }
  if (!ok) {
    view_.Beep();
    // Emptying the cell would otherwise send itemChanged and enter this method again.
    const QSignalBlocker blocker(controls_.WaysGrid);
    item->setText(QString());
  }
  std::vector<WayBet> ways;
  for (int k = 0; k < kTicketWayColumns; ++k) {
    const QString bet = controls_.WaysGrid->item(0, k)->text().trimmed();
    // Column k stands for k + 1 groups: a 2 typed in the third column becomes the way {3, 2}.
    if (!bet.isEmpty()) ways.push_back({k + 1, static_cast<extended>(locale().toDouble(bet))});
  }
  engine_.SetTicketWays(ways);
  analysis_.RequestRefresh();
}

// Carries the engine's ticket into the ways row and the region box, the opposite direction of
// their handlers. The signals are blocked meanwhile; otherwise the first cell emptied would send a
// half-filled row back to the engine as the new ticket.
void TForm1::ShowTicket() {
  const TicketBet ticket = engine_.Ticket();
  {
    const QSignalBlocker blocker(controls_.WaysGrid);
    for (int k = 0; k < kTicketWayColumns; ++k) controls_.WaysGrid->item(0, k)->setText(QString());
    for (const WayBet& way : ticket.Ways) {
      // A way with more groups than the row has columns has no cell and is not shown.
      if (way.Groups <= kTicketWayColumns) {
        controls_.WaysGrid->item(0, way.Groups - 1)->setText(locale().toString(static_cast<double>(way.Bet)));
      }
    }
  }
  const QSignalBlocker blocker(controls_.RegionBox);
  controls_.RegionBox->setCurrentIndex(ticket.RegionBet ? static_cast<int>(*ticket.RegionBet) + 1 : 0);
}

// Calls the engine only when the focus crosses the edge of the pay table page; moving between two
// controls of the page calls nothing.
void TForm1::TrackPageFocus(QWidget* now) {
  // Focus leaving the program (null) or going to another window, such as a dialog, does not count
  // as leaving the page, and lastFocus_ keeps its value.
  if (now == nullptr || now->window() != this) return;
  const bool wasOnPage = IsWithin(lastFocus_, controls_.PayTableSheet);
  const bool isOnPage = IsWithin(now, controls_.PayTableSheet);
  // Set before the engine is called, so that a focus change during those calls is compared with
  // the new widget.
  lastFocus_ = now;
  if (isOnPage && !wasOnPage) engine_.PayTableSheetEnter();
  if (wasOnPage && !isOnPage) engine_.PayTableSheetExit();
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FirstActivation();
  // The theme changed: the window's palette follows the application's.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
    ApplyThemeColours(controls_);
  }
  return QMainWindow::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first showing sets the size; a later one keeps what the user made of it.
  if (!placed_) {
    placed_ = true;
    // Where the window system reports a frame, the outer size is the one
    // given; without one (offscreen), the client area is.
    const QSize frame = frameGeometry().size() - geometry().size();
    // A frame that adds 10 by 40 pixels makes the client area that much smaller than
    // DefaultSize(), so the outer size comes out as DefaultSize().
    if (frame.isValid() && !frame.isNull()) resize(DefaultSize() - frame);
  }
  // A window system that never activates the window (no window manager)
  // still gets its start-up step once the window is up.
  QTimer::singleShot(0, &handlers_, [this] { FirstActivation(); });
}

// The first of the two example folders that exists wins, looked up relative to the program's
// folder; without either, the program's folder itself is used.
QString TForm1::PayTableFolder(const QString& programFolder) {
  const QDir program(programFolder);
  for (const QString& examples : {QStringLiteral("examples"), QStringLiteral(QUINDO_EXAMPLES_FROM_BINDIR)}) {
    const QString folder = QDir::cleanPath(program.filePath(examples));
    if (QFileInfo(folder).isDir()) return folder;
  }
  return programFolder;
}

// Reached from the activation event and from the timer in showEvent, whichever comes first. The
// flag is set before the work, so that an activation arriving during it finds the step taken.
void TForm1::FirstActivation() {
  if (activated_) return;
  activated_ = true;
  engine_.FormActivate();
  engine_.SetOpenDialogFolder(PayTableFolder(QCoreApplication::applicationDirPath()).toStdString());
  // The window is at its first size: the pages grow from there.
  for (QWidget* content : {controls_.ResultsContent, controls_.SessionsContent}) GrowingContent::KeepSizeAsBuilt(content);
  settings_->Restore(true);
  // The exchange empties pendingFile_ before the file is opened, so it is opened once.
  if (!pendingFile_.isEmpty()) OpenPayTableFile(std::exchange(pendingFile_, QString()));
}

void TForm1::StaticText1Click() {
  const QUrl guide = ManualAddress();
  if (view_.OpenWebAddress(guide.toString().toStdString())) return;
  view_.ShowMessage(QCoreApplication::translate("Form1",
                                                "Cannot open the user guide: no web browser or other program "
                                                "for it was found. The guide is the file %1.")
                        .arg(QDir::toNativeSeparators(guide.toLocalFile()))
                        .toStdString());
}

void TForm1::ExportBtnClick() {
  analysis_.Settle();
  const std::optional<std::string> path = view_.ChooseFileToSave(
      {QCoreApplication::translate("Files", kExportFilter).toStdString(), kExportExtension, {},
       exportFile_.empty() ? kExportName : exportFile_});
  if (!path) return;
  const std::error_code error = WriteFileAtomically(*path, ResultsCsv(analysis_.Report()));
  if (error) {
    view_.ShowMessage(QCoreApplication::translate("Form1", "Cannot export the results to \"%1\": %2")
                          .arg(QString::fromStdString(EscapeControls(*path)), QString::fromStdString(error.message()))
                          .toStdString());
    return;
  }
  // Only a successful export changes the name proposed next time.
  exportFile_ = *path;
}

void TForm1::StopRun() {
  if (engine_.RunInProgress()) engine_.RequestStop();
}

// Without a run the settings are saved and the window closes. During a run the event is refused
// and closeAfterRun_ is set; RunStateChanged closes the window again once the run ends, and that
// second pass comes through the first branch and saves the settings.
void TForm1::closeEvent(QCloseEvent* event) {
  if (!engine_.RunInProgress()) {
    settings_->Save();
    QMainWindow::closeEvent(event);
    return;
  }
  // The run is somewhere inside this call's stack: stop it, and close once
  // it has unwound.
  closeAfterRun_ = true;
  engine_.RequestStop();
  event->ignore();
}

// Called with true as a run starts and with false as it ends. StopBtn is not in the list of
// disabled controls, so it stays usable, and SessionStopBtn is enabled only during the run.
void TForm1::RunStateChanged(bool running) {
  const Form1Controls& c = controls_;
  for (QWidget* control : std::initializer_list<QWidget*>{
           c.PoolEdit, c.DrawEdit, c.SpotEdit, c.KenoSetupBtn, c.LotomaniaSetupBtn, c.StringGrid1,
           c.RandomFill, c.Play1Btn, c.ClearBtn, c.LoadBtn, c.UseBtn, c.ExportBtn, c.BankrollEdit,
           c.BetEdit, c.SessionGamesEdit, c.SessionCountEdit, c.SessionRandomSpots, c.AnalyseBtn,
           c.SimulateBtn, c.WinGoalEdit, c.StopLossEdit, c.RuinTargetEdit, c.FindBankrollBtn, c.PresetBox,
           static_cast<QWidget*>(compare_.CompareBtn())}) {
    control->setEnabled(!running);
  }
  c.SessionStopBtn->setEnabled(running);
  sessions_.EnableExport();
  // Typing in the editor during a run would make leaving the page rebuild
  // the setup under the run.
  c.Payoutfile->setReadOnly(running);
  if (running) {
    c.RunProgress->setValue(0);
    return;
  }
  // Outside a run the bar is empty.
  c.RunProgress->reset();
  analysis_.Refresh();
  sessions_.RequestRefresh();
  // The zero timer leaves the closing to the event loop instead of doing it inside this call,
  // which the run's own code may still be waiting on.
  if (closeAfterRun_) QTimer::singleShot(0, this, &QWidget::close);
}

// The ticket controls are filled at once, while the analysis and the sessions are only asked to
// refresh.
void TForm1::ResultsChanged() {
  ShowTicket();
  analysis_.RequestRefresh();
  sessions_.RequestRefresh();
}

void TForm1::ProgressPoint() {
  const std::int64_t length = engine_.RunLength();
  // Without a length there is no share to show, and the division below would fail.
  if (length <= 0) return;
  const std::int64_t done = std::clamp<std::int64_t>(engine_.RunProgress(), 0, length);
  // Multiplying first keeps the fraction: 250 of 1000 with a maximum of 100 gives 25, while
  // dividing first would give 0 until the very end.
  controls_.RunProgress->setValue(static_cast<int>(done * controls_.RunProgress->maximum() / length));
}

}  // namespace quindo::ui
