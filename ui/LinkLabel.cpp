/*
 * Runs the stored handler when the left button is released inside the label; without a handler
 * nothing happens.
 */
#include "ui/LinkLabel.h"

#include <QMouseEvent>

namespace quindo::ui {

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Activate();
}

void LinkLabel::Activate() const {
  if (click_) click_();
}

}  // namespace quindo::ui
