#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QMainWindow;
class QSettings;

// What the window keeps between runs, in one table: each entry names its
// key and reads and writes its value on the window. A new setting is one
// more entry of SettingFields().
namespace quindo::ui {

struct Form1Controls;
class FolderKeepingDesktop;
class RecentFiles;
class SessionsPage;

// What the settings are read from and written to.
struct SettingsTargets {
  QMainWindow& Window;
  const Form1Controls& Controls;
  SessionsPage& Sessions;
  FolderKeepingDesktop& Folders;
  RecentFiles& Recent;
};

struct SettingField {
  const char* Key;
  // Written after the window's start-up step (which shows the first page
  // and places the window), else before it, so that the step starts from it.
  bool AfterStartUp;
  // A null value is not kept (a field that holds no valid value).
  std::function<QVariant(const SettingsTargets&)> Read;
  // Writes a kept value, or the value read at the start for Reset.
  std::function<void(const SettingsTargets&, const QVariant&)> Write;
};

const std::vector<SettingField>& SettingFields();

// The settings of one window in store (none when store is null). Each
// field's start value is read just before its kept value is written.
class WindowSettings {
 public:
  WindowSettings(QSettings* store, const SettingsTargets& targets);

  // The kept values of the fields written before or after the start-up
  // step; both are called once, in that order.
  void Restore(bool afterStartUp);
  void Save() const;
  // Forgets what is kept and writes every field's start value.
  void Reset();

 private:
  QSettings* store_;
  SettingsTargets targets_;
  std::vector<QVariant> starts_;
};

}  // namespace quindo::ui
