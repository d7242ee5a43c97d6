// Takes a PNG of each page of the real window, in a state that shows what
// the page is for, and of its File menu open:
//   quindo_screenshots OUTPUT_FOLDER
// or only the Draws page, in the language and format of LOCALE
// (draws-LOCALE.png): quindo_screenshots --draws LOCALE OUTPUT_FOLDER
// or only the window with its File menu open, in the language and formats of
// the locale: quindo_screenshots --menus OUTPUT_FILE
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>
#include <QWindow>
#include <cstdio>
#include <string>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "Library/Random.h"
#include "paytable/PayTableButtons.h"
#include "ui/Desktop.h"
#include "ui/DrawsPage.h"
#include "ui/Form1.h"
#include "ui/LocaleFormat.h"
#include "ui/SpotBoard.h"
#include "ui/Translations.h"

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

// How far the Draws page scrolls down for the picture of its charts.
constexpr int kDrawsChartsScroll = 700;

// The Lotofácil history on the Draws page, for the Lotofácil game with the
// first fifteen numbers as spots; false without the shared histories.
bool ShowLotofacilDraws(quindo::ui::TForm1& form) {
  const QString history = QStringLiteral(QUINDO_SHARED_DATA "/draws/lotofacil.csv");
  if (!QFileInfo::exists(history)) {
    std::fprintf(stderr, "no draw history at %s: no screenshot of the Draws page\n", qPrintable(history));
    return false;
  }
  const quindo::ui::Form1Controls& c = form.Controls();
  form.Engine().SetUpGame(25, 15, 15);
  c.PageControl1->setCurrentIndex(1);
  for (int number = 1; number <= 15; ++number) ClickCell(c.StringGrid1, number);
  c.PageControl1->setCurrentWidget(c.DrawsSheet);
  form.Draws().OpenFile(history.toStdString());
  return true;
}

// Only the Draws page, in the language and format of locale.
int DrawsInLocale(int argc, char* argv[], const char* locale, const QDir& folder) {
  QApplication app(argc, argv);
  quindo::ui::InstallTranslations(QLocale(QString::fromLatin1(locale)));
  quindo::ui::QtDesktop desktop;
  quindo::ui::TForm1 form(desktop, quindo::ui::FormatSettingsFor(QLocale(QString::fromLatin1(locale))));
  form.Engine().SetClockSeeding(false);
  form.show();
  if (!WaitUntilExposed(form) || !ShowLotofacilDraws(form)) return 1;
  const std::string name = std::string("draws-") + locale + ".png";
  return SavePage(form, form.Controls().PageControl1->indexOf(form.Controls().DrawsSheet), folder, name.c_str()) ? 0 : 1;
}

// The window with its File menu open below the menu bar, painted in one
// picture: a menu is a window of its own.
bool SaveFileMenu(quindo::ui::TForm1& form, const QString& path) {
  QMenuBar* bar = form.menuBar();
  QMenu* file = form.findChild<QMenu*>(QStringLiteral("FileMenu"));
  const QRect title = bar->actionGeometry(file->menuAction());
  bar->setActiveAction(file->menuAction());
  QApplication::processEvents();
  QPixmap picture = form.grab();
  const QPixmap menu = file->grab();
  const QPoint at = bar->mapTo(&form, title.bottomLeft() + QPoint(0, 1));
  QPainter painter(&picture);
  painter.drawPixmap(at, menu);
  painter.end();
  file->hide();
  if (!picture.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// The window in the locale's language with its File menu open.
int MenusOnly(const QString& path) {
  quindo::ui::InstallTranslations();
  quindo::ui::QtDesktop desktop;
  quindo::ui::TForm1 form(desktop, quindo::ui::StartUpFormat());
  form.show();
  if (!WaitUntilExposed(form)) return 1;
  QApplication::processEvents();
  return SaveFileMenu(form, path) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool drawsOnly = argc == 4 && std::string(argv[1]) == "--draws";
  const bool menusOnly = argc == 3 && std::string(argv[1]) == "--menus";
  if (argc != 2 && !drawsOnly && !menusOnly) {
    std::fprintf(stderr,
                 "usage: quindo_screenshots OUTPUT_FOLDER | --draws LOCALE OUTPUT_FOLDER | --menus OUTPUT_FILE\n");
    return 2;
  }
  BigIntegersStartup();
  BigFloatsStartup();
  int result = 0;
  if (drawsOnly) {
    int qtArgc = 1;
    result = DrawsInLocale(qtArgc, argv, argv[2], QDir(QString::fromLocal8Bit(argv[3])));
  } else {
    QApplication app(argc, argv);
    if (menusOnly) return MenusOnly(QString::fromLocal8Bit(argv[2]));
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
    if (ShowLotofacilDraws(form)) {
      ok = SavePage(form, c.PageControl1->indexOf(c.DrawsSheet), folder, "draws.png") && ok;
      c.DrawsSheet->findChild<QScrollArea*>()->verticalScrollBar()->setValue(kDrawsChartsScroll);
      ok = SavePage(form, c.PageControl1->indexOf(c.DrawsSheet), folder, "draws-charts.png") && ok;
    }
    ok = SaveFileMenu(form, folder.filePath(QStringLiteral("menus.png"))) && ok;
    result = ok ? 0 : 1;
  }
  BigFloatsShutdown();
  BigIntegersShutdown();
  return result;
}
