// Way tickets in the window, under Qt Test on the offscreen platform: the
// spots clicked into groups, drawn and named by group, and the ticket's
// ways and exact figures on the Results page.
#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "Library/Random.h"
#include "engine/ReportSentences.h"
#include "engine/SessionReport.h"
#include "engine/TicketSession.h"
#include "tests/ScriptedDesktop.h"
#include "tests/Seed.h"
#include "tests/WindowTest.h"
#include "ui/Form1.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/SessionsPage.h"
#include "ui/SpotBoard.h"

using namespace quindo;

namespace {

QStringList Figures(const QLabel* label) {
  return label->text().replace(QChar(0x00A0), QLatin1Char(' ')).split(QStringLiteral("   "));
}

// The Sessions page's table, row by row: the figure and its exact and
// simulated values.
QStringList SessionTable(const QTableWidget* grid) {
  QStringList rows;
  for (int row = 0; row < grid->rowCount(); ++row) {
    QStringList cells;
    for (int col = 0; col < 3; ++col) cells.append(grid->item(row, col) ? grid->item(row, col)->text() : QString());
    rows.append(cells.join(QLatin1Char('|')));
  }
  return rows;
}

}  // namespace

class TicketWindowTest : public WindowTest {
  Q_OBJECT

 private:
  void ClickNumber(int number) {
    const QRect cell = C().StringGrid1->CellRect((number - 1) % kBoardColumns, (number - 1) / kBoardColumns);
    QTest::mouseClick(C().StringGrid1, Qt::LeftButton, Qt::NoModifier, cell.center());
  }
  QString CellName(int number) const {
    return QAccessible::queryAccessibleInterface(C().StringGrid1)->child(number - 1)->text(QAccessible::Name);
  }
  // Clicks numbers into the group of the letter, chosen in the box as the
  // player chooses it.
  void ClickIntoGroup(int group, std::initializer_list<int> numbers) {
    C().SpotGroupBox->setFocus();
    while (C().SpotGroupBox->currentIndex() < group) QTest::keyClick(C().SpotGroupBox, Qt::Key_Down);
    while (C().SpotGroupBox->currentIndex() > group) QTest::keyClick(C().SpotGroupBox, Qt::Key_Up);
    for (const int number : numbers) ClickNumber(number);
  }
  // Types text into the ways grid's cell of the ways of that many groups.
  void TypeBet(int groups, const QString& text) {
    QTableWidget* grid = C().WaysGrid;
    grid->setFocus();
    grid->setCurrentCell(0, groups - 1);
    QTest::keyClicks(grid, text);
    // Tab takes the bet and moves on to the next cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // The example 4-4-4 way ticket on 12 spots, loaded on the Pay table page;
  // then the Play page.
  void LoadWayTicket() {
    SetUp(12);
    desktop_->openAnswers.push_back(QDir(QStringLiteral(QUINDO_EXAMPLES_DIR)).filePath("keno-way-4-4-4.pay"));
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
    ClickTab(C().TabSheet2);
  }
  // Groups A, B and C of four spots each.
  void GroupTheBoard() {
    ClickIntoGroup(0, {3, 4, 13, 14});
    ClickIntoGroup(1, {27, 28, 37, 38});
    ClickIntoGroup(2, {56, 57, 66, 67});
  }
  void SetUp(int spots) {
    C().SpotEdit->setValue(spots);
    QCOMPARE(State().SpotCount, spots);
  }

 private Q_SLOTS:
  void init() { StartWindow(); }
  void cleanup() { CloseWindow(); }

  // Spots all in group A are plain spots; once a second group holds spots,
  // each is named and drawn with its group.
  void spotsInGroupsAreNamedByTheirGroup() {
    SetUp(6);
    ClickIntoGroup(0, {3, 4});
    QCOMPARE(CellName(3), QStringLiteral("3, selected"));
    ClickIntoGroup(1, {23, 24});
    QCOMPARE(CellName(3), QStringLiteral("3, group A"));
    QCOMPARE(CellName(23), QStringLiteral("23, group B"));
    QCOMPARE(CellName(25), QStringLiteral("25"));
    ClickIntoGroup(2, {40, 23});  // 23 leaves its group
    QCOMPARE(CellName(23), QStringLiteral("23"));
    QCOMPARE(CellName(40), QStringLiteral("40, group C"));
    QCOMPARE(form_->Engine().Groups().Sizes(State()), (std::vector<std::int32_t>{2, 1, 1}));
  }

  // The example way ticket with the board's groups: its ways and exact
  // figures above and below the grid.
  void wayTicketShowsItsWaysAndFigures() {
    LoadWayTicket();
    QCOMPARE(desktop_->messages, QStringList());
    GroupTheBoard();
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    QCOMPARE(Figures(C().VariantLbl),
             (QStringList{"Ticket: groups 4-4-4", "Ways: 3 ways of 4 spots at 1 bet, 3 ways of 8 spots at 0.5 bets",
                          "Aggregate limit: 10,000 bets a game"}));
    QCOMPARE(Figures(C().SummaryLbl),
             (QStringList{"Ticket cost: 4.5 bets", "Ticket return to player: 73.47%", "Ticket house edge: 26.53%",
                          "Ticket variance: 1,858.9678", "Ticket standard deviation: $43.12",
                          "Ticket hit frequency: 60.87%"}));

    // Play games plays the ticket; its observed return stands under its
    // exact figures, with an interval that holds the exact 73.47% (the run
    // is seeded).
    ClickTab(C().TabSheet2);
    quindo::SeedRandom(test::TestSeed(20270102));
    C().NbrgamesItems->button(5)->click();  // 100,000 games
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QTRY_VERIFY(!form_->Engine().RunInProgress());
    form_->Analysis().Settle();
    const QString observed = C().ObservedReturnLbl->text();
    QVERIFY2(observed.startsWith(QStringLiteral("Observed ticket return over 100,000 games: ")), qPrintable(observed));
    const QStringList bounds = observed.section(QStringLiteral("interval "), 1).chopped(1).split(QStringLiteral(" \u2013 "));
    QCOMPARE(bounds.size(), 2);
    QVERIFY2(bounds[0].chopped(1).toDouble() <= 73.47 && bounds[1].chopped(1).toDouble() >= 73.47, qPrintable(observed));
    QCOMPARE(State().SelectedCount, 12);  // the ticket's spots stay
    // The log shows the first 20 games, the spots in their groups, as a
    // plain run shows its first games.
    const QStringList log = C().Memo1->TextLines();
    QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^Game #"))).size(), 20);
    QCOMPARE(log.mid(0, 3), (QStringList{"------------", "Game #1", "You selected: 3 4 13 14 | 27 28 37 38 | 56 57 66 67"}));
    QVERIFY2(log.value(4).startsWith(QStringLiteral("Catches by group: A ")), qPrintable(log.value(4)));
    QCOMPARE(log.constLast(), QStringLiteral("100,000 games of the ticket played"));

    // Other groups on the board make another ticket: 2-4-6 has 2-, 4- and
    // 6-spot ways alone and 6-, 8- and 10-spot ways of two groups.
    ClickTab(C().TabSheet2);
    ClickIntoGroup(0, {13, 14});
    ClickIntoGroup(2, {13, 14});
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    QCOMPARE(Figures(C().VariantLbl).value(1),
             QStringLiteral("Ways: 1 way of 2 spots at 1 bet, 1 way of 4 spots at 1 bet, 1 way of 6 spots at 1 bet, "
                            "1 way of 6 spots at 0.5 bets, 1 way of 8 spots at 0.5 bets, 1 way of 10 spots at 0.5 bets"));
  }

  // Spots filled at random go into the group chosen, and the ticket of the
  // groups then made is played; a ticket that cannot be played says why.
  void playFillsTheMissingSpotsIntoTheCurrentGroup() {
    SetUp(6);
    ClickIntoGroup(0, {1, 2});
    ClickIntoGroup(1, {3});
    C().NbrgamesItems->button(2)->click();  // 10 games
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QTRY_VERIFY(!form_->Engine().RunInProgress());
    QCOMPARE(form_->Engine().Groups().Sizes(State()), (std::vector<std::int32_t>{2, 4}));
    QVERIFY(form_->Engine().CurrentTicketTally().has_value());
    QCOMPARE(form_->Engine().CurrentTicketTally()->Games, 10);

    C().RegionBox->setCurrentIndex(2);
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QCOMPARE(desktop_->messages, QStringList{"The ticket cannot be played: a region bet takes no groups or ways"});
  }

  // The ticket on the board is the game of the Sessions page: its exact
  // figures are those of the ticket's prize law, a seeded simulation of it
  // agrees with them, and ways changed on the Play page make another game.
  void sessionsPlayTheBoardsTicket() {
    LoadWayTicket();
    GroupTheBoard();
    C().BankrollEdit->setText(QStringLiteral("100"));
    C().BetEdit->setText(QStringLiteral("1"));
    C().SessionGamesEdit->setValue(200);
    C().SessionCountEdit->setValue(3000);
    ClickTab(C().SessionsSheet);
    QTest::mouseClick(C().AnalyseBtn, Qt::LeftButton);
    form_->Sessions().Settle();
    QCOMPARE(desktop_->messages, QStringList());

    const SessionSetup setup{10'000, 100, 200};
    const TicketGame ticket = TicketGameOf(State(), form_->Engine().Ticket(), {});
    Odds odds;
    const SessionGame game = TicketSessionGame(ticket, TicketFiguresOf(ticket, odds, 80, 20), 80, 20, setup.BetCents);
    QCOMPARE(game.CostCents, 450);
    const SessionReport expected =
        BuildSessionReport(game, 80, 20, setup, AnalyzeSession(game, setup), nullptr, FormatSettings::UsEnglish());
    QStringList rows;
    for (const SessionFigureRow& row : expected.Rows) {
      const std::array<std::string, 4> cells = SessionTableRow(expected, row);
      rows.append(QString::fromStdString(cells[0] + "|" + cells[1] + "|" + cells[2]));
    }
    const QStringList exact = SessionTable(C().SessionGrid);
    QCOMPARE(exact, rows);
    QVERIFY(exact.contains(QStringLiteral("Top prize catch|12|")));

    quindo::SeedRandom(test::TestSeed(20270102));
    QTest::mouseClick(C().SimulateBtn, Qt::LeftButton);
    form_->Sessions().Settle();
    QCOMPARE(desktop_->messages, QStringList());
    QCOMPARE(form_->Sessions().Tally()->Sessions, 3000);
    QVERIFY2(C().AgreementLbl->text().startsWith(QStringLiteral("The simulation agrees with the exact figures")),
             qPrintable(C().AgreementLbl->text()));

    ClickTab(C().TabSheet2);
    TypeBet(3, QStringLiteral("2"));
    ClickTab(C().SessionsSheet);
    form_->Sessions().Settle();
    QVERIFY(!form_->Sessions().Tally().has_value());
    QVERIFY(SessionTable(C().SessionGrid).value(0) != exact.value(0));
  }

  // The file's ways show in the grid; a bet typed in plays those ways too,
  // and a cell without a bet above 0 empties with a beep.
  void waysGridAndRegionListMakeTheTicket() {
    LoadWayTicket();
    QCOMPARE(C().WaysGrid->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(C().WaysGrid->item(0, 1)->text(), QStringLiteral("0.5"));
    TypeBet(3, QStringLiteral("2"));
    QCOMPARE(C().WaysGrid->item(0, 2)->text(), QStringLiteral("2"));
    TypeBet(4, QStringLiteral("x"));
    QCOMPARE(C().WaysGrid->item(0, 3)->text(), QString());
    QCOMPARE(desktop_->beeps, 1);
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    QCOMPARE(Figures(C().VariantLbl).value(1),
             QStringLiteral("Ways: 3 ways of 4 spots at 1 bet, 3 ways of 8 spots at 0.5 bets, 1 way of 12 spots at 2 bets"));
    QCOMPARE(Figures(C().SummaryLbl).value(0), QStringLiteral("Ticket cost: 6.5 bets"));

    // A region bet takes no groups: the line says why nothing is worked out.
    ClickTab(C().TabSheet2);
    C().RegionBox->setCurrentIndex(1);
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    QCOMPARE(C().VariantLbl->text(), QStringLiteral("The ticket cannot be played: a region bet takes no groups or ways"));

    // On a new setup, the top half of the board alone.
    SetUp(0);
    ClickTab(C().TabSheet2);
    QCOMPARE(C().RegionBox->currentIndex(), 0);
    C().RegionBox->setCurrentIndex(1);
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    QCOMPARE(Figures(C().VariantLbl), QStringList{"Region bet: the top half, 40 numbers"});
    QCOMPARE(Figures(C().SummaryLbl).value(0), QStringLiteral("Ticket cost: 1 bet"));
  }
};

QTEST_MAIN(TicketWindowTest)
#include "TicketWindowTest.moc"
