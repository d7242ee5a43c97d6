// The window as a desktop program: the file dialogs' checks, the settings
// kept between runs, the menus and their shortcuts, recent files, a dropped
// or named pay table file, and the window growing, under Qt Test offscreen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tests/WindowTest.h"
#include "ui/Arguments.h"
#include "ui/Desktop.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/SessionCharts.h"
#include "ui/CatchChart.h"
#include "ui/LinkLabel.h"
#include "ui/SpotBoard.h"

using namespace quindo;

namespace {

// Answers the next message box that owner shows with button, and keeps its
// text; nothing once owner is gone.
void AnswerNextBox(QObject* owner, QMessageBox::StandardButton button, QString& text) {
  QTimer::singleShot(0, owner, [button, &text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    text = box->text();
    box->button(button)->click();
  });
}

// A Qt file dialog (not the desktop's own) set up as the program sets it
// up, the name typed in and accepted.
bool AcceptTyped(QFileDialog::AcceptMode mode, const QString& folder, const QString& name,
                 QMessageBox::StandardButton answer, QString& boxText) {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  ui::PrepareFileDialog(dialog, {QStringLiteral("Payout files (*.pay)"), QStringLiteral("pay"), folder, {}}, mode);
  dialog.show();
  dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
  AnswerNextBox(&dialog, answer, boxText);
  QMetaObject::invokeMethod(&dialog, "accept");
  return dialog.result() == QDialog::Accepted;
}

const QString kExamples = QStringLiteral(QUINDO_EXAMPLES_DIR);

QString Example(const char* name) { return kExamples + QLatin1Char('/') + QLatin1String(name); }

// A copy of an example pay table in folder, under name.
QString CopyOf(const QTemporaryDir& folder, const char* example, const QString& name) {
  const QString path = folder.filePath(name);
  QFile::copy(Example(example), path);
  return path;
}

// The drop of one file's address onto widget, accepted or not.
bool DropFile(QWidget* widget, const QString& path) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = widget->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

// The contrast of two colours as WCAG 2 measures it, 1 to 21.
double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& c) {
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a) + 0.05;
  const double lb = luminance(b) + 0.05;
  return std::max(la, lb) / std::min(la, lb);
}

}  // namespace

class DesktopTest : public WindowTest {
  Q_OBJECT

  QTemporaryDir settingsFolder_;
  std::unique_ptr<QSettings> settings_;

  // The window on settings kept in settingsFolder_, as a new run of the
  // program finds them; the file a run was given opens after its start-up.
  void StartRun(const QString& file = {}) {
    form_.reset();
    settings_ = std::make_unique<QSettings>(settingsFolder_.filePath(QStringLiteral("quindo.ini")), QSettings::IniFormat);
    if (!desktop_) desktop_ = std::make_unique<ScriptedDesktop>();
    form_ = std::make_unique<ui::TForm1>(*desktop_, FormatSettings::UsEnglish(), settings_.get());
    form_->Engine().SetClockSeeding(false);
    if (!file.isEmpty()) form_->OpenPayTableFile(file);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTRY_VERIFY(State().PoolSize > 0);
  }

  void EndRun() { QVERIFY(form_->close()); }

  QAction* Action(const char* name) const {
    auto* action = form_->findChild<QAction*>(QLatin1String(name));
    return action;
  }

 private Q_SLOTS:
  void cleanup() {
    CloseWindow();
    settings_.reset();
    QFile::remove(settingsFolder_.filePath(QStringLiteral("quindo.ini")));
  }

  // What the player set is there at the next run, and the start-up step
  // runs from it; "Reset to defaults" brings back the first run's values
  // and forgets what was kept.
  void SettingsAreKeptBetweenRuns() {
    StartRun();
    const ui::Form1Controls& c = C();
    QCOMPARE(c.PageControl1->currentWidget(), c.TabSheet1);
    const QRect firstPlace = form_->geometry();
    c.PoolEdit->setValue(60);
    c.DrawEdit->setValue(6);
    c.SpotEdit->setValue(6);
    c.GamesPerSpots->setValue(3);
    c.RandomFill->setChecked(false);
    c.NbrgamesItems->button(4)->setChecked(true);
    c.BankrollEdit->setText(QStringLiteral("$250.00"));
    c.BetEdit->setText(QStringLiteral("$2.50"));
    c.SessionGamesEdit->setValue(300);
    c.WinGoalEdit->setText(QStringLiteral("$400.00"));
    c.SessionCountEdit->setValue(500);
    c.SessionRandomSpots->setChecked(true);
    c.PageControl1->setCurrentWidget(c.ResultsSheet);
    form_->resize(1100, 760);
    EndRun();

    StartRun();
    const ui::Form1Controls& d = C();
    QCOMPARE((std::array{d.PoolEdit->value(), d.DrawEdit->value(), d.SpotEdit->value(), d.GamesPerSpots->value()}),
             (std::array{60, 6, 6, 3}));
    QCOMPARE((std::array{State().PoolSize, State().DrawSize, State().SpotCount}), (std::array{60, 6, 6}));
    QCOMPARE(d.PayoutTableLbl->text(), QStringLiteral("Payout Table for 6 Spots"));
    QVERIFY(!d.RandomFill->isChecked());
    QCOMPARE(d.NbrgamesItems->checkedId(), 4);
    QCOMPARE(d.BankrollEdit->text(), QStringLiteral("$250.00"));
    QCOMPARE(d.BetEdit->text(), QStringLiteral("$2.50"));
    QCOMPARE(d.SessionGamesEdit->value(), 300);
    QCOMPARE(d.WinGoalEdit->text(), QStringLiteral("$400.00"));
    QCOMPARE(d.StopLossEdit->text(), QString());
    QCOMPARE(d.SessionCountEdit->value(), 500);
    QVERIFY(d.SessionRandomSpots->isChecked());
    QCOMPARE(d.PageControl1->currentWidget(), d.ResultsSheet);
    QCOMPARE(form_->size(), QSize(1100, 760));

    Action("ResetSettingsAction")->trigger();
    QCOMPARE((std::array{d.PoolEdit->value(), d.DrawEdit->value(), d.SpotEdit->value(), d.GamesPerSpots->value()}),
             (std::array{80, 20, 10, 10}));
    QCOMPARE(State().SpotCount, 10);
    QVERIFY(d.RandomFill->isChecked());
    QCOMPARE(d.NbrgamesItems->checkedId(), 2);
    QCOMPARE(d.BankrollEdit->text(), QStringLiteral("$100.00"));
    QCOMPARE(d.SessionCountEdit->value(), 10000);
    QVERIFY(!d.SessionRandomSpots->isChecked());
    QCOMPARE(d.PageControl1->currentWidget(), d.TabSheet1);
    QCOMPARE(form_->size(), firstPlace.size());
    QVERIFY(settings_->allKeys().isEmpty());
  }

  // A field that holds no session keeps the one kept before; values out of
  // range are taken into range.
  void BadValuesAreNotKept() {
    StartRun();
    C().BankrollEdit->setText(QStringLiteral("$75.00"));
    EndRun();
    StartRun();
    C().BankrollEdit->setText(QStringLiteral("lots"));
    EndRun();
    settings_->setValue(QStringLiteral("play/pool"), 500);
    settings_->setValue(QStringLiteral("play/gamesToPlay"), 99);
    settings_->setValue(QStringLiteral("window/page"), QStringLiteral("x"));
    settings_->sync();
    StartRun();
    QCOMPARE(C().BankrollEdit->text(), QStringLiteral("$75.00"));
    QCOMPARE(C().PoolEdit->value(), 100);
    QCOMPARE(C().NbrgamesItems->checkedId(), 2);
    QCOMPARE(C().PageControl1->currentWidget(), C().TabSheet1);
  }

  // Each file dialog starts where the last one of its kind ended, in this
  // run and the next.
  void DialogsStartInTheFolderLastUsed() {
    QTemporaryDir tables;
    QTemporaryDir exports;
    StartRun();
    desktop_->openAnswers = {CopyOf(tables, "keno-10-spot.pay", QStringLiteral("a.pay"))};
    C().LoadBtn->click();
    desktop_->saveAnswers = {exports.filePath(QStringLiteral("results.csv"))};
    C().ExportBtn->click();
    EndRun();
    StartRun();
    C().LoadBtn->click();
    C().ExportBtn->click();
    QCOMPARE(desktop_->openRequests.back().StartFolder, tables.path());
    QCOMPARE(desktop_->saveRequests.back().StartFolder, exports.path());
    QCOMPARE(desktop_->saveRequests.back().ProposedName, exports.filePath(QStringLiteral("quindo-results.csv")));
  }

  // The standard shortcuts reach the File and Game entries, which do what
  // their buttons do; every entry has a mnemonic of its own in its menu.
  void MenusAndShortcutsDoWhatTheButtonsDo() {
    StartRun();
    for (QMenu* menu : form_->menuBar()->findChildren<QMenu*>()) {
      // The menu bar's own menu of the entries that do not fit.
      if (menu->objectName().isEmpty()) continue;
      QVERIFY2(menu->title().contains(QLatin1Char('&')), qPrintable(menu->title()));
      QList<QChar> marks;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->objectName().startsWith(QLatin1String("Preset-"))) continue;
        const qsizetype mark = action->text().indexOf(QLatin1Char('&'));
        QVERIFY2(mark >= 0, qPrintable(action->text()));
        const QChar key = action->text().at(mark + 1).toLower();
        QVERIFY2(!marks.contains(key), qPrintable(action->text()));
        marks.append(key);
      }
    }

    QTest::keySequence(form_.get(), QKeySequence::Open);
    QCOMPARE(desktop_->openRequests.size(), std::size_t{1});
    QCOMPARE(C().PageControl1->currentWidget(), C().PayTableSheet);
    QTest::keySequence(form_.get(), QKeySequence::Save);
    QCOMPARE(desktop_->messages.size(), 1);
    QVERIFY(desktop_->messages[0].contains(QStringLiteral("no file name yet")));
    QTest::keySequence(form_.get(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QCOMPARE(desktop_->saveRequests.size(), std::size_t{1});

    Action("Preset-mega-sena")->trigger();
    QCOMPARE((std::array{State().PoolSize, State().DrawSize, State().SpotCount}), (std::array{60, 6, 6}));
    QCOMPARE(C().SpotEdit->value(), 6);
    QTest::keyClick(form_.get(), Qt::Key_F5);
    QCOMPARE(State().GamesPlayed, 10);
    Action("ClearStatsAction")->trigger();
    QCOMPARE(State().GamesPlayed, 0);
    QTest::keySequence(form_.get(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    QCOMPARE(desktop_->openRequests.size(), std::size_t{2});
    QCOMPARE(C().PageControl1->currentWidget(), C().DrawsSheet);
    Action("CompareAction")->trigger();
    QCOMPARE(C().PageControl1->currentWidget(), C().CompareSheet);
    QVERIFY(form_->Compare().Grid()->rowCount() > 0);

    Action("GuideAction")->trigger();
    QCOMPARE(desktop_->openedUrls.size(), std::size_t{1});
    Action("AboutAction")->trigger();
    QVERIFY(desktop_->messages.back().startsWith(QStringLiteral("Quindo")));
    Action("QuitAction")->trigger();
    QVERIFY(!form_->isVisible());
  }

  // During a run the entries of the disabled buttons are disabled and do
  // nothing from a shortcut, and Escape, Stop's key, stops it, even after a
  // menu was shown before the run.
  void MenuEntriesFollowTheirButtons() {
    StartRun();
    QMenu* game = form_->findChild<QMenu*>(QStringLiteral("GameMenu"));
    Q_EMIT game->aboutToShow();
    QVERIFY(Action("PlayAction")->isEnabled() && Action("OpenAction")->isEnabled());
    C().NbrgamesItems->button(7)->setChecked(true);
    bool disabled = false;
    QTimer::singleShot(0, this, [&] {
      QTest::keyClick(form_.get(), Qt::Key_Escape);
      Q_EMIT game->aboutToShow();
      disabled = !Action("PlayAction")->isEnabled() && !Action("OpenAction")->isEnabled() &&
                 !Action("Preset-quina")->isEnabled() && Action("SaveAction")->isEnabled();
      QTest::keySequence(form_.get(), QKeySequence::Open);
    });
    QTest::keyClick(form_.get(), Qt::Key_F5);
    QVERIFY(disabled);
    QVERIFY(desktop_->openRequests.empty());
    QVERIFY(State().GamesPlayed > 0 && State().GamesPlayed < 1'000'000);
    Q_EMIT game->aboutToShow();
    QVERIFY(Action("PlayAction")->isEnabled());
  }

  // The last eight files loaded or saved, the latest first, in this run and
  // the next; one that is gone is dropped with a note.
  void RecentFilesAreTheLastEight() {
    QTemporaryDir folder;
    StartRun();
    for (int i = 0; i < 9; ++i) {
      desktop_->openAnswers = {CopyOf(folder, "keno-10-spot.pay", QStringLiteral("t%1.pay").arg(i))};
      C().LoadBtn->click();
    }
    desktop_->openAnswers = {folder.filePath(QStringLiteral("t3.pay"))};
    C().LoadBtn->click();
    desktop_->saveAnswers = {folder.filePath(QStringLiteral("saved.pay"))};
    C().SaveAsBtn->click();
    const QStringList expected = {QStringLiteral("saved.pay"), QStringLiteral("t3.pay"), QStringLiteral("t8.pay"),
                                  QStringLiteral("t7.pay"),    QStringLiteral("t6.pay"), QStringLiteral("t5.pay"),
                                  QStringLiteral("t4.pay"),    QStringLiteral("t2.pay")};
    const auto names = [this] {
      QStringList shown;
      QMenu* recent = form_->findChild<QMenu*>(QStringLiteral("RecentMenu"));
      Q_EMIT recent->aboutToShow();
      for (QAction* action : recent->actions()) shown.append(action->text());
      return shown;
    };
    QCOMPARE(names(), expected);
    EndRun();

    QFile::remove(folder.filePath(QStringLiteral("t8.pay")));
    StartRun();
    QCOMPARE(names(), expected);
    QMenu* recent = form_->findChild<QMenu*>(QStringLiteral("RecentMenu"));
    recent->actions()[2]->trigger();
    QCOMPARE(desktop_->messages.size(), 1);
    QVERIFY2(desktop_->messages[0].contains(QStringLiteral("t8.pay")), qPrintable(desktop_->messages[0]));
    QVERIFY(!names().contains(QStringLiteral("t8.pay")));
    recent->actions()[2]->trigger();
    QCOMPARE(QString::fromStdString(State().PayoutFileName), folder.filePath(QStringLiteral("t7.pay")));
    QCOMPARE(names().constFirst(), QStringLiteral("t7.pay"));
  }

  // A .pay file dropped anywhere on the window, or named on the command
  // line, is loaded as "Load... " loads it, on the pay table page; leaving
  // the page sets the game up with it. A draw history opens on the Draws
  // page; other files are not taken.
  void DroppedOrNamedFilesOpenAsLoadDoes() {
    QTemporaryDir folder;
    const QString table = CopyOf(folder, "keno-10-spot.pay", QStringLiteral("casino.PAY"));
    StartRun();
    QVERIFY(!DropFile(C().StringGrid1, folder.filePath(QStringLiteral("notes.odt"))));
    const QString history = folder.filePath(QStringLiteral("draws.txt"));
    QFile file(history);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n");
    file.close();
    QVERIFY(DropFile(C().StringGrid1, history));
    QCOMPARE(C().PageControl1->currentWidget(), C().DrawsSheet);
    QCOMPARE(form_->Draws().History()->Draws.size(), std::size_t{1});
    QVERIFY(DropFile(C().Payoutfile->viewport(), table));
    QCOMPARE(QString::fromStdString(State().PayoutFileName), table);
    QCOMPARE(C().PageControl1->currentWidget(), C().PayTableSheet);
    QVERIFY(C().Payoutfile->toPlainText().contains(QStringLiteral("10 10 $100,000.00")));
    ClickTab(C().ResultsSheet);
    QCOMPARE(C().Payoutgrid->item(10, 3)->text().trimmed(), QStringLiteral("$100,000.00"));
    QCOMPARE(form_->Recent().Paths(), QStringList{table});
    EndRun();

    StartRun(Example("lotomania-20-spot.pay"));
    QCOMPARE(State().PayoutFileName, Example("lotomania-20-spot.pay").toStdString());
    QCOMPARE(C().PageControl1->currentWidget(), C().PayTableSheet);
  }

  // --help and --version answer; one file may follow the options.
  void CommandLineArguments() {
    const struct {
      QStringList args;
      bool help, version;
      QString file, error;
    } cases[] = {
        {{}, false, false, {}, {}},
        {{QStringLiteral("a.pay")}, false, false, QStringLiteral("a.pay"), {}},
        {{QStringLiteral("a.pay"), QStringLiteral("--help")}, true, false, {}, {}},
        {{QStringLiteral("-h")}, true, false, {}, {}},
        {{QStringLiteral("--version"), QStringLiteral("-x")}, false, true, {}, {}},
        {{QStringLiteral("--"), QStringLiteral("--help")}, false, false, QStringLiteral("--help"), {}},
        {{QStringLiteral("-platform"), QStringLiteral("a.pay")}, false, false, QStringLiteral("a.pay"),
         QStringLiteral("unknown option '-platform'")},
        {{QStringLiteral("a.pay"), QStringLiteral("b.pay")}, false, false, QStringLiteral("a.pay"),
         QStringLiteral("unexpected argument 'b.pay' (one pay table file at most)")},
    };
    for (const auto& c : cases) {
      const ui::WindowArguments parsed = ui::ParseWindowArguments(c.args);
      const QByteArray what = c.args.join(QLatin1Char(' ')).toUtf8();
      QVERIFY2(parsed.Help == c.help && parsed.Version == c.version, what.constData());
      QCOMPARE(parsed.File, c.file);
      QCOMPARE(parsed.Error, c.error);
    }
  }

  // The introduction keeps its light yellow paper in a light theme and
  // takes the theme's in a dark one; its text and the footer's link stay
  // readable in both, and follow a change of theme while the window is up.
  void ColoursFollowTheTheme() {
    StartRun();
    const QPalette light = QApplication::palette();
    const auto readable = [this](const char* theme) {
      const QPalette intro = C().Memo3->palette();
      const QPalette footer = C().StaticText1->palette();
      QVERIFY2(Contrast(intro.color(QPalette::Text), intro.color(QPalette::Base)) >= 4.5, theme);
      QCOMPARE(C().Panel1->palette().color(QPalette::Window), intro.color(QPalette::Base));
      QVERIFY2(Contrast(footer.color(QPalette::WindowText), form_->palette().color(QPalette::Window)) >= 4.5, theme);
    };
    QCOMPARE(C().Memo3->palette().color(QPalette::Base), QColor(255, 255, 221));
    readable("light");

    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Link, QColor(0x1a, 0x3a, 0x8a));
    QApplication::setPalette(dark);
    QTRY_COMPARE(C().Memo3->palette().color(QPalette::Base), QColor(0x24, 0x24, 0x24));
    readable("dark");
    QApplication::setPalette(light);
    QTRY_COMPARE(C().Memo3->palette().color(QPalette::Base), QColor(255, 255, 221));
  }

  // A larger window gives its room to the payout grid, the log and the
  // charts, and what lies beside or below them moves along; at the first
  // size all is where it was built, and a smaller window scrolls.
  void WindowGrowsIntoItsRoom() {
    StartRun();
    const ui::Form1Controls& c = C();
    c.PageControl1->setCurrentWidget(c.ResultsSheet);
    const QSize first = form_->size();
    const auto places = [&c] {
      return std::vector<QRect>{c.Payoutgrid->geometry(), c.IntervalGrid->geometry(), c.Memo1->geometry(),
                                c.Chart->geometry(),      c.SummaryLbl->geometry(),   c.FinalChart->geometry(),
                                c.SurvivalCurve->geometry()};
    };
    const std::vector<QRect> built = places();
    QCOMPARE(built[0], QRect(40, built[0].top(), 633, built[0].height()));
    QCOMPARE(built[2].width(), 673);

    form_->resize(1280, 2000);
    QTRY_VERIFY(c.Payoutgrid->width() > 633);
    const int wider = c.Payoutgrid->width() - 633;
    QVERIFY2(wider > 300, qPrintable(QString::number(wider)));
    QVERIFY(c.Payoutgrid->height() > built[0].height());
    int columns = 0;
    for (int col = 0; col < c.Payoutgrid->columnCount(); ++col) columns += c.Payoutgrid->columnWidth(col);
    QCOMPARE(columns, 600 + wider);
    QCOMPARE(c.IntervalGrid->x() - c.Payoutgrid->geometry().right(), built[1].x() - built[0].right());
    QCOMPARE(c.IntervalGrid->height(), c.Payoutgrid->height());
    QCOMPARE(c.Memo1->width(), 673 + wider);
    QVERIFY(c.Memo1->height() > built[2].height());
    QCOMPARE(c.Memo1->y() - c.Payoutgrid->geometry().bottom(), built[2].y() - built[0].bottom());
    QCOMPARE(c.Chart->width(), built[3].width() + wider);
    QCOMPARE(c.SummaryLbl->y() - c.Payoutgrid->geometry().bottom(), built[4].y() - built[0].bottom());
    QTRY_VERIFY(!c.ResultsScroll->verticalScrollBar()->isVisible());
    c.PageControl1->setCurrentWidget(c.SessionsSheet);
    QTRY_VERIFY(c.FinalChart->width() > built[5].width());
    QCOMPARE(c.SurvivalCurve->width(), c.FinalChart->width());
    QCOMPARE(c.SurvivalCurve->x() - c.FinalChart->geometry().right(), built[6].x() - built[5].right());

    // Each page is laid out again once it is shown.
    form_->resize(first);
    QTRY_COMPARE(places()[5], built[5]);
    c.PageControl1->setCurrentWidget(c.ResultsSheet);
    QTRY_COMPARE(places(), built);
    form_->resize(500, 400);
    QTRY_VERIFY(c.ResultsScroll->horizontalScrollBar()->isVisible());
    QCOMPARE(places(), built);
  }

  // Save as... and Export... ask before replacing a file, and replace it
  // only on Yes; a new name is taken at once. Load... takes only a file
  // that exists.
  void FileDialogsCheckTheName() {
    QTemporaryDir folder;
    QFile existing(folder.filePath(QStringLiteral("old.pay")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString box;
    QVERIFY(!AcceptTyped(QFileDialog::AcceptSave, folder.path(), QStringLiteral("old.pay"), QMessageBox::No, box));
    QVERIFY2(box.contains(QStringLiteral("old.pay")), qPrintable(box));
    box.clear();
    QVERIFY(AcceptTyped(QFileDialog::AcceptSave, folder.path(), QStringLiteral("old.pay"), QMessageBox::Yes, box));
    QVERIFY(!box.isEmpty());
    box.clear();
    QVERIFY(AcceptTyped(QFileDialog::AcceptSave, folder.path(), QStringLiteral("new.pay"), QMessageBox::No, box));
    QVERIFY(box.isEmpty());

    QVERIFY(!AcceptTyped(QFileDialog::AcceptOpen, folder.path(), QStringLiteral("missing.pay"), QMessageBox::Ok, box));
    QVERIFY2(box.contains(QStringLiteral("missing.pay")), qPrintable(box));
    box.clear();
    QVERIFY(AcceptTyped(QFileDialog::AcceptOpen, folder.path(), QStringLiteral("old.pay"), QMessageBox::Ok, box));
    QVERIFY(box.isEmpty());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<DesktopTest>(argc, argv); }

#include "DesktopTest.moc"
