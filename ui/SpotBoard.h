#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>

#include "engine/PlayPage.h"

class QPainter;

// The spot board: a 10 x 10 grid of 24-pixel cells that draws nothing of its
// own. Every cell is painted by the draw-cell handler, which paints through
// Painter() while it runs. A cell becomes current, and the select-cell
// handler runs, on a click without Shift (also on the current cell) and on
// every keyboard move onto another cell; a Shift-click and a drag select
// nothing.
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

  explicit SpotBoard(QWidget* parent = nullptr);

  void SetDrawCellHandler(DrawCellHandler handler) { drawCell_ = std::move(handler); }
  void SetSelectCellHandler(SelectCellHandler handler) { selectCell_ = std::move(handler); }

  // The painter of the paint in progress; null outside the draw-cell handler.
  QPainter* Painter() const { return painter_; }
  QRect CellRect(int col, int row) const;
  QPoint CurrentCell() const { return current_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The cell under point, or (-1, -1) on a grid line or the frame.
  QPoint CellAt(QPoint point) const;
  void MakeCurrent(QPoint cell);

  DrawCellHandler drawCell_;
  SelectCellHandler selectCell_;
  QPainter* painter_ = nullptr;
  QPoint current_{0, 0};
};

}  // namespace quindo::ui
