#pragma once

#include <QString>
#include <QVariantMap>

#include "ui/Desktop.h"

// A desktop whose file dialogs start in the folder last chosen for files of
// the same kind: a file to open or a name to save under, by its default
// suffix (pay tables to load, pay tables to save, exports). Everything goes
// on to the desktop it wraps.
namespace quindo::ui {

class FolderKeepingDesktop : public Desktop {
 public:
  explicit FolderKeepingDesktop(Desktop& desktop) : desktop_(desktop) {}

  // The folders by kind, as settings keep them.
  QVariantMap Folders() const { return folders_; }
  void SetFolders(const QVariantMap& folders) { folders_ = folders; }

  void Message(QWidget* parent, const QString& text) override { desktop_.Message(parent, text); }
  bool Question(QWidget* parent, const QString& text) override { return desktop_.Question(parent, text); }
  std::optional<QString> FileToOpen(QWidget* parent, const FileRequest& request) override;
  std::optional<QString> FileToSave(QWidget* parent, const FileRequest& request) override;
  void Beep() override { desktop_.Beep(); }
  bool OpenUrl(const QUrl& url) override { return desktop_.OpenUrl(url); }

 private:
  // The request with the folder last chosen for kind, where there is one.
  FileRequest InKeptFolder(const QString& kind, FileRequest request) const;
  void Keep(const QString& kind, const std::optional<QString>& chosen);

  Desktop& desktop_;
  QVariantMap folders_;
};

}  // namespace quindo::ui
