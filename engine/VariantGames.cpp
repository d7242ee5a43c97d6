#include "engine/VariantGames.h"

#include <algorithm>
#include <bit>

#include "engine/GameState.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

// The positions 1 .. count.
NumberMask FirstPositions(std::int32_t count) {
  const auto low = std::min(count, 64);
  const auto high = count - low;
  const auto ones = [](std::int32_t n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
  };
  return {ones(low), ones(high)};
}

std::int32_t SharedCount(const NumberMask& a, const NumberMask& b) {
  return std::popcount(a.Low & b.Low) + std::popcount(a.High & b.High);
}

// "2", "1.5", "0,25": a factor in the locale's decimals, without trailing zeros.
std::string FactorText(extended value, const FormatSettings& format) {
  std::string text = FormatNumber(value, 6, format);
  const std::size_t point = text.rfind(format.DecimalSeparator);
  if (point == std::string::npos) return text;
  const std::size_t fraction = point + format.DecimalSeparator.size();
  if (text.find_first_not_of("0123456789", fraction) != std::string::npos) return text;
  const std::size_t last = text.find_last_not_of('0');
  return last < fraction ? text.substr(0, point) : text.substr(0, last + 1);
}

std::string NumberList(const std::vector<std::int32_t>& numbers) {
  std::string list;
  for (const std::int32_t n : numbers) list += (list.empty() ? "" : ", ") + FormatInteger(n);
  return list;
}

void CountIn(std::vector<std::int64_t>& counts, std::size_t index) {
  if (counts.size() <= index) counts.resize(index + 1);
  ++counts[index];
}

}  // namespace

VariantGames::VariantGames(const GameState& state)
    : variants_(state.Variants),
      draw_(state.DrawSize),
      unpicked_(state.PoolSize - state.SpotCount),
      cost_(BetsPerGame(state.Variants, state.SpotCount)) {
  // The weights sum to at most 2^32 - 1 (VariantProblem).
  std::uint32_t end = 0;
  for (const MultiplierEntry& entry : variants_.Multipliers) {
    end += static_cast<std::uint32_t>(entry.Weight);
    multiplierEnds_.push_back(end);
    multiplierValues_.push_back(entry.Value);
  }
  for (std::int32_t k = 0; k <= state.SpotCount; ++k) prizes_[k] = TicketPrizeOf(state, k);
}

std::int32_t VariantGames::DrawMultiplier(RandomSource& random) const {
  if (multiplierEnds_.empty()) return 0;
  const std::uint32_t r = random.Below(multiplierEnds_.back());
  return static_cast<std::int32_t>(
      std::upper_bound(multiplierEnds_.begin(), multiplierEnds_.end(), r) - multiplierEnds_.begin());
}

// Floyd's sampling: after the step of j, the positions are a uniformly
// random set of j - (unpicked - eggs) of 1 .. j.
NumberMask VariantGames::DrawEggPositions(RandomSource& random) const {
  NumberMask positions{};
  for (std::int32_t j = unpicked_ - variants_.Eggs + 1; j <= unpicked_; ++j) {
    const auto t = static_cast<std::int32_t>(random.Below(static_cast<std::uint32_t>(j))) + 1;
    positions.Add(positions.Has(t) ? j : t);
  }
  return positions;
}

SeenVariantGame VariantGames::DrawSeen(RandomSource& random, const GameState& state) const {
  SeenVariantGame game;
  game.Draw.MultiplierEntry = DrawMultiplier(random);
  if (variants_.Bonus) {
    game.BonusBall = state.Numbers[variants_.Bonus->Ball == BonusBall::First ? 1 : state.DrawSize];
    game.Draw.BonusBallCaught = state.Selected[game.BonusBall];
  }
  if (variants_.Eggs > 0) {
    // Position p is the p-th number not picked, in ascending order.
    const NumberMask positions = DrawEggPositions(random);
    std::int32_t position = 0;
    for (std::int32_t n = 1; n <= state.PoolSize; ++n) {
      if (state.Selected[n] || !positions.Has(++position)) continue;
      game.EggNumbers.push_back(n);
      game.Draw.EggsDrawn += state.Drawn[n];
    }
  }
  return game;
}

VariantDraw VariantGames::DrawUnseen(RandomSource& random, std::int32_t catches) const {
  VariantDraw draw;
  draw.MultiplierEntry = DrawMultiplier(random);
  // The batch kernel draws the set of numbers, not their order. In a
  // uniformly random draw order the first ball, and the last, is a
  // uniformly random one of the numbers drawn, whichever set they are: so
  // the bonus ball is drawn as one of the draw's numbers, a catch for
  // `catches` of them.
  if (variants_.Bonus) {
    draw.BonusBallCaught = random.Below(static_cast<std::uint32_t>(draw_)) <
                           static_cast<std::uint32_t>(catches);
  }
  // The eggs lie on a uniformly random set of positions among the numbers
  // not picked, whichever of them are drawn: with the draw's draw - catches
  // unpicked numbers taken as the first positions, the eggs drawn are those
  // on them.
  if (variants_.Eggs > 0) {
    draw.EggsDrawn = SharedCount(DrawEggPositions(random), FirstPositions(draw_ - catches));
  }
  return draw;
}

extended VariantGames::Prize(std::int32_t catches, const VariantDraw& draw) const {
  const extended multiplier =
      multiplierValues_.empty() ? 1 : multiplierValues_[static_cast<std::size_t>(draw.MultiplierEntry)];
  return GamePrize(variants_, prizes_[catches], {multiplier, draw.BonusBallCaught, draw.EggsDrawn});
}

void VariantGames::Count(std::int32_t catches, const VariantDraw& draw,
                         VariantStatistics& statistics) const {
  const auto k = static_cast<std::size_t>(catches);
  if (!multiplierValues_.empty()) {
    CountIn(statistics.MultiplierGames, static_cast<std::size_t>(draw.MultiplierEntry));
  }
  statistics.BonusBallCaught[k] += draw.BonusBallCaught;
  if (variants_.Eggs > 0) {
    if (statistics.EggGames.size() <= k) statistics.EggGames.resize(k + 1);
    CountIn(statistics.EggGames[k], static_cast<std::size_t>(draw.EggsDrawn));
  }
}

std::vector<std::string> VariantGames::ReportLines(const SeenVariantGame& game,
                                                   const FormatSettings& format) const {
  std::vector<std::string> lines;
  if (!multiplierValues_.empty()) {
    const extended multiplier = multiplierValues_[static_cast<std::size_t>(game.Draw.MultiplierEntry)];
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Variants", "Multiplier: %1x"), {FactorText(multiplier, format)}));
  }
  if (variants_.Bonus) {
    const bool first = variants_.Bonus->Ball == BonusBall::First;
    const TrText line = game.Draw.BonusBallCaught
                           ? (first ? QT_TRANSLATE_NOOP("Variants", "First ball: %1, a catch") : QT_TRANSLATE_NOOP("Variants", "Last ball: %1, a catch"))
                           : (first ? QT_TRANSLATE_NOOP("Variants", "First ball: %1, not a catch") : QT_TRANSLATE_NOOP("Variants", "Last ball: %1, not a catch"));
    lines.push_back(Tr(line, {FormatInteger(game.BonusBall)}));
  }
  if (variants_.Eggs > 0) {
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Variants", "Eggs: %1 (%2 drawn)"),
                       {NumberList(game.EggNumbers), FormatInteger(game.Draw.EggsDrawn)}));
  }
  return lines;
}

std::optional<VariantGames> VariantGamesOf(const GameState& state) {
  if (state.Variants.Plain()) return std::nullopt;
  return VariantGames(state);
}

}  // namespace quindo
