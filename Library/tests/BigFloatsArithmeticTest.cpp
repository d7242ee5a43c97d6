// Sums, products and the Newton iterations, against exact GMP values and MPFR.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Library/BigFloats.h"
#include "Library/tests/BigFloatsTestSupport.h"
#include "Library/tests/BigIntegerChecks.h"

namespace quindo {

namespace {

// A random non-zero number of 1 .. maxDigits digits with an exponent in
// -maxExponent .. maxExponent.
TBigFloat RandomFloat(quindo::RandomSource& rng, int maxDigits, int maxExponent,
                      std::uint16_t limit = TBigFloat::DefaultSigDigits) {
  // The sign goes into the text, because the digits after "0." carry only the magnitude.
  const std::string sign = rng.Below(2) == 0 ? "" : "-";
  TBigFloat x = Float(sign + "0." + RandomDigits(rng, 1 + static_cast<int>(rng.Below(maxDigits))), limit);
  // Below(2 * maxExponent + 1) gives 0 .. 2 * maxExponent, so 40 yields 0 .. 80 and then -40 ..
  // 40. The cast to a signed type comes before the subtraction so that the lower half can go
  // negative.
  x.SetExponent(static_cast<std::int32_t>(rng.Below(2 * maxExponent + 1)) - maxExponent);
  return x;
}

// The operations under test overwrite self, so the tests run them on a copy and keep the input for
// the expected value. Assign carries the digit limit over as well as the value.
TBigFloat Copy(const TBigFloat& x) {
  TBigFloat copy;
  copy.Assign(x);
  return copy;
}

TEST(BigFloatArithmetic, WorkedExamples) {
  // A value is 0.mantissa * 10^Exponent: 1.5 + 0.25 = 1.75 is held as digits 175 with exponent 1.
  TBigFloat sum = Float("1.5");
  // Add may append zero digits to its operand, so it gets a named object, while Multiply below
  // accepts a temporary.
  TBigFloat quarter = Float("0.25");
  sum.Add(quarter);
  EXPECT_EQ(MantissaDigits(sum), "175");
  EXPECT_EQ(sum.GetExponent(), 1);

  TBigFloat square = Float("0.5");
  square.Multiply(Float("0.5"));
  EXPECT_EQ(MantissaDigits(square), "25");
  EXPECT_EQ(square.GetExponent(), 0);

  // Here 0.2 * 10^1 times 0.3 * 10^1 is 0.06 * 10^2. The leading zero costs one place, so the
  // exponent is 1 and not the plain sum 2.
  TBigFloat six = Float("2");
  six.Multiply(Float("3"));
  EXPECT_EQ(MantissaDigits(six), "6");
  EXPECT_EQ(six.GetExponent(), 1);
}

// Add leaves self alone when other is below the last digit self's limit keeps.
TEST(BigFloatArithmetic, AddSkipsOperandsBelowTheLimit) {
  struct Case {
    const char* self;
    std::uint16_t limit;
    const char* other;
    const char* sum;
  };
  // With 16 digits the last place kept of 1 is 10^-15, so 1e-20 is dropped; with 30 digits it is
  // 10^-29 and the sum is exact.
  const Case cases[] = {
      {"1", 16, "1e-20", "1"},
      {"1", 30, "1e-20", "1.00000000000000000001"},
      {"", 16, "1e-18", ""},    // a fresh zero has Exponent 0
      {"", 16, "0.5", "0.5"},
      {"1e-20", 16, "1", "1.00000000000000000001"},  // a small self always adds
  };
  for (const Case& c : cases) {
    TBigFloat x = Float(c.self, c.limit);
    TBigFloat other = Float(c.other);
    x.Add(other);
    EXPECT_TRUE(WellFormed(x));
    // Float keeps all 21 digits of the longest sum although its default limit is 16, so the
    // comparison is with the full value.
    EXPECT_EQ(Exact(x), Exact(Float(c.sum))) << c.self << " + " << c.other;
    EXPECT_EQ(x.GetMaxSigDigits(), c.limit);
  }
}

TEST(BigFloatArithmetic, SumsAndProductsAreExact) {
  quindo::RandomSource rng = TestRandom();
  for (int i = 0; i < 3000; ++i) {
    // Exponents up to 80 places apart would make Add skip some operands at the default limit of
    // 16. A limit of 1000 keeps every sum exact.
    TBigFloat a = RandomFloat(rng, 80, 40, 1000);
    TBigFloat b = RandomFloat(rng, 80, 40);
    // Both values are taken before any operation, since Add and Subtract may widen b's mantissa.
    const Exact exactA(a);
    const Exact exactB(b);
    TBigFloat sum = Copy(a);
    sum.SetMaxSigDigits(1000);
    sum.Add(b);
    ASSERT_TRUE(WellFormed(sum));
    ASSERT_EQ(Exact(sum), exactA + exactB) << exactA << " + " << exactB;
    ASSERT_EQ(Exact(b), exactB);  // only widened

    TBigFloat difference = Copy(a);
    difference.SetMaxSigDigits(1000);
    difference.Subtract(b);
    // The difference is checked as a + (-b). The negation works on a GMP copy, so b itself stays
    // available for the check that Subtract restored its sign and value.
    Exact negB(b);
    mpz_neg(negB.Mantissa, negB.Mantissa);
    ASSERT_EQ(Exact(difference), exactA + negB);
    ASSERT_EQ(Exact(b), exactB);

    // MultiplyExact keeps every digit, where Multiply would cut the product to a length that
    // follows from the limit.
    TBigFloat product = Copy(a);
    product.MultiplyExact(b);
    ASSERT_EQ(Exact(product), exactA * exactB);
    // Squaring has its own method, so it is checked against the general GMP product of a with
    // itself.
    TBigFloat squared = Copy(a);
    squared.SquareExact();
    ASSERT_EQ(Exact(squared), exactA * exactA);

    // Value rule: the exponent places the first significant digit.
    ASSERT_EQ(product.GetExponent(),
              Exact(product).Power + product.GetMantissa().DecimalDigitCount());
  }
}

// Long mantissas of nines give the largest column sums and carries.
TEST(BigFloatArithmetic, LongProductsAreExact) {
  quindo::RandomSource rng = TestRandom();
  // Mantissa words hold six digits, so these lengths give 1, 2, 50, 107 and 300 words. Only 299
  // leaves the top word partly filled.
  for (const int digits : {6, 12, 299, 642, 1800}) {
    for (const bool nines : {true, false}) {
      // A product of two words of nines is 999998000001. With 300 words the middle column adds up
      // 300 of them, about 3 * 10^14, far beyond 32 bits.
      const std::string text = nines ? std::string(static_cast<std::size_t>(digits), '9')
                                     : RandomDigits(rng, digits);
      const TBigFloat a = Float(text);
      const TBigFloat b = Float("-" + RandomDigits(rng, 1 + static_cast<int>(rng.Below(700))) + "e-3");
      TBigFloat product = Copy(a);
      // With nines, a is multiplied by itself through the general product, and further down the
      // same square is taken through SquareExact, so both routes meet the largest columns.
      product.MultiplyExact(nines ? a : b);
      ASSERT_TRUE(WellFormed(product));
      ASSERT_EQ(Exact(product), Exact(a) * Exact(nines ? a : b)) << text;
      TBigFloat squared = Copy(b);
      squared.SquareExact();
      ASSERT_EQ(Exact(squared), Exact(b) * Exact(b));
      // The object still holds the square of b, so this also checks that Assign replaces a
      // mantissa of another length and sign.
      squared.Assign(a);
      squared.SquareExact();
      ASSERT_EQ(Exact(squared), Exact(a) * Exact(a)) << text;
    }
  }
}

// Operands whose product columns carry 2 from one word to the next.
TEST(BigFloatArithmetic, ProductWithTheLargestWordCarryIsExact) {
  // In words, a is 999999 000000 000001 999999 999997 999998 999997 000002 and b is 500000 000001
  // 500000 500001. Random operands would rarely reach this carry, so the digits are fixed.
  const TBigFloat a = Float("999999000000000001999999999997999998999997000002");
  const TBigFloat b = Float("500000000001500000500001");
  TBigFloat product = Copy(a);
  product.MultiplyExact(b);
  EXPECT_TRUE(WellFormed(product));
  EXPECT_EQ(Exact(product), Exact(a) * Exact(b));
}

TEST(BigFloatArithmetic, SelfOperandsAndSigns) {
  TBigFloat x = Float("12.75");
  // Self and other are the same object here, so any change made to other on the way would also hit
  // self.
  x.Subtract(x);
  EXPECT_TRUE(x.IsZero());
  TBigFloat y = Float("12.75");
  TBigFloat same = Float("12.75");
  y.Subtract(same);
  EXPECT_TRUE(y.IsZero());
  EXPECT_TRUE(WellFormed(y));
  EXPECT_EQ(Exact(same), Exact(Float("12.75")));
  // Zero has no negative form: Negate must leave it zero and well formed.
  y.Negate();
  EXPECT_TRUE(y.IsZero());
  EXPECT_TRUE(WellFormed(y));
  TBigFloat z = Float("-1.5");
  // The aliased sum must read both operands before it overwrites either: -1.5 + -1.5 = -3.
  z.Add(z);
  EXPECT_EQ(Exact(z), Exact(Float("-3")));
  z.Square(16);
  EXPECT_EQ(Exact(z), Exact(Float("9")));
  // 9 * 0.123456 = 1.111104, which rounds to 1.11 at three digits. The limit stays 16, because
  // rounding to fewer digits does not lower it; the 20 digits asked for next do raise it.
  z.MultiplyRounded(Float("0.123456"), 3);
  EXPECT_EQ(Exact(z), Exact(Float("1.11")));
  EXPECT_EQ(z.GetMaxSigDigits(), 16);
  z.MultiplyRounded(Float("1"), 20);
  EXPECT_EQ(z.GetMaxSigDigits(), 20);
}

TEST(BigFloatNewton, WorkedExamples) {
  TBigFloat four = Float("4");
  // Reciprocal works to n + 4 digits, here 24, and sets the limit to that. The exact 0.25
  // therefore comes out as 25 followed by 22 zeros, which are not trimmed.
  four.Reciprocal(20);
  EXPECT_EQ(four.GetMantissa().ToDecimalText(false), "25" + std::string(22, '0'));
  EXPECT_EQ(four.GetExponent(), 0);
  EXPECT_EQ(four.GetMaxSigDigits(), 24);

  TBigFloat eight = Float("-8");
  eight.Reciprocal(20);
  EXPECT_EQ(eight.GetMantissa().ToDecimalText(false), "-125" + std::string(21, '0'));

  TBigFloat three = Float("3");
  three.Reciprocal(30);
  EXPECT_EQ(MantissaDigits(three), std::string(34, '3'));
  EXPECT_EQ(three.GetExponent(), 0);
  EXPECT_EQ(three.GetMaxSigDigits(), 34);

  // Divide also delivers n + 4 = 34 threes, but unlike Reciprocal it sets the limit to n itself.
  TBigFloat third = Float("1");
  third.Divide(Float("3"), 30);
  EXPECT_EQ(MantissaDigits(third), std::string(34, '3'));
  EXPECT_EQ(third.GetMaxSigDigits(), 30);

  // SquareRoot does not round its result to n. The last Newton step roughly doubles the correct
  // digits, so more than 100 agree although the limit reads 50.
  TBigFloat root = Float("2");
  root.SquareRoot(50);
  Real sqrt2;
  mpfr_sqrt_ui(sqrt2.Value, 2, MPFR_RNDN);
  EXPECT_GT(AgreeingDigits(root, sqrt2), 100);
  EXPECT_EQ(root.GetMaxSigDigits(), 50);
  const int rootDigits = root.GetMantissa().DecimalDigitCount();
  EXPECT_TRUE(rootDigits >= 140 && rootDigits <= 170) << rootDigits;

  struct RootCase {
    const char* x;
    const char* root;
    std::int32_t exponent;
  };
  // The inputs have exponents 3, -3 and 0, so odd exponents of both signs and an even one are
  // halved: 10 is 0.1 * 10^2, and 0.02 is 0.2 * 10^-1.
  for (const RootCase& c : {RootCase{"100", "10", 2}, RootCase{"0.0004", "0.02", -1},
                            RootCase{"0.5", "0.70710678118654752440084436210484903928", 0}}) {
    TBigFloat x = Float(c.x);
    x.SquareRoot(50);
    EXPECT_TRUE(WellFormed(x));
    EXPECT_EQ(x.GetExponent(), c.exponent) << c.x;
    // The reference text for the root of 0.5 has only 38 digits, so the bound is 37 and not the 50
    // digits requested.
    EXPECT_GT(AgreeingDigits(x, Real(c.root)), 37) << c.x;
  }
}

TEST(BigFloatNewton, ZeroNegativeAndDivisionByZero) {
  MessageRecorder recorder;
  TBigFloat zero = Float("0");
  // A limit of 7 differs from both the default 16 and the requested 20, so a call that touched the
  // limit of a zero would show.
  zero.SetMaxSigDigits(7);
  zero.Reciprocal(20);
  zero.SquareRoot(20);
  EXPECT_TRUE(zero.IsZero());
  EXPECT_EQ(zero.GetMaxSigDigits(), 7);
  TBigFloat negative = Float("-2");
  // The root of a negative number leaves self as it was, without a message or an exception, so
  // callers must check the sign themselves.
  negative.SquareRoot(20);
  EXPECT_EQ(Exact(negative), Exact(Float("-2")));
  EXPECT_TRUE(recorder.messages.empty());

  // Dividing by zero reports a message but does not throw. 0 / 0 counts as such a division too,
  // hence two messages after the next one.
  zero.Divide(Float("0"), 20);
  TBigFloat one = Float("1");
  one.Divide(Float("0"), 20);
  EXPECT_EQ(Exact(one), Exact(Float("1")));
  EXPECT_EQ(one.GetMaxSigDigits(), 16);
  EXPECT_EQ(recorder.messages, std::vector<std::string>(2, "Can't divide by 0"));
  // A zero dividend returns early with its limit still 7 and not 20.
  zero.Divide(Float("3"), 20);
  EXPECT_EQ(zero.GetMaxSigDigits(), 7);
}

// Results whose exponent leaves 32 bits: "Exponent overflow", then the
// exception, with self as it was and the other operand's value kept.
TEST(BigFloatExponentRange, OverflowIsReportedAndKeepsTheOperands) {
  struct Case {
    const char* name;
    const char* x;
    const char* other;
    std::function<void(TBigFloat&, TBigFloat&)> operation;
  };
  // Exponents must stay within -2147483648 .. 2147483647. The products add 2000000000 twice; the
  // reciprocal of 1e-2147483648 needs exponent 2147483649; rounding 0.999 to two digits or
  // incrementing 0.999999 carries one place past the top. In the difference, 1.01 - 1 = 0.01
  // cancels two places, from exponent -2147483647 down to -2147483649. Operations on one number
  // ignore other.
  const Case cases[] = {
      {"product", "3e1999999999", "2e1999999999", [](TBigFloat& x, TBigFloat& o) { x.Multiply(o); }},
      {"exact product", "3e1999999999", "2e1999999999",
       [](TBigFloat& x, TBigFloat& o) { x.MultiplyExact(o); }},
      {"rounded product", "-3e1999999999", "2e1999999999",
       [](TBigFloat& x, TBigFloat& o) { x.MultiplyRounded(o, 5); }},
      {"tiny product", "1e-2000000000", "1e-2000000000",
       [](TBigFloat& x, TBigFloat& o) { x.Multiply(o); }},
      {"square", "3e1999999999", "1", [](TBigFloat& x, TBigFloat&) { x.Square(20); }},
      {"exact square", "3e-1999999999", "1", [](TBigFloat& x, TBigFloat&) { x.SquareExact(); }},
      {"reciprocal", "1e-2147483648", "1", [](TBigFloat& x, TBigFloat&) { x.Reciprocal(20); }},
      {"quotient", "1e2000000000", "1e-2000000000", [](TBigFloat& x, TBigFloat& o) { x.Divide(o, 20); }},
      {"rounding", "0.999e2147483647", "1", [](TBigFloat& x, TBigFloat&) { x.RoundToDigits(2); }},
      {"increment", "0.999999e2147483647", "1", [](TBigFloat& x, TBigFloat&) { x.IncrementMantissa(); }},
      {"sum", "9e2147483646", "9e2147483646", [](TBigFloat& x, TBigFloat& o) { x.Add(o); }},
      {"difference", "1.01e-2147483648", "1e-2147483648",
       [](TBigFloat& x, TBigFloat& o) { x.Subtract(o); }},
  };
  for (const Case& c : cases) {
    // A recorder for each case keeps the count at one message per failure.
    MessageRecorder recorder;
    TBigFloat x = Float(c.x);
    TBigFloat other = Float(c.other);
    // Self is compared field by field, since even a change that kept its value would be wrong;
    // other is compared by value only.
    const std::string xBefore = Fields(x);
    const Exact otherBefore(other);
    EXPECT_THROW(c.operation(x, other), std::overflow_error) << c.name;
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Exponent overflow"}) << c.name;
    EXPECT_EQ(Fields(x), xBefore) << c.name;
    // The other operand's mantissa may have gained zero digits.
    EXPECT_EQ(Exact(other), otherBefore) << c.name;
  }
}

// An exact sum of operands 4 * 10^9 places apart would need that many digits.
TEST(BigFloatExponentRange, SumsOfOperandsTooFarApartAreRefused) {
  MessageRecorder recorder;
  // The small number must be self: the other way round, Add would skip 1e-2000000000 as below the
  // limit and succeed.
  TBigFloat x = Float("1e-2000000000");
  TBigFloat other = Float("1e2000000000");
  const std::string before = Fields(x);
  EXPECT_THROW(x.Add(other), std::length_error);
  EXPECT_EQ(Fields(x), before);
  // The count is asserted first because the next line indexes the message.
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_NE(recorder.messages[0].find("Sum too long"), std::string::npos) << recorder.messages[0];
}

// Results at the ends of the range, reached through the same checks.
TEST(BigFloatExponentRange, ResultsAtTheEndsOfTheRangeStayExact) {
  struct Case {
    const char* name;
    const char* x;
    const char* other;
    std::function<void(TBigFloat&, TBigFloat&)> operation;
    const char* result;
  };
  // 0.5 * 10^2147483647 times 0.11 * 10^1 has a plain exponent sum of 2147483648, one too many,
  // but the leading zero of 0.055 brings it back into range. The range check must therefore follow
  // normalization. The difference 0.1e-2147483648 lands exactly on the lowest exponent, and equal
  // operands give zero, which has no exponent to underflow.
  const Case cases[] = {
      {"product", "5e2147483646", "1.1", [](TBigFloat& x, TBigFloat& o) { x.MultiplyExact(o); },
       "55e2147483645"},
      {"sum", "9e2147483645", "9e2147483645", [](TBigFloat& x, TBigFloat& o) { x.Add(o); },
       "18e2147483645"},
      {"rounding", "0.999e2147483647", "1", [](TBigFloat& x, TBigFloat&) { x.RoundToDigits(3); },
       "0.999e2147483647"},
      {"difference", "1.1e-2147483648", "1e-2147483648",
       [](TBigFloat& x, TBigFloat& o) { x.Subtract(o); }, "0.1e-2147483648"},
      {"zero difference", "1.01e-2147483648", "1.01e-2147483648",
       [](TBigFloat& x, TBigFloat& o) { x.Subtract(o); }, "0"},
  };
  for (const Case& c : cases) {
    MessageRecorder recorder;
    TBigFloat x = Float(c.x);
    TBigFloat other = Float(c.other);
    c.operation(x, other);
    EXPECT_TRUE(WellFormed(x)) << c.name;
    EXPECT_EQ(Exact(x), Exact(Float(c.result))) << c.name;
    EXPECT_TRUE(recorder.messages.empty()) << c.name;
  }
}

// Reciprocal rounds to n + 4 digits, so it is off by at most half a unit of
// its last digit: n + 3.3 correct digits. Divide cuts its product with that
// reciprocal far below it and keeps n + 3. SquareRoot iterates at n + 16
// digits until the last Newton step is good to about n + 4 digits; over many
// seeds it held at least n + 2.7.
TEST(BigFloatNewton, AgreeWithMpfrOnRandomInputs) {
  quindo::RandomSource rng = TestRandom();
  // Each margin is the smallest surplus of correct digits over n so far. Asserting on the running
  // minimum stops at the very input that lowered it too far, and that input is printed.
  double reciprocalMargin = 999;
  double quotientMargin = 999;
  double rootMargin = 999;
  for (int i = 0; i < 300; ++i) {
    const int n = 10 + static_cast<int>(rng.Below(200));
    const TBigFloat a = RandomFloat(rng, 250, 60);
    const TBigFloat b = RandomFloat(rng, 250, 60);
    const Real ra(a);
    const Real rb(b);
    Real reference;

    TBigFloat reciprocal = Copy(a);
    reciprocal.Reciprocal(n);
    mpfr_ui_div(reference.Value, 1, ra.Value, MPFR_RNDN);
    ASSERT_TRUE(WellFormed(reciprocal));
    reciprocalMargin = std::min(reciprocalMargin, AgreeingDigits(reciprocal, reference) - n);
    ASSERT_GE(reciprocalMargin, 3) << Exact(a) << " n " << n;
    ASSERT_EQ(reciprocal.GetMaxSigDigits(), n + 4);
    // The limit is n + 4, and a rounding carry such as 999 to 1000 can leave one digit more.
    ASSERT_LE(reciprocal.GetMantissa().DecimalDigitCount(), n + 5);

    TBigFloat quotient = Copy(a);
    quotient.Divide(b, n);
    mpfr_div(reference.Value, ra.Value, rb.Value, MPFR_RNDN);
    quotientMargin = std::min(quotientMargin, AgreeingDigits(quotient, reference) - n);
    ASSERT_GE(quotientMargin, 3) << Exact(a) << " / " << Exact(b) << " n " << n;
    ASSERT_EQ(quotient.GetMaxSigDigits(), n);

    TBigFloat root = Copy(a);
    // SquareRoot would leave a negative number unchanged, so the sign is removed first. The MPFR
    // operand is then taken from root before the call overwrites it.
    if (root.GetMantissa().GetSign() < 0) root.Negate();
    const Real positive(root);
    root.SquareRoot(n);
    mpfr_sqrt(reference.Value, positive.Value, MPFR_RNDN);
    rootMargin = std::min(rootMargin, AgreeingDigits(root, reference) - n);
    // The bound lies a little below the smallest margin seen, 2.7.
    ASSERT_GE(rootMargin, 2.5) << Exact(a) << " n " << n;
    ASSERT_EQ(root.GetMaxSigDigits(), n);
  }
  std::cout << "correct digits beyond n: reciprocal " << reciprocalMargin << ", quotient "
            << quotientMargin << ", root " << rootMargin << '\n';
}

}  // namespace

}  // namespace quindo
