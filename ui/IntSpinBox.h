#pragma once

#include <QSpinBox>
#include <cstdint>

#include "engine/View.h"

// An integer spin box with the engine's range rules: a box whose minimum and
// maximum are equal takes any integer, and a text that is not a number reads
// as the minimum.
namespace quindo::ui {

class IntSpinBox : public QSpinBox {
 public:
  IntSpinBox(SpinBoxRange range, QWidget* parent = nullptr);

  // The integer the text holds, or the box's minimum.
  std::int32_t TextValue() const;

 private:
  SpinBoxRange range_;
};

}  // namespace quindo::ui
