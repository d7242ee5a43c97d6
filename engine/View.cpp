#include "engine/View.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>

#include "engine/KenoEngine.h"

std::int32_t SpinBoxRange::Clamp(std::int32_t v) const {
  return Clamps() ? std::clamp(v, Min, Max) : v;
}

SpinBoxRange RangeOf(SpinBox box) {
  switch (box) {
    case SpinBox::PoolEdit:
      return {kMinPoolSize, kMaxPoolSize};
    case SpinBox::DrawEdit:
      return {kMinDrawSize, kMaxDrawSize};
    case SpinBox::SpotEdit:
      return {kMinSpotCount, kMaxSpotCount};
    case SpinBox::GamesPerSpots:
      break;
  }
  return {0, 0};
}

std::int32_t InitialValueOf(SpinBox box) {
  switch (box) {
    case SpinBox::PoolEdit:
      return 80;
    case SpinBox::DrawEdit:
      return 20;
    case SpinBox::SpotEdit:
    case SpinBox::GamesPerSpots:
      break;
  }
  return 10;
}

void NullView::TypeSpinBoxText(SpinBox box, std::string text) { boxText_[Index(box)] = std::move(text); }

std::string NullView::SpinBoxText(SpinBox box) { return boxText_[Index(box)]; }

std::int32_t NullView::SpinBoxValue(SpinBox box) {
  const std::string& text = boxText_[Index(box)];
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return RangeOf(box).Min;
  return value;
}

void NullView::SetSpinBoxValue(SpinBox box, std::int32_t value) {
  std::string text = std::to_string(RangeOf(box).Clamp(value));
  if (text == boxText_[Index(box)]) return;
  boxText_[Index(box)] = std::move(text);
  if (engine_ != nullptr && box != SpinBox::GamesPerSpots) engine_->PDSClick();
}

std::int64_t NullView::PerformanceCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string NullView::ProgramFolder() { return std::filesystem::current_path().string(); }
