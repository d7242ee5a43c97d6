/*
 * Loads a history of past draws, tests it statistically and prints the figures as text, CSV or
 * JSON. RunDraws checks the pay table, loads the history, reports skipped lines on the error
 * stream, and hands the draws, the ticket and any payouts to AnalyzeDraws. The analysis refers to
 * draws by their index in the history, so the writers take both and must be given the same history
 * that was analyzed. The small JSON helpers build text from the inside out, and WriteDrawsJson
 * joins their pieces into one object.
 */
#include "cli/DrawsCommand.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Output.h"
#include "engine/Analysis.h"
#include "engine/DrawSentences.h"
#include "engine/DrawTests.h"
#include "engine/Escape.h"
#include "paytable/DrawHistoryFile.h"

namespace quindo::cli {
namespace {

// Counts are written as plain digits, without the grouping a user's format might add.
std::string JsonCounts(const std::vector<std::int64_t>& counts) {
  std::vector<std::string> values;
  for (const std::int64_t count : counts) values.push_back(std::to_string(count));
  return JsonArray(values);
}

// Last is one past the period's final draw: with First 0 and Last 500 the ends are draws 0 and
// 499. A draw that carries no number of its own is written as null.
std::string PeriodJson(const DrawHistory& history, const PeriodTest& period) {
  const auto drawOf = [&](std::size_t i) {
    const DrawRecord& record = history.Draws[i];
    return record.Number ? std::to_string(*record.Number) : std::string("null");
  };
  // Must come before the object is built, since an empty period has no draw at First or at Last -
  // 1 to look up.
  if (period.Draws == 0) return "null";
  return JsonObjectText({{"first_draw", drawOf(period.First)},
                         {"last_draw", drawOf(period.Last - 1)},
                         {"draws", std::to_string(period.Draws)},
                         {"chi_square", JsonNumber(period.Statistic)},
                         {"p_value", JsonNumber(period.PValue)}});
}

// Serves single numbers and pairs alike. Second is 0 for a single number, and the key is then left
// out: 7 with Second 0 gives only "number":7, while 7 with Second 12 adds "second":12.
std::string FigureJson(const NumberFigure& figure) {
  std::vector<std::pair<const char*, std::string>> fields = {{"number", std::to_string(figure.Number)}};
  if (figure.Second != 0) fields.emplace_back("second", std::to_string(figure.Second));
  fields.emplace_back("count", std::to_string(figure.Count));
  fields.emplace_back("p_value", JsonNumber(figure.PValue));
  fields.emplace_back("adjusted_p_value", JsonNumber(figure.AdjustedPValue));
  return JsonObjectText(fields);
}

std::string FiguresJson(const std::vector<NumberFigure>& figures) {
  std::vector<std::string> values;
  for (const NumberFigure& figure : figures) values.push_back(FigureJson(figure));
  return JsonArray(values);
}

std::string TicketJson(const DrawHistory& history, const TicketTest& ticket) {
  std::vector<std::string> spots;
  for (const std::int32_t n : ticket.Numbers) spots.push_back(std::to_string(n));
  // Chi-square, degrees of freedom and p-value depend on the same Tested() and so are null
  // together; the catch counts are written either way.
  std::vector<std::pair<const char*, std::string>> fields = {
      {"spots", JsonArray(spots)},
      {"catches", JsonCounts(ticket.Catches)},
      {"chi_square", ticket.Fit.Tested() ? JsonNumber(ticket.Fit.Statistic) : "null"},
      {"dof", ticket.Fit.Tested() ? std::to_string(ticket.Fit.DegreesOfFreedom) : "null"},
      {"p_value", ticket.Fit.Tested() ? JsonNumber(ticket.Fit.PValue) : "null"},
      {"longest_without", JsonCounts(ticket.LongestWithout)}};
  // Without a realized return the four return fields are left out altogether, not written as null.
  if (ticket.RealizedReturn) {
    std::vector<std::string> top;
    for (const std::size_t i : ticket.TopPrizeDraws) {
      // A draw without a number is given by its line in the history file, so that it can still be
      // found. The array can therefore mix both kinds, as in [1204,{"line":57}].
      top.push_back(history.Draws[i].Number ? std::to_string(*history.Draws[i].Number)
                                            : JsonObjectText({{"line", std::to_string(history.Draws[i].Line)}}));
    }
    fields.emplace_back("realized_return", JsonNumber(*ticket.RealizedReturn));
    fields.emplace_back("exact_return", JsonNumber(ticket.ExactReturn));
    fields.emplace_back("return_interval",
                        JsonArray({JsonNumber(ticket.ReturnInterval.Low), JsonNumber(ticket.ReturnInterval.High)}));
    fields.emplace_back("top_prize_draws", JsonArray(top));
  }
  return JsonObjectText(fields);
}

void WriteDrawsJson(std::ostream& out, const DrawHistory& history, const DrawAnalysis& analysis) {
  const FrequencyTest& f = analysis.Frequencies;
  std::vector<std::string> skipped;
  for (const SkippedLine& line : history.Skipped) {
    skipped.push_back(JsonObjectText({{"line", std::to_string(line.Line)}, {"reason", JsonString(line.Reason)}}));
  }
  std::vector<std::string> halves;
  for (const PeriodTest& half : analysis.Halves) halves.push_back(PeriodJson(history, half));
  std::vector<std::string> years;
  for (const PeriodTest& year : analysis.Years) {
    // The year is read from the period's first draw, so a period in Years must hold at least one
    // draw; there is no empty case here as there is for the halves.
    years.push_back(JsonObjectText({{"year", std::to_string(history.Draws[year.First].Year())},
                                    {"draws", std::to_string(year.Draws)},
                                    {"chi_square", JsonNumber(year.Statistic)},
                                    {"p_value", JsonNumber(year.PValue)}}));
  }
  std::vector<std::string> verdicts;
  // Uses the US English format whatever the user's settings, so that the sentences in the JSON do
  // not vary between machines.
  for (const std::string& sentence : DrawVerdicts(history, analysis, FormatSettings::UsEnglish(), Audience::DataFile)) {
    verdicts.push_back(JsonString(sentence));
  }
  // The total of skipped lines comes from its own field and is not taken from the length of the
  // skipped array.
  std::vector<std::pair<const char*, std::string>> fields = {
      {"draws", std::to_string(history.Draws.size())},
      {"skipped", JsonArray(skipped)},
      {"skipped_count", std::to_string(history.SkippedCount)},
      {"pool", std::to_string(analysis.Pool)},
      {"draw", std::to_string(analysis.Draw)},
      {"counts", JsonCounts(f.Counts)},
      {"expected_count", JsonNumber(f.Expected)},
      {"count_interval", JsonArray({std::to_string(f.BandLow), std::to_string(f.BandHigh)})},
      {"naive_chi_square", JsonNumber(f.NaiveStatistic)},
      {"chi_square", JsonNumber(f.Statistic)},
      {"dof", std::to_string(f.DegreesOfFreedom)},
      {"p_value", JsonNumber(f.PValue)},
      {"singled_out", FiguresJson(f.SingledOut)},
      {"halves", JsonArray(halves)},
      {"years", JsonArray(years)},
      {"repeats", JsonObjectText({{"observed", std::to_string(analysis.Repeats.Observed)},
                                  {"expected", JsonNumber(analysis.Repeats.Expected)},
                                  {"p_value", JsonNumber(analysis.Repeats.PValue)}})},
      {"gaps", JsonObjectText({{"gaps", std::to_string(analysis.Gaps.Gaps)},
                               {"chi_square", JsonNumber(analysis.Gaps.Statistic)},
                               {"dof", std::to_string(analysis.Gaps.DegreesOfFreedom)},
                               {"p_value", JsonNumber(analysis.Gaps.PValue)}})},
      {"pairs", JsonObjectText({{"expected", JsonNumber(analysis.Pairs.Expected)},
                                {"most", FiguresJson(analysis.Pairs.Most)},
                                {"least", FiguresJson(analysis.Pairs.Least)}})}};
  // Added after the fixed fields because it is optional: without a ticket the key is missing. The
  // verdicts follow, so they close the object in both cases.
  if (analysis.Ticket) fields.emplace_back("ticket", TicketJson(history, *analysis.Ticket));
  fields.emplace_back("verdicts", JsonArray(verdicts));
  out << JsonObjectText(fields) << '\n';
}

void WriteDrawsText(std::ostream& out, const DrawHistory& history, const DrawAnalysis& analysis,
                    const FormatSettings& format) {
  const FrequencyTest& f = analysis.Frequencies;
  // Counts pass through here as well, with 0 decimals, so that they follow the user's format like
  // the other figures.
  const auto number = [&](extended value, int decimals) { return FormatNumber(value, decimals, format); };
  const auto draws = static_cast<std::int64_t>(history.Draws.size());
  out << number(static_cast<extended>(draws), 0) << ' ' << CountNoun(draws, "draw", "draws") << " of "
      << analysis.Draw << " numbers from " << analysis.Pool << ", "
      << number(static_cast<extended>(history.SkippedCount), 0) << ' '
      << CountNoun(history.SkippedCount, "line", "lines") << " skipped\n\n";
  // With no draws there is nothing to tabulate, so the verdict alone follows the summary line,
  // which has already told how many lines were skipped.
  if (history.Draws.empty()) {
    out << FrequencyVerdict(analysis, format) << '\n';
    return;
  }
  std::vector<std::vector<std::string>> rows = {{"Number", "Count", "Expected", "95% band", "p-value", "Adjusted"}};
  for (const NumberFigure& n : f.Numbers) {
    rows.push_back({std::to_string(n.Number), number(static_cast<extended>(n.Count), 0), number(f.Expected, 1),
                    number(static_cast<extended>(f.BandLow), 0) + "-" + number(static_cast<extended>(f.BandHigh), 0),
                    number(n.PValue, 4), number(n.AdjustedPValue, 4)});
  }
  WriteColumns(out, rows);
  out << "\nChi-square " << number(f.Statistic, 2) << " (uncorrected " << number(f.NaiveStatistic, 2) << "), "
      << f.DegreesOfFreedom << " degrees of freedom, " << DrawPValue(f.PValue, format) << "\n\n";
  // The vector is reused for each table. Assigning the new header drops the rows already printed,
  // and must come before periodRow is called, because that lambda appends to this same vector.
  rows = {{"Period", "Draws", "Chi-square", "p-value"}};
  const auto periodRow = [&](const std::string& name, const PeriodTest& p) {
    rows.push_back({name, number(static_cast<extended>(p.Draws), 0), number(p.Statistic, 2), DrawPValue(p.PValue, format)});
  };
  // The labels go by position, so the halves are shown only when there are exactly two; this also
  // guards the two indexes below.
  if (analysis.Halves.size() == 2) {
    periodRow("first half", analysis.Halves[0]);
    periodRow("second half", analysis.Halves[1]);
  }
  for (const PeriodTest& year : analysis.Years) periodRow(std::to_string(history.Draws[year.First].Year()), year);
  WriteColumns(out, rows);
  out << '\n';
  rows = {{"Pair", "Count", "Expected", "Adjusted"}};
  // Both lists go into one table under one header, the most frequent pairs first and the least
  // frequent after them.
  for (const auto* pairs : {&analysis.Pairs.Most, &analysis.Pairs.Least}) {
    for (const NumberFigure& pair : *pairs) {
      rows.push_back({std::to_string(pair.Number) + "-" + std::to_string(pair.Second),
                      number(static_cast<extended>(pair.Count), 0), number(analysis.Pairs.Expected, 1),
                      number(pair.AdjustedPValue, 4)});
    }
  }
  WriteColumns(out, rows);
  if (analysis.Ticket) {
    const TicketTest& ticket = *analysis.Ticket;
    out << '\n';
    rows = {{"Catches", "Draws", "Expected", "Longest run below"}};
    // Exact[k] is the chance of k catches in one draw, so 0.25 over 1000 draws gives an expected
    // 250.0. LongestWithout starts at one catch: the row for 3 reads entry 2, the longest run of
    // draws with fewer than 3. The row for 0 stays blank, as no draw can catch fewer than none.
    // Exact needs an entry for each entry of Catches, and LongestWithout one fewer.
    for (std::size_t k = 0; k < ticket.Catches.size(); ++k) {
      rows.push_back({std::to_string(k), number(static_cast<extended>(ticket.Catches[k]), 0),
                      number(ticket.Exact[k] * static_cast<extended>(f.Draws), 1),
                      k == 0 ? "" : number(static_cast<extended>(ticket.LongestWithout[k - 1]), 0)});
    }
    WriteColumns(out, rows);
  }
  out << '\n';
  for (const std::string& sentence : DrawVerdicts(history, analysis, format)) out << sentence << '\n';
}

}  // namespace

int RunDraws(const Options& options, const GameState& game, std::ostream& out, std::ostream& err,
             const FormatSettings& format) {
  // Refused before the history is read. The test applies only when a pay table was given, since
  // without one the game's variants play no part in this command.
  if (options.payTable && !game.Variants.Plain()) {
    err << "quindo-cli: draws takes plain pay tables only: this one has variants\n";
    return kExitUnreadableFile;
  }
  const DrawHistoryLoad load = LoadDrawHistory(options.historyFile, options.pool, options.draw);
  if (!load.Loaded()) {
    err << "quindo-cli: " << EscapeControls(load.Error) << '\n';
    return kExitUnreadableFile;
  }
  // Skipped lines go to the error stream, which keeps CSV and JSON output parseable, and they do
  // not change the exit status.
  for (const std::string& line : SkippedLinesText(load.History)) err << "quindo-cli: " << EscapeControls(line) << '\n';
  // Stays empty without a pay table, which tells AnalyzeDraws that there are no payouts to work
  // with.
  std::optional<TicketPayouts> payouts;
  if (options.payTable) {
    const PayTableSummary summary = AnalyzePayTable(game);
    // The payout list starts empty and is filled by the loop below, in the order of the summary's
    // rows. The exact return and standard deviation come from the same summary, so all three
    // describe one pay table.
    payouts = TicketPayouts{{}, summary.Return, summary.StdDev};
    for (const PayoutRow& row : summary.Rows) payouts->Payouts.push_back(row.Payout);
  }
  const DrawAnalysis analysis = AnalyzeDraws(load.History, options.ticket, payouts);
  // Only the text writer is given the user's format.
  switch (options.format) {
    case OutputFormat::Text:
      WriteDrawsText(out, load.History, analysis, format);
      break;
    case OutputFormat::Csv:
      out << DrawsCsv(load.History, analysis);
      break;
    case OutputFormat::Json:
      WriteDrawsJson(out, load.History, analysis);
      break;
  }
  return kExitOk;
}

}  // namespace quindo::cli
