#pragma once

#include <optional>
#include <string>

#include "engine/Comparison.h"
#include "engine/GameState.h"
#include "paytable/PayTableFiles.h"

namespace quindo {

// A pay table file read as a table to compare, by the window's Compare
// page and the command line's compare alike.
struct ComparedFile {
  // The load (LoadSpots::OfTable from the game's setup), without its note
  // on the spots of the setup: the comparison says which spot counts the
  // table pays.
  PayTableLoadResult Load;
  // The table in the pool and draw of its game record (the game's without
  // one), with its ticket records: none when the file was not loaded or,
  // without a ticket, pays for no spot count.
  std::optional<ComparedTable> Table;
  // Why there is no table, as a sentence naming the file; empty when
  // there is one.
  std::string Error;
  // Its bad records, as LoadMessage lists them; empty without any.
  std::string BadRecords;
};

// Reads the input at path of the kinds given (InputFile).
ComparedFile ReadComparedFile(const std::string& path, const GameState& game, InputKinds kinds);

}  // namespace quindo
