#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/SetupRanges.h"

namespace quindo {

// The run's counts of the variants' draws, cleared and added with the
// other statistics. The vectors grow to the variants' sizes as games are
// counted; entries beyond them are 0.
struct VariantStatistics {
  // [i]: games whose multiplier was entry i of the multiplier table.
  std::vector<std::int64_t> MultiplierGames;
  // [k]: games of k catches whose bonus ball was one of the catches.
  std::array<std::int64_t, kMaxSpotCount + 1> BonusBallCaught{};
  // [k][e]: games of k catches in which e eggs were drawn.
  std::vector<std::vector<std::int64_t>> EggGames;

  void Add(const VariantStatistics& other);
  friend bool operator==(const VariantStatistics&, const VariantStatistics&) = default;
};

}  // namespace quindo
