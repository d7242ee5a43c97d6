#include "engine/Analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/PossibleCatches.h"

namespace quindo {

namespace {

CatchSpan PossibleCatchesOf(const GameState& state) {
  return PossibleCatches(state.PoolSize, state.DrawSize, state.SpotCount);
}

// What a game pays given its catches.
struct CatchPrize {
  // The ticket's prize before the factors.
  TicketPrize Prize;
  // The mean and variance of the game's prize with its factors, and the
  // chance that it is above 0.
  extended Mean = 0;
  extended Spread = 0;
  extended PositiveChance = 0;
};

// The chance that M x multiplied + unmultiplied is above 0.
extended ChanceOfPositiveBase(const PayVariants& variants, const TicketPrize& prize) {
  // Without multipliers M is 1, so the outcome is certain and the chance is either 1 or 0.
  if (variants.Multipliers.empty()) return prize.Multiplied + prize.Unmultiplied > 0 ? 1 : 0;
  std::int64_t weight = 0;
  for (const MultiplierEntry& entry : variants.Multipliers) {
    // A multiplier value of 0 wipes out only the multiplied part. With values 0 (weight 20) and 2
    // (weight 60), a prize of 5 multiplied and 0 unmultiplied gives 60 / 80 = 0.75; with any
    // unmultiplied prize above 0 the chance is 1.
    if (entry.Value * prize.Multiplied + prize.Unmultiplied > 0) weight += entry.Weight;
  }
  return static_cast<extended>(weight) / static_cast<extended>(MultiplierTotalWeight(variants));
}

// Given k catches the prize is F x (M x A + U) with F the product of the
// ball and egg factors, independent of M: its mean is E[F] (E[M] A + U) and
// its variance E[F^2] A^2 Var(M) + Var(F) (E[M] A + U)^2, both terms
// without cancellation at the size of the prize.
CatchPrize CatchPrizeOf(const GameState& state, std::int32_t k, const FactorMoments& multiplier) {
  const PayVariants& v = state.Variants;
  const FactorMoments ball = BallBonusMoments(v, state.DrawSize, k);
  const FactorMoments eggs =
      EggMoments(v, state.PoolSize, state.DrawSize, state.SpotCount, k);
  CatchPrize prize;
  prize.Prize = TicketPrizeOf(state, k);
  // Given k, the ball and egg factors are treated as independent, so their means multiply, and so
  // do their second moments on the next line.
  const extended factor = ball.Mean * eggs.Mean;
  const extended factorSecond = ball.SecondMoment * eggs.SecondMoment;
  const extended base = multiplier.Mean * prize.Prize.Multiplied + prize.Prize.Unmultiplied;
  prize.Mean = factor * base;
  const extended multiplierSpread = multiplier.SecondMoment - multiplier.Mean * multiplier.Mean;
  const extended factorSpread = factorSecond - factor * factor;
  const extended a = prize.Prize.Multiplied;
  // With the multipliers 1 to 10 whose mean is 1.975 and second moment 5.775, the spread of M is
  // 5.775 - 3.900625 = 1.874375; a multiplied prize of 100 and no other factor adds 18,743.75. The
  // test for above 0 drops the tiny negative residue that rounding can leave when M is constant.
  if (multiplierSpread > 0) prize.Spread += factorSecond * a * a * multiplierSpread;
  // If F is 8 with chance 0.25 and otherwise 1, its mean is 2.75, its second moment 16.75 and its
  // spread 9.1875; a base of 2 then adds 36.75.
  if (factorSpread > 0) prize.Spread += factorSpread * base * base;
  prize.PositiveChance =
      ball.PositiveChance * eggs.PositiveChance * ChanceOfPositiveBase(v, prize.Prize);
  return prize;
}

// The values each factor of a game can take given k catches: the
// multiplied base M x A + U, the ball factor and the egg factor (the egg
// factors of every count of eggs, which bounds those that can be drawn).
std::vector<extended> BaseValues(const PayVariants& v, const TicketPrize& prize) {
  if (v.Multipliers.empty()) return {prize.Total()};
  std::vector<extended> values;
  for (const MultiplierEntry& entry : v.Multipliers) values.push_back(entry.Value * prize.Multiplied + prize.Unmultiplied);
  return values;
}

std::vector<extended> FactorValues(const PayVariants& v, std::int32_t k) {
  std::vector<extended> ball{1};
  if (v.Bonus && k > 0) ball.push_back(v.Bonus->Factor);
  std::vector<extended> eggs{1};
  if (v.Eggs > 0) {
    eggs.clear();
    for (std::int32_t drawn = 0; drawn <= v.Eggs; ++drawn) eggs.push_back(EggFactor(v, drawn));
  }
  std::vector<extended> factors;
  for (const extended b : ball) {
    for (const extended e : eggs) factors.push_back(b * e);
  }
  return factors;
}

// The smallest and largest prize of a game (SmallestPrize, LargestPrize).
void BoundPrizes(const GameState& state, const std::vector<CatchPrize>& prizes, PayTableSummary& summary) {
  const CatchSpan possible = PossibleCatchesOf(state);
  bool first = true;
  for (std::int32_t k = possible.Fewest; k <= possible.Most; ++k) {
    for (const extended base : BaseValues(state.Variants, prizes[static_cast<std::size_t>(k)].Prize)) {
      for (const extended factor : FactorValues(state.Variants, k)) {
        const extended prize = base * factor;
        summary.SmallestPrize = first ? prize : std::min(summary.SmallestPrize, prize);
        summary.LargestPrize = first ? prize : std::max(summary.LargestPrize, prize);
        first = false;
      }
    }
  }
}

// Entry k belongs to k catches, an indexing the callers rely on. Catch counts the setup cannot
// produce are filled in too, because the grid has a row for them. The multiplier does not depend
// on k, so its moments are worked out once.
std::vector<CatchPrize> CatchPrizes(const GameState& state) {
  const FactorMoments multiplier = MultiplierMoments(state.Variants);
  std::vector<CatchPrize> prizes;
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    prizes.push_back(CatchPrizeOf(state, k, multiplier));
  }
  return prizes;
}

// The expected prize of a game, summed in catch order over the catch counts
// the setup can produce.
extended ExpectedPrize(const GameState& state, const std::vector<CatchPrize>& prizes) {
  const CatchSpan possible = PossibleCatchesOf(state);
  extended expected = 0;
  for (std::int32_t k = possible.Fewest; k <= possible.Most; ++k) {
    expected += state.PayTable[state.SpotCount][k].Probability * prizes[static_cast<std::size_t>(k)].Mean;
  }
  return expected;
}

// What each unit of the jackpot's meter adds to the expected prize: the
// jackpot bets of each catch count with their factors.
extended ExpectedPrizePerMeter(const GameState& state) {
  const PayVariants& v = state.Variants;
  const PayCell cell = v.Progressive->Cell;
  // A jackpot cell marked as not multiplied pays the bare meter whatever M is, so its factor is 1
  // instead of the mean of M.
  const extended multiplied = v.Unmultiplied[cell.Spots][cell.Catches] ? 1 : MultiplierMoments(v).Mean;
  const CatchSpan possible = PossibleCatchesOf(state);
  extended perMeter = 0;
  for (std::int32_t k = possible.Fewest; k <= possible.Most; ++k) {
    // A combination ticket can hold several bets that hit the jackpot cell at once. With 17 spots,
    // bets of 15 and a jackpot on 13 catches, a ticket catching 13 holds C(13,13) x C(4,2) = 6 of
    // them, each paying the meter.
    const extended bets = BetsCatching(state.SpotCount, cell.Spots, k, cell.Catches);
    const extended factor = BallBonusMoments(v, state.DrawSize, k).Mean *
                            EggMoments(v, state.PoolSize, state.DrawSize, state.SpotCount, k).Mean;
    perMeter += state.PayTable[state.SpotCount][k].Probability * bets * factor * multiplied;
  }
  return perMeter;
}

// The smallest 1, 2 or 5 times a power of ten that is at least x (>= 1).
extended RoundMeterAbove(extended x) {
  extended step = 1;
  for (;;) {
    for (const extended m : {1, 2, 5}) {
      // Candidates come in rising order 1, 2, 5, 10, 20, 50 and so on, so the first that reaches x
      // is the smallest. For 9,247.74 the 5,000 is too low and 10,000 is returned.
      if (m * step >= x) return m * step;
    }
    step *= 10;
  }
}

constexpr std::int32_t kMeterChartSteps = 20;

// A return within a few units in the last place of 1 is 1: a table built to
// break even sums its rows to a rounding residue off 1 (two units at most over
// the setups tried), which would show as a house edge of -1e-19.
extended BreakEvenSnapped(extended ret) {
  constexpr extended kResidue = 16 * std::numeric_limits<extended>::epsilon();
  return std::fabs(ret - 1) <= kResidue ? extended{1} : ret;
}

JackpotFigures JackpotFiguresOf(const GameState& state, extended cost) {
  JackpotFigures figures;
  figures.Meter = state.Variants.Progressive->Meter;
  figures.Cell = state.Variants.Progressive->Cell;
  // Works on a copy because the caller's state is const. With the meter at 0 the jackpot cell pays
  // nothing, so the expected prize that follows is the part that does not depend on the meter.
  GameState withoutMeter = state;
  withoutMeter.Variants.Progressive->Meter = 0;
  const extended fixedPrizes = ExpectedPrize(withoutMeter, CatchPrizes(withoutMeter));
  const extended perMeter = ExpectedPrizePerMeter(state);
  figures.ReturnWithoutMeter = fixedPrizes / cost;
  figures.ReturnPerMeter = perMeter / cost;
  // Left empty when the meter adds nothing, which would divide by 0, or when the fixed prizes
  // already cover the cost. For 6 spots on 80/20 paying 1, 2 and 70 for 3, 4 and 5 catches, the
  // fixed prizes are 0.40359 and a unit of meter adds 1 / 7752.84, so the result is 0.59641 x
  // 7752.84 = 4,623.87.
  if (perMeter > 0 && fixedPrizes < cost) figures.BreakEvenMeter = (cost - fixedPrizes) / perMeter;
  // Twice the break-even meter puts that point at or left of the chart's middle. With 4,623.87 and
  // a current meter of 1,000 the largest candidate is 9,247.74, rounded up to 10,000. The 1 keeps
  // the argument within what RoundMeterAbove expects when both meters are 0.
  const extended top =
      RoundMeterAbove(std::max({extended{1}, 2 * figures.BreakEvenMeter.value_or(0),
                                extended{1.25L} * figures.Meter}));
  // Both ends are included, so 20 steps give 21 points; a top of 10,000 puts them 500 apart.
  // ReturnAtMeter reads the two return fields, which must be set before this loop.
  for (std::int32_t i = 0; i <= kMeterChartSteps; ++i) {
    const extended meter = top * static_cast<extended>(i) / kMeterChartSteps;
    figures.Chart.push_back({meter, ReturnAtMeter(figures, meter)});
  }
  return figures;
}

}  // namespace

PayTableSummary AnalyzePayTable(const GameState& state) {
  PayTableSummary summary;
  const PayEntry* entries = state.PayTable[state.SpotCount];
  const CatchSpan possible = PossibleCatchesOf(state);
  const std::vector<CatchPrize> prizes = CatchPrizes(state);
  // Probabilities of a game: 0 where the setup cannot produce the catch.
  std::vector<extended> chance;
  extended spread = 0;
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) {
    const extended p = entries[k].Probability;
    const CatchPrize& prize = prizes[static_cast<std::size_t>(k)];
    summary.Rows.push_back({k, p, 1 / p, prize.Prize.Total(), p * prize.Mean, possible.Contains(k)});
    summary.TotalProbability += p;
    summary.TotalExpectedValue += p * prize.Mean;
    chance.push_back(possible.Contains(k) ? p : 0);
    summary.HitFrequency += chance.back() * prize.PositiveChance;
    spread += chance.back() * prize.Spread;
  }
  const extended expected = ExpectedPrize(state, prizes);
  summary.Cost = BetsPerGame(state.Variants, state.SpotCount);
  summary.Return = BreakEvenSnapped(expected / summary.Cost);
  // The spread about the mean, not E[v^2] - mean^2, which can cancel to a
  // negative rounding residue; the spread of the factors given the catches
  // (0 for a plain table) is added to it.
  for (std::size_t k = 0; k < chance.size(); ++k) {
    const extended deviation = prizes[k].Mean - expected;
    summary.Variance += chance[k] * deviation * deviation;
  }
  summary.Variance += spread;
  summary.HouseEdge = 1 - summary.Return;
  summary.StdDev = std::sqrt(summary.Variance);
  BoundPrizes(state, prizes, summary);
  if (state.Variants.Progressive) summary.Jackpot = JackpotFiguresOf(state, summary.Cost);
  return summary;
}

extended ReturnAtMeter(const JackpotFigures& jackpot, extended meter) {
  return jackpot.ReturnWithoutMeter + jackpot.ReturnPerMeter * meter;
}

}  // namespace quindo
