// The unit's start-up constants, pi and the elliptic ratio they come from.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "Library/BigFloats.h"
#include "Library/tests/BigFloatsTestSupport.h"
#include "Library/tests/BigIntegerChecks.h"

namespace quindo {

namespace {

// Independent MPFR values of the constants. The steps for ln 10 depend on their order: the member
// first holds 10, is replaced by its logarithm in place, and only then serves as the divisor for 1
// / ln 10.
struct ConstantReferences {
  ConstantReferences() {
    mpfr_const_log2(ln2.Value, MPFR_RNDN);
    mpfr_set_ui(ln10.Value, 10, MPFR_RNDN);
    mpfr_log(ln10.Value, ln10.Value, MPFR_RNDN);
    mpfr_ui_div(invLn10.Value, 1, ln10.Value, MPFR_RNDN);
    mpfr_const_pi(pi.Value, MPFR_RNDN);
  }
  Real ln2, ln10, invLn10, pi;
};

// The constants must already exist when this runs, because the accessors throw without a start-up.
// The two logarithms agree to more digits than their limit of 170, as they are stored unrounded.
TEST(BigFloatConstants, StartupComputesTheFourConstants) {
  const ConstantReferences reference;
  EXPECT_GE(AgreeingDigits(Ln2Const(), reference.ln2), 185);
  EXPECT_GE(AgreeingDigits(Ln10Const(), reference.ln10), 185);
  // A value rounded to 174 digits is off by up to half a unit of its last place, so only 173
  // digits are certain to agree; the same holds for pi with 173 and 172.
  EXPECT_GE(AgreeingDigits(InvLn10Const(), reference.invLn10), 173);
  EXPECT_GE(AgreeingDigits(PiConst(), reference.pi), 172);
  // The rounded ones hold exactly the correctly rounded digits.
  EXPECT_EQ(MantissaDigits(InvLn10Const()), RoundedDigits(reference.invLn10, 174));
  EXPECT_EQ(MantissaDigits(PiConst()), RoundedDigits(reference.pi, 173));

  EXPECT_EQ(Ln2Const().GetMaxSigDigits(), 170);
  EXPECT_EQ(Ln10Const().GetMaxSigDigits(), 170);
  EXPECT_EQ(InvLn10Const().GetMaxSigDigits(), 174);
  // The limit of pi is its 173 digits plus 16.
  EXPECT_EQ(PiConst().GetMaxSigDigits(), 189);
  // ln 2 and ln 10 keep their unrounded working digits.
  for (const TBigFloat* c : {&Ln2Const(), &Ln10Const()}) {
    const int digits = c->GetMantissa().DecimalDigitCount();
    EXPECT_TRUE(digits >= 190 && digits <= 200) << digits;
  }
  for (const TBigFloat* c : {&Ln2Const(), &Ln10Const(), &InvLn10Const(), &PiConst()}) {
    EXPECT_TRUE(WellFormed(*c));
  }
  // Computing the constants must leave the base of a default TInteger at 10^6.
  EXPECT_EQ(TInteger().GetBase(), 1000000);
}

TEST(BigFloatConstants, StartupAndLogConstantsRunOnce) {
  // The address shows whether a second start-up built a new object, which equal digits alone would
  // not reveal.
  const TBigFloat* pi = &PiConst();
  const Exact ln2(Ln2Const());
  BigFloatsStartup();
  // Both requests are covered by the digits already held, so neither may recompute anything.
  ComputeLogConstants(166);
  ComputeLogConstants(100);
  EXPECT_EQ(&PiConst(), pi);
  EXPECT_EQ(Exact(Ln2Const()), ln2);
  EXPECT_EQ(Exact(Ln2Const()).Text(), ln2.Text());  // not even re-derived
}

TEST(BigFloatConstants, ShutdownFreesAndStartupRecomputes) {
  // The values are kept as text because the objects behind the accessors do not outlive the
  // shutdown.
  const std::string pi = Exact(PiConst()).Text();
  const std::string invLn10 = Exact(InvLn10Const()).Text();
  BigFloatsShutdown();
  EXPECT_THROW(PiConst(), std::logic_error);
  // Start-up has to run again here, or later tests in the same process would find no constants.
  BigFloatsStartup();
  EXPECT_EQ(Exact(PiConst()).Text(), pi);
  EXPECT_EQ(Exact(InvLn10Const()).Text(), invLn10);
}

TEST(BigFloatPi, ServedFromTheCacheUpTo187Digits) {
  TBigFloat pi50;
  pi50.GetPi(50);
  // The digits of pi go on with 05, so rounding to 50 digits leaves the final 1.
  EXPECT_EQ(MantissaDigits(pi50), "31415926535897932384626433832795028841971693993751");
  EXPECT_EQ(pi50.GetExponent(), 1);
  // The limit comes from the cached constant and not from the 50 digits requested.
  EXPECT_EQ(pi50.GetMaxSigDigits(), 189);

  TBigFloat pi180;
  // A request for 180 digits is still served from the cache and returns the 173 digits stored
  // there.
  pi180.GetPi(180);
  EXPECT_EQ(MantissaDigits(pi180), MantissaDigits(PiConst()));
  EXPECT_EQ(pi180.GetMantissa().DecimalDigitCount(), 173);
}

TEST(BigFloatPi, LargerRequestsRecomputeAndReplaceTheCache) {
  const ConstantReferences reference;
  TBigFloat pi;
  pi.GetPi(250);
  // GetPi computes n + 7 digits, here 257, and the cache then takes that count plus 16 as its
  // limit.
  EXPECT_EQ(MantissaDigits(pi), RoundedDigits(reference.pi, 257));
  EXPECT_EQ(PiConst().GetMaxSigDigits(), 257 + 16);
  EXPECT_GE(AgreeingDigits(PiConst(), reference.pi), 257);
  // Back to the start-up state for the other tests.
  PiConst().ComputePi(173);
  EXPECT_EQ(PiConst().GetMaxSigDigits(), 189);
  EXPECT_EQ(MantissaDigits(PiConst()), RoundedDigits(reference.pi, 173));
}

// Digit counts the constants cannot be computed to, among them those whose
// working counts would leave 32 bits: a message and an exception, and every
// constant as it was.
TEST(BigFloatConstants, DigitCountsOutOfReachAreRefused) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* call;
    std::int32_t n;
  };
  // GetPi adds 7 to its count, so 2147483644 would become 2147483651, past the 32-bit maximum. The
  // same 7 explains why the first refused count is MaxConstantDigits + 1 for GetPi but + 8 for
  // ComputePi.
  const Case cases[] = {{"GetPi", 2147483644},
                        {"GetPi", MaxConstantDigits + 1},
                        {"GetPi", 0},
                        {"GetPi", -3},
                        {"ComputePi", most},
                        {"ComputePi", MaxConstantDigits + 8},
                        {"ComputePi", 0},
                        {"ComputeLogConstants", 2147483638},
                        {"ComputeLogConstants", most},
                        {"ComputeLogConstants", MaxConstantDigits + 1}};
  for (const Case& c : cases) {
    MessageRecorder recorder;
    // Snapshots of all four constants, since a refused call must not leave some of them recomputed
    // and others not.
    const std::string constants[] = {Fields(Ln2Const()), Fields(Ln10Const()), Fields(InvLn10Const()),
                                     Fields(PiConst())};
    // GetPi and ComputePi write to the object they are called on, so x shows whether a refusal
    // came before the first write.
    TBigFloat x = Float("2.5");
    const std::string call = std::string(c.call);
    if (call == "ComputeLogConstants") {
      EXPECT_THROW(ComputeLogConstants(c.n), std::out_of_range) << call << " " << c.n;
    } else {
      EXPECT_THROW(call == "GetPi" ? x.GetPi(c.n) : x.ComputePi(c.n), std::out_of_range)
          << call << " " << c.n;
    }
    EXPECT_EQ(Fields(x), Fields(Float("2.5"))) << call << " " << c.n;
    EXPECT_EQ(Fields(Ln2Const()), constants[0]) << call << " " << c.n;
    EXPECT_EQ(Fields(Ln10Const()), constants[1]) << call << " " << c.n;
    EXPECT_EQ(Fields(InvLn10Const()), constants[2]) << call << " " << c.n;
    EXPECT_EQ(Fields(PiConst()), constants[3]) << call << " " << c.n;
    ASSERT_EQ(recorder.messages.size(), 1u) << call << " " << c.n;
    EXPECT_NE(recorder.messages[0].find("Cannot compute"), std::string::npos) << recorder.messages[0];
  }
}

TEST(BigFloatEllipticRatio, TinyModulusGivesTheLogarithm) {
  TBigFloat one = Float("1");
  TBigFloat tiny = Float("1e-20");
  TBigFloat ratio;
  ratio.EllipticRatio(one, tiny, 60);
  EXPECT_EQ(ratio.GetMaxSigDigits(), 60);
  EXPECT_EQ(Exact(tiny), Exact(Float("1e-20")));
  // K/E = L - x^2 L^2 / 2 + x^2 L / 2 + ... with L = ln(4 / x): -1.10e-37 off
  // the logarithm for x = 10^-20.
  Real reference("4e20");
  mpfr_log(reference.Value, reference.Value, MPFR_RNDN);
  // The subtraction is done in MPFR because the two values differ only near the 39th digit. As
  // doubles they would be equal and the offset would be lost.
  Real difference(ratio);
  mpfr_sub(difference.Value, difference.Value, reference.Value, MPFR_RNDN);
  const double offset = mpfr_get_d(difference.Value, MPFR_RNDN);
  // With L = 47.44 the terms give 10^-40 * (23.7 - 1125.2), about -1.10e-37. The narrow window
  // checks the sign and size of the correction, and with them about 40 digits of the ratio.
  EXPECT_GT(offset, -1.12e-37);
  EXPECT_LT(offset, -1.08e-37);
}

}  // namespace

}  // namespace quindo
