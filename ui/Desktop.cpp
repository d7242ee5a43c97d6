/*
 * Carries out the window's requests to the desktop with Qt: messages, questions, file choices, a
 * beep and opening a URL. Both file requests go through RunFileDialog, which differs only by the
 * accept mode; PrepareFileDialog sets the dialog up without showing it. The dialogs are modal, so
 * these calls return only once the user has answered.
 */
#include "ui/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace quindo::ui {

namespace {

std::optional<QString> RunFileDialog(QWidget* parent, const FileRequest& request,
                                     QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  PrepareFileDialog(dialog, request, mode);
  // Cancelling and accepting without a file both count as no choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void PrepareFileDialog(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode mode) {
  dialog.setAcceptMode(mode);
  // Opening takes only a file that exists; saving over one asks first,
  // which the dialog does unless told not to.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // An empty filter, folder or name leaves the dialog's own default in place.
  if (!request.Filter.isEmpty()) dialog.setNameFilter(request.Filter);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  // The folder comes before the name, so that a bare proposed name is taken within it.
  if (!request.StartFolder.isEmpty()) dialog.setDirectory(request.StartFolder);
  if (!request.ProposedName.isEmpty()) dialog.selectFile(request.ProposedName);
}

void QtDesktop::Message(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                  parent);
  box.exec();
}

bool QtDesktop::Question(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), text,
                  QMessageBox::Yes | QMessageBox::No, parent);
  // Enter answers No, and any result but Yes counts as a refusal.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<QString> QtDesktop::FileToOpen(QWidget* parent, const FileRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDesktop::FileToSave(QWidget* parent, const FileRequest& request) {
  return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

void QtDesktop::Beep() { QApplication::beep(); }

bool QtDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

}  // namespace quindo::ui
