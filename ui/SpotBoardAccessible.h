#pragma once

#include <QAccessibleWidget>
#include <array>
#include <functional>

#include "ui/SpotBoard.h"

class QAccessibleEvent;

// The spot board as the assistive technology sees it: a group whose items
// are the cells with a number, in the board's order (1 .. the pool), each a
// check box named by its number and ", selected" when it is a spot, checked
// then, with the cell's rectangle and the toggle and press actions, which
// press the cell as a click does. Cells beyond the pool are no items.
//
// Check boxes rather than table cells: every screen reader announces a
// check box's checked state when it gets the focus and when the state
// changes, and offers its toggle action; a cell's selection is read only
// inside a full table interface (rows, columns, headers) and means a
// selection the user can extend, which the board's toggles are not.
namespace quindo::ui {

class SpotBoardAccessible : public QAccessibleWidget {
 public:
  explicit SpotBoardAccessible(SpotBoard* board);
  ~SpotBoardAccessible() override;
  SpotBoardAccessible(const SpotBoardAccessible&) = delete;
  SpotBoardAccessible& operator=(const SpotBoardAccessible&) = delete;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // The current cell while the board has the focus.
  QAccessibleInterface* focusChild() const override;

  SpotBoard* Board() const;
  // The item of a cell with a number, made on first use; null otherwise.
  QAccessibleInterface* CellItem(QPoint cell) const;
  // The index of the cell's item; -1 for a cell without a number.
  int IndexOfCell(QPoint cell) const;

 private:
  static constexpr int kCells = SpotBoard::kColumns * SpotBoard::kRows;

  // The cell of the index-th cell with a number; (-1, -1) past the last.
  QPoint CellOfIndex(int index) const;

  // The registered items, by cell row by row; 0 where none was made yet.
  mutable std::array<QAccessible::Id, kCells> items_{};
};

// The factory QAccessible asks for a widget's interface: the board's one
// for a SpotBoard, none for another widget.
QAccessibleInterface* SpotBoardAccessibleFactory(const QString& key, QObject* object);

// Tells the assistive technology of the cells that changed between before
// and now: a state and a name change for a cell selected or deselected, a
// reorder of the board's items when cells joined or left the pool.
void AnnounceCellChanges(SpotBoard& board, const SpotBoard::Cells& before,
                         const SpotBoard::Cells& now);
// Tells the assistive technology that the board's current cell has the focus.
void AnnounceCurrentCell(SpotBoard& board);

// QAccessible passes an event on only while an assistive technology listens,
// which no offscreen platform has. The board's events go through
// SendAccessibleEvent, and also to the watcher where one is set (a test, a
// log); an empty watcher ends the watching.
void SendAccessibleEvent(QAccessibleEvent& event);
void WatchAccessibleEvents(std::function<void(QAccessibleEvent&)> watcher);

}  // namespace quindo::ui
