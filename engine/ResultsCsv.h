#pragma once

#include <string>

#include "engine/Report.h"

namespace quindo {

// The Results page as comma-separated values for a spreadsheet: the setup,
// the payout grid with the observed figures of each catch count, the pay
// table's summary (with active variants also the variant line, the cost per
// game, the jackpot's meter and break-even meter), the observed return with
// its interval and the test of the run against the odds. A data file: the
// texts are English and numbers plain (FormatPlainNumber: a point for
// decimals, no separators, no currency symbol) under every locale;
// fractions stay fractions; an observed figure not yet known is an empty
// field; lines end in CR LF.
std::string ResultsCsv(const ResultsReport& report);

}  // namespace quindo
