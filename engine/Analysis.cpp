#include "engine/Analysis.h"

#include <algorithm>
#include <cmath>

#include "engine/Significance.h"

namespace quindo {

namespace {

std::string Percent(extended fraction, const FormatSettings& settings) {
  return FormatNumber(fraction * 100, 2, settings) + "%";
}

CatchSpan PossibleCatchesOf(const GameState& state) {
  return PossibleCatches(state.PoolSize, state.DrawSize, state.SpotCount);
}

// "5 to 10 catches", "10 catches".
std::string CatchRange(const GameState& state) {
  const CatchSpan possible = PossibleCatchesOf(state);
  const std::string range = possible.Fewest == possible.Most
                                ? FormatInteger(possible.Most)
                                : FormatInteger(possible.Fewest) + " to " + FormatInteger(possible.Most);
  return range + (possible.Most == 1 && possible.Fewest == possible.Most ? " catch" : " catches");
}

}  // namespace

PayTableSummary AnalyzePayTable(const GameState& state) {
  PayTableSummary summary;
  const PayEntry* entries = state.PayTable[state.SpotCount];
  const CatchSpan possible = PossibleCatchesOf(state);
  // Probabilities of a game: 0 where the setup cannot produce the catch.
  std::vector<extended> chance;
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    const extended p = entries[k].Probability;
    const extended v = entries[k].Payout;
    summary.Rows.push_back({k, p, 1 / p, v, p * v});
    summary.TotalProbability += p;
    summary.TotalExpectedValue += p * v;
    chance.push_back(possible.Contains(k) ? p : 0);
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

std::string GridTotalDifferenceNote(const GameState& state, const PayTableSummary& summary,
                                    const FormatSettings& format) {
  const std::string gridTotal = FormatMoney(summary.TotalExpectedValue, format);
  if (gridTotal == FormatMoney(summary.Return, format)) return "";
  return "The grid's Expected Val. total (" + gridTotal +
         ") also counts catches that cannot occur in this setup, to which its formula gives "
         "small probabilities; the return to player (" +
         Percent(summary.Return, format) + ") uses the exact odds, in which only " +
         CatchRange(state) + " can occur.";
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

}  // namespace quindo
