// The Draws page of the main window under Qt Test on the offscreen
// platform: the real widgets and engine, a desktop that answers dialogs in
// advance. The page renders the model's tests of a history; the tests read
// the same file through the model and compare.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include <sys/stat.h>

#include "Library/Random.h"
#include "engine/DrawSentences.h"
#include "paytable/DrawHistoryFile.h"
#include "tests/ScriptedDesktop.h"
#include "tests/WindowTest.h"
#include "ui/CatchChart.h"
#include "ui/DrawCountChart.h"
#include "ui/Form1.h"
#include "ui/SpotBoard.h"

using namespace quindo;

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// lines fair draws of draw of pool numbers, one a line, blank-separated.
std::string FairDraws(std::uint64_t seed, int pool, int draw, int lines) {
  RandomSource random(seed);
  std::string text;
  std::vector<int> numbers(static_cast<std::size_t>(pool));
  for (int i = 0; i < lines; ++i) {
    for (int n = 0; n < pool; ++n) numbers[static_cast<std::size_t>(n)] = n + 1;
    for (int k = 0; k < draw; ++k) {
      const auto j = static_cast<std::size_t>(k) + random.Below(static_cast<std::uint32_t>(pool - k));
      std::swap(numbers[static_cast<std::size_t>(k)], numbers[j]);
      text += std::to_string(numbers[static_cast<std::size_t>(k)]) + (k + 1 < draw ? " " : "\n");
    }
  }
  return text;
}

}  // namespace

class DrawsPageTest : public WindowTest {
  Q_OBJECT

 private:
  QTemporaryDir folder_;

  quindo::ui::DrawsPage& Page() { return form_->Draws(); }

  QString Write(const QString& name, const std::string& content) {
    const QString path = folder_.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << content;
    return path;
  }

  // Opens path through "Open..." on the page.
  void OpenThroughTheButton(const QString& path) {
    ClickTab(C().DrawsSheet);
    desktop_->openAnswers.push_back(path);
    QTest::mouseClick(Page().OpenButton(), Qt::LeftButton);
  }

  void ClickCell(int number) {
    quindo::ui::SpotBoard* board = C().StringGrid1;
    const QPoint centre = board->CellRect((number - 1) % kBoardColumns, (number - 1) / kBoardColumns).center();
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, centre);
  }

  // The grid, the verdicts and the chart show the model's figures of the
  // file for the game.
  void ComparePage(const QString& path, int pool, int draw, const std::vector<std::int32_t>& ticket = {}) {
    const DrawHistoryLoad load = LoadDrawHistory(path.toStdString(), pool, draw);
    QVERIFY(load.Loaded());
    const DrawAnalysis expected = AnalyzeDraws(load.History, ticket);
    const FormatSettings& format = form_->Engine().Format();
    QStringList verdicts;
    for (const std::string& sentence : HistoryVerdicts(load.History, expected, format)) verdicts << Text(sentence);
    QCOMPARE(Page().VerdictLabel()->text(), verdicts.join("\n\n"));
    const QTableWidget* grid = Page().Grid();
    QCOMPARE(grid->rowCount(), pool);
    for (int row = 0; row < pool; ++row) {
      QCOMPARE(grid->item(row, 1)->text(),
               Text(FormatNumber(static_cast<extended>(expected.Frequencies.Counts[static_cast<std::size_t>(row)]), 0, format)));
    }
    const quindo::ui::DrawCountChart* chart = Page().CountChart();
    QCOMPARE(chart->Inside()->count() + chart->Outside()->count(), pool);
    QCOMPARE(Page().TicketChart()->isHidden(), ticket.empty());
  }

 private Q_SLOTS:
  void init() {
    QVERIFY(folder_.isValid());
    StartWindow();
  }

  void cleanup() { CloseWindow(); }

  // Opened for the Play page's keno 80/20, the page shows the file's tests
  // and Export... writes the model's csv of them.
  void opensAHistoryAndExportsItsTests() {
    const QString path = Write("keno.txt", FairDraws(11, 80, 20, 500) + "1 2 3\n");
    OpenThroughTheButton(path);
    QCOMPARE(desktop_->messages, QStringList());
    ComparePage(path, 80, 20);
    QCOMPARE(Page().SkippedLabel()->text(), QStringLiteral("Lines skipped: 1\nLine 501: has 3 numbers, not 20"));
    QCOMPARE(Page().FileLabel()->text(), QStringLiteral("Draws read from keno.txt: 500, each of 20 of 80 numbers"));

    const QString csv = folder_.filePath("draws.csv");
    desktop_->saveAnswers.push_back(csv);
    QTest::mouseClick(Page().ExportButton(), Qt::LeftButton);
    QCOMPARE(desktop_->saveRequests.back().ProposedName, QStringLiteral("quindo-draws.csv"));
    const DrawHistoryLoad load = LoadDrawHistory(path.toStdString(), 80, 20);
    QCOMPARE(FileBytes(csv), QByteArray::fromStdString(DrawsCsv(load.History, AnalyzeDraws(load.History))));
  }

  // The spots selected on the Play page become the ticket when the page
  // comes into view again; a new setup on the Play page reads the file anew.
  void followsThePlayPage() {
    const QString path = Write("keno.txt", FairDraws(12, 80, 20, 300));
    OpenThroughTheButton(path);
    QVERIFY(Page().TicketChart()->isHidden());
    ClickTab(C().TabSheet2);
    for (const int number : {5, 17, 33}) ClickCell(number);
    ClickTab(C().DrawsSheet);
    ComparePage(path, 80, 20, {5, 17, 33});
    QCOMPARE(Page().Analysis()->Ticket->Catches.size(), 4U);

    ClickTab(C().TabSheet2);
    form_->Engine().SetUpGame(80, 10, 10);
    ClickTab(C().DrawsSheet);
    QCOMPARE(Page().History()->Draw, 10);
    QVERIFY(Page().History()->Draws.empty());
    QCOMPARE(Page().History()->SkippedCount, 300);
  }

  // A preset reads the file for its own game; a file that cannot be read
  // gives a message and leaves the history shown.
  void presetsAndUnreadableFiles() {
    const QString path = Write("lotofacil.txt", FairDraws(13, 25, 15, 400));
    OpenThroughTheButton(path);
    QCOMPARE(Page().History()->SkippedCount, 400);
    Page().GameBox()->setCurrentIndex(Page().GameBox()->findText(QStringLiteral("Lotof\u00e1cil (15 of 25)")));
    ComparePage(path, 25, 15);
    QCOMPARE(Page().History()->SkippedCount, 0);

    OpenThroughTheButton(folder_.filePath("missing.txt"));
    QCOMPARE(desktop_->messages.size(), 1);
    QVERIFY(desktop_->messages[0].startsWith(QStringLiteral("Cannot open file")));
    ComparePage(path, 25, 15);

    // A FIFO with no writer would keep the window waiting: it is refused.
    const QString fifo = folder_.filePath("draws.fifo");
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    OpenThroughTheButton(fifo);
    QCOMPARE(desktop_->messages.size(), 2);
    QVERIFY(desktop_->messages[1].contains(QStringLiteral("not a regular file")));
    ComparePage(path, 25, 15);
  }

  // Numbers follow the window's format.
  void numbersInTheWindowsFormat() {
    CloseWindow();
    StartWindow(FormatSettings::BrazilianPortuguese());
    const QString path = Write("keno.txt", FairDraws(14, 80, 20, 4000));
    OpenThroughTheButton(path);
    ComparePage(path, 80, 20);
    QVERIFY(Page().Grid()->item(0, 2)->text() == QStringLiteral("1.000,0"));
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<DrawsPageTest>(argc, argv); }

#include "DrawsPageTest.moc"
