#pragma once

#include <cstdint>

namespace quindo::test {

// The seed of a test program's random tests: QUINDO_SEED when set (decimal,
// or hexadecimal after 0x), else fallback. Fixed at the first call and
// printed then, so that a failure can be replayed; later calls return it.
// Throws std::invalid_argument when QUINDO_SEED is not such a number.
std::uint64_t TestSeed(std::uint64_t fallback);

// A fallback for programs whose random tests take a new seed on each run.
std::uint64_t ClockSeed();

}  // namespace quindo::test
