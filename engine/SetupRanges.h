#pragma once

#include <cstdint>

namespace quindo {

// Ranges of the setup; the arrays of GameState are sized by them.
inline constexpr std::int32_t kMinPoolSize = 20;
inline constexpr std::int32_t kMaxPoolSize = 100;
inline constexpr std::int32_t kMinDrawSize = 1;
inline constexpr std::int32_t kMaxDrawSize = 50;
inline constexpr std::int32_t kMinSpotCount = 0;
inline constexpr std::int32_t kMaxSpotCount = 20;

// Spots the player has not chosen are filled at random until the player says
// otherwise: "Fill missing selected spots randomly" is checked when the window
// is created, and runs and sessions fill them unless asked not to.
inline constexpr bool kRandomFillInitially = true;
// Runs take new spots every this many games until the player says otherwise
// ("Games per set of spots" when the window is created).
inline constexpr std::int32_t kGamesPerSetInitially = 10;

}  // namespace quindo
