/*
 * Turns one pay table input into a table ready to compare: it runs the load, then copies its
 * payouts, variants, pool and draw across. An early return leaves Table empty and Error set, and
 * BadRecords is filled once the load has succeeded.
 */
#include "paytable/ComparedFiles.h"

#include <algorithm>

#include "engine/Escape.h"
#include "engine/Translate.h"

namespace quindo {

ComparedFile ReadComparedFile(const std::string& path, const GameState& game, InputKinds kinds) {
  ComparedFile file;
  file.Load = LoadPayTable(path, game, kinds, LoadSpots::OfTable);
  PayTableLoadResult& load = file.Load;
  // Cleared before LoadMessage runs below, which would otherwise add this note to BadRecords.
  load.Unpaid.clear();
  if (!load.Loaded()) {
    file.Error = LoadMessage(load);
    return file;
  }
  file.BadRecords = LoadMessage(load);
  // A ticket's ways or region that pay nothing pay 0, as the load says.
  const bool ticket = !load.Ticket.Plain();
  if (!ticket && PaidTicketSpots(load.Payouts, load.Variants).empty()) {
    file.Error = Tr(QT_TRANSLATE_NOOP("PayTable", "The pay table of %1 pays nothing for any number of spots."),
                    {QuotedPath(path)});
    return file;
  }
  ComparedTable table;
  table.Name = path;
  table.Pool = load.Setup.Pool;
  table.Draw = load.Setup.Draw;
  // Copies the rows as one run of cells, its length taken from the source's size.
  std::copy(&load.Payouts[0][0], &load.Payouts[0][0] + sizeof load.Payouts / sizeof load.Payouts[0][0],
            &table.Payouts[0][0]);
  table.Variants = load.Variants;
  if (ticket) {
    table.Ticket = load.Ticket;
    table.RegionRows = load.RegionRows;
    table.Spots = {load.Setup.Spots};
  }
  file.Table = std::move(table);
  return file;
}

}  // namespace quindo
