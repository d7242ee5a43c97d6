#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Analysis.h"
#include "engine/Audience.h"
#include "engine/Format.h"
#include "engine/Report.h"
#include "engine/SessionReport.h"
#include "engine/Significance.h"

namespace quindo {

// The texts of the reports, made from their figures and kinds by whoever
// writes them: the window and the command line for the user (Audience::User
// goes through the translation hook, and the command line installs none), a
// data file in the source's English with FormatSettings::UsEnglish(). The
// reports themselves hold numbers and enums only. A text only the user sees
// is written in the report's Format; one a data file also holds takes the
// format and the audience.

// A fraction in percent with two decimals: "96.04%".
std::string Percent(extended fraction, const FormatSettings& format);
// A factor or count in the fewest decimals up to four: "1.975", "8", "0.5".
std::string ShortNumber(extended value, const FormatSettings& format);
// "1 bet", "6 bets", "0.5 bets".
std::string Bets(extended count, const FormatSettings& format);

// --- The payout grid as the window shows it ---------------------------------

inline constexpr std::size_t kPayoutGridColumns = 6;
using GridCells = std::array<std::string, kPayoutGridColumns>;

// "Payout Table for 10 Spots": the label above the grid.
std::string PayoutTableLabel(std::int32_t spots);
// Row 0: "Catches", "Probability", "Odds", "Payout", "Expected Val.", "Obs. Odds".
GridCells PayoutGridHeader();
// The row of a catch count 0 .. Spots: catches ("%d"), probability
// ("%9.8f"), odds ("%.0f"), payout and expected value (money), observed
// odds ("%9.1f", "N/A" where the catch count was not seen).
GridCells GridRowCells(const ResultsReport& report, std::int32_t catches);
// The total row: "Total", the probability total ("%6.3f"), two empty cells,
// the expected-value total (money) and an empty cell.
GridCells GridTotalCells(const ResultsReport& report);
// The whole grid, rows 0 .. Spots + 2: header, catch rows, total row.
std::vector<GridCells> PayoutGridRows(const ResultsReport& report);

// --- Beside and below the grid ------------------------------------------------

// The 95% interval of a catch count's share ("%.8f" both ends); two empty
// texts before games were played.
std::array<std::string, 2> IntervalCells(const ResultsReport& report, std::int32_t catches);
// The test's figures where it was carried out (Consistent or NotConsistent):
// "Chi-square 12.34", "9 degrees of freedom", "p = 0.42", "1,000 games";
// empty otherwise.
std::vector<std::string> FitFigures(const ResultsReport& report);
// The catch counts the test pooled into its bins: "0–2, 3, 4, 5–10"
// (an en dash between the first and last of a bin).
std::string FitBinsText(const GoodnessOfFit& fit);

// A p-value as the verdict writes it: "p = 0.42", two significant digits and
// at least two decimals; "p < 0.0001" below that.
std::string FormatPValue(extended p, const FormatSettings& format);

// The plain sentence on the test, one for each outcome, such as
// "The run is consistent with the odds (p = 0.42)."
std::string FitVerdict(const GoodnessOfFit& fit, const FormatSettings& format,
                       Audience audience = Audience::User);

// Under the grid: empty where every catch count can occur, else what the
// rows of the catch counts that cannot occur in the setup are (the grid's
// formula gives them probabilities no game has, and its totals count them)
// and that the return to player uses the exact odds.
std::string GridTotalNote(const ResultsReport& report);

// The run's observed return beside the exact one: "Observed return: 92.33%
// (95% interval 91.12% to 93.54%), exact 92.02%", the observed return being
// the total prize over the total wagered and its interval the report's.
// Empty before games were played.
std::string ObservedReturnLine(const ResultsReport& report);

// The summary as lines of text under a locale: return and house edge and
// hit frequency in percent, variance as a number, standard deviation as
// money; where a game costs other than 1 bet, "Cost per game: 6 bets"; with
// a jackpot, "Break-even jackpot: 4,623.87" (or that the return is 100%
// or above at any meter).
std::vector<std::string> SummaryLines(const PayTableSummary& summary, const FormatSettings& format);

// The line above the grid that names the active variants, one clause
// each joined by "; ", such as "Multiplier: E[M] = 1.975, costs 1 extra
// bet"; empty for a plain table.
std::string VariantLine(const ResultsReport& report, const FormatSettings& format,
                        Audience audience = Audience::User);

// --- The Sessions page ---------------------------------------------------------

// "Probability of ruin", "Probability of catching 10 of 10 at least once".
std::string FigureLabel(const SessionReport& report, SessionFigure figure, Audience audience = Audience::User);

// A value of a figure of the kind as the page writes it.
std::string SessionFigureText(SessionFigureKind kind, extended value, const FormatSettings& format);

// The 95% interval as the table shows it: "0.45010000 – 0.46230000",
// "up to $12.00" or "from $3.00" where one bound is missing, else empty.
std::string IntervalText(const SessionFigureRow& row, const FormatSettings& format);

// "Figure", "Exact", "Simulated", "95% interval": the command line's table header.
const std::vector<std::string>& SessionTableHeader();

// A figure's row of the table in the report's format: its label, the exact
// and the simulated value and the interval, each empty where missing.
std::array<std::string, 4> SessionTableRow(const SessionReport& report, const SessionFigureRow& row);

// The plain sentence on the test of the simulation against the exact
// figures, naming the figures that fail theirs; empty without a simulation.
std::string SessionVerdict(const SessionReport& report, const FormatSettings& format,
                           Audience audience = Audience::User);

// "The simulation was stopped after 331,838 of 1,000,000 sessions; …" in
// the report's format where a Stop ended it, else empty.
std::string StopNote(const SessionReport& report);

}  // namespace quindo
