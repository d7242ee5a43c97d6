#pragma once

#include <array>
#include <cstdint>

#include "engine/SetupRanges.h"

namespace quindo {

// The controls of the "Play" page and their fixed values, for the engine and
// every front end alike.

// The four integer spin boxes of the "Play" page.
enum class SpinBox { PoolEdit, DrawEdit, SpotEdit, GamesPerSpots };

struct SpinBoxRange {
  std::int32_t Min;
  std::int32_t Max;
  // GamesPerSpots has Min == Max == 0: no range, any integer is accepted.
  constexpr bool Clamps() const { return Min != Max; }
  constexpr std::int32_t Clamp(std::int32_t v) const {
    return !Clamps() ? v : v < Min ? Min : v > Max ? Max : v;
  }
};

// Range of each box: pool 20 .. 100, draw 1 .. 50, spots 0 .. 20,
// GamesPerSpots without range.
constexpr SpinBoxRange RangeOf(SpinBox box) {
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

// Value of each box when the window is created: 80, 20, 10, 10. The boxes
// show them as plain decimal text.
constexpr std::int32_t InitialValueOf(SpinBox box) {
  switch (box) {
    case SpinBox::PoolEdit:
      return 80;
    case SpinBox::DrawEdit:
      return 20;
    case SpinBox::GamesPerSpots:
      return kGamesPerSetInitially;
    case SpinBox::SpotEdit:
      break;
  }
  return 10;
}

// One item of the "Games to play" radio group: the games a run plays and the
// item's caption.
struct GamesToPlayItem {
  std::int64_t Games;
  const char* Caption;
};

inline constexpr std::array<GamesToPlayItem, 8> kGamesToPlayItems = {{
    {1, "1"},
    {5, "5"},
    {10, "10"},
    {100, "100"},
    {1'000, "1000"},
    {100'000, "100,000"},
    {1'000'000, "1,000,000"},
    {10'000'000, "10,000,000"},
}};

// The item chosen when the window is created: 10 games.
inline constexpr std::int32_t kDefaultGamesToPlayItem = 2;

// The spot board: numbers 1 .. 100 in rows of ten, number 10 * row + col + 1
// in cell (col, row).
inline constexpr std::int32_t kBoardColumns = 10;
inline constexpr std::int32_t kBoardRows = kMaxPoolSize / kBoardColumns;

// The number of cell (col, row), 0 for a cell beyond the board.
constexpr std::int32_t BoardCellNumber(std::int32_t col, std::int32_t row) {
  const bool onBoard = col >= 0 && col < kBoardColumns && row >= 0 && row < kBoardRows;
  return onBoard ? kBoardColumns * row + col + 1 : 0;
}

// What a cell of the spot board shows: its number (0 for none, a cell beyond
// the pool), whether that number is one of the spots and, on a board whose
// spots are in more than one group, the spot's group (0 for A; -1 for
// none).
struct SpotCell {
  std::int32_t Number = 0;
  bool Selected = false;
  std::int32_t Group = -1;
  friend bool operator==(const SpotCell&, const SpotCell&) = default;
};

}  // namespace quindo
