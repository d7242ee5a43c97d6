#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/SetupRanges.h"

namespace quindo {

// The groups of the player's spots on the board, for a way, king or split
// ticket: each spot chosen goes into the group chosen at the time (A, B,
// ...); groups are lettered in order and drawn each in a colour of its own.

inline constexpr std::int32_t kMaxSpotGroups = 10;

// "A" for group 0, "B" for 1, ...
std::string GroupLetter(std::int32_t group);

class SpotGroups {
 public:
  // The group the next spots chosen go into, 0 .. kMaxSpotGroups - 1.
  std::int32_t Current() const { return current_; }
  void SetCurrent(std::int32_t group);

  // number became a spot: it goes into the current group. When it is the
  // only spot of state, the groups of earlier spots are forgotten first.
  void Added(const GameState& state, std::int32_t number);
  // Every spot of state without a group so far goes into the current group.
  void AddedSpots(const GameState& state);
  void Clear();

  // The group of number, -1 when it is not a spot of state; a spot chosen
  // otherwise than through Added is in group A.
  std::int32_t GroupOf(const GameState& state, std::int32_t number) const;
  // More than one group holds spots of state.
  bool Grouped(const GameState& state) const;
  // The sizes of the groups that hold spots, in the order of their letters.
  std::vector<std::int32_t> Sizes(const GameState& state) const;
  // The spots of state group by group, each group's in the order chosen.
  std::vector<std::int32_t> SpotsByGroup(const GameState& state) const;

 private:
  std::int32_t current_ = 0;
  // [number]: its group when it was chosen, -1 for none.
  std::array<std::int8_t, kMaxPoolSize + 1> group_ = Ungrouped();

  static std::array<std::int8_t, kMaxPoolSize + 1> Ungrouped();
};

}  // namespace quindo
