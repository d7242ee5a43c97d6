#pragma once

#include <QRect>
#include <QString>

#include "engine/Format.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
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

// Columns of the ways grid: ways of 1 to this many groups.
inline constexpr int kTicketWayColumns = 6;

struct Form1Controls {
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* ResultsSheet = nullptr;
  QWidget* SessionsSheet = nullptr;
  // "Draws": built by its page (DrawsPage).
  QWidget* DrawsSheet = nullptr;
  QWidget* PayTableSheet = nullptr;
  // "Compare": its controls are the Compare page's own (ComparePage).
  QWidget* CompareSheet = nullptr;

  // "Introduction"
  QWidget* Panel1 = nullptr;
  QPlainTextEdit* Memo3 = nullptr;

  // "Play"
  IntSpinBox* PoolEdit = nullptr;
  IntSpinBox* DrawEdit = nullptr;
  IntSpinBox* SpotEdit = nullptr;
  QPushButton* KenoSetupBtn = nullptr;
  QPushButton* LotomaniaSetupBtn = nullptr;
  // The presets by name (Presets()), after an item that chooses none.
  QComboBox* PresetBox = nullptr;
  SpotBoard* StringGrid1 = nullptr;
  QCheckBox* RandomFill = nullptr;
  // The group (A, B, ...) the next spots clicked go into, for a way ticket.
  QComboBox* SpotGroupBox = nullptr;
  // The bet of every way of 1, 2, ... groups, empty where those ways are not
  // played; and the region bet on instead of spots (item 0: none).
  QTableWidget* WaysGrid = nullptr;
  QComboBox* RegionBox = nullptr;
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

// The pieces the pages are built of, for pages in files of their own too.
// The widget, named for the tests and the screen readers.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}
QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, QRect place);
// A page whose content scrolls once the window is smaller than the
// content's minimum size: the content widget, on which the page's controls
// lie; SetScrolledContent hands it to its scroll area once they are built.
QWidget* AddScrolledContent(QWidget* page, const char* name, QScrollArea*& scroll);
void SetScrolledContent(QScrollArea* scroll, QWidget* content);
// A label of a page's figures or sentences at place: wrapped, selectable,
// and hidden until ShowText writes into it.
QLabel* AddTextLabel(QWidget* parent, const char* name, QRect place, bool bold);

// Writes text into a label of the pages' figures and sentences, which shows
// only while it has text: an empty one would leave a gap above the label
// after it, and be an object with no name that a screen reader moves to.
void ShowText(QLabel* label, const QString& text);

// Shows or hides the chart of the return against the jackpot meter; the
// Results page ends below the last chart shown.
void ShowJackpotChart(const Form1Controls& controls, bool shown);

}  // namespace quindo::ui
