#pragma once

#include <gmp.h>
#include <mpfr.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "Library/BigFloats.h"
#include "Library/Random.h"

namespace quindo {

// The seed of every random test: QUINDO_SEED when set, else from the clock;
// printed once so that a failure can be replayed.
std::uint64_t TestSeed();

// A generator for one test, from TestSeed().
quindo::RandomSource TestRandom();

// Random decimal digits, the first one non-zero.
std::string RandomDigits(quindo::RandomSource& rng, int count);

// A TBigFloat read from text (which must be valid).
TBigFloat Float(std::string_view text, std::uint16_t limit = TBigFloat::DefaultSigDigits);

// Mantissa digits without sign, e.g. "25000".
std::string MantissaDigits(const TBigFloat& x);

// An exact decimal: Value = Mantissa * 10^Power.
class Exact {
 public:
  Exact();
  explicit Exact(const TBigFloat& x);
  Exact(std::string_view digits, std::int64_t power);
  ~Exact();
  Exact(const Exact& other);
  Exact& operator=(const Exact&) = delete;

  Exact operator+(const Exact& other) const;
  Exact operator*(const Exact& other) const;
  bool operator==(const Exact& other) const;
  std::string Text() const;

  mpz_t Mantissa;
  std::int64_t Power = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Exact& x) { return out << x.Text(); }

// An MPFR number of a fixed, generous precision, freed with the object.
class Real {
 public:
  static constexpr mpfr_prec_t Bits = 4096;
  Real();
  explicit Real(const TBigFloat& x);
  explicit Real(std::string_view decimalText);
  ~Real();
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;

  mpfr_t Value;
};

// -log10 of the relative difference of x and reference (999 when equal).
double AgreeingDigits(const TBigFloat& x, const Real& reference);

// The digits of reference rounded to n significant decimal digits.
std::string RoundedDigits(const Real& reference, int n);

// Every field of x as text ("-123 e5 limit 16"), to see that nothing changed.
std::string Fields(const TBigFloat& x);

// The invariants of TBigFloat, with the value in the failure message.
::testing::AssertionResult WellFormed(const TBigFloat& x);

}  // namespace quindo
