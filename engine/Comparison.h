#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Analysis.h"
#include "engine/GameState.h"
#include "engine/PayVariants.h"
#include "engine/Session.h"
#include "engine/Ticket.h"
#include "engine/TicketReport.h"

namespace quindo {

// Which bet is best: the figures of every spot count that pay tables pay,
// the tables side by side, each row the figures that the odds and a session
// of that spot count and table give. The window's Compare page and the
// command line's compare show this one record.

// The row s of payouts pays something: a payout other than 0 among its
// catches 0 .. s, or the jackpot of variants on it.
bool RowPays(const PayoutTable& payouts, const PayVariants& variants, std::int32_t s);

// The spot counts whose rows pay, ascending.
std::vector<std::int32_t> PayingRows(const PayoutTable& payouts, const PayVariants& variants);

// The spot counts a ticket is paid for, ascending: the paying rows, and
// with a combination bet on B numbers every count from B to 20 when row B
// pays, since those tickets are paid from row B.
std::vector<std::int32_t> PaidTicketSpots(const PayoutTable& payouts, const PayVariants& variants);

// A pay table to compare, for the pool and draw it is played with.
struct ComparedTable {
  // What names the table: its file, or "default".
  std::string Name;
  std::int32_t Pool = 80;
  std::int32_t Draw = 20;
  PayoutTable Payouts = {};
  PayVariants Variants;
  // The spot counts to compare; PaidTicketSpots when empty.
  std::vector<std::int32_t> Spots;
  // A ticket other than a straight bet, compared like any bet: the table's
  // one row is the ticket's, on the first of Spots.
  TicketBet Ticket;
  RegionPayoutRows RegionRows;
};

// The break-even default tables of the setup step for pool and draw, one
// for each spot count 1 .. min(20, draw), named "default".
ComparedTable DefaultTables(std::int32_t pool, std::int32_t draw);

struct ComparisonRow {
  std::int32_t Spots = 0;
  // The pay table's figures with these spots (AnalyzePayTable): return,
  // house edge, hit frequency, standard deviation and cost among them.
  PayTableSummary Summary;
  // The highest prize a ticket can win before the variants' factors (the
  // ticket's prize of its catch count, the higher count on a tie), and one
  // game in TopPrizeOdds wins it.
  std::int32_t TopCatch = 0;
  extended TopPrize = 0;
  extended TopPrizeOdds = 0;
  // The exact session figures (AnalyzeSession); none when the session was
  // not worked out, SessionError saying why (empty while they are yet to
  // be worked out, AddSessionFigures).
  std::optional<SessionFigures> Session;
  std::string SessionError;
  // The game of the row: its setup with the table taken over.
  std::shared_ptr<const GameState> Game;
  // A ticket's row: the figures above are those of its report (the top
  // prize the largest of its prize law; Spots a region bet's numbers), and
  // its sessions play it.
  std::optional<TicketReport> Ticket;
  std::shared_ptr<const TicketGame> TicketPlayed;
};

struct ComparedGame {
  std::string Name;
  std::int32_t Pool = 0;
  std::int32_t Draw = 0;
  // Highest return first; the first row is the table's best.
  std::vector<ComparisonRow> Rows;
  // The spot counts left out, each with why ("combination-of 15 is above
  // the 10 spots played").
  std::vector<std::string> Skipped;
};

struct ComparisonCell {
  std::size_t Game = 0;
  std::size_t Row = 0;
  friend bool operator==(const ComparisonCell&, const ComparisonCell&) = default;
};

struct Comparison {
  SessionSetup Session;
  std::vector<ComparedGame> Games;
  // The row of the highest return of all, the earlier game on a tie; none
  // without rows.
  std::optional<ComparisonCell> Best;
  // The stop came before the session figures were all worked out.
  bool Stopped = false;
};

// Compares the tables (CompareOdds), then works out the session figures of
// every row (AddSessionFigures). Once stop is set (it may be null) the
// comparison ends, Stopped.
Comparison CompareTables(const std::vector<ComparedTable>& tables, const SessionSetup& session,
                         const std::atomic<bool>* stop = nullptr);

// The comparison without the session figures: each spot count set up
// afresh as the setup step does (SetUpGame on a game of its own, which uses
// the arithmetic units: one thread at a time, as KenoGame.h says), the
// table taken over, then AnalyzePayTable. Quick: what takes long is the
// session figures.
Comparison CompareOdds(const std::vector<ComparedTable>& tables, const SessionSetup& session);

// The session figures of every row, AnalyzeSession of its game with the
// comparison's session: no arithmetic unit takes part, so any thread may
// work them out. Once stop is set the rows left keep none, Stopped.
void AddSessionFigures(Comparison& comparison, const std::atomic<bool>* stop = nullptr);

}  // namespace quindo
