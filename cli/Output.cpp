#include "cli/Output.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quindo::cli {
namespace {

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

std::string JsonOptional(const std::optional<extended>& value) {
  return value ? JsonNumber(*value) : "null";
}

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(const std::string& text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string JsonNumber(extended value) {
  return std::isfinite(value) ? FormatPlainNumber(value) : "null";
}

void WritePayoutGrid(std::ostream& out, const ResultsReport& report, std::size_t columns) {
  const std::vector<GridCells> grid = PayoutGridRows(report);
  columns = std::min(columns, kPayoutGridColumns);
  std::vector<std::size_t> widths(columns, 0);
  for (const GridCells& row : grid) {
    for (std::size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  out << PayoutTableLabel(report.Spots) << '\n';
  for (const GridCells& row : grid) {
    std::string line;
    for (std::size_t c = 0; c < columns; ++c) {
      line += (c ? "  " : "") + std::string(widths[c] - DisplayWidth(row[c]), ' ') + row[c];
    }
    // An empty last column (the total row's observed odds) leaves no blanks.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

void WriteOddsText(std::ostream& out, const ResultsReport& report) {
  WritePayoutGrid(out, report, kPayoutGridColumns - 1);
  out << '\n';
  for (const std::string& line : SummaryLines(report.Summary, report.Format)) out << line << '\n';
  if (!report.GridTotalNote.empty()) out << '\n' << report.GridTotalNote << '\n';
}

void WriteOddsCsv(std::ostream& out, const ResultsReport& report) {
  out << "catches,probability,odds,payout,expected_value\n";
  for (const PayoutRow& row : report.Summary.Rows) {
    out << row.Catches << ',' << FormatPlainNumber(row.Probability) << ','
        << FormatPlainNumber(row.Odds) << ',' << FormatPlainNumber(row.Payout) << ','
        << FormatPlainNumber(row.ExpectedValue) << '\n';
  }
}

void WriteOddsJson(std::ostream& out, const ResultsReport& report) {
  const PayTableSummary& summary = report.Summary;
  std::vector<std::string> rows;
  for (const PayoutRow& row : summary.Rows) rows.push_back(RowJson(row));
  {
    JsonObject json(out);
    json.Field("pool", std::to_string(report.Pool))
        .Field("draw", std::to_string(report.Draw))
        .Field("spots", std::to_string(report.Spots))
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

void WritePlayText(std::ostream& out, const std::vector<std::string>& resultsLog,
                   const ResultsReport& report) {
  for (const std::string& line : resultsLog) out << line << '\n';
  out << '\n';
  WritePayoutGrid(out, report, kPayoutGridColumns);
}

void WritePlayJson(std::ostream& out, const ResultsReport& report, double seconds) {
  std::vector<std::string> counts;
  std::vector<std::string> observedOdds;
  for (const ObservedCatch& observed : report.Observed) {
    counts.push_back(std::to_string(observed.Games));
    observedOdds.push_back(JsonOptional(observed.Odds));
  }
  const auto games = static_cast<extended>(report.GamesPlayed);
  {
    JsonObject json(out);
    json.Field("games_played", std::to_string(report.GamesPlayed))
        .Field("catch_counts", JsonArray(counts))
        .Field("total_payout", JsonNumber(report.TotalPayout))
        .Field("return_observed", JsonOptional(report.ObservedReturn))
        .Field("games_per_second",
               seconds > 0 ? JsonNumber(games / static_cast<extended>(seconds)) : "null")
        .Field("observed_odds", JsonArray(observedOdds));
  }
  out << '\n';
}

}  // namespace quindo::cli
