/*
 * Checks a game state for consistency, prices a ticket's catch and copies out the running
 * statistics, all without changing the state. The checks run in a fixed order and stop at the
 * first broken rule, because later ones use sizes that earlier ones have bounded. Pricing reads
 * the pay table and the variants together.
 */
#include "engine/GameState.h"

#include <algorithm>
#include <iterator>

namespace quindo {

namespace {

std::string CheckSetup(const GameState& s) {
  if (s.PoolSize < kMinPoolSize || s.PoolSize > kMaxPoolSize) return "PoolSize out of range";
  if (s.DrawSize < kMinDrawSize || s.DrawSize > kMaxDrawSize) return "DrawSize out of range";
  if (s.SpotCount < kMinSpotCount || s.SpotCount > kMaxSpotCount) return "SpotCount out of range";
  if (s.DrawSize > s.PoolSize) return "DrawSize above PoolSize";
  return {};
}

std::string CheckSelection(const GameState& s) {
  if (s.SelectedCount < 0 || s.SelectedCount > s.SpotCount) return "SelectedCount out of range";
  bool listed[kMaxPoolSize + 1] = {};
  // CheckSetup has already bounded SpotCount, and SelectedCount is at most that, so i stays inside
  // SpotList.
  for (std::int32_t i = 1; i <= s.SelectedCount; ++i) {
    const std::int32_t n = s.SpotList[i];
    if (n < 1 || n > s.PoolSize) return "SpotList entry outside the pool";
    if (listed[n]) return "SpotList entry repeated";
    if (!s.Selected[n]) return "SpotList entry not Selected";
    listed[n] = true;
  }
  // Scans the whole array rather than the current pool, so a flag left set above PoolSize is found
  // too.
  for (std::int32_t n = 1; n <= kMaxPoolSize; ++n) {
    if (s.Selected[n] && !listed[n]) return "Selected number missing from SpotList";
  }
  return {};
}

std::string CheckNumbers(const GameState& s) {
  bool seen[kMaxPoolSize + 1] = {};
  for (std::int32_t q = 1; q <= s.PoolSize; ++q) {
    const std::int32_t n = s.Numbers[q];
    // The range test comes before seen[n] to keep the index valid. PoolSize entries in range
    // without a repeat must cover the whole pool.
    if (n < 1 || n > s.PoolSize || seen[n]) return "Numbers is not a permutation of the pool";
    seen[n] = true;
  }
  return {};
}

std::string CheckStatistics(const GameState& s) {
  const std::int32_t maxHits = s.SpotCount < s.DrawSize ? s.SpotCount : s.DrawSize;
  if (s.HitCount < 0 || s.HitCount > maxHits) return "HitCount out of range";
  std::int64_t sum = 0;
  for (const std::int64_t count : s.CatchCounts) {
    // Tested per entry, since a negative count could cancel out in the sum.
    if (count < 0) return "negative CatchCounts entry";
    sum += count;
  }
  if (sum != s.GamesPlayed) return "GamesPlayed differs from the sum of CatchCounts";
  return {};
}

std::string CheckVariants(const GameState& s) {
  const std::string problem = VariantProblem(s.Variants, s.PoolSize, s.DrawSize, s.SpotCount);
  return problem.empty() ? problem : "Variants make no sense for the setup: " + problem;
}

}  // namespace

std::string CheckInvariants(const GameState& state) {
  for (const auto check : {CheckSetup, CheckSelection, CheckNumbers, CheckStatistics, CheckVariants}) {
    std::string broken = check(state);
    if (!broken.empty()) return broken;
  }
  return {};
}

TicketPrize TicketPrizeOf(const GameState& state, std::int32_t catches) {
  const PayVariants& v = state.Variants;
  const std::int32_t spots = state.SpotCount;
  const std::int32_t paid = PaidSpots(v, spots);
  TicketPrize prize;
  // Without a combination bet the one bet catches what the ticket catches.
  const std::int32_t first = paid == spots ? catches : 0;
  // With a combination bet j covers 0 .. paid; otherwise the loop runs once, at j = catches.
  const std::int32_t last = paid == spots ? catches : paid;
  for (std::int32_t j = first; j <= last; ++j) {
    const extended bets = BetsCatching(spots, paid, catches, j);
    if (bets == 0) continue;
    // The jackpot cell is matched on the spots paid, not the ticket's SpotCount, and its meter
    // replaces the table's payout.
    const bool jackpot = v.Progressive && v.Progressive->Cell == PayCell{paid, j};
    // Each cell's pay, times the bets that catch it, goes to exactly one of the two sums, chosen
    // by its Unmultiplied flag.
    const extended pay = jackpot ? v.Progressive->Meter : state.PayTable[paid][j].Payout;
    (v.Unmultiplied[paid][j] ? prize.Unmultiplied : prize.Multiplied) += bets * pay;
  }
  return prize;
}

GameStatistics StatisticsOf(const GameState& state) {
  GameStatistics statistics;
  statistics.GamesPlayed = state.GamesPlayed;
  // Built-in arrays cannot be assigned, so the counts are copied element by element; both arrays
  // have kMaxSpotCount + 1 entries.
  std::copy(std::begin(state.CatchCounts), std::end(state.CatchCounts), std::begin(statistics.CatchCounts));
  statistics.TotalPayout = state.TotalPayout;
  statistics.TotalWagered = state.TotalWagered;
  statistics.VariantCounts = state.VariantCounts;
  return statistics;
}

}  // namespace quindo
