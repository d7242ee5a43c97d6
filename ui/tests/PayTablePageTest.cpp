// The "Payout table maintenance" page in the real window offscreen: the
// label of the file Save writes, Save's question before it writes over
// records that could not be read, "Use these payouts" with the line that
// says the editor's text is not in use, and the explanation beside it.
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "engine/Format.h"
#include "engine/GameState.h"
#include "tests/ScriptedDesktop.h"
#include "tests/WindowTest.h"
#include "ui/Form1.h"
#include "ui/LinesEdit.h"

using namespace quindo;

namespace {

QString GridText(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item == nullptr ? QString() : item->text();
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class PayTablePageTest : public WindowTest {
  Q_OBJECT

 private:
  QTemporaryDir folder_;


  void Load(const QString& path) {
    desktop_->openAnswers.push_back(path);
    QTest::mouseClick(C().LoadBtn, Qt::LeftButton);
  }

  // Types text at the end of the editor, a line break first.
  void TypeLine(const QString& text) {
    C().Payoutfile->setFocus();
    C().Payoutfile->moveCursor(QTextCursor::End);
    QTest::keyClick(C().Payoutfile, Qt::Key_Return);
    QTest::keyClicks(C().Payoutfile, text);
  }

  QString Path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

 private Q_SLOTS:
  void init() {
    QVERIFY(folder_.isValid());
    StartWindow();
    ClickTab(C().PayTableSheet);
  }

  void cleanup() { CloseWindow(); }

  // The steps: Save as, then load a file with bad records, then Save.
  void saveAsksBeforeWritingOverRecordsThatCouldNotBeRead() {
    QVERIFY(C().FileLbl->text().isEmpty());
    QVERIFY(C().FileLbl->isHidden());
    desktop_->saveAnswers.push_back(Path("edited.pay"));
    QTest::mouseClick(C().SaveAsBtn, Qt::LeftButton);
    QCOMPARE(C().FileLbl->text(), QStringLiteral("edited.pay"));
    QVERIFY(C().FileLbl->isVisible());
    const QByteArray edited = FileBytes(Path("edited.pay"));

    const QByteArray bad = "; kept\r\n10 5 2\r\n10 6 abc\r\n10 x 5\r\n10 7 150\r\n";
    QVERIFY(WriteBytes(Path("bad.pay"), bad));
    Load(Path("bad.pay"));
    QCOMPARE(desktop_->messages,
             QStringList(QStringLiteral("Error in record: 10 6 abc (abc is not a number)\n"
                                        "Error in record: 10 x 5")));
    QCOMPARE(C().FileLbl->text(), QStringLiteral("bad.pay"));
    QCOMPARE(QAccessible::queryAccessibleInterface(C().FileLbl)->text(QAccessible::Name),
             QStringLiteral("bad.pay"));
    QCOMPARE(C().Payoutfile->TextLines(),
             QStringList({"; kept", "10 5 $2.00", "10 7 $150.00"}));

    QTest::mouseClick(C().SaveBtn, Qt::LeftButton);
    QCOMPARE(desktop_->questions.size(), 1);
    QVERIFY(desktop_->questions[0].contains(QStringLiteral("could not be read")));
    QCOMPARE(FileBytes(Path("bad.pay")), bad);
    QCOMPARE(FileBytes(Path("edited.pay")), edited);

    desktop_->questionAnswers.push_back(true);
    QTest::mouseClick(C().SaveBtn, Qt::LeftButton);
    QCOMPARE(FileBytes(Path("bad.pay")), QByteArray("; kept\r\n10 5 $2.00\r\n10 7 $150.00\r\n"));
    QCOMPARE(desktop_->messages.size(), 1);
  }

  // Typed payouts take effect through the button, read as a file is; the
  // line under the editor shows while its text is not the table in use.
  void useTheseTakesTheTypedPayoutsOver() {
    QCOMPARE(GridText(C().Payoutgrid, 0, 3), QStringLiteral("$1.99"));
    QVERIFY(C().EditedLbl->isHidden());
    const QStringList before = C().Payoutfile->TextLines();
    TypeLine(QStringLiteral("10 4 1.50"));
    QVERIFY(C().EditedLbl->isVisible());
    QCOMPARE(C().EditedLbl->text(),
             QStringLiteral("Edited: press Use these payouts, or save and load the file"));
    // Typed away again, the text is the table in use once more.
    for (int i = 0; i < 10; ++i) QTest::keyClick(C().Payoutfile, Qt::Key_Backspace);
    QCOMPARE(C().Payoutfile->TextLines(), before);
    QVERIFY(C().EditedLbl->isHidden());

    TypeLine(QStringLiteral("10 4 1.50"));
    TypeLine(QStringLiteral("10 x"));
    QTest::mouseClick(C().UseBtn, Qt::LeftButton);
    QCOMPARE(desktop_->messages, QStringList(QStringLiteral("Error in record: 10 x")));
    QVERIFY(C().EditedLbl->isHidden());
    QCOMPARE(double(State().PayTable[10][4].Payout), 1.5);
    QCOMPARE(C().Payoutfile->TextLines().constLast(), QStringLiteral("10 4 $1.50"));
    // The grid follows when the page is left, as after a load.
    ClickTab(C().ResultsSheet);
    QCOMPARE(GridText(C().Payoutgrid, 4, 3), QStringLiteral("$1.50"));
    QCOMPARE(desktop_->messages.size(), 1);
  }

  // A 5-spot table loaded while 10 spots are chosen: one message.
  void tableThatPaysNoneOfTheSpotsSaysSoOnce() {
    Load(QStringLiteral(QUINDO_EXAMPLES_DIR "/keno-eggs.pay"));
    QCOMPARE(desktop_->messages,
             QStringList(QStringLiteral("The pay table pays nothing for 10 spots, the number of "
                                        "spots chosen. It pays only for these numbers of spots: 5.")));
    ClickTab(C().ResultsSheet);
    QCOMPARE(desktop_->messages.size(), 1);
  }

  void explanationCannotBeOverwritten() {
    const QString explanation = C().Memo2->toPlainText();
    C().Memo2->setFocus();
    QTest::keyClick(C().Memo2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(C().Memo2, QStringLiteral("20"));
    QCOMPARE(C().Memo2->toPlainText(), explanation);
    QVERIFY(C().Memo2->isReadOnly());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<PayTablePageTest>(argc, argv); }

#include "PayTablePageTest.moc"
