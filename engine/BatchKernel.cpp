#include "engine/BatchKernel.h"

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

// One step of Floyd's sampling: the draw has j numbers of 0 .. j - 1 and
// takes a value t of 0 .. j; t joins it unless present, j otherwise.
struct FloydStep {
  std::uint32_t Bound;      // j + 1
  std::uint32_t Threshold;  // products whose low half is below it are drawn again
  std::uint64_t LowBitOfJ;  // bit j of the mask, split into its two words
  std::uint64_t HighBitOfJ;
};

struct FloydSteps {
  FloydStep Step[128];
  std::int32_t Count;
};

// The least threshold at or above minimum congruent to 2^32 modulo bound,
// and at most 2^32 - bound: the 2^32 - threshold accepted low halves then
// fall evenly on the bound's results.
std::uint32_t RejectionThreshold(std::uint32_t bound, std::uint32_t minimum) {
  const std::uint64_t least = static_cast<std::uint32_t>(-bound) % bound;
  if (minimum <= least) return static_cast<std::uint32_t>(least);
  const std::uint64_t limit = (std::uint64_t{1} << 32) - bound;
  std::uint64_t threshold = least + (minimum - least + bound - 1) / bound * bound;
  while (threshold > limit) threshold -= bound;
  return static_cast<std::uint32_t>(threshold);
}

FloydSteps StepsFor(std::int32_t pool, std::int32_t draw, std::uint32_t minimumThreshold) {
  FloydSteps steps{};
  steps.Count = draw;
  for (std::int32_t i = 0; i < draw; ++i) {
    const auto j = static_cast<std::uint32_t>(pool - draw + i);
    FloydStep& step = steps.Step[i];
    step.Bound = j + 1;
    step.Threshold = RejectionThreshold(j + 1, minimumThreshold);
    step.LowBitOfJ = j < 64 ? std::uint64_t{1} << j : 0;
    step.HighBitOfJ = j < 64 ? 0 : std::uint64_t{1} << (j - 64);
  }
  return steps;
}

// The product of an accepted 32-bit value and the bound, from the spare source.
std::uint64_t AcceptedProduct(RandomSource& spare, const FloydStep& step) {
  std::uint64_t product = 0;
  do {
    product = std::uint64_t{spare.Next32()} * step.Bound;
  } while (static_cast<std::uint32_t>(product) < step.Threshold);
  return product;
}

// Products of a group's games in game order; the rejected ones drawn again.
void RedrawRejected(std::uint64_t (&products)[kBatchGroup], RandomSource& spare,
                    const FloydStep& step) {
  for (std::uint64_t& product : products) {
    if (static_cast<std::uint32_t>(product) < step.Threshold) product = AcceptedProduct(spare, step);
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

using GroupKernel = void (*)(BatchRandom&, const FloydSteps&, const NumberMask*, NumberMask*,
                             std::uint8_t*);

// Games 0 .. 3 take the low halves of a step's four outputs, games 4 .. 7
// the high halves.
void PortableGroup(BatchRandom& random, const FloydSteps& steps, const NumberMask* spots,
                   NumberMask* drawn, std::uint8_t* catches) {
  NumberMask mask[kBatchGroup] = {};
  for (std::int32_t i = 0; i < steps.Count; ++i) {
    const FloydStep& step = steps.Step[i];
    std::uint64_t out[4];
    NextLanes(random.Lanes, out);
    std::uint64_t products[kBatchGroup];
    for (std::size_t l = 0; l < 4; ++l) {
      products[l] = (out[l] & 0xffffffffu) * step.Bound;
      products[4 + l] = (out[l] >> 32) * step.Bound;
    }
    RedrawRejected(products, random.Spare, step);
    for (std::size_t g = 0; g < kBatchGroup; ++g) {
      NumberMask& m = mask[g];
      const auto t = static_cast<std::int32_t>(products[g] >> 32);
      if (m.Has(t + 1)) {
        m.Low |= step.LowBitOfJ;
        m.High |= step.HighBitOfJ;
      } else {
        m.Add(t + 1);
      }
    }
  }
  for (std::size_t g = 0; g < kBatchGroup; ++g) {
    drawn[g] = mask[g];
    catches[g] = static_cast<std::uint8_t>(__builtin_popcountll(mask[g].Low & spots[g].Low) +
                                           __builtin_popcountll(mask[g].High & spots[g].High));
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

QUINDO_AVX2 __m256i NextLanesVector(__m256i& s0, __m256i& s1, __m256i& s2, __m256i& s3) {
  const __m256i result = TimesPowerPlusOne<3>(RotlLanes<7>(TimesPowerPlusOne<2>(s1)));
  const __m256i t = _mm256_slli_epi64(s1, 17);
  s2 = _mm256_xor_si256(s2, s0);
  s3 = _mm256_xor_si256(s3, s1);
  s1 = _mm256_xor_si256(s1, s2);
  s0 = _mm256_xor_si256(s0, s3);
  s2 = _mm256_xor_si256(s2, t);
  s3 = RotlLanes<45>(s3);
  return result;
}

// Lanes of b where mask is all ones, of a where it is zero.
QUINDO_AVX2 __m256i Blend(__m256i a, __m256i b, __m256i mask) {
  return _mm256_castpd_si256(_mm256_blendv_pd(_mm256_castsi256_pd(a), _mm256_castsi256_pd(b),
                                              _mm256_castsi256_pd(mask)));
}

// Whether the low half of a product in first or second is below threshold
// (unsigned, in each 32-bit lane).
QUINDO_AVX2 bool AnyRejected(__m256i first, __m256i second, __m256i threshold) {
  const __m256i lowHalves = _mm256_blend_epi32(first, _mm256_slli_epi64(second, 32), 0xaa);
  const __m256i accepted = _mm256_cmpeq_epi32(_mm256_max_epu32(lowHalves, threshold), lowHalves);
  return !_mm256_testc_si256(accepted, _mm256_set1_epi32(-1));
}

// Floyd's insertion for four games whose values t are in the lanes of t.
QUINDO_AVX2 void InsertLanes(__m256i& low, __m256i& high, __m256i t, __m256i lowBitOfJ,
                             __m256i highBitOfJ) {
  const __m256i one = _mm256_set1_epi64x(1);
  // Shifts of 64 and more give 0, t - 64 wraps to such a count for t < 64.
  const __m256i lowBit = _mm256_sllv_epi64(one, t);
  const __m256i highBit = _mm256_sllv_epi64(one, _mm256_sub_epi64(t, _mm256_set1_epi64x(64)));
  const __m256i shared =
      _mm256_or_si256(_mm256_and_si256(low, lowBit), _mm256_and_si256(high, highBit));
  const __m256i absent = _mm256_cmpeq_epi64(shared, _mm256_setzero_si256());
  low = _mm256_or_si256(low, Blend(lowBitOfJ, lowBit, absent));
  high = _mm256_or_si256(high, Blend(highBitOfJ, highBit, absent));
}

[[gnu::target("avx,avx2,bmi,bmi2,popcnt")]] void VectorGroup(BatchRandom& random,
                                                             const FloydSteps& steps,
                                                             const NumberMask* spots,
                                                             NumberMask* drawn,
                                                             std::uint8_t* catches) {
  auto* lanes = reinterpret_cast<__m256i*>(random.Lanes);
  __m256i s0 = _mm256_load_si256(lanes + 0);
  __m256i s1 = _mm256_load_si256(lanes + 1);
  __m256i s2 = _mm256_load_si256(lanes + 2);
  __m256i s3 = _mm256_load_si256(lanes + 3);
  // Games 0 .. 3 and 4 .. 7.
  __m256i lowA = _mm256_setzero_si256();
  __m256i highA = _mm256_setzero_si256();
  __m256i lowB = _mm256_setzero_si256();
  __m256i highB = _mm256_setzero_si256();
  for (std::int32_t i = 0; i < steps.Count; ++i) {
    const FloydStep& step = steps.Step[i];
    const __m256i bound = _mm256_set1_epi64x(step.Bound);
    const __m256i threshold = _mm256_set1_epi32(static_cast<int>(step.Threshold));
    const __m256i x = NextLanesVector(s0, s1, s2, s3);
    __m256i first = _mm256_mul_epu32(x, bound);
    __m256i second = _mm256_mul_epu32(_mm256_srli_epi64(x, 32), bound);
    if (AnyRejected(first, second, threshold)) [[unlikely]] {
      alignas(32) std::uint64_t products[kBatchGroup];
      _mm256_store_si256(reinterpret_cast<__m256i*>(products), first);
      _mm256_store_si256(reinterpret_cast<__m256i*>(products + 4), second);
      RedrawRejected(products, random.Spare, step);
      first = _mm256_load_si256(reinterpret_cast<const __m256i*>(products));
      second = _mm256_load_si256(reinterpret_cast<const __m256i*>(products + 4));
    }
    const __m256i lowBitOfJ = _mm256_set1_epi64x(static_cast<long long>(step.LowBitOfJ));
    const __m256i highBitOfJ = _mm256_set1_epi64x(static_cast<long long>(step.HighBitOfJ));
    InsertLanes(lowA, highA, _mm256_srli_epi64(first, 32), lowBitOfJ, highBitOfJ);
    InsertLanes(lowB, highB, _mm256_srli_epi64(second, 32), lowBitOfJ, highBitOfJ);
  }
  _mm256_store_si256(lanes + 0, s0);
  _mm256_store_si256(lanes + 1, s1);
  _mm256_store_si256(lanes + 2, s2);
  _mm256_store_si256(lanes + 3, s3);
  alignas(32) std::uint64_t lowWords[kBatchGroup];
  alignas(32) std::uint64_t highWords[kBatchGroup];
  _mm256_store_si256(reinterpret_cast<__m256i*>(lowWords), lowA);
  _mm256_store_si256(reinterpret_cast<__m256i*>(lowWords + 4), lowB);
  _mm256_store_si256(reinterpret_cast<__m256i*>(highWords), highA);
  _mm256_store_si256(reinterpret_cast<__m256i*>(highWords + 4), highB);
  for (std::size_t g = 0; g < kBatchGroup; ++g) {
    drawn[g] = {lowWords[g], highWords[g]};
    catches[g] = static_cast<std::uint8_t>(__builtin_popcountll(lowWords[g] & spots[g].Low) +
                                           __builtin_popcountll(highWords[g] & spots[g].High));
  }
}

bool VectorSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt");
}
#else
constexpr GroupKernel VectorGroup = &PortableGroup;
bool VectorSupported() { return false; }
#endif

GroupKernel KernelOf(BatchVariant variant) {
  if (variant == BatchVariant::Portable || !BatchVectorSupported()) return &PortableGroup;
  return &VectorGroup;
}

// Null until the first call or selection picks a variant.
constinit std::atomic<GroupKernel> chosenKernel{nullptr};

GroupKernel ChosenKernel() {
  GroupKernel kernel = chosenKernel.load(std::memory_order_relaxed);
  if (kernel == nullptr) {
    // Threads that race here store the same variant.
    kernel = KernelOf(BatchVariant::Automatic);
    chosenKernel.store(kernel, std::memory_order_relaxed);
  }
  return kernel;
}

}  // namespace

bool BatchVectorSupported() {
  static const bool supported = VectorSupported();
  return supported;
}

void SelectBatchVariant(BatchVariant variant) {
  chosenKernel.store(KernelOf(variant), std::memory_order_relaxed);
}

void PlayBatchGroups(BatchRandom& random, std::int32_t pool, std::int32_t draw, std::size_t groups,
                     const NumberMask* spots, NumberMask* drawn, std::uint8_t* catches,
                     std::uint32_t minimumThreshold) {
  const GroupKernel kernel = ChosenKernel();
  const FloydSteps steps = StepsFor(pool, draw, minimumThreshold);
  for (std::size_t g = 0; g < groups * kBatchGroup; g += kBatchGroup) {
    kernel(random, steps, spots + g, drawn + g, catches + g);
  }
}

}  // namespace quindo
