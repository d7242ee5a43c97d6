#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Library/Extended.h"
#include "engine/BatchKernel.h"
#include "engine/GameState.h"

namespace quindo {

// Tickets beyond one straight bet, as keno lounges take them:
//
// - a split ticket: the spots cut into groups, each group a straight ticket
//   of its own at 1 bet;
// - a way ticket: groups that combine, every way made of exactly K groups
//   played at a bet of its own (4-4-4 with ways of 2 groups plays three
//   8-spot ways); several way sizes combine;
// - a king ticket: a way ticket with groups of 1 (the kings);
// - a region bet: a bet on a fixed region of the board (a half, the edge,
//   the odd or even numbers) instead of chosen spots, paid by how many of
//   the numbers drawn fall in it.
//
// Each way is paid by the pay table row of its spot count, a region bet by
// the row of the region's size. An aggregate limit caps what a game pays on
// the whole ticket, the excess lost.

// The regions of a board laid out in rows of 10, as the spot board shows it.
enum class Region { Top, Bottom, Left, Right, Edge, Odd, Even };

// "top", "bottom", "left", "right", "edge", "odd", "even".
std::string_view RegionName(Region region);
std::optional<Region> RegionNamed(std::string_view name);
// The numbers of the region on a board of pool numbers: the halves by rows
// (top, bottom) need an even number of whole rows, the halves by columns
// (left: columns 1 .. 5, right: 6 .. 10) and the edge (first and last row,
// first and last column) whole rows; odd and even fit every pool. Empty
// where the pool has no such region.
std::vector<std::int32_t> RegionNumbers(Region region, std::int32_t pool);

// Every way made of exactly Groups groups, at Bet bets each.
struct WayBet {
  std::int32_t Groups = 0;
  extended Bet = 1;
  friend bool operator==(const WayBet&, const WayBet&) = default;
};

struct TicketBet {
  // The sizes of the groups, in the order of the spots chosen: the first
  // Groups[0] spots chosen are group A, and so on. Empty: one group of all
  // the spots (a straight ticket).
  std::vector<std::int32_t> Groups;
  // In ascending order of Groups, each size once. Empty: every group alone
  // at 1 bet (a split ticket; a straight one with a single group).
  std::vector<WayBet> Ways;
  // No game pays more than this many bets on the whole ticket.
  std::optional<extended> AggregateLimit;
  // A bet on this region instead of chosen spots.
  std::optional<Region> RegionBet;

  // A straight ticket without a limit: the plain game.
  bool Plain() const;
  friend bool operator==(const TicketBet&, const TicketBet&) = default;
};

// Sets the bet of ways of way.Groups groups, replacing an earlier one.
void SetWayBet(TicketBet& ticket, const WayBet& way);

// Payout rows beyond the spot table's 20 spots, for the regions of more
// than 20 numbers: [size][hits], the payout of a bet of 1 when hits of the
// numbers drawn fall in a region of that size.
using RegionPayoutRows = std::map<std::int32_t, std::vector<extended>>;

// The groups of the ticket for spots played: Groups, or one group of spots.
std::vector<std::int32_t> TicketGroups(const TicketBet& ticket, std::int32_t spots);
// The ways played: Ways, or each group alone at 1 bet.
std::vector<WayBet> TicketWays(const TicketBet& ticket);

// Why the ticket makes no sense for the setup (pool, draw, spots), in one
// sentence without the final full stop, such as "the groups add up to 12
// spots, not the 10 spots played"; empty when it does.
std::string TicketProblem(const TicketBet& ticket, std::int32_t pool, std::int32_t spots);

// Why the ticket cannot be played with the variants: a ticket other than
// a straight one plays plain pay tables only; empty when it can.
std::string TicketVariantsProblem(const TicketBet& ticket, const PayVariants& variants);

// --- What a game pays ---------------------------------------------------------

// The ways of one spot count played at one bet, as the report lists them.
struct WaySize {
  std::int32_t Spots = 0;
  std::int64_t Count = 0;
  extended Bet = 1;
  friend bool operator==(const WaySize&, const WaySize&) = default;
};

// A ticket for one setup, ready to pay games: its groups, its ways and the
// payouts they are paid by.
class TicketGame {
 public:
  // ticket has no problem for the setup (TicketProblem).
  TicketGame(const TicketBet& ticket, const PayoutTable& payouts, const RegionPayoutRows& rows,
             std::int32_t pool, std::int32_t spots);

  const TicketBet& Ticket() const { return ticket_; }
  const std::vector<std::int32_t>& Groups() const { return groups_; }
  // The ways by spot count and bet, in ascending order of spots.
  const std::vector<WaySize>& WaySizes() const { return waySizes_; }
  // The spot counts of ways that the pay table does not pay at all.
  std::vector<std::int32_t> UnpaidWaySpots() const;
  // Bets a game costs: the sum of the ways' bets (1 for a region bet).
  extended Cost() const { return cost_; }
  // The region bet's numbers; empty without one.
  const std::vector<std::int32_t>& RegionNumbers() const { return region_; }
  // The payout of a region bet for hits, 0 beyond the row.
  extended RegionPayout(std::int32_t hits) const;

  // The prize in bets of a game whose catches of each group are catches[i],
  // the aggregate limit applied.
  extended Prize(const std::vector<std::int32_t>& catches) const;

  // The outcomes of a game by the catches of its groups, with groups of one
  // size taken as alike: Catches[i] of group i of SortedGroups, ascending
  // among groups of one size. Arrangements is the number of ways the spots
  // of all the groups can catch so (the product of C(size, catches) over
  // the groups times the orders of alike groups).
  struct Outcome {
    std::vector<std::int32_t> Catches;
    std::int32_t TotalCatches = 0;
    extended Arrangements = 0;
    extended Prize = 0;
  };
  const std::vector<std::int32_t>& SortedGroups() const { return sortedGroups_; }
  const std::vector<Outcome>& Outcomes() const { return outcomes_; }
  // The prize of a region bet when hits of the numbers drawn fall in it.
  extended RegionPrize(std::int32_t hits) const;
  // The prize of a game that drew drawn against the spots chosen, spotList
  // (in their order, one per spot of the groups), or of the region.
  extended PrizeOfDraw(const NumberMask& drawn, const std::vector<std::int32_t>& spotList) const;

 private:
  extended Limited(extended prize) const;
  // The prize of catches of the groups in sorted order, without the limit.
  extended SortedPrize(const std::vector<std::int32_t>& catches) const;
  // Sorts catches (of the groups in sorted order) among alike groups;
  // returns the outcome's key in outcomeIndex_.
  std::uint64_t Canonical(std::vector<std::int32_t>& catches) const;
  void AddOutcomes(std::size_t group, std::vector<std::int32_t>& catches, extended arrangements);

  TicketBet ticket_;
  std::vector<std::int32_t> groups_;
  // groups_ ascending, and where each group of groups_ lies in it.
  std::vector<std::int32_t> sortedGroups_;
  std::vector<std::size_t> sortedPosition_;
  std::vector<Outcome> outcomes_;
  std::unordered_map<std::uint64_t, std::size_t> outcomeIndex_;
  std::vector<WayBet> ways_;
  std::vector<WaySize> waySizes_;
  std::vector<extended> regionPayouts_;
  std::vector<std::int32_t> region_;
  extended cost_ = 0;
  // [spots][catches] for the ways.
  PayoutTable payouts_ = {};
};

// The ticket on the setup and payouts of state.
TicketGame TicketGameOf(const GameState& state, const TicketBet& ticket, const RegionPayoutRows& rows);

}  // namespace quindo
