#pragma once

#include <ostream>

#include "cli/Cli.h"
#include "cli/Options.h"

// The compare and presets commands.
namespace quindo::cli {

// Compares the pay table files of the options (the default tables of the
// options' pool and draw without files) and prints the comparison in the
// options' format; returns the exit status. A file that cannot be read,
// or that pays nothing, fails with its message and kExitUnreadableFile; a
// game record that contradicts the options with kExitUsage. Needs the
// arithmetic units started.
int RunCompare(const Options& options, std::ostream& out, std::ostream& err,
               const CliEnvironment& environment);

// The presets, one a line: name, game, pool/draw/spots and example file.
void WritePresets(std::ostream& out);

}  // namespace quindo::cli
