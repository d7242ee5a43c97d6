#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "cli/ConsoleView.h"
#include "engine/Analysis.h"
#include "engine/GameState.h"

// What the two commands print: text as the window shows it, csv and json
// with plain numbers for other programs.
namespace cli {

// 19 significant digits, "." as the decimal point, no separators; the
// shortest of fixed and scientific form, trailing zeros dropped.
std::string PlainNumber(extended value);
// PlainNumber, or null for infinities and NaN, which json cannot hold.
std::string JsonNumber(extended value);

// The payout grid as the window shows it (label, header, catch rows, total
// row), in aligned columns; the first `columns` columns of each row.
void WritePayoutGrid(std::ostream& out, const ConsoleView& view, std::size_t columns);

// The grid, the summary lines and, where the grid's expected-value total
// and the return differ, the note that says why.
void WriteOddsText(std::ostream& out, const ConsoleView& view, const GameState& state,
                   const PayTableSummary& summary, const FormatSettings& format);
void WriteOddsCsv(std::ostream& out, const PayTableSummary& summary);
void WriteOddsJson(std::ostream& out, const GameState& state, const PayTableSummary& summary);

// The results log, then the payout grid with the observed odds.
void WritePlayText(std::ostream& out, const ConsoleView& view);
void WritePlayJson(std::ostream& out, const GameState& state, double seconds);

}  // namespace cli
