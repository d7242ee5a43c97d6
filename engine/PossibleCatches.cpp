/*
 * Bounds a game's catches from both sides: pool 25, draw 15, spots 15 give 5 .. 15.
 */
#include "engine/PossibleCatches.h"

#include <algorithm>

namespace quindo {

CatchSpan PossibleCatches(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  return {std::max(0, spots - (pool - draw)), std::min(spots, draw)};
}

}  // namespace quindo
