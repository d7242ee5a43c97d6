#pragma once

#include <vector>

class QAction;
class QMainWindow;
class QMenu;

// The window's menu bar, built in one place: File, Game and Help with their
// mnemonics and the desktop's standard shortcuts. The window connects the
// actions; a new entry is one more line here and one connection there.
namespace quindo::ui {

struct MenuActions {
  // File
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* ExportResults = nullptr;
  QAction* ExportSessions = nullptr;
  // Filled by the window each time it opens.
  QMenu* Recent = nullptr;
  QAction* Quit = nullptr;
  // Game: the presets in the order of Presets().
  std::vector<QAction*> Presets;
  QAction* Play = nullptr;
  QAction* Stop = nullptr;
  QAction* ClearStats = nullptr;
  QAction* ResetSettings = nullptr;
  // Help
  QAction* Guide = nullptr;
  QAction* About = nullptr;
};

MenuActions BuildMenus(QMainWindow& window);

}  // namespace quindo::ui
