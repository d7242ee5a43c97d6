/*
 * Keeps which group each spot on the board was put into, and derives group sizes and orderings
 * from that on demand. The assignments are stored per number and outlive a spot's removal, so the
 * queries go by the spots selected in the state passed in.
 */
#include "engine/SpotGroups.h"

#include <algorithm>

namespace quindo {

std::string GroupLetter(std::int32_t group) { return std::string(1, static_cast<char>('A' + group)); }

std::array<std::int8_t, kMaxPoolSize + 1> SpotGroups::Ungrouped() {
  std::array<std::int8_t, kMaxPoolSize + 1> groups{};
  groups.fill(-1);
  return groups;
}

void SpotGroups::SetCurrent(std::int32_t group) { current_ = std::clamp(group, 0, kMaxSpotGroups - 1); }

void SpotGroups::Added(const GameState& state, std::int32_t number) {
  // The state must already include the new spot, so a count of 1 means a fresh selection has
  // begun.
  if (state.SelectedCount == 1) Clear();
  group_[static_cast<std::size_t>(number)] = static_cast<std::int8_t>(current_);
}

void SpotGroups::AddedSpots(const GameState& state) {
  for (std::int32_t i = 1; i <= state.SelectedCount; ++i) {
    std::int8_t& group = group_[static_cast<std::size_t>(state.SpotList[i])];
    if (group < 0) group = static_cast<std::int8_t>(current_);
  }
}

void SpotGroups::Clear() { group_ = Ungrouped(); }

std::int32_t SpotGroups::GroupOf(const GameState& state, std::int32_t number) const {
  if (number < 1 || number > kMaxPoolSize || !state.Selected[number]) return -1;
  // A selected spot stored as -1 is raised to 0, which makes it count in group A.
  return std::max<std::int32_t>(group_[static_cast<std::size_t>(number)], 0);
}

bool SpotGroups::Grouped(const GameState& state) const { return Sizes(state).size() > 1; }

std::vector<std::int32_t> SpotGroups::Sizes(const GameState& state) const {
  std::array<std::int32_t, kMaxSpotGroups> counts{};
  // Relies on SpotList holding only selected numbers, since a -1 from GroupOf would index outside
  // counts.
  for (std::int32_t i = 1; i <= state.SelectedCount; ++i) ++counts[static_cast<std::size_t>(GroupOf(state, state.SpotList[i]))];
  std::vector<std::int32_t> sizes;
  for (const std::int32_t count : counts) {
    // Empty groups are skipped, so positions are not letters: 3 spots in A and 2 in C give {3, 2}.
    if (count > 0) sizes.push_back(count);
  }
  return sizes;
}

std::vector<std::int32_t> SpotGroups::SpotsByGroup(const GameState& state) const {
  std::vector<std::int32_t> spots;
  for (std::int32_t group = 0; group < kMaxSpotGroups; ++group) {
    for (std::int32_t i = 1; i <= state.SelectedCount; ++i) {
      if (GroupOf(state, state.SpotList[i]) == group) spots.push_back(state.SpotList[i]);
    }
  }
  return spots;
}

}  // namespace quindo
