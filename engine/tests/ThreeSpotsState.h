#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameState.h"

namespace quindo {

// Pool 20, draw 10, 3 spots (every catch count can occur) with grid
// probabilities 1/2, 1/4, 1/8, 1/8 and payouts 0, 2, 4, 20: a return of 3.5,
// a variance of 40.75, a hit frequency of 1/2; counts[k] games caught k.
inline GameState ThreeSpots(const std::vector<std::int64_t>& counts) {
  GameState state;
  state.PoolSize = 20;
  state.DrawSize = 10;
  state.SpotCount = 3;
  const extended p[] = {0.5L, 0.25L, 0.125L, 0.125L};
  const extended v[] = {0, 2, 4, 20};
  for (std::size_t k = 0; k < counts.size(); ++k) {
    state.PayTable[3][k] = {v[k], p[k]};
    state.CatchCounts[k] = counts[k];
    state.GamesPlayed += counts[k];
    state.TotalPayout += static_cast<extended>(counts[k]) * v[k];
  }
  return state;
}

}  // namespace quindo
