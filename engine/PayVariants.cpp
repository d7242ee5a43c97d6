/*
 * Checks a set of pay variants against a game's setup and works out what the variants do to its
 * bets and prizes. VariantProblem runs the checks in turn and returns the first problem found, or
 * an empty text. The other functions do not check again: they count on variants that passed, for
 * instance on multiplier weights with a positive sum. The moments describe a random factor by its
 * mean, its mean square and its chance of being above 0, while GamePrize applies the factors one
 * game really had.
 */
#include "engine/PayVariants.h"

#include <algorithm>

#include "engine/Binomial.h"
#include "engine/Format.h"
#include "engine/PossibleCatches.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

// Counts named inside the refusals, singular or plural as the count asks.
std::string SpotsText(std::int64_t n) {
  return Tr(QT_TRANSLATE_N_NOOP("Variants", "%1 spots"), "%1 spot", n, {FormatInteger(n)});
}
std::string CatchesText(std::int64_t n) {
  return Tr(QT_TRANSLATE_N_NOOP("Variants", "%1 catches"), "%1 catch", n, {FormatInteger(n)});
}
std::string EggsText(std::int64_t n) {
  return Tr(QT_TRANSLATE_N_NOOP("Variants", "%1 eggs"), "%1 egg", n, {FormatInteger(n)});
}
std::string EggsDrawnText(std::int64_t n) {
  return Tr(QT_TRANSLATE_N_NOOP("Variants", "%1 eggs drawn"), "%1 egg drawn", n, {FormatInteger(n)});
}

std::string MultiplierProblem(const PayVariants& v) {
  std::int64_t total = 0;
  for (const MultiplierEntry& entry : v.Multipliers) {
    const std::string value = FormatPlainNumber(entry.Value);
    if (entry.Value < 0) return Tr(QT_TRANSLATE_NOOP("Variants", "the multiplier %1 is negative"), {value});
    if (entry.Weight < 0) return Tr(QT_TRANSLATE_NOOP("Variants", "the multiplier %1 has a negative weight"), {value});
    // Once past the limit the sum is held at one above it, so it stops growing with the list and
    // still counts as too large below.
    total = std::min(total + entry.Weight, kMaxMultiplierWeight + 1);
  }
  // Weights that are all 0 would leave MultiplierMoments dividing by 0. An empty list is fine and
  // means no multiplier.
  if (!v.Multipliers.empty() && total == 0) return Tr(QT_TRANSLATE_NOOP("Variants", "the multiplier weights sum to 0"));
  if (total > kMaxMultiplierWeight) {
    return Tr(QT_TRANSLATE_NOOP("Variants", "the multiplier weights sum to more than %1"), {FormatInteger(kMaxMultiplierWeight)});
  }
  const bool anyUnmultiplied = std::any_of(v.Unmultiplied.begin(), v.Unmultiplied.end(),
                                           [](const auto& row) {
                                             return std::find(row.begin(), row.end(), true) !=
                                                    row.end();
                                           });
  if (v.Multipliers.empty() && v.MultiplierCost) return Tr(QT_TRANSLATE_NOOP("Variants", "a multiplier cost is given without multipliers"));
  if (v.Multipliers.empty() && anyUnmultiplied) return Tr(QT_TRANSLATE_NOOP("Variants", "no-multiplier cells are given without multipliers"));
  if (v.MultiplierCost && *v.MultiplierCost < 0) return Tr(QT_TRANSLATE_NOOP("Variants", "the multiplier cost is negative"));
  for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
    // Starts above the diagonal, because a bet on s spots cannot catch more than s: the cell for 3
    // spots and 4 catches is refused.
    for (std::int32_t k = s + 1; k <= kMaxSpotCount; ++k) {
      if (v.Unmultiplied[s][k]) {
        return Tr(QT_TRANSLATE_NOOP("Variants", "the no-multiplier cell (%1, %2) is outside the table"),
                  {SpotsText(s), CatchesText(k)});
      }
    }
  }
  return {};
}

std::string EggProblem(const PayVariants& v, std::int32_t pool, std::int32_t spots) {
  const std::int32_t unpicked = pool - spots;
  if (v.Eggs < 0) return Tr(QT_TRANSLATE_NOOP("Variants", "the number of eggs is negative"));
  // Eggs lie on numbers the player did not pick. With a pool of 80 and 10 spots, 70 eggs are
  // accepted and 71 refused.
  if (v.Eggs > unpicked) {
    return Tr(QT_TRANSLATE_NOOP("Variants", "there are more eggs (%1) than numbers not picked (%2)"),
              {FormatInteger(v.Eggs), FormatInteger(unpicked)});
  }
  for (const auto& [drawn, factor] : v.EggFactors) {
    // Asked before the range check, which a factor for 0 drawn of 0 eggs would pass.
    if (v.Eggs == 0) return Tr(QT_TRANSLATE_NOOP("Variants", "egg factors are given without eggs"));
    if (drawn < 0 || drawn > v.Eggs) {
      return Tr(QT_TRANSLATE_NOOP("Variants", "an egg factor is given for %1 of the %2"),
                {EggsDrawnText(drawn), EggsText(v.Eggs)});
    }
    if (factor < 0) return Tr(QT_TRANSLATE_NOOP("Variants", "the factor for %1 is negative"), {EggsDrawnText(drawn)});
  }
  return {};
}

std::string JackpotProblem(const PayVariants& v, std::int32_t pool, std::int32_t draw,
                           std::int32_t spots) {
  if (!v.Progressive) return {};
  const PayCell& cell = v.Progressive->Cell;
  const std::string spotsText = SpotsText(cell.Spots);
  const std::string catchesText = CatchesText(cell.Catches);
  if (cell.Catches > cell.Spots) {
    return Tr(QT_TRANSLATE_NOOP("Variants", "the jackpot cell (%1, %2) is outside the table"), {spotsText, catchesText});
  }
  if (v.Progressive->Meter < 0) return Tr(QT_TRANSLATE_NOOP("Variants", "the jackpot meter is negative"));
  const std::int32_t paid = PaidSpots(v, spots);
  // A combination ticket is paid from the row of its smaller bets, not from the row of the spots
  // played, so the jackpot must lie on that row.
  if (cell.Spots != paid) {
    return Tr(QT_TRANSLATE_NOOP("Variants", "the jackpot cell (%1, %2) is not on the %3-spot row the ticket is paid from"),
              {spotsText, catchesText, FormatInteger(paid)});
  }
  const CatchSpan possible = PossibleCatches(pool, draw, spots);
  // The cell can be won if, at some catch count the setup allows, at least one of the ticket's
  // bets catches exactly what the cell asks. With 5 spots paid as 3-spot bets, a cell of 3 catches
  // gets no bet at 2 catches and one at 3.
  for (std::int32_t k = possible.Fewest; k <= possible.Most; ++k) {
    if (BetsCatching(spots, paid, k, cell.Catches) > 0) return {};
  }
  return Tr(QT_TRANSLATE_NOOP("Variants", "the jackpot cell (%1, %2) cannot be won in this game"), {spotsText, catchesText});
}

std::string CombinationProblem(const PayVariants& v, std::int32_t spots) {
  // 0 passes and stands for a ticket without combinations.
  if (v.CombinationOf < 0 || v.CombinationOf > kMaxSpotCount) return Tr(QT_TRANSLATE_NOOP("Variants", "combination-of is out of range"));
  if (v.CombinationOf > spots) {
    return Tr(QT_TRANSLATE_NOOP("Variants", "combination-of %1 is above the %2 played"),
              {FormatInteger(v.CombinationOf), SpotsText(spots)});
  }
  return {};
}

}  // namespace

// Counts the bets of paid spots within the ticket that hold exactly paidCatches caught numbers:
// the caught ones are chosen among the catches, the rest among the misses. With 5 spots, 3 paid
// and 2 caught, C(2,1) * C(3,2) = 6 of the 10 bets catch one.
extended BetsCatching(std::int32_t spots, std::int32_t paid, std::int32_t catches,
                      std::int32_t paidCatches) {
  return Binomial(catches, paidCatches) * Binomial(spots - catches, paid - paidCatches);
}

bool PayVariants::Plain() const { return *this == PayVariants{}; }

std::string VariantProblem(const PayVariants& variants, std::int32_t pool, std::int32_t draw,
                           std::int32_t spots) {
  std::string problem = MultiplierProblem(variants);
  if (problem.empty() && variants.Bonus && variants.Bonus->Factor < 0) {
    problem = Tr(QT_TRANSLATE_NOOP("Variants", "the ball bonus factor is negative"));
  }
  if (problem.empty()) problem = EggProblem(variants, pool, spots);
  if (problem.empty()) problem = CombinationProblem(variants, spots);
  // Comes after the combination check, since it uses CombinationOf as the paid row and counts bets
  // with it.
  if (problem.empty()) problem = JackpotProblem(variants, pool, draw, spots);
  return problem;
}

std::int64_t MultiplierTotalWeight(const PayVariants& variants) {
  std::int64_t total = 0;
  for (const MultiplierEntry& entry : variants.Multipliers) total += entry.Weight;
  return total;
}

// Maps r, from 0 to the total weight less 1, to an entry by walking through the weights. With
// weights 3 and 1, r = 0 to 2 gives the first value and r = 3, lowered to 0, the second. An entry
// of weight 0 is passed over, and an r beyond the total, or an empty list, gives 1.
extended MultiplierAt(const PayVariants& variants, std::int64_t r) {
  for (const MultiplierEntry& entry : variants.Multipliers) {
    if (r < entry.Weight) return entry.Value;
    r -= entry.Weight;
  }
  return 1;
}

FactorMoments MultiplierMoments(const PayVariants& variants) {
  if (variants.Multipliers.empty()) return {};
  const auto total = static_cast<extended>(MultiplierTotalWeight(variants));
  FactorMoments moments{0, 0, 0};
  for (const MultiplierEntry& entry : variants.Multipliers) {
    const auto weight = static_cast<extended>(entry.Weight);
    moments.Mean += weight * entry.Value;
    moments.SecondMoment += weight * entry.Value * entry.Value;
    if (entry.Value > 0) moments.PositiveChance += weight;
  }
  // The sums so far are weighted by whole weights; dividing by the total makes them averages.
  // Values 1 and 4 with weights 3 and 1 give a mean of 7 / 4 and a second moment of 19 / 4.
  moments.Mean /= total;
  moments.SecondMoment /= total;
  moments.PositiveChance /= total;
  return moments;
}

FactorMoments BallBonusMoments(const PayVariants& variants, std::int32_t draw,
                               std::int32_t catches) {
  if (!variants.Bonus || draw <= 0) return {};
  const extended m = variants.Bonus->Factor;
  // The bonus ball is taken as equally likely to be any of the drawn numbers, so the chance that
  // it was caught is catches over draw.
  const extended caught = static_cast<extended>(catches) / static_cast<extended>(draw);
  // The factor is m when the ball is caught and 1 otherwise. With m = 3 and 5 of 20 caught, the
  // mean is 1.5 and the second moment 3. Only m = 0 can bring the factor to 0, and then only when
  // the ball is caught.
  return {1 + (m - 1) * caught, 1 + (m * m - 1) * caught, m > 0 ? 1 : 1 - caught};
}

std::vector<extended> EggsDrawnDistribution(const PayVariants& variants, std::int32_t pool,
                                            std::int32_t draw, std::int32_t spots,
                                            std::int32_t catches) {
  if (variants.Eggs <= 0) return {};
  const std::int32_t unpicked = pool - spots;
  const std::int32_t drawnUnpicked = draw - catches;
  const extended ways = Binomial(unpicked, variants.Eggs);
  std::vector<extended> chance;
  // Splits the eggs between the drawn and the undrawn numbers among those not picked. With pool
  // 10, 4 spots, draw 5, 2 catches and 2 eggs, 3 of 6 unpicked numbers are drawn, and the chances
  // are 3/15, 9/15 and 3/15. Without a way to place the eggs the chances are 0, which avoids a
  // division by 0.
  for (std::int32_t e = 0; e <= variants.Eggs; ++e) {
    chance.push_back(ways > 0 ? Binomial(drawnUnpicked, e) *
                                    Binomial(unpicked - drawnUnpicked, variants.Eggs - e) / ways
                              : 0);
  }
  return chance;
}

FactorMoments EggMoments(const PayVariants& variants, std::int32_t pool, std::int32_t draw,
                         std::int32_t spots, std::int32_t catches) {
  if (variants.Eggs <= 0) return {};
  const std::vector<extended> chance = EggsDrawnDistribution(variants, pool, draw, spots, catches);
  FactorMoments moments{0, 0, 0};
  for (std::size_t e = 0; e < chance.size(); ++e) {
    // An egg count without a factor of its own still counts, with factor 1, so the moments cover
    // the whole distribution.
    const extended factor = EggFactor(variants, static_cast<std::int32_t>(e));
    moments.Mean += chance[e] * factor;
    moments.SecondMoment += chance[e] * factor * factor;
    if (factor > 0) moments.PositiveChance += chance[e];
  }
  return moments;
}

extended MultiplierExtraCost(const PayVariants& variants) {
  if (variants.Multipliers.empty()) return 0;
  // A cost not given is one more stake per bet; a given 0 is kept and makes the multiplier free.
  return variants.MultiplierCost.value_or(1);
}

extended EggFactor(const PayVariants& variants, std::int32_t eggsDrawn) {
  const auto found = variants.EggFactors.find(eggsDrawn);
  return found == variants.EggFactors.end() ? 1 : found->second;
}

std::int32_t PaidSpots(const PayVariants& variants, std::int32_t spots) {
  return variants.CombinationOf > 0 ? variants.CombinationOf : spots;
}

std::int64_t TicketBets(const PayVariants& variants, std::int32_t spots) {
  // Without combinations this is C(spots, spots) = 1; 5 spots played as 3-spot bets make 10.
  return static_cast<std::int64_t>(Binomial(spots, PaidSpots(variants, spots)));
}

extended BetsPerGame(const PayVariants& variants, std::int32_t spots) {
  // The extra cost is paid on each bet of the ticket: 10 bets at an extra cost of 1 come to 20.
  return static_cast<extended>(TicketBets(variants, spots)) * (1 + MultiplierExtraCost(variants));
}

extended GamePrize(const PayVariants& variants, const TicketPrize& prize,
                   const GameFactors& factors) {
  const extended ball = variants.Bonus && factors.BonusBallCaught ? variants.Bonus->Factor : 1;
  // The multiplier spares the unmultiplied part, while the ball and egg factors apply to both.
  // Multiplier 3 on 10, plus 5 unmultiplied, with ball factor 2 and egg factor 1, pays (30 + 5) *
  // 2 = 70.
  return (factors.Multiplier * prize.Multiplied + prize.Unmultiplied) * ball *
         EggFactor(variants, factors.EggsDrawn);
}

}  // namespace quindo
