/*
 * Gives the tests an independent reference for TBigFloat: seeded random digits, and exact or
 * high-precision values computed by GMP and MPFR. A TBigFloat crosses over as decimal text: Exact
 * parses its mantissa digits and derives a power of ten, and Real goes through Exact and its text
 * form. Sums and comparisons of Exact first bring both operands to the smaller power, so they stay
 * in integers and nothing is rounded.
 */
#include "Library/tests/BigFloatsTestSupport.h"

#include <cmath>

#include "tests/Seed.h"

namespace quindo {

std::uint64_t TestSeed() { return test::TestSeed(test::ClockSeed()); }

quindo::RandomSource TestRandom() { return quindo::RandomSource(TestSeed()); }

std::string RandomDigits(quindo::RandomSource& rng, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) {
    // The first digit is drawn from 1 to 9, so the text has exactly count significant digits.
    digits += static_cast<char>('0' + (i == 0 ? 1 + rng.Below(9) : rng.Below(10)));
  }
  return digits;
}

TBigFloat Float(std::string_view text, std::uint16_t limit) {
  TBigFloat x(limit);
  EXPECT_TRUE(x.AssignFromText(text)) << text;
  return x;
}

std::string MantissaDigits(const TBigFloat& x) {
  std::string text = x.GetMantissa().ToDecimalText(false);
  if (!text.empty() && text[0] == '-') text.erase(0, 1);
  return text;
}

Exact::Exact() { mpz_init(Mantissa); }

// Delegating to Exact() initialises Mantissa before mpz_set_str writes to it.
Exact::Exact(const TBigFloat& x) : Exact() {
  mpz_set_str(Mantissa, x.GetMantissa().ToDecimalText(false).c_str(), 10);
  // The value is 0.digits x 10^exponent, so moving the point behind the digits subtracts their
  // count: 123.45 has mantissa 12345 and exponent 3, giving Power 3 - 5 = -2.
  Power = std::int64_t{x.GetExponent()} - x.GetMantissa().DecimalDigitCount();
}

Exact::Exact(std::string_view digits, std::int64_t power) : Exact() {
  mpz_set_str(Mantissa, std::string(digits).c_str(), 10);
  Power = power;
}

Exact::~Exact() { mpz_clear(Mantissa); }

// An mpz_t refers to its limbs by pointer; a memberwise copy would share them and both destructors
// would free them.
Exact::Exact(const Exact& other) : Power(other.Power) { mpz_init_set(Mantissa, other.Mantissa); }

namespace {

// m * 10^(from - to) for from >= to.
void Rescale(mpz_t out, const Exact& x, std::int64_t to) {
  // A negative difference would wrap in the unsigned cast, so callers pass the smaller Power of
  // their operands. With x = 25e1 and to = -2 this gives 25 * 10^3.
  mpz_ui_pow_ui(out, 10, static_cast<unsigned long>(x.Power - to));
  mpz_mul(out, out, x.Mantissa);
}

}  // namespace

Exact Exact::operator+(const Exact& other) const {
  Exact sum;
  sum.Power = std::min(Power, other.Power);
  mpz_t scaled;
  mpz_init(scaled);
  Rescale(sum.Mantissa, *this, sum.Power);
  Rescale(scaled, other, sum.Power);
  mpz_add(sum.Mantissa, sum.Mantissa, scaled);
  mpz_clear(scaled);
  return sum;
}

Exact Exact::operator*(const Exact& other) const {
  Exact product;
  mpz_mul(product.Mantissa, Mantissa, other.Mantissa);
  product.Power = Power + other.Power;
  return product;
}

bool Exact::operator==(const Exact& other) const {
  // Zero equals zero whatever the powers, which also spares scaling by a possibly huge power of
  // ten.
  if (mpz_sgn(Mantissa) == 0 || mpz_sgn(other.Mantissa) == 0) {
    return mpz_sgn(Mantissa) == mpz_sgn(other.Mantissa);
  }
  const std::int64_t power = std::min(Power, other.Power);
  mpz_t a, b;
  mpz_inits(a, b, nullptr);
  Rescale(a, *this, power);
  Rescale(b, other, power);
  const bool equal = mpz_cmp(a, b) == 0;
  mpz_clears(a, b, nullptr);
  return equal;
}

std::string Exact::Text() const {
  char* digits = mpz_get_str(nullptr, 10, Mantissa);
  std::string text = std::string(digits) + "e" + std::to_string(Power);
  void (*release)(void*, std::size_t);
  mp_get_memory_functions(nullptr, nullptr, &release);
  // GMP allocated the digits, so its own release function must free them, with the size including
  // the terminating NUL.
  release(digits, std::char_traits<char>::length(digits) + 1);
  return text;
}

Real::Real() { mpfr_init2(Value, Bits); }

Real::Real(const TBigFloat& x) : Real() {
  const Exact exact(x);
  mpfr_set_str(Value, exact.Text().c_str(), 10, MPFR_RNDN);
}

Real::Real(std::string_view decimalText) : Real() {
  mpfr_set_str(Value, std::string(decimalText).c_str(), 10, MPFR_RNDN);
}

Real::~Real() { mpfr_clear(Value); }

double AgreeingDigits(const TBigFloat& x, const Real& reference) {
  Real difference(x);
  mpfr_sub(difference.Value, difference.Value, reference.Value, MPFR_RNDN);
  // Equal values would otherwise reach log10(0), which is minus infinity.
  if (mpfr_zero_p(difference.Value)) return 999;
  mpfr_div(difference.Value, difference.Value, reference.Value, MPFR_RNDN);
  mpfr_abs(difference.Value, difference.Value, MPFR_RNDN);
  mpfr_log10(difference.Value, difference.Value, MPFR_RNDN);
  // For 100.1 against 100 the relative difference is 10^-3, so the result is 3.
  return -mpfr_get_d(difference.Value, MPFR_RNDN);
}

// The exponent is discarded, so 1.25 and 12.5 give the same digits; a caller must check the
// magnitude separately.
std::string RoundedDigits(const Real& reference, int n) {
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, static_cast<std::size_t>(n), reference.Value,
                              MPFR_RNDN);
  std::string text(digits);
  mpfr_free_str(digits);
  if (!text.empty() && text[0] == '-') text.erase(0, 1);
  return text;
}

std::string Fields(const TBigFloat& x) {
  return x.GetMantissa().ToDecimalText(false) + " in " + std::to_string(x.GetMantissa().WordCount()) +
         " words e" + std::to_string(x.GetExponent()) + " limit " + std::to_string(x.GetMaxSigDigits());
}

::testing::AssertionResult WellFormed(const TBigFloat& x) {
  if (x.Invariant()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "broken invariant: mantissa " << x.GetMantissa().ToDecimalText(false) << " in "
         << x.GetMantissa().GetDigits().size() << " words, Sign " << x.GetMantissa().GetSign();
}

}  // namespace quindo
