/*
 * Keeps a short list of absolute paths, newest first; each insertion goes through Add, which drops
 * an earlier copy and cuts the tail.
 */
#include "ui/RecentFiles.h"

#include <QFileInfo>

namespace quindo::ui {

void RecentFiles::SetPaths(const QStringList& paths) {
  paths_.clear();
  // Walked backwards because Add prepends: the first path given ends up in front.
  for (auto it = paths.crbegin(); it != paths.crend(); ++it) {
    if (!it->isEmpty()) Add(*it);
  }
}

void RecentFiles::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  paths_.removeAll(absolute);
  paths_.prepend(absolute);
  while (paths_.size() > kMost) paths_.removeLast();
}

void RecentFiles::Remove(const QString& path) { paths_.removeAll(path); }

}  // namespace quindo::ui
