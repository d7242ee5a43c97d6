// The window as a desktop program: the file dialogs' checks, the settings
// kept between runs, the menus and their shortcuts, recent files, a dropped
// or named pay table file, and the window growing, under Qt Test offscreen.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/WindowTest.h"
#include "ui/Desktop.h"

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

}  // namespace

class DesktopTest : public WindowTest {
  Q_OBJECT

 private Q_SLOTS:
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
