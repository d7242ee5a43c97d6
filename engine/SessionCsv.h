#pragma once

#include <string>

#include "engine/SessionReport.h"

namespace quindo {

// The report as comma-separated values, in the form of ResultsCsv: the
// setup (with the sessions asked for where a Stop ended the simulation),
// the figures with their intervals and the test, the survival curve and the
// final bankroll's law. A data file: English texts and plain numbers under
// every locale (but for the reason the exact figures are not known, which
// comes translated from the analysis). Lines end in CR LF.
std::string SessionCsv(const SessionReport& report);

}  // namespace quindo
