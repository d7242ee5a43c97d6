#include "Library/WordKernels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <type_traits>
#include <vector>

namespace quindo {
namespace {

// The schoolbook products store an accumulator unreduced while it stays
// below 2^48 and reduce it only once it reaches that bound.
constexpr Word kLazyCarryLimit = Word{1} << 48;

// Runs f with the word base as its argument: for the base 10^6 a
// compile-time constant, so that the divisions by the base in the word loops
// compile to multiplications. The base is unsigned because those loops divide
// non-negative values only, and unsigned division is the cheaper one.
template <class F>
decltype(auto) WithWordBase(Word base, F&& f) {
  if (base == kColumnBase) return f(std::integral_constant<std::uint64_t, kColumnBase>{});
  return f(static_cast<std::uint64_t>(base));
}

std::size_t RoundUp(std::size_t n, std::size_t step) { return (n + step - 1) / step * step; }

// The buffers of the products, kept from one product to the next.
struct TProductBuffers {
  std::vector<double> Partners;
  std::vector<double> Columns;
  // The carried words of the columns, guard words included, and the words
  // of a schoolbook product.
  std::vector<Word> Carried;
};

TProductBuffers& ProductBuffers() {
  thread_local TProductBuffers buffers;
  return buffers;
}

// --- Schoolbook products (both paths) ---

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
void PropagateCarries(std::vector<Word>& words, Word wordBase) {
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

// out := the words of `product` from `drop` on, na + nb - drop of them (the
// extra top word of a schoolbook product is zero).
void CopyKept(const std::vector<Word>& product, std::size_t kept, std::size_t drop, Word* out) {
  std::copy_n(product.begin() + static_cast<std::ptrdiff_t>(drop), kept, out);
}

// The schoolbook product with lazy carries.
void SchoolbookMultiply(const Word* a, std::size_t na, const Word* b, std::size_t nb,
                        std::size_t drop, Word* out, Word base) {
  std::vector<Word>& product = ProductBuffers().Carried;
  product.assign(na + nb + 1, 0);
  Word* t = product.data();
  for (std::size_t i = 0; i < na; ++i) {
    const Word ai = a[i];
    Word carry = 0;
    for (std::size_t j = 0; j < nb; ++j) {
      carry = StoreLazily(t[i + j], ai * b[j] + t[i + j] + carry, base);
    }
    t[i + nb] = carry;
  }
  PropagateCarries(product, base);
  CopyKept(product, na + nb - drop, drop, out);
}

// The schoolbook square: the squares of the words, then each cross product
// once, doubled.
void SchoolbookSquare(const Word* d, std::size_t count, std::size_t drop, Word* out, Word base) {
  std::vector<Word>& square = ProductBuffers().Carried;
  const std::size_t n = count - 1;
  square.assign(2 * n + 3, 0);
  Word* t = square.data();
  for (std::size_t i = 0; i <= n; ++i) {
    const Word p = d[i] * d[i];
    if (p < kLazyCarryLimit) {
      t[2 * i] = p;
    } else {
      t[2 * i] = p % base;
      t[2 * i + 1] = p / base;
    }
  }
  for (std::size_t i = 0; i <= n; ++i) {
    const Word twice = 2 * d[i];
    Word carry = 0;
    for (std::size_t j = i + 1; j <= n; ++j) {
      carry = StoreLazily(t[i + j], t[i + j] + twice * d[j] + carry, base);
    }
    t[n + i + 1] += carry;
  }
  PropagateCarries(square, base);
  CopyKept(square, 2 * count - drop, drop, out);
}

// --- The portable path ---

// The words of a above b's take the carry only as far as it runs.
Word PlainAdd(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base, std::size_t i,
              Word carry) {
  for (; i < nb; ++i) {
    const Word t = a[i] + b[i] + carry;
    carry = t >= base ? 1 : 0;
    a[i] = t - carry * base;
  }
  for (; carry != 0 && i < na; ++i) {
    carry = a[i] == base - 1 ? 1 : 0;
    a[i] += 1 - carry * base;
  }
  return carry;
}

// A borrow taken from a zero word leaves base - 1 there and moves on, as if
// it had been taken from the next non-zero word above.
Word PlainSubtract(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base, std::size_t i,
                   Word borrow) {
  for (; i < nb; ++i) {
    const Word t = a[i] - b[i] - borrow;
    borrow = t < 0 ? 1 : 0;
    a[i] = t + borrow * base;
  }
  for (; borrow != 0 && i < na; ++i) {
    borrow = a[i] == 0 ? 1 : 0;
    a[i] += borrow * base - 1;
  }
  return borrow;
}

// out[i] := word i of source * factor from i on, for 0 <= factor < base,
// with `high` the high part of the word product below i and `carry` the
// carry into it. Each word product splits into its two words on its own, off
// the carry chain: the low part, the high part of the product below and the
// carry add up to less than 2 base, so the carry is 0 or 1.
template <class BaseValue>
Word PlainMultiplyBySmall(const Word* source, std::size_t n, Word factor, Word* out, BaseValue base,
                          std::size_t i, Word high) {
  const auto b = static_cast<Word>(base);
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

// The same for base <= factor < 2^32, along the carry chain.
template <class BaseValue>
Word PlainMultiplyByLarge(const Word* source, std::size_t n, Word factor, Word* out, BaseValue base) {
  Word carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Word t = source[i] * factor + carry;
    carry = static_cast<Word>(static_cast<std::uint64_t>(t) / base);
    out[i] = t - carry * static_cast<Word>(base);
  }
  return carry;
}

Word PortableAdd(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base) {
  return PlainAdd(a, na, b, nb, base, 0, 0);
}

Word PortableSubtract(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base) {
  return PlainSubtract(a, na, b, nb, base, 0, 0);
}

Word PortableMultiplyBy(const Word* source, std::size_t n, Word factor, Word* out, Word base) {
  return WithWordBase(base, [&](auto b) {
    if (factor < static_cast<Word>(b)) return PlainMultiplyBySmall(source, n, factor, out, b, 0, 0);
    return PlainMultiplyByLarge(source, n, factor, out, b);
  });
}

constexpr TWordKernels kPortableKernels{PortableAdd, PortableSubtract, PortableMultiplyBy,
                                        SchoolbookMultiply, SchoolbookSquare};

// --- The vector path: column products at base 10^6 ---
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
void LoadColumnWords(const Word* words, std::size_t n, std::size_t offset, std::size_t size,
                     std::vector<double>& target) {
  target.resize(size);
  const auto begin = target.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(offset + n);
  std::fill(begin, begin + static_cast<std::ptrdiff_t>(offset), 0.0);
  ConvertToDoubles(words, n, target.data() + offset);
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

// out := the columns from `from` to `to` carried, without their words
// below `drop`. False when the guard words leave the carry from below `from`
// undecided; out is then unchanged.
bool CarryColumns(TProductBuffers& buffers, std::size_t from, std::size_t to, std::size_t drop,
                  std::size_t shorter, Word* out) {
  std::vector<Word>& carried = buffers.Carried;
  const std::size_t count = RoundUp(to - from, kLaneCount);
  carried.resize(count);
  if (CarryIntoWords(buffers.Columns.data() + from, count, carried.data())) {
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
  CopyKept(carried, to - drop, guard, out);
  return true;
}

std::size_t FirstColumn(std::size_t drop) { return drop > kGuardWords ? drop - kGuardWords : 0; }

// Columns for the words from `from` on: zeros from the first column that
// the lanes of any block reach, the lanes beyond the last word included.
void ClearColumns(std::vector<double>& columns, std::size_t from, std::size_t size) {
  columns.resize(size);
  const std::size_t first = from / kLaneCount * kLaneCount;
  std::fill(columns.begin() + static_cast<std::ptrdiff_t>(first), columns.end(), 0.0);
}

// out := floor(a * b / B^drop) for magnitudes at base 10^6, with the shorter
// of a and b at most kMaxColumnWords long.
void ColumnProduct(const Word* a, std::size_t na, const Word* b, std::size_t nb, std::size_t drop,
                   Word* out) {
  const bool aShorter = na <= nb;
  const Word* rows = aShorter ? a : b;
  const Word* partners = aShorter ? b : a;
  const std::size_t shorter = aShorter ? na : nb;
  const std::size_t longer = aShorter ? nb : na;
  const std::size_t to = na + nb;
  TProductBuffers& buffers = ProductBuffers();
  const std::size_t partnerEnd = RoundUp(longer + kRowBlock - 1, kLaneCount);
  LoadColumnWords(partners, longer, kPartnerPadding, kPartnerPadding + partnerEnd + kLaneCount,
                  buffers.Partners);
  for (std::size_t from = FirstColumn(drop);; from = 0) {
    ClearColumns(buffers.Columns, from, RoundUp(shorter, kRowBlock) + partnerEnd + kLaneCount);
    AccumulateRows(rows, shorter, 1.0, buffers.Partners.data() + kPartnerPadding, partnerEnd, from,
                   false, buffers.Columns.data());
    if (CarryColumns(buffers, from, to, drop, shorter, out)) return;
  }
}

// out := floor(a^2 / B^drop) for a magnitude at base 10^6 of at most
// kMaxColumnWords words: each cross product once, doubled, then the
// squares.
void ColumnSquare(const Word* a, std::size_t n, std::size_t drop, Word* out) {
  const std::size_t to = 2 * n;
  TProductBuffers& buffers = ProductBuffers();
  const std::size_t partnerEnd = RoundUp(n + kRowBlock - 1, kLaneCount);
  LoadColumnWords(a, n, kPartnerPadding, kPartnerPadding + partnerEnd + kLaneCount, buffers.Partners);
  for (std::size_t from = FirstColumn(drop);; from = 0) {
    ClearColumns(buffers.Columns, from, RoundUp(n, kRowBlock) + partnerEnd + kLaneCount);
    AccumulateRows(a, n, 2.0, buffers.Partners.data() + kPartnerPadding, partnerEnd, from, true,
                   buffers.Columns.data());
    if (CarryColumns(buffers, from, to, drop, n, out)) return;
  }
}

// out[k] := word k of source * factor for 0 <= factor < 10^6, k < count
// (a multiple of four), as PlainMultiplyBySmall does it, except that a word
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

// --- The vector path ---

// The lanes take the whole groups of four words, the plain loops the rest.
Word VectorAdd(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base) {
  const std::size_t i = nb / kLaneCount * kLaneCount;
  return PlainAdd(a, na, b, nb, base, i, AddInLanes(a, b, i, base));
}

Word VectorSubtract(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base) {
  const std::size_t i = nb / kLaneCount * kLaneCount;
  return PlainSubtract(a, na, b, nb, base, i, SubtractInLanes(a, b, i, base));
}

// At base 10^6 the whole groups of four words go through ScaleWordsInLanes.
template <class BaseValue>
Word VectorMultiplyBySmall(const Word* source, std::size_t n, Word factor, Word* out, BaseValue base) {
  if constexpr (std::is_same_v<BaseValue, std::uint64_t>) {
    return PlainMultiplyBySmall(source, n, factor, out, base, 0, 0);
  } else {
    const auto b = static_cast<Word>(base);
    const std::size_t i = n / kLaneCount * kLaneCount;
    bool full = false;
    Word high = ScaleWordsInLanes(source, i, factor, out, full);
    if (full) {
      // A word of B carries 1 into the next word; rarely and never far.
      for (std::size_t k = 0; k < i; ++k) {
        if (out[k] < b) continue;
        out[k] -= b;
        ++(k + 1 < i ? out[k + 1] : high);
      }
    }
    return PlainMultiplyBySmall(source, n, factor, out, base, i, high);
  }
}

Word VectorMultiplyBy(const Word* source, std::size_t n, Word factor, Word* out, Word base) {
  return WithWordBase(base, [&](auto b) {
    if (factor < static_cast<Word>(b)) return VectorMultiplyBySmall(source, n, factor, out, b);
    return PlainMultiplyByLarge(source, n, factor, out, b);
  });
}

// The column products at base 10^6 within their reach, the schoolbook ones
// otherwise.
void VectorMultiply(const Word* a, std::size_t na, const Word* b, std::size_t nb, std::size_t drop,
                    Word* out, Word base) {
  if (base == kColumnBase && std::min(na, nb) <= kMaxColumnWords) {
    ColumnProduct(a, na, b, nb, drop, out);
  } else {
    SchoolbookMultiply(a, na, b, nb, drop, out, base);
  }
}

void VectorSquare(const Word* a, std::size_t n, std::size_t drop, Word* out, Word base) {
  if (base == kColumnBase && n <= kMaxColumnWords) {
    ColumnSquare(a, n, drop, out);
  } else {
    SchoolbookSquare(a, n, drop, out, base);
  }
}

constexpr TWordKernels kVectorKernels{VectorAdd, VectorSubtract, VectorMultiplyBy, VectorMultiply,
                                      VectorSquare};

#if defined(QUINDO_PORTABLE_WORD_KERNELS)
constexpr const TWordKernels& kKernels = kPortableKernels;
#else
constexpr const TWordKernels& kKernels = kVectorKernels;
#endif

}  // namespace

const TWordKernels& VectorWordKernels() { return kVectorKernels; }

const TWordKernels& PortableWordKernels() { return kPortableKernels; }

Word AddWords(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base) {
  return kKernels.Add(a, na, b, nb, base);
}

Word SubtractWords(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base) {
  return kKernels.Subtract(a, na, b, nb, base);
}

Word MultiplyWordsBy(const Word* source, std::size_t n, Word factor, Word* out, Word base) {
  return kKernels.MultiplyBy(source, n, factor, out, base);
}

void MultiplyWords(const Word* a, std::size_t na, const Word* b, std::size_t nb, std::size_t drop,
                   Word* out, Word base) {
  kKernels.Multiply(a, na, b, nb, drop, out, base);
}

void SquareWords(const Word* a, std::size_t n, std::size_t drop, Word* out, Word base) {
  kKernels.Square(a, n, drop, out, base);
}

Word DivideWordsBy(const Word* source, std::size_t n, Word divisor, Word* quotient, Word base) {
  Word r = 0;
  for (std::size_t i = n; i-- > 0;) {
    const Word t = r * base + source[i];
    const Word q = t / divisor;
    r = t - q * divisor;
    if (quotient) quotient[i] = q;
  }
  return r;
}

int CompareWords(const Word* a, const Word* b, std::size_t n) {
  for (std::size_t i = n; i-- > 0;) {
    if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
  }
  return 0;
}

}  // namespace quindo
