// Takes a PNG of each page of the real window, in a state that shows what
// the page is for: quindo_screenshots OUTPUT_FOLDER
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>
#include <QWindow>
#include <cstdio>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "Library/Random.h"
#include "paytable/PayTableButtons.h"
#include "ui/Desktop.h"
#include "ui/Form1.h"
#include "ui/SpotBoard.h"

using namespace quindo;

namespace {

// Lets events through until the window is on the screen, for at most five
// seconds. False when it never got there.
bool WaitUntilExposed(QWidget& window) {
  constexpr qint64 kPatienceMs = 5000;
  QElapsedTimer clock;
  clock.start();
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
    if (clock.elapsed() > kPatienceMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  return true;
}

bool SavePage(quindo::ui::TForm1& form, int page, const QDir& folder, const char* name) {
  form.Controls().PageControl1->setCurrentIndex(page);
  QApplication::processEvents();
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!form.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// Clicks the board's cell of number as the mouse does, so the board takes
// the focus and shows the cell as its current one.
void ClickCell(quindo::ui::SpotBoard* board, int number) {
  const int col = (number - 1) % kBoardColumns;
  const int row = (number - 1) / kBoardColumns;
  const QPointF centre = board->CellRect(col, row).center();
  const QPointF global = board->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(board, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(board, &release);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quindo_screenshots OUTPUT_FOLDER\n");
    return 2;
  }
  BigIntegersStartup();
  BigFloatsStartup();
  int result = 0;
  {
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    quindo::ui::QtDesktop desktop;
    quindo::ui::TForm1 form(desktop, FormatSettings::UsEnglish());
    form.Engine().SetClockSeeding(false);
    quindo::SeedRandom(20260101);
    form.show();
    if (!WaitUntilExposed(form)) return 1;
    QApplication::processEvents();

    const quindo::ui::Form1Controls& c = form.Controls();
    bool ok = SavePage(form, 0, folder, "introduction.png");
    // The casino-style example table, loaded and taken into the game.
    KenoEngine& engine = form.Engine();
    const PayTableLoadResult load = LoadPayTable(engine, QUINDO_EXAMPLES_DIR "/keno-10-spot.pay");
    if (!load.Loaded()) {
      std::fprintf(stderr, "%s\n", LoadMessage(load).c_str());
      return 1;
    }
    const GameSetup setup = engine.Setup();
    engine.SetUpGame(setup.Pool, setup.Draw, setup.Spots);
    c.PageControl1->setCurrentIndex(1);
    for (int number : {7, 12, 23, 34, 45, 56, 61, 72}) ClickCell(c.StringGrid1, number);
    ok = SavePage(form, 1, folder, "play.png") && ok;
    c.NbrgamesItems->button(5)->setChecked(true);
    c.Play1Btn->click();
    ok = SavePage(form, 2, folder, "results.png") && ok;
    QScrollBar* scroll = c.ResultsScroll->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    ok = SavePage(form, 2, folder, "analysis.png") && ok;
    scroll->setValue(0);
    // The user guide's worked example: $100, $1 a game, 1,000 games, and
    // 10,000 sessions played.
    c.PageControl1->setCurrentWidget(c.SessionsSheet);
    c.AnalyseBtn->click();
    c.SimulateBtn->click();
    ok = SavePage(form, 3, folder, "sessions.png") && ok;
    QScrollBar* sessions = c.SessionsScroll->verticalScrollBar();
    sessions->setValue(sessions->maximum());
    ok = SavePage(form, 3, folder, "sessions-charts.png") && ok;
    sessions->setValue(0);
    ok = SavePage(form, 4, folder, "paytable.png") && ok;
    // The user guide's way ticket: three groups of four on the board.
    engine.SetUpGame(80, 20, 12);
    const PayTableLoadResult way = LoadPayTable(engine, QUINDO_EXAMPLES_DIR "/keno-way-4-4-4.pay");
    if (!way.Loaded()) {
      std::fprintf(stderr, "%s\n", LoadMessage(way).c_str());
      return 1;
    }
    engine.SetUpGame(80, 20, 12);
    c.PageControl1->setCurrentIndex(1);
    const int groups[3][4] = {{3, 4, 13, 14}, {27, 28, 37, 38}, {56, 57, 66, 67}};
    for (int group = 0; group < 3; ++group) {
      c.SpotGroupBox->setCurrentIndex(group);
      for (const int number : groups[group]) ClickCell(c.StringGrid1, number);
    }
    ok = SavePage(form, 1, folder, "tickets.png") && ok;
    result = ok ? 0 : 1;
  }
  BigFloatsShutdown();
  BigIntegersShutdown();
  return result;
}
