// Sessions at the sizes players ask about: the exact figures of $1,000 at $1
// a game for 10,000 games on the break-even default 10-spot table against
// 100,000 such sessions simulated on one thread, and the time of the exact
// figures of $10,000 at $1 for 100,000 games with the casino 10-spot table.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "engine/KenoEngine.h"
#include "engine/Session.h"
#include "engine/tests/HeadlessView.h"
#include "paytable/PayTableButtons.h"

using namespace quindo;

namespace {

constexpr std::uint64_t kSeed = 12345;

// An engine on a headless view after start-up, on 80/20/10 with the
// break-even default table, or with the example table where one is named.
struct TenSpotEngine {
  HeadlessView view;
  quindo::RandomSource random{kSeed};
  KenoEngine engine{view, FormatSettings::UsEnglish(), random};

  explicit TenSpotEngine(const char* table = nullptr) {
    BigIntegersStartup();
    BigFloatsStartup();
    engine.SetClockSeeding(false);
    engine.StartUp();
    engine.SetUpGame(80, 20, 10);
    if (table != nullptr) LoadPayTable(engine, table);
  }
};

// The exact figures, or the benchmark's error where they are refused.
void Analyse(benchmark::State& bench, const GameState& state, const SessionSetup& setup) {
  for (auto _ : bench) {
    const SessionAnalysis analysis = AnalyzeSession(state, setup);
    if (!analysis.Error.empty()) {
      bench.SkipWithError(analysis.Error.c_str());
      return;
    }
    benchmark::DoNotOptimize(analysis.Figures.PRuin);
  }
}

const SessionSetup kLarge{100'000, 100, 10'000};

void BM_LargeSessionExact(benchmark::State& bench) {
  TenSpotEngine h;
  Analyse(bench, h.engine.State(), kLarge);
}

void BM_LargeSessionSimulated(benchmark::State& bench) {
  TenSpotEngine h;
  SessionPlayOptions options;
  options.Sessions = 100'000;
  for (auto _ : bench) benchmark::DoNotOptimize(h.engine.PlaySessions(kLarge, options).Tally.Ruined);
}

void BM_LongestSessionExact(benchmark::State& bench) {
  TenSpotEngine h(QUINDO_SOURCE_DIR "/examples/keno-10-spot.pay");
  Analyse(bench, h.engine.State(), {1'000'000, 100, 100'000});
}

BENCHMARK(BM_LargeSessionExact)
    ->Name("session-large-exact-vs-simulation/quindo")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LargeSessionSimulated)
    ->Name("session-large-exact-vs-simulation/reference")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_LongestSessionExact)
    ->Name("session-exact-10000-bankroll-100000-games")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
