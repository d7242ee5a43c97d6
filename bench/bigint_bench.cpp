// TInteger beside GMP on the work the odds computation does: 100!, the
// binomial coefficient 100! / 50! / 50!, and the decimal text of 100!.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>

#include "Library/BigIntegers.h"

using namespace quindo;

namespace {

// Makes the operands of the divide and text benchmarks ahead of their timed loops.
TInteger FactorialOf(std::int64_t n) {
  TInteger x;
  x.SetFromInt64(n);
  x.Factorial();
  return x;
}

// An mpz_t that frees itself.
class Mpz {
 public:
  Mpz() { mpz_init(value_); }
  Mpz(const Mpz&) = delete;
  Mpz& operator=(const Mpz&) = delete;
  ~Mpz() { mpz_clear(value_); }
  mpz_ptr get() { return value_; }

 private:
  mpz_t value_;
};

void FactorialQuindo(benchmark::State& state) {
  TInteger x;
  for (auto _ : state) {
    x.SetFromInt64(100);
    x.Factorial();
    benchmark::DoNotOptimize(x.GetDigits().data());
  }
}

void FactorialReference(benchmark::State& state) {
  // Declared outside the loop, so GMP reuses its limbs from one iteration to the next and the
  // allocation is not timed each time.
  Mpz x;
  for (auto _ : state) {
    mpz_fac_ui(x.get(), 100);
    benchmark::DoNotOptimize(x.get());
  }
}

void DivideQuindo(benchmark::State& state) {
  const TInteger hundred = FactorialOf(100);
  const TInteger fifty = FactorialOf(50);
  TInteger x;
  for (auto _ : state) {
    // Divide replaces x by the quotient, so each iteration needs a fresh 100!, and this copy is
    // part of the time measured.
    x.CopyFrom(hundred);
    x.Divide(fifty);
    x.Divide(fifty);
    benchmark::DoNotOptimize(x.GetDigits().data());
  }
}

void DivideReference(benchmark::State& state) {
  Mpz hundred;
  Mpz fifty;
  Mpz x;
  mpz_fac_ui(hundred.get(), 100);
  mpz_fac_ui(fifty.get(), 50);
  for (auto _ : state) {
    // GMP takes a separate target, so this side needs no copy of 100! before it divides.
    mpz_tdiv_q(x.get(), hundred.get(), fifty.get());
    mpz_tdiv_q(x.get(), x.get(), fifty.get());
    benchmark::DoNotOptimize(x.get());
  }
}

void TextQuindo(benchmark::State& state) {
  const TInteger hundred = FactorialOf(100);
  for (auto _ : state) {
    std::string text = hundred.ToDecimalText(false);
    benchmark::DoNotOptimize(text.data());
  }
}

void TextReference(benchmark::State& state) {
  Mpz hundred;
  mpz_fac_ui(hundred.get(), 100);
  // 100! has 158 digits; with room for a sign and the terminating zero, mpz_get_str needs 160
  // characters.
  char text[200];
  for (auto _ : state) {
    mpz_get_str(text, 10, hundred.get());
    benchmark::DoNotOptimize(text);
  }
}

}  // namespace

// Both sides of a pair share the name up to the last slash, so a filter on that part runs them
// together.
BENCHMARK(FactorialQuindo)->Name("bigint-factorial-100-vs-gmp/quindo");
BENCHMARK(FactorialReference)->Name("bigint-factorial-100-vs-gmp/reference");
BENCHMARK(DivideQuindo)->Name("bigint-divide-100f-vs-gmp/quindo");
BENCHMARK(DivideReference)->Name("bigint-divide-100f-vs-gmp/reference");
BENCHMARK(TextQuindo)->Name("bigint-text-100f-vs-gmp/quindo");
BENCHMARK(TextReference)->Name("bigint-text-100f-vs-gmp/reference");

// The unit starts as in the program: its own start-up, then base 10^6.
int main(int argc, char** argv) {
  BigIntegersStartup();
  // Set before any benchmark runs, as the TIntegers are built inside the benchmark bodies.
  SetWordBase(1000000);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BigIntegersShutdown();
  return 0;
}
