#pragma once

#include <cstdint>

namespace quindo {

// The catch counts a game of the setup can end with: Fewest .. Most, where
// Fewest = max(0, spots - (pool - draw)) (the misses cannot outnumber the
// numbers left undrawn) and Most = min(spots, draw). Empty (Fewest > Most)
// for a setup that cannot be played, such as more spots than numbers.
struct CatchSpan {
  std::int32_t Fewest = 0;
  std::int32_t Most = 0;
  bool Contains(std::int32_t catches) const { return catches >= Fewest && catches <= Most; }
};
CatchSpan PossibleCatches(std::int32_t pool, std::int32_t draw, std::int32_t spots);

}  // namespace quindo
