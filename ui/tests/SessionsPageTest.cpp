// The Sessions page of the main window under Qt Test on the offscreen
// platform: the real widgets and engine, a desktop that answers dialogs in
// advance. The page renders the session report; the tests build the same
// report from the engine's own figures and compare cell by cell.
#include <sys/resource.h>
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QCategoryAxis>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <tuple>

#include "Library/Random.h"
#include "engine/tests/HeadlessView.h"
#include "engine/ReportSentences.h"
#include "engine/SessionCsv.h"
#include "engine/SessionReport.h"
#include "paytable/PayTableButtons.h"
#include "tests/ScriptedDesktop.h"
#include "tests/WindowTest.h"
#include "ui/Form1.h"
#include "ui/IntSpinBox.h"
#include "ui/SessionCharts.h"
#include "ui/SpotBoard.h"

using namespace quindo;

namespace {

// The seed of the seeded simulations; QUINDO_UI_SEED replays another.
std::uint64_t RunSeed() {
  // With the variable set, strtoull reads it as decimal. Text without leading digits gives seed 0
  // rather than the default, so the printed line shows what was really used.
  const char* text = std::getenv("QUINDO_UI_SEED");
  const std::uint64_t seed = text != nullptr ? std::strtoull(text, nullptr, 10) : 20260101;
  std::printf("run seed %llu (replay with QUINDO_UI_SEED=%llu)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
  // Flushed at once so that the seed is already in the log if the run that follows aborts or is
  // killed.
  std::fflush(stdout);
  return seed;
}

// A cell that has no item reads as an empty string, so the comparisons treat a cell never filled
// and one filled with empty text alike.
QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

// A file that cannot be opened gives the same empty array as an empty file. Callers compare
// against content that is not empty, so a missing file still fails. The file is opened without
// text mode, which keeps line ends as they are on disk.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

class SessionsPageTest : public WindowTest {
  Q_OBJECT

 private:

  quindo::ui::SessionsPage& Page() { return form_->Sessions(); }

  // Sends key events instead of calling setText, so handlers that react to editing run as well.
  // Selecting and deleting first keeps the old text from being mixed with the new; an empty text
  // simply leaves the field blank.
  static void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  // Writes the session into the page's fields and shows the page, which
  // then works out its exact figures.
  void EnterSession(const QString& bankroll, const QString& bet, int games, int sessions = 10000) {
    // The fields are filled before the tab is clicked because showing the page starts the analysis
    // of whatever they hold at that moment.
    C().BankrollEdit->setText(bankroll);
    C().BetEdit->setText(bet);
    C().SessionGamesEdit->setValue(games);
    C().SessionCountEdit->setValue(sessions);
    ClickTab(C().SessionsSheet);
  }

  // Waits for the page to settle after the click, so callers can compare its figures straight
  // away. A test that wants to see the page still working must click the button itself.
  void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Page().Settle();
  }

  void LoadExampleTable() {
    const QString example = QDir(QStringLiteral(QUINDO_PROGRAM_DIR "/examples"))
                                .filePath(QStringLiteral("keno-10-spot.pay"));
    QVERIFY(LoadPayTable(form_->Engine(), example.toStdString()).Loaded());
    // The loaded table reaches the game as leaving the pay table page takes it.
    form_->Engine().PayTableSheetEnter();
    form_->Engine().PayTableSheetExit();
    // The ten-of-ten payout is read from the game state, not from the pay table page, which proves
    // that the enter and exit steps carried the table over.
    QCOMPARE(double(State().PayTable[10][10].Payout), 100000.0);
  }

  // The report of the session on the current game, from the engine's own
  // exact figures and the given sessions.
  SessionReport ExpectedReport(const SessionSetup& setup, const SessionTally* tally) const {
    // Works from the state at the time of the call, so it must be called after any change of spots
    // or pay table. A null tally stands for a session without simulation. The engine's own format
    // is used so that the texts can be compared literally.
    return BuildSessionReport(State(), setup, AnalyzeSession(State(), setup), tally,
                              form_->Engine().Format());
  }

  // Every cell of the table and the sentence are the report's.
  void CompareTable(const SessionReport& expected) {
    const QTableWidget* grid = C().SessionGrid;
    QCOMPARE(grid->rowCount(), int(expected.Rows.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
      const std::array<std::string, 4> cells = SessionTableRow(expected, expected.Rows[static_cast<std::size_t>(row)]);
      QCOMPARE(GridText(grid, row, 0), Text(cells[0]));
      QCOMPARE(GridText(grid, row, 1), Text(cells[1]));
      QCOMPARE(GridText(grid, row, 2), Text(cells[2]));
      QCOMPARE(GridText(grid, row, 3), Text(cells[3]));
    }
    QCOMPARE(C().AgreementLbl->text(), Text(SessionVerdict(expected, expected.Format)));
  }

  // Flattens the grid row by row, labels included, so that two snapshots can be compared as one
  // list.
  QStringList TableTexts() const {
    QStringList texts;
    for (int row = 0; row < C().SessionGrid->rowCount(); ++row) {
      for (int col = 0; col < C().SessionGrid->columnCount(); ++col) {
        texts.append(GridText(C().SessionGrid, row, col));
      }
    }
    return texts;
  }

 private Q_SLOTS:
  void init() { StartWindow(); }

  void cleanup() { CloseWindow(); }

  void pageComesAfterResultsWithTheDefaultSession() {
    const QTabWidget* pages = C().PageControl1;
    const int at = pages->indexOf(C().SessionsSheet);
    QCOMPARE(at, pages->indexOf(C().ResultsSheet) + 1);
    QCOMPARE(pages->tabText(at), QStringLiteral("Sessions"));
    QCOMPARE(pages->tabText(at + 1), QStringLiteral("Payout table maintenance"));
    QCOMPARE(C().BankrollEdit->text(), QStringLiteral("$100.00"));
    QCOMPARE(C().BetEdit->text(), QStringLiteral("$1.00"));
    QCOMPARE(C().SessionGamesEdit->value(), 1000);
    QCOMPARE(C().SessionCountEdit->value(), 10000);
    QCOMPARE(C().SessionGamesEdit->maximum(), int(kMaxSessionGames));
    QVERIFY(!C().SessionStopBtn->isEnabled());
    // Opening the page works out the exact figures of the session in the
    // fields, on a thread of their own, and shows them once they are known.
    LoadExampleTable();
    ClickTab(C().SessionsSheet);
    // The session being analysed is known as soon as the page opens, before its figures are. A
    // value here therefore does not mean that the work is finished; the next line waits for that.
    QVERIFY(Page().Analysed().has_value());
    QTRY_VERIFY_WITH_TIMEOUT(!Page().Working(), 120000);
    // The default setup has to describe the same session as the default fields: $100.00, $1.00 and
    // 1000 games.
    CompareTable(ExpectedReport(SessionSetup{}, nullptr));
    // Meanwhile the page says so and shows no exact figure.
    C().SessionGamesEdit->setValue(900);
    // Clicked directly, since the settling helper would wait until the state checked next has
    // passed.
    C().AnalyseBtn->click();
    QVERIFY(Page().Working());
    QCOMPARE(C().AgreementLbl->text(), QStringLiteral("Working out the exact figures of this session\u2026"));
    QCOMPARE(GridText(C().SessionGrid, 0, 1), QString());
    Page().Settle();
    // The setup holds the bankroll in cents, the bet in cents and the number of games, so 10000
    // and 100 are the $100.00 and $1.00 still in the fields.
    CompareTable(ExpectedReport({10000, 100, 900}, nullptr));
  }

  // Figures no longer wanted are stopped and never shown: the page works
  // out the session asked for last, and the first one again when it is
  // asked for again.
  void figuresNoLongerWantedAreStopped() {
    EnterSession(QStringLiteral("1000"), QStringLiteral("1"), 10000);
    QVERIFY(Page().Working());
    C().SessionGamesEdit->setValue(100);
    C().AnalyseBtn->click();
    Page().Settle();
    QCOMPARE(Page().Analysed()->Games, 100);
    QVERIFY(!Page().Exact().Stopped);
    CompareTable(ExpectedReport({100000, 100, 100}, nullptr));
    C().SessionGamesEdit->setValue(300);
    C().AnalyseBtn->click();
    C().SessionGamesEdit->setValue(100);
    C().AnalyseBtn->click();
    Page().Settle();
    QVERIFY(!Page().Exact().Stopped);
    CompareTable(ExpectedReport({100000, 100, 100}, nullptr));
    QCOMPARE(desktop_->messages, QStringList());
  }

  void analyseShowsTheEnginesExactFigures_data() {
    QTest::addColumn<int>("spots");
    QTest::addColumn<bool>("example");
    QTest::addColumn<QString>("bankroll");
    QTest::addColumn<QString>("bet");
    QTest::addColumn<int>("games");
    QTest::addColumn<qint64>("bankrollCents");
    QTest::addColumn<qint64>("betCents");
    QTest::newRow("the user guide's example") << 10 << true << "100" << "$1" << 1000
                                              << qint64(10000) << qint64(100);
    QTest::newRow("break-even table, half-dollar bets") << 10 << false << "$1,250.5" << "0.50" << 120
                                                        << qint64(125050) << qint64(50);
    QTest::newRow("three spots") << 3 << false << "20" << "$0.25" << 200 << qint64(2000) << qint64(25);
    // A loss of any amount of cents up to the bet, in one game.
    QTest::newRow("one game of the largest bet, prizes in cents")
        << 3 << false << "10000000" << "10000000" << 1 << qint64(kMaxSessionCents) << qint64(kMaxSessionCents);
  }

  void analyseShowsTheEnginesExactFigures() {
    QFETCH(int, spots);
    QFETCH(bool, example);
    QFETCH(QString, bankroll);
    QFETCH(QString, bet);
    QFETCH(int, games);
    QFETCH(qint64, bankrollCents);
    QFETCH(qint64, betCents);
    C().SpotEdit->setValue(spots);
    if (example) LoadExampleTable();
    // A different small session is analysed first, so the comparisons below cannot pass on figures
    // left from opening the page.
    EnterSession(QStringLiteral("10"), QStringLiteral("1"), 10);
    Page().Settle();
    // Typed in the shown page.
    TypeInto(C().BankrollEdit, bankroll);
    TypeInto(C().BetEdit, bet);
    C().SessionGamesEdit->setValue(games);
    Click(C().AnalyseBtn);
    QCOMPARE(desktop_->messages, QStringList());
    const SessionSetup setup{bankrollCents, betCents, games};
    QVERIFY(Page().Analysed().has_value());
    QCOMPARE(Page().Analysed()->BankrollCents, setup.BankrollCents);
    QCOMPARE(Page().Analysed()->BetCents, setup.BetCents);
    // The fields show the session as the window writes money.
    QCOMPARE(C().BankrollEdit->text(), Text(FormatMoney(static_cast<extended>(bankrollCents) / 100,
                                                        FormatSettings::UsEnglish())));
    const SessionReport expected = ExpectedReport(setup, nullptr);
    // Without this check a report that failed to get its exact figures could still match a page
    // that failed in the same way.
    QVERIFY(expected.ExactError.empty());
    CompareTable(expected);
    QCOMPARE(GridText(C().SessionGrid, 0, 0), QStringLiteral("Probability of ruin"));
    QCOMPARE(GridText(C().SessionGrid, 0, 2), QString());

    // The charts hold the exact law and curve, no simulation.
    const quindo::ui::BankrollChart* final = C().FinalChart;
    QVERIFY(final->Exact()->count() > 0);
    QCOMPARE(final->Simulated()->count(), 0);
    const quindo::ui::SurvivalChart* survival = C().SurvivalCurve;
    // A curve from game 0 to the last game has one point more than there are games, up to a limit
    // of 400: 120 games give 121 points and 200 give 201, while 1000 would give 1001 and is
    // thinned to 400.
    QCOMPARE(survival->Exact()->count(), std::min(games + 1, 400));
    QCOMPARE(survival->Exact()->at(0), QPointF(0, 1));
    // The last point must stay at the final game even when the curve is thinned, or the chart
    // would end before the session does.
    QCOMPARE(survival->Exact()->points().constLast(),
             QPointF(games, double(expected.ExactSurvival.back())));
    QCOMPARE(survival->Simulated()->count(), 0);
  }

  // A win goal and a stop-loss are part of the session analysed, with their
  // chances beside the chance of ruin; blank fields have none. Bad ones give
  // a message and change nothing.
  void winGoalAndStopLossEndTheSessions() {
    LoadExampleTable();
    EnterSession(QStringLiteral("100"), QStringLiteral("1"), 300);
    Page().Settle();
    TypeInto(C().WinGoalEdit, QStringLiteral("150"));
    TypeInto(C().StopLossEdit, QStringLiteral("$40.5"));
    Click(C().AnalyseBtn);
    QCOMPARE(desktop_->messages, QStringList());
    SessionSetup setup{10000, 100, 300};
    setup.StopWinCents = 15000;
    setup.StopLossCents = 4050;
    QVERIFY(Page().Analysed() == setup);
    QCOMPARE(C().StopLossEdit->text(), QStringLiteral("$40.50"));
    CompareTable(ExpectedReport(setup, nullptr));
    QCOMPARE(GridText(C().SessionGrid, 1, 0), QStringLiteral("Probability of reaching the win goal"));
    QCOMPARE(GridText(C().SessionGrid, 2, 0), QStringLiteral("Probability of stopping at the stop-loss"));
    for (const auto& [field, text, message] :
         {std::tuple{C().WinGoalEdit, QStringLiteral("100"), QStringLiteral("The win goal must be above the bankroll")},
          std::tuple{C().StopLossEdit, QStringLiteral("-1"),
                     QStringLiteral("The stop-loss \"-1\" is negative: it must not be below zero")},
          std::tuple{C().StopLossEdit, QStringLiteral("100"), QStringLiteral("The stop-loss must be below the bankroll")}}) {
      const QString kept = field->text();
      TypeInto(field, text);
      desktop_->messages.clear();
      Click(C().AnalyseBtn);
      QCOMPARE(desktop_->messages, QStringList({message}));
      QVERIFY(Page().Analysed() == setup);
      field->setText(kept);
    }
    C().WinGoalEdit->clear();
    C().StopLossEdit->clear();
    desktop_->messages.clear();
    Click(C().AnalyseBtn);
    CompareTable(ExpectedReport({10000, 100, 300}, nullptr));
  }

  // "Find" writes the least bankroll of the risk of ruin into the bankroll
  // field and analyses it: its risk is at most the target, one cent less
  // above it.
  void findBankrollForARiskOfRuin() {
    LoadExampleTable();
    EnterSession(QStringLiteral("10"), QStringLiteral("1"), 100);
    Page().Settle();
    QCOMPARE(C().RuinTargetEdit->text(), QStringLiteral("5%"));
    Click(C().FindBankrollBtn);
    QCOMPARE(desktop_->messages, QStringList());
    const std::int64_t cents = Page().Analysed()->BankrollCents;
    const SessionSetup setup{cents, 100, 100};
    const double at = AnalyzeSession(State(), setup).Figures.PRuin;
    const double below = AnalyzeSession(State(), {cents - 1, 100, 100}).Figures.PRuin;
    QVERIFY(at <= 0.05);
    QVERIFY(below > 0.05);
    CompareTable(ExpectedReport(setup, nullptr));
    const FormatSettings& format = form_->Engine().Format();
    QCOMPARE(C().BankrollNeededLbl->text(),
             QStringLiteral("%1: a risk of ruin of %2 (one cent less: %3)")
                 .arg(Text(FormatMoney(static_cast<extended>(cents) / 100, format)),
                      Text(SessionFigureText(SessionFigureKind::Probability, at, format)),
                      Text(SessionFigureText(SessionFigureKind::Probability, below, format))));
    TypeInto(C().RuinTargetEdit, QStringLiteral("100%"));
    Click(C().FindBankrollBtn);
    QCOMPARE(desktop_->messages,
             QStringList({QStringLiteral("The risk of ruin \"100%\" is not a percentage between 0% and 100% such as 5%")}));
    QCOMPARE(Page().Analysed()->BankrollCents, cents);
  }

  // Memory running out while the exact figures are worked out (the address
  // space limited for the while, as on a small machine; a one-game session
  // whose bet loses any amount of cents needs 270 MB): one message, the
  // fields as typed, and the page works on for a session that fits.
  void outOfMemoryGivesAMessageAndKeepsThePage() {
    if (QUINDO_SANITIZED) QSKIP("the sanitizers' shadow memory takes no address space limit");
    C().SpotEdit->setValue(3);
    EnterSession(QStringLiteral("40"), QStringLiteral("2"), 50, 100);
    Page().Settle();
    desktop_->messages.clear();
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_AS, &saved), 0);
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    rlimit limited = saved;
    limited.rlim_cur = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)) + (100u << 20);
    QCOMPARE(setrlimit(RLIMIT_AS, &limited), 0);
    C().BankrollEdit->setText(QStringLiteral("200000"));
    C().BetEdit->setText(QStringLiteral("200000"));
    C().SessionGamesEdit->setValue(1);
    Click(C().AnalyseBtn);
    QCOMPARE(setrlimit(RLIMIT_AS, &saved), 0);
    const QString message = QStringLiteral("Not enough memory for the exact figures of this session");
    QCOMPARE(desktop_->messages, QStringList({message}));
    QCOMPARE(C().AgreementLbl->text(), QStringLiteral("No exact figures: %1.").arg(message));
    QCOMPARE(C().BankrollEdit->text(), QStringLiteral("$200,000.00"));
    QCOMPARE(Page().Analysed()->BetCents, 20'000'000);
    desktop_->messages.clear();
    C().BankrollEdit->setText(QStringLiteral("40"));
    C().BetEdit->setText(QStringLiteral("2"));
    C().SessionGamesEdit->setValue(50);
    Click(C().AnalyseBtn);
    QCOMPARE(desktop_->messages, QStringList());
    CompareTable(ExpectedReport({4000, 200, 50}, nullptr));
  }

  // The figures follow the game once the page is in view again; a
  // simulation of the earlier game is dropped.
  void exactFiguresFollowTheGame() {
    EnterSession(QStringLiteral("50"), QStringLiteral("1"), 100, 200);
    Click(C().SimulateBtn);
    QVERIFY(Page().Tally().has_value());
    // Makes sure there are simulated figures to lose; otherwise the checks for their absence below
    // would prove nothing.
    QVERIFY(!GridText(C().SessionGrid, 0, 2).isEmpty());

    ClickTab(C().TabSheet2);
    C().SpotEdit->setValue(4);
    // Lets events already queued by the change of spots run before the page comes back into view.
    QTest::qWait(0);
    ClickTab(C().SessionsSheet);
    Page().Settle();
    QVERIFY(!Page().Tally().has_value());
    CompareTable(ExpectedReport({5000, 100, 100}, nullptr));
    QCOMPARE(GridText(C().SessionGrid, 0, 2), QString());

    // A new pay table is a new game too.
    LoadExampleTable();
    C().SpotEdit->setValue(10);
    LoadExampleTable();
    // No tab is clicked this time, so the page has to pick up the new table while it stays open.
    // Queued events run first; only then is there work for Settle to wait for.
    QTest::qWait(0);
    Page().Settle();
    CompareTable(ExpectedReport({5000, 100, 100}, nullptr));
  }

  void badFieldsGiveAMessageAndChangeNothing_data() {
    QTest::addColumn<QString>("bankroll");
    QTest::addColumn<QString>("bet");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "ten" << "$1.00"
        << "The bankroll \"ten\" is not an amount of money such as $1,234.50 (at most two decimals)";
    QTest::newRow("a third decimal") << "$100.00" << "0.005"
        << "The bet \"0.005\" is not an amount of money such as $1,234.50 (at most two decimals)";
    QTest::newRow("negative") << "-100" << "$1.00" << "The bankroll \"-100\" is negative: it must be more than zero";
    QTest::newRow("negative bet") << "100" << "($1.00)" << "The bet \"($1.00)\" is negative: it must be more than zero";
    QTest::newRow("empty") << "" << "$1.00"
        << "The bankroll \"\" is not an amount of money such as $1,234.50 (at most two decimals)";
    QTest::newRow("control characters escaped") << "1\x1b[2J" << "$1.00"
        << "The bankroll \"1\\x1b[2J\" is not an amount of money such as $1,234.50 (at most two decimals)";
    QTest::newRow("zero") << "0" << "$1.00" << "The bankroll must be more than zero";
    QTest::newRow("zero bet") << "100" << "0.00" << "The bet must be more than zero";
    QTest::newRow("bet above the bankroll") << "$10" << "$10.01" << "The bet must not be more than the bankroll";
    QTest::newRow("too much") << "$10,000,000.01" << "1"
        << "The bankroll \"$10,000,000.01\" is too large: it must be at most $10,000,000.00";
    QTest::newRow("more digits than read") << "12345678901234567" << "1"
        << "The bankroll \"12345678901234567\" is too large: it must be at most $10,000,000.00";
    QTest::newRow("bet too large") << "100" << "99,999,999"
        << "The bet \"99,999,999\" is too large: it must be at most $10,000,000.00";
  }

  void badFieldsGiveAMessageAndChangeNothing() {
    QFETCH(QString, bankroll);
    QFETCH(QString, bet);
    QFETCH(QString, message);
    // A valid session is simulated first so that there are exact and simulated figures that a
    // refused entry could wrongly change. Its $40 is the 4000 cents checked in the loop.
    EnterSession(QStringLiteral("40"), QStringLiteral("2"), 50, 100);
    Click(C().SimulateBtn);
    QCOMPARE(desktop_->messages, QStringList());
    const QStringList before = TableTexts();
    const std::int64_t sessions = Page().Tally()->Sessions;
    for (QPushButton* button : {C().AnalyseBtn, C().SimulateBtn}) {
      // Cleared in each pass, so the comparison demands exactly one message from each button.
      desktop_->messages.clear();
      // Set, not typed: Escape is a key of the window.
      C().BankrollEdit->setText(bankroll);
      C().BetEdit->setText(bet);
      Click(button);
      QCOMPARE(desktop_->messages, QStringList({message}));
      // What was typed stays to be corrected; the figures stay.
      QCOMPARE(C().BankrollEdit->text(), bankroll);
      QCOMPARE(C().BetEdit->text(), bet);
      QCOMPARE(TableTexts(), before);
      QCOMPARE(Page().Analysed()->BankrollCents, 4000);
      QCOMPARE(Page().Tally()->Sessions, sessions);
    }
  }

  // The simulated column and the sentence render the report of the
  // sessions played; the same seed plays the same sessions on an engine of
  // its own.
  void seededSimulationFillsTheSimulatedColumn_data() {
    QTest::addColumn<bool>("newSpots");
    QTest::newRow("the player's spots") << false;
    QTest::newRow("new spots per session") << true;
  }

  void seededSimulationFillsTheSimulatedColumn() {
    QFETCH(bool, newSpots);
    LoadExampleTable();
    EnterSession(QStringLiteral("20"), QStringLiteral("1"), 200, 3000);
    C().SessionRandomSpots->setChecked(newSpots);
    const std::uint64_t seed = RunSeed();
    // The player's spots: the replay plays the ones the run filled in.
    quindo::SeedRandom(seed);
    const GameState before = State();
    Click(C().SimulateBtn);
    QCOMPARE(desktop_->messages, QStringList());
    QVERIFY(Page().Tally().has_value());
    const SessionTally& tally = *Page().Tally();
    QCOMPARE(tally.Sessions, 3000);
    const SessionSetup setup{2000, 100, 200};
    const SessionReport expected = ExpectedReport(setup, &tally);
    CompareTable(expected);
    QVERIFY2(C().AgreementLbl->text().startsWith(QStringLiteral("The simulation agrees with the exact figures")),
             qPrintable(C().AgreementLbl->text()));
    QCOMPARE(form_->Engine().State().GamesPlayed, before.GamesPlayed);
    QVERIFY(C().FinalChart->Simulated()->count() > 0);
    QCOMPARE(C().SurvivalCurve->Simulated()->count(), 201);

    HeadlessView view;
    RandomSource random(seed);
    KenoEngine replay(view, FormatSettings::UsEnglish(), random);
    replay.Game().ContinueFrom(before);
    SessionPlayOptions options;
    options.Sessions = 3000;
    options.NewSpotsPerSession = newSpots;
    options.RandomFill = true;
    const SessionRun again = replay.PlaySessions(setup, options);
    QVERIFY(again.Error.empty());
    QVERIFY(again.Tally == tally);
  }

  // Fields changed after an analysis mark the figures as those of the old
  // session, greyed with a note that names it, until Analyse runs again;
  // typing the old session back takes the mark away.
  void figuresOfOldFieldsAreMarked() {
    EnterSession(QStringLiteral("100"), QStringLiteral("1"), 1000);
    Click(C().AnalyseBtn);
    // Greyed cells and the note, together.
    const auto marks = [this] {
      return std::pair{C().SessionGrid->item(0, 1)->data(Qt::ForegroundRole).isValid(),
                       C().AgreementLbl->text().startsWith(
                           QStringLiteral("The figures are those of a bankroll of $100.00, a bet of $1.00 and 1,000 "
                                          "games: press Analyse for the session in the fields."))};
    };
    const std::pair marked{true, true};
    const std::pair current{false, false};
    QCOMPARE(marks(), current);
    TypeInto(C().BankrollEdit, QStringLiteral("10000"));
    QCOMPARE(marks(), marked);
    C().SessionGamesEdit->setValue(100000);
    QCOMPARE(marks(), marked);
    TypeInto(C().BankrollEdit, QStringLiteral("100"));
    C().SessionGamesEdit->setValue(1000);
    QCOMPARE(marks(), current);
    TypeInto(C().BetEdit, QStringLiteral("not money"));
    QCOMPARE(marks(), marked);
    TypeInto(C().BetEdit, QStringLiteral("2"));
    Click(C().AnalyseBtn);
    QCOMPARE(marks(), current);
    QCOMPARE(Page().Analysed()->BetCents, 200);
  }

  void stopAndEscapeEndASimulation_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Stop button") << false;
    QTest::newRow("Escape key") << true;
  }

  void stopAndEscapeEndASimulation() {
    QFETCH(bool, byEscape);
    LoadExampleTable();
    EnterSession(QStringLiteral("100"), QStringLiteral("1"), 1000, int(kMaxSessions));
    bool locked = false;
    bool stopOn = false;
    bool shareShown = false;
    std::int64_t sessionsAsked = 0;
    QString progress;
    QTimer::singleShot(0, this, [&] {
      const quindo::ui::Form1Controls& c = C();
      locked = true;
      for (QWidget* control : std::initializer_list<QWidget*>{
               c.AnalyseBtn, c.SimulateBtn, c.SessionExportBtn, c.BankrollEdit, c.BetEdit,
               c.SessionGamesEdit, c.SessionCountEdit, c.SessionRandomSpots, c.Play1Btn, c.PoolEdit,
               c.StringGrid1, c.KenoSetupBtn, c.LoadBtn, c.ExportBtn}) {
        locked = locked && !control->isEnabled();
      }
      stopOn = c.SessionStopBtn->isEnabled();
      progress = c.RunProgress->text();
      // The bar measures the sessions finished against those asked for.
      const KenoEngine& engine = form_->Engine();
      shareShown = c.RunProgress->value() ==
                   static_cast<int>(engine.RunProgress() * c.RunProgress->maximum() / engine.RunLength());
      sessionsAsked = engine.RunLength();
      if (byEscape) {
        QTest::keyClick(form_.get(), Qt::Key_Escape);
      } else {
        QTest::mouseClick(c.SessionStopBtn, Qt::LeftButton);
      }
    });
    Click(C().SimulateBtn);
    QVERIFY(locked);
    QVERIFY(stopOn);
    QCOMPARE(progress, QStringLiteral("0%"));
    QVERIFY(shareShown);
    QCOMPARE(sessionsAsked, kMaxSessions);
    QVERIFY(!form_->Engine().RunInProgress());
    QVERIFY(Page().Tally().has_value());
    QVERIFY(Page().Tally()->Sessions < kMaxSessions);
    // The page shows the sessions finished, and says first that the
    // simulation stopped and how far it came; the controls are back.
    QCOMPARE(Page().Report().Sessions, Page().Tally()->Sessions);
    const QString finished =
        Text(FormatNumber(static_cast<extended>(Page().Tally()->Sessions), 0, FormatSettings::UsEnglish()));
    QVERIFY2(C().AgreementLbl->text().startsWith(
                 QStringLiteral("The simulation was stopped after %1 of 100,000,000 sessions; ").arg(finished)),
             qPrintable(C().AgreementLbl->text()));
    QVERIFY(C().SimulateBtn->isEnabled());
    QVERIFY(C().BankrollEdit->isEnabled());
    QVERIFY(C().Play1Btn->isEnabled());
    QVERIFY(!C().SessionStopBtn->isEnabled());
    QCOMPARE(C().RunProgress->text(), QString());
    QCOMPARE(desktop_->messages, QStringList());
  }

  // The bars lie on the amounts' lattice and hold the whole law.
  // The survival chart of a session of the most games costs what a short
  // one does: its curve is thinned to about a point per pixel, and its games
  // axis never holds more than a few ticks, not even between its range and
  // its tick interval changing (the axis makes an item for every tick at
  // once).
  void longSessionChartsStayAsLightAsShortOnes() {
    const quindo::ui::SurvivalChart* survival = C().SurvivalCurve;
    const auto itemsOf = [](const QChartView* chart) { return chart->scene()->items().size(); };
    for (const int games : {200, int(kMaxSessionGames), 10}) {
      EnterSession(QStringLiteral("100"), QStringLiteral("1"), games, 10);
      Click(C().SimulateBtn);
      QCOMPARE(desktop_->messages, QStringList());
      QVERIFY(Page().Tally().has_value());
      QCOMPARE(Page().Tally()->Sessions, 10);
      // No event has been processed since the charts were drawn.
      QVERIFY2(itemsOf(survival) < 150, qPrintable(QString::number(itemsOf(survival))));
      QVERIFY(itemsOf(C().FinalChart) < 300);
      QVERIFY(survival->Simulated()->count() <= 401);
      QCOMPARE(survival->Simulated()->points().constLast().x(), double(games));
      const QCategoryAxis* axis = survival->GamesAxis();
      QCOMPARE(axis->max(), double(games));
      QVERIFY(axis->count() <= 11);
    }
  }

  // The bars lie on the amounts' lattice and hold the whole law.
  void chartBarsHoldTheLaw_data() {
    QTest::addColumn<int>("amounts");
    QTest::addColumn<int>("perBar");
    QTest::addColumn<bool>("exactKnown");
    QTest::newRow("an amount a bar") << 60 << 1 << true;
    // At most 60 bars are allowed, so 201 amounts need 4 to a bar: 3 would take 67 bars, 4 take
    // 51. In the same way 1000 amounts need 17 to a bar and give 59 bars.
    QTest::newRow("amounts grouped") << 201 << 4 << true;
    QTest::newRow("simulated only") << 1000 << 17 << false;
  }

  void chartBarsHoldTheLaw() {
    QFETCH(int, amounts);
    QFETCH(int, perBar);
    QFETCH(bool, exactKnown);
    // Amounts of $0.37 + $1.50 i; the exact law skips every third amount.
    FinalBankrollChart law;
    double exactMass = 0;
    double observedMass = 0;
    for (int i = 0; i < amounts; ++i) {
      // The weights differ from amount to amount, so one lost or counted twice would change the
      // sums. They need not add up to 1, because only the totals before and after grouping are
      // compared.
      FinalBankrollPoint point{37 + 150 * i, std::nullopt, 1.0L / (i + 2)};
      if (exactKnown && i % 3 != 1) point.Exact = 1.0L / (i + 1);
      exactMass += double(point.Exact.value_or(0));
      observedMass += double(*point.Observed);
      law.Points.push_back(point);
    }
    const std::vector<quindo::ui::BankrollBar> bars = quindo::ui::BankrollBars(law, 60);
    // Division rounded up: an incomplete last group still gets a bar. For 201 amounts that is 204
    // / 4 = 51, with a single amount in the last one.
    QCOMPARE(int(bars.size()), (amounts + perBar - 1) / perBar);
    double exact = 0;
    double observed = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
      // With 4 amounts to a bar the second bar starts at 37 + 600 = 637 cents. The width checked
      // next is the full 600 for the last bar too, even when it is only partly filled.
      QCOMPARE(bars[i].FromCents, 37 + 150 * perBar * std::int64_t(i));
      QCOMPARE(bars[i].ToCents - bars[i].FromCents, 150 * perBar);
      // Whether a bar has an exact value depends on the law as a whole, not on the bar's own
      // amounts. With one amount to a bar, the bar at 187 cents holds a skipped amount and must
      // still report a value.
      QCOMPARE(bars[i].Exact.has_value(), exactKnown);
      exact += bars[i].Exact.value_or(0);
      observed += *bars[i].Simulated;
    }
    // QCOMPARE allows doubles a small relative difference, which is needed because the bars add
    // the same terms in another order.
    QCOMPARE(exact, exactMass);
    QCOMPARE(observed, observedMass);
  }

  void exportWritesTheReportAsCsv() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    LoadExampleTable();
    EnterSession(QStringLiteral("30"), QStringLiteral("0.50"), 120, 500);
    quindo::SeedRandom(RunSeed());
    Click(C().SimulateBtn);
    const QString path = folder.filePath(QStringLiteral("sessions.csv"));
    // The answer must be queued before the click, since the desktop replies at once and an empty
    // queue counts as cancelling.
    desktop_->saveAnswers.push_back(path);
    QTest::mouseClick(C().SessionExportBtn, Qt::LeftButton);
    QCOMPARE(desktop_->messages, QStringList());
    QCOMPARE(desktop_->saveRequests.size(), std::size_t{1});
    QCOMPARE(desktop_->saveRequests[0].ProposedName, QStringLiteral("quindo-sessions.csv"));
    QCOMPARE(desktop_->saveRequests[0].DefaultSuffix, QStringLiteral("csv"));
    const QByteArray bytes = FileBytes(path);
    QCOMPARE(bytes, QByteArray::fromStdString(SessionCsv(ExpectedReport({3000, 50, 120}, &*Page().Tally()))));
    QVERIFY(bytes.startsWith("Size of number pool,80\r\n"));

    // A file that cannot be written leaves the earlier one; the next export
    // proposes the last file written.
    desktop_->saveAnswers.push_back(path + QStringLiteral("/again.csv"));
    QTest::mouseClick(C().SessionExportBtn, Qt::LeftButton);
    QCOMPARE(desktop_->messages, QStringList({"Cannot export the sessions to \"" + path +
                                              "/again.csv\": Not a directory"}));
    QCOMPARE(FileBytes(path), bytes);
    // No answer is queued, so this export is cancelled, but the request is recorded before the
    // answer is taken and still shows the proposed name. It is the earlier path, which means the
    // failed export did not replace it.
    QTest::mouseClick(C().SessionExportBtn, Qt::LeftButton);
    QCOMPARE(desktop_->saveRequests.back().ProposedName, path);
  }
};

// The test object is created after the application and destroyed before it, with the big-number
// units started before both and shut down after them.
int main(int argc, char* argv[]) { return RunWindowTests<SessionsPageTest>(argc, argv); }

#include "SessionsPageTest.moc"
