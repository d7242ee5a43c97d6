// The open and save dialogs' filters turned into the form Qt's file dialog takes.
#include <QTest>

#include "paytable/PayTableButtons.h"
#include "tests/WindowTest.h"
#include "ui/FileDialogFilter.h"

using namespace quindo;

// Feeds bar-separated filter strings, description and patterns in turn, through QtFileDialogFilter
// and compares each result with the entries Qt's dialog expects, one data row to a case.
class FileDialogFilterTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void turnsBarSeparatedPairsIntoQtEntries_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pay table files") << QString::fromLatin1(kPayTableOpenFilter)
                                     << QStringLiteral("Payout files (*.pay);;All files (*)");
    QTest::newRow("no filter") << QString() << QString();
    // Semicolons part the patterns on the way in and blanks on the way out, because Qt reads the
    // list in brackets as blank-separated patterns.
    QTest::newRow("several patterns") << QStringLiteral("Logs|*.txt;*.log") << QStringLiteral("Logs (*.txt *.log)");
    // The pattern after the bar decides: *.tab, named in the description, must be gone from the
    // entry.
    QTest::newRow("description's own list replaced")
        << QStringLiteral("Tables (*.tab)|*.pay") << QStringLiteral("Tables (*.pay)");
  }

  void turnsBarSeparatedPairsIntoQtEntries() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(quindo::ui::QtFileDialogFilter(filter.toStdString())), expected);
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<FileDialogFilterTest>(argc, argv); }

#include "FileDialogFilterTest.moc"
