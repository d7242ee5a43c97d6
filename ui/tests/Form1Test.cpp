// The main window under Qt Test on the offscreen platform: the real widgets,
// the real engine, and a desktop that answers dialogs in advance.
#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QDir>
#include <QLabel>
#include <QLogValueAxis>
#include <QProgressBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "Library/Random.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/Report.h"
#include "engine/ReportSentences.h"
#include "engine/ResultsCsv.h"
#include "tests/ScriptedDesktop.h"
#include "tests/Seed.h"
#include "tests/WindowTest.h"
#include "ui/CatchChart.h"
#include "ui/Form1.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/LinkLabel.h"
#include "ui/SpotBoard.h"

using namespace quindo;

using quindo::ui::TForm1;

namespace {

// Drives the main window with simulated clicks and keys, then checks its widgets against the game
// state, a report built afresh or a file written to disk. Each test starts from a window opened by
// init() and closed by cleanup(). A dialog's answer is queued on desktop_ before the click that
// asks for it. The click on Play returns once the run has ended, so whatever must happen during a
// run is put on a zero timer first. Figures of the analysis are read after Settle().
enum PageIndex { kIntroduction, kPlay, kResults, kSessions, kPayTable };

// A cell without an item and a cell with an empty text both read as empty, so a comparison with
// QString() accepts either.
QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

// A label of figures as its lines of text would read: the blanks that bind
// a figure together are plain blanks, three blanks part the figures.
QStringList Figures(const QLabel* label) {
  // The non-breaking blanks are replaced in a copy of the text, so the label itself stays as it
  // is. An empty label gives a list of one empty string, which keeps constFirst() valid.
  return label->text().replace(QChar(0x00A0), QLatin1Char(' ')).split(QStringLiteral("   "));
}

// The seed of the seeded runs; QUINDO_SEED replays another.
std::uint64_t RunSeed() { return test::TestSeed(20260101); }

// Goes through the program's own formatter, so a double taken from the chart or from a CSV field
// can be compared with a cell's text, rounding included.
QString Fixed(double value, int decimals) {
  return QString::fromStdString(FormatFixed(value, 9, decimals, FormatSettings::UsEnglish()));
}

// A file that cannot be opened gives the same empty array as an empty file; a test that compares
// two readings must first check that one of them holds something.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class Form1Test : public WindowTest {
  Q_OBJECT

 private:


  // Numbers start at 1 and fill the board row by row. With ten columns 14 lies at column 13 % 10 =
  // 3, row 13 / 10 = 1. Numbers above the pool still have a cell, as the tests of 81 and 100 need.
  void ClickNumber(int number, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect cell =
        C().StringGrid1->CellRect((number - 1) % kBoardColumns, (number - 1) / kBoardColumns);
    QTest::mouseClick(C().StringGrid1, Qt::LeftButton, modifiers, cell.center());
  }

  // item is the button's id in the group, not a number of games: 2 plays 10 games, 3 plays 100, 4
  // plays 1000, 5 plays 100,000 and 7 plays 10,000,000.
  void ChooseGames(int item) { C().NbrgamesItems->button(item)->click(); }

  // Plays a run of "Games to play" item from the seed, on random spots.
  void PlaySeededRun(int item, std::uint64_t seed) {
    // Seeding comes before the click because the whole run is played inside it.
    quindo::SeedRandom(seed);
    C().PageControl1->setCurrentIndex(kPlay);
    ChooseGames(item);
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
  }

  // The order matters: a smaller pool lowers the draw and a smaller draw can lower the spots, so
  // each box is set after the one that may change it. The state is compared after all three, when
  // no later step can alter it. A failed comparison leaves this helper only; the calling test is
  // marked as failed but runs on.
  void SetUp(int pool, int draw, int spots) {
    C().PoolEdit->setValue(pool);
    C().DrawEdit->setValue(draw);
    C().SpotEdit->setValue(spots);
    QCOMPARE(State().PoolSize, pool);
    QCOMPARE(State().DrawSize, draw);
    QCOMPARE(State().SpotCount, spots);
  }

  // The payout grid and the Results page show the report built afresh from
  // the game: the grid's setup columns, its observed odds where a run
  // wrote them (empty otherwise), the page's lines and the export's.
  void ExpectResultsOfTheGame(bool observed) {
    // Settled first, so that the report and the labels read below belong to the game as it now
    // stands.
    form_->Analysis().Settle();
    // Built straight from the state, so the expected values owe nothing to what the window has
    // kept from an earlier game.
    const ResultsReport fresh = BuildResultsReport(State(), form_->Engine().Format());
    // The CSV text carries the report's figures, which makes one string comparison cover them
    // together.
    QCOMPARE(QString::fromStdString(ResultsCsv(form_->Analysis().Report())), QString::fromStdString(ResultsCsv(fresh)));
    const QTableWidget* grid = C().Payoutgrid;
    // Catches 0 to Spots take Spots + 1 rows and the total takes one more: 10 spots give 12 rows,
    // 20 give 22.
    QCOMPARE(grid->rowCount(), fresh.Spots + 2);
    for (int k = 0; k <= fresh.Spots; ++k) {
      const GridCells cells = GridRowCells(fresh, k);
      for (int col = 0; col < 5; ++col) QCOMPARE(GridText(grid, k, col), QString::fromStdString(cells[col]));
      // The caller's flag decides here. Without a run the cell must be blank, which differs from
      // the "N/A" that a run writes for a catch it never had.
      QCOMPARE(GridText(grid, k, 5), observed ? QString::fromStdString(cells[5]) : QString());
    }
    QStringList summary;
    for (const std::string& line : SummaryLines(fresh.Summary, fresh.Format)) summary.append(QString::fromStdString(line));
    QCOMPARE(Figures(C().SummaryLbl), summary);
    QCOMPARE(C().ObservedReturnLbl->text(), QString::fromStdString(ObservedReturnLine(fresh)));
    QCOMPARE(C().VerdictLbl->text(), QString::fromStdString(FitVerdict(fresh.Fit, fresh.Format)));
  }

  // An empty path stands for a dialog that was left without a choice; the tests pass one to see
  // which name the dialog proposes without writing anything. The window stays on the Results page
  // afterwards.
  void Export(const QString& path) {
    desktop_->saveAnswers.push_back(path);
    C().PageControl1->setCurrentIndex(kResults);
    QTest::mouseClick(C().ExportBtn, Qt::LeftButton);
  }

  // Types text over the whole content of box, one key at a time.
  static void TypeInto(QSpinBox* box, const QString& text) {
    // The text is only typed, not taken over: the caller has to end it with Return, Tab or a step
    // key, or move the focus. With an empty text nothing but the selection is left behind, so a
    // Backspace that follows empties the box.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

 private Q_SLOTS:
  // Qt Test calls init() and cleanup() around each data row as well as each plain test, so rows do
  // not build on one another.
  void init() { StartWindow(); }

  void cleanup() { CloseWindow(); }

  // The manual page describes each page of the window under its tab's name.
  void manualPageNamesEveryPage() {
    QFile page(QStringLiteral(QUINDO_MANUAL_PAGE));
    QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(page.readAll()).split(u'\n');
    const QTabWidget* pages = C().PageControl1;
    // Guards the loop, which would pass without checking anything if the window had no tabs.
    QVERIFY(pages->count() >= 5);
    for (int i = 0; i < pages->count(); ++i) {
      // The tab's text holds an ampersand before its shortcut letter, which the manual page does
      // not have.
      const QString name = pages->tabText(i).remove(u'&');
      // contains() compares whole lines, so the heading must stand alone on its line; the name
      // inside a longer line does not count.
      QVERIFY2(lines.contains(QStringLiteral(".B ") + name), qPrintable(name));
    }
  }

  void startStateIsTheFirstStart() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Quindo V2.0"));
    QCOMPARE(C().PageControl1->currentIndex(), int(kIntroduction));
    QCOMPARE(C().PoolEdit->value(), 80);
    QCOMPARE(C().DrawEdit->value(), 20);
    QCOMPARE(C().SpotEdit->value(), 10);
    QCOMPARE(C().GamesPerSpots->value(), 10);
    QVERIFY(C().RandomFill->isChecked());
    QCOMPARE(C().NbrgamesItems->checkedId(), 2);
    QCOMPARE(C().NbrgamesItems->checkedButton()->text(), QStringLiteral("10"));
    QVERIFY(C().StopBtn->isHidden());
    QCOMPARE(C().RunProgress->text(), QString());
    QCOMPARE(State().SpotCount, 10);
    QCOMPARE(State().SelectedCount, 0);
    // CheckInvariants() answers with a text, and the empty one is the passing result.
    QCOMPARE(QString::fromStdString(CheckInvariants(State())), QString());

    QCOMPARE(C().PayoutTableLbl->text(), QStringLiteral("Payout Table for 10 Spots"));
    const QTableWidget* grid = C().Payoutgrid;
    QCOMPARE(grid->rowCount(), 12);
    const QStringList header = {"Catches", "Probability", "Odds", "Payout", "Expected Val.", "Obs. Odds"};
    for (int col = 0; col < header.size(); ++col) {
      QCOMPARE(grid->horizontalHeaderItem(col)->text(), header[col]);
    }
    // The default table spreads $1 of expected value evenly over the 11 possible catches. Ten of
    // ten comes once in 8,911,711.18 games, and 8,911,711.18 / 11 = 810,155.56. Eleven such shares
    // make the $1.00 in the total row.
    QCOMPARE(GridText(grid, 10, 3), QStringLiteral("$810,155.56"));
    QCOMPARE(GridText(grid, 11, 0), QStringLiteral("Total"));
    QCOMPARE(GridText(grid, 11, 4), QStringLiteral("$1.00"));
    // The table's text has one line for each pair of spots and catches, starting at 0 spots: 1 + 2
    // + ... + 11 = 66 lines for up to 10 spots.
    QCOMPARE(C().Payoutfile->TextLines().size(), 66);
    QCOMPARE(C().Payoutfile->TextLines().constFirst(), QStringLiteral("0  0  $0.00"));
  }

  void laterActivationsKeepTheState() {
    ClickNumber(5);
    desktop_->messages.clear();
    // sendEvent() delivers the event at once. If an activation repeated the first start's setup,
    // the spot selected above would be gone when the count is compared.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form_.get(), &activate);
    QCOMPARE(State().SelectedCount, 1);
    QCOMPARE(C().PageControl1->currentIndex(), int(kIntroduction));
  }

  void tabWalksThePlayPageInItsOrder() {
    C().PageControl1->setCurrentIndex(kPlay);
    C().StringGrid1->setFocus();
    QStringList reached;
    for (int i = 0; i < 14; ++i) {
      // Each key goes to the widget that has the focus now, so a press continues from where the
      // last one led. The 14 presses match the 14 names below; a control added to the page's tab
      // order changes both.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached.append(QApplication::focusWidget()->objectName());
    }
    // The hidden Stop button is passed over; the radio group is entered at
    // its chosen item.
    QCOMPARE(reached, QStringList({"Play1Btn", "ClearBtn", "RandomFill", "SpotGroupBox", "WaysGrid", "RegionBox",
                                   "PoolEdit", "DrawEdit",
                                   "SpotEdit", "KenoSetupBtn", "LotomaniaSetupBtn", "PresetBox", "GamesPerSpots",
                                   "NbrgamesItem2"}));
    // An arrow key inside the radio group moves the choice along with the focus, here from item 2
    // to item 3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(C().NbrgamesItems->checkedId(), 3);
  }

  void presetsAndBoxesDriveTheSetup() {
    C().PageControl1->setCurrentIndex(kPlay);
    QTest::mouseClick(C().LotomaniaSetupBtn, Qt::LeftButton);
    QCOMPARE(State().PoolSize, 100);
    QCOMPARE(State().DrawSize, 50);
    QCOMPARE(State().SpotCount, 20);
    QCOMPARE(C().Payoutgrid->rowCount(), 22);
    QCOMPARE(C().PayoutTableLbl->text(), QStringLiteral("Payout Table for 20 Spots"));
    // The even split again, now over 21 catches: no catch out of 20 comes once in about 11,372,636
    // games, and a 21st of that is the payout.
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$541,554.09"));
    // Pairs of 0 to 20 spots: 1 + 2 + ... + 21 = 231 lines.
    QCOMPARE(C().Payoutfile->TextLines().size(), 231);

    // A typed pool of 30 lowers the draw to the pool.
    TypeInto(C().PoolEdit, QStringLiteral("30"));
    QTest::keyClick(C().PoolEdit, Qt::Key_Return);
    QCOMPARE(State().PoolSize, 30);
    // The box has to follow the state, or it would go on showing the 50 that the new pool does not
    // allow.
    QCOMPARE(C().DrawEdit->value(), 30);
    QCOMPARE(State().DrawSize, 30);
    QCOMPARE(QString::fromStdString(CheckInvariants(State())), QString());

    // An emptied box changes nothing, and leaving it gives it its value back.
    TypeInto(C().SpotEdit, QString());
    // TypeInto() with no text has left the content selected, so this one key removes both digits.
    QTest::keyClick(C().SpotEdit, Qt::Key_Backspace);
    QCOMPARE(C().SpotEdit->text(), QString());
    // Moving the focus away ends the editing, with no key that could be taken for an entry.
    C().PoolEdit->setFocus();
    QCOMPARE(C().SpotEdit->text(), QStringLiteral("20"));
    QCOMPARE(State().SpotCount, 20);
    TypeInto(C().SpotEdit, QStringLiteral("4"));
    QTest::keyClick(C().SpotEdit, Qt::Key_Tab);
    QCOMPARE(State().SpotCount, 4);

    QTest::mouseClick(C().KenoSetupBtn, Qt::LeftButton);
    QCOMPARE(State().PoolSize, 80);
    QCOMPARE(State().DrawSize, 20);
    QCOMPARE(State().SpotCount, 10);
    // The setup already equals the preset: nothing is cleared.
    ClickNumber(3);
    QTest::mouseClick(C().KenoSetupBtn, Qt::LeftButton);
    QCOMPARE(State().SelectedCount, 1);
  }

  // Typing "40" into the draw box passes through "4", which would cut the
  // spots to 4; no keystroke may run the setup step and clear the
  // statistics. The value is taken over when typing is done.
  void typedValuesAreTakenOverWhenTypingIsDone_data() {
    QTest::addColumn<int>("doneKey");
    QTest::addColumn<int>("draw");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 40;
    QTest::newRow("leaving the box") << int(Qt::Key_Tab) << 40;
    // The step starts from the typed 40, not from the 20 the game still has, hence 41.
    QTest::newRow("a step up") << int(Qt::Key_Up) << 41;
  }

  void typedValuesAreTakenOverWhenTypingIsDone() {
    QFETCH(int, doneKey);
    QFETCH(int, draw);
    PlaySeededRun(3, 1);  // 100 games
    // The run has brought the Results page to the front; the box needs its own page in view to
    // take the focus and the keys.
    C().PageControl1->setCurrentIndex(kPlay);
    TypeInto(C().DrawEdit, QStringLiteral("40"));
    // Typed but not finished: setup and statistics must still be those of the run, otherwise the
    // "4" on the way to "40" has taken effect.
    QCOMPARE(State().DrawSize, 20);
    QCOMPARE(State().SpotCount, 10);
    QCOMPARE(State().GamesPlayed, 100);
    QTest::keyClick(C().DrawEdit, Qt::Key(doneKey));
    QCOMPARE(State().DrawSize, draw);
    QCOMPARE(State().SpotCount, 10);
    QCOMPARE(C().SpotEdit->value(), 10);
    QCOMPARE(State().GamesPlayed, 0);  // a new setup
  }

  void cellClicksKeepTheLimit() {
    C().PageControl1->setCurrentIndex(kPlay);
    // The multiples of 7 from 7 to 70 are ten numbers, which uses up the ten spots.
    for (int number = 1; number <= 10; ++number) ClickNumber(number * 7);
    QCOMPARE(State().SelectedCount, 10);
    QCOMPARE(desktop_->beeps, 0);
    ClickNumber(2);
    // The eleventh number is refused with a beep. Deselecting 14, one of the ten, is still
    // possible and frees the place that 2 takes on the next try.
    QVERIFY(!State().Selected[2]);
    QCOMPARE(desktop_->beeps, 1);
    ClickNumber(14);
    QVERIFY(!State().Selected[14]);
    QCOMPARE(State().SelectedCount, 9);
    ClickNumber(2);
    QVERIFY(State().Selected[2]);
    // The current cell clicked again toggles it back.
    ClickNumber(2);
    QVERIFY(!State().Selected[2]);

    // Outside the pool: nothing, not even a beep. Shift-click: nothing.
    ClickNumber(81);
    ClickNumber(100);
    ClickNumber(50, Qt::ShiftModifier);
    QCOMPARE(State().SelectedCount, 9);
    QVERIFY(!State().Selected[50]);
    // Still the one beep from the refused eleventh number: the three clicks above added none.
    QCOMPARE(desktop_->beeps, 1);
    QCOMPARE(QString::fromStdString(CheckInvariants(State())), QString());
  }

  void keyboardMovesToggleEachCellReached() {
    C().PageControl1->setCurrentIndex(kPlay);
    C().StringGrid1->setFocus();
    ClickNumber(1);  // current cell (0, 0), number 1 selected
    // Right reaches 2 and selects it, Down reaches 12 and selects it, Up returns to 2 and clears
    // it. The last Up cannot move and so toggles nothing, which leaves 1 and 12.
    QTest::keyClick(C().StringGrid1, Qt::Key_Right);
    QTest::keyClick(C().StringGrid1, Qt::Key_Down);
    QTest::keyClick(C().StringGrid1, Qt::Key_Up);  // back onto 2: deselects it
    QTest::keyClick(C().StringGrid1, Qt::Key_Up);  // at the top edge: no move
    QCOMPARE(State().SelectedCount, 2);
    QVERIFY(State().Selected[1]);
    QVERIFY(!State().Selected[2]);
    QVERIFY(State().Selected[12]);
    // A jump would toggle only the cell it lands on, not those it passes over. It ends on the
    // board's last cell, number 100, which a pool of 80 does not have.
    QTest::keyClick(C().StringGrid1, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(C().StringGrid1->CurrentCell(), QPoint(9, 9));
    QCOMPARE(State().SelectedCount, 2);  // 100 lies outside the pool
  }

  void runFillsLogStatusAndObservedOdds() {
    C().PageControl1->setCurrentIndex(kPlay);
    ClickNumber(4);
    ChooseGames(3);  // 100 games
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);

    QCOMPARE(C().PageControl1->currentIndex(), int(kResults));
    QCOMPARE(State().GamesPlayed, 100);
    const QStringList log = C().Memo1->TextLines();
    // Three lines sum up the run, then 20 games follow with seven lines each, beginning with the
    // line of dashes. The other 80 of the 100 games are played but not logged.
    QCOMPARE(log.size(), 3 + 20 * 7);
    QCOMPARE(log[0], QStringLiteral("100 Games played"));
    QVERIFY(log[1].startsWith(QStringLiteral("Tot payout:$")));
    QVERIFY(log[2].endsWith(QStringLiteral(" games/second")));
    QCOMPARE(log[3], QStringLiteral("------------"));
    QCOMPARE(log[4], QStringLiteral("Game #1"));
    QVERIFY(log[5].startsWith(QStringLiteral("You selected: 4,")));
    // Each catch has a text after a run, even one that never came up; the total row has no
    // observed odds and stays blank.
    for (int row = 0; row <= 10; ++row) QVERIFY(!GridText(C().Payoutgrid, row, 5).isEmpty());
    QCOMPARE(GridText(C().Payoutgrid, 11, 5), QString());
    // The run has used up the selection, the chosen 4 included, so the next one starts with an
    // empty board.
    QCOMPARE(State().SelectedCount, 0);
    QVERIFY(C().StopBtn->isHidden());
    QVERIFY(C().Play1Btn->isEnabled());
    QCOMPARE(C().RunProgress->text(), QString());

    QTest::mouseClick(C().ClearBtn, Qt::LeftButton);
    QCOMPARE(State().GamesPlayed, 0);
    QCOMPARE(GridText(C().Payoutgrid, 0, 5), QString());
    QCOMPARE(C().Memo1->LineCount(), 0);
    QCOMPARE(C().RunProgress->text(), QString());
  }

  // A run of 10,000,000 games without the spots to play them ends at its
  // first game, with the message once.
  void missingSpotsAreReportedWithoutBlocking() {
    C().PageControl1->setCurrentIndex(kPlay);
    // With the random fill off and nothing selected, no game can get its 10 spots.
    C().RandomFill->setChecked(false);
    ChooseGames(7);
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    // The whole list is compared, so a second message from a later game would fail the test.
    QCOMPARE(desktop_->messages, QStringList({"Select 10 numbers first"}));
    QCOMPARE(State().GamesPlayed, 0);
    // Even a run that played nothing writes its summary to the log.
    QCOMPARE(C().Memo1->TextLines().constFirst(), QStringLiteral("0 Games played"));
    QVERIFY(!form_->Engine().RunInProgress());
    QCOMPARE(C().RunProgress->text(), QString());
  }

  void stopEndsARunAtAProgressPoint_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Stop button") << false;
    QTest::newRow("Escape key") << true;
  }

  void stopEndsARunAtAProgressPoint() {
    QFETCH(bool, byEscape);
    C().PageControl1->setCurrentIndex(kPlay);
    ChooseGames(7);  // 10,000,000 games
    bool stopShown = false;
    bool setupLocked = false;
    QString progress;
    // The click on Play below does not return before the run is over. The timer fires when the run
    // lets the window handle its events, which is the moment to look at it and stop it.
    QTimer::singleShot(0, this, [&] {
      ClickTab(C().TabSheet2);
      // The findings are stored and checked after the run. A failing check in here would return
      // from the lambda before the stop is asked for, and the ten million games would be played to
      // the end.
      stopShown = C().StopBtn->isVisible();
      setupLocked = !C().PoolEdit->isEnabled() && !C().StringGrid1->isEnabled() &&
                    !C().RandomFill->isEnabled() && !C().Play1Btn->isEnabled() &&
                    !C().ClearBtn->isEnabled() && !C().KenoSetupBtn->isEnabled() &&
                    !C().LoadBtn->isEnabled() && !C().UseBtn->isEnabled();
      progress = C().RunProgress->text();
      if (byEscape) {
        QTest::keyClick(form_.get(), Qt::Key_Escape);
      } else {
        QTest::mouseClick(C().StopBtn, Qt::LeftButton);
      }
    });
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QVERIFY(stopShown);
    QVERIFY(setupLocked);
    // From cleared statistics the first progress point comes by game 4096.
    const std::int64_t played = State().GamesPlayed;
    QVERIFY(played > 0 && played <= 4096);
    // The log writes the count with thousands separators, 4096 as "4,096", so the expected text is
    // made by the same formatter.
    QCOMPARE(C().Memo1->TextLines().constFirst(),
             QString::fromStdString(FormatNumber(static_cast<extended>(played), 0,
                                                 FormatSettings::UsEnglish()) + " Games played"));
    // A stopped run is shown like a finished one: the games played up to the stop have their
    // observed odds.
    QVERIFY(!GridText(C().Payoutgrid, 0, 5).isEmpty());
    QVERIFY(C().StopBtn->isHidden());
    QVERIFY(C().PoolEdit->isEnabled());
    QVERIFY(C().StringGrid1->isEnabled());
    QVERIFY(C().RandomFill->isEnabled());
    // The bar showed the run, and shows nothing once it has ended.
    QCOMPARE(progress, QStringLiteral("0%"));
    QCOMPARE(C().RunProgress->text(), QString());
  }

  // The bar measures the games played against the run's own length.
  void progressIsAShareOfTheRun() {
    C().PageControl1->setCurrentIndex(kPlay);
    ChooseGames(5);  // 100,000 games
    std::int64_t played = 0;
    int shown = -1;
    // Both values are read in the same callback, so no game can be played between them. The start
    // value of -1 cannot match the share computed below if the callback never ran.
    QTimer::singleShot(0, this, [&] {
      played = State().GamesPlayed;
      shown = C().RunProgress->value();
      form_->Engine().RequestStop();
    });
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QVERIFY(played > 0);
    // The division drops the remainder, so the bar never runs ahead of the games. With a maximum
    // of 100, for instance, 4096 games would show 4.
    QCOMPARE(shown, static_cast<int>(played * C().RunProgress->maximum() / 100000));
  }

  void closingDuringARunStopsItFirst() {
    C().PageControl1->setCurrentIndex(kPlay);
    ChooseGames(7);
    // The form is the timer's context, so the call is dropped if the form is destroyed before it
    // fires.
    QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QVERIFY(!form_->Engine().RunInProgress());
    QVERIFY(State().GamesPlayed > 0 && State().GamesPlayed <= 4096);
    // The window may go only after the run has unwound, in a later pass of the event loop;
    // QTRY_VERIFY keeps handling events until it has closed or the time is up.
    QTRY_VERIFY(!form_->isVisible());
  }

  void payTableLoadSaveAndLeavingThePage() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The answer must be waiting before the click on Load, because the dialog is asked for inside
    // it.
    desktop_->openAnswers.push_back(QStringLiteral(QUINDO_UI_TEST_DATA "/two-payouts.pay"));
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
    QCOMPARE(desktop_->openRequests.size(), std::size_t{1});
    // The example tables lie beside the program, as installed.
    QCOMPARE(desktop_->openRequests[0].StartFolder,
             QCoreApplication::applicationDirPath() + QStringLiteral("/examples"));
    QCOMPARE(desktop_->openRequests[0].DefaultSuffix, QStringLiteral("pay"));
    QVERIFY(desktop_->openRequests[0].Filter.startsWith(QStringLiteral("Payout files (*.pay)")));

    QCOMPARE(C().Payoutfile->TextLines(),
             QStringList({QStringLiteral("; pay table for 10 spots, two winning catches"),
                          QStringLiteral("10 5 $1.77"), QStringLiteral("10 10 $14,852.85")}));
    QCOMPARE(double(State().PayTable[10][5].Payout), 1.77);
    // Catches the file does not name pay nothing: the default payout for 0 catches is gone, not
    // kept beside the loaded ones.
    QCOMPARE(double(State().PayTable[10][0].Payout), 0.0);
    QCOMPARE(desktop_->messages.size(), 1);  // the line of blanks is a bad record
    // The grid still shows the default table until the page is left.
    QCOMPARE(GridText(C().Payoutgrid, 5, 3), QStringLiteral("$1.77"));
    // Five catches pay $1.77 in both tables, so this row is the one that tells them apart.
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$1.99"));
    ClickTab(C().ResultsSheet);
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$0.00"));
    QCOMPARE(GridText(C().Payoutgrid, 10, 3), QStringLiteral("$14,852.85"));
    // Five catches come with probability 0.0514 and give 0.0514 * 1.77 = 0.0910; ten catches add
    // 14,852.85 / 8,911,711 = 0.0017. The sum of 0.0927 shows as $0.09.
    QCOMPARE(GridText(C().Payoutgrid, 11, 4), QStringLiteral("$0.09"));

    const QString saved = folder.filePath(QStringLiteral("mine.pay"));
    desktop_->saveAnswers.push_back(saved);
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().SaveAsBtn, Qt::LeftButton);
    // The proposal is the full path of the table last loaded, while the label below shows just the
    // name of the file saved.
    QCOMPARE(desktop_->saveRequests[0].ProposedName,
             QStringLiteral(QUINDO_UI_TEST_DATA "/two-payouts.pay"));
    QCOMPARE(C().FileLbl->text(), QStringLiteral("mine.pay"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read without text mode, so the comparison sees the CR LF that ends each line, the last one
    // too.
    QCOMPARE(file.readAll(), QByteArray("; pay table for 10 spots, two winning catches\r\n10 5 $1.77\r\n10 10 $14,852.85\r\n"));
  }

  void loadStartsInTheExamplesFolderWhereThereIsOne() {
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString examples = program.filePath(QStringLiteral("examples"));
    // With no such folder the program's own folder is the answer.
    QCOMPARE(TForm1::PayTableFolder(program.path()), program.path());
    // Opening for writing creates the file, and the temporary QFile closes it again at the end of
    // the statement.
    QVERIFY(QFile(examples).open(QIODevice::WriteOnly));
    QCOMPARE(TForm1::PayTableFolder(program.path()), program.path());  // a file, not a folder
    QVERIFY(QFile::remove(examples));
    QVERIFY(QDir(program.path()).mkdir(QStringLiteral("examples")));
    QCOMPARE(TForm1::PayTableFolder(program.path()), examples);
  }

  // Installed, the program lies in PREFIX/bin and the example tables in
  // PREFIX/share/quindo/examples; a folder beside the program comes first.
  void loadStartsInTheInstalledExamplesFolder() {
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    const QString program = root.filePath(QStringLiteral("bin"));
    const QString installed = root.filePath(QStringLiteral("share/quindo/examples"));
    // The parent exists but not yet the examples folder in it, which must not be enough: the next
    // line still expects the program's folder.
    QVERIFY(root.mkpath(QStringLiteral("share/quindo")));
    QCOMPARE(TForm1::PayTableFolder(program), program);
    QVERIFY(root.mkpath(QStringLiteral("share/quindo/examples")));
    // Compared as text, so the answer has to be a clean path without a ".." step from bin to
    // share.
    QCOMPARE(TForm1::PayTableFolder(program), installed);
    QVERIFY(root.mkpath(QStringLiteral("bin/examples")));
    QCOMPARE(TForm1::PayTableFolder(program), program + QStringLiteral("/examples"));
  }

  void typingInTheEditorRefreshesTheGridOnLeaving() {
    C().PageControl1->setCurrentIndex(kPlay);
    // The selected spot is there to show the setup step: it can only vanish if leaving the editor
    // runs it.
    ClickNumber(9);
    ClickTab(C().PayTableSheet);
    C().Payoutfile->setFocus();
    QTest::keyClicks(C().Payoutfile, QStringLiteral("x"));
    ClickTab(C().TabSheet2);
    // Leaving after a change runs the setup step: spots are cleared, the
    // typed text does not reach the pay table.
    QCOMPARE(State().SelectedCount, 0);
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$1.99"));
  }

  // The example tables state their exact figures in their comments; they
  // lie beside the program, where the open dialog starts.
  void summaryOfTheExampleTables_data() {
    QTest::addColumn<bool>("lotomania");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("figures");
    // The figures belong together: return and house edge add up to 100%, and the standard
    // deviation is the square root of the variance. For keno 100 - 75.14 = 24.86 and the root of
    // 1,451.0382 is 38.09.
    QTest::newRow("keno") << false << QStringLiteral("keno-10-spot.pay")
                          << QStringList({"Return to player: 75.14%", "House edge: 24.86%",
                                          "Variance: 1,451.0382", "Standard deviation: $38.09",
                                          "Hit frequency: 6.47%"});
    QTest::newRow("lotomania") << true << QStringLiteral("lotomania-20-spot.pay")
                               << QStringList({"Return to player: 41.61%", "House edge: 58.39%",
                                               "Variance: 111,788.0558", "Standard deviation: $334.35",
                                               "Hit frequency: 1.14%"});
  }

  void summaryOfTheExampleTables() {
    QFETCH(bool, lotomania);
    QFETCH(QString, file);
    QFETCH(QStringList, figures);
    C().PageControl1->setCurrentIndex(kPlay);
    // The setup comes before the file, since its figures hold for the game the table was written
    // for.
    QTest::mouseClick(lotomania ? C().LotomaniaSetupBtn : C().KenoSetupBtn, Qt::LeftButton);
    form_->Analysis().Settle();
    // The break-even default table.
    QCOMPARE(Figures(C().SummaryLbl).constFirst(), QStringLiteral("Return to player: 100.00%"));

    const QString example = QDir(QStringLiteral(QUINDO_PROGRAM_DIR "/examples")).filePath(file);
    // Names the missing file here; without this check the test would fail later on figures that do
    // not say why.
    QVERIFY2(QFileInfo::exists(example), qPrintable(example));
    desktop_->openAnswers.push_back(example);
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
    // Any message would mean a failed load or a bad record in the example.
    QCOMPARE(desktop_->messages, QStringList());
    // Leaving the pay table page is what brings the loaded table into the grid and the summary.
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    QCOMPARE(Figures(C().SummaryLbl), figures);
  }

  // Pool 20, draw 15, 10 spots: fewer than 5 catches cannot occur, yet the
  // grid's formula gives them probabilities and its total counts them: those
  // rows are greyed, with "cannot occur" in their tooltip and description.
  void gridNoteSaysWhyTheTotalsDiffer_data() {
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("returnToPlayer");
    QTest::addColumn<bool>("noted");
    QTest::newRow("keno") << 80 << 20 << QStringLiteral("Return to player: 100.00%") << false;
    // Five of the 20 numbers stay undrawn, so 10 spots catch at least 10 - 5 = 5. Of the 11
    // catches with equal shares of the default table only the six from 5 to 10 can occur, and 6 /
    // 11 = 54.55%.
    QTest::newRow("catches that cannot occur") << 20 << 15
                                               << QStringLiteral("Return to player: 54.55%") << true;
  }

  void gridNoteSaysWhyTheTotalsDiffer() {
    QFETCH(int, pool);
    QFETCH(int, draw);
    QFETCH(QString, returnToPlayer);
    QFETCH(bool, noted);
    SetUp(pool, draw, 10);
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    // The grid adds up all 11 shares in both cases, so its total alone does not give away the
    // difference.
    QCOMPARE(GridText(C().Payoutgrid, 11, 4), QStringLiteral("$1.00"));
    QCOMPARE(Figures(C().SummaryLbl).constFirst(), returnToPlayer);
    const QString note = C().GridNoteLbl->text();
    QCOMPARE(!note.isEmpty(), noted);
    if (noted) {
      QVERIFY2(note.startsWith(QStringLiteral("The rows of catches 0\u20134 cannot occur")), qPrintable(note));
      QVERIFY2(note.contains(QStringLiteral("(54.55%)")), qPrintable(note));
    }
    const QTableWidget* grid = C().Payoutgrid;
    const QColor grey = grid->palette().color(QPalette::Disabled, QPalette::Text);
    // Row 11 is the total, which must stay unmarked even when rows above it are greyed.
    for (int k = 0; k <= 11; ++k) {
      const bool impossible = noted && k < 5;
      for (int col = 0; col < grid->columnCount(); ++col) {
        const QTableWidgetItem* item = grid->item(k, col);
        if (item == nullptr) continue;
        // The role is checked as well as the colour: an item without a colour of its own returns a
        // default brush, which says nothing about how it is painted.
        QCOMPARE(item->foreground().color() == grey && item->data(Qt::ForegroundRole).isValid(), impossible);
        QCOMPARE(item->toolTip().contains(QStringLiteral("cannot occur")), impossible);
        QCOMPARE(item->data(Qt::AccessibleDescriptionRole).toString().contains(QStringLiteral("cannot occur")),
                 impossible);
      }
    }
  }

  // Each change of the game, made through the window, shows in the grid
  // and on the Results page as the game now is.
  void resultsShowEachChangeOfTheGame() {
    ExpectResultsOfTheGame(false);
    SetUp(40, 10, 5);
    ExpectResultsOfTheGame(false);
    // A run between the setups puts observed odds on the page, so that the clear that follows has
    // something to remove.
    PlaySeededRun(1, RunSeed());
    ExpectResultsOfTheGame(true);
    QTest::mouseClick(C().ClearBtn, Qt::LeftButton);
    ExpectResultsOfTheGame(false);
    QTest::mouseClick(C().KenoSetupBtn, Qt::LeftButton);
    PlaySeededRun(1, RunSeed());
    desktop_->openAnswers.push_back(QStringLiteral(QUINDO_UI_TEST_DATA "/two-payouts.pay"));
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
    ClickTab(C().ResultsSheet);
    QCOMPARE(GridText(C().Payoutgrid, 10, 3), QStringLiteral("$14,852.85"));
    // Taking over a new pay table also drops the statistics of the run made with the old one.
    ExpectResultsOfTheGame(false);
    PlaySeededRun(1, RunSeed());
    ExpectResultsOfTheGame(true);
    QTest::mouseClick(C().LotomaniaSetupBtn, Qt::LeftButton);
    ExpectResultsOfTheGame(false);
  }

  // The longest note, with rows that cannot occur at both ends, is read whole.
  void gridNoteFitsItsLabel() {
    // Ten of the 25 numbers stay undrawn, so 20 spots catch at least 10, and the draw of 15 caps
    // them at 15. That rules out 0 to 9 and 16 to 20.
    SetUp(25, 15, 20);
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    const QLabel* note = C().GridNoteLbl;
    QVERIFY2(note->text().startsWith(QStringLiteral("The rows of catches 0\u20139, 16\u201320 cannot occur")),
             qPrintable(note->text()));
    // heightForWidth() gives the height the wrapped text needs at the label's present width; more
    // than the label has would cut off lines.
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
  }

  // The exact series is the hypergeometric distribution, which the test
  // compares against: where a catch can occur the grid shows it to its 8
  // decimals; where it cannot the grid shows an artefact of its odds above
  // 0, and the chart has no bar.
  void chartFollowsTheGrid_data() {
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("spots");
    QTest::addColumn<int>("fewestCatches");
    QTest::newRow("keno") << 80 << 20 << 10 << 0;
    QTest::newRow("lotomania") << 100 << 50 << 20 << 0;
    // Five numbers stay undrawn, so 10 spots miss at most 5.
    QTest::newRow("at most 5 misses") << 30 << 25 << 10 << 5;
  }

  void chartFollowsTheGrid() {
    QFETCH(int, pool);
    QFETCH(int, draw);
    QFETCH(int, spots);
    QFETCH(int, fewestCatches);
    SetUp(pool, draw, spots);
    PlaySeededRun(4, RunSeed());  // 1000 games
    const quindo::ui::CatchChart* chart = C().Chart;
    const QTableWidget* grid = C().Payoutgrid;
    // The axis is logarithmic and cannot show 0, so a share of 0 is set to the axis's lower end,
    // where its bar has no height.
    const double floor = chart->ProbabilityAxis()->min();
    QCOMPARE(chart->ProbabilityAxis()->max(), 1.0);
    QCOMPARE(chart->CatchAxis()->count(), spots + 1);
    QCOMPARE(chart->Exact()->count(), spots + 1);
    QCOMPARE(chart->Observed()->count(), spots + 1);
    for (int k = 0; k <= spots; ++k) {
      QCOMPARE(chart->CatchAxis()->at(k), QString::number(k));
      const double exact = chart->Exact()->at(k);
      if (k < fewestCatches) {
        QCOMPARE(exact, floor);
        QVERIFY(GridText(grid, k, 1) != Fixed(0, 8));
      } else {
        QCOMPARE(Fixed(exact, 8), GridText(grid, k, 1));
        // The lower end lies at least a factor of ten below each catch that can occur, which keeps
        // even the rarest bar a full decade tall.
        QVERIFY(floor <= exact / 10);
      }
      const std::int64_t count = State().CatchCounts[k];
      const double observed = chart->Observed()->at(k);
      if (count == 0) {
        QCOMPARE(observed, floor);
        QCOMPARE(GridText(grid, k, 5), QStringLiteral("N/A"));
      } else {
        // An exact comparison of doubles works because both sides are the same quotient of the
        // same two counts.
        QCOMPARE(observed, double(count) / double(State().GamesPlayed));
        // Odds are the reciprocal of the share: 250 games of 1000 give 0.25 and so 4.0.
        QCOMPARE(Fixed(1 / observed, 1), GridText(grid, k, 5));
      }
    }

    // A new setup clears the statistics: the observed bars go.
    C().SpotEdit->setValue(spots - 1);
    form_->Analysis().Settle();
    QCOMPARE(chart->Exact()->count(), spots);
    // The lower end is read again, as the new setup may have moved it.
    for (int k = 0; k < spots; ++k) QCOMPARE(chart->Observed()->at(k), chart->ProbabilityAxis()->min());
  }

  // Whether below starts at most a few pixels under above on the laid-out
  // Results page.
  bool Follows(const QWidget* above, const QWidget* below) const {
    // Lets pending layout events run, without which the positions could be those from before the
    // last change of text.
    QTest::qWait(0);
    const QWidget* page = C().ResultsContent;
    // Both positions are mapped to the page, since a widget's own y() counts from its parent. The
    // gap runs from the bottom edge of above to the top of below; a negative one means they
    // overlap.
    const int gap = below->mapTo(page, QPoint(0, 0)).y() - above->mapTo(page, QPoint(0, above->height())).y();
    return gap >= 0 && gap <= 4;
  }

  void seededRunAgreesWithTheOdds() {
    C().PageControl1->setCurrentIndex(kResults);
    form_->Analysis().Settle();
    QCOMPARE(C().VerdictLbl->text(), QStringLiteral("Too few games to test the run against the odds."));
    // Without a test the sentence follows its heading.
    const auto* heading = C().ResultsContent->findChild<QLabel*>(QStringLiteral("FitLbl"));
    QVERIFY(Follows(heading, C().VerdictLbl));
    PlaySeededRun(5, RunSeed());  // 100,000 games
    QVERIFY(Follows(heading, C().FitTestLbl));
    QVERIFY(Follows(C().FitTestLbl, C().VerdictLbl));
    QCOMPARE(State().GamesPlayed, 100000);
    // The fixed seed keeps this repeatable. A fair run can still look inconsistent now and then by
    // chance, so another seed may fail here with nothing broken.
    QVERIFY2(C().VerdictLbl->text().startsWith(QStringLiteral("The run is consistent with the odds (p = ")),
             qPrintable(C().VerdictLbl->text()));
    // Pool 80, draw 20, 10 spots: 9 and 10 catches expect fewer than 5 games
    // of 100,000 and join 8.
    const QStringList test = Figures(C().FitTestLbl);
    QCOMPARE(test.size(), 5);
    QVERIFY(test[0].startsWith(QStringLiteral("Chi-square ")));
    // Nine groups are tested, 0 to 7 singly and 8 to 10 as one, and a fixed number of games takes
    // one degree away.
    QCOMPARE(test[1], QStringLiteral("8 degrees of freedom"));
    // The p-value's figure must appear in the sentence as it does here, so the two cannot be
    // rounded differently.
    QVERIFY(C().VerdictLbl->text().contains(test[2]));
    QCOMPARE(test[3], QStringLiteral("100,000 games"));
    QCOMPARE(test[4], QStringLiteral("catch counts tested: 0, 1, 2, 3, 4, 5, 6, 7, 8\u201310"));

    // Each row's interval holds the row's observed share.
    const QTableWidget* intervals = C().IntervalGrid;
    QCOMPARE(intervals->rowCount(), C().Payoutgrid->rowCount());
    for (int k = 0; k <= 10; ++k) {
      const double share = double(State().CatchCounts[k]) / 100000;
      const double low = GridText(intervals, k, 0).toDouble();
      const double high = GridText(intervals, k, 1).toDouble();
      QVERIFY2(low <= share && share <= high && low < high, qPrintable(QString::number(k)));
    }
    QCOMPARE(GridText(intervals, 11, 0), QString());

    QTest::mouseClick(C().ClearBtn, Qt::LeftButton);
    form_->Analysis().Settle();
    QCOMPARE(GridText(intervals, 0, 0), QString());
    QCOMPARE(C().FitTestLbl->text(), QString());
  }

  void exportWritesTheResultsAsCsv() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    PlaySeededRun(4, RunSeed());
    const QString path = folder.filePath(QStringLiteral("run.csv"));
    Export(path);
    QCOMPARE(desktop_->messages, QStringList());
    QCOMPARE(desktop_->saveRequests.size(), std::size_t{1});
    QCOMPARE(desktop_->saveRequests[0].ProposedName, QStringLiteral("quindo-results.csv"));
    QCOMPARE(desktop_->saveRequests[0].DefaultSuffix, QStringLiteral("csv"));
    QVERIFY(desktop_->saveRequests[0].Filter.startsWith(QStringLiteral("CSV files (*.csv)")));

    const QByteArray bytes = FileBytes(path);
    QVERIFY(bytes.endsWith("\r\n"));
    // As many CR LF pairs as line feeds means that no line ends in a bare line feed.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.mid(0, 4), QStringList({"Size of number pool,80", "Size of computer draw,20",
                                           "Number of player Spots,10", "Games played,1000"}));
    QCOMPARE(lines[4].section(QLatin1Char(','), 0, 0), QStringLiteral("Total payout"));
    // The file has the plain number and the log the money format, so the number is formatted first
    // and the log's line is cut after its label.
    QCOMPARE(QString::fromStdString(FormatMoney(lines[4].section(QLatin1Char(','), 1).toDouble(),
                                                FormatSettings::UsEnglish())),
             C().Memo1->TextLines()[1].mid(QStringLiteral("Tot payout:").size()));
    QCOMPARE(lines[5], QString());
    QCOMPARE(lines[6], QStringLiteral("Catches,Probability,Odds,Payout,Expected value,Games,"
                                      "Observed probability,Observed odds,95% interval low,95% interval high"));
    const QTableWidget* grid = C().Payoutgrid;
    for (int k = 0; k <= 10; ++k) {
      const QStringList f = lines[7 + k].split(QLatin1Char(','));
      QCOMPARE(f.size(), 10);
      QCOMPARE(f[0], QString::number(k));
      QCOMPARE(Fixed(f[1].toDouble(), 8), GridText(grid, k, 1));
      QCOMPARE(QString::fromStdString(FormatMoney(f[3].toDouble(), FormatSettings::UsEnglish())),
               GridText(grid, k, 3));
      const std::int64_t count = State().CatchCounts[k];
      QCOMPARE(f[5], QString::number(count));
      QCOMPARE(f[6].toDouble(), double(count) / 1000);
      // Where the grid has "N/A" the file leaves the field empty, which a program reading numbers
      // can take as missing.
      QCOMPARE(f[7].isEmpty() ? QStringLiteral("N/A") : Fixed(f[7].toDouble(), 1), GridText(grid, k, 5));
      QCOMPARE(Fixed(f[8].toDouble(), 8), GridText(C().IntervalGrid, k, 0));
      QCOMPARE(Fixed(f[9].toDouble(), 8), GridText(C().IntervalGrid, k, 1));
    }
    QCOMPARE(lines[18].section(QLatin1Char(','), 0, 0), QStringLiteral("Total"));
    // Field 5 is the column of games, whose total is the length of the run.
    QCOMPARE(lines[18].section(QLatin1Char(','), 5, 5), QStringLiteral("1000"));
    QCOMPARE(lines[19], QString());
    // The default table: a return of exactly 1 and a house edge of 0.
    QCOMPARE(lines[20], QStringLiteral("Return to player,1"));
    QCOMPARE(lines[21], QStringLiteral("House edge,0"));
    QVERIFY(lines[24].startsWith(QStringLiteral("Hit frequency,")));
    // The observed return line of the page, as fractions.
    const QString percent = QStringLiteral("([0-9.,]+%)");
    const QRegularExpressionMatch observed =
        QRegularExpression(QStringLiteral("Observed return: %1 \\(95% interval %1 to %1\\)").arg(percent))
            .match(C().ObservedReturnLbl->text());
    QVERIFY2(observed.hasMatch(), qPrintable(C().ObservedReturnLbl->text()));
    const QStringList observedNames = {QStringLiteral("Observed return"), QStringLiteral("Observed return 95% interval low"),
                                       QStringLiteral("Observed return 95% interval high")};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(lines[25 + i].section(QLatin1Char(','), 0, 0), observedNames[i]);
      const double fraction = lines[25 + i].section(QLatin1Char(','), 1).toDouble();
      // The file has the fraction and the page the percentage with two decimals, so 0.9512 has to
      // appear as 95.12%.
      QCOMPARE(QString::fromStdString(FormatNumber(100 * fraction, 2, FormatSettings::UsEnglish())) + QLatin1Char('%'),
               observed.captured(i + 1));
    }
    QCOMPARE(lines[28], QString());
    QVERIFY(lines[29].startsWith(QStringLiteral("Chi-square statistic,")));
    QCOMPARE(lines[30], QStringLiteral("Degrees of freedom,") + QString::number(
                            form_->Analysis().Report().Fit.DegreesOfFreedom));
    QVERIFY(lines[31].startsWith(QStringLiteral("p-value,")));
    QCOMPARE(lines[32], QStringLiteral("Verdict,") + C().VerdictLbl->text());
    // The text ends with a line break, so split() adds an empty string after the 33 lines of the
    // file.
    QCOMPARE(lines.size(), 34);

    // The next export proposes the file of this one.
    Export(QString());
    QCOMPARE(desktop_->saveRequests[1].ProposedName, path);
  }

  // Tests run as root, whom no permission stops: a folder that is a file does.
  void failedExportKeepsTheEarlierFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("run.csv"));
    Export(path);
    const QByteArray before = FileBytes(path);
    // Without this an export that wrote nothing would pass below, as two unreadable files compare
    // equal.
    QVERIFY(!before.isEmpty());
    // Changes the results, so that an overwritten file would differ from the bytes kept above.
    PlaySeededRun(3, RunSeed());
    // The message shows the control characters of the name escaped.
    Export(path + QStringLiteral("/again\x1b[2J\x07.csv"));
    // The doubled backslashes stand for single ones: the message shows the escapes as readable
    // characters in place of the control characters themselves.
    QCOMPARE(desktop_->messages, QStringList({"Cannot export the results to \"" + path +
                                              "/again\\x1b[2J\\x07.csv\": Not a directory"}));
    QCOMPARE(FileBytes(path), before);
    // Hidden files are listed too, so a partly written file left in the folder would be found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"run.csv"}));
    // Nothing was taken as exported: the earlier file stays proposed.
    Export(QString());
    QCOMPARE(desktop_->saveRequests.back().ProposedName, path);
  }

  void exportIsOffDuringARun() {
    C().PageControl1->setCurrentIndex(kPlay);
    ChooseGames(7);
    bool exportOff = false;
    QTimer::singleShot(0, this, [&] {
      // Noted during the run and checked after it, so that the request to stop is reached in any
      // case.
      exportOff = !C().ExportBtn->isEnabled();
      form_->Engine().RequestStop();
    });
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QVERIFY(exportOff);
    QVERIFY(C().ExportBtn->isEnabled());
  }

  // Header, catches 0 to 10 and the total row, every one whole in view.
  void payoutGridShowsAWholeTenSpotTable() {
    ClickTab(C().ResultsSheet);
    const QTableWidget* grid = C().Payoutgrid;
    QCOMPARE(grid->rowCount(), 12);
    // A maximum of 0 means the grid has nothing to scroll. The loop below checks each row as well,
    // since one could still be cut off at the edge.
    QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
    for (int row = 0; row < grid->rowCount(); ++row) {
      QVERIFY2(grid->viewport()->rect().contains(grid->visualItemRect(grid->item(row, 0))),
               qPrintable(QString::number(row)));
    }
    QCOMPARE(C().IntervalGrid->height(), grid->height());
    // The summary, its note and the log lie below the grid.
    QVERIFY(C().SummaryLbl->y() > grid->geometry().bottom());
    QVERIFY(C().GridNoteLbl->y() >= C().SummaryLbl->geometry().bottom());
    QVERIFY(C().Memo1->y() > C().GridNoteLbl->geometry().bottom());
  }

  // The introduction's lines are broken by hand: each stays one line, and
  // the last one is in view too.
  void introductionShowsEachLineWhole() {
    const QPlainTextEdit* memo = C().Memo3;
    // The block heights come from the plain text layout; the cast gives null for any other kind,
    // which is checked before use.
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
    QVERIFY(layout != nullptr);
    // The number of lines is fixed here, so a change to the introduction's text that adds or drops
    // one has to change it too.
    QCOMPARE(memo->document()->blockCount(), 28);
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
      layout->blockBoundingRect(block);  // lays the block out
      // A line too wide for the box would be wrapped and count as two or more.
      QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
    QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
  }

  // In a small window the pages scroll to their lower controls, which then
  // work.
  void smallWindowReachesEveryControl() {
    form_->resize(600, 420);
    ClickTab(C().PayTableSheet);
    // The editor is taller than the page's view: its far corner comes into view.
    auto* payTable = C().PayTableSheet->findChild<QScrollArea*>();
    QVERIFY(payTable != nullptr);
    payTable->horizontalScrollBar()->setValue(payTable->horizontalScrollBar()->maximum());
    payTable->verticalScrollBar()->setValue(payTable->verticalScrollBar()->maximum());
    // visibleRegion() leaves out what the scroll area clips, so the corner belongs to it only if
    // scrolling has brought it into view.
    QVERIFY(C().Payoutfile->visibleRegion().contains(C().Payoutfile->rect().bottomRight()));

    ClickTab(C().TabSheet2);
    auto* play = C().TabSheet2->findChild<QScrollArea*>();
    QVERIFY(play != nullptr);
    for (QWidget* control : std::initializer_list<QWidget*>{C().NbrgamesGrp, C().ClearBtn, C().Play1Btn}) {
      play->ensureWidgetVisible(control, 0, 0);
      // Equal rectangles mean the control is in view whole and not just by an edge.
      QCOMPARE(control->visibleRegion().boundingRect(), control->rect());
    }
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    // Ten games is the choice at the start; the spots come from the random fill, which is on by
    // default.
    QCOMPARE(State().GamesPlayed, 10);
  }

  void footerOpensTheManualAndChangesNothing() {
    C().PageControl1->setCurrentIndex(kPlay);
    ClickNumber(33);
    const std::int64_t played = State().GamesPlayed;
    QTest::mouseClick(C().StaticText1, Qt::LeftButton);
    QCOMPARE(desktop_->openedUrls.size(), std::size_t{1});
    // The guide is a file on this machine, so it opens without a network.
    QVERIFY(desktop_->openedUrls[0].isLocalFile());
    QVERIFY(desktop_->openedUrls[0].path().endsWith(QStringLiteral("/index.html")));
    QCOMPARE(State().SelectedCount, 1);
    QVERIFY(State().Selected[33]);
    QCOMPARE(State().GamesPlayed, played);
    QCOMPARE(C().PageControl1->currentIndex(), int(kPlay));
    QCOMPARE(desktop_->messages, QStringList());

    // Without a program to open it, a message names the guide's file.
    desktop_->urlsOpen = false;
    QTest::mouseClick(C().StaticText1, Qt::LeftButton);
    // The address is handed over a second time and refused; the message is the answer to that
    // refusal.
    QCOMPARE(desktop_->openedUrls.size(), std::size_t{2});
    QCOMPARE(desktop_->messages,
             QStringList({"Cannot open the user guide: no web browser or other program for it was found. "
                          "The guide is the file " + TForm1::ManualAddress().toLocalFile() + "."}));
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<Form1Test>(argc, argv); }

#include "Form1Test.moc"
