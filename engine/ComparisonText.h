#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Comparison.h"
#include "engine/Format.h"

namespace quindo {

// The texts of a comparison, as the window's Compare page and the command
// line's text show it, translated through the engine's hook.

inline constexpr std::size_t kComparisonColumns = 11;
using ComparisonCells = std::array<std::string, kComparisonColumns>;

// "Spots", "Return", ..., "P(ruin)", "P(ahead)", "Best".
ComparisonCells ComparisonHeader();

// The cells of one row: the spot count (of a ticket: TicketTitle), the return, house edge and hit
// frequency in percent, the standard deviation per bet, the cost in bets,
// the top prize as money and its odds ("1 in 8,911,711.18"), the two session
// probabilities (empty without session figures) and the mark of the best
// row of its game ("best") and of all ("best of all").
ComparisonCells ComparisonRowCells(const Comparison& comparison, ComparisonCell cell,
                                   const FormatSettings& format);

// "keno-10-spot.pay: pool 80, draw 20", with the name as it is given.
std::string ComparedGameTitle(const ComparedGame& game);

// "Sessions of a bankroll of $100.00 and a bet of $1.00 a game, at most
// 1,000 games".
std::string ComparisonSessionLine(const SessionSetup& session, const FormatSettings& format);

// What the game's table leaves out: the spot counts skipped, the rows
// whose session figures were refused (one line for each reason, naming
// their spot counts), or that it pays for no spot count.
std::vector<std::string> ComparedGameNotes(const ComparedGame& game);

// "Best of all: keno-10-spot.pay with 10 spots, a return of 75.14%" (of a
// ticket: "Best of all: keno-way-4-4-4.pay (4-4-4), a return of 73.47%"),
// or that nothing was compared.
std::string ComparisonBestLine(const Comparison& comparison, const FormatSettings& format);

}  // namespace quindo
