#pragma once

#include <ostream>

#include "cli/Options.h"
#include "engine/GameState.h"
#include "engine/Format.h"

// quindo-cli draws: a history of real draws tested against the exact odds.
namespace quindo::cli {

// Reads options.historyFile and writes the tests in options.format; the
// game holds the setup of the options and the pay table loaded for the
// ticket. Returns the exit status.
int RunDraws(const Options& options, const GameState& game, std::ostream& out, std::ostream& err,
             const FormatSettings& format);

}  // namespace quindo::cli
