/*
 * Fills a main window's menu bar and returns pointers to the actions in it, leaving them
 * unconnected. BuildMenus passes one MenuActions through the three builders, whose order is the
 * order of the menus on the bar. Each builder makes its menu, adds the entries in display order
 * and stores them in the struct. Object names stay the same in every language, while titles and
 * descriptions are translated.
 */
#include "ui/Menus.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "engine/Presets.h"

namespace quindo::ui {

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks. Those marks let the translation
// tools find the texts, which reach this function only as a variable.
QString Tr(const char* text) { return QCoreApplication::translate("Menus", text); }

// A menu under its title, without the mnemonic's mark, with what it holds.
QMenu* AddMenu(QWidget* parent, const char* name, const char* title, const char* description) {
  // The parent owns the menu, since adding a QMenu to a bar or another menu does not pass
  // ownership. The caller still has to add it where it should appear.
  auto* menu = new QMenu(Tr(title), parent);
  menu->setObjectName(QLatin1String(name));
  // Works on a copy of the translated title, so "Recent &files" is read out as "Recent files" and
  // the menu itself keeps its mnemonic.
  menu->setAccessibleName(QString(menu->title()).remove(QLatin1Char('&')));
  menu->setAccessibleDescription(Tr(description));
  return menu;
}

QAction* AddAction(QMenu* menu, const char* name, const char* text, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(Tr(text));
  action->setObjectName(QLatin1String(name));
  // An empty sequence, the default, leaves the action without a shortcut.
  action->setShortcut(keys);
  return action;
}

void BuildFileMenu(QMainWindow& window, MenuActions& a) {
  QMenu* file = AddMenu(window.menuBar(), "FileMenu", QT_TRANSLATE_NOOP("Menus", "&File"),
                        QT_TRANSLATE_NOOP("Menus", "Pay table files, exports and quitting"));
  window.menuBar()->addMenu(file);
  a.Open = AddAction(file, "OpenAction", QT_TRANSLATE_NOOP("Menus", "&Open..."), QKeySequence::Open);
  a.Recent = AddMenu(file, "RecentMenu", QT_TRANSLATE_NOOP("Menus", "Recent &files"),
                     QT_TRANSLATE_NOOP("Menus", "The pay table files opened or saved last"));
  // The submenu is added between Open and Save to take its place there; it is still empty at this
  // point.
  file->addMenu(a.Recent);
  a.Save = AddAction(file, "SaveAction", QT_TRANSLATE_NOOP("Menus", "&Save"), QKeySequence::Save);
  a.SaveAs = AddAction(file, "SaveAsAction", QT_TRANSLATE_NOOP("Menus", "Save &as..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  file->addSeparator();
  a.ExportResults = AddAction(file, "ExportResultsAction", QT_TRANSLATE_NOOP("Menus", "&Export results..."), QKeySequence(Qt::CTRL | Qt::Key_E));
  a.ExportSessions =
      AddAction(file, "ExportSessionsAction", QT_TRANSLATE_NOOP("Menus", "E&xport sessions..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  file->addSeparator();
  a.Quit = AddAction(file, "QuitAction", QT_TRANSLATE_NOOP("Menus", "&Quit"), QKeySequence::Quit);
  // An explicit role lets macOS move the entry to the application menu without guessing from its
  // text, which changes with the translation.
  a.Quit->setMenuRole(QAction::QuitRole);
}

void BuildGameMenu(QMainWindow& window, MenuActions& a) {
  QMenu* game = AddMenu(window.menuBar(), "GameMenu", QT_TRANSLATE_NOOP("Menus", "&Game"),
                        QT_TRANSLATE_NOOP("Menus", "The presets, playing games and the settings"));
  window.menuBar()->addMenu(game);
  // Each entry shows the title and the three numbers of its setup: a pool of 80, a draw of 20 and
  // 10 spots end in "(80, 20, 10)". Title and name are converted by their length and need no
  // terminating null.
  for (const Preset& preset : Presets()) {
    const GameSetup& s = preset.Setup;
    QAction* action = game->addAction(QStringLiteral("%1 (%2, %3, %4)")
                                          .arg(QString::fromUtf8(preset.Title.data(), static_cast<qsizetype>(preset.Title.size())))
                                          .arg(s.Pool)
                                          .arg(s.Draw)
                                          .arg(s.Spots));
    // Built from the preset's Name rather than the Title shown, so the wording of the entry can
    // change without changing the object name.
    action->setObjectName(QStringLiteral("Preset-") +
                          QString::fromUtf8(preset.Name.data(), static_cast<qsizetype>(preset.Name.size())));
    a.Presets.push_back(action);
  }
  game->addSeparator();
  a.Play = AddAction(game, "PlayAction", QT_TRANSLATE_NOOP("Menus", "&Play games"), QKeySequence(Qt::Key_F5));
  // Like F5 above, this key works wherever the focus is in the window, unless the focused widget
  // takes it for itself.
  a.Stop = AddAction(game, "StopAction", QT_TRANSLATE_NOOP("Menus", "S&top"), QKeySequence(Qt::Key_Escape));
  a.ClearStats = AddAction(game, "ClearStatsAction", QT_TRANSLATE_NOOP("Menus", "&Clear statistics"));
  game->addSeparator();
  a.ResetSettings = AddAction(game, "ResetSettingsAction", QT_TRANSLATE_NOOP("Menus", "&Reset to defaults"));
}

void BuildHelpMenu(QMainWindow& window, MenuActions& a) {
  QMenu* help = AddMenu(window.menuBar(), "HelpMenu", QT_TRANSLATE_NOOP("Menus", "&Help"),
                        QT_TRANSLATE_NOOP("Menus", "The user guide and what Quindo is"));
  window.menuBar()->addMenu(help);
  a.Guide = AddAction(help, "GuideAction", QT_TRANSLATE_NOOP("Menus", "&User guide"), QKeySequence::HelpContents);
  a.About = AddAction(help, "AboutAction", QT_TRANSLATE_NOOP("Menus", "&About Quindo"));
  a.About->setMenuRole(QAction::AboutRole);
}

}  // namespace

// Call it once for a window, as a second call would append the three menus again. The pointers
// returned are owned by the menus and last no longer than they do.
MenuActions BuildMenus(QMainWindow& window) {
  // All pointers start as null and each builder sets its own, so leaving one out would hand null
  // actions to the caller.
  MenuActions actions;
  window.menuBar()->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Menus", "Menu bar")));
  window.menuBar()->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP("Menus", "The menus File, Game and Help")));
  BuildFileMenu(window, actions);
  BuildGameMenu(window, actions);
  BuildHelpMenu(window, actions);
  return actions;
}

}  // namespace quindo::ui
