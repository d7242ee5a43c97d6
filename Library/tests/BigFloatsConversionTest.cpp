// The representation, the constant setters, assignment from integers and the
// conversion to extended.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Library/BigFloats.h"
#include "Library/tests/BigFloatsTestSupport.h"
#include "Library/tests/BigIntegerChecks.h"

namespace quindo {

namespace {

TBigFloat FromIntegerText(const std::string& digits) {
  TBigFloat x;
  x.AssignFromInteger(FromText(digits));
  return x;
}

extended Converted(const TBigFloat& x) {
  extended value = -1;
  EXPECT_TRUE(x.ConvertToExtended(value));
  return value;
}

// The long double nearest to the decimal integer text.
extended CorrectlyRounded(const std::string& digits) {
  mpfr_t r;
  mpfr_init2(r, 64);
  mpfr_set_str(r, digits.c_str(), 10, MPFR_RNDN);
  const extended value = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clear(r);
  return value;
}

TEST(BigFloatRepresentation, ConstructorsAndSettersGiveTheirValues) {
  const TBigFloat fresh;
  EXPECT_TRUE(fresh.IsZero());
  EXPECT_EQ(fresh.GetExponent(), 0);
  EXPECT_EQ(fresh.GetMaxSigDigits(), 16);
  EXPECT_EQ(fresh.GetMantissa().GetBase(), 1000000);
  EXPECT_EQ(TBigFloat(170).GetMaxSigDigits(), 170);

  struct Case {
    void (TBigFloat::*setter)();
    extended value;
    std::int32_t exponent;
  };
  const Case cases[] = {{&TBigFloat::SetZero, 0, 1},  {&TBigFloat::SetHalf, 0.5L, 0},
                        {&TBigFloat::SetOne, 1, 1},   {&TBigFloat::SetTwo, 2, 1},
                        {&TBigFloat::SetThree, 3, 1}, {&TBigFloat::SetFour, 4, 1}};
  for (const Case& c : cases) {
    TBigFloat x(40);
    x.AssignFromText("-123456789.123456789");
    (x.*c.setter)();
    EXPECT_TRUE(WellFormed(x));
    EXPECT_EQ(x.GetExponent(), c.exponent);
    EXPECT_EQ(x.GetMaxSigDigits(), 40);
    EXPECT_EQ(Converted(x), c.value);
  }
}

TEST(BigFloatRepresentation, AssignKeepsOrReplacesTheLimitWithoutRounding) {
  const TBigFloat source = Float("1.23456789012345678901234567890", 40);
  TBigFloat copy;
  copy.Assign(source);
  EXPECT_EQ(copy.GetMaxSigDigits(), 40);
  EXPECT_EQ(Exact(copy), Exact(source));
  TBigFloat limited;
  limited.AssignWithLimit(source, 5);
  EXPECT_EQ(limited.GetMaxSigDigits(), 5);
  EXPECT_EQ(MantissaDigits(limited), "123456789012345678901234567890");
}

TEST(BigFloatRepresentation, AssignFromIntegerTakesTheDigitCountAsLimitAndExponent) {
  struct Case {
    const char* integer;
    std::int32_t digits;
    extended value;
  };
  const Case cases[] = {{"0", 0, 0}, {"7", 1, 7}, {"-5", 1, -5}, {"1000000", 7, 1e6L}};
  for (const Case& c : cases) {
    const TBigFloat x = FromIntegerText(c.integer);
    EXPECT_TRUE(WellFormed(x));
    EXPECT_EQ(x.GetExponent(), c.digits) << c.integer;
    EXPECT_EQ(x.GetMaxSigDigits(), c.digits) << c.integer;
    EXPECT_EQ(Converted(x), c.value) << c.integer;
  }
}

// Every integer of up to 20 digits fits the 64-bit significand while g is
// built word by word, so the conversion is exact below 2^64; 10^k - 1 tests
// the digit count of g just below a power of ten.
TEST(BigFloatConversion, IntegersBelowTwoToThe64ConvertExactly) {
  std::vector<std::uint64_t> values = {0, 1, 999999, 1000000, 999999999999ULL,
                                       3535316142212174320ULL,  // C(80, 20)
                                       1ULL << 63, ~0ULL, ~0ULL - 1};
  std::uint64_t power = 1;
  for (int k = 1; k <= 19; ++k) {
    power *= 10;
    values.push_back(power - 1);
    values.push_back(power);
  }
  quindo::RandomSource rng = TestRandom();
  for (int i = 0; i < 20000; ++i) {
    const int bits = 1 + static_cast<int>(rng.Below(64));
    values.push_back(rng.Next() >> (64 - bits));
  }
  for (const std::uint64_t v : values) {
    const std::string text = std::to_string(v);
    ASSERT_EQ(Converted(FromIntegerText(text)), static_cast<extended>(v)) << text;
  }
}

// g takes the top word and five more (up to 36 digits). Below 2^64 it is
// exact; the three steps beyond round twice each (product and sum) and the
// final scaling by an exact 10^k once more: seven roundings of relative size
// 2^-64 put the result within 7.5 ulps of the correctly rounded value. Over
// many seeds the largest distance measured is 4 ulps.
TEST(BigFloatConversion, FortyDigitIntegersConvertWithinAFewUlps) {
  quindo::RandomSource rng = TestRandom();
  extended worst = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string digits = RandomDigits(rng, 21 + static_cast<int>(rng.Below(20)));
    const extended reference = CorrectlyRounded(digits);
    const extended value = Converted(FromIntegerText(digits));
    const extended ulp =
        std::nextafter(reference, std::numeric_limits<extended>::infinity()) - reference;
    const extended ulps = std::fabs(value - reference) / ulp;
    worst = std::max(worst, ulps);
    ASSERT_LE(ulps, 7.5L) << digits;
  }
  std::cout << "largest distance: " << static_cast<double>(worst) << " ulps\n";
}

TEST(BigFloatConversion, ThirtyDigitCoefficientConverts) {
  const extended x = Converted(FromIntegerText("100891344545564193334812497256"));  // C(100, 50)
  EXPECT_NEAR(static_cast<double>(x / 1e29L), 1.0089134454556419, 1e-15);
  EXPECT_EQ(x, CorrectlyRounded("100891344545564193334812497256"));
}

TEST(BigFloatConversion, WordsBelowTheSixthFromTheTopAreIgnored) {
  const std::string top = "123456789012345678901234567890123456";
  const extended a = Converted(FromIntegerText(top + "000000000000"));
  EXPECT_EQ(Converted(FromIntegerText(top + "999999999999")), a);
  EXPECT_EQ(Converted(FromIntegerText(top + "000000000001")), a);
}

TEST(BigFloatConversion, ExponentBeyond4932IsRefusedWithAMessage) {
  struct Case {
    std::int32_t exponent;
    bool converts;
  };
  for (const Case c : {Case{4932, true}, Case{-4890, true}, Case{4933, false}, Case{-4933, false}}) {
    TBigFloat x = Float("9.99999999999999999");
    x.SetExponent(c.exponent);
    MessageRecorder recorder;
    extended value = -1;
    EXPECT_EQ(x.ConvertToExtended(value), c.converts) << c.exponent;
    if (c.converts) {
      EXPECT_TRUE(recorder.messages.empty());
      EXPECT_TRUE(std::isfinite(value) && value > 0) << c.exponent;
      EXPECT_NEAR(static_cast<double>(std::log10(value)), c.exponent, 1e-9);
    } else {
      EXPECT_EQ(recorder.messages,
                std::vector<std::string>{"ConvertToExtended ERROR: Number too big"});
      EXPECT_EQ(value, 0);
    }
  }
}

}  // namespace

}  // namespace quindo
