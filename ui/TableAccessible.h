#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPoint>

class QTableView;

// A read-only table as the assistive technology sees it: a table whose
// items are its header cells and its cells, laid out as the view numbers
// them in its focus and selection events (a header row first while the
// column headers show, a header column first while the row headers show).
// A cell is named by its text without the blanks that align a figure,
// described by its item's accessible description, and offers no action:
// there is nothing to edit, and a click only moves the current cell.
namespace quindo::ui {

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TableAccessible(QTableView* view);
  ~TableAccessible() override;
  TableAccessible(const TableAccessible&) = delete;
  TableAccessible& operator=(const TableAccessible&) = delete;

  QTableView* View() const;

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int column) override;
  bool unselectRow(int row) override;
  bool unselectColumn(int column) override;
  // The items stand for places in the table, not for the model's items, and
  // an item beyond the table is invalid: a change of the model needs nothing.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The item of a cell (row, column >= 0), of a column header (row -1), of a
  // row header (column -1), made on first use; null outside the table.
  QAccessibleInterface* Item(int row, int column) const;

 private:
  bool ColumnHeaders() const;
  bool RowHeaders() const;

  mutable QHash<QPoint, QAccessible::Id> items_;
};

// The factory QAccessible asks for a widget's interface: the table's one for
// a table view that edits nothing, none for another widget.
QAccessibleInterface* TableAccessibleFactory(const QString& key, QObject* object);

}  // namespace quindo::ui
