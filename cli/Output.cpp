#include "cli/Output.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace cli {
namespace {

constexpr int kSignificantDigits = 19;
constexpr std::size_t kGridColumns = 6;

// {"a":1,"b":[...]}: keys and values in the order written.
class JsonObject {
 public:
  explicit JsonObject(std::ostream& out) : out_(out) { out_ << '{'; }
  ~JsonObject() { out_ << '}'; }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  JsonObject& Field(const char* key, const std::string& rawValue) {
    out_ << (first_ ? "" : ",") << '"' << key << "\":" << rawValue;
    first_ = false;
    return *this;
  }

 private:
  std::ostream& out_;
  bool first_ = true;
};

std::string JsonArray(const std::vector<std::string>& rawValues) {
  std::string text = "[";
  for (std::size_t i = 0; i < rawValues.size(); ++i) text += (i ? "," : "") + rawValues[i];
  return text + "]";
}

std::string RowJson(const PayoutRow& row) {
  return "{\"catches\":" + std::to_string(row.Catches) +
         ",\"probability\":" + JsonNumber(row.Probability) + ",\"odds\":" + JsonNumber(row.Odds) +
         ",\"payout\":" + JsonNumber(row.Payout) +
         ",\"expected_value\":" + JsonNumber(row.ExpectedValue) + "}";
}

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string PlainNumber(extended value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, kSignificantDigits);
  return std::string(buffer, result.ptr);
}

std::string JsonNumber(extended value) { return std::isfinite(value) ? PlainNumber(value) : "null"; }

void WritePayoutGrid(std::ostream& out, const ConsoleView& view, std::size_t columns) {
  const auto& grid = view.Grid();
  columns = std::min(columns, kGridColumns);
  std::vector<std::size_t> widths(columns, 0);
  for (const auto& row : grid) {
    for (std::size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  out << view.PayoutLabel() << '\n';
  for (const auto& row : grid) {
    std::string line;
    for (std::size_t c = 0; c < columns; ++c) {
      line += (c ? "  " : "") + std::string(widths[c] - DisplayWidth(row[c]), ' ') + row[c];
    }
    // An empty last column (the total row's observed odds) leaves no blanks.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

void WriteOddsText(std::ostream& out, const ConsoleView& view, const GameState& state,
                   const PayTableSummary& summary, const FormatSettings& format) {
  WritePayoutGrid(out, view, kGridColumns - 1);
  out << '\n';
  for (const std::string& line : SummaryLines(summary, format)) out << line << '\n';
  if (const std::string note = GridTotalDifferenceNote(state, summary, format); !note.empty()) {
    out << '\n' << note << '\n';
  }
}

void WriteOddsCsv(std::ostream& out, const PayTableSummary& summary) {
  out << "catches,probability,odds,payout,expected_value\n";
  for (const PayoutRow& row : summary.Rows) {
    out << row.Catches << ',' << PlainNumber(row.Probability) << ',' << PlainNumber(row.Odds) << ','
        << PlainNumber(row.Payout) << ',' << PlainNumber(row.ExpectedValue) << '\n';
  }
}

void WriteOddsJson(std::ostream& out, const GameState& state, const PayTableSummary& summary) {
  std::vector<std::string> rows;
  for (const PayoutRow& row : summary.Rows) rows.push_back(RowJson(row));
  {
    JsonObject json(out);
    json.Field("pool", std::to_string(state.PoolSize))
        .Field("draw", std::to_string(state.DrawSize))
        .Field("spots", std::to_string(state.SpotCount))
        .Field("rows", JsonArray(rows))
        .Field("total_probability", JsonNumber(summary.TotalProbability))
        .Field("return", JsonNumber(summary.Return))
        .Field("house_edge", JsonNumber(summary.HouseEdge))
        .Field("variance", JsonNumber(summary.Variance))
        .Field("std_dev", JsonNumber(summary.StdDev))
        .Field("hit_frequency", JsonNumber(summary.HitFrequency));
  }
  out << '\n';
}

void WritePlayText(std::ostream& out, const ConsoleView& view) {
  for (const std::string& line : view.Results()) out << line << '\n';
  out << '\n';
  WritePayoutGrid(out, view, kGridColumns);
}

void WritePlayJson(std::ostream& out, const GameState& state, double seconds) {
  const auto games = static_cast<extended>(state.GamesPlayed);
  std::vector<std::string> counts;
  std::vector<std::string> observedOdds;
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    const std::int64_t count = state.CatchCounts[k];
    counts.push_back(std::to_string(count));
    observedOdds.push_back(count > 0 ? JsonNumber(games / static_cast<extended>(count)) : "null");
  }
  {
    JsonObject json(out);
    json.Field("games_played", std::to_string(state.GamesPlayed))
        .Field("catch_counts", JsonArray(counts))
        .Field("total_payout", JsonNumber(state.TotalPayout))
        .Field("return_observed",
               state.GamesPlayed > 0 ? JsonNumber(state.TotalPayout / games) : "null")
        .Field("games_per_second",
               seconds > 0 ? JsonNumber(games / static_cast<extended>(seconds)) : "null")
        .Field("observed_odds", JsonArray(observedOdds));
  }
  out << '\n';
}

}  // namespace cli
