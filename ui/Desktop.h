#pragma once

#include <QFileDialog>
#include <QString>
#include <QUrl>
#include <optional>

class QWidget;

// The desktop services the window uses that block or leave the program:
// modal messages, the file dialogs, the beep and opening an address in the
// desktop's default handler. The program uses QtDesktop; tests answer in
// advance through their own implementation, so nothing ever blocks.
namespace quindo::ui {

struct FileRequest {
  // Qt filter ("Payout files (*.pay);;All files (*)"), empty for none.
  QString Filter;
  // Suffix added to a typed name without one, without the dot.
  QString DefaultSuffix;
  QString StartFolder;
  QString ProposedName;
};

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Modal message with an OK button; returns when it is closed.
  virtual void Message(QWidget* parent, const QString& text) = 0;
  // Modal question with Yes and No buttons, No the default; true for Yes.
  virtual bool Question(QWidget* parent, const QString& text) = 0;
  // The chosen full path, or nothing when cancelled. Opening takes only a
  // file that exists; saving asks before replacing one.
  virtual std::optional<QString> FileToOpen(QWidget* parent, const FileRequest& request) = 0;
  virtual std::optional<QString> FileToSave(QWidget* parent, const FileRequest& request) = 0;
  virtual void Beep() = 0;
  // False where no program took the address.
  virtual bool OpenUrl(const QUrl& url) = 0;
};

// Sets dialog up for request: a file to open (it must exist) or a name to
// save under (an existing file is replaced only once the user agrees).
void PrepareFileDialog(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode mode);

class QtDesktop : public Desktop {
 public:
  void Message(QWidget* parent, const QString& text) override;
  bool Question(QWidget* parent, const QString& text) override;
  std::optional<QString> FileToOpen(QWidget* parent, const FileRequest& request) override;
  std::optional<QString> FileToSave(QWidget* parent, const FileRequest& request) override;
  void Beep() override;
  bool OpenUrl(const QUrl& url) override;
};

}  // namespace quindo::ui
