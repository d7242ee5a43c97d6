// The charts of the Sessions page: drawing them for a session of the most
// games (100,000) beside drawing them for a session of 1,000 games. The
// charts thin the curve to about a point per pixel and keep a few ticks on
// their axes, so a long session should cost what a short one does: a
// speedup near 1, where drawing that followed the session's length (a tick
// or a point per game) would give a speedup near 0.01.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Format.h"
#include "engine/SessionReport.h"
#include "ui/SessionCharts.h"

using namespace quindo;

namespace {

// As the Sessions page draws its charts.
constexpr std::size_t kChartBars = 60;
constexpr std::size_t kChartPoints = 400;
constexpr int kChartWidth = 380;
constexpr int kChartHeight = 300;
// The session the charts show before each drawing, so that each drawing
// changes the axes' ranges as a new session does.
constexpr std::int64_t kEarlierGames = 10;

// A session's curves and law of the final bankroll: sessions leave at a
// steady rate, the exact curve smooth and the simulated one in steps of a
// thousandth; the final bankrolls spread over $0 to $500 in steps of $1.
struct SessionFigures {
  std::vector<extended> exact;
  std::vector<extended> observed;
  FinalBankrollChart law;

  explicit SessionFigures(std::int64_t games) {
    for (std::int64_t game = 1; game <= games; ++game) {
      const extended p = std::exp(-3.0L * static_cast<extended>(game) / static_cast<extended>(games));
      exact.push_back(p);
      observed.push_back(std::floor(p * 1000) / 1000);
    }
    for (std::int64_t dollars = 0; dollars <= 500; ++dollars) {
      const extended p = std::exp(-static_cast<extended>(dollars) / 100) / 100;
      law.Points.push_back({dollars * 100, p, p});
    }
  }
};

class Charts {
 public:
  Charts() {
    for (QWidget* chart : {static_cast<QWidget*>(&final_), static_cast<QWidget*>(&survival_)}) {
      chart->resize(kChartWidth, kChartHeight);
    }
  }

  // Shows the figures and paints the charts as the window does.
  void Draw(const SessionFigures& figures) {
    final_.Show(ui::BankrollBars(figures.law, kChartBars), FormatSettings::UsEnglish());
    survival_.Show(ui::SurvivalPoints(figures.exact, figures.observed, kChartPoints), FormatSettings::UsEnglish());
    benchmark::DoNotOptimize(final_.grab());
    benchmark::DoNotOptimize(survival_.grab());
  }

 private:
  ui::BankrollChart final_;
  ui::SurvivalChart survival_;
};

void DrawSession(benchmark::State& bench, std::int64_t games) {
  const SessionFigures earlier(kEarlierGames);
  const SessionFigures session(games);
  Charts charts;
  for (auto _ : bench) {
    charts.Draw(earlier);
    charts.Draw(session);
  }
}

void BM_LongSession(benchmark::State& bench) { DrawSession(bench, 100'000); }
void BM_ShortSession(benchmark::State& bench) { DrawSession(bench, 1'000); }

BENCHMARK(BM_LongSession)->Name("session-charts-100000/quindo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortSession)->Name("session-charts-100000/reference")->Unit(benchmark::kMillisecond);

}  // namespace

// Qt's offscreen platform unless another is asked for: the charts are drawn
// into pixmaps, no window is shown.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
