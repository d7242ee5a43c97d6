#pragma once

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMainWindow;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QWidget;

// The controls of the main window, named as the handlers know them, and the
// function that builds them at their places, sizes, texts and fonts.
namespace quindo::ui {

class CatchChart;
class IntSpinBox;
class LinesEdit;
class LinkLabel;
class MeterChart;
class SpotBoard;

struct Form1Controls {
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* ResultsSheet = nullptr;
  QWidget* PayTableSheet = nullptr;

  // "Introduction"
  QWidget* Panel1 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;

  // "Play"
  IntSpinBox* PoolEdit = nullptr;
  IntSpinBox* DrawEdit = nullptr;
  IntSpinBox* SpotEdit = nullptr;
  QPushButton* KenoSetupBtn = nullptr;
  QPushButton* LotomaniaSetupBtn = nullptr;
  SpotBoard* StringGrid1 = nullptr;
  QCheckBox* RandomFill = nullptr;
  IntSpinBox* GamesPerSpots = nullptr;
  QGroupBox* NbrgamesGrp = nullptr;
  QButtonGroup* NbrgamesItems = nullptr;
  QPushButton* Play1Btn = nullptr;
  QPushButton* ClearBtn = nullptr;
  QPushButton* StopBtn = nullptr;

  // "Results": the page scrolls over ResultsContent, which holds the
  // grid and the log at their places and the analysis beside and below them.
  QScrollArea* ResultsScroll = nullptr;
  QWidget* ResultsContent = nullptr;
  QLabel* PayoutTableLbl = nullptr;
  // Between the label and the grid: the pay table's variants, where it has any.
  QLabel* VariantLbl = nullptr;
  QTableWidget* Payoutgrid = nullptr;
  LinesEdit* Memo1 = nullptr;
  // Beside the grid, row by row and scrolled with it: the 95% interval of
  // each catch count's observed probability.
  QTableWidget* IntervalGrid = nullptr;
  // Under the grid: the pay table's summary figures, and "Export...".
  QLabel* SummaryLbl = nullptr;
  QPushButton* ExportBtn = nullptr;
  // Under the summary: the run's observed return beside the exact one.
  QLabel* ObservedReturnLbl = nullptr;
  // Under the summary: why the grid's expected-value total and the return to
  // player differ, where they do.
  QLabel* GridNoteLbl = nullptr;
  // Under the log: the test of the run against the odds and the chart.
  QLabel* FitTestLbl = nullptr;
  QLabel* VerdictLbl = nullptr;
  CatchChart* Chart = nullptr;
  // Under the chart, for a progressive jackpot only (ShowJackpotChart): the
  // return against the meter.
  QLabel* JackpotChartLbl = nullptr;
  MeterChart* JackpotChart = nullptr;

  // "Payout table maintenance"
  QPlainTextEdit* Memo2 = nullptr;
  QPushButton* LoadBtn = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* SaveAsBtn = nullptr;
  QLabel* FileLbl = nullptr;
  LinesEdit* Payoutfile = nullptr;

  LinkLabel* StaticText1 = nullptr;
  QProgressBar* RunProgress = nullptr;
};

// Builds every control into form; no handler is connected yet.
Form1Controls BuildForm1(QMainWindow& form);

// Shows or hides the chart of the return against the jackpot meter; the
// Results page ends below the last chart shown.
void ShowJackpotChart(const Form1Controls& controls, bool shown);

}  // namespace quindo::ui
