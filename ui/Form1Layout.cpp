#include "ui/Form1Layout.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/PlayPage.h"
#include "engine/Presets.h"
#include "engine/SpotGroups.h"
#include "engine/Session.h"
#include "engine/SessionSimulation.h"
#include "ui/Accessibility.h"
#include "ui/CatchChart.h"
#include "ui/Fonts.h"
#include "ui/Growth.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/LinkLabel.h"
#include "ui/MeterChart.h"
#include "ui/SessionCharts.h"
#include "ui/SpotBoard.h"
#include "ui/Texts.h"
#include "ui/ThemeColours.h"

namespace quindo::ui {

namespace {

constexpr int kPayoutGridColumns = 6;
constexpr int kPayoutGridColumnWidth = 100;
constexpr int kIntervalColumnWidth = 70;
constexpr int kRowHeight = 24;
// The payout grid shows a 10-spot table whole below its header: catches 0
// to 10 and the total.
constexpr int kPayoutGridRows = 12;
// Above the grid, under its label: the line of the variants, two lines high.
constexpr int kVariantTop = 16;
constexpr int kVariantHeight = 28;
constexpr int kPayoutGridTop = kVariantTop + kVariantHeight + 2;
// Under the summary, the note on the rows of catches that cannot occur and
// the totals that count them: three lines.
constexpr int kNoteHeight = 42;
// The Results page's content: the interval grid beside the payout grid and
// the chart below the log need this width; its height follows the last
// chart shown.
constexpr int kResultsContentWidth = 820;
constexpr int kResultsBottomMargin = 16;
// The Sessions page: the session's fields and the buttons in three rows, the
// grid of figures under them with a row per figure, the charts below.
constexpr int kSessionFieldWidth = 104;
// With a win goal and a stop-loss.
constexpr int kSessionFigureRows = 14;
constexpr std::array<int, 4> kSessionGridColumns = {290, 120, 120, 230};
constexpr int kSessionChartWidth = 380;
constexpr int kSessionChartHeight = 300;
// The Play page's content: its controls end at 737, 521 (the Stop button).
constexpr QSize kPlayContentSize(753, 529);
// Room around the introduction's text box on its panel.
constexpr int kIntroductionLeft = 24;
constexpr int kIntroductionTop = 16;
constexpr int kFooterHeight = 20;

// The label is sized for the font it has at this moment. A caller that gives it another font
// afterwards has to call adjustSize again, as BuildPlayPage does for its bold labels; otherwise
// the text may be cut off.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = Named(new QLabel(text, parent), name);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// Range and first value come from the engine's description of the box, not from numbers kept here.
// The value is set before the window connects its handlers, so it does not count as a change by
// the user.
IntSpinBox* AddSpinBox(QWidget* parent, const char* name, SpinBox box, int left, int top) {
  auto* spin = Named(new IntSpinBox(RangeOf(box), parent), name);
  spin->setValue(InitialValueOf(box));
  spin->setGeometry(left, top, 49, 26);
  return spin;
}

// Changes one role in a copy of the widget's palette and leaves the other colours alone. It serves
// for text colours too: the Stop button passes ButtonText and the footer WindowText.
void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// Takes the untranslated source text and looks it up in the context "Texts". The place may be
// empty when the size depends on the text, as for Memo3, whose geometry is set after measuring.
QPlainTextEdit* AddFixedText(QWidget* parent, const char* name, const char* text, QRect place) {
  auto* memo = Named(new QPlainTextEdit(parent), name);
  memo->setGeometry(place);
  memo->setPlainText(QCoreApplication::translate("Texts", text));
  return memo;
}

// The size at which a plain text box shows each line of its text as one
// line, every line in view: the introduction's lines are broken by hand.
QSize FittedTextSize(const QPlainTextEdit* memo) {
  // A plain text edit's document uses this layout class, so the cast succeeds.
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
  const QFontMetricsF metrics(memo->font());
  qreal widest = 0;
  int height = 0;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    widest = std::max(widest, metrics.horizontalAdvance(block.text()));
    // The box scrolls by whole pixels of each block's height.
    height += static_cast<int>(layout->blockBoundingRect(block).height());
  }
  // The document's margin and the frame lie on both sides. For Memo3 that is 2 * (2 + 0) = 4
  // pixels.
  const qreal margins = 2 * (memo->document()->documentMargin() + memo->frameWidth());
  // The width is rounded up and gets room for the text cursor and 2 spare pixels: a widest line of
  // 400.3 with margins of 4 and a cursor 1 pixel wide gives 405 + 1 + 2 = 408.
  return {static_cast<int>(std::ceil(widest + margins)) + memo->cursorWidth() + 2,
          height + static_cast<int>(std::ceil(margins)) + 2};
}

// text with each whole amount written as "$25,000" or "$1" (the English
// form, which the translations keep) in the locale's money format.
QString WithLocaleMoney(const QString& text, const FormatSettings& format) {
  static const QRegularExpression amount(QStringLiteral(R"(\$(\d{1,3}(?:,\d{3})*)(?![\d,.]*\d))"));
  FormatSettings whole = format;
  whole.CurrencyDecimals = 0;
  QString shown;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : amount.globalMatch(text)) {
    const QString digits = match.captured(1).remove(QLatin1Char(','));
    shown += text.mid(done, match.capturedStart() - done) +
             QString::fromStdString(FormatMoney(static_cast<extended>(digits.toLongLong()), whole));
    done = match.capturedEnd();
  }
  return shown + text.mid(done);
}

void BuildIntroductionPage(Form1Controls& c, const FormatSettings& format) {
  QScrollArea* scroll = nullptr;
  c.Panel1 = Named(AddScrolledContent(c.TabSheet1, "IntroductionScroll", scroll), "Panel1");
  // Its paper and the text's colours: ApplyThemeColours.
  c.Panel1->setAutoFillBackground(true);

  c.Memo3 = AddFixedText(c.Panel1, "Memo3", kIntroductionText, {});
  c.Memo3->setPlainText(WithLocaleMoney(c.Memo3->toPlainText(), format));
  c.Memo3->setFrameShape(QFrame::NoFrame);
  c.Memo3->document()->setDocumentMargin(2);
  c.Memo3->setFont(UiFont(Face::Arial, 16, false));
  c.Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The box is as large as its text, which the page scrolls; its own bars
  // would only take room from it.
  c.Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  c.Memo3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QSize text = FittedTextSize(c.Memo3);
  c.Memo3->setGeometry(kIntroductionLeft, kIntroductionTop, text.width(), text.height());
  c.Panel1->setMinimumSize(kIntroductionLeft + text.width() + kIntroductionLeft,
                           kIntroductionTop + text.height() + kIntroductionTop);
  scroll->setWidget(c.Panel1);
}

// An item of "Games to play" with its digits grouped as the locale groups
// them ("100.000" in German); "1000" stays as it is.
QString GamesToPlayCaption(const GamesToPlayItem& item, const FormatSettings& format) {
  return QString::fromLatin1(item.Caption)
      .replace(QLatin1Char(','), QString::fromStdString(format.ThousandsSeparator));
}

void BuildGamesGroup(Form1Controls& c, QWidget* page, const FormatSettings& format) {
  c.NbrgamesGrp = Named(new QGroupBox(QCoreApplication::translate("Form1", "Games to play"), page), "NbrgamesGrp");
  c.NbrgamesGrp->setGeometry(16, 352, 385, 89);
  c.NbrgamesItems = new QButtonGroup(c.NbrgamesGrp);
  // Four columns filled top to bottom, two items each.
  constexpr int kPerColumn = 2;
  constexpr int kColumnWidth = 93;
  constexpr int kItemHeight = 30;
  for (int i = 0; i < static_cast<int>(kGamesToPlayItems.size()); ++i) {
    auto* item = new QRadioButton(
        GamesToPlayCaption(kGamesToPlayItems[static_cast<std::size_t>(i)], format), c.NbrgamesGrp);
    item->setObjectName(QStringLiteral("NbrgamesItem%1").arg(i));
    item->setGeometry(8 + (i / kPerColumn) * kColumnWidth, 22 + (i % kPerColumn) * kItemHeight,
                      kColumnWidth - 4, 24);
    c.NbrgamesItems->addButton(item, i);
  }
  // Tab enters the group at its chosen item; the arrow keys move within it.
  QObject::connect(c.NbrgamesItems, &QButtonGroup::buttonToggled, c.NbrgamesGrp,
                   [](QAbstractButton* item, bool checked) {
                     item->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
                   });
  for (QAbstractButton* item : c.NbrgamesItems->buttons()) item->setFocusPolicy(Qt::ClickFocus);
  c.NbrgamesItems->button(kDefaultGamesToPlayItem)->setChecked(true);
}

void SetPlayTabOrder(const Form1Controls& c) {
  const std::array<QWidget*, 15> order = {c.StringGrid1, c.Play1Btn,     c.ClearBtn,
                                          c.RandomFill,  c.SpotGroupBox, c.WaysGrid, c.RegionBox, c.PoolEdit,     c.DrawEdit,
                                          c.SpotEdit,    c.StopBtn,      c.KenoSetupBtn,
                                          c.LotomaniaSetupBtn, c.PresetBox, c.GamesPerSpots};
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  QWidget* previous = order.back();
  for (QAbstractButton* item : c.NbrgamesItems->buttons()) {
    QWidget::setTabOrder(previous, item);
    previous = item;
  }
}

QTableWidget* AddFixedGrid(QWidget* parent, const char* name, const QStringList& header,
                           int columnWidth, QRect place);

// The ticket's controls under the board: "Next spots go into group" A, B,
// ... for the groups of a way ticket, the bets of its ways and the region
// bet.
void BuildTicketControls(Form1Controls& c, QWidget* page) {
  QLabel* group = AddLabel(page, "SpotGroupLbl", QCoreApplication::translate("Form1", "Next spots go into group"), 480, 340);
  group->setFont(UiFont(Face::MsSansSerif, 11, true));
  group->adjustSize();
  c.SpotGroupBox = Named(new QComboBox(page), "SpotGroupBox");
  for (std::int32_t g = 0; g < kMaxSpotGroups; ++g) c.SpotGroupBox->addItem(QString::fromStdString(GroupLetter(g)));
  c.SpotGroupBox->setGeometry(480 + group->width() + 8, 336, 48, 22);

  QLabel* ways = AddLabel(page, "WaysLbl", QCoreApplication::translate("Form1", "Bet a way, by the groups in a way"), 480, 366);
  ways->setFont(UiFont(Face::MsSansSerif, 11, true));
  ways->adjustSize();
  QStringList header;
  for (int k = 1; k <= kTicketWayColumns; ++k) header.append(QString::number(k));
  c.WaysGrid = AddFixedGrid(page, "WaysGrid", header, 36, {480, 382, 36 * kTicketWayColumns + 4, 2 * kRowHeight + 4});
  c.WaysGrid->setRowCount(1);
  // A cell is edited, not selected: a click or a key starts its editor.
  c.WaysGrid->setSelectionMode(QAbstractItemView::NoSelection);
  c.WaysGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
  c.WaysGrid->setTabKeyNavigation(false);
  c.WaysGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  c.WaysGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int k = 0; k < kTicketWayColumns; ++k) {
    auto* bet = new QTableWidgetItem;
    bet->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    c.WaysGrid->setItem(0, k, bet);
  }

  QLabel* region = AddLabel(page, "RegionLbl", QCoreApplication::translate("Form1", "Region bet"), 480, 446);
  region->setFont(UiFont(Face::MsSansSerif, 11, true));
  region->adjustSize();
  c.RegionBox = Named(new QComboBox(page), "RegionBox");
  c.RegionBox->addItems({QCoreApplication::translate("Form1", "None: the spots"), QCoreApplication::translate("Form1", "Top half"),
                         QCoreApplication::translate("Form1", "Bottom half"), QCoreApplication::translate("Form1", "Left half"),
                         QCoreApplication::translate("Form1", "Right half"), QCoreApplication::translate("Form1", "Edge"),
                         QCoreApplication::translate("Form1", "Odd numbers"), QCoreApplication::translate("Form1", "Even numbers")});
  // As wide as its longest entry in the window's language.
  c.RegionBox->setGeometry(480 + region->width() + 8, 442, std::max(140, c.RegionBox->sizeHint().width()), 22);
}

void BuildPlayPage(Form1Controls& c, const FormatSettings& format) {
  QScrollArea* scroll = nullptr;
  QWidget* page = Named(AddScrolledContent(c.TabSheet2, "PlayScroll", scroll), "PlayContent");
  page->setMinimumSize(kPlayContentSize);
  AddLabel(page, "Label3", QCoreApplication::translate("Form1", "Size of number pool"), 40, 40);
  c.PoolEdit = AddSpinBox(page, "PoolEdit", SpinBox::PoolEdit, 192, 35);
  AddLabel(page, "Label6", QCoreApplication::translate("Form1", "Size of computer draw"), 24, 72);
  c.DrawEdit = AddSpinBox(page, "DrawEdit", SpinBox::DrawEdit, 192, 67);
  AddLabel(page, "Label7", QCoreApplication::translate("Form1", "Number of player Spots"), 16, 104);
  c.SpotEdit = AddSpinBox(page, "SpotEdit", SpinBox::SpotEdit, 192, 99);
  c.KenoSetupBtn = AddButton(page, "KenoSetupBtn", QCoreApplication::translate("Form1", "Setup default keno (80,20,10)"),
                             {16, 144, 297, 25});
  c.LotomaniaSetupBtn =
      AddButton(page, "LotomaniaSetupBtn", QCoreApplication::translate("Form1", "Setup Brazilian Lotomania (100,50,20)"),
                {16, 184, 297, 25});
  c.PresetBox = Named(new QComboBox(page), "PresetBox");
  c.PresetBox->addItem(QCoreApplication::translate("Form1", "Other presets..."));
  for (const Preset& preset : Presets()) {
    c.PresetBox->addItem(QCoreApplication::translate("Form1", "%1 (%2,%3,%4)")
                             .arg(QString::fromUtf8(preset.Title.data(), static_cast<qsizetype>(preset.Title.size())))
                             .arg(preset.Setup.Pool)
                             .arg(preset.Setup.Draw)
                             .arg(preset.Setup.Spots));
  }
  c.PresetBox->setGeometry(16, 224, 297, 25);

  QLabel* hint =
      AddLabel(page, "Label2", QCoreApplication::translate("Form1", "Click cells below to select or deselect spots"), 480,
               32);
  hint->setFont(UiFont(Face::MsSansSerif, 11, true));
  hint->adjustSize();
  c.StringGrid1 = Named(new SpotBoard(page), "StringGrid1");
  c.StringGrid1->setGeometry(480, 48, 257, 257);
  c.StringGrid1->setFont(UiFont(Face::MsSansSerif, 11, false));
  c.RandomFill =
      Named(new QCheckBox(QCoreApplication::translate("Form1", "Fill missing selected spots randomly"), page), "RandomFill");
  c.RandomFill->setGeometry(480, 312, 249, 17);
  c.RandomFill->setFont(UiFont(Face::MsSansSerif, 11, true));
  c.RandomFill->setChecked(kRandomFillInitially);
  BuildTicketControls(c, page);

  QLabel* perSpots = AddLabel(page, "Label1", QCoreApplication::translate("Form1", "Games to play per set of Spots"), 16, 301);
  perSpots->setFont(UiFont(Face::Arial, 13, true));
  perSpots->adjustSize();
  c.GamesPerSpots = AddSpinBox(page, "GamesPerSpots", SpinBox::GamesPerSpots, 216, 296);
  BuildGamesGroup(c, page, format);
  c.Play1Btn = AddButton(page, "Play1Btn", QCoreApplication::translate("Form1", "Play games"), {16, 448, 177, 25});
  c.ClearBtn = AddButton(page, "ClearBtn", QCoreApplication::translate("Form1", "Clear Stats"), {16, 488, 177, 25});

  c.StopBtn = AddButton(page, "StopBtn", QCoreApplication::translate("Form1", "Stop"), {8, 280, 401, 241});
  c.StopBtn->setFont(UiFont(Face::Arial, 19, true));
  SetBackground(c.StopBtn, QPalette::ButtonText, Qt::red);
  c.StopBtn->hide();
  for (IntSpinBox* box : {c.PoolEdit, c.DrawEdit, c.SpotEdit}) {
    // A typed value is taken over once typing is done (Enter, leaving the
    // box, a step), not at every keystroke: "40" does not pass through "4".
    box->setKeyboardTracking(false);
  }
  SetPlayTabOrder(c);
  SetScrolledContent(scroll, page);
}

// A read-only grid with the payout grid's look: a header row, fixed rows
// and columns, no row header.
QTableWidget* AddFixedGrid(QWidget* parent, const char* name, const QStringList& header,
                           int columnWidth, QRect place) {
  // The grid starts without rows, and the number of columns follows from the header, so a caller
  // with blank captions still passes one string per column.
  auto* grid = Named(new QTableWidget(0, static_cast<int>(header.size()), parent), name);
  grid->setGeometry(place);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  // Fixed sections cannot be dragged to another size, so the heights and widths that the callers
  // work out from the row and column sizes stay right.
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  QHeaderView* top = grid->horizontalHeader();
  top->setSectionResizeMode(QHeaderView::Fixed);
  top->setDefaultSectionSize(columnWidth);
  top->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The header is as high as a row, which lets the callers count it as one more row in their
  // height.
  top->setFixedHeight(kRowHeight);
  top->setHighlightSections(false);
  for (int col = 0; col < header.size(); ++col) {
    // The table takes ownership of the item.
    grid->setHorizontalHeaderItem(col, new QTableWidgetItem(header[col]));
  }
  return grid;
}

void BuildPayoutGrid(Form1Controls& c) {
  c.Payoutgrid = AddFixedGrid(c.ResultsContent, "Payoutgrid", QStringList(kPayoutGridColumns, QString()),
                              kPayoutGridColumnWidth, {});
  // The height needs the frame width, which is known only once the grid exists, so the grid is
  // made with an empty place first. One header and 12 rows give 24 * 13 = 312, and a frame 1 pixel
  // wide makes it 314.
  const int height = kRowHeight * (1 + kPayoutGridRows) + 2 * c.Payoutgrid->frameWidth();
  c.Payoutgrid->setGeometry(40, kPayoutGridTop, 633, height);
  c.Payoutgrid->setSelectionMode(QAbstractItemView::SingleSelection);
}

// The interval grid has no scroll bar of its own: it follows the payout
// grid, and scrolling over it scrolls both.
void BuildIntervalGrid(Form1Controls& c) {
  AddLabel(c.ResultsContent, "IntervalLbl", QCoreApplication::translate("Form1", "95% interval"), 678, kPayoutGridTop - 16);
  // Needs the payout grid in its final place, because it copies that grid's height. From 678,
  // which is 5 pixels right of the payout grid, two columns of 70 and 2 pixels for the frame end
  // at 820, the full content width.
  c.IntervalGrid = AddFixedGrid(c.ResultsContent, "IntervalGrid",
                                {QCoreApplication::translate("Form1", "Low"), QCoreApplication::translate("Form1", "High")}, kIntervalColumnWidth,
                                {678, kPayoutGridTop, 2 * kIntervalColumnWidth + 2,
                                 c.Payoutgrid->height()});
  c.IntervalGrid->setFont(UiFont(Face::MsSansSerif, 11, false));
  c.IntervalGrid->setSelectionMode(QAbstractItemView::NoSelection);
  c.IntervalGrid->setFocusPolicy(Qt::NoFocus);
  c.IntervalGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  c.IntervalGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QScrollBar* payouts = c.Payoutgrid->verticalScrollBar();
  QScrollBar* intervals = c.IntervalGrid->verticalScrollBar();
  // The two connections do not chase each other, since setValue sends no signal for a value the
  // bar already has: payouts moving to 3 sets intervals to 3, which sets payouts to 3 again, and
  // there it ends. Rows stay level as long as both grids have the same height, row height and
  // number of rows.
  QObject::connect(payouts, &QScrollBar::valueChanged, intervals, &QScrollBar::setValue);
  QObject::connect(intervals, &QScrollBar::valueChanged, payouts, &QScrollBar::setValue);
}

// The summary, the observed return and the note under the payout grid,
// from top down; returns their bottom.
int BuildSummary(Form1Controls& c, int top) {
  QWidget* content = c.ResultsContent;
  c.SummaryLbl = AddTextLabel(content, "SummaryLbl", {40, top, 548, 34}, false);
  c.ExportBtn = AddButton(content, "ExportBtn", QCoreApplication::translate("Form1", "Export..."), {598, top + 3, 75, 25});
  c.ObservedReturnLbl = AddTextLabel(content, "ObservedReturnLbl", {40, top + 34, 673, 18}, false);
  c.GridNoteLbl = AddTextLabel(content, "GridNoteLbl", {40, top + 52, 673, kNoteHeight}, false);
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to return the first free
  // one. With top at 100 the note covers 152 to 179 and the result is 180.
  return c.GridNoteLbl->geometry().bottom() + 1;
}

// The test of the run and the chart under the log, from top down; returns
// their bottom.
int BuildAnalysis(Form1Controls& c, int top) {
  QWidget* content = c.ResultsContent;
  AddLabel(content, "FitLbl", QCoreApplication::translate("Form1", "The run against the odds"), 40, top);
  // The test's figures, where there are any, and its sentence follow the
  // heading one below the other.
  auto* fit = Named(new QWidget(content), "FitBox");
  fit->setGeometry(40, top + 18, 673, 58);
  auto* lines = new QVBoxLayout(fit);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(2);
  c.FitTestLbl = AddTextLabel(fit, "FitTestLbl", {}, false);
  c.VerdictLbl = AddTextLabel(fit, "VerdictLbl", {}, true);
  lines->addWidget(c.FitTestLbl);
  lines->addWidget(c.VerdictLbl);
  lines->addStretch();
  AddLabel(content, "ChartLbl", QCoreApplication::translate("Form1", "Distribution of catches"), 40, top + 80);
  c.Chart = Named(new CatchChart(content), "Chart");
  c.Chart->setGeometry(40, top + 96, 673, 300);
  const int meterTop = c.Chart->geometry().bottom() + 9;
  c.JackpotChartLbl = AddLabel(content, "JackpotChartLbl",
                             QCoreApplication::translate("Form1", "Return against the jackpot meter"), 40, meterTop);
  c.JackpotChart = Named(new MeterChart(content), "JackpotChart");
  c.JackpotChart->setGeometry(40, meterTop + 16, 673, 240);
  return c.JackpotChart->geometry().bottom() + 1;
}

void BuildResultsPage(Form1Controls& c) {
  c.ResultsContent = Named(AddScrolledContent(c.ResultsSheet, "ResultsScroll", c.ResultsScroll),
                           "ResultsContent");
  c.PayoutTableLbl = AddLabel(c.ResultsContent, "PayoutTableLbl", QCoreApplication::translate("Form1", "Payout table"), 40, 0);
  c.VariantLbl = AddTextLabel(c.ResultsContent, "VariantLbl", {40, kVariantTop, 673, kVariantHeight}, true);
  BuildPayoutGrid(c);
  const int logTop = BuildSummary(c, c.Payoutgrid->geometry().bottom() + 4) + 6;
  AddLabel(c.ResultsContent, "Label8", QCoreApplication::translate("Form1", "Detail & Summary results"), 40, logTop);
  c.Memo1 = Named(new LinesEdit(c.ResultsContent), "Memo1");
  c.Memo1->setGeometry(40, logTop + 16, 673, 137);
  c.Memo1->setFont(UiFont(Face::MsSansSerif, 11, false));
  c.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The status block is rewritten at every progress point of a run; an undo
  // history of those writes would only grow.
  c.Memo1->setUndoRedoEnabled(false);
  BuildIntervalGrid(c);
  BuildAnalysis(c, c.Memo1->geometry().bottom() + 16);
  c.ResultsContent->setMinimumWidth(kResultsContentWidth);
  ShowJackpotChart(c, false);
  // A larger window widens the grid, the log and the charts, and makes the
  // grid (with the intervals beside it), the log and the chart taller.
  new GrowingContent(c.ResultsContent, {{c.Payoutgrid, 1, 0.3, true},
                                        {c.IntervalGrid, 0, 0.3},
                                        {c.Memo1, 1, 0.4},
                                        {c.Chart, 1, 0.3},
                                        {c.JackpotChart, 1, 0}});
  SetScrolledContent(c.ResultsScroll, c.ResultsContent);
}

QSpinBox* AddCountBox(QWidget* parent, const char* name, int most, int value, QPoint at) {
  auto* box = Named(new QSpinBox(parent), name);
  // The range comes before the value, because a value is forced into the range that holds when it
  // is set: with the default range of 0 to 99, setting 1000 first would leave 99. Starting at 1
  // rules out a count of zero.
  box->setRange(1, most);
  box->setValue(value);
  box->setGeometry(at.x(), at.y(), kSessionFieldWidth, 26);
  return box;
}

// A plain line edit without a validator takes whatever is typed, so the code that reads the amount
// has to parse and check it.
QLineEdit* AddMoneyEdit(QWidget* parent, const char* name, QPoint at) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setGeometry(at.x(), at.y(), kSessionFieldWidth, 26);
  return edit;
}

// The session's fields, the option of the simulation and the buttons;
// returns their bottom.
int BuildSessionSetup(Form1Controls& c) {
  QWidget* content = c.SessionsContent;
  AddLabel(content, "BankrollLbl", QCoreApplication::translate("Form1", "Bankroll"), 16, 21);
  c.BankrollEdit = AddMoneyEdit(content, "BankrollEdit", {120, 16});
  AddLabel(content, "BetLbl", QCoreApplication::translate("Form1", "Bet per game"), 16, 53);
  c.BetEdit = AddMoneyEdit(content, "BetEdit", {120, 48});
  AddLabel(content, "SessionGamesLbl", QCoreApplication::translate("Form1", "Games per session"), 248, 21);
  c.SessionGamesEdit = AddCountBox(content, "SessionGamesEdit", static_cast<int>(kMaxSessionGames),
                                   static_cast<int>(SessionSetup{}.Games), {412, 16});
  AddLabel(content, "SessionCountLbl", QCoreApplication::translate("Form1", "Sessions to simulate"), 248, 53);
  c.SessionCountEdit = AddCountBox(content, "SessionCountEdit", static_cast<int>(kMaxSessions),
                                   static_cast<int>(kDefaultSessions), {412, 48});
  c.AnalyseBtn = AddButton(content, "AnalyseBtn", QCoreApplication::translate("Form1", "Analyse"), {532, 16, 128, 25});
  c.SessionStopBtn = AddButton(content, "SessionStopBtn", QCoreApplication::translate("Form1", "Stop"), {668, 16, 110, 25});
  c.SessionStopBtn->setEnabled(false);
  c.SimulateBtn =
      AddButton(content, "SimulateBtn", QCoreApplication::translate("Form1", "Simulate sessions"), {532, 48, 128, 25});
  c.SessionExportBtn =
      AddButton(content, "SessionExportBtn", QCoreApplication::translate("Form1", "Export..."), {668, 48, 110, 25});
  c.SessionRandomSpots = Named(
      new QCheckBox(QCoreApplication::translate("Form1", "New random spots for each simulated session (else the spots of Play)"),
                    content),
      "SessionRandomSpots");
  AddLabel(content, "WinGoalLbl", QCoreApplication::translate("Form1", "Win goal"), 16, 85);
  c.WinGoalEdit = AddMoneyEdit(content, "WinGoalEdit", {120, 80});
  AddLabel(content, "StopLossLbl", QCoreApplication::translate("Form1", "Stop-loss"), 248, 85);
  c.StopLossEdit = AddMoneyEdit(content, "StopLossEdit", {412, 80});
  AddLabel(content, "RuinTargetLbl", QCoreApplication::translate("Form1", "Bankroll for a risk of ruin of"), 16, 117);
  c.RuinTargetEdit = Named(new QLineEdit(content), "RuinTargetEdit");
  c.RuinTargetEdit->setGeometry(248, 112, 64, 26);
  c.FindBankrollBtn =
      AddButton(content, "FindBankrollBtn", QCoreApplication::translate("Form1", "Find"), {320, 112, 84, 25});
  c.BankrollNeededLbl = AddTextLabel(content, "BankrollNeededLbl", {412, 112, 366, 26}, false);
  c.SessionRandomSpots->setGeometry(16, 146, 520, 20);
  c.SessionRandomSpots->setFont(UiFont(Face::MsSansSerif, 11, true));
  return c.SessionRandomSpots->geometry().bottom() + 1;
}

void BuildSessionGrid(Form1Controls& c, int top) {
  const QStringList header = {QCoreApplication::translate("Form1", "Figure"), QCoreApplication::translate("Form1", "Exact"),
                              QCoreApplication::translate("Form1", "Simulated"), QCoreApplication::translate("Form1", "95% interval")};
  // The second column's width serves as the default here, and the loop below then gives each
  // column its own.
  c.SessionGrid = AddFixedGrid(c.SessionsContent, "SessionGrid", header, kSessionGridColumns[1], {});
  // The width is the sum of the columns and both sides of the frame, 760 + 2 = 762 for a frame 1
  // pixel wide. From 16 the grid then ends at 778, in line with the buttons above it, which end at
  // 668 + 110.
  int width = 2 * c.SessionGrid->frameWidth();
  for (int col = 0; col < static_cast<int>(kSessionGridColumns.size()); ++col) {
    c.SessionGrid->setColumnWidth(col, kSessionGridColumns[static_cast<std::size_t>(col)]);
    width += kSessionGridColumns[static_cast<std::size_t>(col)];
  }
  const int height = kRowHeight * (1 + kSessionFigureRows) + 2 * c.SessionGrid->frameWidth();
  c.SessionGrid->setGeometry(16, top, width, height);
  c.SessionGrid->setFont(UiFont(Face::MsSansSerif, 11, false));
  c.SessionGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  // The columns fill the width exactly. A horizontal bar, which would appear if a vertical one
  // took some of that width, would cover part of the rows.
  c.SessionGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The charts side by side, the law's mass beyond its chart under it;
// returns their bottom.
int BuildSessionCharts(Form1Controls& c, int top) {
  QWidget* content = c.SessionsContent;
  // 16 + 380 + 16 = 412 is the left edge of the second chart and its label.
  const int right = 16 + kSessionChartWidth + 16;
  AddLabel(content, "FinalChartLbl", QCoreApplication::translate("Form1", "Final bankroll"), 16, top);
  c.FinalChart = Named(new BankrollChart(content), "FinalChart");
  c.FinalChart->setGeometry(16, top + 16, kSessionChartWidth, kSessionChartHeight);
  c.FinalAboveLbl = AddTextLabel(content, "FinalAboveLbl",
                                 {16, c.FinalChart->geometry().bottom() + 4, kSessionChartWidth, 28}, false);
  AddLabel(content, "SurvivalLbl", QCoreApplication::translate("Form1", "Still playing after each game"), right, top);
  c.SurvivalCurve = Named(new SurvivalChart(content), "SurvivalCurve");
  c.SurvivalCurve->setGeometry(right, top + 16, kSessionChartWidth, kSessionChartHeight);
  // Both charts end at the same height and only the left one has a text below it, so that label is
  // the lowest part of the page.
  return c.FinalAboveLbl->geometry().bottom() + 1;
}

void BuildSessionsPage(Form1Controls& c) {
  c.SessionsContent = Named(AddScrolledContent(c.SessionsSheet, "SessionsScroll", c.SessionsScroll),
                            "SessionsContent");
  BuildSessionGrid(c, BuildSessionSetup(c) + 6);
  const QRect grid = c.SessionGrid->geometry();
  c.AgreementLbl = AddTextLabel(c.SessionsContent, "AgreementLbl",
                                {16, grid.bottom() + 6, grid.width(), 44}, true);
  const int bottom = BuildSessionCharts(c, c.AgreementLbl->geometry().bottom() + 8);
  c.SessionsContent->setMinimumSize(kResultsContentWidth, bottom + 16);
  // The charts share a larger window's room.
  new GrowingContent(c.SessionsContent, {{c.FinalChart, 0.5, 1},
                                         {c.FinalAboveLbl, 0.5, 0},
                                         {c.SurvivalCurve, 0.5, 1}});
  SetScrolledContent(c.SessionsScroll, c.SessionsContent);
}

// Where the window's money differs from the pay table text's, the note that
// the text's "$" is the locale's currency.
void AddPayTableMoneyNote(QPlainTextEdit* explanation, const FormatSettings& format) {
  constexpr extended kExample = 1.5L;
  const std::string shown = FormatMoney(kExample, format);
  const std::string written = FormatPayTableMoney(kExample);
  if (shown == written) return;
  explanation->appendPlainText(
      QLatin1Char('\n') +
      QCoreApplication::translate("Texts", "The $ of a pay table stands for the currency of your locale: %1 is shown as %2.")
          .arg(QString::fromStdString(written), QString::fromStdString(shown)));
}

void BuildPayTablePage(Form1Controls& c, const FormatSettings& format) {
  QScrollArea* scroll = nullptr;
  QWidget* content =
      Named(AddScrolledContent(c.PayTableSheet, "PayTableScroll", scroll), "PayTableContent");
  auto* group = Named(new QGroupBox(QCoreApplication::translate("Form1", "Payout Table"), content), "GroupBox1");
  group->setGeometry(40, 32, 737, 449);
  content->setMinimumSize(group->geometry().right() + 17, group->geometry().bottom() + 17);
  c.Memo2 = AddFixedText(group, "Memo2", kPayTableExplanation, {24, 40, 345, 369});
  AddPayTableMoneyNote(c.Memo2, format);
  c.Memo2->setReadOnly(true);
  c.LoadBtn = AddButton(group, "LoadBtn", QCoreApplication::translate("Form1", "Load... "), {384, 40, 105, 25});
  c.SaveBtn = AddButton(group, "SaveBtn", QCoreApplication::translate("Form1", "Save"), {384, 72, 105, 25});
  c.SaveAsBtn = AddButton(group, "SaveAsBtn", QCoreApplication::translate("Form1", "Save as..."), {384, 112, 105, 25});
  c.UseBtn = AddButton(group, "UseBtn", QCoreApplication::translate("Form1", "Use these payouts"), {384, 152, 105, 25});
  c.UseBtn->resize(std::max(c.UseBtn->width(), c.UseBtn->sizeHint().width()), c.UseBtn->height());
  // Names the file Save writes; hidden until there is one. It lies on the
  // page above the group, which would otherwise lend an empty label its
  // title as the name a screen reader reads.
  const QPoint fileLbl = group->geometry().topLeft() + QPoint(520, 32);
  c.FileLbl = AddLabel(content, "FileLbl", QString(), fileLbl.x(), fileLbl.y());
  c.FileLbl->setFont(UiFont(Face::MsSansSerif, 16, true));
  c.FileLbl->adjustSize();
  c.FileLbl->hide();
  c.Payoutfile = Named(new LinesEdit(group), "Payoutfile");
  c.Payoutfile->setGeometry(520, 56, 185, 341);
  c.Payoutfile->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // A line of the text is a record: long comments scroll rather than wrap.
  c.Payoutfile->setLineWrapMode(QPlainTextEdit::NoWrap);
  c.EditedLbl = AddTextLabel(group, "EditedLbl", {520, 401, 201, 40}, true);
  c.EditedLbl->setText(
      QCoreApplication::translate("Form1", "Edited: press Use these payouts, or save and load the file"));
  c.EditedLbl->hide();
  SetScrolledContent(scroll, content);
}

void BuildFooter(Form1Controls& c, QWidget* parent) {
  c.StaticText1 = Named(new LinkLabel(parent), "StaticText1");
  c.StaticText1->setText(
      QCoreApplication::translate("Form1", "Quindo V2.0 \u2013 a keno and LotoMania simulator. Click here for the user guide."));
  c.StaticText1->setAlignment(Qt::AlignCenter);
  c.StaticText1->setFixedHeight(kFooterHeight);
  QFont font = UiFont(Face::MsSansSerif, 13, false);
  font.setUnderline(true);
  c.StaticText1->setFont(font);
  c.StaticText1->setCursor(Qt::PointingHandCursor);
}

void BuildStatusBar(Form1Controls& c, QMainWindow& form) {
  c.RunProgress = Named(new QProgressBar(&form), "RunProgress");
  // A thousand steps let the bar move by a tenth of a percent. ProgressPoint scales to the bar's
  // maximum, so this range can change without a change there.
  c.RunProgress->setRange(0, 1000);
  // Empty until a run starts.
  c.RunProgress->reset();
  c.RunProgress->setFormat(QStringLiteral("%p%"));
  c.RunProgress->setMaximumWidth(240);
  // A permanent widget is not covered by the temporary messages of a status bar.
  form.statusBar()->addPermanentWidget(c.RunProgress);
  form.statusBar()->setSizeGripEnabled(true);
}

// The tabs stand in the order of the calls, since addTab appends the page behind the earlier ones.
QWidget* AddPage(QTabWidget* pages, const char* name, const QString& caption) {
  auto* page = Named(new QWidget(pages), name);
  pages->addTab(page, caption);
  return page;
}

}  // namespace

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* button = Named(new QPushButton(text, parent), name);
  button->setGeometry(place);
  return button;
}

// A page whose content scrolls once the window is smaller than the
// content's minimum size: the content widget, on which the page's controls
// lie.
QWidget* AddScrolledContent(QWidget* page, const char* name, QScrollArea*& scroll) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  scroll = Named(new QScrollArea(page), name);
  scroll->setFrameShape(QFrame::NoFrame);
  // The content grows with the view but does not shrink below its minimum size. It has no layout
  // to supply one, so each page builder has to set it; without it the content would shrink with
  // the window and the controls would be cut off instead of scrolled.
  scroll->setWidgetResizable(true);
  layout->addWidget(scroll);
  // Made within the page so that its labels size themselves in the page's font.
  return new QWidget(scroll);
}

// Hands the content to its scroll area, keeping the look of the page below
// it (a scroll area fills its view and content with the window colour).
void SetScrolledContent(QScrollArea* scroll, QWidget* content) {
  // setWidget turns the content's background fill on, so the fill can be switched off only after
  // this call.
  scroll->setWidget(content);
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
}

QLabel* AddTextLabel(QWidget* parent, const char* name, QRect place, bool bold) {
  auto* label = Named(new QLabel(parent), name);
  label->setGeometry(place);
  label->setFont(UiFont(Face::MsSansSerif, 11, bold));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Empty until ShowText writes into it.
  label->hide();
  return label;
}

void ShowText(QLabel* label, const QString& text) {
  label->setText(text);
  label->setHidden(text.isEmpty());
}

void ShowJackpotChart(const Form1Controls& c, bool shown) {
  c.JackpotChartLbl->setVisible(shown);
  c.JackpotChart->setVisible(shown);
  const QWidget* last = shown ? static_cast<QWidget*>(c.JackpotChart) : c.Chart;
  c.ResultsContent->setMinimumHeight(GrowingContent::BaseGeometry(last).bottom() + 1 + kResultsBottomMargin);
  GrowingContent::Regrow(c.ResultsContent);
}

Form1Controls BuildForm1(QMainWindow& form, const FormatSettings& format) {
  InstallAccessibleInterfaces();
  form.setWindowTitle(QCoreApplication::translate("Form1", "Quindo V2.0"));
  form.setFont(UiFont(Face::MsSansSerif, 13, true));
  Form1Controls c;
  auto* client = new QWidget(&form);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  c.PageControl1 = Named(new QTabWidget(client), "PageControl1");
  // Clicking a tab takes the focus, so that leaving a page moves the focus
  // off it, as the pay table page's leave event needs.
  c.PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
  c.TabSheet1 = AddPage(c.PageControl1, "TabSheet1", QCoreApplication::translate("Form1", "Introduction"));
  c.TabSheet2 = AddPage(c.PageControl1, "TabSheet2", QCoreApplication::translate("Form1", "Play"));
  c.ResultsSheet = AddPage(c.PageControl1, "ResultsSheet", QCoreApplication::translate("Form1", "Results"));
  c.SessionsSheet = AddPage(c.PageControl1, "SessionsSheet", QCoreApplication::translate("Form1", "Sessions"));
  c.PayTableSheet = AddPage(c.PageControl1, "PayTableSheet", QCoreApplication::translate("Form1", "Payout table maintenance"));
  c.DrawsSheet = AddPage(c.PageControl1, "DrawsSheet", QCoreApplication::translate("Form1", "Draws"));
  c.CompareSheet = AddPage(c.PageControl1, "CompareSheet", QCoreApplication::translate("Form1", "Compare"));
  layout->addWidget(c.PageControl1, 1);
  BuildFooter(c, client);
  layout->addWidget(c.StaticText1);
  form.setCentralWidget(client);

  BuildIntroductionPage(c, format);
  BuildPlayPage(c, format);
  BuildResultsPage(c);
  BuildSessionsPage(c);
  BuildPayTablePage(c, format);
  BuildStatusBar(c, form);
  ApplyThemeColours(c);
  DescribeControls(c);
  return c;
}

}  // namespace quindo::ui
