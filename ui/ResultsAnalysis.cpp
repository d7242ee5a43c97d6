/*
 * Renders the engine's report into the Results page's labels, grids and charts. RequestRefresh
 * arms a zero-interval single-shot timer, so a burst of requests ends in one Refresh from the
 * event loop, and Settle runs a waiting one at once. Refresh copies the report into report_ and
 * the steps after it read that copy, though the ticket's own figures are asked of the engine
 * again. A refresh that comes due during a setup step or a run is dropped, not postponed, so the
 * page keeps its earlier report until the next request.
 */
#include "ui/ResultsAnalysis.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <array>

#include "engine/KenoEngine.h"
#include "engine/ReportSentences.h"
#include "engine/TicketReport.h"
#include "ui/CatchChart.h"
#include "ui/MeterChart.h"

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

void SetCell(QTableWidget* grid, int row, int col, const QString& text) {
  QTableWidgetItem* item = grid->item(row, col);
  // A cell not written before has no item. setItem hands the new one to the grid, which owns it,
  // and later calls only change its text.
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
  // The lambda holds this without a context object; the timer that sends the signal is a member,
  // so the connection ends with the object.
  QObject::connect(&refreshTimer_, &QTimer::timeout, [this] { Refresh(); });
}

void ResultsAnalysis::RequestRefresh() {
  if (!refreshTimer_.isActive()) refreshTimer_.start();
}

void ResultsAnalysis::Settle() {
  if (refreshTimer_.isActive()) Refresh();
}

void ResultsAnalysis::Refresh() {
  // Stopped first, so a direct call also uses up a waiting request and the page is not rendered a
  // second time for it.
  refreshTimer_.stop();
  const GameState& state = engine_.State();
  // Before the first setup step there is nothing to analyse.
  if (engine_.SetupInProgress() || engine_.RunInProgress() || state.PoolSize == 0) return;
  report_ = engine_.Report();
  ShowSummary();
  MarkImpossibleRows();
  ShowIntervals();
  ShowFit();
  ShowChart();
  ShowJackpotChart();
}

void ResultsAnalysis::ShowSummary() {
  // A way, king, split or region ticket is described above the grid, and
  // its figures and its games' observed return stand in place of the
  // straight ticket's.
  if (const std::optional<TicketReport> ticket = engine_.CurrentTicketReport()) {
    const std::optional<TicketTally> tally = engine_.CurrentTicketTally();
    ShowText(controls_.VariantLbl, FiguresLine(TicketDescriptionLines(*ticket, report_.Format)));
    ShowText(controls_.SummaryLbl, FiguresLine(TicketFigureLines(*ticket, report_.Format)));
    // Without a tally the label is emptied, so no return of an earlier ticket stays on the page.
    ShowText(controls_.ObservedReturnLbl, tally ? Text(ObservedTicketReturnLine(*ticket, *tally, report_.Format)) : QString());
    ShowText(controls_.GridNoteLbl, QString());
    return;
  }
  // A ticket with a problem changes only the line above the grid; the figures written below are
  // then still those of report_.
  const std::string problem = engine_.CurrentTicketProblem();
  ShowText(controls_.VariantLbl, Text(problem.empty() ? VariantLine(report_, report_.Format) : TicketProblemLine(problem)));
  ShowText(controls_.SummaryLbl, FiguresLine(SummaryLines(report_.Summary, report_.Format)));
  ShowText(controls_.ObservedReturnLbl, Text(ObservedReturnLine(report_)));
  ShowText(controls_.GridNoteLbl, Text(GridTotalNote(report_)));
}

// The grid's rows of catch counts that cannot occur are greyed and say so
// in their tooltip and to a screen reader; the note under the grid says
// what they are.
void ResultsAnalysis::MarkImpossibleRows() {
  QTableWidget* grid = controls_.Payoutgrid;
  const QString why = QCoreApplication::translate(
      "Results", "This catch count cannot occur in this setup: no game has it, whatever probability the grid gives it.");
  const QColor grey = grid->palette().color(QPalette::Disabled, QPalette::Text);
  for (int row = 0; row < grid->rowCount(); ++row) {
    const auto k = static_cast<std::size_t>(row);
    // The row number is the catch count. A row past the summary's rows counts as possible and is
    // not greyed.
    const bool impossible = k < report_.Summary.Rows.size() && !report_.Summary.Rows[k].CanOccur;
    for (int col = 0; col < grid->columnCount(); ++col) {
      QTableWidgetItem* item = grid->item(row, col);
      if (item == nullptr) continue;
      // An invalid QVariant takes the role's value away again. Items live on between refreshes, so
      // a row greyed for one setup must be reset for the next.
      item->setData(Qt::ForegroundRole, impossible ? QVariant(grey) : QVariant());
      item->setData(Qt::ToolTipRole, impossible ? QVariant(why) : QVariant());
      item->setData(Qt::AccessibleDescriptionRole, impossible ? QVariant(why) : QVariant());
    }
  }
}

void ResultsAnalysis::ShowIntervals() {
  QTableWidget* grid = controls_.IntervalGrid;
  // The same number of rows as the payout grid, so that each interval can stand beside its catch
  // count.
  grid->setRowCount(controls_.Payoutgrid->rowCount());
  for (int row = 0; row < grid->rowCount(); ++row) {
    // The total row has no interval.
    const bool catchRow = static_cast<std::size_t>(row) < report_.Observed.size();
    const std::array<std::string, 2> cells =
        catchRow ? IntervalCells(report_, row) : std::array<std::string, 2>{};
    SetCell(grid, row, 0, Text(cells[0]));
    SetCell(grid, row, 1, Text(cells[1]));
  }
  // The two grids scroll separately; taking over the payout grid's position lines the rows up
  // again.
  grid->verticalScrollBar()->setValue(controls_.Payoutgrid->verticalScrollBar()->value());
}

void ResultsAnalysis::ShowFit() {
  const std::vector<std::string> figures = FitFigures(report_);
  QString test;
  // With no figures the test label is blanked, while the verdict is written either way.
  if (!figures.empty()) {
    test = FiguresLine(figures) + QStringLiteral("   ") +
           QCoreApplication::translate("Report", "catch counts tested: %1").arg(Text(FitBinsText(report_.Fit)));
  }
  ShowText(controls_.FitTestLbl, test);
  ShowText(controls_.VerdictLbl, Text(FitVerdict(report_.Fit, report_.Format)));
}

void ResultsAnalysis::ShowChart() {
  std::vector<extended> shares;
  for (const ObservedCatch& observed : report_.Observed) {
    if (observed.Share) shares.push_back(*observed.Share);
  }
  controls_.Chart->Show(report_.Exact, report_.Spots, shares, report_.Format);
}

void ResultsAnalysis::ShowJackpotChart() {
  const std::optional<JackpotFigures>& jackpot = report_.Summary.Jackpot;
  if (jackpot) controls_.JackpotChart->Show(*jackpot, report_.Format);
  // The qualification is needed: inside the class the bare name finds this member, which takes no
  // arguments. The call is made with or without a jackpot, whereas the chart gets new figures only
  // when there is one.
  quindo::ui::ShowJackpotChart(controls_, jackpot.has_value());
}

}  // namespace quindo::ui
