/*
 * Puts a remembered folder into each file request before the wrapped desktop shows its dialog,
 * then remembers the folder of the answer under the same kind.
 */
#include "ui/FolderKeepingDesktop.h"

#include <QDir>
#include <QFileInfo>

namespace quindo::ui {

namespace {

// The suffix "pay" gives "open-pay" or "save-pay", so opening and saving keep separate folders.
QString Kind(const char* mode, const FileRequest& request) {
  return QLatin1String(mode) + QLatin1Char('-') + request.DefaultSuffix;
}

}  // namespace

FileRequest FolderKeepingDesktop::InKeptFolder(const QString& kind, FileRequest request) const {
  const QString folder = folders_.value(kind).toString();
  // A folder that no longer exists is passed over, and the request keeps its own.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return request;
  request.StartFolder = folder;
  // A proposed name with a folder of its own keeps it.
  if (!request.ProposedName.isEmpty() && QFileInfo(request.ProposedName).isRelative()) {
    // With "/data" kept, "out.csv" becomes "/data/out.csv".
    request.ProposedName = QDir(folder).filePath(request.ProposedName);
  }
  return request;
}

// A cancelled dialog leaves the kept folder unchanged.
void FolderKeepingDesktop::Keep(const QString& kind, const std::optional<QString>& chosen) {
  if (chosen) folders_.insert(kind, QFileInfo(*chosen).absolutePath());
}

std::optional<QString> FolderKeepingDesktop::FileToOpen(QWidget* parent, const FileRequest& request) {
  const QString kind = Kind("open", request);
  std::optional<QString> chosen = desktop_.FileToOpen(parent, InKeptFolder(kind, request));
  Keep(kind, chosen);
  return chosen;
}

std::optional<QString> FolderKeepingDesktop::FileToSave(QWidget* parent, const FileRequest& request) {
  const QString kind = Kind("save", request);
  std::optional<QString> chosen = desktop_.FileToSave(parent, InKeptFolder(kind, request));
  Keep(kind, chosen);
  return chosen;
}

}  // namespace quindo::ui
