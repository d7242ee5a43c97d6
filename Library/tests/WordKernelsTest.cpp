// The word kernels on both paths against GMP: each result's words in range
// and its value equal to GMP's, on random words, on words all at base - 1
// (the longest carries) and on words mostly 0 (the longest borrows).
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Library/Random.h"
#include "Library/WordKernels.h"

namespace quindo {

namespace {

using quindo::TWordKernels;
using quindo::Word;
using Words = std::vector<Word>;

// Holds one mpz_t for the length of a scope. Copying is deleted because a memberwise copy would
// share the limbs and clear them twice.
class Mpz {
 public:
  Mpz() { mpz_init(value_); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
  ~Mpz() { mpz_clear(value_); }
  mpz_ptr get() { return value_; }
  mpz_srcptr get() const { return value_; }

 private:
  mpz_t value_;
};

struct Path {
  const char* name;
  const TWordKernels& kernels;
};

// The tests that draw random words make their generator once, before the loop over this table, so
// the second path gets other words than the first, not a replay of them.
const Path kPaths[] = {{"vector", quindo::VectorWordKernels()},
                       {"portable", quindo::PortableWordKernels()}};

enum class Fill { Random, Top, Sparse };

// Words run from the least significant up, as ValueOf reads them. A bounded draw is made for each
// word even where the fill then discards it.
Words MakeWords(quindo::RandomSource& random, std::size_t n, Word base, Fill fill) {
  Words words(n);
  for (Word& w : words) {
    const auto any = static_cast<Word>(random.Below(static_cast<std::uint32_t>(base)));
    // A Sparse word is replaced by 0 in about seven cases of eight. The draw from 8 happens only
    // for Sparse, as the test on fill comes first.
    w = fill == Fill::Top ? base - 1 : fill == Fill::Sparse && random.Below(8) != 0 ? 0 : any;
  }
  return words;
}

// value := sum words[i] * base^i, and true when every word is in 0 .. base - 1.
bool ValueOf(const Word* words, std::size_t n, Word base, Mpz& value) {
  mpz_set_ui(value.get(), 0);
  bool inRange = true;
  // Horner's rule from the top word down: {5, 0, 7} in base 10 goes 7, 70, 705.
  for (std::size_t i = n; i-- > 0;) {
    // A negative word would turn into a huge unsigned long below, so the value means something
    // only when the result is true. The tests therefore assert it for each kernel result before
    // they compare.
    inRange = inRange && words[i] >= 0 && words[i] < base;
    mpz_mul_ui(value.get(), value.get(), static_cast<unsigned long>(base));
    mpz_add_ui(value.get(), value.get(), static_cast<unsigned long>(words[i]));
  }
  return inRange;
}

// value + top * base^n.
void AddTop(Mpz& value, Word top, std::size_t n, Word base) {
  // Puts a carry back on top of the words it came out of: {8, 9} in base 10 is 98, and with a
  // carry of 1 it becomes 198. The carry must not be negative, as it is converted to unsigned.
  Mpz power;
  mpz_ui_pow_ui(power.get(), static_cast<unsigned long>(base), n);
  mpz_addmul_ui(value.get(), power.get(), static_cast<unsigned long>(top));
}

const Fill kFills[] = {Fill::Random, Fill::Top, Fill::Sparse};

// The fill appears as its number: 0 is Random, 1 Top and 2 Sparse.
std::string Describe(const Path& path, Word base, std::size_t na, std::size_t nb, Fill fill) {
  return std::string(path.name) + " base " + std::to_string(base) + " " + std::to_string(na) + "x" +
         std::to_string(nb) + " fill " + std::to_string(static_cast<int>(fill));
}

TEST(WordKernelsTest, AddAndSubtractMatchGmp) {
  struct Case {
    Word base;
    std::size_t na, nb;
  };
  // b is no longer than a in each case, since the result is written over a's words and has only
  // the carry or borrow beyond them.
  const Case cases[] = {{10, 1, 1}, {1000, 7, 3}, {100000, 9, 9}, {1000000, 4, 4},
                        {1000000, 33, 17}, {1000000, 64, 61}, {10, 50, 50}};
  quindo::RandomSource random(12);
  for (const Path& path : kPaths) {
    for (const Case& c : cases) {
      for (const Fill fill : kFills) {
        SCOPED_TRACE(Describe(path, c.base, c.na, c.nb, fill));
        const Words a = MakeWords(random, c.na, c.base, fill);
        // Only a is sparse. Were b mostly 0 too, few words would need a borrow; random words taken
        // from zeros make it travel.
        const Words b = MakeWords(random, c.nb, c.base, fill == Fill::Sparse ? Fill::Random : fill);
        Mpz va, vb, sum, expected;
        ValueOf(a.data(), c.na, c.base, va);
        ValueOf(b.data(), c.nb, c.base, vb);

        // Add overwrites its first operand, so it gets a copy and a stays whole for Subtract.
        Words s = a;
        const Word carry = path.kernels.Add(s.data(), c.na, b.data(), c.nb, c.base);
        ASSERT_TRUE(ValueOf(s.data(), c.na, c.base, sum));
        AddTop(sum, carry, c.na, c.base);
        mpz_add(expected.get(), va.get(), vb.get());
        EXPECT_EQ(mpz_cmp(sum.get(), expected.get()), 0);

        Words d = a;
        const Word borrow = path.kernels.Subtract(d.data(), c.na, b.data(), c.nb, c.base);
        // A borrow has to come out exactly when a is less than b. The words left after a borrow
        // are not compared, only the flag.
        EXPECT_EQ(borrow != 0, mpz_cmp(va.get(), vb.get()) < 0);
        if (borrow == 0) {
          Mpz difference;
          ASSERT_TRUE(ValueOf(d.data(), c.na, c.base, difference));
          mpz_sub(expected.get(), va.get(), vb.get());
          EXPECT_EQ(mpz_cmp(difference.get(), expected.get()), 0);
        }
      }
    }
  }
}

// An operand added to or taken from itself, as TInteger does with x + x.
TEST(WordKernelsTest, OperandMayBeTheTarget) {
  for (const Path& path : kPaths) {
    SCOPED_TRACE(path.name);
    Words a(9, 999999);
    EXPECT_EQ(path.kernels.Add(a.data(), a.size(), a.data(), a.size(), 1000000), 1);
    // The lowest word gives 1999998, so 999998 and carry 1. Each later one gives 1999998 + 1, so
    // 999999 and carry 1 again, and the last carry is the 1 returned. Reading a word after it was
    // overwritten would spoil this.
    EXPECT_EQ(a, (Words{999998, 999999, 999999, 999999, 999999, 999999, 999999, 999999, 999999}));
    EXPECT_EQ(path.kernels.Subtract(a.data(), a.size(), a.data(), a.size(), 1000000), 0);
    EXPECT_EQ(a, Words(9, 0));
  }
}

TEST(WordKernelsTest, MultiplyByMatchesGmp) {
  const Word bases[] = {10, 1000, 100000, 1000000};
  // The last two factors are beyond every word of every base here, so the carry can be far above
  // base - 1: in base 10 the single word 9 times 4294967295 is 38654705655, which leaves 5 and
  // carries 3865470565.
  const Word factors[] = {0, 1, 7, 9, 999, 99999, 999999, 1000000, 4294967295};
  const std::size_t lengths[] = {1, 3, 4, 13, 40};
  quindo::RandomSource random(34);
  for (const Path& path : kPaths) {
    for (const Word base : bases) {
      for (const std::size_t n : lengths) {
        for (const Fill fill : kFills) {
          for (const Word factor : factors) {
            SCOPED_TRACE(Describe(path, base, n, 1, fill) + " factor " + std::to_string(factor));
            const Words source = MakeWords(random, n, base, fill);
            Words out = source;
            // Multiplies in place, source and target being the same words; the untouched source
            // serves for the expected value.
            const Word carry = path.kernels.MultiplyBy(out.data(), n, factor, out.data(), base);
            Mpz value, expected;
            ASSERT_TRUE(ValueOf(out.data(), n, base, value));
            AddTop(value, carry, n, base);
            ValueOf(source.data(), n, base, expected);
            mpz_mul_ui(expected.get(), expected.get(), static_cast<unsigned long>(factor));
            EXPECT_EQ(mpz_cmp(value.get(), expected.get()), 0);
          }
        }
      }
    }
  }
}

// floor(a * b / base^drop) and floor(a^2 / base^drop), written over a as
// TInteger does, around the reach of the column products (1000 words) and of
// their cut (two guard words below the first word kept).
TEST(WordKernelsTest, ProductsMatchGmp) {
  struct Case {
    Word base;
    std::size_t na, nb, drop;
  };
  // With 17 x 40 words, a drop of 2 leaves just the guard words below the cut and a drop of 3 one
  // word more. The two longest cases have 1000 and 1001 words in a, on either side of the column
  // products' reach. 30 x 30 with drop 59 keeps a single word.
  const Case cases[] = {{1000000, 2, 2, 0},        {1000000, 5, 9, 0},       {1000000, 9, 5, 6},
                        {1000000, 30, 30, 29},     {1000000, 30, 30, 59},    {1000000, 17, 40, 2},
                        {1000000, 17, 40, 3},      {1000000, 1000, 1003, 900}, {1000000, 1001, 1001, 0},
                        {100000, 12, 31, 10},      {10, 25, 25, 0},          {1000, 3, 60, 61}};
  quindo::RandomSource random(56);
  for (const Path& path : kPaths) {
    for (const Case& c : cases) {
      for (const Fill fill : kFills) {
        SCOPED_TRACE(Describe(path, c.base, c.na, c.nb, fill) + " drop " + std::to_string(c.drop));
        const Words a = MakeWords(random, c.na, c.base, fill);
        const Words b = MakeWords(random, c.nb, c.base, fill);
        Mpz va, vb, scale, expected, value;
        ValueOf(a.data(), c.na, c.base, va);
        ValueOf(b.data(), c.nb, c.base, vb);
        mpz_ui_pow_ui(scale.get(), static_cast<unsigned long>(c.base), c.drop);

        const std::size_t kept = c.na + c.nb - c.drop;
        Words product = a;
        // The buffer is input and output at once, so it needs the longer of the two: 9 x 5 words
        // with drop 6 keep 8, yet a itself fills 9.
        product.resize(std::max(c.na, kept));
        path.kernels.Multiply(product.data(), c.na, b.data(), c.nb, c.drop, product.data(), c.base);
        ASSERT_TRUE(ValueOf(product.data(), kept, c.base, value));
        mpz_mul(expected.get(), va.get(), vb.get());
        // Truncation is the floor here, as no operand is negative.
        mpz_tdiv_q(expected.get(), expected.get(), scale.get());
        EXPECT_EQ(mpz_cmp(value.get(), expected.get()), 0) << "product";

        // Dropping all words of the square or more would make the unsigned subtraction below wrap.
        // The 3 x 60 case with drop 61 is skipped so, its square having only 6 words.
        if (c.drop >= 2 * c.na) continue;
        const std::size_t squareKept = 2 * c.na - c.drop;
        Words square = a;
        square.resize(std::max(c.na, squareKept));
        path.kernels.Square(square.data(), c.na, c.drop, square.data(), c.base);
        ASSERT_TRUE(ValueOf(square.data(), squareKept, c.base, value));
        mpz_mul(expected.get(), va.get(), va.get());
        mpz_tdiv_q(expected.get(), expected.get(), scale.get());
        EXPECT_EQ(mpz_cmp(value.get(), expected.get()), 0) << "square";
      }
    }
  }
}

TEST(WordKernelsTest, DivideByAndCompare) {
  struct Case {
    Word base;
    std::size_t n;
    Word divisor;
  };
  // Each divisor is below its base, so the remainder fits in one word.
  const Case cases[] = {{10, 30, 3}, {1000, 8, 999}, {100000, 20, 7}, {1000000, 40, 999999},
                        {1000000, 1, 2}};
  quindo::RandomSource random(78);
  for (const Case& c : cases) {
    for (const Fill fill : kFills) {
      // These functions are called directly and not through a kernel table; the first path only
      // lends its name to the trace.
      SCOPED_TRACE(Describe(kPaths[0], c.base, c.n, 1, fill) + " divisor " + std::to_string(c.divisor));
      const Words source = MakeWords(random, c.n, c.base, fill);
      Words quotient = source;
      const Word remainder =
          quindo::DivideWordsBy(quotient.data(), c.n, c.divisor, quotient.data(), c.base);
      // With a null target only the remainder is wanted, and it must be the same as when the
      // quotient is written.
      EXPECT_EQ(quindo::DivideWordsBy(source.data(), c.n, c.divisor, nullptr, c.base), remainder);
      Mpz value, expected, expectedRemainder;
      ASSERT_TRUE(ValueOf(quotient.data(), c.n, c.base, value));
      ValueOf(source.data(), c.n, c.base, expected);
      mpz_tdiv_qr_ui(expected.get(), expectedRemainder.get(), expected.get(),
                     static_cast<unsigned long>(c.divisor));
      EXPECT_EQ(mpz_cmp(value.get(), expected.get()), 0);
      EXPECT_EQ(mpz_cmp_ui(expectedRemainder.get(), static_cast<unsigned long>(remainder)), 0);
    }
  }
  // The lowest word comes first, so in base 10 these are 705 and 714. The top words tie and the
  // middle ones decide, against the lowest pair. With length 1 only 5 and 4 are compared, which
  // turns the result round.
  const Words low{5, 0, 7}, high{4, 1, 7};
  EXPECT_EQ(quindo::CompareWords(low.data(), high.data(), 3), -1);
  EXPECT_EQ(quindo::CompareWords(high.data(), low.data(), 3), 1);
  EXPECT_EQ(quindo::CompareWords(low.data(), low.data(), 3), 0);
  EXPECT_EQ(quindo::CompareWords(low.data(), high.data(), 1), 1);
}

}  // namespace

}  // namespace quindo
