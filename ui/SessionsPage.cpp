#include "ui/SessionsPage.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>

#include <new>

#include "Library/AtomicFile.h"
#include "engine/Escape.h"
#include "engine/KenoEngine.h"
#include "ui/MoneyText.h"
#include "ui/SessionCharts.h"

namespace quindo::ui {

// What the thread leaves: the figures, or that memory ran out.
struct SessionsPage::WorkerResult {
  SessionAnalysis Analysis;
  bool OutOfMemory = false;
};

namespace {

constexpr const char* kExportFilter = QT_TRANSLATE_NOOP("Files", "CSV files (*.csv)|*.csv|All files (*.*)|*.*");
constexpr const char* kExportExtension = "csv";
constexpr const char* kExportName = "quindo-sessions.csv";
// The charts draw at most this many bars and points.
constexpr std::size_t kChartBars = 60;
constexpr std::size_t kChartPoints = 400;
constexpr const char* kOutOfMemory = QT_TRANSLATE_NOOP("Sessions", "Not enough memory for the exact figures of this session");
constexpr const char* kWorkingNote = QT_TRANSLATE_NOOP("Sessions", "Working out the exact figures of this session\u2026");

QString Text(const std::string& text) { return QString::fromStdString(text); }

void SetCell(QTableWidget* grid, int row, int col, const QString& text) {
  QTableWidgetItem* item = grid->item(row, col);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, col, item);
  }
  item->setText(text);
}

// Why a field holds no amount of money, with an example in the format;
// reason is marked in the context "Sessions" and has the places %1 (the
// text) and %2 (the example).
std::string NotMoney(const char* reason, const QString& text, const FormatSettings& format) {
  return QCoreApplication::translate("Sessions", reason)
      .arg(QString::fromStdString(EscapeControls(text.toStdString())),
           QString::fromStdString(FormatMoney(1234.5L, format)))
      .toStdString();
}

bool SameSession(const SessionSetup& a, const SessionSetup& b) {
  return a.BankrollCents == b.BankrollCents && a.BetCents == b.BetCents && a.Games == b.Games;
}

QString Money(std::int64_t cents, const FormatSettings& format) {
  return Text(FormatMoney(static_cast<extended>(cents) / 100, format));
}

}  // namespace

SessionsPage::SessionsPage(const Form1Controls& controls, KenoEngine& engine)
    : controls_(controls), engine_(engine) {
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { CheckGame(); });
}

SessionsPage::~SessionsPage() {
  if (worker_) worker_->wait();
}

bool SessionsPage::Subject::operator==(const Subject& other) const {
  return Game == other.Game && SameSession(Setup, other.Setup);
}

SessionsPage::FieldsRead SessionsPage::ReadFields() const {
  const FormatSettings& format = engine_.Format();
  const std::optional<std::int64_t> bankroll = ParseMoneyCents(controls_.BankrollEdit->text(), format);
  if (!bankroll) return {std::nullopt, NotMoney(QT_TRANSLATE_NOOP("Sessions", "The bankroll \"%1\" is not an amount of money such as %2 (at most two decimals)"),
                                                  controls_.BankrollEdit->text(), format)};
  const std::optional<std::int64_t> bet = ParseMoneyCents(controls_.BetEdit->text(), format);
  if (!bet) return {std::nullopt, NotMoney(QT_TRANSLATE_NOOP("Sessions", "The bet \"%1\" is not an amount of money such as %2 (at most two decimals)"),
                                             controls_.BetEdit->text(), format)};
  const SessionSetup setup{*bankroll, *bet, controls_.SessionGamesEdit->value()};
  std::string error = SessionSetupError(setup);
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {setup, {}};
}

void SessionsPage::ShowSetup(const SessionSetup& setup) {
  controls_.BankrollEdit->setText(Money(setup.BankrollCents, engine_.Format()));
  controls_.BetEdit->setText(Money(setup.BetCents, engine_.Format()));
  controls_.SessionGamesEdit->setValue(static_cast<int>(setup.Games));
}

bool SessionsPage::TakeFields() {
  const FieldsRead read = ReadFields();
  if (!read.Setup) {
    engine_.View().ShowMessage(read.Error);
    return false;
  }
  if (!analysed_ || !SameSession(*analysed_, *read.Setup)) tally_.reset();
  analysed_ = read.Setup;
  ShowSetup(*analysed_);
  return true;
}

void SessionsPage::Analyse() {
  if (!TakeFields()) return;
  WantExact();
  ShowReport();
}

void SessionsPage::Simulate() {
  if (!TakeFields()) return;
  CheckGame();
  WantExact();
  tally_.reset();
  ShowReport();
  SessionPlayOptions options;
  options.Sessions = controls_.SessionCountEdit->value();
  options.NewSpotsPerSession = controls_.SessionRandomSpots->isChecked();
  options.RandomFill = controls_.RandomFill->isChecked();
  SessionRun run = engine_.PlaySessions(*analysed_, options);
  if (!run.Error.empty()) {
    engine_.View().ShowMessage(run.Error);
    return;
  }
  if (run.End == KenoEngine::RunEnd::MissingSpots) return;
  tally_ = std::move(run.Tally);
  ShowReport();
}

void SessionsPage::Export() {
  Shown();
  Settle();
  const std::optional<std::string> path = engine_.View().ChooseFileToSave(
      {QCoreApplication::translate("Files", kExportFilter).toStdString(), kExportExtension, {},
       exportFile_.empty() ? kExportName : exportFile_});
  if (!path) return;
  const std::error_code error = WriteFileAtomically(*path, SessionCsv(report_));
  if (error) {
    engine_.View().ShowMessage(
        QCoreApplication::translate("Sessions", "Cannot export the sessions to \"%1\": %2")
            .arg(QString::fromStdString(EscapeControls(*path)), QString::fromStdString(error.message()))
            .toStdString());
    return;
  }
  exportFile_ = *path;
}

void SessionsPage::RequestRefresh() {
  if (!refreshTimer_.isActive()) refreshTimer_.start();
}

void SessionsPage::Shown() { CheckGame(); }

void SessionsPage::Settle() {
  while (worker_) {
    worker_->wait();
    WorkerDone();
  }
}

bool SessionsPage::InView() const {
  return controls_.PageControl1->currentWidget() == controls_.SessionsSheet;
}

SessionsPage::GameKey SessionsPage::CurrentGame() const {
  const GameState& state = engine_.State();
  GameKey key{state.PoolSize, state.DrawSize, state.SpotCount, {}};
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    key.Payouts.push_back(state.PayTable[state.SpotCount][k].Payout);
  }
  return key;
}

// A setup step half-way or a run of games going on asks again once it ends.
void SessionsPage::CheckGame() {
  refreshTimer_.stop();
  if (engine_.SetupInProgress() || engine_.RunInProgress() || engine_.State().PoolSize == 0) return;
  GameKey now = CurrentGame();
  if (now != game_) {
    game_ = std::move(now);
    tally_.reset();
  }
  if (InView() && !ExactCurrent()) {
    WantExact();
    ShowReport();
  }
}

bool SessionsPage::ExactCurrent() const {
  return analysed_ && exactOf_ && *exactOf_ == Subject{CurrentGame(), *analysed_};
}

// Before the first analysis the page takes the fields where they hold a
// session.
void SessionsPage::WantExact() {
  if (!analysed_) analysed_ = ReadFields().Setup.value_or(SessionSetup{});
  if (!ExactCurrent() && !worker_) StartWorker();
}

// A setup step half-way asks again once it ends.
void SessionsPage::StartWorker() {
  if (engine_.SetupInProgress()) return;
  working_ = {CurrentGame(), *analysed_};
  workerResult_ = std::make_shared<WorkerResult>();
  worker_.reset(QThread::create([state = engine_.State(), setup = *analysed_, result = workerResult_] {
    try {
      result->Analysis = AnalyzeSession(state, setup);
    } catch (const std::bad_alloc&) {
      result->OutOfMemory = true;
    }
  }));
  QObject::connect(worker_.get(), &QThread::finished, &workerContext_, [this] {
    if (worker_ && worker_->isFinished()) WorkerDone();
  });
  worker_->start();
  EnableExport();
}

void SessionsPage::EnableExport() {
  controls_.SessionExportBtn->setEnabled(!engine_.RunInProgress() && !Working());
}

// The figures wanted may have changed meanwhile: then they are worked out next.
void SessionsPage::WorkerDone() {
  worker_->wait();
  worker_.reset();
  const bool outOfMemory = workerResult_->OutOfMemory;
  exact_ = std::move(workerResult_->Analysis);
  // Out of memory, the session has no exact figures, said once in a message.
  if (outOfMemory) exact_.Error = QCoreApplication::translate("Sessions", kOutOfMemory).toStdString();
  exactOf_ = working_;
  workerResult_.reset();
  if (!ExactCurrent()) StartWorker();
  EnableExport();
  ShowReport();
  if (outOfMemory) engine_.View().ShowMessage(exact_.Error);
}

void SessionsPage::ShowReport() {
  if (!analysed_) return;
  SessionAnalysis unknown;
  unknown.Error = QCoreApplication::translate("Sessions", "they are being worked out").toStdString();
  report_ = BuildSessionReport(engine_.State(), *analysed_, ExactCurrent() ? exact_ : unknown,
                               tally_ ? &*tally_ : nullptr, engine_.Format());
  ShowTable();
  ShowCharts();
}

void SessionsPage::ShowTable() {
  QTableWidget* grid = controls_.SessionGrid;
  grid->setRowCount(static_cast<int>(report_.Rows.size()));
  for (int row = 0; row < grid->rowCount(); ++row) {
    const SessionFigureRow& figure = report_.Rows[static_cast<std::size_t>(row)];
    SetCell(grid, row, 0, Text(figure.Label));
    SetCell(grid, row, 1, Text(figure.ExactText));
    SetCell(grid, row, 2, Text(figure.ObservedText));
    SetCell(grid, row, 3, Text(IntervalText(figure)));
  }
  // A simulation's sentence says why the exact figures are missing, if they are.
  std::string note = report_.Verdict;
  if (!ExactCurrent()) {
    note = QCoreApplication::translate("Sessions", kWorkingNote).toStdString();
  } else if (note.empty() && !report_.ExactError.empty()) {
    note = QCoreApplication::translate("Sessions", "No exact figures: %1.")
               .arg(QString::fromStdString(report_.ExactError))
               .toStdString();
  }
  controls_.AgreementLbl->setText(Text(note));
}

void SessionsPage::ShowCharts() {
  const FormatSettings& format = report_.Format;
  controls_.FinalChart->Show(BankrollBars(report_.Final, kChartBars), format);
  controls_.FinalAboveLbl->setText(Text(AboveText(report_.Final, format)));
  controls_.SurvivalCurve->Show(
      SurvivalPoints(report_.ExactSurvival, report_.ObservedSurvival, kChartPoints));
}

}  // namespace quindo::ui
