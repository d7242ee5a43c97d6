// The main window's menus, recent files, dropped files and settings reset:
// each menu entry does what its button does, through the button, so that
// it does nothing where the button is disabled (during a run).
#include <algorithm>
#include <initializer_list>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "engine/Escape.h"
#include "engine/Presets.h"
#include "paytable/PayTableButtons.h"
#include "ui/Form1.h"
#include "ui/LinesEdit.h"

namespace quindo::ui {

namespace {

// The one local file that mime carries, or empty.
QString LocalFileOf(const QMimeData* mime) {
  // An empty string stands for every refusal: no data, no URLs, several URLs at once, or one that
  // is not local. Two files dropped together are therefore refused, not cut down to the first.
  if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) return {};
  const QUrl url = mime->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

// Only the part after the last dot counts, in either case: "odds.old.PAY" matches "pay". An empty
// path has an empty suffix and matches none of the lists used here.
bool HasSuffix(const QString& path, std::initializer_list<QLatin1String> suffixes) {
  const QString suffix = QFileInfo(path).suffix();
  return std::any_of(suffixes.begin(), suffixes.end(), [&suffix](QLatin1String s) {
    return suffix.compare(s, Qt::CaseInsensitive) == 0;
  });
}

}  // namespace

// Call once, after the controls, the pages and the menus are built: the button pointers are read
// here, and a second call would make one trigger click twice.
void TForm1::ConnectMenus() {
  const MenuActions& m = menus_;
  const Form1Controls& c = controls_;
  // handlers_ is the connections' context object, so Qt drops them when it is destroyed. A click
  // on a disabled button does nothing, which is why these entries need no check of their own.
  const auto clicks = [this](QAction* action, QPushButton* button) {
    connect(action, &QAction::triggered, &handlers_, [button] { button->click(); });
  };
  connect(m.Open, &QAction::triggered, &handlers_, [this] {
    // Checked before the page changes; otherwise a refused Load would still move the user to
    // another page.
    if (!controls_.LoadBtn->isEnabled()) return;
    ShowPayTablePage();
    controls_.LoadBtn->click();
  });
  clicks(m.Save, c.SaveBtn);
  clicks(m.SaveAs, c.SaveAsBtn);
  clicks(m.ExportResults, c.ExportBtn);
  clicks(m.ExportSessions, c.SessionExportBtn);
  // The Draws and Compare pages' buttons, on their pages.
  const auto clicksOnPage = [this](QAction* action, QWidget* page, QPushButton* button) {
    connect(action, &QAction::triggered, &handlers_, [this, page, button] {
      if (!button->isEnabled()) return;
      controls_.PageControl1->setCurrentWidget(page);
      button->click();
    });
  };
  clicksOnPage(m.OpenDraws, c.DrawsSheet, draws_.OpenButton());
  clicksOnPage(m.ExportDraws, c.DrawsSheet, draws_.ExportButton());
  clicksOnPage(m.Compare, c.CompareSheet, compare_.CompareBtn());
  connect(m.Recent, &QMenu::aboutToShow, &handlers_, [this] { FillRecentMenu(); });
  connect(m.Quit, &QAction::triggered, &handlers_, [this] { close(); });
  for (std::size_t i = 0; i < m.Presets.size(); ++i) {
    // Action i belongs to preset i, so both lists must keep the same order. The lambda takes its
    // own copy of the setup, as this local ends with the loop pass.
    const GameSetup setup = Presets()[i].Setup;
    connect(m.Presets[i], &QAction::triggered, &handlers_, [this, setup] {
      if (controls_.KenoSetupBtn->isEnabled()) engine_.PresetClick(setup);
    });
  }
  clicks(m.Play, c.Play1Btn);
  connect(m.Stop, &QAction::triggered, &handlers_, [this] { StopRun(); });
  clicks(m.ClearStats, c.ClearBtn);
  connect(m.ResetSettings, &QAction::triggered, &handlers_, [this] { ResetToDefaults(); });
  connect(m.Guide, &QAction::triggered, &handlers_, [this] { StaticText1Click(); });
  connect(m.About, &QAction::triggered, &handlers_, [this] { ShowAbout(); });
  // Finds only the menus that exist by now; one added later would not refresh the entries when it
  // opens.
  for (QMenu* menu : findChildren<QMenu*>()) {
    connect(menu, &QMenu::aboutToShow, &handlers_, [this] { EnableMenuActions(); });
  }
  setAcceptDrops(true);
  // Installed on the application, the filter sees drag events before the child widgets do, so a
  // text field cannot take a dropped file as text.
  qApp->installEventFilter(this);
}

// Each entry as its button is; the presets and the reset as the setup is.
// Stop stays enabled: its Escape must reach a run whenever one starts.
void TForm1::EnableMenuActions() {
  const MenuActions& m = menus_;
  const Form1Controls& c = controls_;
  const std::pair<QAction*, QPushButton*> mirrored[] = {
      {m.Open, c.LoadBtn},          {m.Save, c.SaveBtn},   {m.SaveAs, c.SaveAsBtn},
      {m.ExportResults, c.ExportBtn}, {m.ExportSessions, c.SessionExportBtn}, {m.Play, c.Play1Btn},
      {m.ClearStats, c.ClearBtn},   {m.ResetSettings, c.KenoSetupBtn},
      {m.OpenDraws, draws_.OpenButton()}, {m.ExportDraws, draws_.ExportButton()},
      {m.Compare, compare_.CompareBtn()}};
  for (const auto& [action, button] : mirrored) action->setEnabled(button->isEnabled());
  m.Recent->setEnabled(c.LoadBtn->isEnabled());
  for (QAction* preset : m.Presets) preset->setEnabled(c.KenoSetupBtn->isEnabled());
}

void TForm1::FillRecentMenu() {
  // Clearing deletes the actions the menu owns, and their connections with them, so repeated
  // openings do not pile up entries.
  menus_.Recent->clear();
  for (const QString& path : recent_.Paths()) {
    QAction* action = menus_.Recent->addAction(QFileInfo(path).fileName());
    action->setToolTip(path);
    action->setData(path);
    connect(action, &QAction::triggered, &handlers_, [this, path] { OpenRecentFile(path); });
  }
  if (recent_.Paths().isEmpty()) menus_.Recent->addAction(QCoreApplication::translate("Form1", "No recent files"))->setEnabled(false);
}

void TForm1::OpenRecentFile(const QString& path) {
  if (QFileInfo::exists(path)) {
    OpenPayTableFile(path);
    return;
  }
  // The list is searched by the path as stored; the escaped form is for the message only.
  recent_.Remove(path);
  view_.ShowMessage(QCoreApplication::translate("Form1", "The file \"%1\" is no longer there; it is taken off the recent files.")
                        .arg(QString::fromStdString(EscapeControls(path.toStdString())))
                        .toStdString());
}

// Takes the name from the engine's state, so it must run after a load has succeeded. An empty
// name, a folder or a missing file is not added.
void TForm1::NoteRecentFile() {
  const QString path = QString::fromStdString(engine_.State().PayoutFileName);
  if (!path.isEmpty() && QFileInfo(path).isFile()) recent_.Add(path);
}

void TForm1::ShowPayTablePage() {
  controls_.PageControl1->setCurrentWidget(controls_.PayTableSheet);
  controls_.Payoutfile->setFocus();
  // Where the window is not active, the focus moves only once it is: the
  // page is entered now, before the file is loaded into it.
  TrackPageFocus(controls_.Payoutfile);
}

void TForm1::OpenPayTableFile(const QString& path) {
  if (!activated_) {
    // Until the window has been activated the path is only kept, and a later one replaces it.
    pendingFile_ = path;
    return;
  }
  if (!controls_.LoadBtn->isEnabled()) return;
  ShowPayTablePage();
  // Only a successful load reaches the recent files, but the ticket is shown again either way.
  if (LoadFileClick(engine_, path.toStdString())) NoteRecentFile();
  ShowTicket();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // The widget test must come before the cast. Events of other windows, such as dialogs, pass
  // through untouched.
  if ((type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this) {
    return QMainWindow::eventFilter(watched, event);
  }
  // A pay table file opens as Load... opens it, a draw history (.csv or
  // .txt) on the Draws page as its Open... does.
  auto* drop = static_cast<QDropEvent*>(event);
  const QString path = LocalFileOf(drop->mimeData());
  const bool payTable = HasSuffix(path, {QLatin1String("pay")}) && controls_.LoadBtn->isEnabled();
  const bool history = HasSuffix(path, {QLatin1String("csv"), QLatin1String("txt")}) && draws_.OpenButton()->isEnabled();
  if (!payTable && !history) return QMainWindow::eventFilter(watched, event);
  drop->setDropAction(Qt::CopyAction);
  // Enter and move must be accepted too, or Qt would not deliver the drop; the file is opened on
  // the drop alone.
  drop->accept();
  if (type != QEvent::Drop) return true;
  if (payTable) {
    OpenPayTableFile(path);
  } else {
    controls_.PageControl1->setCurrentWidget(controls_.DrawsSheet);
    draws_.OpenFile(path.toStdString());
  }
  return true;
}

void TForm1::ResetToDefaults() {
  // Repeats the menu's test, since the entry's enabled state is refreshed only when a menu opens.
  if (!controls_.KenoSetupBtn->isEnabled()) return;
  settings_->Reset();
}

void TForm1::ShowAbout() {
  view_.ShowMessage(QCoreApplication::translate("Form1", "Quindo %1\n\nA keno and LotoMania simulator with exact odds, worked out with its own "
                               "arbitrary-precision arithmetic.")
                        .arg(QApplication::applicationVersion())
                        .toStdString());
}

}  // namespace quindo::ui
