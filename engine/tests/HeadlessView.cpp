/*
 * Each box is held only as text, so typed text stays as given until a read parses it, while a
 * shown value is clamped first and then stored as text.
 */
#include "engine/tests/HeadlessView.h"

#include <charconv>
#include <chrono>
#include <filesystem>

namespace quindo {

void HeadlessView::TypeSpinBoxText(SpinBox box, std::string text) {
  boxText_[Index(box)] = std::move(text);
}

std::string HeadlessView::SpinBoxText(SpinBox box) const { return boxText_[Index(box)]; }

std::int32_t HeadlessView::SpinBoxValue(SpinBox box) const {
  const std::string& text = boxText_[Index(box)];
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: an empty text, "12a" or a number too large for 32 bits gives the
  // box's minimum, but a parsed number outside the range is returned as it is.
  if (error != std::errc() || end != text.data() + text.size()) return RangeOf(box).Min;
  return value;
}

void HeadlessView::ShowSpinBoxValue(SpinBox box, std::int32_t value) {
  boxText_[Index(box)] = std::to_string(RangeOf(box).Clamp(value));
}

std::int64_t HeadlessView::PerformanceCounter() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string HeadlessView::ProgramFolder() const { return std::filesystem::current_path().string(); }

}  // namespace quindo
