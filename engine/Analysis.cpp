#include "engine/Analysis.h"

#include <cmath>

namespace {

std::string Percent(extended fraction, const FormatSettings& settings) {
  return FormatNumber(fraction * 100, 2, settings) + "%";
}

}  // namespace

PayTableSummary AnalyzePayTable(const GameState& state) {
  PayTableSummary summary;
  const PayEntry* entries = state.PayTable[state.SpotCount];
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    const extended p = entries[k].Probability;
    const extended v = entries[k].Payout;
    summary.Rows.push_back({k, p, 1 / p, v, p * v});
    summary.TotalProbability += p;
    summary.Return += p * v;
    if (v > 0) summary.HitFrequency += p;
  }
  // The spread about the mean, not E[v^2] - mean^2: it cannot turn negative
  // through cancellation or through a probability total above 1.
  for (const PayoutRow& row : summary.Rows) {
    const extended deviation = row.Payout - summary.Return;
    summary.Variance += row.Probability * deviation * deviation;
  }
  summary.HouseEdge = 1 - summary.Return;
  summary.StdDev = std::sqrt(summary.Variance);
  return summary;
}

std::vector<std::string> SummaryLines(const PayTableSummary& summary,
                                      const FormatSettings& settings) {
  return {
      "Return to player: " + Percent(summary.Return, settings),
      "House edge: " + Percent(summary.HouseEdge, settings),
      "Variance: " + FormatNumber(summary.Variance, 4, settings),
      "Standard deviation: " + FormatMoney(summary.StdDev, settings),
      "Hit frequency: " + Percent(summary.HitFrequency, settings),
  };
}
