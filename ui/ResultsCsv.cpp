/*
 * Writes a run's results as CSV text in four blocks parted by blank lines: the setup, the grid of
 * catches, the pay table's summary and the test against the odds. Rows go through AddLine, which
 * quotes fields and ends the line. Numbers go through Number, which ignores the locale, so a
 * decimal comma cannot clash with the field separator. ObservedShares works out the share of games
 * for each catch count.
 */
#include "ui/ResultsCsv.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace quindo::ui {

namespace {

std::string Number(extended value) {
  char text[64];
  // Twelve significant digits, in plain or exponent form, fit well within 64 characters, so the
  // error code is not looked at.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 12);
  return std::string(text, end.ptr);
}

std::string Number(std::int64_t value) { return std::to_string(value); }

// A field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string Field(const std::string& text) {
  // The text a"b is written as "a""b", while text without special characters is returned as it is.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void AddLine(std::string& csv, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) csv += ',';
    csv += Field(field);
    first = false;
  }
  csv += "\r\n";
}

bool Tested(const GoodnessOfFit& fit) {
  return fit.Outcome == FitOutcome::Consistent || fit.Outcome == FitOutcome::NotConsistent;
}

void AddSetup(std::string& csv, const GameState& state) {
  // The integer is widened to choose an overload: a narrower one would convert equally well to
  // extended and to std::int64_t, and the call would be ambiguous.
  AddLine(csv, {"Size of number pool", Number(std::int64_t{state.PoolSize})});
  AddLine(csv, {"Size of computer draw", Number(std::int64_t{state.DrawSize})});
  AddLine(csv, {"Number of player Spots", Number(std::int64_t{state.SpotCount})});
  AddLine(csv, {"Games played", Number(state.GamesPlayed)});
  AddLine(csv, {"Total payout", Number(state.TotalPayout)});
}

void AddGrid(std::string& csv, const GameState& state, const ResultsFigures& figures) {
  AddLine(csv, {"Catches", "Probability", "Odds", "Payout", "Expected value", "Games",
                "Observed probability", "Observed odds", "95% interval low", "95% interval high"});
  for (const PayoutRow& row : figures.Summary.Rows) {
    const std::int64_t games = state.CatchCounts[row.Catches];
    const auto k = static_cast<std::size_t>(row.Catches);
    // Shares and intervals are indexed by catch count; past the end of either, the observed fields
    // are written empty so that the row keeps its ten columns.
    const bool observed = k < figures.Shares.size() && k < figures.Intervals.size();
    // Observed odds are the inverse of the share: 5 of 20 games give 0.25 and odds of 4. A catch
    // with no games has none, as its share of 0 cannot be inverted.
    AddLine(csv, {Number(std::int64_t{row.Catches}), Number(row.Probability), Number(row.Odds),
                  Number(row.Payout), Number(row.ExpectedValue), Number(games),
                  observed ? Number(figures.Shares[k]) : "",
                  observed && games > 0 ? Number(1 / figures.Shares[k]) : "",
                  observed ? Number(figures.Intervals[k].Low) : "",
                  observed ? Number(figures.Intervals[k].High) : ""});
  }
  AddLine(csv, {"Total", Number(figures.Summary.TotalProbability), "", "",
                Number(figures.Summary.TotalExpectedValue), Number(state.GamesPlayed)});
}

void AddSummary(std::string& csv, const PayTableSummary& summary) {
  AddLine(csv, {"Return to player", Number(summary.Return)});
  AddLine(csv, {"House edge", Number(summary.HouseEdge)});
  AddLine(csv, {"Variance", Number(summary.Variance)});
  AddLine(csv, {"Standard deviation", Number(summary.StdDev)});
  AddLine(csv, {"Hit frequency", Number(summary.HitFrequency)});
}

void AddTest(std::string& csv, const GoodnessOfFit& fit) {
  // Without a completed test its three figures are left out; the verdict is written either way.
  if (Tested(fit)) {
    AddLine(csv, {"Chi-square statistic", Number(fit.Statistic)});
    AddLine(csv, {"Degrees of freedom", Number(std::int64_t{fit.DegreesOfFreedom})});
    AddLine(csv, {"p-value", Number(fit.PValue)});
  }
  AddLine(csv, {"Verdict", fit.Verdict});
}

}  // namespace

std::vector<extended> ObservedShares(const GameState& state) {
  std::vector<extended> shares;
  // No games gives an empty list, which avoids a division by zero.
  if (state.GamesPlayed <= 0) return shares;
  // Both ends count, so 3 spots give 4 shares, for 0 to 3 catches; the clamp keeps the index
  // between 0 and kMaxSpotCount.
  for (std::int32_t k = 0; k <= std::clamp(state.SpotCount, 0, kMaxSpotCount); ++k) {
    shares.push_back(static_cast<extended>(state.CatchCounts[k]) /
                     static_cast<extended>(state.GamesPlayed));
  }
  return shares;
}

std::string ResultsCsv(const GameState& state, const ResultsFigures& figures) {
  std::string csv;
  AddSetup(csv, state);
  csv += "\r\n";
  AddGrid(csv, state, figures);
  csv += "\r\n";
  AddSummary(csv, figures.Summary);
  csv += "\r\n";
  AddTest(csv, figures.Fit);
  return csv;
}

}  // namespace quindo::ui
