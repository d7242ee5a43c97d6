/*
 * Lets tests calculate with fractions exactly and round only when a result leaves as a
 * floating-point number. The arithmetic operators share one helper that writes into a fresh value,
 * leaving both operands untouched. GMP expects canonical fractions, so code that writes through
 * Raw() has to keep them reduced with a positive denominator.
 */
#pragma once

#include <gmp.h>

#include "Library/Extended.h"
#include "engine/tests/ExactOdds.h"

namespace quindo {

// An exact rational (GMP's mpq) that frees itself: the oracle of the tests
// of exact figures.
class Rational {
 public:
  Rational() { mpq_init(q_); }
  // The denominator must not be 0. Reduction turns 2/4 into 1/2, without which mpq_equal would
  // call the two different.
  Rational(long num, unsigned long den) : Rational() {
    mpq_set_si(q_, num, den);
    mpq_canonicalize(q_);
  }
  ~Rational() { mpq_clear(q_); }
  Rational(const Rational& other) : Rational() { mpq_set(q_, other.q_); }
  Rational& operator=(const Rational& other) {
    mpq_set(q_, other.q_);
    return *this;
  }
  friend Rational operator+(const Rational& a, const Rational& b) { return Apply(mpq_add, a, b); }
  friend Rational operator-(const Rational& a, const Rational& b) { return Apply(mpq_sub, a, b); }
  friend Rational operator*(const Rational& a, const Rational& b) { return Apply(mpq_mul, a, b); }
  // A zero divisor raises GMP's division-by-zero error.
  friend Rational operator/(const Rational& a, const Rational& b) { return Apply(mpq_div, a, b); }
  friend bool operator==(const Rational& a, const Rational& b) { return mpq_equal(a.q_, b.q_) != 0; }
  friend bool operator<(const Rational& a, const Rational& b) { return mpq_cmp(a.q_, b.q_) < 0; }
  // mpq_get_d truncates toward zero, so the result need not be the nearest double.
  double ToDouble() const { return mpq_get_d(q_); }
  // Correctly rounded to the extended type.
  extended ToExtended() const {
    if (Sign() == 0) return 0;
    Rational magnitude;
    // The quotient is taken of the magnitude and the sign put back afterwards.
    mpq_abs(magnitude.q_, q_);
    const extended value = QuotientToExtended(mpq_numref(magnitude.q_), mpq_denref(magnitude.q_));
    return Sign() < 0 ? -value : value;
  }
  mpq_t& Raw() { return q_; }
  int Sign() const { return mpq_sgn(q_); }

 private:
  static Rational Apply(void (*op)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Rational& a,
                        const Rational& b) {
    Rational r;
    op(r.q_, a.q_, b.q_);
    return r;
  }
  mpq_t q_;
};

// C(n, k), 0 outside 0 <= k <= n.
inline Rational Binomial(long n, long k) {
  Rational r;
  if (k >= 0 && k <= n) {
    // The denominator is still 1 from mpq_init, so setting the numerator alone leaves a canonical
    // value.
    mpz_bin_uiui(mpq_numref(r.Raw()), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
  }
  return r;
}

}  // namespace quindo
