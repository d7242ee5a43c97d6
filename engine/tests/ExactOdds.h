#pragma once

#include <gmp.h>

#include <cmath>
#include <cstdint>

#include "Library/Extended.h"

namespace quindo {

// Independent oracle for the catch probabilities, from exact GMP integers.

// num / den (both positive) as an extended, correctly rounded to 64
// significant bits (ties to even).
inline extended QuotientToExtended(const mpz_t num, const mpz_t den) {
  long shift = 64 - static_cast<long>(mpz_sizeinbase(num, 2)) + static_cast<long>(mpz_sizeinbase(den, 2));
  mpz_t q, r, n, d;
  mpz_inits(q, r, n, d, nullptr);
  for (;;) {
    mpz_set(n, num);
    mpz_set(d, den);
    if (shift >= 0) {
      mpz_mul_2exp(n, n, static_cast<mp_bitcnt_t>(shift));
    } else {
      mpz_mul_2exp(d, d, static_cast<mp_bitcnt_t>(-shift));
    }
    mpz_fdiv_qr(q, r, n, d);
    if (mpz_sizeinbase(q, 2) <= 64) break;
    --shift;
  }
  mpz_mul_2exp(r, r, 1);
  const int half = mpz_cmp(r, d);
  if (half > 0 || (half == 0 && mpz_odd_p(q))) mpz_add_ui(q, q, 1);
  if (mpz_sizeinbase(q, 2) > 64) {
    mpz_fdiv_q_2exp(q, q, 1);
    --shift;
  }
  const extended result = std::ldexp(static_cast<extended>(mpz_get_ui(q)), static_cast<int>(-shift));
  mpz_clears(q, r, n, d, nullptr);
  return result;
}

// The probability of catching exactly catches of spots. With asSetupStep,
// every coefficient outside 0 < k < n counts as 1, as the setup step's
// Combinations has it; otherwise the true hypergeometric law (0 for
// impossible catches).
inline extended ExactCatchProbability(std::int32_t pool, std::int32_t draw, std::int32_t spots,
                                      std::int32_t catches, bool asSetupStep) {
  const auto coefficient = [asSetupStep](mpz_t out, std::int32_t k, std::int32_t n) {
    if (asSetupStep && !(k > 0 && k < n)) {
      mpz_set_ui(out, 1);
    } else if (k < 0 || k > n) {
      mpz_set_ui(out, 0);
    } else {
      mpz_bin_uiui(out, static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    }
  };
  mpz_t a, b, c;
  mpz_inits(a, b, c, nullptr);
  coefficient(a, catches, draw);
  coefficient(b, spots - catches, pool - draw);
  coefficient(c, spots, pool);
  mpz_mul(a, a, b);
  const extended result = mpz_sgn(a) == 0 ? 0 : QuotientToExtended(a, c);
  mpz_clears(a, b, c, nullptr);
  return result;
}

}  // namespace quindo
