// The Compare page and the preset list of the main window under Qt Test on
// the offscreen platform: the real widgets and engine, a desktop that
// answers dialogs in advance. The page shows the model's comparison of the
// same files and session, cell by cell, and its chart a mark per row.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>

#include "engine/ComparisonText.h"
#include "paytable/ComparedFiles.h"
#include "tests/WindowTest.h"
#include "ui/CompareChart.h"
#include "ui/ComparePage.h"
#include "ui/Form1.h"
#include "ui/IntSpinBox.h"
#include "ui/SessionsPage.h"

using namespace quindo;

namespace {

const QString kExamples = QStringLiteral(QUINDO_EXAMPLES_DIR);

QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

}  // namespace

class ComparePageTest : public WindowTest {
  Q_OBJECT

 private:
  quindo::ui::ComparePage& Page() { return form_->Compare(); }

  // Adds the example through "Add file..." and the open dialog.
  void AddExample(const char* name) {
    desktop_->openAnswers.push_back(kExamples + QLatin1Char('/') + QLatin1String(name));
    QTest::mouseClick(Page().AddBtn(), Qt::LeftButton);
  }

  // The model's comparison of the examples with session, named as the page
  // names them.
  static Comparison ModelComparison(const std::vector<std::string>& names, const GameState& game,
                                    const SessionSetup& session) {
    std::vector<ComparedTable> tables;
    for (const std::string& name : names) {
      ComparedFile file = ReadComparedFile(kExamples.toStdString() + "/" + name, game, InputKinds::FilesOnly);
      file.Table->Name = name;
      tables.push_back(*file.Table);
    }
    return CompareTables(tables, session);
  }

  void ExpectGridShows(const Comparison& model) {
    const QTableWidget* grid = Page().Grid();
    int row = 0;
    for (std::size_t g = 0; g < model.Games.size(); ++g) {
      for (std::size_t r = 0; r < model.Games[g].Rows.size(); ++r, ++row) {
        QCOMPARE(GridText(grid, row, 0), QString::fromStdString(model.Games[g].Name));
        const ComparisonCells cells = ComparisonRowCells(model, {g, r}, FormatSettings::UsEnglish());
        for (std::size_t col = 0; col < cells.size(); ++col) {
          QCOMPARE(GridText(grid, row, static_cast<int>(col) + 1), QString::fromStdString(cells[col]));
        }
      }
    }
    QCOMPARE(grid->rowCount(), row);
  }

 private Q_SLOTS:
  void init() { StartWindow(); }
  void cleanup() { CloseWindow(); }

  // Two 10-spot tables side by side with the Sessions page's session (the
  // session figures of an earlier one given up): the
  // grid holds the model's rows, the best marked, the session named, the
  // variant table's missing session figures said, and the chart a mark per
  // row at its hit frequency and return.
  void gridAndChartShowTheModelsComparison() {
    ClickTab(C().CompareSheet);
    AddExample("keno-multiplier.pay");
    AddExample("keno-10-spot.pay");
    AddExample("keno-10-spot.pay");
    QCOMPARE(Page().FileList()->count(), 2);
    // A comparison of another session, given up for the one asked next.
    form_->Sessions().ShowSetup({10'000, 100, 1'000});
    // Called, not clicked: no event, and so no end of the thread, comes
    // between the click and the checks.
    Page().CompareBtnClick();
    QVERIFY(Page().Working());
    QCOMPARE(Page().SessionLabel()->text(), QStringLiteral("Working out the session figures..."));
    const SessionSetup session{5'000, 50, 200};
    form_->Sessions().ShowSetup(session);
    QTest::mouseClick(Page().CompareBtn(), Qt::LeftButton);
    QTRY_VERIFY(!Page().Working());
    QCOMPARE(desktop_->messages, QStringList());

    const Comparison model = ModelComparison({"keno-multiplier.pay", "keno-10-spot.pay"}, State(), session);
    ExpectGridShows(model);
    QCOMPARE(GridText(Page().Grid(), 0, 11), QStringLiteral("best"));
    QCOMPARE(GridText(Page().Grid(), 1, 11), QStringLiteral("best of all"));
    QVERIFY(!GridText(Page().Grid(), 1, 9).isEmpty());
    QCOMPARE(Page().SessionLabel()->text(),
             QStringLiteral("Sessions of a bankroll of $50.00 and a bet of $0.50 a game, at most 200 games"));
    QCOMPARE(Page().NotesLabel()->text(),
             QStringLiteral("Best of all: keno-10-spot.pay with 10 spots, a return of 75.14%"));
    QVERIFY(!GridText(Page().Grid(), 0, 9).isEmpty());

    const std::vector<QScatterSeries*>& series = Page().Chart()->Series();
    QCOMPARE(series.size(), std::size_t{2});
    for (std::size_t g = 0; g < series.size(); ++g) {
      const ComparisonRow& row = model.Games[g].Rows.front();
      QCOMPARE(series[g]->count(), 1);
      QCOMPARE(series[g]->at(0), QPointF(100 * static_cast<double>(row.Summary.HitFrequency),
                                         100 * static_cast<double>(row.Summary.Return)));
    }
  }

  // Files with ticket records are a row each, named by the ticket, with
  // its session figures.
  void ticketFilesAreComparedLikeAnyBet() {
    ClickTab(C().CompareSheet);
    AddExample("keno-way-4-4-4.pay");
    AddExample("keno-edge.pay");
    const SessionSetup session{5'000, 50, 200};
    form_->Sessions().ShowSetup(session);
    QTest::mouseClick(Page().CompareBtn(), Qt::LeftButton);
    QTRY_VERIFY(!Page().Working());
    QCOMPARE(desktop_->messages, QStringList());
    ExpectGridShows(ModelComparison({"keno-way-4-4-4.pay", "keno-edge.pay"}, State(), session));
    QCOMPARE(GridText(Page().Grid(), 0, 1), QStringLiteral("4-4-4"));
    QCOMPARE(GridText(Page().Grid(), 1, 1), QStringLiteral("the edge"));
    QVERIFY(!GridText(Page().Grid(), 0, 9).isEmpty());
    QVERIFY(!GridText(Page().Grid(), 1, 9).isEmpty());
  }

  // A file that cannot be compared and one that pays nothing are said in
  // one message, and the good file is compared; fields that hold no session
  // say so and leave the grid as it was.
  void badFilesAreSaidOnceAndTheRestCompared() {
    desktop_->openAnswers.push_back(kExamples + QStringLiteral("/no-such-table.pay"));
    QTest::mouseClick(Page().AddBtn(), Qt::LeftButton);
    AddExample("mega-sena.pay");
    AddExample("lotomania-20-spot.pay");
    QTest::mouseClick(Page().CompareBtn(), Qt::LeftButton);
    QCOMPARE(desktop_->messages.size(), 1);
    QVERIFY(desktop_->messages[0].startsWith(QStringLiteral("Cannot open file")));
    QVERIFY(desktop_->messages[0].contains(QStringLiteral("mega-sena.pay\" pays nothing for any number of spots.")));
    QCOMPARE(Page().Grid()->rowCount(), 1);
    QCOMPARE(GridText(Page().Grid(), 0, 0), QStringLiteral("lotomania-20-spot.pay"));
    QCOMPARE(GridText(Page().Grid(), 0, 1), QStringLiteral("20"));

    form_->Sessions().ShowSetup({100, 200, 10});
    QTest::mouseClick(Page().CompareBtn(), Qt::LeftButton);
    QCOMPARE(desktop_->messages.size(), 2);
    QCOMPARE(Page().Grid()->rowCount(), 1);

    Page().FileList()->setCurrentRow(0);
    QTest::mouseClick(Page().RemoveBtn(), Qt::LeftButton);
    QCOMPARE(Page().Files(), (std::vector<std::string>{kExamples.toStdString() + "/mega-sena.pay",
                                                        kExamples.toStdString() + "/lotomania-20-spot.pay"}));
  }

  // Without files the page compares the default tables of the Play page's
  // pool and draw, which the preset list sets; the list goes back to its
  // first item.
  void presetListAndTheDefaultTables() {
    QComboBox* presets = C().PresetBox;
    QCOMPARE(presets->count(), 7);
    QCOMPARE(presets->itemText(6), QStringLiteral("Dia de Sorte (31,7,7)"));
    presets->setCurrentIndex(6);
    Q_EMIT presets->activated(6);
    QCOMPARE(form_->Engine().Setup(), (GameSetup{31, 7, 7}));
    QCOMPARE(C().PoolEdit->value(), 31);
    QCOMPARE(presets->currentIndex(), 0);

    const SessionSetup session{1'000, 100, 50};
    form_->Sessions().ShowSetup(session);
    QTest::mouseClick(Page().CompareBtn(), Qt::LeftButton);
    QTRY_VERIFY(!Page().Working());
    ComparedTable defaults = DefaultTables(31, 7);
    defaults.Name = "Default tables";
    ExpectGridShows(CompareTables({defaults}, session));
    QCOMPARE(Page().Grid()->rowCount(), 7);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<ComparePageTest>(argc, argv); }

#include "ComparePageTest.moc"
