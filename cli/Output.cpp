/*
 * Writes finished reports to a stream as text, CSV or JSON: odds tables, ticket figures, results
 * of played games and session figures. The engine's reports arrive already computed; the code here
 * chooses, orders and lays out their figures, deriving only simple ratios such as games per
 * second. JSON is built from the inside out: small helpers return fragments that are already valid
 * JSON, and JsonObject or JsonObjectText joins them without looking inside. Text tables are
 * measured in a first pass over all the rows and written in a second, with widths counted in
 * terminal columns rather than bytes.
 */
#include "cli/Output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/Csv.h"
#include "engine/ReportSentences.h"

namespace quindo::cli {
namespace {

// {"a":1,"b":[...]}: keys and values in the order written.
class JsonObject {
 public:
  // The opening brace goes out on construction and the closing one on destruction, so the object's
  // scope decides where the JSON ends. That is why callers wrap it in a block of its own and write
  // the newline, or read the string stream, only after the block.
  explicit JsonObject(std::ostream& out) : out_(out) { out_ << '{'; }
  ~JsonObject() { out_ << '}'; }
  // A copy would write a second closing brace to the same stream when destroyed.
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  // Writes straight to the stream, so fields appear in call order and none can be taken back.
  // rawValue must already be JSON, with strings quoted by the caller, and the key is written
  // without escaping. Returning the object allows chained calls.
  JsonObject& Field(const char* key, const std::string& rawValue) {
    out_ << (first_ ? "" : ",") << '"' << key << "\":" << rawValue;
    first_ = false;
    return *this;
  }

 private:
  // Only a reference is held, so the stream must outlive the object, including the closing brace
  // its destructor writes.
  std::ostream& out_;
  // True until the first field is written; it keeps a comma from following the opening brace.
  bool first_ = true;
};

// Figures pass through JsonNumber, so one that is not finite becomes null while the key stays in
// place.
std::string RowJson(const PayoutRow& row) {
  return "{\"catches\":" + std::to_string(row.Catches) +
         ",\"probability\":" + JsonNumber(row.Probability) + ",\"odds\":" + JsonNumber(row.Odds) +
         ",\"payout\":" + JsonNumber(row.Payout) +
         ",\"expected_value\":" + JsonNumber(row.ExpectedValue) + "}";
}

// An absent value and one that is not finite both come out as null.
std::string JsonOptional(const std::optional<extended>& value) {
  return value ? JsonNumber(*value) : "null";
}

std::string CellJson(const PayCell& cell) {
  return JsonObjectText({{"spots", std::to_string(cell.Spots)}, {"catches", std::to_string(cell.Catches)}});
}

// The active variants, each under its own key; {} for a plain table.
std::string VariantJson(const PayVariants& v) {
  // Collected in a list rather than written directly, because which keys appear depends on the
  // variants that are set. The keys are kept as bare pointers, which is sound for string literals
  // since they live as long as the program.
  std::vector<std::pair<const char*, std::string>> fields;
  if (!v.Multipliers.empty()) {
    std::vector<std::string> entries;
    for (const MultiplierEntry& entry : v.Multipliers) {
      entries.push_back(JsonObjectText(
          {{"value", JsonNumber(entry.Value)}, {"weight", std::to_string(entry.Weight)}}));
    }
    fields.emplace_back("multipliers", JsonArray(entries));
    fields.emplace_back("multiplier_cost", JsonNumber(MultiplierExtraCost(v)));
    // The cells exempt from the multiplier, by rising spots and then catches. Catches stop at s
    // because no more spots can be caught than were marked. With multipliers active the key is
    // written even when no cell is exempt, as an empty array.
    std::vector<std::string> cells;
    for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
      for (std::int32_t k = 0; k <= s; ++k) {
        if (v.Unmultiplied[s][k]) cells.push_back(CellJson({s, k}));
      }
    }
    fields.emplace_back("no_multiplier", JsonArray(cells));
  }
  if (v.Bonus) {
    fields.emplace_back("ball_bonus",
                        JsonObjectText({{"ball", v.Bonus->Ball == BonusBall::First ? "\"first\"" : "\"last\""},
                                        {"factor", JsonNumber(v.Bonus->Factor)}}));
  }
  // The number of eggs switches the variant on; with none, both egg keys are left out even if
  // factors are set.
  if (v.Eggs > 0) {
    fields.emplace_back("eggs", std::to_string(v.Eggs));
    std::vector<std::string> factors;
    for (const auto& [drawn, factor] : v.EggFactors) {
      factors.push_back(JsonObjectText({{"drawn", std::to_string(drawn)}, {"factor", JsonNumber(factor)}}));
    }
    fields.emplace_back("egg_multipliers", JsonArray(factors));
  }
  if (v.Progressive) {
    fields.emplace_back("jackpot", JsonObjectText({{"spots", std::to_string(v.Progressive->Cell.Spots)},
                                                   {"catches", std::to_string(v.Progressive->Cell.Catches)},
                                                   {"meter", JsonNumber(v.Progressive->Meter)}}));
  }
  if (v.CombinationOf > 0) fields.emplace_back("combination_of", std::to_string(v.CombinationOf));
  return JsonObjectText(fields);
}

// Integers skip JsonNumber, so large counts are written digit for digit without passing through
// floating point.
std::string CountsJson(const std::vector<std::int64_t>& counts) {
  std::vector<std::string> values;
  for (const std::int64_t count : counts) values.push_back(std::to_string(count));
  return JsonArray(values);
}

// Each catch count's counts, padded with zeros to the same length.
std::string CountRowsJson(std::vector<std::vector<std::int64_t>> rows, std::size_t catchCounts,
                          std::size_t length) {
  // The rows were taken by value, so they can be reshaped without touching the report. Missing
  // rows are added empty and then filled with zeros below; with 3 catch counts and length 2, no
  // rows at all give [[0,0],[0,0],[0,0]]. Surplus rows or entries would be cut off.
  rows.resize(catchCounts);
  std::vector<std::string> values;
  for (std::vector<std::int64_t>& row : rows) {
    row.resize(length);
    values.push_back(CountsJson(row));
  }
  return JsonArray(values);
}

// Line above the grid naming the variants, where there are any.
void WriteVariantLine(std::ostream& out, const ResultsReport& report) {
  if (const std::string line = VariantLine(report, report.Format); !line.empty()) out << line << '\n';
}

// The whole curve goes out, one entry per game, unlike the text output, which samples it at the
// games of SurvivalGames.
std::string JsonCurve(const std::vector<extended>& curve) {
  std::vector<std::string> values;
  for (const extended p : curve) values.push_back(JsonNumber(p));
  return JsonArray(values);
}

// The games of the session at which the text shows the survival: a tenth
// of the games apart, up to the last.
std::vector<std::size_t> SurvivalGames(std::size_t games) {
  std::vector<std::size_t> shown;
  for (std::size_t i = 1; i <= 10; ++i) {
    // Rounds i tenths of the games up: 25 games give 3, 5, 8, 10, 13, 15, 18, 20, 23, 25. For i =
    // 10 the division yields exactly games, so the last game is always among them.
    const std::size_t t = (i * games + 9) / 10;
    // Short sessions round several tenths to the same game, and only the first is kept: 3 games
    // give 1, 2, 3. With 0 games every t is 0 and the list stays empty.
    if (t >= 1 && (shown.empty() || t > shown.back())) shown.push_back(t);
  }
  return shown;
}

}  // namespace

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(const std::string& text) {
  // The mask keeps the top two bits, which are 10 only in a continuation byte, and works whether
  // char is signed or not. An en dash takes three bytes in UTF-8 but counts as 1. Each code point
  // counts as one column, including those a terminal draws double width.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

namespace {

std::string Padding(const std::string& text, std::size_t width) {
  // The min keeps the unsigned subtraction from wrapping to a huge length when the text is wider
  // than the column; such text gets no padding.
  return std::string(width - std::min(width, DisplayWidth(text)), ' ');
}

}  // namespace

// Rows of cells in columns, the first one aligned left and the others right,
// two blanks apart; trailing blanks dropped.
void WriteColumns(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
  // First pass: each column becomes as wide as its widest cell. Rows may differ in length, so the
  // list of widths grows to the longest one.
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Padding follows the first cell but precedes the others. Rows {a, 10} and {bbb, 5} have
      // widths 3 and 2, and come out as "a", four blanks, "10" and "bbb", three blanks, "5".
      line += c == 0 ? row[c] + Padding(row[c], widths[c]) : "  " + Padding(row[c], widths[c]) + row[c];
    }
    // For a line of blanks only, the search returns npos, and adding 1 wraps it to 0, so an empty
    // line is written.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

// The values must be JSON already; strings need JsonString first. An empty list gives [].
std::string JsonArray(const std::vector<std::string>& rawValues) {
  std::string text = "[";
  for (std::size_t i = 0; i < rawValues.size(); ++i) text += (i ? "," : "") + rawValues[i];
  return text + "]";
}

std::string JsonObjectText(const std::vector<std::pair<const char*, std::string>>& fields) {
  std::string text = "{";
  for (const auto& [key, value] : fields) {
    // A length above 1 means a field already follows the opening brace, so a comma is due.
    text += (text.size() > 1 ? ",\"" : "\"") + std::string(key) + "\":" + value;
  }
  return text + "}";
}

// A json string: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      // The cast matters where char is signed: bytes of UTF-8 sequences from 0x80 up would be
      // negative there, pass the test against 0x20 and be escaped as control characters.
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      json += "\\u00";
      json += kHex[(c >> 4) & 0xF];
      json += kHex[c & 0xF];
    } else {
      // Everything else is copied byte by byte, which leaves multi-byte UTF-8 sequences intact.
      json += c;
    }
  }
  return json + "\"";
}

std::string JsonNumber(extended value) {
  // JSON has no notation for infinity or NaN, so both become null.
  return std::isfinite(value) ? FormatPlainNumber(value) : "null";
}

void WritePayoutGrid(std::ostream& out, const ResultsReport& report, std::size_t columns) {
  const std::vector<GridCells> grid = PayoutGridRows(report);
  // Callers may ask for fewer columns to drop the rightmost ones; asking for more is cut back so
  // that row[c] stays within the grid.
  columns = std::min(columns, kPayoutGridColumns);
  std::vector<std::size_t> widths(columns, 0);
  for (const GridCells& row : grid) {
    for (std::size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], DisplayWidth(row[c]));
  }
  out << PayoutTableLabel(report.Spots) << '\n';
  for (const GridCells& row : grid) {
    std::string line;
    for (std::size_t c = 0; c < columns; ++c) {
      // Unlike WriteColumns, this aligns every column right, the first included. The subtraction
      // cannot go below zero, since widths[c] is the maximum over these same cells.
      line += (c ? "  " : "") + std::string(widths[c] - DisplayWidth(row[c]), ' ') + row[c];
    }
    // An empty last column (the total row's observed odds) leaves no blanks.
    out << line.substr(0, line.find_last_not_of(' ') + 1) << '\n';
  }
}

void WriteOddsText(std::ostream& out, const ResultsReport& report) {
  WriteVariantLine(out, report);
  // One column short of the full grid: the last one holds observed odds, which need played games.
  WritePayoutGrid(out, report, kPayoutGridColumns - 1);
  out << '\n';
  for (const std::string& line : SummaryLines(report.Summary, report.Format)) out << line << '\n';
  if (const std::string note = GridTotalNote(report); !note.empty()) out << '\n' << note << '\n';
}

// Numbers use the plain format instead of the report's format settings, so the output does not
// vary with them. The summary figures and the variants are not part of the CSV.
void WriteOddsCsv(std::ostream& out, const ResultsReport& report) {
  std::string csv;
  AddCsvLine(csv, {"catches", "probability", "odds", "payout", "expected_value"});
  for (const PayoutRow& row : report.Summary.Rows) {
    AddCsvLine(csv, {FormatInteger(row.Catches), FormatPlainNumber(row.Probability), FormatPlainNumber(row.Odds),
                     FormatPlainNumber(row.Payout), FormatPlainNumber(row.ExpectedValue)});
  }
  out << csv;
}

void WriteOddsJson(std::ostream& out, const ResultsReport& report) {
  const PayTableSummary& summary = report.Summary;
  std::vector<std::string> rows;
  for (const PayoutRow& row : summary.Rows) rows.push_back(RowJson(row));
  {
    // The inner block ends the object, and so writes its closing brace, before the newline.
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
        .Field("hit_frequency", JsonNumber(summary.HitFrequency))
        .Field("cost", JsonNumber(summary.Cost))
        .Field("variant", VariantJson(report.Variants));
    // The key is present only for a table with a jackpot; it is null when there is a jackpot but
    // no break-even meter.
    if (summary.Jackpot) json.Field("break_even_jackpot", JsonOptional(summary.Jackpot->BreakEvenMeter));
  }
  out << '\n';
}

void WriteTicketText(std::ostream& out, const TicketReport& report, const FormatSettings& format) {
  for (const std::string& line : TicketDescriptionLines(report, format)) out << line << '\n';
  for (const std::string& line : TicketFigureLines(report, format)) out << line << '\n';
}

// Returns a fragment without a newline, for use as the ticket field of the odds, play and session
// objects.
std::string TicketJson(const TicketReport& report) {
  std::vector<std::string> groups;
  for (const std::int32_t size : report.Groups) groups.push_back(std::to_string(size));
  std::vector<std::string> ways;
  for (const WaySize& way : report.Ways) {
    ways.push_back("{\"spots\":" + std::to_string(way.Spots) + ",\"count\":" + std::to_string(way.Count) +
                   ",\"bet\":" + JsonNumber(way.Bet) + "}");
  }
  const TicketBet& ticket = report.Ticket;
  std::ostringstream text;
  {
    // The block must close before text.str() is read, or the string would lack its closing brace.
    JsonObject json(text);
    json.Field("groups", JsonArray(groups))
        .Field("ways", JsonArray(ways))
        .Field("cost", JsonNumber(report.Figures.Cost))
        .Field("aggregate_limit", ticket.AggregateLimit ? JsonNumber(*ticket.AggregateLimit) : "null")
        .Field("region", ticket.RegionBet ? "{\"name\":\"" + std::string(RegionName(*ticket.RegionBet)) +
                                                "\",\"size\":" + std::to_string(report.RegionSize) + "}"
                                          : "null");
  }
  return text.str();
}

// One line per entry of the prize distribution, in the order the report holds them; groups, ways
// and summary figures are left out.
void WriteTicketCsv(std::ostream& out, const TicketReport& report) {
  std::string csv;
  AddCsvLine(csv, {"prize", "probability"});
  for (const PrizeChance& atom : report.Figures.Law) {
    AddCsvLine(csv, {FormatPlainNumber(atom.Prize), FormatPlainNumber(atom.Chance)});
  }
  out << csv;
}

void WriteTicketJson(std::ostream& out, const TicketReport& report) {
  // The prize distribution is turned into an array first, so that it can be passed as a single
  // field at the end of the object.
  const TicketFigures& f = report.Figures;
  std::vector<std::string> prizes;
  for (const PrizeChance& atom : f.Law) {
    prizes.push_back("{\"prize\":" + JsonNumber(atom.Prize) + ",\"probability\":" + JsonNumber(atom.Chance) + "}");
  }
  {
    JsonObject json(out);
    json.Field("pool", std::to_string(report.Pool))
        .Field("draw", std::to_string(report.Draw))
        .Field("ticket", TicketJson(report))
        .Field("mean_prize", JsonNumber(f.MeanPrize))
        .Field("return", JsonNumber(f.Return))
        .Field("house_edge", JsonNumber(report.HouseEdge))
        .Field("variance", JsonNumber(f.Variance))
        .Field("std_dev", JsonNumber(report.StdDev))
        .Field("hit_frequency", JsonNumber(f.HitFrequency))
        .Field("prizes", JsonArray(prizes));
  }
  out << '\n';
}

namespace {

std::string IntegerArray(const std::vector<std::int32_t>& values) {
  std::vector<std::string> texts;
  for (const std::int32_t value : values) texts.push_back(std::to_string(value));
  return JsonArray(texts);
}

}  // namespace

void WriteTicketPlayText(std::ostream& out, const std::vector<std::string>& resultsLog, const TicketReport& report,
                         const std::vector<std::int32_t>& spots, const TicketTally& tally,
                         const ObservedTicketReturn& observed, const FormatSettings& format) {
  for (const std::string& line : resultsLog) out << line << '\n';
  // The separating blank line belongs to the log and is dropped with it.
  if (!resultsLog.empty()) out << '\n';
  WriteTicketText(out, report, format);
  if (!spots.empty()) out << "Spots played: " << GroupedSpotsText(report.Groups, spots) << '\n';
  out << "Games played: " << FormatNumber(static_cast<extended>(tally.Games), 0, format) << '\n';
  // Without games there is nothing observed, and the hit frequency below would divide zero by
  // zero.
  if (tally.Games == 0) return;
  out << "Observed return: " << Percent(observed.Return, format) << " (95% interval " << Percent(observed.Low, format)
      << " \u2013 " << Percent(observed.High, format) << "; exact " << Percent(report.Figures.Return, format) << ", "
      << (observed.Agrees ? "within" : "outside") << " the interval)\n";
  out << "Observed hit frequency: "
      << Percent(static_cast<extended>(tally.PayingGames) / static_cast<extended>(tally.Games), format) << '\n';
}

void WriteTicketPlayJson(std::ostream& out, const TicketReport& report, const std::vector<std::int32_t>& spots,
                         const TicketTally& tally, const ObservedTicketReturn& observed, double seconds) {
  {
    JsonObject json(out);
    // With no games played, the observed return, its interval and agrees are all null, while the
    // exact return is still given. The keys stay the same either way.
    json.Field("games_played", std::to_string(tally.Games))
        .Field("ticket", TicketJson(report))
        .Field("spots", IntegerArray(spots))
        .Field("total_prize", JsonNumber(tally.TotalPrize))
        .Field("paying_games", std::to_string(tally.PayingGames))
        .Field("return", JsonNumber(report.Figures.Return))
        .Field("observed_return", tally.Games > 0 ? JsonNumber(observed.Return) : "null")
        .Field("observed_return_interval", tally.Games > 0 ? "[" + JsonNumber(observed.Low) + "," +
                                                                 JsonNumber(observed.High) + "]"
                                                           : "null")
        .Field("agrees", tally.Games > 0 ? (observed.Agrees ? "true" : "false") : "null")
        .Field("seconds", JsonNumber(seconds));
  }
  out << '\n';
}

void WritePlayText(std::ostream& out, const std::vector<std::string>& resultsLog,
                   const ResultsReport& report) {
  for (const std::string& line : resultsLog) out << line << '\n';
  out << '\n';
  WriteVariantLine(out, report);
  // All the columns here, including the observed odds that WriteOddsText leaves out.
  WritePayoutGrid(out, report, kPayoutGridColumns);
  if (const std::string line = ObservedReturnLine(report); !line.empty()) out << '\n' << line << '\n';
}

namespace {

// What the variants drew: games per multiplier entry, bonus balls caught
// and eggs drawn per catch count, those the variants have.
void WriteVariantCountsJson(JsonObject& json, const ResultsReport& report) {
  const PayVariants& v = report.Variants;
  const VariantStatistics& counts = report.VariantCounts;
  // Catches run from 0 to the number of spots, so 4 spots need 5 entries.
  const auto catchCounts = static_cast<std::size_t>(report.Spots) + 1;
  if (!v.Multipliers.empty()) {
    // A copy, brought to one count per multiplier entry, so that the array lines up with the
    // multipliers even if the tally holds fewer entries.
    std::vector<std::int64_t> games = counts.MultiplierGames;
    games.resize(v.Multipliers.size());
    json.Field("multiplier_counts", CountsJson(games));
  }
  if (v.Bonus) {
    // Only the leading entries, for 0 up to the spots played, are written; the tally must hold at
    // least that many.
    json.Field("bonus_ball_caught", CountsJson({counts.BonusBallCaught.begin(),
                                                counts.BonusBallCaught.begin() +
                                                    static_cast<std::ptrdiff_t>(catchCounts)}));
  }
  if (v.Eggs > 0) {
    // Anywhere from none to all of the eggs can be drawn, hence one entry more than there are eggs
    // in each row.
    json.Field("eggs_drawn", CountRowsJson(counts.EggGames, catchCounts,
                                           static_cast<std::size_t>(v.Eggs) + 1));
  }
}

}  // namespace

void WritePlayJson(std::ostream& out, const ResultsReport& report, double seconds) {
  std::vector<std::string> counts;
  std::vector<std::string> observedOdds;
  // One pass fills both arrays, so index i of catch_counts and of observed_odds comes from the
  // same entry.
  for (const ObservedCatch& observed : report.Observed) {
    counts.push_back(std::to_string(observed.Games));
    observedOdds.push_back(JsonOptional(observed.Odds));
  }
  // Converted for the rate below, which is null rather than a division by zero when no time was
  // measured.
  const auto games = static_cast<extended>(report.GamesPlayed);
  {
    JsonObject json(out);
    json.Field("games_played", std::to_string(report.GamesPlayed))
        .Field("catch_counts", JsonArray(counts))
        .Field("total_payout", JsonNumber(report.TotalPayout))
        .Field("total_wagered", JsonNumber(report.TotalWagered))
        .Field("return_observed", JsonOptional(report.ObservedReturn))
        .Field("return_observed_interval",
               report.ObservedReturnInterval
                   ? JsonArray({JsonNumber(report.ObservedReturnInterval->Low),
                                JsonNumber(report.ObservedReturnInterval->High)})
                   : "null")
        .Field("games_per_second",
               seconds > 0 ? JsonNumber(games / static_cast<extended>(seconds)) : "null")
        .Field("observed_odds", JsonArray(observedOdds));
    WriteVariantCountsJson(json, report);
  }
  out << '\n';
}

// ticket may be null; then only the session's own figures are written. The same holds for
// WriteSessionJson.
void WriteSessionText(std::ostream& out, const SessionReport& report, const TicketReport* ticket) {
  const FormatSettings& format = report.Format;
  if (ticket) {
    for (const std::string& line : TicketDescriptionLines(*ticket, format)) out << line << '\n';
  }
  // Decides the layout below: without simulated sessions the tables lose their simulated columns
  // and the verdict is skipped.
  const bool simulated = report.Sessions > 0;
  out << "Sessions of " << FormatInteger(report.Pool) << '/' << FormatInteger(report.Draw) << '/'
      << FormatInteger(report.Spots) << ": bankroll "
      << FormatMoney(static_cast<extended>(report.Setup.BankrollCents) / 100, format) << ", bet "
      << FormatMoney(static_cast<extended>(report.Setup.BetCents) / 100, format) << ", at most "
      << FormatNumber(static_cast<extended>(report.Setup.Games), 0, format) << ' '
      << CountNoun(report.Setup.Games, "game", "games");
  // Amounts are whole cents and become units only for display, so 12345 cents are formatted as
  // 123.45.
  const auto money = [&](std::int64_t cents) { return FormatMoney(static_cast<extended>(cents) / 100, format); };
  if (report.Setup.StopWinCents) out << ", win goal " << money(*report.Setup.StopWinCents);
  if (report.Setup.StopLossCents) out << ", stop-loss " << money(*report.Setup.StopLossCents);
  out << "\n\n";
  if (report.Needed) {
    const BankrollNeeded& needed = *report.Needed;
    const auto probability = [&](double p) { return SessionFigureText(SessionFigureKind::Probability, p, format); };
    out << "Bankroll needed for a chance of ruin of at most " << FormatPlainNumber(needed.TargetRuin) << ": "
        << money(needed.BankrollCents) << " (chance of ruin " << probability(needed.PRuinAtNeeded);
    // The chance with one cent less shows that the amount named is the smallest one that meets the
    // target; it is left out when the report has none.
    if (needed.PRuinBelowNeeded) out << "; one cent less: " << probability(*needed.PRuinBelowNeeded);
    out << ")\n\n";
  }
  if (!report.ExactError.empty()) out << "No exact figures: " << report.ExactError << ".\n\n";
  const std::vector<std::string>& header = SessionTableHeader();
  std::vector<std::vector<std::string>> table;
  // The first two columns are kept when nothing was simulated. Header and rows must be cut alike,
  // or the columns would not match.
  table.push_back(simulated ? header : std::vector<std::string>(header.begin(), header.begin() + 2));
  for (const SessionFigureRow& row : report.Rows) {
    const std::array<std::string, 4> cells = SessionTableRow(report, row);
    table.emplace_back(cells.begin(), cells.begin() + (simulated ? 4 : 2));
  }
  WriteColumns(out, table);
  out << '\n';
  std::vector<std::vector<std::string>> survival{{"Still playing after game", "Exact"}};
  if (simulated) survival.front().emplace_back("Simulated");
  // These game numbers count from 1, whereas the survival curves are indexed from 0, so the figure
  // after game t is entry t - 1.
  for (const std::size_t t : SurvivalGames(static_cast<std::size_t>(report.Setup.Games))) {
    std::vector<std::string> line{FormatNumber(static_cast<extended>(t), 0, format)};
    for (const auto* curve : {&report.ExactSurvival, &report.ObservedSurvival}) {
      if (t <= curve->size()) line.push_back(SessionFigureText(SessionFigureKind::Probability, (*curve)[t - 1], format));
    }
    survival.push_back(line);
  }
  WriteColumns(out, survival);
  // A bound of zero means no probability was left out, so the note appears only for a positive
  // one.
  if (report.ErrorBound && *report.ErrorBound > 0) {
    out << "\nThe exact figures leave out at most " << FormatPlainNumber(*report.ErrorBound)
        << " of the probability.\n";
  }
  if (!simulated) return;
  out << '\n'
      << FormatNumber(static_cast<extended>(report.Sessions), 0, format) << ' '
      << CountNoun(report.Sessions, "session", "sessions") << " simulated. "
      << SessionVerdict(report, format) << '\n';
}

void WriteSessionJson(std::ostream& out, const SessionReport& report, const TicketReport* ticket) {
  const auto cents = [](std::int64_t value) { return JsonNumber(static_cast<extended>(value) / 100); };
  const auto value = [](const std::optional<extended>& v) { return v ? JsonNumber(*v) : "null"; };
  {
    JsonObject json(out);
    json.Field("pool", std::to_string(report.Pool))
        .Field("draw", std::to_string(report.Draw))
        .Field("spots", std::to_string(report.Spots));
    if (ticket) json.Field("ticket", TicketJson(*ticket));
    json.Field("bankroll", cents(report.Setup.BankrollCents))
        .Field("bet", cents(report.Setup.BetCents))
        .Field("games", std::to_string(report.Setup.Games));
    if (report.Setup.StopWinCents) json.Field("stop_win", cents(*report.Setup.StopWinCents));
    if (report.Setup.StopLossCents) json.Field("stop_loss", cents(*report.Setup.StopLossCents));
    // These four fields come as a group, only when a bankroll was sought for a target chance of
    // ruin.
    if (report.Needed) {
      json.Field("target_ruin", JsonNumber(report.Needed->TargetRuin))
          .Field("bankroll_needed", cents(report.Needed->BankrollCents))
          .Field("p_ruin_at_needed", JsonNumber(report.Needed->PRuinAtNeeded))
          .Field("p_ruin_below_needed",
                 report.Needed->PRuinBelowNeeded ? JsonNumber(*report.Needed->PRuinBelowNeeded) : "null");
    }
    if (!report.ExactError.empty()) json.Field("exact_error", JsonString(report.ExactError));
    json.Field("error_bound", value(report.ErrorBound));
    // The report's rows supply the keys, so a new row becomes a new field without a change here.
    // Field writes the key at once and keeps no pointer to it.
    for (const SessionFigureRow& row : report.Rows) json.Field(row.Key.c_str(), value(row.Exact));
    json.Field("survival", JsonCurve(report.ExactSurvival));
    // Simulated results are added as further fields, so the exact part of the object looks the
    // same with or without them.
    if (report.Sessions > 0) {
      std::ostringstream observed;
      {
        // Nested objects are written to a string stream in a block of their own, which completes
        // them before they are passed on as a raw value. Row keys match those of the exact
        // figures, so the two can be compared key by key.
        JsonObject figures(observed);
        for (const SessionFigureRow& row : report.Rows) figures.Field(row.Key.c_str(), value(row.Observed));
        figures.Field("survival", JsonCurve(report.ObservedSurvival));
      }
      std::ostringstream intervals;
      {
        JsonObject bounds(intervals);
        for (const SessionFigureRow& row : report.Rows) {
          // Catch rows are given no interval, so this object has fewer keys than observed; a
          // reader must not expect one for each figure.
          if (row.Kind == SessionFigureKind::Catch) continue;
          bounds.Field(row.Key.c_str(), JsonArray({value(row.Low), value(row.High)}));
        }
      }
      json.Field("sessions", std::to_string(report.Sessions))
          .Field("observed", observed.str())
          .Field("intervals", intervals.str())
          .Field("agrees", report.Agrees ? "true" : "false")
          .Field("verdict", JsonString(SessionVerdict(report, report.Format)));
    }
  }
  out << '\n';
}

}  // namespace quindo::cli
