#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>

#include "engine/PlayPage.h"

class QPainter;

// The spot board: a 10 x 10 grid of 24-pixel cells that draws nothing of its
// own. Every cell is painted by the draw-cell handler, which paints through
// Painter() while it runs. A cell becomes current, and the select-cell
// handler runs, on a click without Shift (also on the current cell) and on
// every keyboard move onto another cell; a Shift-click and a drag select
// nothing. What each cell shows, its number and whether it is selected,
// comes from the cell-state handler, for the assistive technology: the
// board's accessible interface (SpotBoardAccessible) has one item per cell
// with a number.
namespace quindo::ui {

class SpotBoard : public QWidget {
 public:
  static constexpr int kColumns = kBoardColumns;
  static constexpr int kRows = kBoardRows;
  static constexpr int kCellSize = 24;
  static constexpr int kLineWidth = 1;
  static constexpr int kFrameWidth = 2;

  using DrawCellHandler = std::function<void(int col, int row, const QRect& rect)>;
  // Returns whether the cell may become current.
  using SelectCellHandler = std::function<bool(int col, int row)>;
  using CellStateHandler = std::function<SpotCell(int col, int row)>;
  using Cells = std::array<SpotCell, kColumns * kRows>;

  explicit SpotBoard(QWidget* parent = nullptr);

  void SetDrawCellHandler(DrawCellHandler handler) { drawCell_ = std::move(handler); }
  void SetSelectCellHandler(SelectCellHandler handler) { selectCell_ = std::move(handler); }
  void SetCellStateHandler(CellStateHandler handler) { cellState_ = std::move(handler); }

  // The painter of the paint in progress; null outside the draw-cell handler.
  QPainter* Painter() const { return painter_; }
  static bool IsOnBoard(QPoint cell) {
    return cell.x() >= 0 && cell.x() < kColumns && cell.y() >= 0 && cell.y() < kRows;
  }
  // Where cell (col, row) stands in Cells.
  static std::size_t PlaceOf(int col, int row) {
    return static_cast<std::size_t>(row * kColumns + col);
  }
  QRect CellRect(int col, int row) const;
  QPoint CurrentCell() const { return current_; }
  // What the cell shows; no number without a cell-state handler.
  SpotCell CellState(int col, int row) const;
  // Every cell's state, row by row.
  Cells CellStates() const;
  // The cell becomes current if the select-cell handler lets it, as on a
  // click; nothing for a cell beyond the board.
  void PressCell(QPoint cell);
  // Repaints the board after its cells changed, and tells the assistive
  // technology which ones. A disabled board (during a run) tells nothing
  // until it is enabled again, and then only what changed in all.
  void Redraw();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The cell under point, or (-1, -1) on a grid line or the frame.
  QPoint CellAt(QPoint point) const;

  DrawCellHandler drawCell_;
  SelectCellHandler selectCell_;
  CellStateHandler cellState_;
  QPainter* painter_ = nullptr;
  QPoint current_{0, 0};
  // The cells as the assistive technology was last told of them.
  Cells announced_{};
};

}  // namespace quindo::ui
