#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quindo {

// Pearson statistics of seeded simulations against their exact laws.

// The standard normal law's upper 0.1% and 0.01% points.
inline constexpr double kNormalUpper1In1000 = 3.0902;
inline constexpr double kNormalUpper1In10000 = 3.7190;

// The chi-square law's upper point with df degrees of freedom, for the
// normal law's upper point z (Wilson-Hilferty).
inline double ChiSquareBound(std::int32_t df, double z = kNormalUpper1In1000) {
  const double a = 2.0 / (9.0 * df);
  return df * std::pow(1 - a + z * std::sqrt(a), 3);
}

struct ChiSquare {
  double statistic = 0;
  std::int32_t df = 0;
};

// Pearson's statistic over the catch counts, neighbouring counts merged until
// each cell expects at least 5 games.
inline ChiSquare CatchChiSquare(const std::vector<double>& expected,
                                const std::vector<std::int64_t>& observed) {
  std::vector<std::pair<double, double>> cells;
  double e = 0;
  double o = 0;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    e += expected[k];
    o += static_cast<double>(observed[k]);
    if (e >= 5) {
      cells.emplace_back(e, o);
      e = o = 0;
    }
  }
  if (e > 0 || o > 0) {
    cells.back().first += e;
    cells.back().second += o;
  }
  ChiSquare result;
  for (const auto& [exp, obs] : cells) result.statistic += (obs - exp) * (obs - exp) / exp;
  result.df = static_cast<std::int32_t>(cells.size()) - 1;
  return result;
}

// counts[n] for the numbers n of 1 .. pool over N trials that each take pN
// distinct numbers (total of them in all), each number with probability p.
// A number's count has variance N p (1 - p), so Pearson's sum is scaled by
// 1 / (1 - p); the counts, whose sum is fixed, each pair with covariance
// -N p (1 - p) / (pool - 1), so the sum is also scaled by (pool - 1) / pool
// to follow the chi-square law with pool - 1 degrees of freedom.
inline double FrequencyStatistic(const std::vector<std::int64_t>& counts, std::int32_t pool,
                                 double total, double p) {
  const double expected = total / pool;
  double statistic = 0;
  for (std::int32_t n = 1; n <= pool; ++n) {
    const double d = static_cast<double>(counts[static_cast<std::size_t>(n)]) - expected;
    statistic += d * d / (expected * (1 - p));
  }
  return statistic * (pool - 1) / pool;
}

}  // namespace quindo
