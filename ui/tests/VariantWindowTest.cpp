// The window with the example pay tables of the variants, under Qt Test on
// the offscreen platform: the line that names the variants, the grid's
// cells and the summary, the chart of the return against a jackpot's
// meter, and a seeded run with its draws in the log and its observed return.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QCategoryAxis>
#include <memory>

#include "Library/Random.h"
#include "engine/GameState.h"
#include "tests/ScriptedDesktop.h"
#include "tests/Seed.h"
#include "tests/WindowTest.h"
#include "ui/Form1.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/MeterChart.h"

using namespace quindo;

namespace {

QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

// The summary's figures as its lines of text read.
QStringList Figures(const QLabel* label) {
  return label->text().replace(QChar(0x00A0), QLatin1Char(' ')).split(QStringLiteral("   "));
}

QString Example(const char* name) {
  return QDir(QStringLiteral(QUINDO_EXAMPLES_DIR)).filePath(QLatin1String(name));
}

// The seed of the seeded run; QUINDO_SEED replays another.
std::uint64_t RunSeed() { return test::TestSeed(20261222); }

// "92.33%" as a fraction.
double PercentValue(const QString& text) {
  return QString(text).remove(QLatin1Char('%')).remove(QLatin1Char(',')).toDouble() / 100;
}

}  // namespace

class VariantWindowTest : public WindowTest {
  Q_OBJECT

 private:


  // Sets the game up, loads the example from the pay table page and shows
  // the Results page.
  void LoadExample(int pool, int draw, int spots, const char* example) {
    C().PoolEdit->setValue(pool);
    C().DrawEdit->setValue(draw);
    C().SpotEdit->setValue(spots);
    QCOMPARE(State().SpotCount, spots);
    desktop_->openAnswers.push_back(Example(example));
    ClickTab(C().PayTableSheet);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
    QCOMPARE(desktop_->messages, QStringList());
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
  }

 private Q_SLOTS:
  void init() { StartWindow(); }

  void cleanup() { CloseWindow(); }

  // Each example's exact figures are in its comments; a cell of each shows
  // the ticket's prize and the expected value with the variant's factor.
  void exampleShowsItsVariantCellsAndSummary_data() {
    QTest::addColumn<int>("pool");
    QTest::addColumn<int>("draw");
    QTest::addColumn<int>("spots");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("payout");
    QTest::addColumn<QString>("expectedValue");
    QTest::addColumn<QStringList>("figures");
    // 3 catches: 0.08393505 x 2 x (1 + 7 x 3 / 20).
    QTest::newRow("last ball") << 80 << 20 << 5 << "keno-last-ball.pay"
                               << "Last-ball bonus: \u00d78 when the last ball drawn is a catch" << 3
                               << "$2.00" << "$0.34"
                               << QStringList{"Return to player: 92.02%", "House edge: 7.98%",
                                              "Variance: 87.6375", "Standard deviation: $9.36",
                                              "Hit frequency: 9.67%"};
    // 8 catches: 0.00013542 x 1,000 x 1.975; the top prize is not multiplied.
    QTest::newRow("multiplier") << 80 << 20 << 10 << "keno-multiplier.pay"
                                << "Multiplier: E[M] = 1.975, costs 1 extra bet" << 8 << "$1,000.00"
                                << "$0.27"
                                << QStringList{"Return to player: 73.65%", "House edge: 26.35%",
                                               "Variance: 3,022.7180", "Standard deviation: $54.98",
                                               "Hit frequency: 6.47%", "Cost per game: 2 bets"};
    // 13 of 17: C(13,11) C(4,4) 2 + C(13,12) C(4,3) 4 + C(13,13) C(4,2) 10.
    QTest::newRow("combination") << 25 << 15 << 17 << "lotofacil-combination.pay"
                                 << "Combination bet: 136 bets on 15 of the 17 numbers" << 13
                                 << "$424.00" << "$8.64"
                                 << QStringList{"Return to player: 25.67%", "House edge: 74.33%",
                                                "Variance: 6,467.9401", "Standard deviation: $80.42",
                                                "Hit frequency: 39.31%", "Cost per game: 136 bets"};
  }

  void exampleShowsItsVariantCellsAndSummary() {
    QFETCH(int, pool);
    QFETCH(int, draw);
    QFETCH(int, spots);
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(int, row);
    QFETCH(QString, payout);
    QFETCH(QString, expectedValue);
    QFETCH(QStringList, figures);
    LoadExample(pool, draw, spots, file.toUtf8().constData());
    QVERIFY2(C().VariantLbl->text().startsWith(line), qPrintable(C().VariantLbl->text()));
    QVERIFY(C().VariantLbl->y() < C().Payoutgrid->y());
    QCOMPARE(GridText(C().Payoutgrid, row, 3), payout);
    QCOMPARE(GridText(C().Payoutgrid, row, 4), expectedValue);
    QCOMPARE(Figures(C().SummaryLbl), figures);
    QVERIFY(C().JackpotChart->isHidden());
    QCOMPARE(C().ObservedReturnLbl->text(), QString());
  }

  // The fixed prizes return 40.3590% and each 1,000 of meter adds 12.90%:
  // 72.6052% at the example's 2,500, 100% at 4,623.87.
  void jackpotShowsTheReturnAgainstTheMeter() {
    LoadExample(80, 20, 6, "keno-progressive-6-spot.pay");
    QVERIFY2(C().VariantLbl->text().contains(QStringLiteral("4,623.87")), qPrintable(C().VariantLbl->text()));
    QCOMPARE(GridText(C().Payoutgrid, 6, 3), QStringLiteral("$2,500.00"));
    QVERIFY(Figures(C().SummaryLbl).contains(QStringLiteral("Break-even jackpot: 4,623.87")));
    QCOMPARE(Figures(C().SummaryLbl).constFirst(), QStringLiteral("Return to player: 72.61%"));

    const quindo::ui::MeterChart* chart = C().JackpotChart;
    QVERIFY(chart->isVisible());
    QVERIFY(C().ResultsContent->minimumHeight() > chart->geometry().bottom());
    const QList<QPointF> returns = chart->Returns()->points();
    QVERIFY(returns.size() >= 2);
    QCOMPARE(returns.constFirst().x(), 0.0);
    QVERIFY(qAbs(returns.constFirst().y() - 40.3590) < 1e-4);
    QVERIFY(returns.constLast().x() > 4623.87);
    QCOMPARE(chart->MeterAxis()->max(), returns.constLast().x());
    for (const QPointF& p : returns) {
      QVERIFY2(qAbs(p.y() - (40.3590 + 12.8985 * p.x() / 1000)) < 1e-3, qPrintable(QString::number(p.x())));
    }
    QCOMPARE(chart->BreakEven()->points(), (QList<QPointF>{{0, 100}, {returns.constLast().x(), 100}}));
    QVERIFY(chart->ReturnAxis()->min() == 0 && chart->ReturnAxis()->max() >= returns.constLast().y());
    const QList<QPointF> current = chart->Current()->points();
    QCOMPARE(current.size(), 1);
    QCOMPARE(current[0].x(), 2500.0);
    QVERIFY(qAbs(current[0].y() - 72.6052) < 1e-4);

    // A new setup has the break-even default table: no variants, no chart.
    QTest::mouseClick(C().KenoSetupBtn, Qt::LeftButton);
    form_->Analysis().Settle();
    QCOMPARE(C().VariantLbl->text(), QString());
    QVERIFY(C().JackpotChart->isHidden());
    QVERIFY(C().ResultsContent->minimumHeight() < chart->geometry().top());
  }

  // 100,000 games of the multiplier table: the reported games show their
  // multiplier, and the observed return, the total prize over the total
  // wagered, stands beside the exact one within its interval's bounds.
  void seededRunShowsItsDrawsAndObservedReturn() {
    LoadExample(80, 20, 10, "keno-multiplier.pay");
    quindo::SeedRandom(RunSeed());
    C().PageControl1->setCurrentWidget(C().TabSheet2);
    C().NbrgamesItems->button(5)->click();  // 100,000 games
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QCOMPARE(State().GamesPlayed, 100000);
    QCOMPARE(double(State().TotalWagered), 200000.0);
    const QStringList log = C().Memo1->TextLines();
    QCOMPARE(log.size(), 3 + 20 * 8);
    for (int game = 0; game < 20; ++game) {
      const QString multiplier = log[3 + 8 * game + 5];
      QVERIFY2(multiplier.startsWith(QStringLiteral("Multiplier: ")) && multiplier.endsWith(QLatin1Char('x')),
               qPrintable(multiplier));
    }

    form_->Analysis().Settle();
    const QString observed = C().ObservedReturnLbl->text();
    const QRegularExpression form(QStringLiteral(
        R"(^Observed return: ([0-9.,]+%) \(95% interval ([0-9.,]+%) to ([0-9.,]+%)\), exact ([0-9.,]+%)$)"));
    const QRegularExpressionMatch parts = form.match(observed);
    QVERIFY2(parts.hasMatch(), qPrintable(observed));
    const double value = double(State().TotalPayout / State().TotalWagered);
    QCOMPARE(parts.captured(1), QStringLiteral("%1%").arg(value * 100, 0, 'f', 2));
    QVERIFY(PercentValue(parts.captured(2)) < value && value < PercentValue(parts.captured(3)));
    QCOMPARE(QStringLiteral("Return to player: ") + parts.captured(4), Figures(C().SummaryLbl).constFirst());
  }

  void plainTableHasNoVariantLine() {
    ClickTab(C().ResultsSheet);
    form_->Analysis().Settle();
    QCOMPARE(C().VariantLbl->text(), QString());
    QVERIFY(C().JackpotChart->isHidden());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<VariantWindowTest>(argc, argv); }

#include "VariantWindowTest.moc"
