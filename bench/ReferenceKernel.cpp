/*
 * Plays keno games sixteen at a time in AVX2 lanes and counts how many games ended with each
 * number of catches. ReferencePlay seeds the generator, has PlanOf split the draw into tuples of
 * bounds, and picks from kRuns the Run instance that fits the mask words and tuple lengths. Run
 * draws masks through DrawGroup, which turns generator output into digits and inserts them step by
 * step, then counts the bits shared by draw and spots. Spot sets and games take their values from
 * one generator state, so the order of the draws decides the results.
 */
#include "bench/ReferenceKernel.h"

#include <algorithm>
#include <array>
#include <vector>

#include <immintrin.h>

namespace quindo::bench {
namespace {

#define REFERENCE_AVX2 [[gnu::target("avx,avx2,bmi,bmi2,popcnt"), gnu::always_inline]] inline

constexpr int kMaxSteps = 8;
constexpr int kMaxWords = 4;
// Bounds multiplied into one 32-bit value: at most this product, so that
// fewer than 1 in 64 values are drawn again.
constexpr std::uint64_t kProductLimit = std::uint64_t{1} << 26;

// Up to eight Floyd steps served by one 32-bit value. JBit holds for each step the mask with only
// j set, which Insert adds when t is already taken.
struct Tuple {
  std::uint32_t Bound[kMaxSteps];
  std::uint32_t Threshold;
  int Steps;
  std::uint32_t JBit[kMaxSteps][kMaxWords];
};

struct Plan {
  std::vector<Tuple> Tuples;
  int MaxSteps = 1;
};

// Floyd's steps j = pool - draw .. pool - 1 (t uniform in 0 .. j), packed
// greedily into values.
Plan PlanOf(int pool, int draw) {
  Plan plan;
  // For pool 80 and draw 20, j starts at 60. The bounds 61 * 62 * 63 * 64 = 15,249,024 fit the
  // limit and a further 65 does not, so the first tuple has four steps. Its j = 60 is bit 28 of
  // word 1.
  for (int j = pool - draw; j < pool;) {
    Tuple tuple{};
    std::uint64_t product = 1;
    while (j < pool && tuple.Steps < kMaxSteps && product * static_cast<std::uint64_t>(j + 1) <= kProductLimit) {
      tuple.Bound[tuple.Steps] = static_cast<std::uint32_t>(j + 1);
      tuple.JBit[tuple.Steps][j >> 5] = std::uint32_t{1} << (j & 31);
      product *= static_cast<std::uint64_t>(j + 1);
      ++tuple.Steps;
      ++j;
    }
    // A bound of 1 gives digit 0 and leaves the fraction unchanged, so a tuple shorter than K ends
    // with the same R as one cut off at Steps.
    for (int s = tuple.Steps; s < kMaxSteps; ++s) tuple.Bound[s] = 1;
    // 2^32 mod product: refusing fractions below it leaves every combination of digits equally
    // many values. For 15,249,024 it is 9,991,552, about 0.23 % of the values.
    tuple.Threshold = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % product);
    plan.MaxSteps = std::max(plan.MaxSteps, tuple.Steps);
    plan.Tuples.push_back(tuple);
  }
  return plan;
}

// Each call moves x by an odd constant and the mixing is one to one, so the four words of a lane
// differ and cannot all be zero, a state xoshiro never leaves.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

template <int K>
REFERENCE_AVX2 __m256i Rotl(__m256i x) {
  return _mm256_or_si256(_mm256_slli_epi64(x, K), _mm256_srli_epi64(x, 64 - K));
}

// One step of four xoshiro256** lanes: eight 32-bit values.
REFERENCE_AVX2 __m256i Next(__m256i (&s)[4]) {
  // AVX2 has no 64-bit multiply, so times 5 and times 9 are a shift and an add. Both the result
  // and t need s[1] from before the update.
  const __m256i times5 = _mm256_add_epi64(_mm256_slli_epi64(s[1], 2), s[1]);
  const __m256i rotated = Rotl<7>(times5);
  const __m256i result = _mm256_add_epi64(_mm256_slli_epi64(rotated, 3), rotated);
  const __m256i t = _mm256_slli_epi64(s[1], 17);
  s[2] = _mm256_xor_si256(s[2], s[0]);
  s[3] = _mm256_xor_si256(s[3], s[1]);
  s[1] = _mm256_xor_si256(s[1], s[2]);
  s[0] = _mm256_xor_si256(s[0], s[3]);
  s[2] = _mm256_xor_si256(s[2], t);
  s[3] = Rotl<45>(s[3]);
  return result;
}

template <int K>
struct Digits {
  __m256i T[K];
  __m256i R;
};

// The high half of each product is a digit in 0 .. bound - 1, the low half the fraction that the
// next bound multiplies. The value 2^31 with bounds 61 and 62 gives digit 30 and fraction 2^31,
// then digit 31 and fraction 0.
template <int K>
REFERENCE_AVX2 Digits<K> DigitsOf(__m256i x, const Tuple& tuple) {
  Digits<K> d;
  __m256i even = x;
  __m256i odd = _mm256_srli_epi64(x, 32);
  for (int s = 0; s < K; ++s) {
    const __m256i bound = _mm256_set1_epi64x(tuple.Bound[s]);
    even = _mm256_mul_epu32(even, bound);
    odd = _mm256_mul_epu32(odd, bound);
    d.T[s] = _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xaa);
  }
  d.R = _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xaa);
  return d;
}

// All ones where r is below the threshold (unsigned).
REFERENCE_AVX2 __m256i Rejected(__m256i r, std::uint32_t threshold) {
  const __m256i limit = _mm256_set1_epi32(static_cast<int>(threshold));
  return _mm256_andnot_si256(_mm256_cmpeq_epi32(_mm256_max_epu32(r, limit), r), _mm256_set1_epi32(-1));
}

// The digits of a tuple for eight games, a rejected lane taking a fresh value.
template <int K>
REFERENCE_AVX2 Digits<K> AcceptedDigits(__m256i (&s)[4], const Tuple& tuple) {
  Digits<K> d = DigitsOf<K>(Next(s), tuple);
  __m256i rejected = Rejected(d.R, tuple.Threshold);
  while (!_mm256_testz_si256(rejected, rejected)) [[unlikely]] {
    const Digits<K> fresh = DigitsOf<K>(Next(s), tuple);
    // Only rejected lanes take the fresh digits and fraction, always together. A fresh value can
    // fail too, so the mask is computed again.
    for (int k = 0; k < K; ++k) d.T[k] = _mm256_blendv_epi8(d.T[k], fresh.T[k], rejected);
    d.R = _mm256_blendv_epi8(d.R, fresh.R, rejected);
    rejected = Rejected(d.R, tuple.Threshold);
  }
  return d;
}

template <int W>
REFERENCE_AVX2 void Insert(__m256i (&words)[W], __m256i t, const std::uint32_t (&jBit)[kMaxWords]) {
  const __m256i one = _mm256_set1_epi32(1);
  __m256i bits[W];
  __m256i shared = _mm256_setzero_si256();
  for (int w = 0; w < W; ++w) {
    // A shift count of 32 or more gives 0, and a negative difference counts as a huge unsigned
    // one. So t lands in exactly one word: t = 70 sets bit 6 of word 2.
    bits[w] = _mm256_sllv_epi32(one, _mm256_sub_epi32(t, _mm256_set1_epi32(32 * w)));
    shared = _mm256_or_si256(shared, _mm256_and_si256(words[w], bits[w]));
  }
  // Where t is already in the set, j goes in instead. Earlier steps inserted only numbers below j,
  // so each call adds exactly one new number, provided the steps run in order.
  const __m256i absent = _mm256_cmpeq_epi32(shared, _mm256_setzero_si256());
  for (int w = 0; w < W; ++w) {
    const __m256i j = _mm256_andnot_si256(absent, _mm256_set1_epi32(static_cast<int>(jBit[w])));
    words[w] = _mm256_or_si256(_mm256_or_si256(words[w], bits[w]), j);
  }
}

// Bits set per 32-bit lane.
REFERENCE_AVX2 __m256i PopCountLanes(__m256i bytesOfCounts) {
  const __m256i ones = _mm256_set1_epi8(1);
  return _mm256_madd_epi16(_mm256_maddubs_epi16(bytesOfCounts, ones), _mm256_set1_epi16(1));
}

REFERENCE_AVX2 __m256i PopCountBytes(__m256i v) {
  const __m256i table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2,
                                         2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i low = _mm256_set1_epi8(0x0f);
  const __m256i lo = _mm256_shuffle_epi8(table, _mm256_and_si256(v, low));
  // The 16-bit shift drags in bits of the neighbouring byte; the mask removes them before the
  // lookup.
  const __m256i hi = _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(v, 4), low));
  return _mm256_add_epi8(lo, hi);
}

struct Runner {
  alignas(32) std::uint64_t Lanes[4][4];
  Plan Games;
  Plan Spots;
  // Catches of lane l in Counts[k][l].
  alignas(32) std::uint32_t Counts[21][16] = {};
};

// Draws 16 games' masks into words[h][w].
template <int W, int K>
REFERENCE_AVX2 void DrawGroup(__m256i (&s)[4], const Plan& plan, __m256i (&words)[2][W]) {
  for (auto& half : words) {
    for (__m256i& w : half) w = _mm256_setzero_si256();
  }
  // K must be at least the Steps of every tuple, which MaxSteps ensures. Digits past Steps are
  // padding and are not inserted.
  for (const Tuple& tuple : plan.Tuples) {
    const Digits<K> d0 = AcceptedDigits<K>(s, tuple);
    const Digits<K> d1 = AcceptedDigits<K>(s, tuple);
    for (int k = 0; k < tuple.Steps; ++k) {
      Insert<W>(words[0], d0.T[k], tuple.JBit[k]);
      Insert<W>(words[1], d1.T[k], tuple.JBit[k]);
    }
  }
}

template <int W, int KG, int KS>
[[gnu::target("avx,avx2,bmi,bmi2,popcnt")]] void Run(Runner& run, std::int64_t gamesPerSet, std::int64_t games,
                                                    const std::uint32_t (&fixedSpots)[kMaxWords]) {
  // Spot sets in lane order: set i's word w in sets[w][i % 16].
  alignas(32) std::uint32_t sets[W][16];
  alignas(32) std::uint32_t laneSpots[W][16];
  alignas(32) std::uint32_t catches[16];
  std::int64_t setsLeft = 0;
  std::int64_t set = -1;
  std::int64_t setGames = 0;
  __m256i state[4];
  for (int k = 0; k < 4; ++k) state[k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(run.Lanes[k]));
  for (int w = 0; w < W; ++w) std::fill(std::begin(laneSpots[w]), std::end(laneSpots[w]), fixedSpots[w]);
  for (std::int64_t first = 0; first < games; first += 16) {
    if (gamesPerSet > 0) {
      // A set can change within a group and carry over into the next. With gamesPerSet 10, lanes 0
      // to 9 play set 0 and lanes 10 to 15 set 1, which goes on in lanes 0 to 3 of the next group.
      for (int lane = 0; lane < 16; ++lane) {
        if (setGames == 0) {
          if (setsLeft == 0) {
            __m256i words[2][W];
            DrawGroup<W, KS>(state, run.Spots, words);
            for (int w = 0; w < W; ++w) {
              _mm256_store_si256(reinterpret_cast<__m256i*>(sets[w]), words[0][w]);
              _mm256_store_si256(reinterpret_cast<__m256i*>(sets[w] + 8), words[1][w]);
            }
            setsLeft = 16;
          }
          set = 16 - setsLeft--;
          setGames = gamesPerSet;
        }
        --setGames;
        for (int w = 0; w < W; ++w) laneSpots[w][lane] = sets[w][set];
      }
    }
    __m256i words[2][W];
    DrawGroup<W, KG>(state, run.Games, words);
    for (int h = 0; h < 2; ++h) {
      __m256i bytes = _mm256_setzero_si256();
      for (int w = 0; w < W; ++w) {
        const __m256i spots = _mm256_load_si256(reinterpret_cast<const __m256i*>(laneSpots[w] + 8 * h));
        bytes = _mm256_add_epi8(bytes, PopCountBytes(_mm256_and_si256(words[h][w], spots)));
      }
      _mm256_store_si256(reinterpret_cast<__m256i*>(catches + 8 * h), PopCountLanes(bytes));
    }
    for (int lane = 0; lane < 16; ++lane) ++run.Counts[catches[lane]][lane];
  }
}

using RunFunction = void (*)(Runner&, std::int64_t, std::int64_t, const std::uint32_t (&)[kMaxWords]);

template <int W, int KG, int... KS>
constexpr std::array<RunFunction, sizeof...(KS)> SpotRuns(std::integer_sequence<int, KS...>) {
  return {&Run<W, KG, KS + 1>...};
}

template <int W, int... KG>
constexpr std::array<std::array<RunFunction, kMaxSteps>, kMaxSteps> GameRuns(std::integer_sequence<int, KG...>) {
  return {SpotRuns<W, KG + 1>(std::make_integer_sequence<int, kMaxSteps>())...};
}

template <int... W>
constexpr std::array<std::array<std::array<RunFunction, kMaxSteps>, kMaxSteps>, kMaxWords> AllRuns(
    std::integer_sequence<int, W...>) {
  return {GameRuns<W + 1>(std::make_integer_sequence<int, kMaxSteps>())...};
}

constexpr auto kRuns = AllRuns(std::make_integer_sequence<int, kMaxWords>());

}  // namespace

bool ReferenceSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}

ReferenceTally ReferencePlay(std::int32_t pool, std::int32_t draw, std::int32_t spots,
                             std::int64_t gamesPerSet, std::int64_t games, std::uint64_t seed) {
  Runner run;
  for (int l = 0; l < 4; ++l) {
    std::uint64_t x = seed + static_cast<std::uint64_t>(l);
    for (auto& word : run.Lanes) word[l] = SplitMix(x);
  }
  run.Games = PlanOf(pool, draw);
  run.Spots = PlanOf(pool, std::max(spots, 1));
  // Fixed spots: 1 .. spots.
  std::uint32_t fixed[kMaxWords] = {};
  for (int n = 0; n < spots; ++n) fixed[n >> 5] |= std::uint32_t{1} << (n & 31);
  // Index of the word count less one: pool 80 gives 79 / 32 = 2, so three words, and pool 32 still
  // fits one. The tables end at pool 128.
  const std::size_t words = static_cast<std::size_t>(pool - 1) / 32;
  const auto gameSteps = static_cast<std::size_t>(run.Games.MaxSteps - 1);
  const auto spotSteps = static_cast<std::size_t>(run.Spots.MaxSteps - 1);
  // Without spots gamesPerSet is passed as 0, so Run keeps the empty fixed mask and counts every
  // game under 0 catches.
  kRuns[words][gameSteps][spotSteps](run, spots == 0 ? 0 : gamesPerSet, games, fixed);
  ReferenceTally tally;
  for (int k = 0; k < 21; ++k) {
    for (int l = 0; l < 16; ++l) tally.Counts[k] += run.Counts[k][l];
  }
  return tally;
}

}  // namespace quindo::bench
