// Rounding to significant digits, the word shifts and the cut after products.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "Library/BigFloats.h"
#include "Library/tests/BigFloatsTestSupport.h"
#include "Library/tests/BigIntegerChecks.h"

namespace quindo {

namespace {

// A number 0.digits x 10^exponent with the given sign.
TBigFloat Fraction(const std::string& digits, std::int32_t exponent, bool negative = false) {
  TBigFloat x = Float((negative ? "-0." : "0.") + digits);
  x.SetExponent(exponent);
  return x;
}

// Decimal rounding half away from zero of 0.digits x 10^exponent to n digits,
// done on the digit text with GMP's increment.
Exact RoundedByText(const std::string& digits, std::int64_t exponent, int n, bool negative) {
  if (static_cast<int>(digits.size()) <= n) {
    return Exact((negative ? "-" : "") + digits, exponent - static_cast<std::int64_t>(digits.size()));
  }
  Exact kept(digits.substr(0, static_cast<std::size_t>(n)), exponent - n);
  if (digits[static_cast<std::size_t>(n)] >= '5') mpz_add_ui(kept.Mantissa, kept.Mantissa, 1);
  if (negative) mpz_neg(kept.Mantissa, kept.Mantissa);
  return kept;
}

std::string Repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

TEST(BigFloatRounding, WorkedExamples) {
  struct Case {
    const char* digits;
    int n;
    const char* mantissa;
    std::int32_t exponentChange;
  };
  const Case cases[] = {
      {"1234567", 3, "123", 0},
      {"1235567", 3, "124", 0},
      {"9999999", 3, "1000", 1},
      {"999999999999999999", 12, "100000000000", 1},
      {"125", 2, "13", 0},     // a lone 5 rounds up
      {"1249999", 2, "12", 0},  // only the first removed digit counts
      {"123", 5, "123", 0},
  };
  for (const Case& c : cases) {
    TBigFloat x = Fraction(c.digits, 7);
    x.RoundToDigits(c.n);
    EXPECT_TRUE(WellFormed(x));
    EXPECT_EQ(MantissaDigits(x), c.mantissa) << c.digits << " to " << c.n;
    EXPECT_EQ(x.GetExponent(), 7 + c.exponentChange) << c.digits;
  }
  TBigFloat negative = Fraction("1235567", -2, true);
  negative.RoundToDigits(3);
  EXPECT_EQ(negative.GetMantissa().ToDecimalText(false), "-124");
}

TEST(BigFloatRounding, RaisesButNeverLowersTheLimit) {
  TBigFloat x = Float("1.5", 10);
  x.RoundToDigits(20);
  EXPECT_EQ(x.GetMaxSigDigits(), 20);
  EXPECT_EQ(MantissaDigits(x), "15");
  x.RoundToDigits(1);
  EXPECT_EQ(x.GetMaxSigDigits(), 20);
  EXPECT_EQ(MantissaDigits(x), "2");
  x.SetMaxSigDigits(3);
  x.RoundToLimit();
  EXPECT_EQ(x.GetMaxSigDigits(), 3);
}

// Random mantissas of up to 60 digits, biased towards runs of nines (carries
// through every word) and a 5 followed by zeros (ties).
TEST(BigFloatRounding, AgreesWithDecimalTextRounding) {
  quindo::RandomSource rng = TestRandom();
  for (int i = 0; i < 20000; ++i) {
    const int length = 1 + static_cast<int>(rng.Below(60));
    const int n = 1 + static_cast<int>(rng.Below(static_cast<std::uint32_t>(length + 2)));
    std::string digits = RandomDigits(rng, length);
    switch (rng.Below(3)) {
      case 0:
        digits = Repeat('9', length);
        break;
      case 1:
        if (n < length) digits = digits.substr(0, n) + "5" + Repeat('0', length - n - 1);
        break;
      default:
        break;
    }
    const bool negative = rng.Below(2) == 1;
    const std::int32_t exponent = static_cast<std::int32_t>(rng.Below(41)) - 20;
    TBigFloat x = Fraction(digits, exponent, negative);
    x.RoundToDigits(n);
    ASSERT_TRUE(WellFormed(x));
    ASSERT_EQ(Exact(x), RoundedByText(digits, exponent, n, negative)) << digits << " to " << n;
    const int kept = x.GetMantissa().DecimalDigitCount();
    ASSERT_TRUE(kept == std::min(n, length) || kept == n + 1) << digits << " kept " << kept;
  }
}

TEST(BigFloatWordShifts, DropAndAppendMoveWholeWords) {
  TBigFloat x = Float("123456789012345678");  // words 123456 789012 345678
  x.AppendZeroWords(2);
  EXPECT_EQ(MantissaDigits(x), "123456789012345678000000000000");
  EXPECT_EQ(x.GetExponent(), 18);
  x.DropLowWords(3);
  EXPECT_EQ(MantissaDigits(x), "123456789012");
  EXPECT_EQ(x.GetExponent(), 18);
  x.AppendZeroWords(-1);
  EXPECT_EQ(MantissaDigits(x), "123456");
  x.DropLowWords(-1);
  EXPECT_EQ(MantissaDigits(x), "123456000000");
  x.DropLowWords(2);
  EXPECT_TRUE(x.IsZero());
  EXPECT_EQ(x.GetExponent(), 1);
  EXPECT_TRUE(WellFormed(x));
}

// Counts whose negation or word total leaves 32 bits: dropping at least every
// word gives zero; a mantissa beyond 2^31 - 1 words is refused, unchanged.
TEST(BigFloatWordShifts, CountsAtTheLimitsZeroOrAreRefused) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* name;
    void (TBigFloat::*shift)(std::int32_t);
    std::int32_t n;
    bool refused;
  };
  const Case cases[] = {{"AppendZeroWords", &TBigFloat::AppendZeroWords, least, false},
                        {"DropLowWords", &TBigFloat::DropLowWords, most, false},
                        {"DropLowWords", &TBigFloat::DropLowWords, least, true},
                        {"DropLowWords", &TBigFloat::DropLowWords, -most, true},
                        {"AppendZeroWords", &TBigFloat::AppendZeroWords, most, true}};
  for (const Case& c : cases) {
    MessageRecorder recorder;
    TBigFloat x = Float("123456789012345678");
    const std::string before = Fields(x);
    if (c.refused) {
      EXPECT_THROW((x.*c.shift)(c.n), std::length_error) << c.name << " " << c.n;
      EXPECT_EQ(Fields(x), before) << c.name << " " << c.n;
      ASSERT_EQ(recorder.messages.size(), 1u) << c.name << " " << c.n;
      EXPECT_NE(recorder.messages[0].find("Mantissa too long"), std::string::npos);
    } else {
      (x.*c.shift)(c.n);
      EXPECT_TRUE(x.IsZero()) << c.name << " " << c.n;
      EXPECT_EQ(x.GetExponent(), 1);
      EXPECT_TRUE(recorder.messages.empty());
    }
  }
}

TEST(BigFloatWordShifts, IncrementCarriesIntoTheExponent) {
  struct Case {
    const char* digits;
    const char* mantissa;
    std::int32_t exponentChange;
  };
  const Case cases[] = {{"999999999999", "100000000000", 1},
                        {"99", "100", 1},
                        {"12999999", "13000000", 0},
                        {"5", "6", 0},
                        {"0", "1", 0}};
  for (const Case& c : cases) {
    TBigFloat x = Fraction(c.digits, 0);
    x.IncrementMantissa();
    EXPECT_TRUE(WellFormed(x));
    EXPECT_EQ(MantissaDigits(x), c.mantissa);
    EXPECT_EQ(x.GetExponent(), c.exponentChange) << c.digits;
  }
}

TEST(BigFloatCut, ProductsKeepTwiceTheLimitPlusGuardDigitsTruncated) {
  quindo::RandomSource rng = TestRandom();
  for (int i = 0; i < 200; ++i) {
    const TBigFloat a = Fraction(RandomDigits(rng, 200), 3);
    const TBigFloat b = Fraction(RandomDigits(rng, 200), -2, true);
    TBigFloat product;
    product.Assign(a);
    product.Multiply(b);
    const int kept = product.GetMantissa().DecimalDigitCount();
    ASSERT_GE(kept, 2 * 16 + 16 + 6);
    ASSERT_LE(kept, 2 * 16 + 16 + 2 * 6 - 1);
    // Truncation: the kept digits are the leading digits of the exact product.
    TBigFloat exact;
    exact.Assign(a);
    exact.MultiplyExact(b);
    ASSERT_EQ(product.GetExponent(), exact.GetExponent());
    ASSERT_EQ(MantissaDigits(exact).substr(0, static_cast<std::size_t>(kept)), MantissaDigits(product));
  }
  // Short products stay whole.
  TBigFloat small = Float("1.2345678901234567890123");
  small.Multiply(Float("9.87654321"));
  EXPECT_EQ(MantissaDigits(small), "12193263112482853211247834171483");
}

// Digits of whole base 10^6 words in runs of 999999, of 000000 and of random
// words: products of such operands have long runs of 999999 and 000000 words
// just below the words a cut keeps, where the carry from the dropped part
// decides the kept words.
std::string WordRuns(quindo::RandomSource& rng, int words) {
  std::string digits = RandomDigits(rng, 6);
  while (static_cast<int>(digits.size()) < 6 * words) {
    const int kind = static_cast<int>(rng.Below(3));
    for (int run = 1 + static_cast<int>(rng.Below(12)); run > 0; --run) {
      digits += kind == 0 ? Repeat('9', 6) : kind == 1 ? Repeat('0', 6) : RandomDigits(rng, 6);
    }
  }
  return digits.substr(0, static_cast<std::size_t>(6 * words));
}

// The exact product cut as the cut rule says: whole words off the exact
// digits while more than 2 L + 22 of them remain beyond a word.
std::string CutExactProduct(const Exact& product, int lengthMeasure, std::int64_t& exponent) {
  std::string digits = product.Text();
  digits.erase(digits.find('e'));
  if (digits[0] == '-') digits.erase(0, 1);
  const auto count = static_cast<std::int64_t>(digits.size());
  exponent = product.Power + count;
  const std::int64_t excess = count - 22 - 2 * std::int64_t{lengthMeasure};
  const std::int64_t dropped = excess > 0 ? excess / 6 : 0;
  return digits.substr(0, static_cast<std::size_t>(count - 6 * dropped));
}

TEST(BigFloatCut, CutProductsOfWordRunsAreTheExactProductsTruncated) {
  quindo::RandomSource rng = TestRandom();
  for (int i = 0; i < 3000; ++i) {
    const int limit = 1 + static_cast<int>(rng.Below(400));
    const TBigFloat a = Fraction(WordRuns(rng, 1 + static_cast<int>(rng.Below(120))), 1, rng.Below(2) == 0);
    const TBigFloat b = Fraction(WordRuns(rng, 1 + static_cast<int>(rng.Below(120))), -7);
    std::int64_t exponent = 0;
    TBigFloat product(static_cast<std::uint16_t>(limit));
    product.AssignWithLimit(a, static_cast<std::uint16_t>(limit));
    product.Multiply(b);
    ASSERT_TRUE(WellFormed(product));
    ASSERT_EQ(MantissaDigits(product), CutExactProduct(Exact(a) * Exact(b), limit, exponent))
        << MantissaDigits(a) << " x " << MantissaDigits(b) << ", limit " << limit;
    ASSERT_EQ(product.GetExponent(), exponent);
    ASSERT_EQ(product.GetMantissa().GetSign(), a.GetMantissa().GetSign());

    TBigFloat square;
    square.Assign(b);
    square.Square(limit);
    ASSERT_TRUE(WellFormed(square));
    ASSERT_EQ(MantissaDigits(square), CutExactProduct(Exact(b) * Exact(b), limit, exponent))
        << MantissaDigits(b) << " squared, length " << limit;
    ASSERT_EQ(square.GetExponent(), exponent);
  }
}

}  // namespace

}  // namespace quindo
