/*
 * Sets a spin box's limits at construction and parses its text independently of value().
 */
#include "ui/IntSpinBox.h"

#include <QLineEdit>
#include <limits>

namespace quindo::ui {

IntSpinBox::IntSpinBox(SpinBoxRange range, QWidget* parent) : QSpinBox(parent), range_(range) {
  if (range.Clamps()) {
    setRange(range.Min, range.Max);
  } else {
    // Without this call Qt's default range, 0 to 99, would stay.
    setRange(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
  }
}

std::int32_t IntSpinBox::TextValue() const {
  bool ok = false;
  // The result is not clamped: a half-typed number below the minimum is returned as it stands.
  const int value = lineEdit()->text().trimmed().toInt(&ok);
  return ok ? value : range_.Min;
}

}  // namespace quindo::ui
