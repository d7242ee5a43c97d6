#pragma once

#include <cstdint>
#include <vector>

#include "engine/KenoEngine.h"
#include "engine/Session.h"
#include "engine/SessionSimulation.h"
#include "engine/tests/ChiSquare.h"
#include "engine/tests/FakeView.h"

namespace quindo {

inline const std::vector<extended> kKeno10Payouts = {0, 0, 0, 0, 0, 2, 20, 150, 1000, 5000, 100000};

// An engine set up to pool/draw/spots with the payouts of the spot row (per
// 1 bet, from 0 catches up) and the variants, seeded from TestSeed().
struct SessionEngine : EngineFixture {
  SessionEngine(std::int32_t pool, std::int32_t draw, std::int32_t spots, const std::vector<extended>& payouts,
                const PayVariants& variants = {}) {
    engine.SetUpGame(pool, draw, spots);
    PayoutTable table{};
    for (std::size_t k = 0; k < payouts.size(); ++k) table[spots][k] = payouts[k];
    engine.TakeOverPayTable(table, variants, "");
  }

  SessionTally Simulate(const SessionSetup& setup, std::int64_t sessions, bool newSpots) {
    SessionPlayOptions options;
    options.Sessions = sessions;
    options.NewSpotsPerSession = newSpots;
    return engine.PlaySessions(setup, options).Tally;
  }
};

// Pearson's statistic of the sessions' final bankrolls against the exact
// law: the amounts it tells apart, then the mass above them. Sessions that
// ended off those amounts fall in no cell and are counted in offLaw.
inline ChiSquare FinalLawChiSquare(const SessionAnalysis& exact, const SessionTally& tally,
                                   std::int64_t& offLaw) {
  const FinalBankrollLaw& law = exact.Final;
  const auto n = static_cast<double>(tally.Sessions);
  std::vector<double> expected;
  std::vector<std::int64_t> observed;
  std::int64_t counted = 0;
  for (std::size_t i = 0; i < law.Probability.size(); ++i) {
    const std::int64_t cents = law.Amount(i);
    const auto it = tally.Finals.find(cents);
    expected.push_back(n * law.Probability[i]);
    observed.push_back(it == tally.Finals.end() ? 0 : it->second);
    counted += observed.back();
  }
  const std::int64_t last = law.Amount(law.Probability.size() - 1);
  std::int64_t above = 0;
  for (auto it = tally.Finals.upper_bound(last); it != tally.Finals.end(); ++it) above += it->second;
  expected.push_back(n * law.Above);
  observed.push_back(above);
  offLaw = tally.Sessions - counted - above;
  return CatchChiSquare(expected, observed);
}

// Pearson's statistic of the games the sessions played against the exact
// survival: ended after game t for t = 1 .. Games - 1, or played every game.
inline ChiSquare GamesChiSquare(const SessionFigures& exact, const SessionTally& tally) {
  const auto n = static_cast<double>(tally.Sessions);
  std::vector<double> expected;
  std::vector<std::int64_t> observed;
  double before = 1;
  for (std::size_t t = 0; t + 1 < exact.Survival.size(); ++t) {
    expected.push_back(n * (before - exact.Survival[t]));
    observed.push_back(tally.EndedAfter[t]);
    before = exact.Survival[t];
  }
  expected.push_back(n * exact.Survival.back());
  observed.push_back(tally.Sessions - tally.Ruined - tally.WinGoal - tally.StopLoss);
  return CatchChiSquare(expected, observed);
}

}  // namespace quindo
