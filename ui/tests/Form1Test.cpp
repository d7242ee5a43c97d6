// The main window under Qt Test on the offscreen platform: the real widgets,
// the real engine, and a desktop that answers dialogs in advance.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Library/Random.h"
#include "engine/GameState.h"
#include "ui/Form1.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/LinkLabel.h"
#include "ui/SpotBoard.h"
#include "ui/tests/ScriptedDesktop.h"
#include "ui/tests/TestMain.h"

using quindo::ui::TForm1;

namespace {

enum PageIndex { kIntroduction, kPlay, kResults, kPayTable };

QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ScriptedDesktop> desktop_;
  std::unique_ptr<TForm1> form_;

  const quindo::ui::Form1Controls& C() const { return form_->Controls(); }
  GameState& State() { return form_->Engine().State(); }

  void ClickNumber(int number, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect cell = C().StringGrid1->CellRect((number - 1) % 10, (number - 1) / 10);
    QTest::mouseClick(C().StringGrid1, Qt::LeftButton, modifiers, cell.center());
  }

  void ClickTab(int page) {
    QTabBar* tabs = C().PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(page).center());
  }

  void ChooseGames(int item) { C().NbrgamesItems->button(item)->click(); }

  // Types text over the whole content of box, one key at a time.
  static void TypeInto(QSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

 private Q_SLOTS:
  void init() {
    desktop_ = std::make_unique<ScriptedDesktop>();
    form_ = std::make_unique<TForm1>(*desktop_, FormatSettings::UsEnglish());
    form_->Engine().SetClockSeeding(false);
    quindo::SeedRandom(7);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_COMPARE(State().PoolSize, 80);
  }

  void cleanup() {
    form_.reset();
    desktop_.reset();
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
    QCOMPARE(State().SpotCount, 10);
    QCOMPARE(State().SelectedCount, 0);
    QCOMPARE(QString::fromStdString(CheckInvariants(State())), QString());

    QCOMPARE(C().PayoutTableLbl->text(), QStringLiteral("Payout Table for 10 Spots"));
    const QTableWidget* grid = C().Payoutgrid;
    QCOMPARE(grid->rowCount(), 12);
    const QStringList header = {"Catches", "Probability", "Odds", "Payout", "Expected Val.", "Obs. Odds"};
    for (int col = 0; col < header.size(); ++col) {
      QCOMPARE(grid->horizontalHeaderItem(col)->text(), header[col]);
    }
    QCOMPARE(GridText(grid, 10, 3), QStringLiteral("$810,155.56"));
    QCOMPARE(GridText(grid, 11, 0), QStringLiteral("Total"));
    QCOMPARE(GridText(grid, 11, 4), QStringLiteral("$1.00"));
    QCOMPARE(C().Payoutfile->TextLines().size(), 66);
    QCOMPARE(C().Payoutfile->TextLines().constFirst(), QStringLiteral("0  0  $0.00"));
  }

  void laterActivationsKeepTheState() {
    ClickNumber(5);
    desktop_->messages.clear();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form_.get(), &activate);
    QCOMPARE(State().SelectedCount, 1);
    QCOMPARE(C().PageControl1->currentIndex(), int(kIntroduction));
  }

  void tabWalksThePlayPageInItsOrder() {
    C().PageControl1->setCurrentIndex(kPlay);
    C().StringGrid1->setFocus();
    QStringList reached;
    for (int i = 0; i < 10; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      reached.append(QApplication::focusWidget()->objectName());
    }
    // The hidden Stop button is passed over; the radio group is entered at
    // its chosen item.
    QCOMPARE(reached, QStringList({"Play1Btn", "ClearBtn", "RandomFill", "PoolEdit", "DrawEdit",
                                   "SpotEdit", "KenoSetupBtn", "LotomaniaSetupBtn", "GamesPerSpots",
                                   "NbrgamesItem2"}));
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
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$541,554.09"));
    QCOMPARE(C().Payoutfile->TextLines().size(), 231);

    // Typing "30" passes through "3", which lies outside the pool's range and
    // must never be taken over; "30" lowers the draw to the pool.
    TypeInto(C().PoolEdit, QStringLiteral("3"));
    QCOMPARE(State().PoolSize, 100);
    QTest::keyClicks(C().PoolEdit, QStringLiteral("0"));
    QCOMPARE(State().PoolSize, 30);
    QCOMPARE(C().DrawEdit->value(), 30);
    QCOMPARE(State().DrawSize, 30);
    QCOMPARE(QString::fromStdString(CheckInvariants(State())), QString());

    // An emptied box changes nothing until a number is typed.
    TypeInto(C().SpotEdit, QString());
    QTest::keyClick(C().SpotEdit, Qt::Key_Backspace);
    QCOMPARE(C().SpotEdit->text(), QString());
    QCOMPARE(State().SpotCount, 20);
    QTest::keyClicks(C().SpotEdit, QStringLiteral("4"));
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

  void cellClicksKeepTheLimit() {
    C().PageControl1->setCurrentIndex(kPlay);
    for (int number = 1; number <= 10; ++number) ClickNumber(number * 7);
    QCOMPARE(State().SelectedCount, 10);
    QCOMPARE(desktop_->beeps, 0);
    ClickNumber(2);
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
    QCOMPARE(desktop_->beeps, 1);
    QCOMPARE(QString::fromStdString(CheckInvariants(State())), QString());
  }

  void keyboardMovesToggleEachCellReached() {
    C().PageControl1->setCurrentIndex(kPlay);
    C().StringGrid1->setFocus();
    ClickNumber(1);  // current cell (0, 0), number 1 selected
    QTest::keyClick(C().StringGrid1, Qt::Key_Right);
    QTest::keyClick(C().StringGrid1, Qt::Key_Down);
    QTest::keyClick(C().StringGrid1, Qt::Key_Up);  // back onto 2: deselects it
    QTest::keyClick(C().StringGrid1, Qt::Key_Up);  // at the top edge: no move
    QCOMPARE(State().SelectedCount, 2);
    QVERIFY(State().Selected[1]);
    QVERIFY(!State().Selected[2]);
    QVERIFY(State().Selected[12]);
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
    QCOMPARE(log.size(), 3 + 20 * 7);
    QCOMPARE(log[0], QStringLiteral("100 Games played"));
    QVERIFY(log[1].startsWith(QStringLiteral("Tot payout:$")));
    QVERIFY(log[2].endsWith(QStringLiteral(" games/second")));
    QCOMPARE(log[3], QStringLiteral("------------"));
    QCOMPARE(log[4], QStringLiteral("Game #1"));
    QVERIFY(log[5].startsWith(QStringLiteral("You selected: 4,")));
    for (int row = 0; row <= 10; ++row) QVERIFY(!GridText(C().Payoutgrid, row, 5).isEmpty());
    QCOMPARE(GridText(C().Payoutgrid, 11, 5), QString());
    QCOMPARE(State().SelectedCount, 0);
    QVERIFY(C().StopBtn->isHidden());
    QVERIFY(C().Play1Btn->isEnabled());
    QCOMPARE(C().RunProgress->value(), C().RunProgress->maximum());

    QTest::mouseClick(C().ClearBtn, Qt::LeftButton);
    QCOMPARE(State().GamesPlayed, 0);
    QCOMPARE(GridText(C().Payoutgrid, 0, 5), QString());
    QCOMPARE(C().Memo1->LineCount(), 0);
  }

  void missingSpotsAreReportedWithoutBlocking() {
    C().PageControl1->setCurrentIndex(kPlay);
    C().RandomFill->setChecked(false);
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QVERIFY(!desktop_->messages.isEmpty());
    QCOMPARE(desktop_->messages.constFirst(), QStringLiteral("Select 10 numbers first"));
    QCOMPARE(State().GamesPlayed, 0);
    QVERIFY(!form_->Engine().RunInProgress());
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
    QTimer::singleShot(0, this, [&] {
      ClickTab(kPlay);
      stopShown = C().StopBtn->isVisible();
      setupLocked = !C().PoolEdit->isEnabled() && !C().StringGrid1->isEnabled() &&
                    !C().Play1Btn->isEnabled() && !C().ClearBtn->isEnabled() &&
                    !C().KenoSetupBtn->isEnabled() && !C().LoadBtn->isEnabled();
      if (byEscape) {
        QTest::keyClick(form_.get(), Qt::Key_Escape);
      } else {
        QTest::mouseClick(C().StopBtn, Qt::LeftButton);
      }
    });
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QVERIFY(stopShown);
    QVERIFY(setupLocked);
    // From cleared statistics the first progress point is game 4096.
    QCOMPARE(State().GamesPlayed, 4096);
    QCOMPARE(C().Memo1->TextLines().constFirst(), QStringLiteral("4,096 Games played"));
    QVERIFY(!GridText(C().Payoutgrid, 0, 5).isEmpty());
    QVERIFY(C().StopBtn->isHidden());
    QVERIFY(C().PoolEdit->isEnabled());
    QVERIFY(C().StringGrid1->isEnabled());
    QVERIFY(C().RunProgress->value() < C().RunProgress->maximum() / 100);
  }

  void closingDuringARunStopsItFirst() {
    C().PageControl1->setCurrentIndex(kPlay);
    ChooseGames(7);
    QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QVERIFY(!form_->Engine().RunInProgress());
    QCOMPARE(State().GamesPlayed, 4096);
    QTRY_VERIFY(!form_->isVisible());
  }

  void payTableLoadSaveAndLeavingThePage() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    desktop_->openAnswers.push_back(QStringLiteral(QUINDO_UI_TEST_DATA "/two-payouts.pay"));
    ClickTab(kPayTable);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
    QCOMPARE(desktop_->openRequests.size(), std::size_t{1});
    QCOMPARE(desktop_->openRequests[0].StartFolder, QCoreApplication::applicationDirPath());
    QCOMPARE(desktop_->openRequests[0].DefaultSuffix, QStringLiteral("pay"));
    QVERIFY(desktop_->openRequests[0].Filter.startsWith(QStringLiteral("Payout files (*.pay)")));

    QCOMPARE(C().Payoutfile->TextLines(),
             QStringList({QStringLiteral("10 5 $1.77"), QStringLiteral("10 10 $14,852.85")}));
    QCOMPARE(double(State().PayTable[10][5].Payout), 1.77);
    QCOMPARE(double(State().PayTable[10][0].Payout), 0.0);
    QCOMPARE(desktop_->messages.size(), 1);  // the line of blanks is a bad record
    // The grid still shows the default table until the page is left.
    QCOMPARE(GridText(C().Payoutgrid, 5, 3), QStringLiteral("$1.77"));
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$1.99"));
    ClickTab(kResults);
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$0.00"));
    QCOMPARE(GridText(C().Payoutgrid, 10, 3), QStringLiteral("$14,852.85"));
    QCOMPARE(GridText(C().Payoutgrid, 11, 4), QStringLiteral("$0.09"));

    const QString saved = folder.filePath(QStringLiteral("mine.pay"));
    desktop_->saveAnswers.push_back(saved);
    ClickTab(kPayTable);
    QTest::mouseClick(C().SaveAsBtn, Qt::LeftButton);
    QCOMPARE(desktop_->saveRequests[0].ProposedName,
             QStringLiteral(QUINDO_UI_TEST_DATA "/two-payouts.pay"));
    QCOMPARE(C().FileLbl->text(), QStringLiteral("mine.pay"));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("10 5 $1.77\r\n10 10 $14,852.85\r\n"));
  }

  void typingInTheEditorRefreshesTheGridOnLeaving() {
    C().PageControl1->setCurrentIndex(kPlay);
    ClickNumber(9);
    ClickTab(kPayTable);
    C().Payoutfile->setFocus();
    QTest::keyClicks(C().Payoutfile, QStringLiteral("x"));
    ClickTab(kPlay);
    // Leaving after a change runs the setup step: spots are cleared, the
    // typed text does not reach the pay table.
    QCOMPARE(State().SelectedCount, 0);
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$1.99"));
  }

  void footerOpensTheManualAndChangesNothing() {
    C().PageControl1->setCurrentIndex(kPlay);
    ClickNumber(33);
    const std::int64_t played = State().GamesPlayed;
    QTest::mouseClick(C().StaticText1, Qt::LeftButton);
    QCOMPARE(desktop_->openedUrls.size(), std::size_t{1});
    QVERIFY(desktop_->openedUrls[0].isLocalFile());
    QVERIFY(desktop_->openedUrls[0].path().endsWith(QStringLiteral("/index.html")));
    QCOMPARE(State().SelectedCount, 1);
    QVERIFY(State().Selected[33]);
    QCOMPARE(State().GamesPlayed, played);
    QCOMPARE(C().PageControl1->currentIndex(), int(kPlay));
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<Form1Test>(argc, argv); }

#include "Form1Test.moc"
