#include "engine/BatchKernel.h"

#include <algorithm>
#include <array>
#include <atomic>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace quindo {

BatchRandom::BatchRandom(RandomSource& source) {
  for (std::size_t lane = 0; lane < 4; ++lane) {
    std::uint64_t seed = source.Next();
    for (auto& word : Lanes) word[lane] = SplitMix64(seed);
  }
  Spare.Seed(source.Next());
}

namespace {

// Floyd's sampling of draw numbers of 0 .. pool - 1: step i has drawn i
// numbers of 0 .. j - 1 (j = pool - draw + i) and takes t uniform in 0 .. j;
// t joins the draw unless present, j otherwise.
//
// The steps go in tuples, whose values come from one 32-bit value x by
// Lemire's method for the product B = b1 b2 ... bK of their bounds (b = j + 1),
// read digit by digit:
//   x b1 = t1 2^32 + r1,  r1 b2 = t2 2^32 + r2,  ...,  r(K-1) bK = tK 2^32 + rK.
// Then t1 b2 ... bK + ... + tK = floor(x B / 2^32) and rK = x B mod 2^32, so
// where rK is at least 2^32 mod B the value floor(x B / 2^32) is uniform on
// 0 .. B - 1, and its digits are uniform and independent. Other values of x
// are drawn again. A tuple takes steps while B stays at most kProductLimit,
// so that fewer than one value in 64 is drawn again: six steps of pool 20,
// four of pool 80, three of pool 100 at its top. A plan's tuples all work
// out K digits, K the most steps of any of them: the bounds past a tuple's
// steps are 1, whose digits are 0 and leave r alone.
constexpr std::size_t kMaxTupleSteps = 6;
constexpr std::uint64_t kProductLimit = std::uint64_t{1} << 26;
constexpr std::size_t kMaxWords = 4;

struct FloydTuple {
  std::uint32_t Bound[kMaxTupleSteps];
  std::uint32_t Threshold;  // x is drawn again where rK is below it
  std::int32_t Steps;       // 1 .. K
  // Bit j of step s in its word w, and 0 in the other words.
  std::uint32_t BitOfJ[kMaxTupleSteps][kMaxWords];
};

// Tuples next to each other whose steps all have j in the same word, or
// that do not (kMixedWords): steps whose j is known to be in one word set it
// with one vector operation.
constexpr std::int32_t kMixedWords = -1;

struct FloydRun {
  std::int32_t WordOfJ;  // 0 .. 3, or kMixedWords
  std::int32_t First;
  std::int32_t End;
};

constexpr std::size_t kMaxTuples = 128;

struct FloydPlan {
  FloydTuple Tuple[kMaxTuples];
  std::int32_t Count;
  // The most steps of a tuple: K.
  std::int32_t Steps;
  FloydRun Run[kMaxTuples];
  std::int32_t RunCount;
};

// The least threshold at or above minimum congruent to 2^32 modulo bound,
// and at most 2^32 - bound: the 2^32 - threshold accepted remainders then
// fall evenly on the bound's results.
std::uint32_t RejectionThreshold(std::uint32_t bound, std::uint32_t minimum) {
  const std::uint64_t least = static_cast<std::uint32_t>(-bound) % bound;
  if (minimum <= least) return static_cast<std::uint32_t>(least);
  const std::uint64_t limit = (std::uint64_t{1} << 32) - bound;
  std::uint64_t threshold = least + (minimum - least + bound - 1) / bound * bound;
  while (threshold > limit) threshold -= bound;
  return static_cast<std::uint32_t>(threshold);
}

// The steps from firstJ on that one value serves: while the product of
// their bounds stays within kProductLimit, up to j = lastJ.
std::int32_t StepsFrom(std::int32_t firstJ, std::int32_t lastJ) {
  std::uint64_t product = 1;
  std::int32_t steps = 0;
  for (std::int32_t j = firstJ; j <= lastJ && steps < static_cast<std::int32_t>(kMaxTupleSteps); ++j) {
    product *= static_cast<std::uint64_t>(j + 1);
    if (product > kProductLimit && steps > 0) break;
    ++steps;
  }
  return steps;
}

FloydTuple TupleAt(std::int32_t firstJ, std::int32_t steps, std::uint32_t minimumThreshold) {
  FloydTuple tuple{};
  tuple.Steps = steps;
  std::uint32_t product = 1;
  for (std::int32_t s = 0; s < static_cast<std::int32_t>(kMaxTupleSteps); ++s) {
    const auto step = static_cast<std::size_t>(s);
    const std::int32_t j = firstJ + s;
    tuple.Bound[step] = s < steps ? static_cast<std::uint32_t>(j + 1) : 1;
    product *= tuple.Bound[step];
    if (s < steps) tuple.BitOfJ[step][static_cast<std::size_t>(j) >> 5] = std::uint32_t{1} << (j & 31);
  }
  tuple.Threshold = RejectionThreshold(product, minimumThreshold);
  return tuple;
}

// The word of j of every step of a tuple of K steps, else kMixedWords.
std::int32_t WordOfJ(std::int32_t firstJ, std::int32_t steps, std::int32_t k) {
  const std::int32_t word = firstJ >> 5;
  const bool one = steps == k && (firstJ + steps - 1) >> 5 == word;
  return one ? word : kMixedWords;
}

FloydPlan PlanFor(std::int32_t pool, std::int32_t draw, std::uint32_t minimumThreshold) {
  FloydPlan plan{};
  // The first tuple has the smallest bounds and so the most steps.
  plan.Steps = StepsFrom(pool - draw, pool - 1);
  for (std::int32_t i = 0; i < draw;) {
    const std::int32_t firstJ = pool - draw + i;
    const std::int32_t steps = StepsFrom(firstJ, pool - 1);
    const std::int32_t word = WordOfJ(firstJ, steps, plan.Steps);
    if (plan.RunCount == 0 || plan.Run[plan.RunCount - 1].WordOfJ != word) {
      plan.Run[plan.RunCount++] = {word, plan.Count, plan.Count};
    }
    plan.Tuple[plan.Count++] = TupleAt(firstJ, steps, minimumThreshold);
    ++plan.Run[plan.RunCount - 1].End;
    i += steps;
  }
  return plan;
}

// The digits of x for the tuple's first K bounds, and whether x is accepted.
template <std::size_t K>
bool Digits(std::uint32_t x, const FloydTuple& tuple, std::uint32_t (&t)[K]) {
  std::uint32_t r = x;
  for (std::size_t s = 0; s < K; ++s) {
    const std::uint64_t product = std::uint64_t{r} * tuple.Bound[s];
    t[s] = static_cast<std::uint32_t>(product >> 32);
    r = static_cast<std::uint32_t>(product);
  }
  return r >= tuple.Threshold;
}

// The digits of the first accepted value of the spare source.
template <std::size_t K>
void RedrawDigits(RandomSource& spare, const FloydTuple& tuple, std::uint32_t (&t)[K]) {
  while (!Digits<K>(spare.Next32(), tuple, t)) {
  }
}

// A game's drawn numbers, as W 32-bit words.
template <std::size_t W>
using DrawWords = std::array<std::uint32_t, W>;

template <std::size_t W>
NumberMask MaskOf(const DrawWords<W>& words) {
  std::uint64_t word[kMaxWords] = {};
  for (std::size_t w = 0; w < W; ++w) word[w] = words[w];
  return {word[0] | word[1] << 32, word[2] | word[3] << 32};
}

// What becomes of the games of a call: every game's draw and catches stored ...
struct PerGameSink {
  const NumberMask* Spots;
  NumberMask* Drawn;
  std::uint8_t* Catches;
};

// ... or the catches of the first Games games counted by lane (Counts[k][g]
// for game g of a group), and the last game kept.
struct TallySink {
  const BatchSpots& Spots;
  std::size_t Games;
  alignas(32) std::uint32_t Counts[kMaxSpotCount + 1][kBatchGroup];
  NumberMask LastDrawn;
  std::int32_t LastCatches;
};

// Inlined into the vector variant, whose target has the popcount instruction.
[[gnu::always_inline]] inline std::uint32_t CatchesOf(const NumberMask& drawn, const NumberMask& spots) {
  return static_cast<std::uint32_t>(__builtin_popcountll(drawn.Low & spots.Low) +
                                    __builtin_popcountll(drawn.High & spots.High));
}

template <std::size_t W>
[[gnu::always_inline]] inline void FinishGroup(const DrawWords<W> (&words)[kBatchGroup], std::size_t first,
                                               PerGameSink& sink) {
  for (std::size_t g = 0; g < kBatchGroup; ++g) {
    NumberMask& drawn = sink.Drawn[first + g];
    drawn = MaskOf<W>(words[g]);
    sink.Catches[first + g] = static_cast<std::uint8_t>(CatchesOf(drawn, sink.Spots[first + g]));
  }
}

// The last game of a tally, where it is in this group.
void KeepLast(TallySink& sink, std::size_t first, const NumberMask& drawn, std::uint32_t catches) {
  if (sink.Games - first > kBatchGroup) return;
  sink.LastDrawn = drawn;
  sink.LastCatches = static_cast<std::int32_t>(catches);
}

// Game g's own spots.
template <std::size_t W>
NumberMask SpotsOf(const BatchSpots& spots, std::size_t g) {
  DrawWords<W> words;
  for (std::size_t w = 0; w < W; ++w) words[w] = spots.Words[w * spots.Stride + g];
  return MaskOf<W>(words);
}

template <std::size_t W>
void FinishGroup(const DrawWords<W> (&words)[kBatchGroup], std::size_t first, TallySink& sink) {
  const std::size_t games = std::min(kBatchGroup, sink.Games - first);
  for (std::size_t g = 0; g < games; ++g) {
    const NumberMask drawn = MaskOf<W>(words[g]);
    const NumberMask spots = sink.Spots.Words == nullptr ? sink.Spots.One : SpotsOf<W>(sink.Spots, first + g);
    const std::uint32_t catches = CatchesOf(drawn, spots);
    ++sink.Counts[catches][g];
    if (g + 1 == games) KeepLast(sink, first, drawn, catches);
  }
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// One step of the four lanes.
void NextLanes(std::uint64_t (&s)[4][4], std::uint64_t (&out)[4]) {
  for (std::size_t l = 0; l < 4; ++l) {
    out[l] = Rotl(s[1][l] * 5, 7) * 9;
    const std::uint64_t t = s[1][l] << 17;
    s[2][l] ^= s[0][l];
    s[3][l] ^= s[1][l];
    s[1][l] ^= s[2][l];
    s[0][l] ^= s[3][l];
    s[2][l] ^= t;
    s[3][l] = Rotl(s[3][l], 45);
  }
}

// Eight games take a step of the lanes.
constexpr std::size_t kHalves = kBatchGroup / 8;

// The group's values: a step of the lanes for each eight games.
void NextValues(std::uint64_t (&lanes)[4][4], std::uint32_t (&x)[kBatchGroup]) {
  for (std::size_t h = 0; h < kHalves; ++h) {
    std::uint64_t out[4];
    NextLanes(lanes, out);
    for (std::size_t l = 0; l < 4; ++l) {
      x[8 * h + 2 * l] = static_cast<std::uint32_t>(out[l]);
      x[8 * h + 2 * l + 1] = static_cast<std::uint32_t>(out[l] >> 32);
    }
  }
}

template <std::size_t W>
void Insert(DrawWords<W>& words, std::uint32_t t, const std::uint32_t (&bitOfJ)[kMaxWords]) {
  const std::uint32_t bit = std::uint32_t{1} << (t & 31);
  if ((words[t >> 5] & bit) == 0) {
    words[t >> 5] |= bit;
  } else {
    for (std::size_t w = 0; w < W; ++w) words[w] |= bitOfJ[w];
  }
}

template <typename Sink>
using BatchKernel = void (*)(BatchRandom&, const FloydPlan&, std::size_t, Sink&);

template <std::size_t W, std::size_t K>
void PortableTuple(BatchRandom& random, const FloydTuple& tuple, DrawWords<W> (&words)[kBatchGroup]) {
  std::uint32_t x[kBatchGroup];
  NextValues(random.Lanes, x);
  for (std::size_t g = 0; g < kBatchGroup; ++g) {
    std::uint32_t t[K];
    if (!Digits<K>(x[g], tuple, t)) RedrawDigits<K>(random.Spare, tuple, t);
    for (std::size_t s = 0; s < static_cast<std::size_t>(tuple.Steps); ++s) {
      Insert<W>(words[g], t[s], tuple.BitOfJ[s]);
    }
  }
}

template <std::size_t W, std::size_t K, typename Sink>
void PortableKernel(BatchRandom& random, const FloydPlan& plan, std::size_t groups, Sink& sink) {
  for (std::size_t first = 0; first < groups * kBatchGroup; first += kBatchGroup) {
    DrawWords<W> words[kBatchGroup] = {};
    for (std::int32_t i = 0; i < plan.Count; ++i) PortableTuple<W, K>(random, plan.Tuple[i], words);
    FinishGroup<W>(words, first, sink);
  }
}

#if defined(__x86_64__)
#define QUINDO_AVX2 [[gnu::target("avx,avx2,bmi,bmi2,popcnt"), gnu::always_inline]] inline

template <int K>
QUINDO_AVX2 __m256i RotlLanes(__m256i x) {
  return _mm256_or_si256(_mm256_slli_epi64(x, K), _mm256_srli_epi64(x, 64 - K));
}

// x * (2^k + 1) without a 64-bit lane multiply.
template <int K>
QUINDO_AVX2 __m256i TimesPowerPlusOne(__m256i x) {
  return _mm256_add_epi64(_mm256_slli_epi64(x, K), x);
}

QUINDO_AVX2 __m256i NextLanesVector(__m256i (&s)[4]) {
  const __m256i result = TimesPowerPlusOne<3>(RotlLanes<7>(TimesPowerPlusOne<2>(s[1])));
  const __m256i t = _mm256_slli_epi64(s[1], 17);
  s[2] = _mm256_xor_si256(s[2], s[0]);
  s[3] = _mm256_xor_si256(s[3], s[1]);
  s[1] = _mm256_xor_si256(s[1], s[2]);
  s[0] = _mm256_xor_si256(s[0], s[3]);
  s[2] = _mm256_xor_si256(s[2], t);
  s[3] = RotlLanes<45>(s[3]);
  return result;
}

// A tuple's digits for eight games (in 32-bit lanes) and the remainders rK.
template <std::size_t K>
struct VectorDigits {
  __m256i T[K];
  __m256i R;
};

// The high halves of the even games' products in even lanes, of the odd
// games' in odd lanes.
QUINDO_AVX2 __m256i HighHalves(__m256i even, __m256i odd) {
  return _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xaa);
}

template <std::size_t K>
QUINDO_AVX2 VectorDigits<K> DigitsOfLanes(__m256i x, const FloydTuple& tuple) {
  VectorDigits<K> d;
  __m256i even = x;
  __m256i odd = _mm256_srli_epi64(x, 32);
  for (std::size_t s = 0; s < K; ++s) {
    const __m256i bound = _mm256_set1_epi64x(tuple.Bound[s]);
    even = _mm256_mul_epu32(even, bound);
    odd = _mm256_mul_epu32(odd, bound);
    d.T[s] = HighHalves(even, odd);
  }
  d.R = _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xaa);
  return d;
}

// Whether every lane of r is at least threshold (unsigned).
QUINDO_AVX2 bool AllAccepted(__m256i r, std::uint32_t threshold) {
  const __m256i accepted =
      _mm256_cmpeq_epi32(_mm256_max_epu32(r, _mm256_set1_epi32(static_cast<int>(threshold))), r);
  return _mm256_testc_si256(accepted, _mm256_set1_epi32(-1)) != 0;
}

// The rejected games' digits drawn again from the spare source, in game
// order, as the portable variant does.
template <std::size_t K>
[[gnu::target("avx,avx2,bmi,bmi2,popcnt")]] void RedrawRejectedLanes(VectorDigits<K>& d, RandomSource& spare,
                                                                     const FloydTuple& tuple) {
  alignas(32) std::uint32_t t[K][8];
  for (std::size_t s = 0; s < K; ++s) _mm256_store_si256(reinterpret_cast<__m256i*>(t[s]), d.T[s]);
  // The rejected lanes, lowest first: one bit each.
  const __m256i limit = _mm256_set1_epi32(static_cast<int>(tuple.Threshold));
  const __m256i accepted = _mm256_cmpeq_epi32(_mm256_max_epu32(d.R, limit), d.R);
  auto rejected = static_cast<std::uint32_t>(~_mm256_movemask_ps(_mm256_castsi256_ps(accepted))) & 0xff;
  for (; rejected != 0; rejected &= rejected - 1) {
    const auto lane = static_cast<std::size_t>(__builtin_ctz(rejected));
    std::uint32_t digits[K];
    RedrawDigits<K>(spare, tuple, digits);
    for (std::size_t s = 0; s < K; ++s) t[s][lane] = digits[s];
  }
  for (std::size_t s = 0; s < K; ++s) d.T[s] = _mm256_load_si256(reinterpret_cast<const __m256i*>(t[s]));
}

// Floyd's insertion of t, or of j where t is present, for eight games; j is
// in word J, or in any word for kMixedWords.
template <std::size_t W, std::int32_t J>
QUINDO_AVX2 void InsertLanes(__m256i (&words)[W], __m256i t, const std::uint32_t (&bitOfJ)[kMaxWords]) {
  const __m256i one = _mm256_set1_epi32(1);
  __m256i bits[W];
  __m256i shared = _mm256_setzero_si256();
  for (std::size_t w = 0; w < W; ++w) {
    // Counts of 32 and more give 0; t - 32w wraps to such a count for t < 32w.
    const __m256i count = _mm256_sub_epi32(t, _mm256_set1_epi32(static_cast<int>(32 * w)));
    bits[w] = _mm256_sllv_epi32(one, count);
    shared = _mm256_or_si256(shared, _mm256_and_si256(words[w], bits[w]));
  }
  const __m256i absent = _mm256_cmpeq_epi32(shared, _mm256_setzero_si256());
  for (std::size_t w = 0; w < W; ++w) words[w] = _mm256_or_si256(words[w], bits[w]);
  for (std::size_t w = 0; w < W; ++w) {
    if (J != kMixedWords && w != static_cast<std::size_t>(J)) continue;
    const __m256i j = _mm256_andnot_si256(absent, _mm256_set1_epi32(static_cast<int>(bitOfJ[w])));
    words[w] = _mm256_or_si256(words[w], j);
  }
}

// The words of a group: eight games each, whose insertions interleave.
template <std::size_t W>
using VectorWords = __m256i[kHalves][W];

// The tuples of a run, whose j are all in word J (tuples of K steps), or not.
template <std::size_t W, std::size_t K, std::int32_t J>
QUINDO_AVX2 void VectorRun(__m256i (&s)[4], RandomSource& spare, const FloydPlan& plan,
                           const FloydRun& run, VectorWords<W>& words) {
  for (std::int32_t i = run.First; i < run.End; ++i) {
    const FloydTuple& tuple = plan.Tuple[i];
    const std::int32_t steps = J == kMixedWords ? tuple.Steps : static_cast<std::int32_t>(K);
    VectorDigits<K> d[kHalves];
    for (std::size_t h = 0; h < kHalves; ++h) d[h] = DigitsOfLanes<K>(NextLanesVector(s), tuple);
    for (std::size_t h = 0; h < kHalves; ++h) {
      if (!AllAccepted(d[h].R, tuple.Threshold)) [[unlikely]] RedrawRejectedLanes<K>(d[h], spare, tuple);
    }
    for (std::int32_t step = 0; step < steps; ++step) {
      const auto k = static_cast<std::size_t>(step);
      for (std::size_t h = 0; h < kHalves; ++h) InsertLanes<W, J>(words[h], d[h].T[k], tuple.BitOfJ[k]);
    }
  }
}

template <std::size_t W, std::size_t K>
QUINDO_AVX2 void VectorGroup(__m256i (&s)[4], RandomSource& spare, const FloydPlan& plan,
                             VectorWords<W>& words) {
  for (auto& half : words) {
    for (__m256i& word : half) word = _mm256_setzero_si256();
  }
  for (std::int32_t r = 0; r < plan.RunCount; ++r) {
    const FloydRun& run = plan.Run[r];
    switch (run.WordOfJ) {
      case 0: VectorRun<W, K, 0>(s, spare, plan, run, words); break;
      case 1: if constexpr (W > 1) VectorRun<W, K, 1>(s, spare, plan, run, words); break;
      case 2: if constexpr (W > 2) VectorRun<W, K, 2>(s, spare, plan, run, words); break;
      case 3: if constexpr (W > 3) VectorRun<W, K, 3>(s, spare, plan, run, words); break;
      default: VectorRun<W, K, kMixedWords>(s, spare, plan, run, words); break;
    }
  }
}

// The games' words, game by game.
template <std::size_t W>
QUINDO_AVX2 void StoreGameWords(const VectorWords<W>& words, DrawWords<W> (&gameWords)[kBatchGroup]) {
  alignas(32) std::uint32_t lanesOfWord[W][kBatchGroup];
  for (std::size_t w = 0; w < W; ++w) {
    for (std::size_t h = 0; h < kHalves; ++h) {
      _mm256_store_si256(reinterpret_cast<__m256i*>(lanesOfWord[w] + 8 * h), words[h][w]);
    }
  }
  for (std::size_t g = 0; g < kBatchGroup; ++g) {
    for (std::size_t w = 0; w < W; ++w) gameWords[g][w] = lanesOfWord[w][g];
  }
}

template <std::size_t W>
QUINDO_AVX2 void FinishVectorGroup(const VectorWords<W>& words, std::size_t first, PerGameSink& sink) {
  DrawWords<W> gameWords[kBatchGroup];
  StoreGameWords<W>(words, gameWords);
  FinishGroup<W>(gameWords, first, sink);
}

// Bits set in each byte.
QUINDO_AVX2 __m256i BytePopCounts(__m256i v) {
  const __m256i table = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2,
                                         2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
  const __m256i nibble = _mm256_set1_epi8(0x0f);
  const __m256i low = _mm256_shuffle_epi8(table, _mm256_and_si256(v, nibble));
  const __m256i high = _mm256_shuffle_epi8(table, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
  return _mm256_add_epi8(low, high);
}

// The words of eight games' own spots, from game g on.
template <std::size_t W>
QUINDO_AVX2 void LoadSpots(const BatchSpots& spots, std::size_t g, __m256i (&words)[W]) {
  for (std::size_t w = 0; w < W; ++w) {
    words[w] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(spots.Words + w * spots.Stride + g));
  }
}

template <std::size_t W>
QUINDO_AVX2 void SpotWordsOf(const NumberMask& spots, __m256i (&words)[W]) {
  const std::uint32_t word[kMaxWords] = {static_cast<std::uint32_t>(spots.Low),
                                         static_cast<std::uint32_t>(spots.Low >> 32),
                                         static_cast<std::uint32_t>(spots.High),
                                         static_cast<std::uint32_t>(spots.High >> 32)};
  for (std::size_t w = 0; w < W; ++w) words[w] = _mm256_set1_epi32(static_cast<int>(word[w]));
}

// The catches counted in lanes; the games' words stored only for the last game.
template <std::size_t W>
QUINDO_AVX2 void FinishVectorGroup(const VectorWords<W>& words, std::size_t first, TallySink& sink) {
  alignas(32) std::uint32_t catches[kBatchGroup];
  for (std::size_t h = 0; h < kHalves; ++h) {
    __m256i spots[W];
    if (sink.Spots.Words == nullptr) {
      SpotWordsOf<W>(sink.Spots.One, spots);
    } else {
      LoadSpots<W>(sink.Spots, first + 8 * h, spots);
    }
    __m256i bytes = _mm256_setzero_si256();
    for (std::size_t w = 0; w < W; ++w) {
      bytes = _mm256_add_epi8(bytes, BytePopCounts(_mm256_and_si256(words[h][w], spots[w])));
    }
    const __m256i counts = _mm256_madd_epi16(_mm256_maddubs_epi16(bytes, _mm256_set1_epi8(1)), _mm256_set1_epi16(1));
    _mm256_store_si256(reinterpret_cast<__m256i*>(catches + 8 * h), counts);
  }
  const std::size_t games = std::min(kBatchGroup, sink.Games - first);
  for (std::size_t g = 0; g < games; ++g) ++sink.Counts[catches[g]][g];
  if (sink.Games - first <= kBatchGroup) [[unlikely]] {
    DrawWords<W> gameWords[kBatchGroup];
    StoreGameWords<W>(words, gameWords);
    KeepLast(sink, first, MaskOf<W>(gameWords[games - 1]), catches[games - 1]);
  }
}

template <std::size_t W, std::size_t K, typename Sink>
[[gnu::target("avx,avx2,bmi,bmi2,popcnt")]] void VectorKernel(BatchRandom& random, const FloydPlan& plan,
                                                              std::size_t groups, Sink& sink) {
  auto* lanes = reinterpret_cast<__m256i*>(random.Lanes);
  __m256i s[4];
  for (std::size_t k = 0; k < 4; ++k) s[k] = _mm256_load_si256(lanes + k);
  for (std::size_t first = 0; first < groups * kBatchGroup; first += kBatchGroup) {
    VectorWords<W> words;
    VectorGroup<W, K>(s, random.Spare, plan, words);
    FinishVectorGroup<W>(words, first, sink);
  }
  for (std::size_t k = 0; k < 4; ++k) _mm256_store_si256(lanes + k, s[k]);
}

bool VectorSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt");
}
#else
template <std::size_t W, std::size_t K, typename Sink>
constexpr BatchKernel<Sink> VectorKernel = &PortableKernel<W, K, Sink>;
bool VectorSupported() { return false; }
#endif

// A variant's kernels for masks of 1 .. 4 words and tuples of 1 .. kMaxTupleSteps steps.
template <typename Sink>
using BatchKernels = std::array<std::array<BatchKernel<Sink>, kMaxTupleSteps>, kMaxWords>;

template <typename Sink, bool Vector, std::size_t W, std::size_t... K>
constexpr std::array<BatchKernel<Sink>, kMaxTupleSteps> KernelsOfWords(std::index_sequence<K...>) {
  if constexpr (Vector) {
    return {&VectorKernel<W, K + 1, Sink>...};
  } else {
    return {&PortableKernel<W, K + 1, Sink>...};
  }
}

template <typename Sink, bool Vector>
constexpr BatchKernels<Sink> kKernels = {
    KernelsOfWords<Sink, Vector, 1>(std::make_index_sequence<kMaxTupleSteps>()),
    KernelsOfWords<Sink, Vector, 2>(std::make_index_sequence<kMaxTupleSteps>()),
    KernelsOfWords<Sink, Vector, 3>(std::make_index_sequence<kMaxTupleSteps>()),
    KernelsOfWords<Sink, Vector, 4>(std::make_index_sequence<kMaxTupleSteps>())};

// Both sinks' kernels of a variant.
struct VariantKernels {
  const BatchKernels<PerGameSink>* PerGame;
  const BatchKernels<TallySink>* Tally;
};

constexpr VariantKernels kPortableKernels = {&kKernels<PerGameSink, false>, &kKernels<TallySink, false>};
constexpr VariantKernels kVectorKernels = {&kKernels<PerGameSink, true>, &kKernels<TallySink, true>};

const VariantKernels* KernelsOf(BatchVariant variant) {
  if (variant == BatchVariant::Portable || !BatchVectorSupported()) return &kPortableKernels;
  return &kVectorKernels;
}

// Null until the first call or selection picks a variant.
constinit std::atomic<const VariantKernels*> chosenKernels{nullptr};

const VariantKernels& ChosenKernels() {
  const VariantKernels* kernels = chosenKernels.load(std::memory_order_relaxed);
  if (kernels == nullptr) {
    // Threads that race here store the same variant.
    kernels = KernelsOf(BatchVariant::Automatic);
    chosenKernels.store(kernels, std::memory_order_relaxed);
  }
  return *kernels;
}

// A run calls the kernel for every stretch of games with the same setup,
// drawing its games and its spot sets: each thread keeps its latest two plans.
const FloydPlan& PlanOf(std::int32_t pool, std::int32_t draw, std::uint32_t minimumThreshold) {
  struct CachedPlan {
    std::int32_t Pool = 0, Draw = 0;
    std::uint32_t MinimumThreshold = 0;
    FloydPlan Plan{};
  };
  thread_local CachedPlan cached[2];
  thread_local std::size_t older = 0;
  for (const CachedPlan& c : cached) {
    if (c.Pool == pool && c.Draw == draw && c.MinimumThreshold == minimumThreshold) return c.Plan;
  }
  CachedPlan& replaced = cached[older];
  older ^= 1;
  replaced = {pool, draw, minimumThreshold, PlanFor(pool, draw, minimumThreshold)};
  return replaced.Plan;
}

template <typename Sink>
void RunKernel(const BatchKernels<Sink>& kernels, BatchRandom& random, std::int32_t pool, std::int32_t draw,
               std::size_t groups, Sink& sink, std::uint32_t minimumThreshold) {
  const FloydPlan& plan = PlanOf(pool, draw, minimumThreshold);
  const auto words = static_cast<std::size_t>(pool - 1) / 32;
  kernels[words][static_cast<std::size_t>(plan.Steps - 1)](random, plan, groups, sink);
}

}  // namespace

bool BatchVectorSupported() {
  static const bool supported = VectorSupported();
  return supported;
}

void SelectBatchVariant(BatchVariant variant) {
  chosenKernels.store(KernelsOf(variant), std::memory_order_relaxed);
}

void PlayBatchGroups(BatchRandom& random, std::int32_t pool, std::int32_t draw, std::size_t groups,
                     const NumberMask* spots, NumberMask* drawn, std::uint8_t* catches,
                     std::uint32_t minimumThreshold) {
  PerGameSink sink{spots, drawn, catches};
  RunKernel(*ChosenKernels().PerGame, random, pool, draw, groups, sink, minimumThreshold);
}

void TallyBatchGames(BatchRandom& random, std::int32_t pool, std::int32_t draw, std::size_t games,
                     const BatchSpots& spots, std::int32_t spotCount, BatchTally& tally,
                     std::uint32_t minimumThreshold) {
  if (games == 0) return;
  TallySink sink{spots, games, {}, {}, 0};
  RunKernel(*ChosenKernels().Tally, random, pool, draw, (games + kBatchGroup - 1) / kBatchGroup, sink,
            minimumThreshold);
  const auto catches = static_cast<std::size_t>(std::min(draw, spotCount));
  for (std::size_t k = 0; k <= catches; ++k) {
    for (const std::uint32_t count : sink.Counts[k]) tally.Counts[k] += count;
  }
  tally.LastDrawn = sink.LastDrawn;
  tally.LastCatches = sink.LastCatches;
}

}  // namespace quindo
