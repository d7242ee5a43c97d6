/*
 * Works out what a ticket of spot groups, ways or a board region costs and what it wins for a
 * draw. Free functions fill in defaults and word the reason a bet cannot be played; TicketGame
 * then does the heavy work once, in its constructor, listing each distinct pattern of catches per
 * group with its prize. PrizeOfDraw just counts hits, brings them into the same canonical order
 * and looks the prize up. A region bet takes a separate path, without groups or outcomes, and is
 * paid by its hits alone.
 */
#include "engine/Ticket.h"

#include <algorithm>
#include <numeric>

#include "engine/Binomial.h"
#include "engine/Format.h"
#include "engine/PlayPage.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

// The order must follow the Region enumerators, because RegionName and RegionNamed cast between
// index and enumerator.
constexpr std::string_view kRegionNames[] = {"top", "bottom", "left", "right", "edge", "odd", "even"};

// What a region needs of the pool, as the problem names it.
TrText RegionNeed(Region region) {
  switch (region) {
    case Region::Top:
    case Region::Bottom:
      return QT_TRANSLATE_NOOP("Ticket", "the %1 region needs an even number of whole rows of 10 numbers, which a pool of %2 does not have");
    case Region::Left:
    case Region::Right:
    case Region::Edge:
      return QT_TRANSLATE_NOOP("Ticket", "the %1 region needs whole rows of 10 numbers, which a pool of %2 does not have");
    case Region::Odd:
    case Region::Even:
      break;
  }
  return {};
}

// Numbers count from 1 along the rows, so row and column come from number - 1. With 10 columns,
// number 20 is in row 1, column 9, and not at the start of row 2.
bool InRegion(Region region, std::int32_t number, std::int32_t pool) {
  const std::int32_t row = (number - 1) / kBoardColumns;
  const std::int32_t column = (number - 1) % kBoardColumns;
  const std::int32_t rows = pool / kBoardColumns;
  switch (region) {
    case Region::Top:
      return number <= pool / 2;
    case Region::Bottom:
      return number > pool / 2;
    case Region::Left:
      return column < kBoardColumns / 2;
    case Region::Right:
      return column >= kBoardColumns / 2;
    case Region::Edge:
      return row == 0 || row == rows - 1 || column == 0 || column == kBoardColumns - 1;
    case Region::Odd:
      return number % 2 == 1;
    case Region::Even:
      return number % 2 == 0;
  }
  return false;
}

// Halving top from bottom must fall between two rows, hence the doubled divisor: with 10 columns a
// pool of 70 has whole rows for left, right and edge, but leaves 10 over when divided by 20.
bool RegionFits(Region region, std::int32_t pool) {
  switch (region) {
    case Region::Top:
    case Region::Bottom:
      return pool % (2 * kBoardColumns) == 0;
    case Region::Left:
    case Region::Right:
    case Region::Edge:
      return pool % kBoardColumns == 0;
    case Region::Odd:
    case Region::Even:
      return true;
  }
  return false;
}

std::string SpotsText(std::int32_t spots) {
  return Tr(QT_TRANSLATE_N_NOOP("Ticket", "%1 spots"), "%1 spot", spots, {FormatInteger(spots)});
}

}  // namespace

std::string_view RegionName(Region region) { return kRegionNames[static_cast<int>(region)]; }

std::optional<Region> RegionNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kRegionNames); ++i) {
    if (kRegionNames[i] == name) return static_cast<Region>(i);
  }
  return std::nullopt;
}

// An empty result also signals a pool the region does not fit, which TicketProblem relies on.
std::vector<std::int32_t> RegionNumbers(Region region, std::int32_t pool) {
  std::vector<std::int32_t> numbers;
  if (!RegionFits(region, pool)) return numbers;
  for (std::int32_t n = 1; n <= pool; ++n) {
    if (InRegion(region, n, pool)) numbers.push_back(n);
  }
  return numbers;
}

bool TicketBet::Plain() const {
  return Groups.size() <= 1 && Ways.empty() && !AggregateLimit && !RegionBet;
}

// Keeps Ways ascending by Groups with one entry per group count, so a second bet on the same count
// replaces the first. The binary search needs the list to be in that order already.
void SetWayBet(TicketBet& ticket, const WayBet& way) {
  const auto at = std::lower_bound(ticket.Ways.begin(), ticket.Ways.end(), way.Groups,
                                   [](const WayBet& w, std::int32_t groups) { return w.Groups < groups; });
  if (at != ticket.Ways.end() && at->Groups == way.Groups) {
    *at = way;
  } else {
    ticket.Ways.insert(at, way);
  }
}

std::vector<std::int32_t> TicketGroups(const TicketBet& ticket, std::int32_t spots) {
  if (!ticket.Groups.empty()) return ticket.Groups;
  return {spots};
}

std::vector<WayBet> TicketWays(const TicketBet& ticket) {
  if (!ticket.Ways.empty()) return ticket.Ways;
  return {WayBet{1, 1}};
}

// An empty string means the ticket can be played. Run this before building a TicketGame, whose
// constructor uses way.Groups as an index without checking it against the number of groups.
std::string TicketProblem(const TicketBet& ticket, std::int32_t pool, std::int32_t spots) {
  if (ticket.RegionBet) {
    if (!ticket.Groups.empty() || !ticket.Ways.empty()) {
      return Tr(QT_TRANSLATE_NOOP("Ticket", "a region bet takes no groups or ways"));
    }
    if (RegionNumbers(*ticket.RegionBet, pool).empty()) {
      return Tr(RegionNeed(*ticket.RegionBet), {std::string(RegionName(*ticket.RegionBet)), FormatInteger(pool)});
    }
    return {};
  }
  if (ticket.Groups.empty()) {
    if (!ticket.Ways.empty()) return Tr(QT_TRANSLATE_NOOP("Ticket", "ways need groups of spots"));
    return {};
  }
  const std::int32_t sum = std::accumulate(ticket.Groups.begin(), ticket.Groups.end(), 0);
  if (sum != spots) {
    return Tr(QT_TRANSLATE_NOOP("Ticket", "the groups add up to %1, not the %2 played"),
              {SpotsText(sum), SpotsText(spots)});
  }
  const auto groups = static_cast<std::int32_t>(ticket.Groups.size());
  for (const WayBet& way : ticket.Ways) {
    if (way.Groups > groups) {
      return Tr(QT_TRANSLATE_NOOP("Ticket", "ways of %1 groups need more than the %2 groups of the ticket"),
                {FormatInteger(way.Groups), FormatInteger(groups)});
    }
  }
  return {};
}

std::string TicketVariantsProblem(const TicketBet& ticket, const PayVariants& variants) {
  if (variants.Plain() || ticket.Plain()) return {};
  return Tr(QT_TRANSLATE_NOOP("Ticket", "a ticket of groups, ways, a limit or a region is played with a plain pay table only, without variants"));
}

// --- TicketGame ---

TicketGame::TicketGame(const TicketBet& ticket, const PayoutTable& payouts,
                       const RegionPayoutRows& rows, std::int32_t pool, std::int32_t spots)
    : ticket_(ticket) {
  for (std::size_t s = 0; s < std::size(payouts_); ++s) {
    std::copy(std::begin(payouts[s]), std::end(payouts[s]), std::begin(payouts_[s]));
  }
  if (ticket.RegionBet) {
    region_ = quindo::RegionNumbers(*ticket.RegionBet, pool);
    const auto size = static_cast<std::int32_t>(region_.size());
    // A region small enough to have a row in the ordinary pay table uses that row; a larger one
    // needs its own entry in rows. If there is none, regionPayouts_ stays empty and RegionPayout
    // gives 0 for any hits.
    if (size <= kMaxSpotCount) {
      regionPayouts_.assign(std::begin(payouts_[size]), std::begin(payouts_[size]) + size + 1);
    } else if (const auto row = rows.find(size); row != rows.end()) {
      regionPayouts_ = row->second;
    }
    cost_ = 1;
    return;
  }
  groups_ = TicketGroups(ticket, spots);
  ways_ = TicketWays(ticket);
  std::vector<std::size_t> order(groups_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorting brings groups of equal size side by side, which AddOutcomes and Canonical need to
  // treat them as interchangeable. For groups {3, 2, 3} the sorted sizes are {2, 3, 3} and
  // sortedPosition_ is {1, 0, 2}, leading from ticket order to sorted order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return groups_[a] < groups_[b]; });
  sortedPosition_.resize(groups_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    sortedGroups_.push_back(groups_[order[i]]);
    sortedPosition_[order[i]] = i;
  }
  // subsets[j][s]: the subsets of j groups with s spots among them.
  const std::size_t n = groups_.size();
  std::vector<std::vector<std::int64_t>> subsets(n + 1, std::vector<std::int64_t>(kMaxSpotCount + 1));
  subsets[0][0] = 1;
  for (const std::int32_t size : groups_) {
    // Counting j down reads the row for j - 1 before this group has been added to it, so no group
    // is used twice in a subset. Groups 2, 3 and 3 give two pairs with 5 spots and one with 6.
    for (std::size_t j = n; j >= 1; --j) {
      for (std::int32_t s = kMaxSpotCount; s >= size; --s) subsets[j][s] += subsets[j - 1][s - size];
    }
  }
  for (const WayBet& way : ways_) {
    for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
      const std::int64_t count = subsets[static_cast<std::size_t>(way.Groups)][s];
      if (count == 0) continue;
      waySizes_.push_back({s, count, way.Bet});
      // Each subset of groups is a bet of its own: a way of 2 groups out of 3 at a bet of 1 adds 3
      // to the cost.
      cost_ += static_cast<extended>(count) * way.Bet;
    }
  }
  std::stable_sort(waySizes_.begin(), waySizes_.end(),
                   [](const WaySize& a, const WaySize& b) { return a.Spots < b.Spots; });
  // This must come last, as each outcome is priced from the groups, ways and payouts set up above.
  std::vector<std::int32_t> catches(n);
  AddOutcomes(0, catches, 1);
}

// Goes through the groups recursively, multiplying in the ways to choose the caught spots of each.
// Among groups of one size only non-decreasing catches are visited, so two groups of 2 spots take
// 6 patterns instead of 9; the orders left out are counted back in at the end.
void TicketGame::AddOutcomes(std::size_t group, std::vector<std::int32_t>& catches, extended arrangements) {
  if (group == sortedGroups_.size()) {
    // The orders of alike groups: m! / (product of the repeats' factorials)
    // for each run of m groups of one size.
    extended orders = 1;
    std::size_t runStart = 0;
    std::size_t repeatStart = 0;
    for (std::size_t i = 0; i < catches.size(); ++i) {
      // A new size restarts both counters, so equal catches in groups of different sizes are not
      // taken for repeats.
      if (sortedGroups_[i] != sortedGroups_[runStart]) runStart = repeatStart = i;
      if (catches[i] != catches[repeatStart]) repeatStart = i;
      // For three groups of one size catching {1, 1, 2} the factors are 1/1, 2/2 and 3/1, giving 3
      // orders. Multiplying before dividing keeps each intermediate result a whole number.
      orders = orders * static_cast<extended>(i - runStart + 1) / static_cast<extended>(i - repeatStart + 1);
    }
    std::vector<std::int32_t> key = catches;
    // The index is taken before the push_back below, so it is that of the entry about to be added.
    outcomeIndex_.emplace(Canonical(key), outcomes_.size());
    outcomes_.push_back({catches, std::accumulate(catches.begin(), catches.end(), 0),
                         arrangements * orders, Limited(SortedPrize(catches))});
    return;
  }
  const std::int32_t size = sortedGroups_[group];
  const bool alikeBefore = group > 0 && sortedGroups_[group - 1] == size;
  for (std::int32_t c = alikeBefore ? catches[group - 1] : 0; c <= size; ++c) {
    catches[group] = c;
    AddOutcomes(group + 1, catches, arrangements * Binomial(size, c));
  }
}

// Sorts the catches in place within each run of equal sizes, then packs them into a number whose
// digit for a group has base size + 1, so different patterns get different keys. Sizes {2, 3, 3}
// with catches {1, 3, 0} become {1, 0, 3} and the key ((1) * 4 + 0) * 4 + 3 = 19.
std::uint64_t TicketGame::Canonical(std::vector<std::int32_t>& catches) const {
  std::size_t runStart = 0;
  for (std::size_t i = 1; i <= catches.size(); ++i) {
    // The end test comes first so that sortedGroups_ is not read past its last element; it also
    // closes the final run.
    if (i == catches.size() || sortedGroups_[i] != sortedGroups_[runStart]) {
      std::sort(catches.begin() + static_cast<std::ptrdiff_t>(runStart), catches.begin() + static_cast<std::ptrdiff_t>(i));
      runStart = i;
    }
  }
  std::uint64_t key = 0;
  for (std::size_t i = 0; i < catches.size(); ++i) {
    key = key * static_cast<std::uint64_t>(sortedGroups_[i] + 1) + static_cast<std::uint64_t>(catches[i]);
  }
  return key;
}

std::vector<std::int32_t> TicketGame::UnpaidWaySpots() const {
  std::vector<std::int32_t> unpaid;
  for (const WaySize& way : waySizes_) {
    const auto& row = payouts_[way.Spots];
    const bool pays = std::any_of(std::begin(row), std::begin(row) + way.Spots + 1,
                                  [](extended p) { return p != 0; });
    // Different ways can reach the same number of spots, so repeats are dropped; the result is
    // ascending because waySizes_ is.
    if (!pays && std::find(unpaid.begin(), unpaid.end(), way.Spots) == unpaid.end()) {
      unpaid.push_back(way.Spots);
    }
  }
  return unpaid;
}

extended TicketGame::RegionPayout(std::int32_t hits) const {
  if (hits < 0 || hits >= static_cast<std::int32_t>(regionPayouts_.size())) return 0;
  return regionPayouts_[static_cast<std::size_t>(hits)];
}

// The limit caps the sum over all ways of the ticket, not the prize of each way.
extended TicketGame::Limited(extended prize) const {
  return ticket_.AggregateLimit ? std::min(prize, *ticket_.AggregateLimit) : prize;
}

// Takes catches in ticket order, one per group, and computes the prize afresh instead of looking
// it up.
extended TicketGame::Prize(const std::vector<std::int32_t>& catches) const {
  std::vector<std::int32_t> sorted(catches.size());
  for (std::size_t g = 0; g < catches.size(); ++g) sorted[sortedPosition_[g]] = catches[g];
  return Limited(SortedPrize(sorted));
}

extended TicketGame::SortedPrize(const std::vector<std::int32_t>& catches) const {
  // ways[j][s][c]: the ways of j groups with s spots that catch c, summed
  // over the groups one at a time.
  const std::size_t n = sortedGroups_.size();
  constexpr std::size_t kSide = kMaxSpotCount + 1;
  std::vector<extended> ways((n + 1) * kSide * kSide, 0);
  const auto at = [&](std::size_t j, std::int32_t s, std::int32_t c) -> extended& {
    return ways[(j * kSide + static_cast<std::size_t>(s)) * kSide + static_cast<std::size_t>(c)];
  };
  at(0, 0, 0) = 1;
  std::int32_t spotsSoFar = 0;
  for (std::size_t g = 0; g < n; ++g) {
    const std::int32_t size = sortedGroups_[g];
    const std::int32_t caught = catches[g];
    spotsSoFar += size;
    // Runs downwards for the same reason as the subset count in the constructor. For groups of 2
    // and 3 catching 1 and 2, the pair ends up at 5 spots with 3 caught, and each single group at
    // its own size and catch.
    for (std::size_t j = g + 1; j >= 1; --j) {
      for (std::int32_t s = spotsSoFar; s >= size; --s) {
        for (std::int32_t c = s; c >= caught; --c) at(j, s, c) += at(j - 1, s - size, c - caught);
      }
    }
  }
  extended prize = 0;
  for (const WayBet& way : ways_) {
    for (std::int32_t s = 0; s <= spotsSoFar; ++s) {
      for (std::int32_t c = 0; c <= s; ++c) {
        const extended count = at(static_cast<std::size_t>(way.Groups), s, c);
        if (count != 0) prize += count * way.Bet * payouts_[s][c];
      }
    }
  }
  return prize;
}

extended TicketGame::RegionPrize(std::int32_t hits) const { return Limited(RegionPayout(hits)); }

// For a group ticket, spotList must hold the spots group after group in ticket order, since the
// groups are cut from it by size alone.
extended TicketGame::PrizeOfDraw(const NumberMask& drawn, const std::vector<std::int32_t>& spotList) const {
  if (ticket_.RegionBet) {
    const auto hits = std::count_if(region_.begin(), region_.end(), [&](std::int32_t n) { return drawn.Has(n); });
    return RegionPrize(static_cast<std::int32_t>(hits));
  }
  std::vector<std::int32_t> catches(groups_.size());
  std::size_t spot = 0;
  for (std::size_t g = 0; g < groups_.size(); ++g) {
    for (std::int32_t i = 0; i < groups_[g]; ++i, ++spot) {
      catches[sortedPosition_[g]] += drawn.Has(spotList[spot]) ? 1 : 0;
    }
  }
  // The lookup succeeds because AddOutcomes has stored each canonical pattern; at() would throw
  // for a key that is not there.
  return outcomes_[outcomeIndex_.at(Canonical(catches))].Prize;
}

TicketGame TicketGameOf(const GameState& state, const TicketBet& ticket, const RegionPayoutRows& rows) {
  PayoutTable payouts = {};
  for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
    for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) payouts[s][k] = state.PayTable[s][k].Payout;
  }
  return TicketGame(ticket, payouts, rows, state.PoolSize, state.SpotCount);
}

}  // namespace quindo
