#pragma once

#include <QTimer>

#include "engine/Report.h"
#include "ui/Form1Layout.h"

namespace quindo {
class KenoEngine;
}

// The analysis on the "Results" page, rendered from the engine's report
// (KenoEngine::Report), the one the payout grid shows: the line of the
// variants above the grid, the grid's rows of catch counts that cannot occur greyed, the pay table's summary and
// the run's observed return under it with a note on those rows, the interval of each
// catch count's observed share beside it, the test of the run against the
// odds and the chart below the log, and for a progressive jackpot the chart
// of the return against the meter. The page keeps the report it shows, as
// the engine's was once the grid was last filled and at the end of the last
// run or clearing.
namespace quindo::ui {

class ResultsAnalysis {
 public:
  ResultsAnalysis(const Form1Controls& controls, const KenoEngine& engine);

  // The grid or the log changed: the page is refreshed once the handler at
  // work has returned, however many cells it writes.
  void RequestRefresh();
  // Refreshes the page now, unless a setup step or a run is half-way
  // (each ends by asking again).
  void Refresh();
  // Runs a requested refresh that is still waiting.
  void Settle();

  const ResultsReport& Report() const { return report_; }

 private:
  void ShowSummary();
  void MarkImpossibleRows();
  void ShowIntervals();
  void ShowFit();
  void ShowChart();
  void ShowJackpotChart();

  const Form1Controls& controls_;
  const KenoEngine& engine_;
  ResultsReport report_;
  QTimer refreshTimer_;
};

}  // namespace quindo::ui
