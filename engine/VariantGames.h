#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "Library/Random.h"
#include "engine/BatchKernel.h"
#include "engine/Format.h"
#include "engine/PayVariants.h"
#include "engine/SetupRanges.h"
#include "engine/VariantStatistics.h"

namespace quindo {

struct GameState;

// Games of a pay table with variants: what each game brings besides its
// catches (the multiplier drawn from its weight table, whether the first or
// last ball of the draw is a catch, where the eggs lie and how many are
// drawn), the prize it pays (GamePrize) and the run's counts of those draws.
// The engine plays the games; this draws their variants from the random
// source it is given.

// What the variants drew for one game.
struct VariantDraw {
  // The entry of the multiplier table drawn; 0 without multipliers.
  std::int32_t MultiplierEntry = 0;
  bool BonusBallCaught = false;
  std::int32_t EggsDrawn = 0;
};

// A game whose draw is shown: its variant draws with the bonus ball and the
// numbers the eggs lay on.
struct SeenVariantGame {
  VariantDraw Draw;
  // The first or last number of the draw order; 0 without a ball bonus.
  std::int32_t BonusBall = 0;
  // In ascending order.
  std::vector<std::int32_t> EggNumbers;
};

class VariantGames {
 public:
  // For the setup, pay table and variants of state, as they are now.
  explicit VariantGames(const GameState& state);

  // What the variants drew for the latest game of state, whose draw is
  // Numbers[1 .. DrawSize] in draw order: the multiplier from random, the
  // bonus ball from the draw order, the eggs at random among the numbers
  // not picked.
  SeenVariantGame DrawSeen(RandomSource& random, const GameState& state) const;
  // The same for a game of the batch kernel with these catches, whose draw
  // is a set without an order and is not shown (see the definition).
  VariantDraw DrawUnseen(RandomSource& random, std::int32_t catches) const;

  // The game's prize in bets.
  extended Prize(std::int32_t catches, const VariantDraw& draw) const;
  // Adds the game to statistics.
  void Count(std::int32_t catches, const VariantDraw& draw, VariantStatistics& statistics) const;
  // Bets a game costs (BetsPerGame).
  extended Cost() const { return cost_; }

  // The lines the results log shows for a game after its catches: the
  // multiplier, the bonus ball and the eggs, those the variants have.
  std::vector<std::string> ReportLines(const SeenVariantGame& game,
                                       const FormatSettings& format) const;

 private:
  std::int32_t DrawMultiplier(RandomSource& random) const;
  // Eggs distinct positions among the numbers not picked (1 .. Unpicked).
  NumberMask DrawEggPositions(RandomSource& random) const;

  PayVariants variants_;
  std::int32_t draw_ = 0;
  // Numbers not picked: pool - spots.
  std::int32_t unpicked_ = 0;
  extended cost_ = 1;
  // End of each multiplier entry's span of weights: entry i is drawn for a
  // draw below ends_[i] and at or above ends_[i - 1].
  std::vector<std::uint32_t> multiplierEnds_;
  std::vector<extended> multiplierValues_;
  // The ticket's prize before the factors, by catches.
  TicketPrize prizes_[kMaxSpotCount + 1] = {};
};

// The simulation of the state's variants; none for a plain pay table.
std::optional<VariantGames> VariantGamesOf(const GameState& state);

}  // namespace quindo
