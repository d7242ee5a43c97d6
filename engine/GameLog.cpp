/*
 * Turns the game state into the log's text lines, leaving the state unchanged. Numbers and money
 * are first written under the caller's FormatSettings, then placed into patterns that go through
 * Tr. The status block and a reported game's lines build their running total with the same helper,
 * so the two agree.
 */
#include "engine/GameLog.h"

#include <algorithm>

#include "engine/Translate.h"

namespace quindo {

namespace {

void AppendListItem(std::string& list, const char* separator, std::int32_t item) {
  // An empty list marks the first item, so the separator falls only between items.
  if (!list.empty()) list += separator;
  list += FormatInteger(item);
}

// "Tot payout:$12.00", the log's running total.
std::string TotalPayoutLine(const GameState& state, const FormatSettings& format) {
  return Tr(QT_TRANSLATE_NOOP("Game", "Tot payout:%1"), {FormatMoney(state.TotalPayout, format)});
}

}  // namespace

std::array<std::string, 3> StatusLines(const GameState& state, std::int64_t gamesThisRun,
                                       std::int64_t frequency, std::int64_t elapsed,
                                       const FormatSettings& format) {
  const std::int64_t played = state.GamesPlayed;
  // At least one tick, so that a run faster than the counter shows a speed.
  const std::int64_t ticks = std::max<std::int64_t>(elapsed, 1);
  // Both factors become extended before the multiplication, so the product cannot overflow 64
  // bits. 500 games at 1000 ticks a second over 250 ticks give 2000 games a second.
  const extended speed =
      static_cast<extended>(gamesThisRun) * static_cast<extended>(frequency) / static_cast<extended>(ticks);
  return {Tr(QT_TRANSLATE_N_NOOP("Game", "%1 Games played"), "%1 Game played", played,
             {FormatNumber(static_cast<extended>(played), 0, format)}),
          TotalPayoutLine(state, format),
          Tr(QT_TRANSLATE_NOOP("Game", "%1 games/second"), {FormatNumber(speed, 1, format)})};
}

std::vector<std::string> ReportedGameLines(const GameState& state, extended prize,
                                           const std::vector<std::string>& variantLines,
                                           const FormatSettings& format) {
  std::string selected;
  std::string caught;
  // Runs to SpotCount, not SelectedCount, so the selection must be complete: later entries are
  // stale. Spots 7, 3, 12 with 3 and 12 drawn give "7,3,12" and "3,12", in order of choice.
  for (std::int32_t i = 1; i <= state.SpotCount; ++i) {
    const std::int32_t spot = state.SpotList[i];
    AppendListItem(selected, ",", spot);
    if (state.Drawn[spot]) AppendListItem(caught, ",", spot);
  }
  std::string drawn;
  for (std::int32_t i = 1; i <= state.DrawSize; ++i) AppendListItem(drawn, ", ", state.Numbers[i]);
  std::vector<std::string> lines{
      "------------",
      Tr(QT_TRANSLATE_NOOP("Game", "Game #%1"), {FormatInteger(state.GamesPlayed)}),
      Tr(QT_TRANSLATE_NOOP("Game", "You selected: %1"), {selected}),
      Tr(QT_TRANSLATE_NOOP("Game", "Drawn numbers: %1"), {drawn}),
      Tr(QT_TRANSLATE_NOOP("Game", "%1 hit(s): %2"), {FormatInteger(state.HitCount), caught}),
  };
  lines.insert(lines.end(), variantLines.begin(), variantLines.end());
  // The state keeps only the running total, so this game's prize comes from the caller.
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Game", "Payout: %1"), {FormatMoney(prize, format)}));
  lines.push_back(TotalPayoutLine(state, format));
  return lines;
}

std::string SkippedGamesLine(std::int64_t skipped, std::int32_t spots, const FormatSettings& format) {
  // The skipped games choose between singular and plural; the spots do not.
  return Tr(QT_TRANSLATE_N_NOOP("Game", "%1 games skipped: they needed %2 spots, and missing spots are not filled at random."),
            "%1 game skipped: it needed %2 spots, and missing spots are not filled at random.", skipped,
            {FormatNumber(static_cast<extended>(skipped), 0, format), FormatInteger(spots)});
}

std::string MissingSpotsMessage(std::int32_t spots) {
  return Tr(QT_TRANSLATE_N_NOOP("Game", "Select %1 numbers first"), "Select %1 number first", spots,
            {FormatInteger(spots)});
}

}  // namespace quindo
