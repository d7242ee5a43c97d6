#pragma once

#include <algorithm>
#include <cstdint>

#include "Library/Extended.h"

namespace quindo {

// C(n, k), 0 outside 0 <= k <= n. Each partial product is itself a binomial
// coefficient, so the arithmetic is exact while it fits the 64-bit
// significand and within a few units in the last place beyond.
inline extended Binomial(std::int32_t n, std::int32_t k) {
  if (k < 0 || k > n) {
    return 0;
  }
  k = std::min(k, n - k);
  extended c = 1;
  for (std::int32_t i = 1; i <= k; ++i) {
    c = c * static_cast<extended>(n - k + i) / static_cast<extended>(i);
  }
  return c;
}

}  // namespace quindo
