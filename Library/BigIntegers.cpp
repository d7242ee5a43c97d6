#include "Library/BigIntegers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "Library/Hooks.h"
#include "Library/Random.h"

namespace {

using Word = std::int64_t;

constexpr std::int32_t kMinBase = 10;
constexpr std::int32_t kMaxBase = 1000000;
constexpr std::int32_t kStartupBase = 100000;
constexpr std::size_t kPoolSize = 20;
// The multiplications store an accumulator unreduced while it stays below
// 2^48 and reduce it only once it reaches that bound.
constexpr Word kLazyCarryLimit = Word{1} << 48;
// A multiplier at or above 2^32 would overflow the in-place word loop.
constexpr std::uint64_t kSmallMultiplierLimit = std::uint64_t{1} << 32;
constexpr std::int64_t kFactorialLimit = 2147483647;

constinit std::int32_t gCurrentBase = 1000;
constinit std::int32_t gCurrentDigitsPerWord = 3;
constinit std::vector<std::unique_ptr<TInteger>> gScratchpad;
constinit std::int32_t gScratchInUse = 0;
// Entries that were still taken when the base changed: no longer part of the
// pool, kept alive so that their holders' references stay valid.
constinit std::vector<std::unique_ptr<TInteger>> gRetired;
constinit bool gStarted = false;

// Runs f with the word base as its argument: for the program's base 10^6 a
// compile-time constant, so that the divisions by the base in the word loops
// compile to multiplications. The base is unsigned because those loops divide
// non-negative values only, and unsigned division is the cheaper one.
template <class F>
decltype(auto) WithWordBase(Word base, F&& f) {
  if (base == kMaxBase) return f(std::integral_constant<std::uint64_t, kMaxBase>{});
  return f(static_cast<std::uint64_t>(base));
}

std::uint64_t Magnitude(std::int64_t v) {
  const auto bits = static_cast<std::uint64_t>(v);
  return v < 0 ? 0 - bits : bits;
}

std::int32_t SignOf(std::int64_t v) { return (v > 0) - (v < 0); }

constexpr std::array<Word, 19> kPowersOfTen = [] {
  std::array<Word, 19> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// Decimal digits of a non-negative word; 0 for 0. The bit length gives the
// count or one more than it (1233 / 4096 is just above log10 2).
std::int32_t DecimalDigitsOf(Word w) {
  if (w <= 0) return 0;
  const auto guess = static_cast<std::int32_t>((std::bit_width(static_cast<std::uint64_t>(w)) * 1233) >> 12);
  return guess + (w >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// Stores accumulator t into word by the lazy carry rule and returns the
// carry into the next word.
Word StoreLazily(Word& word, Word t, Word base) {
  if (t < kLazyCarryLimit) {
    word = t;
    return 0;
  }
  const Word carry = t / base;
  word = t - carry * base;
  return carry;
}

// Brings every word but the last into 0 .. base - 1; the last receives the
// final carry.
void PropagateCarries(TDigits& words, Word wordBase) {
  words.back() = WithWordBase(wordBase, [&words](auto base) {
    Word carry = 0;
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
      const Word t = words[k] + carry;
      carry = t / base;
      words[k] = t - carry * base;
    }
    return carry;
  });
}

// Divides the words of source by m from the top down, storing the quotient
// words into quotient when given, and returns the remainder.
Word DivideWordsBySmall(const TDigits& source, TDigits* quotient, Word m, Word base) {
  Word r = 0;
  for (std::size_t i = source.size(); i-- > 0;) {
    const Word t = r * base + source[i];
    const Word q = t / m;
    r = t - q * m;
    if (quotient) (*quotient)[i] = q;
  }
  return r;
}

// --- Column products at base 10^6 ---
//
// At base 10^6 a word product is below 2^40, and a column of at most
// kMaxColumnWords of them stays below 10^15 < 2^53: every partial sum of a
// column is an integer that a double holds exactly, whether the multiply-adds
// are fused or not. The products therefore accumulate in double lanes, eight
// rows at a time, and one carry pass at the end turns the columns into words.
//
// A product whose low words are dropped (a big float's cut) needs only the
// columns from just below the first kept word, plus the carry that the
// columns further down send into the kept part. That carry is bounded: the
// columns below `from` add less than `shorter` * base to the value of the
// words from `from` up (`shorter` being the word count of the shorter
// operand). So with two guard words below the kept part, whose upper one is at
// most base - 1 - shorter, that addition cannot reach the kept part, and the
// kept words are exactly those of the full product. Otherwise the full product
// is computed.

constexpr Word kColumnBase = kMaxBase;
constexpr std::size_t kMaxColumnWords = 1000;
constexpr std::size_t kGuardWords = 2;
constexpr std::size_t kLaneCount = 4;
constexpr std::size_t kRowBlock = 8;
// Zero partners below and above the partner words, so that every lane of
// every row of a block reads inside the buffer.
constexpr std::size_t kPartnerPadding = kRowBlock;

using Lanes = double __attribute__((vector_size(kLaneCount * sizeof(double))));
// The same lanes read and written at any double's address. Clang keeps the
// smaller alignment only as a typedef of the vector type, and only through
// pointers (not references): otherwise it loads and stores as if the address
// were 32-byte aligned.
typedef Lanes LanesAtDouble __attribute__((aligned(alignof(double)), may_alias));
static_assert(alignof(LanesAtDouble) == alignof(double));

const LanesAtDouble* LanesAt(const double* p) { return reinterpret_cast<const LanesAtDouble*>(p); }

LanesAtDouble* LanesAt(double* p) { return reinterpret_cast<LanesAtDouble*>(p); }

std::size_t RoundUp(std::size_t n, std::size_t step) { return (n + step - 1) / step * step; }

// round(v) for |v| < 2^51, by the addition of 1.5 * 2^52, after which the
// unit is the last place.
constexpr double kRoundingShift = 0x1.8p52;
// floor(x / 10^6) for integers 0 <= x < 10^15 is round(x * 10^-6 + kFloorOffset):
// (x + 1/2) / 10^6 - 1/2 lies at least 5 * 10^-7 from an integer, and the
// rounding errors of the two operations stay below 3 * 10^-7.
constexpr double kInverseBase = 1e-6;
constexpr double kFloorOffset = 0.5e-6 - 0.5;

void FloorByBase(const Lanes& x, Lanes& floor) {
  floor = (x * kInverseBase + kFloorOffset + kRoundingShift) - kRoundingShift;
}

// 2^52 as a double and as its bit pattern: for an integer 0 <= x < 2^52
// the bits of x + 2^52 are those of 2^52 plus x.
constexpr double kIntegerShift = 0x1p52;
constexpr std::int64_t kIntegerShiftBits = std::int64_t{0x433} << 52;

using WordLanes = std::int64_t __attribute__((vector_size(kLaneCount * sizeof(std::int64_t))));
typedef WordLanes WordLanesAtWord __attribute__((aligned(alignof(std::int64_t)), may_alias));
static_assert(alignof(WordLanesAtWord) == alignof(std::int64_t));

struct TColumnBuffers {
  std::vector<double> Partners;
  std::vector<double> Columns;
  // The carried words, guard words included.
  TDigits Carried;
};

TColumnBuffers& ColumnBuffers() {
  static TColumnBuffers buffers;
  return buffers;
}

WordLanesAtWord* WordLanesAt(Word* p) { return reinterpret_cast<WordLanesAtWord*>(p); }

const WordLanesAtWord* WordLanesAt(const Word* p) {
  return reinterpret_cast<const WordLanesAtWord*>(p);
}

// Words of 0 .. 2^52 - 1 as doubles and back, through the bits of x + 2^52.
// (Lanes go by reference: a 256-bit vector by value would change the ABI
// between the two variants of a kernel.)
[[gnu::always_inline]] inline void WordsToLanes(const Word* words, Lanes& values) {
  const WordLanes shifted = *WordLanesAt(words) + kIntegerShiftBits;
  std::memcpy(&values, &shifted, sizeof values);
  values -= kIntegerShift;
}

[[gnu::always_inline]] inline void LanesToWords(const Lanes& values, WordLanes& words) {
  const Lanes shifted = values + kIntegerShift;
  std::memcpy(&words, &shifted, sizeof words);
  words -= kIntegerShiftBits;
}

// A mask that starts at -1 in every lane and takes `mask &= word - limit`
// for each word stays negative while every word is below the limit.
[[gnu::always_inline]] inline bool SomeWordReachedLimit(const WordLanes& belowLimit) {
  return (belowLimit[0] & belowLimit[1] & belowLimit[2] & belowLimit[3]) >= 0;
}

// --- The lane kernels and their dispatch ---
//
// Each kernel below is written once, always inlined, and compiled twice by
// TLaneKernel: for processors with AVX2 and FMA, and for the baseline. Its
// first call picks the variant the processor runs. (The pick is not an ifunc:
// ifunc resolvers run while the program is being loaded, before the
// sanitizers' runtimes are set up, and ThreadSanitizer dies in them.)
//
// The kernels pass carries between neighbouring words with
// __builtin_shufflevector(before, now, 3, 4, 5, 6): lane l of the result is
// lane l - 1 of now, lane 0 the last lane of before (indices 2, 3, 4, 5 reach
// two words down).

#if defined(__x86_64__)
#define QUINDO_WIDE_LANES [[gnu::target("avx,avx2,fma,bmi,bmi2,popcnt")]]
bool WideLanesSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") &&
         __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
         __builtin_cpu_supports("popcnt");
}
#else
#define QUINDO_WIDE_LANES
bool WideLanesSupported() { return false; }
#endif

template <auto Kernel>
struct TLaneKernel;

template <class Result, class... Args, Result (*Kernel)(Args...)>
struct TLaneKernel<Kernel> {
  using Variant = Result (*)(Args...);
  QUINDO_WIDE_LANES static Result Wide(Args... args) { return Kernel(args...); }
  static Result Baseline(Args... args) { return Kernel(args...); }
  // The first call, from any thread, stores the variant for the later ones:
  // they cost one load and an indirect call, as an ifunc does. Threads that
  // race here store the same variant.
  static Result Choose(Args... args) {
    const Variant variant = WideLanesSupported() ? &Wide : &Baseline;
    Chosen.store(variant, std::memory_order_relaxed);
    return variant(args...);
  }
  static inline constinit std::atomic<Variant> Chosen{&Choose};
  static Result Call(Args... args) { return Chosen.load(std::memory_order_relaxed)(args...); }
};

// values[k] := words[k] for words of 0 .. 2^52 - 1, k < count.
[[gnu::always_inline]] inline void ConvertToDoublesKernel(
    const Word* words, std::size_t count, double* values) {
  std::size_t k = 0;
  for (; k + kLaneCount <= count; k += kLaneCount) {
    Lanes value;
    WordsToLanes(words + k, value);
    *LanesAt(values + k) = value;
  }
  for (; k < count; ++k) values[k] = static_cast<double>(words[k]);
}
constexpr auto ConvertToDoubles = &TLaneKernel<ConvertToDoublesKernel>::Call;

// target := zeros up to `size`, with the words as doubles from `offset` on.
void LoadColumnWords(const TDigits& words, std::size_t offset, std::size_t size,
                     std::vector<double>& target) {
  target.resize(size);
  const auto begin = target.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(offset + words.size());
  std::fill(begin, begin + static_cast<std::ptrdiff_t>(offset), 0.0);
  ConvertToDoubles(words.data(), words.size(), target.data() + offset);
  std::fill(end, target.end(), 0.0);
}

// The first multiple of four from which the lanes of a block at row i0
// reach column `from`.
std::size_t FirstLanes(std::size_t from, std::size_t i0) {
  return from > i0 ? (from - i0) / kLaneCount * kLaneCount : 0;
}

// The eight rows of a block, each in all lanes.
using TBlockRows = std::array<Lanes, kRowBlock>;

// block[r] := factor * words[r] in all lanes, zero from r = count on.
[[gnu::always_inline]] inline void BroadcastRows(const Word* words, std::size_t count, double factor,
                                                 TBlockRows& block) {
  for (std::size_t r = 0; r < kRowBlock; ++r) {
    block[r] = Lanes{} + (r < count ? factor * static_cast<double>(words[r]) : 0.0);
  }
}

// row[j] += sum over r < 8 of block[r] * partners[j - r], for j from `first`
// to `end` in steps of four.
[[gnu::always_inline]] inline void AccumulateLanes(const TBlockRows& block, const double* partners,
                                                   std::size_t first, std::size_t end, double* row) {
  for (std::size_t j = first; j < end; j += kLaneCount) {
    const double* b = partners + j;
    *LanesAt(row + j) += block[0] * *LanesAt(b) + block[1] * *LanesAt(b - 1) +
                         block[2] * *LanesAt(b - 2) + block[3] * *LanesAt(b - 3) +
                         block[4] * *LanesAt(b - 4) + block[5] * *LanesAt(b - 5) +
                         block[6] * *LanesAt(b - 6) + block[7] * *LanesAt(b - 7);
  }
}

// The weight of the term of row i0 + r and partner i0 + 4s + l - r in lane
// l of the s-th lane step of a square's block: 1 for a partner above the
// row, 1/2 for the row itself (the rows hold twice the words), 0 below. From
// the fourth step on every partner is above.
constexpr std::size_t kMaskedSteps = 4;
using TSquareMasks = std::array<std::array<std::array<double, kLaneCount>, kRowBlock>, kMaskedSteps>;
constexpr TSquareMasks kSquareMasks = [] {
  TSquareMasks masks{};
  for (std::size_t step = 0; step < kMaskedSteps; ++step) {
    for (std::size_t r = 0; r < kRowBlock; ++r) {
      for (std::size_t l = 0; l < kLaneCount; ++l) {
        const std::size_t offset = kLaneCount * step + l;
        masks[step][r][l] = offset > 2 * r ? 1.0 : offset == 2 * r ? 0.5 : 0.0;
      }
    }
  }
  return masks;
}();

// For every block of eight rows at i0, columns[i0 + j] += sum over r < 8 of
// row i0 + r * partners[j - r], for the j from the one that first reaches
// column `from` up to partnerEnd (a multiple of four); the rows are the words
// times rowFactor, zero beyond rowCount. For a square (rows 2 a, partners a)
// only the partners from the block's own first row on count, weighted by
// kSquareMasks over the first four lane steps.
[[gnu::always_inline]] inline void AccumulateRowsKernel(
    const Word* rows, std::size_t rowCount, double rowFactor, const double* partners,
    std::size_t partnerEnd, std::size_t from, bool square, double* columns) {
  TBlockRows block;
  for (std::size_t i0 = 0; i0 < rowCount; i0 += kRowBlock) {
    BroadcastRows(rows + i0, rowCount - i0, rowFactor, block);
    double* row = columns + i0;
    std::size_t j = FirstLanes(from, i0);
    if (square) {
      for (j = std::max(j, i0); j < std::min(i0 + kMaskedSteps * kLaneCount, partnerEnd);
           j += kLaneCount) {
        const auto& mask = kSquareMasks[(j - i0) / kLaneCount];
        const double* b = partners + j;
        Lanes sum{};
        for (std::size_t r = 0; r < kRowBlock; ++r) {
          sum += block[r] * *LanesAt(mask[r].data()) * *LanesAt(b - r);
        }
        *LanesAt(row + j) += sum;
      }
    }
    AccumulateLanes(block, partners, j, partnerEnd, row);
  }
}
constexpr auto AccumulateRows = &TLaneKernel<AccumulateRowsKernel>::Call;

// words[k] := word k of the columns carried, for k < count (a multiple of
// four), from the first column on and with no carry coming into it; except
// that a word may still be B or B + 1, when the result is true. The columns
// hold zeros from count on.
[[gnu::always_inline]] inline bool CarryIntoWordsKernel(
    const double* columns, std::size_t count, Word* words) {
  // Each column is low + middle * B + high * B^2 on its own; the middle part
  // goes to the next word, the high part to the one after. The three add up
  // to less than 3 B: a carry of 0, 1 or 2 into the next word, which then
  // holds at most B + 1.
  constexpr auto base = static_cast<double>(kColumnBase);
  Lanes middle{}, high{}, carry{};
  // Negative in every lane while every word is below B.
  WordLanes belowBase = WordLanes{} - 1;
  for (std::size_t k = 0; k < count; k += kLaneCount) {
    const Lanes x = *LanesAt(columns + k);
    Lanes q, h, c;
    FloorByBase(x, q);
    FloorByBase(q, h);
    const Lanes m = q - h * base;
    const Lanes sum = (x - q * base) + __builtin_shufflevector(middle, m, 3, 4, 5, 6) +
                      __builtin_shufflevector(high, h, 2, 3, 4, 5);
    FloorByBase(sum, c);
    WordLanes bits;
    LanesToWords((sum - c * base) + __builtin_shufflevector(carry, c, 3, 4, 5, 6), bits);
    *WordLanesAt(words + k) = bits;
    belowBase &= bits - kColumnBase;
    middle = m;
    high = h;
    carry = c;
  }
  return SomeWordReachedLimit(belowBase);
}
constexpr auto CarryIntoWords = &TLaneKernel<CarryIntoWordsKernel>::Call;

// words := the columns from `from` to `to` carried, without their words
// below `drop`. False when the guard words leave the carry from below `from`
// undecided; words is then unchanged.
bool CarryColumns(std::size_t from, std::size_t to, std::size_t drop, std::size_t shorter,
                  TDigits& words) {
  TDigits& carried = ColumnBuffers().Carried;
  const std::size_t count = RoundUp(to - from, kLaneCount);
  carried.resize(count);
  if (CarryIntoWords(ColumnBuffers().Columns.data() + from, count, carried.data())) {
    // The last carries, of 0 or 1, are rare and run short.
    for (std::size_t k = 0; k + 1 < count; ++k) {
      if (carried[k] >= kColumnBase) {
        carried[k] -= kColumnBase;
        carried[k + 1] += 1;
      }
    }
  }
  const std::size_t guard = drop - from;
  if (from > 0 && carried[guard - 1] > kColumnBase - 1 - static_cast<Word>(shorter)) return false;
  words.assign(carried.begin() + static_cast<std::ptrdiff_t>(guard),
               carried.begin() + static_cast<std::ptrdiff_t>(to - from));
  return true;
}

std::size_t FirstColumn(std::size_t drop) { return drop > kGuardWords ? drop - kGuardWords : 0; }

// Columns for the words from `from` on: zeros from the first column that
// the lanes of any block reach, the lanes beyond the last word included.
void ClearColumns(std::size_t from, std::size_t size) {
  std::vector<double>& columns = ColumnBuffers().Columns;
  columns.resize(size);
  const std::size_t first = from / kLaneCount * kLaneCount;
  std::fill(columns.begin() + static_cast<std::ptrdiff_t>(first), columns.end(), 0.0);
}

// words := floor(a * b / B^drop) for magnitudes at base 10^6, with the
// shorter of a and b at most kMaxColumnWords long. a and b may be words,
// which is written only once the kept words are known.
void ColumnProduct(const TDigits& a, const TDigits& b, std::size_t drop, TDigits& words) {
  const TDigits& rows = a.size() <= b.size() ? a : b;
  const TDigits& partners = &rows == &a ? b : a;
  const std::size_t shorter = rows.size();
  const std::size_t to = a.size() + b.size();
  TColumnBuffers& buffers = ColumnBuffers();
  const std::size_t partnerEnd = RoundUp(partners.size() + kRowBlock - 1, kLaneCount);
  LoadColumnWords(partners, kPartnerPadding, kPartnerPadding + partnerEnd + kLaneCount,
                  buffers.Partners);
  for (std::size_t from = FirstColumn(drop);; from = 0) {
    ClearColumns(from, RoundUp(shorter, kRowBlock) + partnerEnd + kLaneCount);
    AccumulateRows(rows.data(), shorter, 1.0, buffers.Partners.data() + kPartnerPadding, partnerEnd,
                   from, false, buffers.Columns.data());
    if (CarryColumns(from, to, drop, shorter, words)) return;
  }
}

// words := floor(a^2 / B^drop) for a magnitude at base 10^6 of at most
// kMaxColumnWords words: each cross product once, doubled, then the
// squares. a may be words.
void ColumnSquare(const TDigits& a, std::size_t drop, TDigits& words) {
  const std::size_t n = a.size();
  const std::size_t to = 2 * n;
  TColumnBuffers& buffers = ColumnBuffers();
  const std::size_t partnerEnd = RoundUp(n + kRowBlock - 1, kLaneCount);
  LoadColumnWords(a, kPartnerPadding, kPartnerPadding + partnerEnd + kLaneCount, buffers.Partners);
  for (std::size_t from = FirstColumn(drop);; from = 0) {
    ClearColumns(from, RoundUp(n, kRowBlock) + partnerEnd + kLaneCount);
    AccumulateRows(a.data(), n, 2.0, buffers.Partners.data() + kPartnerPadding, partnerEnd, from,
                   true, buffers.Columns.data());
    if (CarryColumns(from, to, drop, n, words)) return;
  }
}

// out[k] := word k of source * factor for 0 <= factor < 10^6, k < count
// (a multiple of four), as MultiplyWordsBySmall does it, except that a word
// may still be B, when `full` is set. Returns the carry into word count.
[[gnu::always_inline]] inline Word ScaleWordsInLanesKernel(
    const Word* source, std::size_t count, Word factor, Word* out, bool& full) {
  constexpr auto base = static_cast<double>(kColumnBase);
  const Lanes scale = Lanes{} + static_cast<double>(factor);
  Lanes high{}, carry{};
  // Negative in every lane while every word is below B.
  WordLanes belowBase = WordLanes{} - 1;
  for (std::size_t k = 0; k < count; k += kLaneCount) {
    Lanes words;
    WordsToLanes(source + k, words);
    const Lanes p = words * scale;
    Lanes q, c;
    FloorByBase(p, q);
    const Lanes sum = (p - q * base) + __builtin_shufflevector(high, q, 3, 4, 5, 6);
    FloorByBase(sum, c);
    WordLanes bits;
    LanesToWords((sum - c * base) + __builtin_shufflevector(carry, c, 3, 4, 5, 6), bits);
    *WordLanesAt(out + k) = bits;
    belowBase &= bits - kColumnBase;
    high = q;
    carry = c;
  }
  full = SomeWordReachedLimit(belowBase);
  return static_cast<Word>(high[3] + carry[3]);
}
constexpr auto ScaleWordsInLanes = &TLaneKernel<ScaleWordsInLanesKernel>::Call;

// out[i] := word i of source * factor for 0 <= factor < base, returning the
// carry out of the top word (below base); out may be source. Each word
// product splits into its two words on its own, off the carry chain: the low
// part, the high part of the product below and the carry add up to less than
// 2 base, so the carry is 0 or 1.
// At base 10^6 the whole groups of four words go through ScaleWordsInLanes.
template <class BaseValue>
Word MultiplyWordsBySmall(const Word* source, std::size_t n, Word factor, Word* out, BaseValue base) {
  const auto b = static_cast<Word>(base);
  std::size_t i = 0;
  Word high = 0;
  if constexpr (!std::is_same_v<BaseValue, std::uint64_t>) {
    i = n / kLaneCount * kLaneCount;
    bool full = false;
    high = ScaleWordsInLanes(source, i, factor, out, full);
    if (full) {
      // A word of B carries 1 into the next word; rarely and never far.
      for (std::size_t k = 0; k < i; ++k) {
        if (out[k] < b) continue;
        out[k] -= b;
        ++(k + 1 < i ? out[k + 1] : high);
      }
    }
  }
  Word carry = 0;
  for (; i < n; ++i) {
    const Word p = source[i] * factor;
    const auto q = static_cast<Word>(static_cast<std::uint64_t>(p) / base);
    const Word t = p - q * b + high + carry;
    carry = t >= b ? 1 : 0;
    out[i] = t - carry * b;
    high = q;
  }
  return high + carry;
}

// words[k] += other[k] with carries, for k < count (a multiple of four);
// returns the carry out of word count - 1. Each word's own carry, and the
// one it receives, come from comparisons; a received carry that fills a
// word up to base runs on, rarely and not far.
[[gnu::always_inline]] inline Word AddInLanesKernel(
    Word* words, const Word* other, std::size_t count, Word base) {
  WordLanes carry{};
  WordLanes belowBase = WordLanes{} - 1;
  for (std::size_t k = 0; k < count; k += kLaneCount) {
    const WordLanes sum = *WordLanesAt(words + k) + *WordLanesAt(other + k);
    const WordLanes over = sum >= base;  // -1 where the word carries
    const WordLanes word = sum - (over & base) - __builtin_shufflevector(carry, over, 3, 4, 5, 6);
    *WordLanesAt(words + k) = word;
    belowBase &= word - base;
    carry = over;
  }
  Word out = count > 0 ? -carry[3] : 0;
  if (SomeWordReachedLimit(belowBase)) {
    for (std::size_t k = 0; k < count; ++k) {
      if (words[k] < base) continue;
      words[k] -= base;
      ++(k + 1 < count ? words[k + 1] : out);
    }
  }
  return out;
}
constexpr auto AddInLanes = &TLaneKernel<AddInLanesKernel>::Call;

// big[k] -= small[k] with borrows, for k < count (a multiple of four);
// returns the borrow out of word count - 1. As in AddInLanes, a received
// borrow that meets a zero word runs on.
[[gnu::always_inline]] inline Word SubtractInLanesKernel(
    Word* big, const Word* small, std::size_t count, Word base) {
  WordLanes borrow{};
  WordLanes signs{};
  for (std::size_t k = 0; k < count; k += kLaneCount) {
    const WordLanes difference = *WordLanesAt(big + k) - *WordLanesAt(small + k);
    const WordLanes under = difference < 0;  // -1 where the word borrows
    const WordLanes word =
        difference + (under & base) + __builtin_shufflevector(borrow, under, 3, 4, 5, 6);
    *WordLanesAt(big + k) = word;
    signs |= word;
    borrow = under;
  }
  Word out = count > 0 ? -borrow[3] : 0;
  if ((signs[0] | signs[1] | signs[2] | signs[3]) < 0) {
    for (std::size_t k = 0; k < count; ++k) {
      if (big[k] >= 0) continue;
      big[k] += base;
      if (k + 1 < count) {
        --big[k + 1];
      } else {
        ++out;
      }
    }
  }
  return out;
}
constexpr auto SubtractInLanes = &TLaneKernel<SubtractInLanesKernel>::Call;

// big := big - small for magnitudes with big >= small: a borrow taken from
// a zero word leaves base - 1 there and moves on, as if it had been taken
// from the next non-zero word above. A borrow left over at the top means big
// was the smaller.
void SubtractWords(TDigits& big, const TDigits& small, Word base) {
  std::size_t i = small.size() / kLaneCount * kLaneCount;
  Word borrow = SubtractInLanes(big.data(), small.data(), i, base);
  for (; i < small.size(); ++i) {
    const Word t = big[i] - small[i] - borrow;
    borrow = t < 0 ? 1 : 0;
    big[i] = t + borrow * base;
  }
  for (; borrow != 0 && i < big.size(); ++i) {
    borrow = big[i] == 0 ? 1 : 0;
    big[i] += borrow * base - 1;
  }
  if (borrow != 0) quindo::ShowMessage("Subtract error");
}

std::string& Separator() {
  static std::string separator = ",";
  return separator;
}

TInteger& TakeScratchEntry() {
  if (static_cast<std::size_t>(gScratchInUse) == gScratchpad.size()) {
    gScratchpad.push_back(std::make_unique<TInteger>());
  }
  return *gScratchpad[static_cast<std::size_t>(gScratchInUse)];
}

}  // namespace

// --- Representation ----------------------------------------------------------

TInteger::TInteger() : Digits{0}, Base(gCurrentBase) {}

void TInteger::SetWordCount(std::int32_t n) { Digits.resize(static_cast<std::size_t>(n)); }

std::int32_t TInteger::WordCount() const { return static_cast<std::int32_t>(Digits.size()); }

std::int32_t TInteger::DigitsPerWord() const {
  if (Base == gCurrentBase) return gCurrentDigitsPerWord;
  std::int32_t count = 0;
  for (std::int32_t b = Base; b > 1; b /= 10) ++count;
  return count;
}

void TInteger::Normalize() {
  if (Digits.empty()) {
    SetToZero();
    return;
  }
  std::size_t h = Digits.size() - 1;
  while (h > 0 && Digits[h] == 0) --h;
  Digits.resize(h + 1);
  if (h == 0 && Digits[0] == 0) Sign = 0;
}

// --- Assignment, comparison and decimal text --------------------------------

void TInteger::SetToZero() {
  Digits.assign(1, 0);
  Sign = 0;
}

void TInteger::SetToOne() {
  Digits.assign(1, 1);
  Sign = 1;
}

bool TInteger::IsZero() const { return Sign == 0; }

void TInteger::SetFromInt64(std::int64_t v) {
  const auto base = static_cast<std::uint64_t>(Base);
  std::uint64_t m = Magnitude(v);
  Sign = SignOf(v);
  Digits.clear();
  do {
    Digits.push_back(static_cast<Word>(m % base));
    m /= base;
  } while (m != 0);
}

// SetFromInt64 already stores a magnitude below Base as a single word.
void TInteger::SetFromSmallInt64(std::int64_t v) { SetFromInt64(v); }

void TInteger::CopyFrom(const TInteger& source) {
  if (&source == this) return;
  if (source.Base != Base) {
    SetFromDecimalText(source.ToDecimalText(false));
    return;
  }
  Digits = source.Digits;
  Sign = source.Sign;
  Normalize();
}

void TInteger::SetFromDecimalText(std::string_view text) {
  Digits.assign(text.size() / static_cast<std::size_t>(DigitsPerWord()) + 1, 0);
  Sign = 1;
  std::size_t w = 0;
  Word acc = 0;
  Word place = 1;
  bool wordCompleted = false;
  for (auto c = text.rbegin(); c != text.rend(); ++c) {
    if (*c >= '0' && *c <= '9') {
      acc += (*c - '0') * place;
      place *= 10;
      // A word is stored once the digit after it has been added; that digit
      // stays in acc as the unit digit of the next word.
      if (place > Base) {
        Digits[w++] = acc % Base;
        acc /= Base;
        place = 10;
        wordCompleted = true;
      }
    } else if (*c == '-') {
      Sign = -1;
    }
  }
  Digits[w] = acc;
  if (!wordCompleted && acc == 0) Sign = 0;
  Normalize();
}

std::string TInteger::ToDecimalText(bool group) const {
  if (Digits.empty() || Sign == 0) return "0";
  const auto perWord = static_cast<std::size_t>(DigitsPerWord());
  const std::size_t top = Digits.size() - 1;
  const std::size_t length = static_cast<std::size_t>(DecimalDigitsOf(Digits[top])) + top * perWord;
  const std::size_t lead = Sign < 0 ? 1 : 0;

  std::string text(lead + length, '0');
  if (lead) text[0] = '-';
  std::size_t pos = text.size();
  for (std::size_t i = 0; i < top; ++i) {
    Word w = Digits[i];
    for (std::size_t k = 0; k < perWord; ++k, w /= 10) text[--pos] = static_cast<char>('0' + w % 10);
  }
  for (Word w = Digits[top]; w > 0; w /= 10) text[--pos] = static_cast<char>('0' + w % 10);

  if (!group || length <= 3) return text;
  const std::size_t separators = (length - 1) / 3;
  std::string grouped;
  grouped.reserve(text.size() + separators * Separator().size());
  grouped.append(text, 0, lead);
  // The first group takes the digits left over by the complete groups of three.
  std::size_t next = lead + length - separators * 3;
  grouped.append(text, lead, next - lead);
  for (; next < text.size(); next += 3) {
    grouped += Separator();
    grouped.append(text, next, 3);
  }
  return grouped;
}

std::int32_t TInteger::DecimalDigitCount() const {
  if (Digits.empty()) return 0;
  return (WordCount() - 1) * DigitsPerWord() + DecimalDigitsOf(Digits.back());
}

std::optional<std::int64_t> TInteger::TryToInt64() const {
  constexpr auto kLimit = static_cast<std::uint64_t>(INT64_MAX);
  const auto base = static_cast<std::uint64_t>(Base);
  std::uint64_t v = 0;
  for (std::size_t i = Digits.size(); i-- > 0;) {
    const auto word = static_cast<std::uint64_t>(Digits[i]);
    if (v > (kLimit - word) / base) return std::nullopt;
    v = v * base + word;
  }
  const auto value = static_cast<std::int64_t>(v);
  return Sign < 0 ? -value : value;
}

std::int32_t TInteger::CompareMagnitude(const TInteger& other) const {
  if (Sign == 0 && other.Sign == 0) return 0;
  if (Digits.size() != other.Digits.size()) return Digits.size() > other.Digits.size() ? 1 : -1;
  for (std::size_t i = Digits.size(); i-- > 0;) {
    if (Digits[i] != other.Digits[i]) return Digits[i] > other.Digits[i] ? 1 : -1;
  }
  return 0;
}

std::int32_t TInteger::CompareWithInt64(std::int64_t v) const {
  TInteger& value = AcquireScratchInt64(v);
  std::int32_t result = 0;
  if (Sign != value.Sign) {
    result = Sign < value.Sign ? -1 : 1;
  } else if (Sign != 0) {
    result = Sign < 0 ? -CompareMagnitude(value) : CompareMagnitude(value);
  }
  ReleaseScratch(value);
  return result;
}

// --- Addition and subtraction --------------------------------------------------

void TInteger::Add(const TInteger& other) {
  // Zero has Sign 0, so adding a non-zero number to zero, or zero to a
  // non-zero number, takes the subtraction, which handles it.
  if (Sign == other.Sign) {
    AddMagnitude(other);
  } else {
    SubtractMagnitude(other);
  }
}

void TInteger::AddMagnitude(const TInteger& other) {
  // Works by index, so other may be self.
  const std::size_t mine = Digits.size();
  const std::size_t theirs = other.Digits.size();
  const std::size_t longer = std::max(mine, theirs);
  Digits.resize(longer + 1, 0);
  // Words below Base give a sum below 2 Base: a carry of 0 or 1.
  std::size_t i = std::min(mine, theirs) / kLaneCount * kLaneCount;
  Word carry = AddInLanes(Digits.data(), other.Digits.data(), i, Base);
  for (; i < longer; ++i) {
    const Word t = Digits[i] + (i < theirs ? other.Digits[i] : 0) + carry;
    carry = t >= Base ? 1 : 0;
    Digits[i] = t - carry * Base;
  }
  Digits[longer] = carry;
  Normalize();
}

void TInteger::SubtractMagnitude(const TInteger& other) {
  if (CompareMagnitude(other) >= 0) {
    SubtractWords(Digits, other.Digits, Base);
  } else {
    TInteger& smaller = AcquireScratch(*this);
    CopyFrom(other);
    SubtractWords(Digits, smaller.Digits, Base);
    ReleaseScratch(smaller);
  }
  Normalize();
}

// --- Multiplication -------------------------------------------------------------

void TInteger::Multiply(const TInteger& other) { MultiplyDroppingLowWords(other, 0); }

void TInteger::Square() { SquareDroppingLowWords(0); }

void TInteger::MultiplyDroppingLowWords(const TInteger& other, std::int32_t lowWords) {
  const std::size_t shorter = std::min(Digits.size(), other.Digits.size());
  if (shorter == 1) {
    // One pass of word products, as by a 64-bit factor.
    const std::int64_t factor = Digits.size() == 1 ? Sign * Digits[0] : other.Sign * other.Digits[0];
    if (Digits.size() == 1) CopyFrom(other);
    MultiplyByInt64(factor);
    RemoveLowWords(lowWords);
    return;
  }
  if (Base != kColumnBase || other.Base != kColumnBase || shorter > kMaxColumnWords) {
    SchoolbookMultiply(other);
    RemoveLowWords(lowWords);
    return;
  }
  const auto drop = static_cast<std::size_t>(std::max(lowWords, 0));
  if (drop >= Digits.size() + other.Digits.size()) {
    SetToZero();
    return;
  }
  const std::int32_t sign = Sign * other.Sign;
  ColumnProduct(Digits, other.Digits, drop, Digits);
  Sign = sign;
  Normalize();
}

void TInteger::SquareDroppingLowWords(std::int32_t lowWords) {
  if (Base != kColumnBase || Digits.size() > kMaxColumnWords) {
    SchoolbookSquare();
    RemoveLowWords(lowWords);
    return;
  }
  const auto drop = static_cast<std::size_t>(std::max(lowWords, 0));
  if (drop >= 2 * Digits.size()) {
    SetToZero();
    return;
  }
  const std::int32_t sign = Sign * Sign;
  ColumnSquare(Digits, drop, Digits);
  Sign = sign;
  Normalize();
}

void TInteger::RemoveLowWords(std::int32_t n) {
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) >= Digits.size()) {
    SetToZero();
    return;
  }
  Digits.erase(Digits.begin(), Digits.begin() + n);
  Normalize();
}

void TInteger::SchoolbookMultiply(const TInteger& other) {
  // a and b may be the same words; both are only read until the swap.
  const TDigits& a = Digits;
  const TDigits& b = other.Digits;
  const std::size_t na = a.size();
  const std::size_t nb = b.size();
  TInteger& product = AcquireScratchZero();
  product.Sign = Sign * other.Sign;
  product.Digits.assign(na + nb + 1, 0);
  Word* t = product.Digits.data();
  for (std::size_t i = 0; i < na; ++i) {
    const Word ai = a[i];
    Word carry = 0;
    for (std::size_t j = 0; j < nb; ++j) {
      carry = StoreLazily(t[i + j], ai * b[j] + t[i + j] + carry, Base);
    }
    t[i + nb] = carry;
  }
  PropagateCarries(product.Digits, Base);
  Digits.swap(product.Digits);
  Sign = product.Sign;
  Normalize();
  ReleaseScratch(product);
}

void TInteger::MultiplyByInt64(std::int64_t m) {
  const std::uint64_t magnitude = Magnitude(m);
  if (magnitude >= kSmallMultiplierLimit) {
    TInteger& factor = AcquireScratchInt64(m);
    Multiply(factor);
    ReleaseScratch(factor);
    return;
  }
  const auto factor = static_cast<Word>(magnitude);
  Word carry = WithWordBase(Base, [this, factor](auto base) {
    if (factor < static_cast<Word>(base)) {
      return MultiplyWordsBySmall(Digits.data(), Digits.size(), factor, Digits.data(), base);
    }
    Word c = 0;
    for (Word& word : Digits) {
      const Word t = word * factor + c;
      c = t / base;
      word = t - c * base;
    }
    return c;
  });
  if (carry != 0) {
    // Room for any carry below 2^32 at every base.
    std::size_t k = Digits.size();
    Digits.resize(k + static_cast<std::size_t>(11 / DigitsPerWord() + 1), 0);
    for (; carry > 0; carry /= Base) Digits[k++] = carry % Base;
  }
  if (m < 0) Sign = -Sign;
  Normalize();
}

void TInteger::SchoolbookSquare() {
  const TDigits& d = Digits;
  const std::size_t n = d.size() - 1;
  TInteger& square = AcquireScratchInt64(1);
  square.Digits.assign(2 * n + 3, 0);
  Word* t = square.Digits.data();
  for (std::size_t i = 0; i <= n; ++i) {
    const Word p = d[i] * d[i];
    if (p < kLazyCarryLimit) {
      t[2 * i] = p;
    } else {
      t[2 * i] = p % Base;
      t[2 * i + 1] = p / Base;
    }
  }
  // Each cross product once, doubled.
  for (std::size_t i = 0; i <= n; ++i) {
    const Word twice = 2 * d[i];
    Word carry = 0;
    for (std::size_t j = i + 1; j <= n; ++j) {
      carry = StoreLazily(t[i + j], t[i + j] + twice * d[j] + carry, Base);
    }
    t[n + i + 1] += carry;
  }
  PropagateCarries(square.Digits, Base);
  Digits.swap(square.Digits);
  Sign = square.Sign;
  Normalize();
  ReleaseScratch(square);
}

void TInteger::Factorial() {
  if (Sign < 0 || CompareWithInt64(kFactorialLimit) >= 0) return;
  if (Sign == 0) {
    SetToOne();
    return;
  }
  Word v = 0;
  for (std::size_t i = Digits.size(); i-- > 0;) v = v * Base + Digits[i];
  for (--v; v > 1;) {
    MultiplyByInt64(v);
    --v;
    // Four times in every 128 multipliers (v mod 128 in {79, 95, 111, 127}).
    if ((v & 79) == 79) quindo::ProcessPendingEvents();
  }
}

// --- Division ---------------------------------------------------------------------

void TInteger::Divide(const TInteger& divisor) {
  if (divisor.WordCount() == 1) {
    DivideByInt64(divisor.Sign * divisor.Digits[0]);
    return;
  }
  TInteger& remainder = AcquireScratchZero();
  DivideWithRemainder(divisor, remainder);
  ReleaseScratch(remainder);
}

void TInteger::DivideWithRemainder(const TInteger& divisor, TInteger& remainder) {
  TInteger& d = AcquireScratch(divisor);
  const std::int32_t quotientSign = Sign == d.Sign ? 1 : -1;
  const std::int32_t dividendSign = Sign;
  Sign = Sign != 0 ? 1 : 0;
  d.Sign = d.Sign != 0 ? 1 : 0;

  if (d.IsZero()) {
    // Nothing to divide by: self keeps its value and the remainder is 0.
    Sign = dividendSign;
    remainder.SetToZero();
  } else if (CompareMagnitude(d) < 0) {
    remainder.CopyFrom(*this);
    remainder.Sign = dividendSign;
    SetToZero();
  } else {
    TInteger& dividend = AcquireScratch(*this);
    DivideMagnitudes(dividend, d, *this, remainder);
    remainder.Sign = dividendSign;
    Sign = quotientSign;
    remainder.Normalize();
    Normalize();
    ReleaseScratch(dividend);
  }
  ReleaseScratch(d);
}

std::int64_t TInteger::DivideByInt64(std::int64_t divisor) {
  if (divisor == 0 || divisor == 1) return 0;
  if (divisor == 2) {
    // The base is even, so the lowest word's parity is the number's.
    const Word parity = Sign < 0 ? -(Digits[0] & 1) : Digits[0] & 1;
    Halve();
    return parity;
  }
  const std::uint64_t magnitude = Magnitude(divisor);
  if (magnitude >= static_cast<std::uint64_t>(Base)) {
    TInteger& d = AcquireScratchInt64(divisor);
    TInteger& remainder = AcquireScratchZero();
    DivideWithRemainder(d, remainder);
    // Below |divisor|, so it always fits.
    const std::int64_t result = remainder.TryToInt64().value_or(0);
    ReleaseScratch(remainder);
    ReleaseScratch(d);
    return result;
  }
  const auto a = static_cast<Word>(magnitude);
  for (std::size_t i = Digits.size() - 1; i > 0; --i) {
    const Word q = Digits[i] / a;
    const Word r = Digits[i] - q * a;
    Digits[i] = q;
    if (r > 0) Digits[i - 1] += r * Base;
  }
  const Word q = Digits[0] / a;
  Word r = Digits[0] - q * a;
  Digits[0] = q;
  if (Sign < 0) r = -r;
  Sign *= SignOf(divisor);
  Normalize();
  return r;
}

void TInteger::Halve() {
  for (std::size_t i = Digits.size() - 1; i > 0; --i) {
    if (Digits[i] & 1) Digits[i - 1] += Base;
    Digits[i] >>= 1;
  }
  Digits[0] >>= 1;
  Normalize();
}

void TInteger::DivideMagnitudes(const TInteger& dividend, const TInteger& divisor,
                                TInteger& quotient, TInteger& remainder) {
  const std::int32_t n = divisor.WordCount();
  const std::int32_t m = dividend.WordCount();
  if (n == 1) {
    const Word w = divisor.Digits[0];
    if (w <= 0) {
      quindo::ShowMessage("Division Overflow");
      return;
    }
    DivideBySmall(quotient, dividend, static_cast<std::int32_t>(w));
    RemainderBySmall(remainder, dividend, static_cast<std::int32_t>(w));
  } else if (m < n) {
    quotient.SetToZero();
    remainder.CopyFrom(dividend);
  } else {
    LongDivide(dividend, divisor, quotient, n, m, remainder);
  }
}

void TInteger::MultiplyBySmall(TInteger& target, const TInteger& source, std::int32_t m) {
  const std::size_t n = source.Digits.size();
  target.Digits.resize(n + 1);
  target.Digits[n] = WithWordBase(gCurrentBase, [&](auto base) {
    return MultiplyWordsBySmall(source.Digits.data(), n, m, target.Digits.data(), base);
  });
  target.Sign = 0;
}

void TInteger::DivideBySmall(TInteger& target, const TInteger& source, std::int32_t m) {
  target.Digits.resize(source.Digits.size());
  DivideWordsBySmall(source.Digits, &target.Digits, m, gCurrentBase);
  target.Sign = 0;
}

void TInteger::RemainderBySmall(TInteger& target, const TInteger& source, std::int32_t m) {
  const Word r = DivideWordsBySmall(source.Digits, nullptr, m, gCurrentBase);
  target.Digits.assign(source.Digits.size(), 0);
  target.Digits[0] = r;
  target.Sign = 0;
}

std::int64_t TInteger::EstimateQuotientWord(TInteger& rem, const TInteger& div, std::int32_t j,
                                            std::int32_t n) {
  const Word base = gCurrentBase;
  const auto i = static_cast<std::size_t>(j + n);
  if (rem.Digits.size() < i + 1) rem.Digits.resize(i + 1);
  const TDigits& r = rem.Digits;
  const TDigits& d = div.Digits;
  // Below base^3 <= 10^18, so it fits.
  const Word num = (r[i] * base + r[i - 1]) * base + r[i - 2];
  const Word den = d[static_cast<std::size_t>(n - 1)] * base + d[static_cast<std::size_t>(n - 2)];
  return std::min(base - 1, num / den);
}

bool TInteger::WindowBelowProduct(const TInteger& rem, const TInteger& prod, std::int32_t j,
                                  std::int32_t n) {
  auto k = static_cast<std::size_t>(n);
  const auto at = static_cast<std::size_t>(j);
  while (k > 0 && rem.Digits[at + k] == prod.Digits[k]) --k;
  return rem.Digits[at + k] < prod.Digits[k];
}

void TInteger::SubtractFromWindow(TInteger& rem, TInteger& prod, std::int32_t j, std::int32_t n) {
  const auto at = static_cast<std::size_t>(j);
  const auto width = static_cast<std::size_t>(n) + 1;
  if (rem.Digits.size() < at + width) rem.Digits.resize(at + width);
  if (prod.Digits.size() < width) prod.Digits.resize(width);
  const std::int32_t base = gCurrentBase;
  std::int32_t borrow = 0;
  for (std::size_t i = 0; i < width; ++i) {
    // In 0 .. 2 * base - 1: the words of a window fit 32 bits, and t div base
    // is 0 or 1.
    const auto t = static_cast<std::int32_t>(rem.Digits[at + i] - prod.Digits[i] - borrow + base);
    const std::int32_t c = t >= base ? 1 : 0;
    rem.Digits[at + i] = t - c * base;
    borrow = 1 - c;
  }
  if (borrow != 0) quindo::ShowMessage("Difference Overflow");
}

void TInteger::LongDivide(const TInteger& dividend, const TInteger& divisor, TInteger& quotient,
                          std::int32_t n, std::int32_t m, TInteger& remainder) {
  // Scaling both operands by f puts the divisor's top word at base / 2 or
  // above, which keeps every quotient estimate at most one too large.
  const Word top = divisor.Digits[static_cast<std::size_t>(n - 1)];
  const auto f = static_cast<std::int32_t>(gCurrentBase / (top + 1));
  TInteger& scaledDivisor = AcquireScratchZero();
  TInteger& product = AcquireScratchZero();
  MultiplyBySmall(remainder, dividend, f);
  MultiplyBySmall(scaledDivisor, divisor, f);
  quotient.Digits.assign(static_cast<std::size_t>(m - n + 1), 0);
  quotient.Sign = 0;
  for (std::int32_t j = m - n; j >= 0; --j) {
    auto estimate = static_cast<std::int32_t>(EstimateQuotientWord(remainder, scaledDivisor, j, n));
    MultiplyBySmall(product, scaledDivisor, estimate);
    if (WindowBelowProduct(remainder, product, j, n)) {
      --estimate;
      MultiplyBySmall(product, scaledDivisor, estimate);
    }
    quotient.Digits[static_cast<std::size_t>(j)] = estimate;
    SubtractFromWindow(remainder, product, j, n);
  }
  // Undo the scaling; the zero top words left by the subtractions go first.
  remainder.Normalize();
  DivideBySmall(remainder, remainder, f);
  remainder.Normalize();
  ReleaseScratch(product);
  ReleaseScratch(scaledDivisor);
}

// --- Shifts -----------------------------------------------------------------------

void TInteger::ShiftLeftWords(std::int32_t n) {
  if (n < 1) return;
  Digits.insert(Digits.begin(), static_cast<std::size_t>(n), 0);
  Normalize();
}

void TInteger::ShiftLeftDecimal(std::int32_t n) {
  if (Digits.empty()) {
    SetToZero();
    return;
  }
  if (n <= 0 || Digits.back() <= 0) return;
  const std::int32_t perWord = DigitsPerWord();
  const std::int32_t words = n / perWord;
  const std::int32_t topDigits = DecimalDigitsOf(Digits.back());
  ShiftLeftWords(words);
  const std::int32_t rest = n - words * perWord;
  if (rest == 0) return;
  if (topDigits + rest > perWord) Digits.push_back(0);
  const Word m = kPowersOfTen[static_cast<std::size_t>(rest)];
  // The words below index `words` are the zeros just shifted in; the top
  // word has room for the last carry.
  Word* shifted = Digits.data() + words;
  const std::size_t count = Digits.size() - static_cast<std::size_t>(words);
  WithWordBase(Base, [shifted, count, m](auto base) {
    return MultiplyWordsBySmall(shifted, count, m, shifted, base);
  });
}

// --- Unit-wide state --------------------------------------------------------------

ScratchpadSyncError::ScratchpadSyncError() : std::logic_error("Scratchpad synch problem ") {}

void SetWordBase(std::int32_t requested) {
  std::int32_t value = std::clamp(requested, kMinBase, kMaxBase);
  gCurrentBase = 10;
  gCurrentDigitsPerWord = 1;
  for (; value > 10; value /= 10) {
    ++gCurrentDigitsPerWord;
    gCurrentBase *= 10;
  }
  if (gScratchInUse > 0) {
    quindo::ShowMessage("Warning - Base value changed,\rall scratchpad variables have been released");
  }
  for (std::int32_t i = 0; i < gScratchInUse; ++i) {
    gRetired.push_back(std::move(gScratchpad[static_cast<std::size_t>(i)]));
  }
  gScratchpad.clear();
  for (std::size_t i = 0; i < kPoolSize; ++i) gScratchpad.push_back(std::make_unique<TInteger>());
  gScratchInUse = 0;
}

std::int32_t CurrentBase() { return gCurrentBase; }

std::int32_t CurrentDigitsPerWord() { return gCurrentDigitsPerWord; }

TInteger& AcquireScratch(const TInteger& source) {
  TInteger& entry = TakeScratchEntry();
  entry.CopyFrom(source);
  ++gScratchInUse;
  return entry;
}

TInteger& AcquireScratchInt64(std::int64_t value) {
  TInteger& entry = TakeScratchEntry();
  entry.SetFromInt64(value);
  ++gScratchInUse;
  return entry;
}

TInteger& AcquireScratchZero() { return AcquireScratchInt64(0); }

void ReleaseScratch(TInteger& t) {
  // With nothing taken there is no entry to compare with.
  if (gScratchInUse == 0) throw ScratchpadSyncError();
  --gScratchInUse;
  if (&t != gScratchpad[static_cast<std::size_t>(gScratchInUse)].get()) throw ScratchpadSyncError();
  t.SetWordCount(1);
}

std::int32_t ScratchpadSize() { return static_cast<std::int32_t>(gScratchpad.size()); }

std::int32_t ScratchInUse() { return gScratchInUse; }

void SetThousandsSeparator(std::string separator) { Separator() = std::move(separator); }

void SetThousandsSeparator(char separator) { Separator().assign(1, separator); }

const std::string& ThousandsSeparator() { return Separator(); }

void BigIntegersStartup() {
  if (gStarted) return;
  SetWordBase(kStartupBase);
  quindo::SeedRandomFromClock();
  gStarted = true;
}

void BigIntegersShutdown() {
  gScratchpad.clear();
  gRetired.clear();
  gScratchInUse = 0;
  gStarted = false;
}
