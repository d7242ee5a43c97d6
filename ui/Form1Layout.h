#pragma once

#include "engine/Format.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QString;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

// The controls of the main window, named as the handlers know them, and the
// function that builds them at their places, sizes, texts and fonts.
namespace quindo::ui {

class CatchChart;
class BankrollChart;
class IntSpinBox;
class LinesEdit;
class LinkLabel;
class MeterChart;
class SpotBoard;
class SurvivalChart;

struct Form1Controls {
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* ResultsSheet = nullptr;
  QWidget* SessionsSheet = nullptr;
  // "Draws": built by its page (DrawsPage).
  QWidget* DrawsSheet = nullptr;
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

  // "Sessions": the session's fields and the buttons at the top, the grid
  // of figures under them, the sentence on the simulation under the grid,
  // and below those the two charts side by side; the page scrolls.
  QScrollArea* SessionsScroll = nullptr;
  QWidget* SessionsContent = nullptr;
  QLineEdit* BankrollEdit = nullptr;
  QLineEdit* BetEdit = nullptr;
  QSpinBox* SessionGamesEdit = nullptr;
  QSpinBox* SessionCountEdit = nullptr;
  // Optional: empty for none.
  QLineEdit* WinGoalEdit = nullptr;
  QLineEdit* StopLossEdit = nullptr;
  // "Bankroll for a risk of ruin of [5%]", its button and what it found.
  QLineEdit* RuinTargetEdit = nullptr;
  QPushButton* FindBankrollBtn = nullptr;
  QLabel* BankrollNeededLbl = nullptr;
  // New random spots for each simulated session, else the spots of "Play".
  QCheckBox* SessionRandomSpots = nullptr;
  QPushButton* AnalyseBtn = nullptr;
  QPushButton* SimulateBtn = nullptr;
  QPushButton* SessionStopBtn = nullptr;
  QPushButton* SessionExportBtn = nullptr;
  // Figure | Exact | Simulated | 95% interval.
  QTableWidget* SessionGrid = nullptr;
  // Whether the simulation agrees with the exact figures, or why there are
  // no exact figures.
  QLabel* AgreementLbl = nullptr;
  BankrollChart* FinalChart = nullptr;
  // The final bankroll's mass beyond the chart.
  QLabel* FinalAboveLbl = nullptr;
  SurvivalChart* SurvivalCurve = nullptr;

  // "Payout table maintenance"
  QPlainTextEdit* Memo2 = nullptr;
  QPushButton* LoadBtn = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* SaveAsBtn = nullptr;
  // "Use these payouts": the editor's text taken over as the pay table.
  QPushButton* UseBtn = nullptr;
  QLabel* FileLbl = nullptr;
  LinesEdit* Payoutfile = nullptr;
  // Under the editor, shown while its text differs from the table in use.
  QLabel* EditedLbl = nullptr;

  LinkLabel* StaticText1 = nullptr;
  QProgressBar* RunProgress = nullptr;
};

// Builds every control into form, numbers and money in the captions and
// texts written in format; no handler is connected yet.
Form1Controls BuildForm1(QMainWindow& form, const FormatSettings& format);

// Writes text into a label of the pages' figures and sentences, which shows
// only while it has text: an empty one would leave a gap above the label
// after it, and be an object with no name that a screen reader moves to.
void ShowText(QLabel* label, const QString& text);

// Shows or hides the chart of the return against the jackpot meter; the
// Results page ends below the last chart shown.
void ShowJackpotChart(const Form1Controls& controls, bool shown);

}  // namespace quindo::ui
