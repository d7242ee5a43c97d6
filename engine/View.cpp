/*
 * Holds each spin box as text and parses it on demand; a set value that changes the text calls
 * back into the engine, typed text does not.
 */
#include "engine/View.h"

#include <charconv>
#include <chrono>
#include <filesystem>

#include "engine/KenoEngine.h"

void NullView::TypeSpinBoxText(SpinBox box, std::string text) { boxText_[Index(box)] = std::move(text); }

std::string NullView::SpinBoxText(SpinBox box) const { return boxText_[Index(box)]; }

std::int32_t NullView::SpinBoxValue(SpinBox box) const {
  const std::string& text = boxText_[Index(box)];
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "12a", empty or overflowing text gives the minimum, while a number
  // outside the range is returned unclamped.
  if (error != std::errc() || end != text.data() + text.size()) return RangeOf(box).Min;
  return value;
}

void NullView::SetSpinBoxValue(SpinBox box, std::int32_t value) {
  std::string text = std::to_string(RangeOf(box).Clamp(value));
  // Compared as text, so "07" set to 7 still counts as a change.
  if (text == boxText_[Index(box)]) return;
  boxText_[Index(box)] = std::move(text);
  // Runs after the store, so a handler reading the box sees the new value.
  if (engine_ != nullptr && box != SpinBox::GamesPerSpots) engine_->PDSClick();
}

std::int64_t NullView::PerformanceCounter() const {
  // Steady clock: differences never go negative.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string NullView::ProgramFolder() const { return std::filesystem::current_path().string(); }
