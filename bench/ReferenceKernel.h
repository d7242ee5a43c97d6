#pragma once

#include <cstdint>

// A lean full simulation to measure the run machine against: every game
// draws its numbers exactly uniformly (Floyd's sampling into a bit mask,
// Lemire's bounded integers with exact rejection), 16 games at a time in two
// AVX2 vectors of 32-bit lanes, from a four-lane xoshiro256**; catches by
// popcount, a catch histogram per lane. New spots every gamesPerSet games
// (0: one set for the run) are drawn by the same kernel. It keeps no drawn
// numbers, reports nothing and does not promise the same games on another
// thread count: only the work every honest simulation must do.
namespace quindo::bench {

struct ReferenceTally {
  std::int64_t Counts[21] = {};
};

// Whether the processor runs the reference (AVX2).
bool ReferenceSupported();

// games games (a multiple of 16) of draw of pool against spots spots.
ReferenceTally ReferencePlay(std::int32_t pool, std::int32_t draw, std::int32_t spots,
                             std::int64_t gamesPerSet, std::int64_t games, std::uint64_t seed);

}  // namespace quindo::bench
