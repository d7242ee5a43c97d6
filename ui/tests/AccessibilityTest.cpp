// The main window through QAccessible, as a screen reader meets it: the
// spot board's items, their names, states, actions and events, and a name
// and a description on every control.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Library/Random.h"
#include "engine/KenoEngine.h"
#include "tests/ScriptedDesktop.h"
#include "tests/WindowTest.h"
#include "ui/Form1.h"
#include "ui/LinkLabel.h"
#include "ui/SpotBoard.h"
#include "ui/SpotBoardAccessible.h"

using namespace quindo;

using quindo::ui::TForm1;

namespace {

enum PageIndex { kPlay = 1 };

QString Name(const QAccessibleInterface* iface) { return iface->text(QAccessible::Name); }

// Where an interface lies in the tree, for the messages of the walk.
QString PathStep(const QAccessibleInterface* iface) {
  const QObject* object = iface->object();
  const QString id = object != nullptr && !object->objectName().isEmpty()
                         ? object->objectName()
                         : QStringLiteral("'%1'").arg(Name(iface));
  return QStringLiteral("%1(role 0x%2)").arg(id, QString::number(iface->role(), 16));
}

// Qt's own parts of a control, which Qt names itself or leaves unnamed: scroll
// bars, the tab bar's scroll buttons, the cells and headers of a table.
bool IsQtPart(const QAccessibleInterface* iface) {
  const QAccessible::Role role = iface->role();
  if (role == QAccessible::ScrollBar) return true;
  const QAccessibleInterface* parent = iface->parent();
  if (parent == nullptr) return false;
  return parent->role() == QAccessible::Table ||
         (parent->role() == QAccessible::PageTabList && role != QAccessible::PageTab);
}

// Panels that only hold other controls, and the tab bar, named by its
// current tab.
// A menu's separators only part its entries.
bool IsContainer(QAccessible::Role role) {
  return role == QAccessible::Client || role == QAccessible::Pane ||
         role == QAccessible::LayeredPane || role == QAccessible::PageTabList || role == QAccessible::Separator;
}

// What the walk found wrong, one line for each fault.
struct Walk {
  QStringList faults;
  std::vector<QAccessible::Role> controls;

  void Visit(QAccessibleInterface* iface, const QString& path) {
    const QString here = path + QLatin1Char('/') + PathStep(iface);
    if (IsQtPart(iface)) return;
    Check(iface, here);
    if (iface->role() == QAccessible::Table) {
      CheckCells(iface, here);
      return;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* child = iface->child(i);
      if (child == nullptr) {
        faults.append(here + QStringLiteral(": child %1 missing").arg(i));
        continue;
      }
      if (child->parent() != iface) {
        faults.append(here + QStringLiteral(": child %1 has another parent").arg(i));
      }
      Visit(child, here);
    }
  }

  void Check(QAccessibleInterface* iface, const QString& here) {
    const QAccessible::Role role = iface->role();
    if (IsContainer(role)) return;
    // A label is named by its text; one with a buddy must show its text as
    // it stands (an '&' would become a shortcut mark and vanish).
    if (role == QAccessible::StaticText) {
      const auto* label = qobject_cast<const QLabel*>(iface->object());
      if (label != nullptr && Name(iface) != label->text()) {
        faults.append(here + QStringLiteral(": shows '%1' for '%2'").arg(Name(iface), label->text()));
      }
      // A label the reader can move to says something.
      if (label != nullptr && !label->isHidden() && iface->state().focusable && Name(iface).isEmpty()) {
        faults.append(here + QStringLiteral(": takes the focus with no text"));
      }
      return;
    }
    controls.push_back(role);
    if (Name(iface).trimmed().isEmpty()) faults.append(here + QStringLiteral(": no name"));
    // Widgets say what they do; the items within them (tabs, the board's
    // cells) are described by their widget.
    const bool widget = iface->object() != nullptr && iface->object()->isWidgetType();
    if (widget && iface->text(QAccessible::Description).trimmed().isEmpty()) {
      faults.append(here + QStringLiteral(": no description"));
    }
    if (role == QAccessible::SpinBox && !LabelledByItsName(iface)) {
      faults.append(here + QStringLiteral(": not labelled by its caption"));
    }
  }

  // A cell is read as it shows, without the blanks that align its figure;
  // the window's tables edit nothing, so no cell offers an action.
  void CheckCells(QAccessibleInterface* table, const QString& here) {
    QAccessibleTableInterface* cells = table->tableInterface();
    for (int row = 0; row < cells->rowCount(); ++row) {
      for (int col = 0; col < cells->columnCount(); ++col) {
        QAccessibleInterface* cell = cells->cellAt(row, col);
        const QString at = here + QStringLiteral(": cell %1, %2").arg(row).arg(col);
        const QString name = Name(cell);
        if (name != name.trimmed()) faults.append(at + QStringLiteral(" is read as '%1'").arg(name));
        const QAccessibleActionInterface* actions = cell->actionInterface();
        if (actions != nullptr && !actions->actionNames().isEmpty()) {
          faults.append(at + QStringLiteral(" offers ") + actions->actionNames().join(QLatin1Char(',')));
        }
      }
    }
  }

  static bool LabelledByItsName(QAccessibleInterface* iface) {
    for (const auto& [label, relation] : iface->relations(QAccessible::Label)) {
      if (Name(label) == Name(iface)) return true;
    }
    return false;
  }
};

// An event of the board as the watcher saw it: its type, the item's index
// (-1 for the board), the item's name then, and a change of the checked state.
QString EventText(QAccessibleEvent& event, QAccessibleInterface* board) {
  QAccessibleInterface* target = event.accessibleInterface();
  const int index = target == board ? -1 : board->indexOfChild(target);
  QString text = QStringLiteral("%1 %2 '%3'")
                     .arg(event.type() == QAccessible::StateChanged   ? QStringLiteral("state")
                          : event.type() == QAccessible::NameChanged  ? QStringLiteral("name")
                          : event.type() == QAccessible::Focus        ? QStringLiteral("focus")
                          : event.type() == QAccessible::ObjectReorder ? QStringLiteral("reorder")
                                                                       : QString::number(event.type()))
                     .arg(index)
                     .arg(target != nullptr ? Name(target) : QString());
  if (event.type() == QAccessible::StateChanged &&
      static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked) {
    text += QStringLiteral(" checked");
  }
  return text;
}

}  // namespace

class AccessibilityTest : public WindowTest {
  Q_OBJECT

 private:
  QStringList events_;

  QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(C().StringGrid1); }
  QAccessibleInterface* Item(int number) const { return Board()->child(number - 1); }

  void ClickNumber(int number) {
    const QRect cell =
        C().StringGrid1->CellRect((number - 1) % kBoardColumns, (number - 1) / kBoardColumns);
    QTest::mouseClick(C().StringGrid1, Qt::LeftButton, Qt::NoModifier, cell.center());
  }

  // The events since the last call.
  QStringList TakeEvents() {
    QStringList events;
    events.swap(events_);
    return events;
  }

 private Q_SLOTS:
  void init() {
    StartWindow();
    C().PageControl1->setCurrentIndex(kPlay);
    quindo::ui::WatchAccessibleEvents(
        [this](QAccessibleEvent& event) { events_.append(EventText(event, Board())); });
  }

  void cleanup() {
    quindo::ui::WatchAccessibleEvents({});
    events_.clear();
    CloseWindow();
  }

  // The items are the cells of the pool, whatever the pool; a pool that
  // changes reorders them, and an item that left the pool is no longer valid.
  void boardItemsAreTheCellsOfThePool() {
    QAccessibleInterface* board = Board();
    QCOMPARE(board->role(), QAccessible::Grouping);
    QAccessibleInterface* hundred = nullptr;
    for (const int pool : {100, 20, 37, 37, 80}) {
      const int before = State().PoolSize;
      form_->Engine().SetUpGame(pool, 10, 5);
      QCOMPARE(TakeEvents().count(QStringLiteral("reorder -1 'Spot board'")), pool != before ? 1 : 0);
      QCOMPARE(board->childCount(), pool);
      for (int i = 0; i < pool; ++i) {
        QAccessibleInterface* item = board->child(i);
        QVERIFY(item != nullptr && item->isValid());
        QCOMPARE(Name(item), QString::number(i + 1));
        QCOMPARE(item->role(), QAccessible::CheckBox);
        QCOMPARE(item->parent(), board);
        QCOMPARE(board->indexOfChild(item), i);
        const QRect cell = C().StringGrid1->CellRect(i % kBoardColumns, i / kBoardColumns);
        QCOMPARE(item->rect(), QRect(C().StringGrid1->mapToGlobal(cell.topLeft()), cell.size()));
        QCOMPARE(board->childAt(item->rect().center().x(), item->rect().center().y()), item);
      }
      QCOMPARE(board->child(pool), nullptr);
      if (pool < kMaxPoolSize) {
        const QRect beyond = C().StringGrid1->CellRect(pool % kBoardColumns, pool / kBoardColumns);
        const QPoint point = C().StringGrid1->mapToGlobal(beyond.center());
        QCOMPARE(board->childAt(point.x(), point.y()), nullptr);
      }
      if (pool == kMaxPoolSize) hundred = board->child(99);
    }
    QVERIFY(!hundred->isValid());
    QCOMPARE(board->indexOfChild(hundred), -1);
  }

  // Each item's name and checked state follow the spots, whether a command,
  // a click or a key changed them, and the board tells of each change; the
  // current cell has the focus.
  void itemsFollowTheSpots() {
    form_->Engine().SetUpGame(80, 20, 2);
    TakeEvents();
    // Entering the board focuses its current cell.
    C().StringGrid1->setFocus();
    QTRY_VERIFY(C().StringGrid1->hasFocus());
    QCOMPARE(TakeEvents(), QStringList({"focus 0 '1'"}));
    QAccessibleInterface* item = Item(23);

    QCOMPARE(form_->Engine().ToggleSpot(23), SpotChange::Added);
    QCOMPARE(Name(item), QStringLiteral("23, selected"));
    QVERIFY(item->state().checkable);
    QVERIFY(item->state().checked);
    QCOMPARE(TakeEvents(), QStringList({"state 22 '23, selected' checked", "name 22 '23, selected'"}));

    ClickNumber(23);
    QVERIFY(!State().Selected[23]);
    QCOMPARE(Name(item), QStringLiteral("23"));
    QVERIFY(!item->state().checked);
    QCOMPARE(TakeEvents(), QStringList({"state 22 '23' checked", "name 22 '23'", "focus 22 '23'"}));
    QCOMPARE(Board()->focusChild(), item);
    QVERIFY(item->state().focused);

    // A move onto 24 selects it.
    QTest::keyClick(C().StringGrid1, Qt::Key_Right);
    QVERIFY(State().Selected[24]);
    QCOMPARE(TakeEvents(), QStringList({"state 23 '24, selected' checked", "name 23 '24, selected'",
                                        "focus 23 '24, selected'"}));
    QVERIFY(!item->state().focused);
    QCOMPARE(Board()->focusChild(), Item(24));

    // With the spots complete a move selects nothing and only the focus moves.
    form_->Engine().ToggleSpot(1);
    TakeEvents();
    QTest::keyClick(C().StringGrid1, Qt::Key_Right);
    QVERIFY(!State().Selected[25]);
    QCOMPARE(desktop_->beeps, 1);
    QCOMPARE(TakeEvents(), QStringList({"focus 24 '25'"}));

    // The last cell lies beyond the pool: no item has the focus.
    QTest::keyClick(C().StringGrid1, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(TakeEvents(), QStringList());
    QCOMPARE(Board()->focusChild(), nullptr);

    // A new game clears the spots: each one selected is told of.
    form_->Engine().SetUpGame(80, 20, 3);
    QCOMPARE(TakeEvents(), QStringList({"state 0 '1' checked", "name 0 '1'", "state 23 '24' checked",
                                        "name 23 '24'"}));

    // A disabled board, as during a run, tells what changed once it is
    // enabled again, and only the changes that remain.
    C().StringGrid1->setEnabled(false);
    for (const int number : {7, 8, 7}) form_->Engine().ToggleSpot(number);
    QCOMPARE(TakeEvents(), QStringList());
    C().StringGrid1->setEnabled(true);
    QCOMPARE(TakeEvents(), QStringList({"state 7 '8, selected' checked", "name 7 '8, selected'"}));
  }

  // A run changes the spots at every block of games and ends with an empty
  // board; the board tells only that change, once the run is over.
  void aRunTellsOnlyHowTheBoardEnds() {
    quindo::SeedRandom(3);
    for (const int number : {5, 9}) form_->Engine().ToggleSpot(number);
    TakeEvents();
    C().NbrgamesItems->button(3)->click();  // 100 games, 10 blocks of random spots
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    QCOMPARE(State().GamesPlayed, 100);
    QCOMPARE(State().SelectedCount, 0);
    QCOMPARE(TakeEvents(), QStringList({"state 4 '5' checked", "name 4 '5'", "state 8 '9' checked",
                                        "name 8 '9'"}));
  }

  // The items' actions press the cell as a click does, under the engine's
  // rules; a disabled board, as during a run, takes none.
  void actionsPressTheCellAsAClickDoes() {
    form_->Engine().SetUpGame(80, 20, 1);
    const struct {
      int number;
      bool toggle;
      bool selected;
      int beeps;
    } steps[] = {{5, true, true, 0}, {6, false, false, 1}, {5, false, false, 1}, {6, true, true, 1}};
    for (const auto& step : steps) {
      QAccessibleActionInterface* actions = Item(step.number)->actionInterface();
      QVERIFY(actions != nullptr);
      QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
      actions->doAction(step.toggle ? QAccessibleActionInterface::toggleAction()
                                    : QAccessibleActionInterface::pressAction());
      QCOMPARE(State().Selected[step.number], step.selected);
      QCOMPARE(desktop_->beeps, step.beeps);
      QCOMPARE(C().StringGrid1->CurrentCell(),
               QPoint((step.number - 1) % kBoardColumns, (step.number - 1) / kBoardColumns));
    }
    QCOMPARE(QString::fromStdString(CheckInvariants(State())), QString());

    C().StringGrid1->setEnabled(false);
    QVERIFY(Item(6)->state().disabled);
    Item(6)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(State().Selected[6]);
  }

  // A table reads each cell's text without its padding, with the cell's
  // rectangle and its column's header; the items are numbered as the view
  // numbers them in its events (the header row first), and the current
  // cell has the focus and the selection.
  void tableCellsReadAsTheTableShows() {
    C().NbrgamesItems->button(3)->click();
    QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
    C().PageControl1->setCurrentWidget(C().ResultsSheet);
    QTableWidget* grid = C().Payoutgrid;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), grid->rowCount());
    QCOMPARE(cells->columnCount(), grid->columnCount());
    QCOMPARE(table->childCount(), (grid->rowCount() + 1) * grid->columnCount());
    // The observed odds are padded to align them.
    QVERIFY(grid->item(3, 5)->text().startsWith(QLatin1Char(' ')));
    for (const auto& [row, col] : {std::pair{0, 0}, {3, 5}, {1, 3}}) {
      QAccessibleInterface* cell = cells->cellAt(row, col);
      QCOMPARE(cell->role(), QAccessible::Cell);
      QCOMPARE(Name(cell), grid->item(row, col)->text().trimmed());
      QVERIFY(!Name(cell).isEmpty());
      const QRect shown = grid->visualItemRect(grid->item(row, col));
      QCOMPARE(cell->rect(), QRect(grid->viewport()->mapToGlobal(shown.topLeft()), shown.size()));
      QCOMPARE(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
      const int index = (row + 1) * grid->columnCount() + col;
      QCOMPARE(table->child(index), cell);
      QCOMPARE(table->indexOfChild(cell), index);
      QCOMPARE(cell->parent(), table);
      const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
      QCOMPARE(headers.size(), 1);
      QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
      QCOMPARE(Name(headers[0]), grid->horizontalHeaderItem(col)->text().trimmed());
      QCOMPARE(table->child(col), headers[0]);
      QVERIFY(cell->tableCellInterface()->rowHeaderCells().isEmpty());
    }
    grid->setFocus();
    QTRY_VERIFY(grid->hasFocus());
    grid->setCurrentCell(3, 2);
    QAccessibleInterface* current = cells->cellAt(3, 2);
    QCOMPARE(table->focusChild(), current);
    QVERIFY(current->state().focused && current->state().selected);
    QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface*>{current});
    QVERIFY(!cells->cellAt(0, 0)->state().focused);
    // Rows that leave the table leave their items invalid.
    QAccessibleInterface* last = cells->cellAt(grid->rowCount() - 1, 0);
    grid->setRowCount(grid->rowCount() - 1);
    QVERIFY(!last->isValid());
    QCOMPARE(cells->cellAt(grid->rowCount(), 0), nullptr);
  }

  // The footer is a link whose press opens the user guide, as its click does.
  void footerIsALinkToTheGuide() {
    QAccessibleInterface* footer = QAccessible::queryAccessibleInterface(C().StaticText1);
    QCOMPARE(footer->role(), QAccessible::Link);
    QVERIFY(footer->state().linked);
    footer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(desktop_->openedUrls.size(), std::size_t{1});
    QCOMPARE(desktop_->openedUrls[0], TForm1::ManualAddress());
  }

  void everyControlIsNamedAndDescribed_data() {
    QTest::addColumn<int>("games");
    QTest::newRow("before any game") << 0;
    QTest::newRow("after a run") << 100;
  }

  // Every control reached from the window, on every page, has a name, and
  // every widget among them a description; spin boxes are labelled by
  // their captions, captions read as they show, no empty label takes the
  // focus and the cells of the tables read without padding.
  void everyControlIsNamedAndDescribed() {
    QFETCH(int, games);
    if (games > 0) {
      C().NbrgamesItems->button(3)->click();
      QTest::mouseClick(C().Play1Btn, Qt::LeftButton);
      QCOMPARE(State().GamesPlayed, games);
      form_->Analysis().Settle();
    }
    Walk walk;
    walk.Visit(QAccessible::queryAccessibleInterface(form_.get()), QString());
    QVERIFY2(walk.faults.isEmpty(), qPrintable(walk.faults.join(QLatin1Char('\n'))));
    const auto count = [&walk](QAccessible::Role role) {
      return std::count(walk.controls.begin(), walk.controls.end(), role);
    };
    // The walk reached the board's items, the check boxes of the Play and
    // Sessions pages, the spin boxes and the tabs.
    QCOMPARE(count(QAccessible::CheckBox), 80 + 2);
    QCOMPARE(count(QAccessible::SpinBox), 6);
    QCOMPARE(count(QAccessible::PageTab), C().PageControl1->count());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<AccessibilityTest>(argc, argv); }

#include "AccessibilityTest.moc"
