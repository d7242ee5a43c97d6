#include "engine/Analysis.h"

#include <cmath>

namespace {

std::string Percent(extended fraction, const FormatSettings& settings) {
  return FormatNumber(fraction * 100, 2, settings) + "%";
}

bool CanOccur(const GameState& state, std::int32_t catches) {
  return catches <= state.DrawSize &&
         state.SpotCount - catches <= state.PoolSize - state.DrawSize;
}

}  // namespace

PayTableSummary AnalyzePayTable(const GameState& state) {
  PayTableSummary summary;
  const PayEntry* entries = state.PayTable[state.SpotCount];
  // Probabilities of a game: 0 where the setup cannot produce the catch.
  std::vector<extended> chance;
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    const extended p = entries[k].Probability;
    const extended v = entries[k].Payout;
    summary.Rows.push_back({k, p, 1 / p, v, p * v});
    summary.TotalProbability += p;
    summary.TotalExpectedValue += p * v;
    chance.push_back(CanOccur(state, k) ? p : 0);
    summary.Return += chance.back() * v;
    if (v > 0) summary.HitFrequency += chance.back();
  }
  // The spread about the mean, not E[v^2] - mean^2, which can cancel to a
  // negative rounding residue.
  for (std::size_t k = 0; k < chance.size(); ++k) {
    const extended deviation = summary.Rows[k].Payout - summary.Return;
    summary.Variance += chance[k] * deviation * deviation;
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
