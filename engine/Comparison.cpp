/*
 * Turns pay tables into ranked rows of odds, then fills in the session figures as a separate,
 * slower step. CompareOdds runs the tables through CompareTable on one shared KenoGame, which is
 * set up anew for each row; a ticket that is not plain branches off to CompareTicket and gives at
 * most one row. Each row keeps its own copy of the game state, so AddSessionFigures can work later
 * from the rows alone. Rows are sorted by return within a table, and the choice of the best row
 * relies on that order.
 */
#include "engine/Comparison.h"

#include <algorithm>
#include <optional>

#include "Library/Hooks.h"
#include "engine/KenoGame.h"
#include "engine/TicketSession.h"

namespace quindo {

namespace {

// The catch count of the highest ticket prize among those that can occur,
// the higher count on a tie.
std::int32_t TopCatchOf(const PayTableSummary& summary) {
  // Rows is indexed by catch count here, so Rows[k] must be the row of k catches. With payouts 0,
  // 5, 5 for catches 0, 1, 2, all possible, the >= moves top from 1 to 2. When no row can occur
  // the result is 0.
  std::optional<std::int32_t> top;
  for (const PayoutRow& row : summary.Rows) {
    if (!row.CanOccur) continue;
    if (!top || row.Payout >= summary.Rows[static_cast<std::size_t>(*top)].Payout) top = row.Catches;
  }
  return top.value_or(0);
}

ComparisonRow RowOf(const GameState& state) {
  ComparisonRow row;
  row.Spots = state.SpotCount;
  row.Summary = AnalyzePayTable(state);
  row.TopCatch = TopCatchOf(row.Summary);
  const PayoutRow& top = row.Summary.Rows[static_cast<std::size_t>(row.TopCatch)];
  row.TopPrize = top.Payout;
  row.TopPrizeOdds = top.Odds;
  row.Game = std::make_shared<const GameState>(state);
  return row;
}

// The row of the ticket on state: the figures of its report.
ComparisonRow TicketRowOf(const GameState& state, const TicketBet& ticket, const RegionPayoutRows& rows) {
  auto played = std::make_shared<const TicketGame>(TicketGameOf(state, ticket, rows));
  Odds odds;
  TicketReport report = BuildTicketReport(*played, odds, state.PoolSize, state.DrawSize);
  ComparisonRow row;
  row.Spots = report.Ticket.RegionBet ? report.RegionSize : state.SpotCount;
  row.Summary.Return = report.Figures.Return;
  row.Summary.HouseEdge = report.HouseEdge;
  row.Summary.Variance = report.Figures.Variance;
  row.Summary.StdDev = report.StdDev;
  row.Summary.HitFrequency = report.Figures.HitFrequency;
  row.Summary.Cost = report.Figures.Cost;
  // An empty law leaves the top prize and its odds at 0, and back() must not be called on it.
  // Otherwise a chance of 0.001 gives odds of 1000.
  if (!report.Figures.Law.empty()) {
    const PrizeChance& top = report.Figures.Law.back();
    row.TopPrize = top.Prize;
    row.TopPrizeOdds = 1 / top.Chance;
  }
  row.TopCatch = TicketTopCatch(*played, state.PoolSize, state.DrawSize);
  row.Game = std::make_shared<const GameState>(state);
  // The report and the played ticket are moved only now, after the lines above have read them.
  row.Ticket = std::move(report);
  row.TicketPlayed = std::move(played);
  return row;
}

// Why the ticket cannot be compared on the game's setup, or empty.
std::string TicketRowProblem(const GameState& state, const TicketBet& ticket) {
  std::string problem = TicketProblem(ticket, state.PoolSize, state.SpotCount);
  if (problem.empty()) problem = TicketVariantsProblem(ticket, state.Variants);
  return problem;
}

ComparedGame CompareTicket(KenoGame& game, const ComparedTable& table) {
  ComparedGame compared{table.Name, table.Pool, table.Draw, {}, {}};
  game.SetUpGame(table.Pool, table.Draw, table.Spots.empty() ? 0 : table.Spots.front());
  std::string problem = game.TakeOverPayTable(table.Payouts, table.Variants);
  // The ticket is checked against the state the game holds now, so the setup and the takeover of
  // the table must come first. The first problem found is the one reported.
  if (problem.empty()) problem = TicketRowProblem(game.State(), table.Ticket);
  if (problem.empty()) {
    compared.Rows.push_back(TicketRowOf(game.State(), table.Ticket, table.RegionRows));
  } else {
    compared.Skipped.push_back(std::move(problem));
  }
  return compared;
}

ComparedGame CompareTable(KenoGame& game, const ComparedTable& table) {
  if (!table.Ticket.Plain()) return CompareTicket(game, table);
  ComparedGame compared{table.Name, table.Pool, table.Draw, {}, {}};
  const std::vector<std::int32_t> spots =
      table.Spots.empty() ? PaidTicketSpots(table.Payouts, table.Variants) : table.Spots;
  for (const std::int32_t s : spots) {
    game.SetUpGame(table.Pool, table.Draw, s);
    // A refused spot count is noted and the loop goes on, so one misfit does not cost the table
    // its other rows.
    if (std::string problem = game.TakeOverPayTable(table.Payouts, table.Variants); !problem.empty()) {
      compared.Skipped.push_back(std::move(problem));
      continue;
    }
    compared.Rows.push_back(RowOf(game.State()));
  }
  // Stable, so spot counts of equal return keep the order they have in spots.
  std::stable_sort(compared.Rows.begin(), compared.Rows.end(),
                   [](const ComparisonRow& a, const ComparisonRow& b) {
                     return a.Summary.Return > b.Summary.Return;
                   });
  return compared;
}

SessionGame SessionGameOfRow(const ComparisonRow& row, std::int64_t betCents) {
  // TicketRowOf sets TicketPlayed and Ticket together, so testing the one allows the other to be
  // read.
  if (!row.TicketPlayed) return SessionGameOf(*row.Game, betCents);
  return TicketSessionGame(*row.TicketPlayed, row.Ticket->Figures, row.Game->PoolSize, row.Game->DrawSize, betCents);
}

}  // namespace

bool RowPays(const PayoutTable& payouts, const PayVariants& variants, std::int32_t s) {
  for (std::int32_t k = 0; k <= s; ++k) {
    if (payouts[s][k] != 0) return true;
  }
  const std::optional<Jackpot>& jackpot = variants.Progressive;
  return jackpot && jackpot->Cell.Spots == s && jackpot->Meter != 0;
}

std::vector<std::int32_t> PayingRows(const PayoutTable& payouts, const PayVariants& variants) {
  std::vector<std::int32_t> rows;
  for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
    if (RowPays(payouts, variants, s)) rows.push_back(s);
  }
  return rows;
}

std::vector<std::int32_t> PaidTicketSpots(const PayoutTable& payouts, const PayVariants& variants) {
  const std::int32_t of = variants.CombinationOf;
  if (of == 0) return PayingRows(payouts, variants);
  std::vector<std::int32_t> spots;
  // With a combination bet on 15 numbers and a paying row 15 this gives 15, 16, 17, 18, 19, 20;
  // the rows above 15 are not looked at.
  if (RowPays(payouts, variants, of)) {
    for (std::int32_t s = of; s <= kMaxSpotCount; ++s) spots.push_back(s);
  }
  return spots;
}

ComparedTable DefaultTables(std::int32_t pool, std::int32_t draw) {
  // Worked out inside the window's handlers: the factorials of these
  // games' setups let no events through (only the window's own game does).
  const HeldEvents held;
  KenoGame game;
  game.SetUpGame(pool, draw, kMaxSpotCount);
  ComparedTable table;
  table.Name = "default";
  table.Pool = pool;
  table.Draw = draw;
  // A draw of 10 gives the spot counts 1 .. 10, a draw of 20 or more gives 1 .. 20. Spots is
  // filled in here, so CompareTable does not go looking for paying rows.
  for (std::int32_t s = 1; s <= std::min(kMaxSpotCount, draw); ++s) {
    for (std::int32_t k = 0; k <= s; ++k) table.Payouts[s][k] = game.State().PayTable[s][k].Payout;
    table.Spots.push_back(s);
  }
  return table;
}

Comparison CompareOdds(const std::vector<ComparedTable>& tables, const SessionSetup& session) {
  const HeldEvents held;
  Comparison comparison;
  comparison.Session = session;
  KenoGame game;
  for (const ComparedTable& table : tables) comparison.Games.push_back(CompareTable(game, table));
  for (std::size_t g = 0; g < comparison.Games.size(); ++g) {
    const std::vector<ComparisonRow>& rows = comparison.Games[g].Rows;
    if (rows.empty()) continue;
    const auto& best = comparison.Best;
    // Only front() is looked at, since CompareTable has sorted the rows by return. The strict >
    // leaves the earlier game in place on a tie.
    if (!best || rows.front().Summary.Return >
                     comparison.Games[best->Game].Rows[best->Row].Summary.Return) {
      comparison.Best = ComparisonCell{g, 0};
    }
  }
  return comparison;
}

void AddSessionFigures(Comparison& comparison, const std::atomic<bool>* stop) {
  for (ComparedGame& game : comparison.Games) {
    for (ComparisonRow& row : game.Rows) {
      // The stop is checked before each row and also handed to AnalyzeSession, so that a long
      // analysis can end midway. Rows finished earlier keep their figures; the interrupted one
      // gets neither figures nor an error.
      if (stop != nullptr && stop->load()) {
        comparison.Stopped = true;
        return;
      }
      const SessionAnalysis analysis = AnalyzeSession(SessionGameOfRow(row, comparison.Session.BetCents),
                                                      comparison.Session, stop);
      if (analysis.Stopped) {
        comparison.Stopped = true;
        return;
      }
      if (analysis.Error.empty()) {
        row.Session = analysis.Figures;
      } else {
        row.SessionError = analysis.Error;
      }
    }
  }
}

Comparison CompareTables(const std::vector<ComparedTable>& tables, const SessionSetup& session,
                         const std::atomic<bool>* stop) {
  Comparison comparison = CompareOdds(tables, session);
  AddSessionFigures(comparison, stop);
  return comparison;
}

}  // namespace quindo
