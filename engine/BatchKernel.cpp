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
// The steps go in tuples of up to three, whose values come from one 32-bit
// value x by Lemire's method for the product B = b1 b2 b3 of their bounds
// (b = j + 1, at most 128, so B <= 2^21), read digit by digit:
//   x b1 = t1 2^32 + r1,  r1 b2 = t2 2^32 + r2,  r2 b3 = t3 2^32 + r3.
// Then t1 b2 b3 + t2 b3 + t3 = floor(x B / 2^32) and r3 = x B mod 2^32, so
// where r3 is at least 2^32 mod B the value floor(x B / 2^32) is uniform on
// 0 .. B - 1, and its digits t1, t2, t3 are uniform and independent. Other
// values of x are drawn again. The last tuple may have fewer steps: its
// other bounds are 1, whose digits are 0 and leave r alone.
constexpr std::size_t kTupleSteps = 3;
constexpr std::size_t kMaxWords = 4;

struct FloydTuple {
  std::uint32_t Bound[kTupleSteps];
  std::uint32_t Threshold;  // x is drawn again where r3 is below it
  std::int32_t Steps;       // 1 .. 3
  // Bit j of step s in its word w, and 0 in the other words.
  std::uint32_t BitOfJ[kTupleSteps][kMaxWords];
};

// Tuples next to each other whose steps all have j in the same word, or
// that do not (kMixedWords): tuples of three steps whose j is in one word
// set it with one vector operation.
constexpr std::int32_t kMixedWords = -1;

struct FloydRun {
  std::int32_t WordOfJ;  // 0 .. 3, or kMixedWords
  std::int32_t First;
  std::int32_t End;
};

constexpr std::size_t kMaxTuples = (128 + kTupleSteps - 1) / kTupleSteps;

struct FloydPlan {
  FloydTuple Tuple[kMaxTuples];
  std::int32_t Count;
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

FloydTuple TupleAt(std::int32_t firstJ, std::int32_t steps, std::uint32_t minimumThreshold) {
  FloydTuple tuple{};
  tuple.Steps = steps;
  std::uint32_t product = 1;
  for (std::int32_t s = 0; s < static_cast<std::int32_t>(kTupleSteps); ++s) {
    const auto step = static_cast<std::size_t>(s);
    const std::int32_t j = firstJ + s;
    tuple.Bound[step] = s < steps ? static_cast<std::uint32_t>(j + 1) : 1;
    product *= tuple.Bound[step];
    if (s < steps) tuple.BitOfJ[step][static_cast<std::size_t>(j) >> 5] = std::uint32_t{1} << (j & 31);
  }
  tuple.Threshold = RejectionThreshold(product, minimumThreshold);
  return tuple;
}

// The word of j of every step of a full tuple, else kMixedWords.
std::int32_t WordOfJ(std::int32_t firstJ, std::int32_t steps) {
  const std::int32_t word = firstJ >> 5;
  const bool one = steps == static_cast<std::int32_t>(kTupleSteps) && (firstJ + steps - 1) >> 5 == word;
  return one ? word : kMixedWords;
}

FloydPlan PlanFor(std::int32_t pool, std::int32_t draw, std::uint32_t minimumThreshold) {
  constexpr auto kSteps = static_cast<std::int32_t>(kTupleSteps);
  FloydPlan plan{};
  for (std::int32_t i = 0; i < draw; i += kSteps) {
    const std::int32_t steps = std::min(draw - i, kSteps);
    const std::int32_t firstJ = pool - draw + i;
    const std::int32_t word = WordOfJ(firstJ, steps);
    if (plan.RunCount == 0 || plan.Run[plan.RunCount - 1].WordOfJ != word) {
      plan.Run[plan.RunCount++] = {word, plan.Count, plan.Count};
    }
    plan.Tuple[plan.Count++] = TupleAt(firstJ, steps, minimumThreshold);
    ++plan.Run[plan.RunCount - 1].End;
  }
  return plan;
}

// The digits of x for the tuple, and whether x is accepted.
bool Digits(std::uint32_t x, const FloydTuple& tuple, std::uint32_t (&t)[kTupleSteps]) {
  std::uint32_t r = x;
  for (std::size_t s = 0; s < kTupleSteps; ++s) {
    const std::uint64_t product = std::uint64_t{r} * tuple.Bound[s];
    t[s] = static_cast<std::uint32_t>(product >> 32);
    r = static_cast<std::uint32_t>(product);
  }
  return r >= tuple.Threshold;
}

// The digits of the first accepted value of the spare source.
void RedrawDigits(RandomSource& spare, const FloydTuple& tuple, std::uint32_t (&t)[kTupleSteps]) {
  while (!Digits(spare.Next32(), tuple, t)) {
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

// Inlined into the vector variant, whose target has the popcount instruction.
template <std::size_t W>
[[gnu::always_inline]] inline void FinishGroup(const DrawWords<W> (&words)[kBatchGroup],
                                               const NumberMask* spots, NumberMask* drawn,
                                               std::uint8_t* catches) {
  for (std::size_t g = 0; g < kBatchGroup; ++g) {
    drawn[g] = MaskOf<W>(words[g]);
    catches[g] = static_cast<std::uint8_t>(__builtin_popcountll(drawn[g].Low & spots[g].Low) +
                                           __builtin_popcountll(drawn[g].High & spots[g].High));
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

using BatchKernel = void (*)(BatchRandom&, const FloydPlan&, std::size_t, const NumberMask*,
                             NumberMask*, std::uint8_t*);

template <std::size_t W>
void PortableTuple(BatchRandom& random, const FloydTuple& tuple, DrawWords<W> (&words)[kBatchGroup]) {
  std::uint32_t x[kBatchGroup];
  NextValues(random.Lanes, x);
  for (std::size_t g = 0; g < kBatchGroup; ++g) {
    std::uint32_t t[kTupleSteps];
    if (!Digits(x[g], tuple, t)) RedrawDigits(random.Spare, tuple, t);
    for (std::size_t s = 0; s < static_cast<std::size_t>(tuple.Steps); ++s) {
      Insert<W>(words[g], t[s], tuple.BitOfJ[s]);
    }
  }
}

template <std::size_t W>
void PortableKernel(BatchRandom& random, const FloydPlan& plan, std::size_t groups,
                    const NumberMask* spots, NumberMask* drawn, std::uint8_t* catches) {
  for (std::size_t first = 0; first < groups * kBatchGroup; first += kBatchGroup) {
    DrawWords<W> words[kBatchGroup] = {};
    for (std::int32_t i = 0; i < plan.Count; ++i) PortableTuple<W>(random, plan.Tuple[i], words);
    FinishGroup<W>(words, spots + first, drawn + first, catches + first);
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

// A tuple's digits for eight games (in 32-bit lanes) and the remainders r3.
struct VectorDigits {
  __m256i T[kTupleSteps];
  __m256i R;
};

// The high halves of the even games' products in even lanes, of the odd
// games' in odd lanes.
QUINDO_AVX2 __m256i HighHalves(__m256i even, __m256i odd) {
  return _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xaa);
}

QUINDO_AVX2 VectorDigits DigitsOfLanes(__m256i x, const FloydTuple& tuple) {
  VectorDigits d;
  __m256i even = x;
  __m256i odd = _mm256_srli_epi64(x, 32);
  for (std::size_t s = 0; s < kTupleSteps; ++s) {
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
[[gnu::target("avx,avx2,bmi,bmi2,popcnt")]] void RedrawRejectedLanes(VectorDigits& d,
                                                                     RandomSource& spare,
                                                                     const FloydTuple& tuple) {
  alignas(32) std::uint32_t t[kTupleSteps][8];
  alignas(32) std::uint32_t r[8];
  for (std::size_t s = 0; s < kTupleSteps; ++s) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(t[s]), d.T[s]);
  }
  _mm256_store_si256(reinterpret_cast<__m256i*>(r), d.R);
  for (std::size_t lane = 0; lane < 8; ++lane) {
    if (r[lane] >= tuple.Threshold) continue;
    std::uint32_t digits[kTupleSteps];
    RedrawDigits(spare, tuple, digits);
    for (std::size_t s = 0; s < kTupleSteps; ++s) t[s][lane] = digits[s];
  }
  for (std::size_t s = 0; s < kTupleSteps; ++s) {
    d.T[s] = _mm256_load_si256(reinterpret_cast<const __m256i*>(t[s]));
  }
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

// The tuples of a run, whose j are all in word J (full tuples), or not.
// The words of a group: eight games each, whose insertions interleave.
template <std::size_t W>
using VectorWords = __m256i[kHalves][W];

template <std::size_t W, std::int32_t J>
QUINDO_AVX2 void VectorRun(__m256i (&s)[4], RandomSource& spare, const FloydPlan& plan,
                           const FloydRun& run, VectorWords<W>& words) {
  for (std::int32_t i = run.First; i < run.End; ++i) {
    const FloydTuple& tuple = plan.Tuple[i];
    const std::int32_t steps = J == kMixedWords ? tuple.Steps : static_cast<std::int32_t>(kTupleSteps);
    VectorDigits d[kHalves];
    for (std::size_t h = 0; h < kHalves; ++h) d[h] = DigitsOfLanes(NextLanesVector(s), tuple);
    for (std::size_t h = 0; h < kHalves; ++h) {
      if (!AllAccepted(d[h].R, tuple.Threshold)) [[unlikely]] RedrawRejectedLanes(d[h], spare, tuple);
    }
    for (std::int32_t step = 0; step < steps; ++step) {
      const auto k = static_cast<std::size_t>(step);
      for (std::size_t h = 0; h < kHalves; ++h) InsertLanes<W, J>(words[h], d[h].T[k], tuple.BitOfJ[k]);
    }
  }
}

template <std::size_t W>
QUINDO_AVX2 void VectorGroup(__m256i (&s)[4], RandomSource& spare, const FloydPlan& plan,
                             VectorWords<W>& words) {
  for (std::int32_t r = 0; r < plan.RunCount; ++r) {
    const FloydRun& run = plan.Run[r];
    switch (run.WordOfJ) {
      case 0: VectorRun<W, 0>(s, spare, plan, run, words); break;
      case 1: if constexpr (W > 1) VectorRun<W, 1>(s, spare, plan, run, words); break;
      case 2: if constexpr (W > 2) VectorRun<W, 2>(s, spare, plan, run, words); break;
      case 3: if constexpr (W > 3) VectorRun<W, 3>(s, spare, plan, run, words); break;
      default: VectorRun<W, kMixedWords>(s, spare, plan, run, words); break;
    }
  }
}

template <std::size_t W>
[[gnu::target("avx,avx2,bmi,bmi2,popcnt")]] void VectorKernel(BatchRandom& random,
                                                              const FloydPlan& plan,
                                                              std::size_t groups,
                                                              const NumberMask* spots,
                                                              NumberMask* drawn,
                                                              std::uint8_t* catches) {
  auto* lanes = reinterpret_cast<__m256i*>(random.Lanes);
  __m256i s[4];
  for (std::size_t k = 0; k < 4; ++k) s[k] = _mm256_load_si256(lanes + k);
  for (std::size_t first = 0; first < groups * kBatchGroup; first += kBatchGroup) {
    VectorWords<W> words;
    for (auto& half : words) {
      for (__m256i& word : half) word = _mm256_setzero_si256();
    }
    VectorGroup<W>(s, random.Spare, plan, words);
    alignas(32) std::uint32_t lanesOfWord[W][kBatchGroup];
    for (std::size_t w = 0; w < W; ++w) {
      for (std::size_t h = 0; h < kHalves; ++h) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanesOfWord[w] + 8 * h), words[h][w]);
      }
    }
    DrawWords<W> gameWords[kBatchGroup];
    for (std::size_t g = 0; g < kBatchGroup; ++g) {
      for (std::size_t w = 0; w < W; ++w) gameWords[g][w] = lanesOfWord[w][g];
    }
    FinishGroup<W>(gameWords, spots + first, drawn + first, catches + first);
  }
  for (std::size_t k = 0; k < 4; ++k) _mm256_store_si256(lanes + k, s[k]);
}

bool VectorSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt");
}
#else
template <std::size_t W>
constexpr BatchKernel VectorKernel = &PortableKernel<W>;
bool VectorSupported() { return false; }
#endif

// A variant's kernels for masks of 1 .. 4 words.
using BatchKernels = std::array<BatchKernel, 4>;

constexpr BatchKernels kPortableKernels = {&PortableKernel<1>, &PortableKernel<2>,
                                           &PortableKernel<3>, &PortableKernel<4>};
constexpr BatchKernels kVectorKernels = {&VectorKernel<1>, &VectorKernel<2>, &VectorKernel<3>,
                                         &VectorKernel<4>};

const BatchKernels* KernelsOf(BatchVariant variant) {
  if (variant == BatchVariant::Portable || !BatchVectorSupported()) return &kPortableKernels;
  return &kVectorKernels;
}

// Null until the first call or selection picks a variant.
constinit std::atomic<const BatchKernels*> chosenKernels{nullptr};

const BatchKernels& ChosenKernels() {
  const BatchKernels* kernels = chosenKernels.load(std::memory_order_relaxed);
  if (kernels == nullptr) {
    // Threads that race here store the same variant.
    kernels = KernelsOf(BatchVariant::Automatic);
    chosenKernels.store(kernels, std::memory_order_relaxed);
  }
  return *kernels;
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
  const BatchKernel kernel = ChosenKernels()[static_cast<std::size_t>(pool - 1) / 32];
  // A run calls this for every stretch of games with the same setup: each
  // thread keeps its latest plan.
  struct CachedPlan {
    std::int32_t Pool = 0, Draw = 0;
    std::uint32_t MinimumThreshold = 0;
    FloydPlan Plan{};
  };
  thread_local CachedPlan cached;
  if (cached.Pool != pool || cached.Draw != draw || cached.MinimumThreshold != minimumThreshold) {
    cached = {pool, draw, minimumThreshold, PlanFor(pool, draw, minimumThreshold)};
  }
  kernel(random, cached.Plan, groups, spots, drawn, catches);
}

}  // namespace quindo
