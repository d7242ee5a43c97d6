#pragma once

#include <cstdint>
#include <string>

#include "engine/Format.h"

// The progress line of a long run on a terminal.
namespace quindo::cli {

// "1,715,747,126 of 200,000,000,000 games played, 0.9%, 41,234,567 games/s,
// 1:20:11 left": what is done of total, the share, the rate and the time
// left at that rate (hours:minutes:seconds, or minutes:seconds under an
// hour); the rate and the time left once any time has passed and anything
// is done. unit names the items of the rate ("games").
std::string ProgressText(std::int64_t done, std::int64_t total, double seconds, const char* what,
                         const char* unit, const FormatSettings& format);

}  // namespace quindo::cli
