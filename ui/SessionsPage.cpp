/*
 * Turns the session fields into a checked setup, has its exact figures worked out on a thread,
 * plays simulated sessions on request, and shows both in a table with a note and two charts. The
 * session shown is analysed_; ShowReport rebuilds report_ from it, the exact figures and the
 * tally. Exact figures are kept with the game and session they are of, so whether they are current
 * is decided by comparing values, not by a flag. At most one thread runs: when other figures are
 * wanted it is told to stop, and WorkerDone starts the next.
 */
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
#include <algorithm>
#include <array>
#include <atomic>
#include <variant>

#include <new>

#include "Library/AtomicFile.h"
#include "engine/Escape.h"
#include "engine/KenoEngine.h"
#include "engine/ReportSentences.h"
#include "engine/SessionBankroll.h"
#include "engine/SessionCsv.h"
#include "ui/MoneyText.h"
#include "ui/SessionCharts.h"

namespace quindo::ui {

// What the thread leaves: the figures, or that memory ran out.
struct SessionsPage::WorkerResult {
  // Written by the thread while it runs and read by the page only after wait() has returned, so
  // neither this nor OutOfMemory needs a lock.
  SessionAnalysis Analysis;
  bool OutOfMemory = false;
  // Set when other figures are wanted, or the page goes: the thread ends
  // at its next game.
  std::atomic<bool> Stop{false};
};

namespace {

// Only marked here and looked up at use, so both places must name the same context: "Files" for
// this text, "Sessions" for those below.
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

// The messages of a money field that holds no amount it can take, marked
// in the context "Sessions": the place %1 is the field's text, %2 an example
// amount in the format or the largest amount.
struct MoneyFieldMessages {
  const char* NotAnAmount;
  const char* Negative;
  const char* TooLarge;
};

constexpr MoneyFieldMessages kBankrollMessages = {
    QT_TRANSLATE_NOOP("Sessions", "The bankroll \"%1\" is not an amount of money such as %2 (at most two decimals)"),
    QT_TRANSLATE_NOOP("Sessions", "The bankroll \"%1\" is negative: it must be more than zero"),
    QT_TRANSLATE_NOOP("Sessions", "The bankroll \"%1\" is too large: it must be at most %2"),
};

constexpr MoneyFieldMessages kBetMessages = {
    QT_TRANSLATE_NOOP("Sessions", "The bet \"%1\" is not an amount of money such as %2 (at most two decimals)"),
    QT_TRANSLATE_NOOP("Sessions", "The bet \"%1\" is negative: it must be more than zero"),
    QT_TRANSLATE_NOOP("Sessions", "The bet \"%1\" is too large: it must be at most %2"),
};

// The cents of a money field, or the message of what is wrong with its text:
// none of the amounts a session takes is larger than kMaxSessionCents.
std::variant<std::int64_t, std::string> ReadMoneyField(const QLineEdit* field,
                                                       const MoneyFieldMessages& messages,
                                                       const FormatSettings& format) {
  const QString text = field->text();
  const std::optional<std::int64_t> cents = ParseMoneyCents(text, format);
  // Text that parses can fail only by its size, so MoneyFaultOf is asked just about text that gave
  // no amount. For an amount within the limit the fault is not used, as the next line returns.
  const MoneyFault fault = cents ? MoneyFault::TooLarge : MoneyFaultOf(text, format);
  if (cents && *cents <= kMaxSessionCents) return *cents;
  const char* message = fault == MoneyFault::Negative   ? messages.Negative
                        : fault == MoneyFault::TooLarge ? messages.TooLarge
                                                        : messages.NotAnAmount;
  const extended example = fault == MoneyFault::TooLarge ? static_cast<extended>(kMaxSessionCents) / 100 : 1234.5L;
  // Both arguments go in with one call, since chained calls would also replace a marker typed by
  // the user: a field holding "%2" is quoted as it stands.
  return QCoreApplication::translate("Sessions", message)
      .arg(QString::fromStdString(EscapeControls(text.toStdString())),
           QString::fromStdString(FormatMoney(example, format)))
      .toStdString();
}

constexpr MoneyFieldMessages kWinGoalMessages = {
    QT_TRANSLATE_NOOP("Sessions", "The win goal \"%1\" is not an amount of money such as %2 (at most two decimals)"),
    QT_TRANSLATE_NOOP("Sessions", "The win goal \"%1\" is negative: it must be above the bankroll"),
    QT_TRANSLATE_NOOP("Sessions", "The win goal \"%1\" is too large: it must be at most %2"),
};

constexpr MoneyFieldMessages kStopLossMessages = {
    QT_TRANSLATE_NOOP("Sessions", "The stop-loss \"%1\" is not an amount of money such as %2 (at most two decimals)"),
    QT_TRANSLATE_NOOP("Sessions", "The stop-loss \"%1\" is negative: it must not be below zero"),
    QT_TRANSLATE_NOOP("Sessions", "The stop-loss \"%1\" is too large: it must be at most %2"),
};

// The risk of ruin the bankroll is found for, as the field shows it first.
constexpr extended kInitialRuinTarget = 0.05L;

bool SameSession(const SessionSetup& a, const SessionSetup& b) { return a == b; }

// An optional money field: none where it holds only blanks.
std::variant<std::optional<std::int64_t>, std::string> ReadOptionalMoneyField(const QLineEdit* field,
                                                                              const MoneyFieldMessages& messages,
                                                                              const FormatSettings& format) {
  if (field->text().trimmed().isEmpty()) return std::optional<std::int64_t>{};
  auto read = ReadMoneyField(field, messages, format);
  if (const auto* error = std::get_if<std::string>(&read)) return *error;
  return std::optional<std::int64_t>{std::get<std::int64_t>(read)};
}

// "5%", "2,5 %", "0.5": a percentage in the locale's decimals, the sign
// optional; as a share strictly between 0 and 1, or none.
std::optional<extended> ParseRiskPercent(const QString& text, const FormatSettings& format) {
  // With a decimal comma, "2,5 %" loses the sign, then the blank before it, becomes "2.5" and
  // gives 0.025. The second trim is there for that blank.
  QString number = text.trimmed();
  if (number.endsWith(QLatin1Char('%'))) number.chop(1);
  number = number.trimmed().replace(QString::fromStdString(format.DecimalSeparator), QStringLiteral("."));
  bool ok = false;
  const double percent = number.toDouble(&ok);
  const bool plain = !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar ch) {
    return ch.isDigit() || ch == QLatin1Char('.');
  });
  if (!ok || !plain || !(percent > 0 && percent < 100)) return std::nullopt;
  return static_cast<extended>(percent) / 100;
}

QString Money(std::int64_t cents, const FormatSettings& format) {
  return Text(FormatMoney(static_cast<extended>(cents) / 100, format));
}

}  // namespace

SessionsPage::SessionsPage(const Form1Controls& controls, KenoEngine& engine)
    : controls_(controls), engine_(engine) {
  controls_.RuinTargetEdit->setText(Text(FormatNumber(kInitialRuinTarget * 100, 0, engine_.Format())) + QLatin1Char('%'));
  // With an interval of 0 the check runs once control is back in the event loop, and a single time
  // however many requests came before it.
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { CheckGame(); });
  // Fields edited away from the session shown mark its figures as old.
  QObject::connect(controls_.BankrollEdit, &QLineEdit::textChanged, &workerContext_, [this] { ShowTable(); });
  // The context object is a member of the page, so these connections end with the page although
  // the fields belong to the form.
  QObject::connect(controls_.BetEdit, &QLineEdit::textChanged, &workerContext_, [this] { ShowTable(); });
  QObject::connect(controls_.SessionGamesEdit, &QSpinBox::valueChanged, &workerContext_, [this] { ShowTable(); });
  QObject::connect(controls_.WinGoalEdit, &QLineEdit::textChanged, &workerContext_, [this] { ShowTable(); });
  QObject::connect(controls_.StopLossEdit, &QLineEdit::textChanged, &workerContext_, [this] { ShowTable(); });
}

// A running QThread must not be destroyed, so the thread is waited for. The flag comes first;
// without it the wait would last until the whole analysis is done.
SessionsPage::~SessionsPage() {
  if (!worker_) return;
  workerResult_->Stop = true;
  worker_->wait();
}

bool SessionsPage::Subject::operator==(const Subject& other) const {
  return Game == other.Game && SameSession(Setup, other.Setup);
}

// Reads bankroll, bet, win goal and stop-loss in that order and returns at the first that fails,
// so the user gets one message at a time. SessionSetupError comes last because it needs all the
// amounts. Setup is filled only where Error stays empty.
SessionsPage::FieldsRead SessionsPage::ReadFields() const {
  const FormatSettings& format = engine_.Format();
  const auto bankroll = ReadMoneyField(controls_.BankrollEdit, kBankrollMessages, format);
  if (const auto* error = std::get_if<std::string>(&bankroll)) return {std::nullopt, *error};
  const auto bet = ReadMoneyField(controls_.BetEdit, kBetMessages, format);
  if (const auto* error = std::get_if<std::string>(&bet)) return {std::nullopt, *error};
  SessionSetup setup{std::get<std::int64_t>(bankroll), std::get<std::int64_t>(bet), controls_.SessionGamesEdit->value()};
  const auto win = ReadOptionalMoneyField(controls_.WinGoalEdit, kWinGoalMessages, format);
  if (const auto* error = std::get_if<std::string>(&win)) return {std::nullopt, *error};
  const auto loss = ReadOptionalMoneyField(controls_.StopLossEdit, kStopLossMessages, format);
  if (const auto* error = std::get_if<std::string>(&loss)) return {std::nullopt, *error};
  setup.StopWinCents = std::get<std::optional<std::int64_t>>(win);
  setup.StopLossCents = std::get<std::optional<std::int64_t>>(loss);
  std::string error = SessionSetupError(setup);
  if (!error.empty()) return {std::nullopt, std::move(error)};
  return {setup, {}};
}

// Each setter that changes its field fires the signal connected in the constructor, so ShowTable
// runs with some fields new and others old. It rereads all of them each time, so the last change
// leaves the right colours and note.
void SessionsPage::ShowSetup(const SessionSetup& setup) {
  controls_.BankrollEdit->setText(Money(setup.BankrollCents, engine_.Format()));
  controls_.BetEdit->setText(Money(setup.BetCents, engine_.Format()));
  controls_.SessionGamesEdit->setValue(static_cast<int>(setup.Games));
  controls_.WinGoalEdit->setText(setup.StopWinCents ? Money(*setup.StopWinCents, engine_.Format()) : QString());
  controls_.StopLossEdit->setText(setup.StopLossCents ? Money(*setup.StopLossCents, engine_.Format()) : QString());
}

void SessionsPage::FindBankroll() {
  const FormatSettings& format = engine_.Format();
  const auto bet = ReadMoneyField(controls_.BetEdit, kBetMessages, format);
  if (const auto* error = std::get_if<std::string>(&bet)) return engine_.View().ShowMessage(*error);
  const std::optional<extended> target = ParseRiskPercent(controls_.RuinTargetEdit->text(), format);
  if (!target) {
    return engine_.View().ShowMessage(
        QCoreApplication::translate("Sessions", "The risk of ruin \"%1\" is not a percentage between 0% and 100% such as 5%")
            .arg(QString::fromStdString(EscapeControls(controls_.RuinTargetEdit->text().toStdString())))
            .toStdString());
  }
  // With both fields empty, the session that Analyse reads at the end is the very one searched:
  // the bankroll found, the same bet and the same games.
  if (!controls_.WinGoalEdit->text().trimmed().isEmpty() || !controls_.StopLossEdit->text().trimmed().isEmpty()) {
    return engine_.View().ShowMessage(QCoreApplication::translate(
        "Sessions", "Clear the win goal and the stop-loss to find a bankroll: they depend on the bankroll").toStdString());
  }
  if (const std::string problem = engine_.CurrentTicketProblem(); !problem.empty()) {
    return engine_.View().ShowMessage(TicketProblemLine(problem));
  }
  const std::int64_t betCents = std::get<std::int64_t>(bet);
  const BankrollSearch search = FindBankrollNeeded(engine_.CurrentSessionGame(betCents),
                                                   {betCents, betCents, controls_.SessionGamesEdit->value()}, *target);
  if (!search.Found) return engine_.View().ShowMessage(search.Analysis.Error);
  const BankrollNeeded& found = *search.Found;
  const auto risk = [&](double p) { return Text(SessionFigureText(SessionFigureKind::Probability, p, format)); };
  const QString text =
      found.PRuinBelowNeeded
          ? QCoreApplication::translate("Sessions", "%1: a risk of ruin of %2 (one cent less: %3)")
                .arg(Money(found.BankrollCents, format), risk(found.PRuinAtNeeded), risk(*found.PRuinBelowNeeded))
          : QCoreApplication::translate("Sessions", "%1, the bet itself: a risk of ruin of %2")
                .arg(Money(found.BankrollCents, format), risk(found.PRuinAtNeeded));
  controls_.BankrollNeededLbl->setText(text);
  controls_.BankrollEdit->setText(Money(found.BankrollCents, format));
  Analyse();
}

bool SessionsPage::TakeFields() {
  const FieldsRead read = ReadFields();
  if (!read.Setup) {
    engine_.View().ShowMessage(read.Error);
    return false;
  }
  // Compared before analysed_ is overwritten. A tally belongs to one session, but analysing the
  // same session again keeps it beside the exact figures.
  if (!analysed_ || !SameSession(*analysed_, *read.Setup)) tally_.reset();
  analysed_ = read.Setup;
  // Writes the amounts back as the format has them. This follows the change of analysed_, because
  // the signals of the fields compare them with it.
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
  // Brings game_ up to date before playing. Otherwise a check after the run could be the first to
  // notice a changed game and would drop the new tally.
  CheckGame();
  WantExact();
  // Dropped before the run, so the old sessions are not on show while new ones are played, nor
  // after a run that gives an error.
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
  // Kept beside the tally, which can hold fewer sessions after a stop, say 400 of 1000 asked for;
  // the report is given both.
  sessionsWanted_ = options.Sessions;
  ShowReport();
}

void SessionsPage::Export() {
  // The order counts: with the page in view, the first call starts figures that are out of date
  // and the second waits for them, so report_ holds them before it is written.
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

// A loop, because WorkerDone starts another thread when the one that ended was stopped or the game
// has changed meanwhile. The wait blocks the event loop, so the queued finished call cannot run
// and WorkerDone is called directly.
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
  GameKey key{state.PoolSize, state.DrawSize, state.SpotCount, {}, state.Variants, engine_.Ticket(), {}};
  // A combination bet is paid from another row.
  const std::int32_t paid = PaidSpots(state.Variants, state.SpotCount);
  // Only the row the bet is paid from goes in, entries 0 to paid, so 4 paid spots give 5 payouts
  // and an edit of another row does not count as a change here.
  for (std::int32_t k = 0; k <= paid; ++k) key.Payouts.push_back(state.PayTable[paid][k].Payout);
  if (const std::optional<TicketReport> ticket = engine_.CurrentTicketReport()) {
    // One flat list: a cost of 2 with prizes 0 and 10 at chances 0.9 and 0.1 becomes 2, 0, 0.9,
    // 10, 0.1.
    key.TicketLaw.push_back(ticket->Figures.Cost);
    for (const PrizeChance& atom : ticket->Figures.Law) key.TicketLaw.insert(key.TicketLaw.end(), {atom.Prize, atom.Chance});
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
  // The costly work waits until the page is in view. The tally above is dropped either way.
  if (InView() && !ExactCurrent()) {
    WantExact();
    ShowReport();
  }
}

// Compared by value, so stored figures count again, without new work, when the game and the
// session go back to those they were made for.
bool SessionsPage::ExactCurrent() const {
  return analysed_ && exactOf_ && *exactOf_ == Subject{CurrentGame(), *analysed_};
}

// Before the first analysis the page takes the fields where they hold a
// session.
void SessionsPage::WantExact() {
  // Fields that hold no session give a default setup here, without a message. From this line on
  // analysed_ is set, as StartWorker needs.
  if (!analysed_) analysed_ = ReadFields().Setup.value_or(SessionSetup{});
  if (ExactCurrent()) return;
  // Without a thread one starts; a thread on other figures is told to stop; a thread already on
  // these is left to finish.
  if (!worker_) {
    StartWorker();
  } else if (!(working_ == Subject{CurrentGame(), *analysed_})) {
    // The figures at work are no longer wanted: the thread stops, and its
    // end starts the ones wanted.
    workerResult_->Stop = true;
  }
}

// A setup step half-way asks again once it ends.
void SessionsPage::StartWorker() {
  if (engine_.SetupInProgress()) return;
  // Needs analysed_ set and worker_ empty. The subject is noted before the thread starts, since
  // WorkerDone files the figures under working_, whatever the page wants by then.
  working_ = {CurrentGame(), *analysed_};
  workerResult_ = std::make_shared<WorkerResult>();
  // What the thread reads is copied into the lambda here, on the page's own thread, so later
  // changes to the game or the fields do not reach it. Of the shared result, Stop is the one
  // member both sides use while the thread runs.
  worker_.reset(QThread::create([game = engine_.CurrentSessionGame(analysed_->BetCents),
                                  problem = engine_.CurrentTicketProblem(), setup = *analysed_, result = workerResult_] {
    try {
      if (!problem.empty()) {
        result->Analysis.Error = TicketProblemLine(problem);
        return;
      }
      result->Analysis = AnalyzeSession(game, setup, &result->Stop);
    } catch (const std::bad_alloc&) {
      // An exception that left the thread's function would end the program. The flag lets
      // WorkerDone give the message on the page's thread.
      result->OutOfMemory = true;
    }
  }));
  // The signal comes from the worker thread and workerContext_ lives in the page's, so the call is
  // queued and WorkerDone runs there.
  QObject::connect(worker_.get(), &QThread::finished, &workerContext_, [this] {
    // The queued call may arrive after Settle has dealt with its thread; worker_ is then empty or
    // holds a newer one that may still be running.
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
  // The finished signal comes just before the thread is really over, so it is waited for before
  // its QThread is destroyed.
  worker_->wait();
  worker_.reset();
  const bool outOfMemory = workerResult_->OutOfMemory;
  // Stopped figures are of no session: the ones wanted are worked out next.
  if (!workerResult_->Analysis.Stopped) {
    exact_ = std::move(workerResult_->Analysis);
    // Out of memory, the session has no exact figures, said once in a message.
    if (outOfMemory) exact_.Error = QCoreApplication::translate("Sessions", kOutOfMemory).toStdString();
    // Set for an analysis that ended in an error or without memory as well: the session then
    // counts as done, and the same failing work is not started again and again.
    exactOf_ = working_;
  }
  workerResult_.reset();
  if (!ExactCurrent()) StartWorker();
  EnableExport();
  ShowReport();
  if (outOfMemory) engine_.View().ShowMessage(exact_.Error);
}

void SessionsPage::ShowReport() {
  if (!analysed_) return;
  SessionAnalysis unknown;
  // Until the figures are current the report is built on an empty analysis with this error,
  // instead of on figures of another game or session.
  unknown.Error = QCoreApplication::translate("Sessions", "they are being worked out").toStdString();
  const GameState& state = engine_.State();
  report_ = BuildSessionReport(engine_.CurrentSessionGame(analysed_->BetCents), state.PoolSize, state.DrawSize,
                               *analysed_, ExactCurrent() ? exact_ : unknown,
                               tally_ ? &*tally_ : nullptr, engine_.Format(), tally_ ? sessionsWanted_ : 0);
  ShowTable();
  ShowCharts();
}

bool SessionsPage::FieldsShowAnalysed() const {
  // Fields that cannot be read count as another session, so the figures are greyed for them too.
  const std::optional<SessionSetup> fields = ReadFields().Setup;
  return analysed_ && fields && SameSession(*analysed_, *fields);
}

// "The figures are those of a bankroll of $100.00, a bet of $1.00 and 1,000
// games: …", while the fields hold another session.
std::string SessionsPage::OldInputsNote() const {
  const FormatSettings& format = engine_.Format();
  const QString games = Text(FormatNumber(static_cast<extended>(analysed_->Games), 0, format));
  const char* text = analysed_->Games == 1
                         ? QT_TRANSLATE_NOOP("Sessions", "The figures are those of a bankroll of %1, a bet of %2 and %3 game: "
                                             "press Analyse for the session in the fields.")
                         : QT_TRANSLATE_NOOP("Sessions", "The figures are those of a bankroll of %1, a bet of %2 and %3 games: "
                                             "press Analyse for the session in the fields.");
  return QCoreApplication::translate("Sessions", text)
      .arg(Money(analysed_->BankrollCents, format), Money(analysed_->BetCents, format), games)
      .toStdString();
}

void SessionsPage::ShowTable() {
  if (!analysed_) return;
  QTableWidget* grid = controls_.SessionGrid;
  grid->setRowCount(static_cast<int>(report_.Rows.size()));
  // An edit of a field comes here directly, without a new report: the rows stay those of report_,
  // and only the colour and the note follow the fields.
  const bool old = !FieldsShowAnalysed();
  // An empty QVariant takes the colour off again, so cells greyed earlier return to the grid's own
  // text colour.
  const QVariant grey = old ? QVariant(grid->palette().color(QPalette::Disabled, QPalette::Text)) : QVariant();
  for (int row = 0; row < grid->rowCount(); ++row) {
    const std::array<std::string, 4> cells = SessionTableRow(report_, report_.Rows[static_cast<std::size_t>(row)]);
    for (std::size_t col = 0; col < cells.size(); ++col) SetCell(grid, row, static_cast<int>(col), Text(cells[col]));
    for (int col = 0; col < grid->columnCount(); ++col) grid->item(row, col)->setData(Qt::ForegroundRole, grey);
  }
  // A simulation's sentence says why the exact figures are missing, if they
  // are; a stopped one says first how far it came.
  std::string note = SessionVerdict(report_, report_.Format);
  if (report_.Stopped()) note = StopNote(report_) + (note.empty() ? "" : " ") + note;
  if (!ExactCurrent()) {
    note = QCoreApplication::translate("Sessions", kWorkingNote).toStdString();
  } else if (note.empty() && !report_.ExactError.empty()) {
    note = QCoreApplication::translate("Sessions", "No exact figures: %1.")
               .arg(QString::fromStdString(report_.ExactError))
               .toStdString();
  }
  // Goes in front of whichever note was chosen: a field edited during the work gives the session
  // of the figures first, then the working note.
  if (old) note = OldInputsNote() + (note.empty() ? "" : " ") + note;
  ShowText(controls_.AgreementLbl, Text(note));
}

void SessionsPage::ShowCharts() {
  // Called only from ShowReport: unlike the table, the charts are not redrawn when a field is
  // edited.
  const FormatSettings& format = report_.Format;
  controls_.FinalChart->Show(BankrollBars(report_.Final, kChartBars), format);
  ShowText(controls_.FinalAboveLbl, Text(AboveText(report_.Final, format)));
  controls_.SurvivalCurve->Show(
      SurvivalPoints(report_.ExactSurvival, report_.ObservedSurvival, kChartPoints), format);
}

}  // namespace quindo::ui
