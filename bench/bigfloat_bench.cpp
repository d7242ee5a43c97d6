// The big float unit's start-up (ln 2, ln 10, 1/ln 10 and pi to about 175
// digits) beside MPFR computing the same four constants at the same precision.
#include <benchmark/benchmark.h>
#include <mpfr.h>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"

using namespace quindo;

namespace {

// About 175 decimal digits.
constexpr mpfr_prec_t ConstantBits = 590;

void StartupConstantsQuindo(benchmark::State& state) {
  BigIntegersStartup();
  for (auto _ : state) {
    state.PauseTiming();
    BigFloatsShutdown();
    state.ResumeTiming();
    BigFloatsStartup();
    benchmark::DoNotOptimize(PiConst().GetMantissa().GetDigits().data());
  }
}

void StartupConstantsReference(benchmark::State& state) {
  mpfr_t ln2, ln10, invLn10, pi;
  mpfr_inits2(ConstantBits, ln2, ln10, invLn10, pi, nullptr);
  for (auto _ : state) {
    mpfr_free_cache();
    mpfr_const_log2(ln2, MPFR_RNDN);
    mpfr_set_ui(ln10, 10, MPFR_RNDN);
    mpfr_log(ln10, ln10, MPFR_RNDN);
    mpfr_ui_div(invLn10, 1, ln10, MPFR_RNDN);
    mpfr_const_pi(pi, MPFR_RNDN);
    benchmark::DoNotOptimize(pi);
  }
  mpfr_clears(ln2, ln10, invLn10, pi, nullptr);
}

}  // namespace

BENCHMARK(StartupConstantsQuindo)->Name("startup-constants-vs-mpfr/quindo")->Unit(benchmark::kMicrosecond);
BENCHMARK(StartupConstantsReference)
    ->Name("startup-constants-vs-mpfr/reference")
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
