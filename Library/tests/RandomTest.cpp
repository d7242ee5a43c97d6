#include <gtest/gtest.h>

#include <cstdint>

#include "Library/Random.h"
#include "tests/Seed.h"

using namespace quindo;

namespace {

std::uint64_t TestSeed() { return test::TestSeed(20240611); }

// Seed 7 against values from a separate implementation of splitmix64,
// xoshiro256**, its jump polynomial and Lemire's method on the 32-bit halves.
// The bounds just above 2^31 reject about half their values, so the retries
// take both a pending low half and the high half of a fresh output; the jump
// comes with a low half pending, which it drops.
TEST(RandomSource, SeededSequenceMatchesAnIndependentImplementation) {
  struct Draw {
    std::uint32_t bound;
    std::uint32_t value;
  };
  constexpr std::uint32_t kHalfRejected = (1u << 31) + 1;
  constexpr std::uint32_t kQuarterRejected = 3u << 30;
  constexpr Draw kBeforeJump[] = {
      {100, 70},
      {99, 30},
      {80, 22},
      {7, 2},
      {kQuarterRejected, 2704629366u},
      {kHalfRejected, 1251359947u},
      {kHalfRejected, 2127856246u},
      {kHalfRejected, 1257647146u},
      {kHalfRejected, 224274149u},
      {4294967295u, 1416585691u},
      {1, 0},
      {2, 1},
      {5, 0},
  };
  constexpr Draw kAfterJump[] = {{100, 57}, {kQuarterRejected, 3002231412u}, {5, 1}};
  quindo::RandomSource random(7);
  for (const Draw& d : kBeforeJump) EXPECT_EQ(random.Below(d.bound), d.value) << "bound " << d.bound;
  random.Jump();
  for (const Draw& d : kAfterJump) EXPECT_EQ(random.Below(d.bound), d.value) << "bound " << d.bound;
}

// Below 3 * 2^30 a plain multiply-shift maps two 32-bit values to every
// result divisible by 3 and one to each other result; only the rejection
// step makes the three residues equally likely.
TEST(RandomSource, RejectionKeepsALargeBoundUniform) {
  quindo::RandomSource random(TestSeed());
  constexpr int kDraws = 60'000;
  double counts[3] = {};
  for (int i = 0; i < kDraws; ++i) ++counts[random.Below(3u << 30) % 3];
  double chiSquare = 0;
  for (const double count : counts) {
    const double expected = kDraws / 3.0;
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  // The 1 - 10^-6 quantile of chi-square with 2 degrees of freedom; the
  // biased map gives about 7,500.
  EXPECT_LT(chiSquare, 27.63);
}

}  // namespace
