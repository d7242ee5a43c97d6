/*
 * Paints a grid whose cell contents come from handlers, turns clicks and keys into presses, and
 * reports changed cells to the assistive technology. Mouse and keyboard both end in PressCell,
 * which asks the select-cell handler before it moves current_ and calls Redraw. Redraw compares
 * fresh cell states with announced_, the last ones reported, so that only differences go out.
 */
#include "ui/SpotBoard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "ui/SpotBoardAccessible.h"

namespace quindo::ui {

namespace {

const QColor kBoardColour(128, 255, 128);
const QColor kGridLineColour(192, 192, 192);

}  // namespace

SpotBoard::SpotBoard(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background, so paintEvent must cover the whole widget; its first
  // fillRect does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect SpotBoard::CellRect(int col, int row) const {
  // A cell and the line after it take 25 pixels, so column 3 starts at 2 + 3 * 25 = 77.
  const int pitch = kCellSize + kLineWidth;
  return {kFrameWidth + col * pitch, kFrameWidth + row * pitch, kCellSize, kCellSize};
}

SpotCell SpotBoard::CellState(int col, int row) const {
  return cellState_ ? cellState_(col, row) : SpotCell{};
}

SpotBoard::Cells SpotBoard::CellStates() const {
  Cells cells;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      cells[PlaceOf(col, row)] = CellState(col, row);
    }
  }
  return cells;
}

QPoint SpotBoard::CellAt(QPoint point) const {
  const int pitch = kCellSize + kLineWidth;
  const int x = point.x() - kFrameWidth;
  const int y = point.y() - kFrameWidth;
  // Tested before the division, which rounds towards zero: -1 / 25 is 0, so a point on the frame
  // would pass for column 0.
  if (x < 0 || y < 0) return {-1, -1};
  const int col = x / pitch;
  const int row = y / pitch;
  if (col >= kColumns || row >= kRows || x % pitch >= kCellSize || y % pitch >= kCellSize) {
    return {-1, -1};
  }
  return {col, row};
}

void SpotBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBoardColour);
  const int pitch = kCellSize + kLineWidth;
  const int gridEnd = kFrameWidth + kColumns * pitch - kLineWidth;
  // One loop draws both directions, as the board is square. The first line stands at 2 + 25 - 1 =
  // 26, just before column 1 at 27.
  for (int i = 1; i < kColumns; ++i) {
    const int line = kFrameWidth + i * pitch - kLineWidth;
    painter.fillRect(line, kFrameWidth, kLineWidth, gridEnd - kFrameWidth, kGridLineColour);
    painter.fillRect(kFrameWidth, line, gridEnd - kFrameWidth, kLineWidth, kGridLineColour);
  }
  if (drawCell_) {
    // The painter is local to this call, so the pointer is cleared again before it could dangle.
    painter_ = &painter;
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kColumns; ++col) drawCell_(col, row, CellRect(col, row));
    }
    painter_ = nullptr;
  }
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = CellRect(current_.x(), current_.y()).adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.lineWidth = kFrameWidth;
  frame.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}

void SpotBoard::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier)) return;
  const QPoint cell = CellAt(event->position().toPoint());
  if (cell.x() < 0) return;
  PressCell(cell);
}

void SpotBoard::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers() & Qt::ControlModifier;
  QPoint next = current_;
  switch (event->key()) {
    case Qt::Key_Left: next.rx() -= 1; break;
    case Qt::Key_Right: next.rx() += 1; break;
    case Qt::Key_Up: next.ry() -= 1; break;
    case Qt::Key_Down: next.ry() += 1; break;
    case Qt::Key_PageUp: next.ry() = 0; break;
    case Qt::Key_PageDown: next.ry() = kRows - 1; break;
    case Qt::Key_Home:
      next.rx() = 0;
      if (control) next.ry() = 0;
      break;
    case Qt::Key_End:
      next.rx() = kColumns - 1;
      if (control) next.ry() = kRows - 1;
      break;
    default:
      QWidget::keyPressEvent(event);
      return;
  }
  next.rx() = std::clamp(next.x(), 0, kColumns - 1);
  next.ry() = std::clamp(next.y(), 0, kRows - 1);
  // A key that leads nowhere, such as Left in column 0, presses nothing and leaves the select-cell
  // handler alone.
  if (next != current_) PressCell(next);
}

void SpotBoard::PressCell(QPoint cell) {
  if (!IsOnBoard(cell)) return;
  if (selectCell_ && !selectCell_(cell.x(), cell.y())) return;
  current_ = cell;
  Redraw();
  // Comes after Redraw, so the cell's own changes are told before the focus that lands on it.
  if (hasFocus()) AnnounceCurrentCell(*this);
}

void SpotBoard::Redraw() {
  update();
  // announced_ keeps its old value while the board is disabled, so toggling 7, 8 and 7 again
  // reports only 8 afterwards.
  if (!isEnabled()) return;
  const Cells now = CellStates();
  if (now == announced_) return;
  AnnounceCellChanges(*this, announced_, now);
  announced_ = now;
}

void SpotBoard::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  AnnounceCurrentCell(*this);
}

void SpotBoard::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && isEnabled()) Redraw();
}

void SpotBoard::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace quindo::ui
