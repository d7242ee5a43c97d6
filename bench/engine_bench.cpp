// The engine's hot paths beside literal references: batch play of
// 10,000,000 games against a loop that shuffles the whole pool with the
// classic 32-bit generator, the odds of a LotoMania rebuild against GMP, and
// the exact figures of a session against simulating its sessions.

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "bench/ReferenceKernel.h"
#include "engine/tests/HeadlessView.h"
#include "engine/KenoEngine.h"
#include "engine/Odds.h"
#include "engine/Session.h"
#include "paytable/PayTableButtons.h"

using namespace quindo;

namespace {

constexpr std::int64_t kBatchGames = 10'000'000;
constexpr std::uint64_t kSeed = 12345;

// BENCHMARK_MAIN leaves no room for start-up in main, so the benchmark functions that need the
// units start them themselves. This can therefore run many times in one process.
void StartUnits() {
  BigIntegersStartup();
  BigFloatsStartup();
}

// An engine on a headless view after start-up, set to pool/draw/spots.
struct HeadlessEngine {
  // The engine is built from view and random, so both are declared before it: members are
  // constructed in this order and destroyed in reverse.
  HeadlessView view;
  quindo::RandomSource random{kSeed};
  KenoEngine engine{view, FormatSettings::UsEnglish(), random};

  HeadlessEngine(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
    StartUnits();
    // Comes before StartUp so that the setting is already in force there; random was seeded with
    // the fixed kSeed.
    engine.SetClockSeeding(false);
    engine.StartUp();
    engine.SetUpGame(pool, draw, spots);
  }
};

// Runs with random fill, new spots every gamesPerSet games (0: one set).
void BatchQuindo(benchmark::State& bench, std::int32_t pool, std::int32_t draw, std::int32_t spots,
                 std::int64_t gamesPerSet = 10) {
  // Building the engine stays outside the timed loop. The iterations share it, so its state
  // carries on from one run of games to the next.
  HeadlessEngine h(pool, draw, spots);
  for (auto _ : bench) {
    h.engine.Play({kBatchGames, gamesPerSet, true});
    benchmark::DoNotOptimize(h.engine.State().TotalPayout);
  }
  bench.SetItemsProcessed(bench.iterations() * kBatchGames);
}

// The game loop as first written: the platform's 32-bit linear congruential
// generator, a full shuffle of the pool for every draw, all 100 drawn flags
// reset per game, random fill at every block start (block size 0: game 1).
class LiteralKeno {
 public:
  // Works on its own copy of the state, so the engine that supplied the setup is not changed by
  // the games played here.
  LiteralKeno(const GameState& setup, std::int64_t blockSize) : s_(setup), blockSize_(blockSize) {}

  void Run(std::int64_t n) {
    for (std::int64_t game = 1; game <= n; ++game) {
      PlayOneGame(game);
      // Hands the total to the benchmark library every 4096 games and after the last, so that the
      // compiler must really produce it without a barrier in each game.
      if ((s_.GamesPlayed & 4095) == 0 || game == n) benchmark::DoNotOptimize(s_.TotalPayout);
    }
  }
  extended Total() const { return s_.TotalPayout; }

 private:
  std::int32_t Random(std::int32_t k) {
    // The state wraps modulo 2^32, and the 64-bit product scales it to 0 .. k - 1. From seed 12345
    // the next state is 1,655,067,934, so Random(80) returns 30.
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(k) * seed_) >> 32);
  }
  void Shuffle() {
    // Numbers counts from 1, hence the 1 + Random(i). Position i swaps with one of 1 .. i and is
    // then final. The last step, i = 1, swaps a number with itself but still advances the
    // generator.
    for (std::int32_t i = s_.PoolSize; i >= 1; --i) std::swap(s_.Numbers[i], s_.Numbers[1 + Random(i)]);
  }
  void PlayOneGame(std::int64_t game) {
    // With block size 10 the fill comes at games 1, 11, 21 and so on. Game 1 clears nothing: spots
    // already chosen stay, and the fill only adds what is missing up to SpotCount.
    if (game == 1 || (blockSize_ > 0 && (game - 1) % blockSize_ == 0)) {
      if (game > 1) {
        std::memset(s_.Selected, 0, sizeof s_.Selected);
        s_.SelectedCount = 0;
      }
      Shuffle();
      // Walks the shuffled pool and skips numbers already selected. It ends only if SpotCount is
      // no larger than the pool.
      for (std::int32_t b = 1; s_.SelectedCount < s_.SpotCount; ++b) {
        const std::int32_t x = s_.Numbers[b];
        if (!s_.Selected[x]) {
          s_.Selected[x] = true;
          s_.SpotList[++s_.SelectedCount] = x;
        }
      }
    }
    // A second shuffle is needed after a fill: the spots came from the front of Numbers, and the
    // draw below reads the same places, so without it the new spots would be drawn almost by
    // construction.
    Shuffle();
    s_.HitCount = 0;
    std::memset(s_.Drawn, 0, sizeof s_.Drawn);
    for (std::int32_t i = 1; i <= s_.DrawSize; ++i) s_.Drawn[s_.Numbers[i]] = true;
    for (std::int32_t i = 1; i <= s_.SpotCount; ++i) s_.HitCount += s_.Drawn[s_.SpotList[i]];
    ++s_.GamesPlayed;
    s_.TotalPayout += s_.PayTable[s_.SpotCount][s_.HitCount].Payout;
    ++s_.CatchCounts[s_.HitCount];
  }

  GameState s_;
  std::int64_t blockSize_;
  std::uint32_t seed_ = static_cast<std::uint32_t>(kSeed);
};

void BatchReference(benchmark::State& bench, std::int32_t pool, std::int32_t draw, std::int32_t spots,
                    std::int64_t gamesPerSet = 10) {
  // Only supplies the state for the literal loop, so that both sides of a pair start from the same
  // setup.
  HeadlessEngine h(pool, draw, spots);
  LiteralKeno literal(h.engine.State(), gamesPerSet);
  for (auto _ : bench) {
    literal.Run(kBatchGames);
    benchmark::DoNotOptimize(literal.Total());
  }
  bench.SetItemsProcessed(bench.iterations() * kBatchGames);
}

void BM_Batch80Quindo(benchmark::State& b) { BatchQuindo(b, 80, 20, 10); }
void BM_Batch80Reference(benchmark::State& b) { BatchReference(b, 80, 20, 10); }
void BM_Batch100Quindo(benchmark::State& b) { BatchQuindo(b, 100, 50, 20); }
void BM_Batch100Reference(benchmark::State& b) { BatchReference(b, 100, 50, 20); }
BENCHMARK(BM_Batch80Quindo)->Name("batch-80-20-10-vs-literal/quindo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch80Reference)->Name("batch-80-20-10-vs-literal/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch100Quindo)->Name("batch-100-50-20-vs-literal/quindo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch100Reference)->Name("batch-100-50-20-vs-literal/reference")->Unit(benchmark::kMillisecond);

// The small setups and fixed spots against the same literal loop.
struct SmallSetup {
  const char* Name;
  std::int32_t Pool, Draw, Spots;
  std::int64_t GamesPerSet;
};

constexpr SmallSetup kLiteralSetups[] = {{"batch-20-10-5-vs-literal", 20, 10, 5, 10},
                                         {"batch-40-20-20-vs-literal", 40, 20, 20, 10},
                                         {"batch-100-1-1-vs-literal", 100, 1, 1, 10},
                                         {"batch-80-20-10-fixed-spots-vs-literal", 80, 20, 10, 0}};

// --- The run machine against the lean reference kernel (bench/ReferenceKernel.h) ---
// The ratio per setup and spot policy: the run machine should stay within
// 1.15 of the reference at 80/20/10 and 100/50/20, 1.5 elsewhere.

constexpr std::int64_t kKernelGames = 20'000'000;

struct KernelSetup {
  std::int32_t Pool, Draw, Spots;
};

constexpr KernelSetup kKernelSetups[] = {{80, 20, 10}, {100, 50, 20}, {20, 10, 5}, {40, 20, 20}, {100, 1, 1}};

void KernelQuindo(benchmark::State& bench, KernelSetup s, std::int64_t gamesPerSet) {
  HeadlessEngine h(s.Pool, s.Draw, s.Spots);
  for (auto _ : bench) {
    h.engine.Play({kKernelGames, gamesPerSet, true});
    benchmark::DoNotOptimize(h.engine.State().TotalPayout);
  }
  bench.SetItemsProcessed(bench.iterations() * kKernelGames);
}

void KernelReference(benchmark::State& bench, KernelSetup s, std::int64_t gamesPerSet) {
  // The check must come before the first ReferencePlay, which would run AVX2 instructions; a
  // skipped benchmark may return without entering its loop.
  if (!quindo::bench::ReferenceSupported()) {
    bench.SkipWithError("the reference kernel needs AVX2");
    return;
  }
  std::uint64_t seed = kSeed;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(quindo::bench::ReferencePlay(s.Pool, s.Draw, s.Spots, gamesPerSet, kKernelGames, seed++));
  }
  bench.SetItemsProcessed(bench.iterations() * kKernelGames);
}

// Initialising this constant registers the benchmarks before main runs them. The setup tables are
// constexpr, so they are ready by then.
const bool kRegistered = [] {
  for (const SmallSetup& s : kLiteralSetups) {
    const std::string name = s.Name;
    // Default arguments do not carry over through a function pointer, so GamesPerSet is given even
    // where it is 10.
    benchmark::RegisterBenchmark((name + "/quindo").c_str(), BatchQuindo, s.Pool, s.Draw, s.Spots, s.GamesPerSet)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/reference").c_str(), BatchReference, s.Pool, s.Draw, s.Spots,
                                 s.GamesPerSet)
        ->Unit(benchmark::kMillisecond);
  }
  for (const KernelSetup& s : kKernelSetups) {
    for (const std::int64_t gamesPerSet : {10, 0}) {
      const std::string name = "kernel-" + std::to_string(s.Pool) + "-" + std::to_string(s.Draw) + "-" +
                               std::to_string(s.Spots) + (gamesPerSet == 0 ? "-fixed" : "-every-10") +
                               "-vs-reference";
      benchmark::RegisterBenchmark((name + "/quindo").c_str(), KernelQuindo, s, gamesPerSet)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((name + "/reference").c_str(), KernelReference, s, gamesPerSet)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

// --- Odds of a LotoMania rebuild: 231 probabilities, 693 coefficients ---

constexpr std::int32_t kPool = 100;
constexpr std::int32_t kDraw = 50;
constexpr std::int32_t kSpots = 20;

// Row s has s + 1 catch counts, so spots 0 to 20 give 1 + 2 + ... + 21 = 231 probabilities.
void RebuildOdds(Odds& odds) {
  for (std::int32_t s = 0; s <= kSpots; ++s) {
    for (std::int32_t k = 0; k <= s; ++k) {
      const extended p = odds.CatchProbability(kPool, kDraw, k, s);
      benchmark::DoNotOptimize(BreakEvenPayout(p, s));
      benchmark::DoNotOptimize(p);
    }
  }
}

void BM_OddsColdQuindo(benchmark::State& bench) {
  StartUnits();
  Odds odds;
  for (auto _ : bench) {
    // Inside the timed loop, so the cold figure includes the cost of clearing.
    odds.ClearCache();
    RebuildOdds(odds);
  }
}

void BM_OddsWarmQuindo(benchmark::State& bench) {
  StartUnits();
  Odds odds;
  // An untimed first pass asks for every probability that the timed passes ask for again.
  RebuildOdds(odds);
  for (auto _ : bench) RebuildOdds(odds);
}

// C(n, k) as Combinations has it (1 outside 0 < k < n), by GMP.
enum class GmpMethod { FactorialDivision, Binomial };

// The caller lends b and a as scratch space, which saves setting up GMP numbers for every
// coefficient; b ends up holding the result.
extended GmpCoefficient(GmpMethod method, std::int32_t k, std::int32_t n, mpz_t b, mpz_t a) {
  if (!(k > 0 && k < n)) return 1;
  const auto un = static_cast<unsigned long>(n);
  const auto uk = static_cast<unsigned long>(k);
  if (method == GmpMethod::Binomial) {
    mpz_bin_uiui(b, un, uk);
  } else {
    mpz_fac_ui(b, un);
    mpz_fac_ui(a, uk);
    // mpz_divexact is valid only without a remainder. Both divisions meet that: k! divides n!, and
    // the quotient divided by (n - k)! is the binomial coefficient.
    mpz_divexact(b, b, a);
    mpz_fac_ui(a, un - uk);
    mpz_divexact(b, b, a);
  }
  // Passes through a double, so a coefficient above 2^53, such as C(100, 20), loses its lowest
  // bits.
  return static_cast<extended>(mpz_get_d(b));
}

void GmpOdds(benchmark::State& bench, GmpMethod method) {
  mpz_t a, b;
  mpz_inits(a, b, nullptr);
  for (auto _ : bench) {
    for (std::int32_t s = 0; s <= kSpots; ++s) {
      for (std::int32_t k = 0; k <= s; ++k) {
        // Ways to catch k of s spots over all ways to choose s numbers. For s = 2 and k = 1 that
        // is 50 * 50 / 4950, about 0.505.
        const extended ways = GmpCoefficient(method, k, kDraw, b, a) *
                              GmpCoefficient(method, s - k, kPool - kDraw, b, a);
        extended p = ways / GmpCoefficient(method, s, kPool, b, a);
        benchmark::DoNotOptimize(p);
      }
    }
  }
  mpz_clears(a, b, nullptr);
}

// GMP keeps no coefficients between passes in either benchmark; cold and warm differ here only in
// the method.
void BM_OddsColdReference(benchmark::State& b) { GmpOdds(b, GmpMethod::FactorialDivision); }
void BM_OddsWarmReference(benchmark::State& b) { GmpOdds(b, GmpMethod::Binomial); }
BENCHMARK(BM_OddsColdQuindo)->Name("odds-cold-vs-gmp-factorial/quindo")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OddsColdReference)->Name("odds-cold-vs-gmp-factorial/reference")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OddsWarmQuindo)->Name("odds-warm-vs-gmp-bin/quindo")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OddsWarmReference)->Name("odds-warm-vs-gmp-bin/reference")->Unit(benchmark::kMicrosecond);

// --- The whole setup step for LotoMania on a null view ---

void SetupStep(benchmark::State& bench, bool cold) {
  HeadlessEngine h(kPool, kDraw, kSpots);
  for (auto _ : bench) {
    // Untimed: no spots, so that the timed step finds the spots changed.
    bench.PauseTiming();
    h.engine.SetUpGame(kPool, kDraw, 0);
    // Comes after the step to 0 spots, so that nothing this step may have cached is left for the
    // timed one.
    if (cold) h.engine.ClearOddsCache();
    bench.ResumeTiming();
    h.engine.SetUpGame(kPool, kDraw, kSpots);
  }
}

void BM_SetupStepCold(benchmark::State& b) { SetupStep(b, true); }
void BM_SetupStepWarm(benchmark::State& b) { SetupStep(b, false); }
BENCHMARK(BM_SetupStepCold)->Name("setup-step-100-50-20/cold")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetupStepWarm)->Name("setup-step-100-50-20/warm")->Unit(benchmark::kMicrosecond);

// --- The exact figures of a session against simulating them ---
// R = $100, b = $1, N = 1,000 on 80/20/10 with examples/keno-10-spot.pay:
// the exact computation against 100,000 sessions played by the engine on
// one thread.

constexpr SessionSetup kSession{10'000, 100, 1'000};
constexpr std::int64_t kSimulatedSessions = 100'000;

struct KenoSessionEngine : HeadlessEngine {
  KenoSessionEngine() : HeadlessEngine(80, 20, 10) {
    LoadPayTable(engine, QUINDO_SOURCE_DIR "/examples/keno-10-spot.pay");
    // Sets the game again after loading, so that the sessions run on 80/20/10 whatever setup the
    // loading left behind.
    engine.SetUpGame(80, 20, 10);
  }
};

void BM_SessionExactQuindo(benchmark::State& bench) {
  KenoSessionEngine h;
  for (auto _ : bench) benchmark::DoNotOptimize(AnalyzeSession(h.engine.State(), kSession).Figures.PRuin);
}

void BM_SessionSimulationReference(benchmark::State& bench) {
  KenoSessionEngine h;
  SessionPlayOptions options;
  options.Sessions = kSimulatedSessions;
  // With 100,000 sessions a simulated share near one half has a standard error of about 0.0016, so
  // this side yields an estimate where AnalyzeSession computes the figure.
  for (auto _ : bench) benchmark::DoNotOptimize(h.engine.PlaySessions(kSession, options).Tally.Ruined);
}

BENCHMARK(BM_SessionExactQuindo)->Name("session-exact-vs-simulation/quindo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SessionSimulationReference)
    ->Name("session-exact-vs-simulation/reference")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
