#pragma once

#include <string>

#include "engine/Report.h"

namespace quindo {

// The run's observed return beside the exact one, as the window and the
// command line show it: "Observed return: 92.33% (95% interval 91.12% to
// 93.54%), exact 92.02%", the observed return being the total prize over the
// total wagered and its interval the report's. Empty before games were
// played.
std::string ObservedReturnLine(const ResultsReport& report);

}  // namespace quindo
