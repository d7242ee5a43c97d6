#include "engine/TicketOdds.h"

#include <map>
#include <numeric>

#include "Library/Hooks.h"

namespace quindo {

namespace {

// C(n, k), 0 outside 0 <= k <= n, from the odds' exact coefficients.
extended Choose(Odds& odds, std::int32_t n, std::int32_t k) {
  if (k < 0 || k > n) return 0;
  return odds.Combinations(k, n);
}

// The law of the ticket's prize, each prize once.
std::map<extended, extended> PrizeLaw(const TicketGame& ticket, Odds& odds, std::int32_t pool,
                                      std::int32_t draw) {
  const extended draws = Choose(odds, pool, draw);
  std::map<extended, extended> law;
  if (ticket.Ticket().RegionBet) {
    const auto size = static_cast<std::int32_t>(ticket.RegionNumbers().size());
    for (std::int32_t hits = 0; hits <= std::min(size, draw); ++hits) {
      const extended chance = Choose(odds, size, hits) * Choose(odds, pool - size, draw - hits) / draws;
      if (chance > 0) law[ticket.RegionPrize(hits)] += chance;
    }
    return law;
  }
  const std::vector<std::int32_t>& groups = ticket.SortedGroups();
  const std::int32_t spots = std::accumulate(groups.begin(), groups.end(), 0);
  for (const TicketGame::Outcome& outcome : ticket.Outcomes()) {
    const extended rest = Choose(odds, pool - spots, draw - outcome.TotalCatches);
    if (rest == 0) continue;
    law[outcome.Prize] += outcome.Arrangements * rest / draws;
  }
  return law;
}

}  // namespace

TicketFigures TicketFiguresOf(const TicketGame& ticket, Odds& odds, std::int32_t pool, std::int32_t draw) {
  // The window asks for these figures in the middle of its own handlers
  // (a report, a page's refresh): the factorials let no events through.
  const HeldEvents held;
  TicketFigures figures;
  figures.Cost = ticket.Cost();
  for (const auto& [prize, chance] : PrizeLaw(ticket, odds, pool, draw)) {
    figures.Law.push_back({prize, chance});
    figures.MeanPrize += prize * chance;
    if (prize > 0) figures.HitFrequency += chance;
  }
  for (const PrizeChance& atom : figures.Law) {
    const extended deviation = atom.Prize - figures.MeanPrize;
    figures.Variance += deviation * deviation * atom.Chance;
  }
  figures.Return = figures.Cost > 0 ? figures.MeanPrize / figures.Cost : 0;
  return figures;
}

}  // namespace quindo
