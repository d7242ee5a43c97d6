#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/SetupRanges.h"

namespace quindo {

// The variants of the game that a pay table can switch on, beside its
// payouts: a random multiplier, a first- or last-ball bonus, eggs, a
// progressive jackpot and combination bets. A plain value: the engine holds
// the active ones in GameState::Variants and changes them only through its
// commands; the pay table files read and write them as records.
//
// What a game pays. The ticket's prize for k catches is pay(S, k) of the S
// spots played; with a combination bet on B numbers it is the sum over the
// C(S, B) bets of B numbers that the ticket stands for,
//   sum over j of C(k, j) C(S - k, B - j) pay(B, j),
// each bet paid from the B-spot row. A jackpot cell pays the meter instead
// of its payout. The variants then multiply where they apply:
//   prize = (M x multiplied part + unmultiplied part) x ball factor x egg factor,
// where M is the game's random multiplier and the multiplied part is the
// prize of the cells not marked unmultiplied (the whole prize unless some
// cells are); the ball factor is the bonus when the first (or last) ball
// drawn is one of the ticket's catches, else 1; the egg factor is that of
// the number of eggs drawn. A game costs C(S, B) bets (1 without a
// combination bet), each of them with the multiplier's extra cost added.
// Given k catches the three factors are independent: the multiplier is
// drawn apart from the balls, the ball bonus depends only on the order of
// the drawn numbers and the eggs only on which unpicked numbers are drawn.

// One cell of the pay table: catches of spots.
struct PayCell {
  std::int32_t Spots = 0;
  std::int32_t Catches = 0;
  friend bool operator==(const PayCell&, const PayCell&) = default;
};

// One line of the multiplier table: the factor and its weight; a game's
// multiplier is Value with probability Weight / (sum of the weights).
struct MultiplierEntry {
  extended Value = 1;
  std::int64_t Weight = 0;
  friend bool operator==(const MultiplierEntry&, const MultiplierEntry&) = default;
};

// Which ball of the draw order the ball bonus looks at.
enum class BonusBall { First, Last };

struct BallBonus {
  BonusBall Ball = BonusBall::Last;
  // The prize is multiplied by this when that ball is one of the catches.
  extended Factor = 1;
  friend bool operator==(const BallBonus&, const BallBonus&) = default;
};

// The cell that pays the meter of a progressive jackpot.
struct Jackpot {
  PayCell Cell;
  // Paid per 1 bet instead of the cell's payout.
  extended Meter = 0;
  friend bool operator==(const Jackpot&, const Jackpot&) = default;
};

// The largest total weight of a multiplier table, so that a game's
// multiplier is one bounded 32-bit draw.
inline constexpr std::int64_t kMaxMultiplierWeight = 0xFFFFFFFFLL;

// The largest size of every number a pay table holds: payouts, multipliers,
// the multiplier cost, the ball and egg factors and the jackpot meter. A
// game's prize is then at most C(20, 10) x 1e15^4 bets, about 1.8e65, so
// that its square, every variance and every total stay finite in double.
inline constexpr extended kMaxPayTableNumber = 1e15L;
// kMaxPayTableNumber as the messages and the user guide write it.
inline constexpr const char* kMaxPayTableNumberText = "1e15";

struct PayVariants {
  // The multiplier table; empty: no multiplier.
  std::vector<MultiplierEntry> Multipliers;
  // Extra bets per bet for the multiplier; not given: 1 when there are
  // multipliers (MultiplierExtraCost).
  std::optional<extended> MultiplierCost;
  // Unmultiplied[spots][catches]: the multiplier leaves this cell's prize as it is.
  std::array<std::array<bool, kMaxSpotCount + 1>, kMaxSpotCount + 1> Unmultiplied{};
  std::optional<BallBonus> Bonus;
  // Eggs placed at random on the numbers not picked; 0: no eggs.
  std::int32_t Eggs = 0;
  // The factor when exactly that many eggs are drawn; 1 where not given.
  std::map<std::int32_t, extended> EggFactors;
  std::optional<Jackpot> Progressive;
  // A bet on S numbers is C(S, CombinationOf) bets on CombinationOf
  // numbers; 0: no combination bet.
  std::int32_t CombinationOf = 0;

  // No variant is on: the plain game.
  bool Plain() const;
  friend bool operator==(const PayVariants&, const PayVariants&) = default;
};

// Why these variants make no sense for the setup (pool, draw, spots), in
// one sentence without the final full stop, such as "combination-of 15 is
// above the 10 spots played"; empty when they do. The engine never holds
// variants that have a problem for its setup.
std::string VariantProblem(const PayVariants& variants, std::int32_t pool, std::int32_t draw,
                           std::int32_t spots);

// --- Figures of the variants alone ---------------------------------------------

// Sum of the multiplier weights (0 without multipliers).
std::int64_t MultiplierTotalWeight(const PayVariants& variants);
// The multiplier that a draw r in 0 .. MultiplierTotalWeight - 1 picks: the
// entries take consecutive spans of their weights' lengths, in order.
extended MultiplierAt(const PayVariants& variants, std::int64_t r);
// The first and second moments of a factor and the chance that it is above
// 0 (all 1 for a factor that is always 1).
struct FactorMoments {
  extended Mean = 1;
  extended SecondMoment = 1;
  extended PositiveChance = 1;
};
// Of the game's multiplier M.
FactorMoments MultiplierMoments(const PayVariants& variants);
// Of the ball factor given the catches: the bonus ball is a uniformly random
// one of the draw numbers drawn, a catch with chance catches / draw.
FactorMoments BallBonusMoments(const PayVariants& variants, std::int32_t draw,
                               std::int32_t catches);
// The chance of each number of eggs drawn 0 .. Eggs given the catches: the
// eggs lie on Eggs of the pool - spots numbers not picked, draw - catches of
// which are drawn (hypergeometric). Empty without eggs.
std::vector<extended> EggsDrawnDistribution(const PayVariants& variants, std::int32_t pool,
                                            std::int32_t draw, std::int32_t spots,
                                            std::int32_t catches);
// Of the egg factor given the catches.
FactorMoments EggMoments(const PayVariants& variants, std::int32_t pool, std::int32_t draw,
                         std::int32_t spots, std::int32_t catches);
// Extra bets per bet: MultiplierCost, 1 when not given; 0 without multipliers.
extended MultiplierExtraCost(const PayVariants& variants);
// The egg factor when eggsDrawn eggs are drawn.
extended EggFactor(const PayVariants& variants, std::int32_t eggsDrawn);
// The spots of the pay table row the ticket is paid from: CombinationOf
// when set, else spots.
std::int32_t PaidSpots(const PayVariants& variants, std::int32_t spots);
// Bets on PaidSpots numbers that a ticket of spots stands for: C(spots,
// CombinationOf), 1 without a combination bet.
std::int64_t TicketBets(const PayVariants& variants, std::int32_t spots);
// Of the TicketBets bets on paid numbers of a ticket of spots that catches
// catches, those that catch paidCatches: C(catches, paidCatches)
// C(spots - catches, paid - paidCatches); 1 or 0 where paid = spots.
extended BetsCatching(std::int32_t spots, std::int32_t paid, std::int32_t catches,
                      std::int32_t paidCatches);
// What a game of spots costs, in bets: TicketBets x (1 + MultiplierExtraCost).
extended BetsPerGame(const PayVariants& variants, std::int32_t spots);

// --- What a game pays ---------------------------------------------------------

// The ticket's prize for a number of catches before the factors, in bets:
// the part the multiplier multiplies and the part it leaves.
struct TicketPrize {
  extended Multiplied = 0;
  extended Unmultiplied = 0;
  extended Total() const { return Multiplied + Unmultiplied; }
};

// What happened in a game besides the catches.
struct GameFactors {
  // The multiplier drawn (1 without multipliers).
  extended Multiplier = 1;
  // The bonus ball (first or last of the draw order) is one of the catches.
  bool BonusBallCaught = false;
  // Eggs among the drawn numbers.
  std::int32_t EggsDrawn = 0;
};

// A game's prize in bets: the ticket's prize with the factors applied.
extended GamePrize(const PayVariants& variants, const TicketPrize& prize,
                   const GameFactors& factors);

}  // namespace quindo
