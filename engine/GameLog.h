#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Format.h"
#include "engine/GameState.h"

namespace quindo {

// The lines of the results log of a run, as the window's log and the
// command line show them, through the translation hook.

// The status block that heads the log: games played, the running total and
// the speed of the games of this run over elapsed ticks of a counter of
// frequency ticks a second.
std::array<std::string, 3> StatusLines(const GameState& state, std::int64_t gamesThisRun,
                                       std::int64_t frequency, std::int64_t elapsed,
                                       const FormatSettings& format);
// The lines of a reported game, the state's latest, that paid prize;
// variantLines (VariantGames::ReportLines) stand after the catches.
std::vector<std::string> ReportedGameLines(const GameState& state, extended prize,
                                           const std::vector<std::string>& variantLines,
                                           const FormatSettings& format);
// The line on the games of a run that lacked spots: "99 games skipped: they
// needed 10 spots, and missing spots are not filled at random."
std::string SkippedGamesLine(std::int64_t skipped, std::int32_t spots, const FormatSettings& format);
// "Select 10 numbers first", what a run that lacks spots says.
std::string MissingSpotsMessage(std::int32_t spots);

}  // namespace quindo
