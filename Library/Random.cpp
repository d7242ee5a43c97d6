/*
 * Expands one seed into the generator's four state words, jumps that state ahead, and holds the
 * shared source, which runs from seed 0 until reseeded.
 */
#include "Library/Random.h"

#include <chrono>

namespace quindo {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

void RandomSource::Seed(std::uint64_t seed) {
  for (auto& word : s_) word = SplitMix64(seed);
  // A half left from the old state would otherwise come out first, and equal seeds would give
  // different sequences.
  hasLowHalf_ = false;
}

void RandomSource::Jump() {
  static constexpr std::uint64_t kJump[] = {0x180ec6d33cfd0abaULL, 0xd5a61266f0c9392cULL,
                                            0xa9582618e03fc9aaULL, 0x39abdc4529b1661cULL};
  std::uint64_t t[4] = {0, 0, 0, 0};
  for (std::uint64_t word : kJump) {
    for (int bit = 0; bit < 64; ++bit) {
      if (word & (std::uint64_t{1} << bit)) {
        // The state step is linear over XOR, so XORing the states at the set bits gives the far
        // state; Next must therefore run for clear bits too.
        for (int i = 0; i < 4; ++i) t[i] ^= s_[i];
      }
      Next();
    }
  }
  for (int i = 0; i < 4; ++i) s_[i] = t[i];
  hasLowHalf_ = false;
}

RandomSource& ProcessRandom() {
  static RandomSource source;
  return source;
}

void SeedRandom(std::uint64_t seed) { ProcessRandom().Seed(seed); }

std::uint64_t SeedRandomFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seed = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  SeedRandom(seed);
  return seed;
}

}  // namespace quindo
