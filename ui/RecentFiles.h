#pragma once

#include <QStringList>

// The pay table files opened or saved last, the latest first.
namespace quindo::ui {

class RecentFiles {
 public:
  static constexpr int kMost = 8;

  const QStringList& Paths() const { return paths_; }
  // Restored from the settings: the first kMost, each once.
  void SetPaths(const QStringList& paths);
  // path to the front (once), by its absolute name; the oldest beyond kMost go.
  void Add(const QString& path);
  void Remove(const QString& path);

 private:
  QStringList paths_;
};

}  // namespace quindo::ui
