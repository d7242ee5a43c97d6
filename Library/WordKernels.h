#pragma once

#include <cstddef>
#include <cstdint>

// Word kernels: the loops of the big integers over magnitudes held as arrays
// of decimal digit words, least significant first, each word in
// 0 .. base - 1 for a base that is a power of ten from 10 to 10^6. Operands
// are (pointer, length) pairs in memory the caller owns; no kernel allocates
// the caller's words, normalises or knows about signs.
//
// Two paths implement the kernels that have lane loops: the vector path
// (GCC vector extensions; its first call picks, once, an AVX2 + FMA variant
// or the baseline one by the processor it runs on) and the portable path
// (plain loops, and schoolbook products in place of the column products).
// The units run the vector path unless the build defines
// QUINDO_PORTABLE_WORD_KERNELS; both stay callable for the tests.
//
// Unit-wide state: the buffers of the products, one set per thread
// (thread_local). The kernels are safe to run on several threads at once on
// distinct words.
namespace quindo {

using Word = std::int64_t;

// The base of the column products, and the longest shorter operand they take.
inline constexpr Word kColumnBase = 1000000;
inline constexpr std::size_t kMaxColumnWords = 1000;

// One implementation of the kernels with two paths. Unless said otherwise,
// out may be the same words as an operand.
struct TWordKernels {
  // a[0 .. na) += b[0 .. nb) for na >= nb; returns the carry out of a[na - 1]
  // (0 or 1). b may be a.
  Word (*Add)(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base);
  // a[0 .. na) -= b[0 .. nb) for na >= nb; returns the borrow out of
  // a[na - 1], which is non-zero only when a was below b.
  Word (*Subtract)(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base);
  // out[0 .. n) := the words of source * factor for 0 <= factor < 2^32;
  // returns the carry out of the top word.
  Word (*MultiplyBy)(const Word* source, std::size_t n, Word factor, Word* out, Word base);
  // out[0 .. na + nb - drop) := floor(a * b / base^drop) for drop < na + nb;
  // the top word may be zero. out is written once a and b have been read.
  void (*Multiply)(const Word* a, std::size_t na, const Word* b, std::size_t nb, std::size_t drop,
                   Word* out, Word base);
  // out[0 .. 2 n - drop) := floor(a^2 / base^drop) for drop < 2 n, as Multiply.
  void (*Square)(const Word* a, std::size_t n, std::size_t drop, Word* out, Word base);
};

const TWordKernels& VectorWordKernels();
const TWordKernels& PortableWordKernels();

// The path the units run.
Word AddWords(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base);
Word SubtractWords(Word* a, std::size_t na, const Word* b, std::size_t nb, Word base);
Word MultiplyWordsBy(const Word* source, std::size_t n, Word factor, Word* out, Word base);
void MultiplyWords(const Word* a, std::size_t na, const Word* b, std::size_t nb, std::size_t drop,
                   Word* out, Word base);
void SquareWords(const Word* a, std::size_t n, std::size_t drop, Word* out, Word base);

// Plain loops on both paths.

// quotient[0 .. n) := source / divisor from the top word down, for
// 0 < divisor < base; returns the remainder. quotient may be source, or null
// for the remainder alone.
Word DivideWordsBy(const Word* source, std::size_t n, Word divisor, Word* quotient, Word base);
// -1, 0 or +1 as a[0 .. n) is below, equal to or above b[0 .. n).
int CompareWords(const Word* a, const Word* b, std::size_t n);

}  // namespace quindo
