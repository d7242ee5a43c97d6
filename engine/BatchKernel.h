#pragma once

#include <cstddef>
#include <cstdint>

#include "Library/Random.h"
#include "engine/SetupRanges.h"

// The batch kernel: games whose drawn numbers nobody sees, played
// kBatchGroup at a time, one game per 32-bit lane of the processor's vectors.
// Each game draws DrawSize distinct numbers of the pool by Floyd's sampling
// into a mask of up to four 32-bit words (bit n - 1 for number n), and its
// catches are the bits it shares with the game's spots.
//
// The random numbers come from a four-lane xoshiro256**: each step gives four
// 64-bit outputs, eight 32-bit values, one for each of eight games (game 2l
// takes the low half of lane l's output, game 2l + 1 the high half); a group
// takes two steps. One 32-bit value gives a game several of Floyd's
// bounded integers at once (up to six, as many as the product of their
// bounds allows), by Lemire's method for that product; the rare value that
// would bias them is drawn again, exactly, from
// a scalar source of its own, in order of the games. The processor's vector
// variant (AVX2) and the portable one follow the same lanes and the same
// order, so both give the same games for the same state.
namespace quindo {

// The numbers n of 1 .. 128 with bit n - 1 set.
struct NumberMask {
  std::uint64_t Low = 0;
  std::uint64_t High = 0;
  // Without a branch: the spots of random fills are random numbers.
  void Add(std::int32_t number) {
    const auto bit = static_cast<std::uint32_t>(number - 1);
    const std::uint64_t shifted = std::uint64_t{1} << (bit & 63);
    const std::uint64_t inHigh = std::uint64_t{0} - (bit >> 6);  // all ones for 64 .. 127
    Low |= shifted & ~inHigh;
    High |= shifted & inHigh;
  }
  bool Has(std::int32_t number) const {
    const auto bit = static_cast<std::uint32_t>(number - 1);
    return (((bit < 64 ? Low : High) >> (bit & 63)) & 1) != 0;
  }
  friend bool operator==(const NumberMask&, const NumberMask&) = default;
};

// Games per group: the kernel plays whole groups.
inline constexpr std::size_t kBatchGroup = 16;

// The kernel's random streams.
struct BatchRandom {
  // Lane l's xoshiro256** state is Lanes[0 .. 3][l].
  alignas(32) std::uint64_t Lanes[4][4] = {};
  // The redraws of rejected values.
  RandomSource Spare;

  BatchRandom() = default;
  // Lanes and Spare from five outputs of source, each through splitmix64.
  explicit BatchRandom(RandomSource& source);
};

enum class BatchVariant {
  Automatic,  // the vector variant where the processor has AVX2
  Portable,
  Vector,     // AVX2; Automatic's choice where the processor lacks it
};

// The variant later calls of PlayBatchGroups use (tests compare them).
void SelectBatchVariant(BatchVariant variant);
// Whether the processor runs the vector variant.
bool BatchVectorSupported();

// Plays groups * kBatchGroup games of draw numbers from 1 .. pool (1 <= draw
// <= pool <= 128): game g against spots[g], its draw into drawn[g] and its
// catches into catches[g]. minimumThreshold (for tests) raises the
// rejection threshold of every 32-bit value to the first one at or above it
// that keeps Lemire's method exact: values are then drawn again far more
// often, with the same law.
void PlayBatchGroups(BatchRandom& random, std::int32_t pool, std::int32_t draw, std::size_t groups,
                     const NumberMask* spots, NumberMask* drawn, std::uint8_t* catches,
                     std::uint32_t minimumThreshold = 0);

// The catch counts of games played by TallyBatchGames, and its last game.
struct BatchTally {
  // [k]: games with k catches, added to.
  std::int64_t Counts[kMaxSpotCount + 1] = {};
  NumberMask LastDrawn;
  std::int32_t LastCatches = 0;
};

// The spots of the games of a TallyBatchGames call: one set for all, or each
// game's own as mask words, word w (bits of numbers 32w + 1 .. 32w + 32) of
// game g in Words[w * Stride + g].
struct BatchSpots {
  NumberMask One;
  const std::uint32_t* Words = nullptr;  // null: One for every game
  std::size_t Stride = 0;
};

// The games of PlayBatchGroups, counted rather than stored: games games
// (the rest of their last group drawn and dropped, as PlayBatchGroups draws
// it) against spots, each set of spotCount (<= kMaxSpotCount) numbers of the
// pool; spots of their own cover whole groups. The same random state gives
// the same games as PlayBatchGroups.
void TallyBatchGames(BatchRandom& random, std::int32_t pool, std::int32_t draw, std::size_t games,
                     const BatchSpots& spots, std::int32_t spotCount, BatchTally& tally,
                     std::uint32_t minimumThreshold = 0);

}  // namespace quindo
