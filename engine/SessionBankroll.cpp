/*
 * Brackets the wanted bankroll by doubling from the cost of one game, then halves the bracket down
 * to neighbouring cents. Each probe is a full exact analysis of the same game and differs only in
 * its starting bankroll. Halving is valid because the chance of ruin never rises with the
 * bankroll.
 */
#include "engine/SessionBankroll.h"

#include <algorithm>
#include <utility>

#include "engine/Translate.h"

namespace quindo {

namespace {

SessionAnalysis AnalyzeWithBankroll(const SessionGame& game, SessionSetup setup, std::int64_t bankrollCents,
                                    const std::atomic<bool>* stop) {
  setup.BankrollCents = bankrollCents;
  return AnalyzeSession(game, setup, stop);
}

}  // namespace

// The outcomes depend on the bet and not on the bankroll, so they are built once and serve every
// probe.
BankrollSearch FindBankrollNeeded(const GameState& state, const SessionSetup& setup, extended targetRuin,
                                  const std::atomic<bool>* stop) {
  return FindBankrollNeeded(SessionGameOf(state, setup.BetCents), setup, targetRuin, stop);
}

BankrollSearch FindBankrollNeeded(const SessionGame& game, const SessionSetup& setup, extended targetRuin,
                                  const std::atomic<bool>* stop) {
  BankrollSearch search;
  // low: a bankroll whose chance of ruin is above the target (none below
  // what a game costs); high, once found: one at or below it, with its
  // figures.
  std::optional<std::int64_t> low;
  std::optional<double> lowRuin;
  std::int64_t high = std::min(game.CostCents, kMaxSessionCents);
  SessionAnalysis atHigh;
  for (;;) {
    atHigh = AnalyzeWithBankroll(game, setup, high, stop);
    // Without figures there is no chance of ruin to compare, so an error or a stop ends the search
    // with Found empty.
    if (!atHigh.Error.empty()) {
      search.Analysis = std::move(atHigh);
      return search;
    }
    if (atHigh.Figures.PRuin <= targetRuin) break;
    low = high;
    lowRuin = atHigh.Figures.PRuin;
    // Tested after the probe, so the cap itself is tried before giving up.
    if (high == kMaxSessionCents) {
      search.Analysis.Error = Tr(QT_TRANSLATE_NOOP(
          "Sessions", "No bankroll up to 10,000,000.00 keeps the chance of ruin this low"));
      return search;
    }
    high = std::min(2 * high, kMaxSessionCents);
  }
  // With low 400 and high 800 and an answer of 730, the probes run 600, 700, 750, 725 and so on
  // until low is 729. If the first probe met the target, low is empty and nothing is halved.
  while (low && high - *low > 1) {
    const std::int64_t middle = *low + (high - *low) / 2;
    SessionAnalysis atMiddle = AnalyzeWithBankroll(game, setup, middle, stop);
    if (!atMiddle.Error.empty()) {
      search.Analysis = std::move(atMiddle);
      return search;
    }
    if (atMiddle.Figures.PRuin <= targetRuin) {
      high = middle;
      // atHigh must move together with high, as its figures are returned as those of the bankroll
      // found.
      atHigh = std::move(atMiddle);
    } else {
      low = middle;
      lowRuin = atMiddle.Figures.PRuin;
    }
  }
  search.Found = BankrollNeeded{targetRuin, high, atHigh.Figures.PRuin, lowRuin};
  search.Analysis = std::move(atHigh);
  return search;
}

}  // namespace quindo
