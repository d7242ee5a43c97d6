/*
 * Presents a QTableView to QAccessible as a table of cells and header cells, and lets its rows and
 * columns be selected and deselected. Lookups by index, position, point or focus end in Item(),
 * which makes an item on first use and keeps its id under its column and row. Row -1 stands for
 * the column headers and column -1 for the row headers, and each counts only while that header is
 * not hidden. Items store just their position and read the view and model on every call. They ask
 * Item() whether they still belong to the table, so a shrunken model or a hidden header makes them
 * invalid without deleting them.
 */
#include "ui/TableAccessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <QWindow>
#include <utility>

namespace quindo::ui {

namespace {

// A header cell (row or column -1), a cell, or the corner between the
// headers (both -1) of a table.
class TableItemAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TableItemAccessible(QTableView* view, int row, int column) : view_(view), row_(row), column_(column) {}

  bool isValid() const override {
    // The item is valid while the table still gives this very object for its position. With the
    // model cut from 5 rows to 3, the item of row 4 gets null from Item() and is invalid; it is
    // valid again if the row returns.
    if (view_ == nullptr) return false;
    const auto* table = static_cast<TableAccessible*>(Table());
    return table != nullptr && table->Item(row_, column_) == this;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return Table(); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    // Header cells have a name and no other text. Cells alone go on to Index(), which needs a row
    // and column of the model.
    if (row_ < 0 || column_ < 0) return t == QAccessible::Name ? HeaderText() : QString();
    const QModelIndex index = Index();
    switch (t) {
      case QAccessible::Name: {
        const QVariant name = index.data(Qt::AccessibleTextRole);
        // The accessible text wins whenever the model supplies one, even an empty one; the
        // displayed text is used only when there is none.
        return (name.isValid() ? name : index.data(Qt::DisplayRole)).toString().trimmed();
      }
      case QAccessible::Description:
        return index.data(Qt::AccessibleDescriptionRole).toString();
      case QAccessible::Help:
        return index.data(Qt::ToolTipRole).toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    if (row_ >= 0 && column_ >= 0) {
      // visualRect() is relative to the viewport, not to the view, whose origin differs where
      // headers or a frame show.
      const QRect cell = view_->visualRect(Index());
      return {view_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    // The corner has no section to measure, so it must return before a header is asked for one.
    if (row_ < 0 && column_ < 0) return {};
    const QHeaderView* header = Header();
    const int section = row_ < 0 ? column_ : row_;
    // The position already takes scrolling into account, so a section scrolled off to the left has
    // a negative one.
    const int at = header->sectionViewportPosition(section);
    // A section gives the extent along the header, the header itself the extent across it: a
    // column 100 wide at position 80 under a header 24 high gives (80, 0, 100, 24).
    const QRect place = row_ < 0 ? QRect(at, 0, header->sectionSize(section), header->height())
                                 : QRect(0, at, header->width(), header->sectionSize(section));
    return {header->viewport()->mapToGlobal(place.topLeft()), place.size()};
  }

  QAccessible::Role role() const override {
    // The corner has both values at -1, so it must be tested before the two header cases, which
    // would also match it.
    if (row_ < 0 && column_ < 0) return QAccessible::Pane;
    if (row_ < 0) return QAccessible::ColumnHeader;
    if (column_ < 0) return QAccessible::RowHeader;
    return QAccessible::Cell;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    state.readOnly = true;
    state.disabled = !view_->isEnabled();
    // Header cells stop here: they are reported as neither focusable nor selectable.
    if (row_ < 0 || column_ < 0) {
      state.invisible = !view_->isVisible();
      return state;
    }
    const QModelIndex index = Index();
    // A cell is disabled when the whole view is, or when the model disables that cell alone.
    state.disabled = state.disabled || !(index.flags() & Qt::ItemIsEnabled);
    // A cell scrolled out of the viewport counts as invisible even though the view itself shows.
    state.invisible = !view_->isVisible() || !view_->viewport()->rect().intersects(view_->visualRect(index));
    state.focusable = true;
    state.focused = view_->hasFocus() && view_->currentIndex() == index;
    state.selectable = view_->selectionMode() != QAbstractItemView::NoSelection;
    state.selected = isSelected();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast is needed before the pointer becomes void*, since the cell interface is the second
    // base and lies at another address.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
  }

  bool isSelected() const override {
    return isValid() && row_ >= 0 && column_ >= 0 && view_->selectionModel()->isSelected(Index());
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return Headers(-1, column_); }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return Headers(row_, -1); }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return Table(); }

 private:
  QAccessibleInterface* Table() const {
    // Asked for on each call instead of stored, and null once the view is gone.
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
  }
  // For cells only; callers rule out row or column -1 first.
  QModelIndex Index() const { return view_->model()->index(row_, column_, view_->rootIndex()); }
  const QHeaderView* Header() const {
    return row_ < 0 ? view_->horizontalHeader() : view_->verticalHeader();
  }
  QString HeaderText() const {
    if (row_ < 0 && column_ < 0) return {};
    const Qt::Orientation orientation = row_ < 0 ? Qt::Horizontal : Qt::Vertical;
    return view_->model()->headerData(row_ < 0 ? column_ : row_, orientation).toString().trimmed();
  }
  // The header cell of this cell's row or column, while the header shows.
  QList<QAccessibleInterface*> Headers(int row, int column) const {
    // Header cells have no headers of their own. For cell (2, 3) the column header is item (-1, 3)
    // and the row header item (2, -1).
    if (!isValid() || row_ < 0 || column_ < 0) return {};
    QAccessibleInterface* header = static_cast<TableAccessible*>(Table())->Item(row, column);
    // A hidden header gives null from Item(), which becomes an empty list so that callers never
    // meet a null entry.
    return header != nullptr ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
  }

  QPointer<QTableView> view_;
  int row_;
  int column_;
};

}  // namespace

TableAccessible::TableAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

TableAccessible::~TableAccessible() {
  // QAccessible owns the registered items, so they are deleted through their ids. This includes
  // the invalid ones, which stay in items_ until now.
  for (const QAccessible::Id id : std::as_const(items_)) QAccessible::deleteAccessibleInterface(id);
}

QTableView* TableAccessible::View() const { return static_cast<QTableView*>(widget()); }

// Asks whether the header was hidden itself, not whether it is on screen: in a window not yet
// shown the headers still count, and the child indexes stay the same when it appears.
bool TableAccessible::ColumnHeaders() const { return !View()->horizontalHeader()->isHidden(); }

bool TableAccessible::RowHeaders() const { return !View()->verticalHeader()->isHidden(); }

void* TableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int TableAccessible::rowCount() const { return View()->model()->rowCount(View()->rootIndex()); }

int TableAccessible::columnCount() const { return View()->model()->columnCount(View()->rootIndex()); }

QAccessibleInterface* TableAccessible::Item(int row, int column) const {
  // The lower bound is -1 only on the side whose header shows, so with both headers (-1, -1) is
  // the corner, and with one or none it is outside.
  const bool inside = row >= (ColumnHeaders() ? -1 : 0) && row < rowCount() &&
                      column >= (RowHeaders() ? -1 : 0) && column < columnCount();
  if (!inside) return nullptr;
  // The key is (column, row), as x and y. A position asked for the first time gets a new entry
  // with id 0, filled in below; later calls return the same object, which isValid() and
  // indexOfChild() compare by pointer.
  QAccessible::Id& id = items_[QPoint(column, row)];
  if (id == 0) {
    id = QAccessible::registerAccessibleInterface(new TableItemAccessible(View(), row, column));
  }
  return QAccessible::accessibleInterface(id);
}

int TableAccessible::childCount() const {
  // The headers and their corner are children too: 3 rows and 4 columns with both headers shown
  // make 4 * 5 = 20.
  return (rowCount() + int{ColumnHeaders()}) * (columnCount() + int{RowHeaders()});
}

QAccessibleInterface* TableAccessible::child(int index) const {
  // Also keeps the division below from a width of 0, since childCount() is then 0 and no index
  // passes.
  if (index < 0 || index >= childCount()) return nullptr;
  const int width = columnCount() + int{RowHeaders()};
  // Children run row by row, headers first. With 4 columns and both headers the width is 5: index
  // 0 is the corner (-1, -1), and index 7 gives row 7 / 5 - 1 = 0 and column 7 % 5 - 1 = 1.
  return Item(index / width - int{ColumnHeaders()}, index % width - int{RowHeaders()});
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (auto item = items_.cbegin(); item != items_.cend(); ++item) {
    if (QAccessible::accessibleInterface(item.value()) != child) continue;
    // The item may be left from a removed row or a hidden header, where the formula below would
    // give the index of another child or one past the end.
    if (!child->isValid()) return -1;
    const QPoint place = item.key();
    // The inverse of child(): with 4 columns and both headers, row 0, column 1 gives (0 + 1) * 5 +
    // 1 + 1 = 7.
    return (place.y() + int{ColumnHeaders()}) * (columnCount() + int{RowHeaders()}) + place.x() +
           int{RowHeaders()};
  }
  return -1;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
  const QPoint point(x, y);
  // The headers are widgets of their own beside the cells' viewport, so each is tried in its own
  // coordinates before the cells.
  for (QHeaderView* header : {View()->horizontalHeader(), View()->verticalHeader()}) {
    if (header->isHidden()) continue;
    const QPoint at = header->viewport()->mapFromGlobal(point);
    if (!header->viewport()->rect().contains(at)) continue;
    // The logical index is the model's row or column, also where the user has moved sections.
    const int section = header->logicalIndexAt(at);
    return header->orientation() == Qt::Horizontal ? Item(-1, section) : Item(section, -1);
  }
  const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(point));
  // A point in the viewport but on no cell, as below the last row, gives an invalid index and so
  // null.
  return index.isValid() ? Item(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* TableAccessible::focusChild() const {
  const QModelIndex current = View()->currentIndex();
  return View()->hasFocus() && current.isValid() ? Item(current.row(), current.column()) : nullptr;
}

QAccessibleInterface* TableAccessible::cellAt(int row, int column) const {
  // Item() accepts -1 for a header, so negative values are refused here to return cells only.
  return row >= 0 && column >= 0 ? Item(row, column) : nullptr;
}

int TableAccessible::selectedCellCount() const {
  return static_cast<int>(View()->selectionModel()->selectedIndexes().size());
}

QList<QAccessibleInterface*> TableAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (const QModelIndex& index : View()->selectionModel()->selectedIndexes()) {
    cells.append(Item(index.row(), index.column()));
  }
  return cells;
}

QString TableAccessible::columnDescription(int column) const {
  // Read from the model, not from a header item, so the text is there even while the header is
  // hidden.
  return View()->model()->headerData(column, Qt::Horizontal).toString().trimmed();
}

QString TableAccessible::rowDescription(int row) const {
  return View()->model()->headerData(row, Qt::Vertical).toString().trimmed();
}

QList<int> TableAccessible::selectedColumns() const {
  QList<int> columns;
  // selectedColumns() lists just the columns selected in full; a column with only some cells
  // selected is left out.
  for (const QModelIndex& index : View()->selectionModel()->selectedColumns()) columns.append(index.column());
  return columns;
}

QList<int> TableAccessible::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex& index : View()->selectionModel()->selectedRows()) rows.append(index.row());
  return rows;
}

bool TableAccessible::isColumnSelected(int column) const {
  return View()->selectionModel()->isColumnSelected(column, View()->rootIndex());
}

bool TableAccessible::isRowSelected(int row) const {
  return View()->selectionModel()->isRowSelected(row, View()->rootIndex());
}

bool TableAccessible::selectRow(int row) {
  // Refused before the view is asked, because true tells the caller that the request was carried
  // out.
  if (View()->selectionMode() == QAbstractItemView::NoSelection || row < 0 || row >= rowCount()) return false;
  View()->selectRow(row);
  return true;
}

bool TableAccessible::selectColumn(int column) {
  if (View()->selectionMode() == QAbstractItemView::NoSelection || column < 0 || column >= columnCount()) {
    return false;
  }
  View()->selectColumn(column);
  return true;
}

bool TableAccessible::unselectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  // Goes to the selection model because the view offers no call to deselect a row. The Rows flag
  // widens the one index in column 0 to the whole row; other rows keep their selection, and a row
  // not selected stays so and still gives true.
  View()->selectionModel()->select(View()->model()->index(row, 0, View()->rootIndex()),
                                   QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  return true;
}

bool TableAccessible::unselectColumn(int column) {
  if (column < 0 || column >= columnCount()) return false;
  // As in unselectRow(), with the index in row 0 widened to the whole column.
  View()->selectionModel()->select(View()->model()->index(0, column, View()->rootIndex()),
                                   QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
  return true;
}

QAccessibleInterface* TableAccessibleFactory(const QString&, QObject* object) {
  // Also matches classes derived from QTableView, such as QTableWidget.
  auto* view = dynamic_cast<QTableView*>(object);
  // Read-only tables, and those edited by typing into a cell without
  // selecting it (the ways grid of the Play page).
  const bool typedInto = view != nullptr && view->selectionMode() == QAbstractItemView::NoSelection;
  // Null leaves the widget to QAccessible's other factories. That is the answer for a table that
  // can be both edited and selected, while one with no edit triggers or with NoSelection gets this
  // interface.
  if (view == nullptr || (view->editTriggers() != QAbstractItemView::NoEditTriggers && !typedInto)) return nullptr;
  return new TableAccessible(view);
}

}  // namespace quindo::ui
