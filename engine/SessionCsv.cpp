/*
 * Appends four blocks to one string: the setup, the figures, the survival curve and the law of the
 * final bankroll. Each block has its own columns, and a blank line parts it from the next. Amounts
 * held in cents are divided into currency units here, while the money in the figure rows already
 * comes in units. A value that is not known leaves its cell empty.
 */
#include "engine/SessionCsv.h"

#include <algorithm>
#include <optional>

#include "engine/Csv.h"
#include "engine/ReportSentences.h"

namespace quindo {

namespace {

// An empty cell means not known; a known zero is still written as a number.
std::string Plain(const std::optional<extended>& value) { return value ? FormatPlainNumber(*value) : ""; }

// The cast comes before the division, so 12345 cents become 123.45 and not 123.
std::string PlainCents(std::int64_t cents) { return FormatPlainNumber(static_cast<extended>(cents) / 100); }

void AddCsvSetup(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Size of number pool", FormatInteger(r.Pool)});
  AddCsvLine(csv, {"Size of computer draw", FormatInteger(r.Draw)});
  AddCsvLine(csv, {"Number of player Spots", FormatInteger(r.Spots)});
  AddCsvLine(csv, {"Bankroll", PlainCents(r.Setup.BankrollCents)});
  AddCsvLine(csv, {"Bet", PlainCents(r.Setup.BetCents)});
  AddCsvLine(csv, {"Games per session", FormatInteger(r.Setup.Games)});
  // Optional rows are left out altogether, so rows of this block are found by their label and not
  // by their position.
  if (r.Setup.StopWinCents) AddCsvLine(csv, {"Win goal", PlainCents(*r.Setup.StopWinCents)});
  if (r.Setup.StopLossCents) AddCsvLine(csv, {"Stop-loss", PlainCents(*r.Setup.StopLossCents)});
  if (r.Needed) {
    AddCsvLine(csv, {"Target chance of ruin", FormatPlainNumber(r.Needed->TargetRuin)});
    AddCsvLine(csv, {"Bankroll needed", PlainCents(r.Needed->BankrollCents)});
    AddCsvLine(csv, {"Chance of ruin at the bankroll needed", FormatPlainNumber(r.Needed->PRuinAtNeeded)});
    // This row stays even without a value: the cell is empty where the bankroll needed is already
    // the cost of one game.
    AddCsvLine(csv, {"Chance of ruin one cent below it",
                     r.Needed->PRuinBelowNeeded ? FormatPlainNumber(*r.Needed->PRuinBelowNeeded) : ""});
  }
  AddCsvLine(csv, {"Sessions simulated", FormatInteger(r.Sessions)});
  if (r.Stopped()) AddCsvLine(csv, {"Sessions asked for", FormatInteger(r.SessionsWanted)});
}

void AddCsvFigures(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Figure", "Exact", "Simulated", "95% interval low", "95% interval high", "Tested",
                   "Passes its test"});
  for (const SessionFigureRow& row : r.Rows) {
    // Agrees is worked out for tested rows only, so an untested one gets an empty last cell, not a
    // "no" that would read as a failed test.
    AddCsvLine(csv, {FigureLabel(r, row.Figure, Audience::DataFile), Plain(row.Exact), Plain(row.Observed), Plain(row.Low), Plain(row.High),
                     row.Tested ? "yes" : "no", row.Tested ? (row.Agrees ? "yes" : "no") : ""});
  }
  if (!r.ExactError.empty()) AddCsvLine(csv, {"Exact figures", r.ExactError});
  // Formatted as US English whatever the report's own Format says, which keeps the file the same
  // under every locale.
  if (const std::string verdict = SessionVerdict(r, FormatSettings::UsEnglish(), Audience::DataFile);
      !verdict.empty()) {
    AddCsvLine(csv, {"Verdict", verdict});
  }
  if (r.ErrorBound) AddCsvLine(csv, {"Error bound", FormatPlainNumber(*r.ErrorBound)});
}

void AddCsvSurvival(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Game", "Still playing (exact)", "Still playing (simulated)"});
  // Either curve is empty when its source is absent, so the longer one sets the number of rows and
  // the other's cells stay empty. With neither, only the header is written.
  const std::size_t games = std::max(r.ExactSurvival.size(), r.ObservedSurvival.size());
  for (std::size_t t = 0; t < games; ++t) {
    const auto at = [t](const std::vector<extended>& curve) {
      return t < curve.size() ? FormatPlainNumber(curve[t]) : "";
    };
    // Index t holds the share still playing after game t + 1, so the first row is game 1.
    AddCsvLine(csv, {FormatInteger(static_cast<std::int64_t>(t + 1)), at(r.ExactSurvival), at(r.ObservedSurvival)});
  }
}

void AddCsvFinalLaw(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Final bankroll", "Probability (exact)", "Share of sessions (simulated)"});
  for (const FinalBankrollPoint& point : r.Final.Points) {
    AddCsvLine(csv, {PlainCents(point.Cents), Plain(point.Exact), Plain(point.Observed)});
  }
  // AboveCents is the last amount the exact law tells apart, and everything beyond it is summed in
  // this one row. Its first cell is text and not a number. It is set only from a known exact law,
  // so ExactAbove needs no check, while ObservedAbove is empty without a simulation.
  if (r.Final.AboveCents) {
    AddCsvLine(csv, {"More than " + PlainCents(*r.Final.AboveCents), FormatPlainNumber(r.Final.ExactAbove),
                     Plain(r.Final.ObservedAbove)});
  }
}

}  // namespace

std::string SessionCsv(const SessionReport& report) {
  std::string csv;
  AddCsvSetup(csv, report);
  csv += "\r\n";
  AddCsvFigures(csv, report);
  csv += "\r\n";
  AddCsvSurvival(csv, report);
  csv += "\r\n";
  AddCsvFinalLaw(csv, report);
  return csv;
}

}  // namespace quindo
