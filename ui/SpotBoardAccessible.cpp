/*
 * Presents the numbered cells of a spot board to QAccessible as child items and sends the events
 * that tell it of their changes. The factory makes the interface of a board, which in turn makes
 * an item for a cell on first use and keeps its id for as long as the interface lives. Items store
 * no cell data: each answer is read from the board, and so from its cell-state handler. The
 * announcing functions find the board's interface, ask it for the item or index of a cell, and
 * send their event through SendAccessibleEvent.
 */
#include "ui/SpotBoardAccessible.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "engine/SpotGroups.h"

namespace quindo::ui {

namespace {

// One watcher for the whole process, shared by every board. It is reached by reference, so that
// the same call reads it and replaces it.
std::function<void(QAccessibleEvent&)>& Watcher() {
  static std::function<void(QAccessibleEvent&)> watcher;
  return watcher;
}

// Asked before any announcing, which would otherwise make items and read cell states that nobody
// receives. A watcher alone is enough, with no assistive technology active.
bool EventsWanted() { return QAccessible::isActive() || Watcher(); }

// One cell of the board with a number.
class SpotCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  Q_DECLARE_TR_FUNCTIONS(quindo::ui::SpotBoardAccessible)

 public:
  SpotCellAccessible(SpotBoard* board, QPoint cell) : board_(board), cell_(cell) {}

  // An item outlives its cell's number: it turns invalid when the number becomes 0 and valid again
  // when the cell gets one back. The null test must stay first, since Shown() goes through board_.
  bool isValid() const override { return board_ != nullptr && Shown().Number != 0; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    const SpotCell shown = Shown();
    const QString number = QString::number(shown.Number);
    // A group takes precedence over the selection: a cell with Group >= 0 is named by its group
    // even when it is also selected. Without one, a selected 12 reads "12, selected" and an
    // unselected one "12".
    if (shown.Group >= 0) return tr("%1, group %2").arg(number, QString::fromStdString(GroupLetter(shown.Group)));
    return shown.Selected ? tr("%1, selected").arg(number) : number;
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!board_) return {};
    const QRect cell = board_->CellRect(cell_.x(), cell_.y());
    // CellRect() is in the board's coordinates, while QAccessible expects screen coordinates.
    return {board_->mapToGlobal(cell.topLeft()), cell.size()};
  }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.checkable = true;
    state.checked = Shown().Selected;
    state.focusable = true;
    // The keyboard focus belongs to the board widget, so an item counts as focused when it is the
    // current cell of a focused board.
    state.focused = board_->hasFocus() && board_->CurrentCell() == cell_;
    state.disabled = !board_->isEnabled();
    state.invisible = !board_->isVisible();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast is needed before the pointer becomes void*: the action base lies at another address
    // than the object's first base.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
  // Either action presses the cell as a click does; a disabled board takes
  // no click.
  void doAction(const QString& name) override {
    if (!isValid() || !board_->isEnabled() || !actionNames().contains(name)) return;
    board_->PressCell(cell_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Needs a live board; callers test board_ or isValid() first.
  SpotCell Shown() const { return board_->CellState(cell_.x(), cell_.y()); }

  // Becomes null when the board is destroyed, so an item still held by QAccessible can tell.
  QPointer<SpotBoard> board_;
  QPoint cell_;
};

// Null when QAccessible gives the board an interface of another type, as it does without the
// factory below.
SpotBoardAccessible* InterfaceOf(SpotBoard& board) {
  return dynamic_cast<SpotBoardAccessible*>(QAccessible::queryAccessibleInterface(&board));
}

// The inverse of SpotBoard::PlaceOf: with 10 columns, place 23 is column 3, row 2.
QPoint CellOfPlace(int place) { return {place % SpotBoard::kColumns, place / SpotBoard::kColumns}; }

}  // namespace

SpotBoardAccessible::SpotBoardAccessible(SpotBoard* board)
    : QAccessibleWidget(board, QAccessible::Grouping) {}

SpotBoardAccessible::~SpotBoardAccessible() {
  // QAccessible owns the registered items, so they are deleted through their ids; 0 marks a cell
  // whose item was never made.
  for (const QAccessible::Id id : items_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  }
}

SpotBoard* SpotBoardAccessible::Board() const { return static_cast<SpotBoard*>(widget()); }

int SpotBoardAccessible::childCount() const {
  int count = 0;
  for (const SpotCell& cell : Board()->CellStates()) count += cell.Number != 0;
  return count;
}

QPoint SpotBoardAccessible::CellOfIndex(int index) const {
  if (index < 0) return {-1, -1};
  const SpotBoard::Cells cells = Board()->CellStates();
  for (int place = 0; place < kCells; ++place) {
    if (cells[static_cast<std::size_t>(place)].Number == 0) continue;
    // Counts index down over the numbered cells only. With numbers at places 0, 2 and 3, index 1
    // drops to 0 at place 0, skips place 1 and matches at place 2.
    if (index-- == 0) return CellOfPlace(place);
  }
  return {-1, -1};
}

QAccessibleInterface* SpotBoardAccessible::child(int index) const {
  // An index out of range becomes (-1, -1), which CellItem() answers with null.
  return CellItem(CellOfIndex(index));
}

int SpotBoardAccessible::IndexOfCell(QPoint cell) const {
  // Must come before PlaceOf(), whose result is used unchecked as an array position.
  if (!SpotBoard::IsOnBoard(cell)) return -1;
  const SpotBoard::Cells cells = Board()->CellStates();
  const std::size_t place = SpotBoard::PlaceOf(cell.x(), cell.y());
  if (cells[place].Number == 0) return -1;
  int index = 0;
  // The index is the number of numbered cells before this one: with numbers at places 0, 2 and 3,
  // place 3 has index 2.
  for (std::size_t before = 0; before < place; ++before) index += cells[before].Number != 0;
  return index;
}

QAccessibleInterface* SpotBoardAccessible::CellItem(QPoint cell) const {
  if (IndexOfCell(cell) < 0) return nullptr;
  // A reference into the array, so that the id assigned below is kept. Later calls then return the
  // same pointer, on which indexOfChild() relies.
  QAccessible::Id& id = items_[SpotBoard::PlaceOf(cell.x(), cell.y())];
  if (id == 0) id = QAccessible::registerAccessibleInterface(new SpotCellAccessible(Board(), cell));
  return QAccessible::accessibleInterface(id);
}

int SpotBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Compares pointers, so only items already made can match. An item whose cell has lost its
  // number is found but still gives -1, from IndexOfCell().
  for (int place = 0; place < kCells; ++place) {
    const QAccessible::Id id = items_[static_cast<std::size_t>(place)];
    if (id != 0 && QAccessible::accessibleInterface(id) == child) {
      return IndexOfCell(CellOfPlace(place));
    }
  }
  return -1;
}

QAccessibleInterface* SpotBoardAccessible::childAt(int x, int y) const {
  const QPoint point = Board()->mapFromGlobal(QPoint(x, y));
  for (int place = 0; place < kCells; ++place) {
    const QPoint cell = CellOfPlace(place);
    if (Board()->CellRect(cell.x(), cell.y()).contains(point)) return CellItem(cell);
  }
  return nullptr;
}

QAccessibleInterface* SpotBoardAccessible::focusChild() const {
  return Board()->hasFocus() ? CellItem(Board()->CurrentCell()) : nullptr;
}

QAccessibleInterface* SpotBoardAccessibleFactory(const QString&, QObject* object) {
  if (auto* board = dynamic_cast<SpotBoard*>(object)) return new SpotBoardAccessible(board);
  return nullptr;
}

void AnnounceCellChanges(SpotBoard& board, const SpotBoard::Cells& before,
                         const SpotBoard::Cells& now) {
  if (!EventsWanted()) return;
  SpotBoardAccessible* accessible = InterfaceOf(board);
  if (accessible == nullptr) return;
  bool itemsChanged = false;
  for (std::size_t place = 0; place < now.size(); ++place) {
    const SpotCell& was = before[place];
    const SpotCell& is = now[place];
    if ((was.Number == 0) != (is.Number == 0)) itemsChanged = true;
    // A cell that joined or left has no item on one of the two sides, so it is covered by the
    // reorder alone.
    if (was.Number == 0 || is.Number == 0 || was == is) continue;
    QAccessibleInterface* item = accessible->CellItem(CellOfPlace(static_cast<int>(place)));
    if (was.Selected != is.Selected) {
      QAccessible::State changed;
      // The flag says which state changed, not its new value, so it is set for a deselected cell
      // too.
      changed.checked = true;
      QAccessibleStateChangeEvent stateChange(item, changed);
      SendAccessibleEvent(stateChange);
    }
    // Sent for every difference, since the name carries the number, the group and the selection.
    QAccessibleEvent nameChange(item, QAccessible::NameChanged);
    SendAccessibleEvent(nameChange);
  }
  // One reorder after the loop, however many cells joined or left.
  if (itemsChanged) {
    QAccessibleEvent reorder(&board, QAccessible::ObjectReorder);
    SendAccessibleEvent(reorder);
  }
}

void AnnounceCurrentCell(SpotBoard& board) {
  if (!EventsWanted()) return;
  SpotBoardAccessible* accessible = InterfaceOf(board);
  if (accessible == nullptr) return;
  const int index = accessible->IndexOfCell(board.CurrentCell());
  if (index < 0) return;
  QAccessibleEvent focus(&board, QAccessible::Focus);
  // The event names the board and a child index, which is resolved through child(). It must
  // therefore be the index among numbered cells, not the place on the board.
  focus.setChild(index);
  SendAccessibleEvent(focus);
}

void SendAccessibleEvent(QAccessibleEvent& event) {
  QAccessible::updateAccessibility(&event);
  // The watcher runs during the call and gets the sender's own event, which is a local variable
  // there; it must not keep the reference.
  if (Watcher()) Watcher()(event);
}

void WatchAccessibleEvents(std::function<void(QAccessibleEvent&)> watcher) {
  Watcher() = std::move(watcher);
}

}  // namespace quindo::ui
