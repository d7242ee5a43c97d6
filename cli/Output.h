#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Library/Extended.h"
#include "engine/Report.h"
#include "engine/SessionReport.h"
#include "engine/TicketPlay.h"
#include "engine/TicketReport.h"

// What the commands print, each a rendering of the report model: text
// as the window shows it, csv and json with plain numbers for other programs.
namespace quindo::cli {

// FormatPlainNumber, or null for infinities and NaN, which json cannot hold.
std::string JsonNumber(extended value);
// A json string: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text);
// [a,b,...] and {"key":value,...} of values already in json.
std::string JsonArray(const std::vector<std::string>& rawValues);
std::string JsonObjectText(const std::vector<std::pair<const char*, std::string>>& fields);

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t DisplayWidth(const std::string& text);
// Rows of cells in columns, the first one aligned left and the others right,
// two blanks apart; trailing blanks dropped.
void WriteColumns(std::ostream& out, const std::vector<std::vector<std::string>>& rows);

// The payout grid as the window shows it (label, header, catch rows, total
// row), in aligned columns; the first `columns` columns of each row.
void WritePayoutGrid(std::ostream& out, const ResultsReport& report, std::size_t columns);

// The grid, the summary lines and, where the grid's expected-value total
// and the return differ, the note that says why.
void WriteOddsText(std::ostream& out, const ResultsReport& report);
void WriteOddsCsv(std::ostream& out, const ResultsReport& report);
void WriteOddsJson(std::ostream& out, const ResultsReport& report);

// A ticket's report: its lines (TicketDescriptionLines, TicketFigureLines) in text; in json its setup,
// "ticket" with its groups, ways, cost, aggregate limit and region, and
// its figures with the whole law of a game's prize.
void WriteTicketText(std::ostream& out, const TicketReport& report, const FormatSettings& format);
void WriteTicketJson(std::ostream& out, const TicketReport& report);
// The json object "ticket" of the report: {groups, ways: [{spots, count,
// bet}], cost, aggregate_limit, region}.
std::string TicketJson(const TicketReport& report);
// The law of a game's prize: prize and probability, each prize once.
void WriteTicketCsv(std::ostream& out, const TicketReport& report);
// A ticket's run: in text the results log of its first games, then its
// lines, the spots of its groups, the games played and the observed return
// with its interval beside the exact one; in json also the total prize and
// the games that paid.
void WriteTicketPlayText(std::ostream& out, const std::vector<std::string>& resultsLog, const TicketReport& report,
                         const std::vector<std::int32_t>& spots, const TicketTally& tally,
                         const ObservedTicketReturn& observed, const FormatSettings& format);
void WriteTicketPlayJson(std::ostream& out, const TicketReport& report, const std::vector<std::int32_t>& spots,
                         const TicketTally& tally, const ObservedTicketReturn& observed, double seconds);

// The results log (status block and first games), then the payout grid
// with the observed odds.
void WritePlayText(std::ostream& out, const std::vector<std::string>& resultsLog,
                   const ResultsReport& report);
void WritePlayJson(std::ostream& out, const ResultsReport& report, double seconds);

// The setup line, the table of figures (with the simulated ones and their
// intervals after a simulation), the survival at ten games of the session
// and the sentence on the test; before them the lines of the ticket played
// where there is one (TicketDescriptionLines).
void WriteSessionText(std::ostream& out, const SessionReport& report, const TicketReport* ticket = nullptr);
// The setup (with the ticket's "ticket" object where there is one) and the
// exact figures by key with the survival by game; after a simulation also
// the sessions, the observed figures and survival, the intervals ([low,
// high], null where a bound is missing), whether the figures agree and the
// sentence.
void WriteSessionJson(std::ostream& out, const SessionReport& report, const TicketReport* ticket = nullptr);

}  // namespace quindo::cli
