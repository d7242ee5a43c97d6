#pragma once

#include <limits>

namespace quindo {

// The 80-bit x87 extended-precision type: every probability, payout and money
// sum of the program is held in it.
using extended = long double;

static_assert(std::numeric_limits<extended>::digits == 64,
              "extended must have the 64-bit significand of the x87 80-bit format");

}  // namespace quindo
