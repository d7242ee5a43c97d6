// A history of 100,000 Kenó draws (20 of 80), read from a file and tested
// against a fair draw with a 10-spot ticket, beside the bare work any such
// test must do: reading the same file line by line and counting each
// number's draws. The speedup is the share of the time that reading and
// counting alone take (near 1: the tests cost little beyond reading); the
// time of draws-100000/quindo itself is the figure to keep well under a
// second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "Library/Random.h"
#include "engine/DrawTests.h"
#include "paytable/DrawHistoryFile.h"

using namespace quindo;

namespace {

constexpr int kPool = 80;
constexpr int kDraw = 20;
constexpr int kDraws = 100'000;

// The file of the draws, written once, in the plain layout with a header,
// draw numbers and dates.
const std::string& HistoryFile() {
  static const std::string path = [] {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("quindo-bench-draws-" + std::to_string(getpid()) + ".csv")).string();
    std::ofstream out(file);
    out << "draw,date";
    for (int k = 1; k <= kDraw; ++k) out << ",n" << k;
    out << '\n';
    RandomSource random(20270102);
    std::array<int, kPool> numbers{};
    for (int i = 0; i < kDraws; ++i) {
      for (int n = 0; n < kPool; ++n) numbers[static_cast<std::size_t>(n)] = n + 1;
      out << i + 1 << ",2020-01-01";
      for (int k = 0; k < kDraw; ++k) {
        const auto j = static_cast<std::size_t>(k) + random.Below(static_cast<std::uint32_t>(kPool - k));
        std::swap(numbers[static_cast<std::size_t>(k)], numbers[j]);
        out << ',' << numbers[static_cast<std::size_t>(k)];
      }
      out << '\n';
    }
    return file;
  }();
  return path;
}

void BM_DrawsQuindo(benchmark::State& state) {
  const std::string& file = HistoryFile();
  for (auto _ : state) {
    const DrawHistoryLoad load = LoadDrawHistory(file, kPool, kDraw);
    const DrawAnalysis analysis = AnalyzeDraws(load.History, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    benchmark::DoNotOptimize(analysis.Frequencies.PValue);
  }
}

void BM_DrawsReference(benchmark::State& state) {
  const std::string& file = HistoryFile();
  for (auto _ : state) {
    std::array<std::int64_t, kPool + 1> counts{};
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
      // The fields after the draw number and the date.
      std::size_t at = line.find(',', line.find(',') + 1) + 1;
      while (at < line.size()) {
        int n = 0;
        const auto [end, error] = std::from_chars(line.data() + at, line.data() + line.size(), n);
        ++counts[static_cast<std::size_t>(n)];
        at = static_cast<std::size_t>(end - line.data()) + 1;
      }
    }
    benchmark::DoNotOptimize(counts);
  }
}

BENCHMARK(BM_DrawsQuindo)->Name("draws-100000/quindo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawsReference)->Name("draws-100000/reference")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  BigIntegersStartup();
  BigFloatsStartup();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(HistoryFile());
  BigFloatsShutdown();
  BigIntegersShutdown();
  return 0;
}
