#pragma once

#include <cstdint>

// The one pseudo-random source of the process: xoshiro256** (period 2^256 - 1),
// seeded through splitmix64, with Lemire's unbiased bounded integers drawn
// from the 32-bit halves of its outputs. The same seed gives the same
// sequence on every compiler and platform.
//
// Each RandomSource is plain data, for one thread at a time. The process
// source (ProcessRandom) is unit-wide state and not guarded: the CLI's playing
// threads each draw from a source of their own.
namespace quindo {

// The next output of the splitmix64 sequence at state x (advanced): the
// expander that turns one 64-bit seed into generator states.
std::uint64_t SplitMix64(std::uint64_t& x);

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);

  std::uint64_t Next() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // The stream of 32-bit values that Below draws from: each output gives
  // two, its high half first. The ** scrambler leaves no weak bits, so
  // either half serves as a uniform 32-bit value.
  std::uint32_t Next32() {
    if (hasLowHalf_) {
      hasLowHalf_ = false;
      return lowHalf_;
    }
    const std::uint64_t output = Next();
    lowHalf_ = static_cast<std::uint32_t>(output);
    hasLowHalf_ = true;
    return static_cast<std::uint32_t>(output >> 32);
  }

  // Uniform in 0 .. k - 1 for 1 <= k <= 2^32 - 1, without modulo bias
  // (Lemire's multiply and reject).
  std::uint32_t Below(std::uint32_t k) {
    std::uint64_t m = std::uint64_t{Next32()} * k;
    auto low = static_cast<std::uint32_t>(m);
    if (low < k) [[unlikely]] {
      const std::uint32_t threshold = static_cast<std::uint32_t>(-k) % k;
      while (low < threshold) {
        m = std::uint64_t{Next32()} * k;
        low = static_cast<std::uint32_t>(m);
      }
    }
    return static_cast<std::uint32_t>(m >> 32);
  }

  // Advances the state by 2^128 outputs and drops a pending low half:
  // successive jumps give non-overlapping streams for parallel runs.
  void Jump();

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
  std::uint32_t lowHalf_ = 0;
  bool hasLowHalf_ = false;
};

// The process-wide generator behind Random(k).
RandomSource& ProcessRandom();

void SeedRandom(std::uint64_t seed);
// Seeds from the system clock; returns the seed used, so a run can be replayed.
std::uint64_t SeedRandomFromClock();

// Uniform pseudo-random integer in 0 .. k - 1, for k >= 1.
inline std::int32_t Random(std::int32_t k) {
  return static_cast<std::int32_t>(ProcessRandom().Below(static_cast<std::uint32_t>(k)));
}

}  // namespace quindo
