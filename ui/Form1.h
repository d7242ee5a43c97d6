#pragma once

#include <QMainWindow>
#include <QPointer>
#include <optional>

#include "engine/Format.h"
#include "engine/KenoEngine.h"
#include "ui/FolderKeepingDesktop.h"
#include "ui/Form1Layout.h"
#include "ui/DrawsPage.h"
#include "ui/Menus.h"
#include "ui/QtView.h"
#include "ui/RecentFiles.h"
#include "ui/ResultsAnalysis.h"
#include "ui/SessionsPage.h"
#include "ui/Settings.h"

class QSettings;

// The main window: the six pages above the footer, every control's event
// bound to the engine's handler of the same name, the arithmetic units'
// message and event hooks pointed at the window, and the window's own
// behaviour around runs of games (the controls that would disturb a run are
// disabled, Escape stops it, closing the window stops it first, a progress
// bar shows how far it got), the analysis on the "Results" page with its
// export, the "Sessions" page and the "Draws" page; and the window as a
// desktop program: its menus, the settings it keeps, recent files and pay
// table files dropped on it or given to the program.
namespace quindo::ui {

class Desktop;

class TForm1 : public QMainWindow, private RunObserver {
 public:
  // The window's outer size without the menu bar, and its first place on
  // the screen.
  static constexpr int kWidth = 853;
  static constexpr int kHeight = 621;
  static constexpr int kLeft = 340;
  static constexpr int kTop = 103;

  // The window writes its figures in format, which it applies to the engine
  // and the arithmetic units alike, and keeps its settings in settings
  // (none when null).
  TForm1(Desktop& desktop, const FormatSettings& format, QSettings* settings = nullptr,
         QWidget* parent = nullptr);
  ~TForm1() override;

  KenoEngine& Engine() { return engine_; }
  const Form1Controls& Controls() const { return controls_; }
  ResultsAnalysis& Analysis() { return analysis_; }
  SessionsPage& Sessions() { return sessions_; }
  DrawsPage& Draws() { return draws_; }
  const MenuActions& Menus() const { return menus_; }
  const RecentFiles& Recent() const { return recent_; }
  // Opens a pay table file as "Load... " does, on the pay table page; a file
  // given before the start-up step opens after it. Nothing during a run.
  void OpenPayTableFile(const QString& path);
  // The address the footer opens: the installed user guide.
  static QUrl ManualAddress();
  // Where "Load..." first opens: the examples folder beside the program (as
  // in the build tree), else the installed one (share/quindo/examples beside
  // the program's bin folder), else the program's folder.
  static QString PayTableFolder(const QString& programFolder);

 protected:
  bool event(QEvent* event) override;
  // Takes pay table files dragged onto any part of the window.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QSize DefaultSize() const;
  void ConnectHandlers();
  void ConnectSetupBoxes();
  void ConnectPayTablePage();
  void ConnectSessionsPage();
  void FirstActivation();
  void StaticText1Click();
  // "Export...": asks for a file and writes the Results page to it as CSV.
  void ExportBtnClick();
  // Runs the pay table page's enter and leave handlers when the focus moves
  // onto or off the page within this window.
  void TrackPageFocus(QWidget* now);
  void StopRun();

  // The menus (Form1Menus.cpp).
  void ConnectMenus();
  void EnableMenuActions();
  void FillRecentMenu();
  void OpenRecentFile(const QString& path);
  // The pay table file of the engine to the front of the recent files.
  void NoteRecentFile();
  // Shows the pay table page with the focus in its editor, as a click
  // into the page would.
  void ShowPayTablePage();
  void ResetToDefaults();
  void ShowAbout();

  void RunStateChanged(bool running) override;
  void ProgressPoint() override;
  void ResultsChanged() override;

  Form1Controls controls_;
  FolderKeepingDesktop folders_;
  QtView view_;
  KenoEngine engine_;
  ResultsAnalysis analysis_;
  SessionsPage sessions_;
  DrawsPage draws_;
  RecentFiles recent_;
  MenuActions menus_;
  std::optional<WindowSettings> settings_;
  // A file to open once the start-up step has run.
  QString pendingFile_;
  // The file of the last export, proposed for the next one.
  std::string exportFile_;
  bool activated_ = false;
  bool placed_ = false;
  bool closeAfterRun_ = false;
  // The last widget of this window that had the focus, as the window sees
  // it: focus moving to a message box and back does not leave a page.
  QPointer<QWidget> lastFocus_;
  // Context of every connection to the engine's handlers. Declared last, it
  // goes first: no signal of a control being destroyed reaches the engine.
  QObject handlers_;
};

}  // namespace quindo::ui
