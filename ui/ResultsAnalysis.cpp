#include "ui/ResultsAnalysis.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include "engine/KenoEngine.h"
#include "ui/CatchChart.h"

namespace quindo::ui {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Blanks within a figure do not break; the label wraps between figures.
QString FiguresLine(const std::vector<std::string>& figures) {
  QStringList parts;
  for (const std::string& figure : figures) {
    parts.append(Text(figure).replace(QLatin1Char(' '), QChar(0x00A0)));
  }
  return parts.join(QStringLiteral("   "));
}

QString BinText(const FitBin& bin) {
  if (bin.First == bin.Last) return QString::number(bin.First);
  return QStringLiteral("%1\u2013%2").arg(bin.First).arg(bin.Last);
}

void SetCell(QTableWidget* grid, int row, int col, const QString& text) {
  QTableWidgetItem* item = grid->item(row, col);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    grid->setItem(row, col, item);
  }
  item->setText(text);
}

}  // namespace

ResultsAnalysis::ResultsAnalysis(const Form1Controls& controls, const KenoEngine& engine)
    : controls_(controls), engine_(engine) {
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { Refresh(); });
}

void ResultsAnalysis::RequestRefresh() {
  if (!refreshTimer_.isActive()) refreshTimer_.start();
}

void ResultsAnalysis::Settle() {
  if (refreshTimer_.isActive()) Refresh();
}

void ResultsAnalysis::Refresh() {
  refreshTimer_.stop();
  const GameState& state = engine_.State();
  // Before the first setup step there is nothing to analyse.
  if (engine_.SetupInProgress() || engine_.RunInProgress() || state.PoolSize == 0) return;
  figures_ = {AnalyzePayTable(state), ObservedShares(state), {}, TestRunAgainstOdds(state, engine_.Format())};
  if (state.GamesPlayed > 0) figures_.Intervals = CatchCountIntervals(state);
  ShowSummary();
  ShowIntervals();
  ShowFit();
  ShowChart();
}

void ResultsAnalysis::ShowSummary() {
  const FormatSettings& format = engine_.Format();
  controls_.SummaryLbl->setText(FiguresLine(SummaryLines(figures_.Summary, format)));
  controls_.GridNoteLbl->setText(
      Text(GridTotalDifferenceNote(engine_.State(), figures_.Summary, format)));
}

void ResultsAnalysis::ShowIntervals() {
  QTableWidget* grid = controls_.IntervalGrid;
  grid->setRowCount(controls_.Payoutgrid->rowCount());
  for (int row = 0; row < grid->rowCount(); ++row) {
    const auto k = static_cast<std::size_t>(row);
    for (int col = 0; col < 2; ++col) {
      QString text;
      if (k < figures_.Intervals.size()) {
        const ProportionInterval& interval = figures_.Intervals[k];
        text = Text(FormatFixed(col == 0 ? interval.Low : interval.High, 0, 8, engine_.Format()));
      }
      SetCell(grid, row, col, text);
    }
  }
  grid->verticalScrollBar()->setValue(controls_.Payoutgrid->verticalScrollBar()->value());
}

void ResultsAnalysis::ShowFit() {
  const GoodnessOfFit& fit = figures_.Fit;
  QString test;
  if (fit.Outcome == FitOutcome::Consistent || fit.Outcome == FitOutcome::NotConsistent) {
    QStringList bins;
    for (const FitBin& bin : fit.Bins) bins.append(BinText(bin));
    const FormatSettings& format = engine_.Format();
    test = FiguresLine({"Chi-square " + FormatNumber(fit.Statistic, 2, format),
                        FormatInteger(fit.DegreesOfFreedom) + " degrees of freedom",
                        FormatPValue(fit.PValue, format),
                        FormatNumber(static_cast<extended>(fit.Games), 0, format) + " games"}) +
           QStringLiteral("   catch counts tested: ") + bins.join(QStringLiteral(", "));
  }
  controls_.FitTestLbl->setText(test);
  controls_.VerdictLbl->setText(Text(fit.Verdict));
}

void ResultsAnalysis::ShowChart() {
  const GameState& state = engine_.State();
  controls_.Chart->Show(ExactCatchDistribution(state.PoolSize, state.DrawSize, state.SpotCount),
                        state.SpotCount, figures_.Shares);
}

}  // namespace quindo::ui
