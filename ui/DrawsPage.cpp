/*
 * Reads a history of draws, has it tested for one subject (game, ticket and payouts) and shows the
 * outcome in labels, a table and two charts. Open and OpenFile always read the file; Shown
 * compares the current subject with the one last shown and acts only on a difference. Both ways
 * meet in Take, which loads or reuses the draws, analyses them and then replaces path_, history_,
 * analysis_ and shown_. ShowAnalysis, ShowGrid and ShowTicket work from these members alone plus
 * the engine's number format, so they may run only after Take has filled them.
 */
#include "ui/DrawsPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <new>
#include <span>
#include <utility>

#include "Library/AtomicFile.h"
#include "engine/Analysis.h"
#include "engine/DrawSentences.h"
#include "engine/Escape.h"
#include "engine/KenoEngine.h"
#include "engine/Presets.h"
#include "paytable/DrawHistoryFile.h"
#include "paytable/PayTableText.h"
#include "ui/CatchChart.h"
#include "ui/DrawCountChart.h"
#include "ui/Form1Layout.h"

namespace quindo::ui {

namespace {

// Only marked for translation here; the lookup happens where the dialog is opened, in the same
// "Files" context.
constexpr const char* kOpenFilter =
    QT_TRANSLATE_NOOP("Files", "Draw histories (*.csv *.txt)|*.csv;*.txt|All files (*.*)|*.*");
constexpr const char* kExportFilter = QT_TRANSLATE_NOOP("Files", "CSV files (*.csv)|*.csv|All files (*.*)|*.*");
constexpr const char* kExportName = "quindo-draws.csv";
constexpr int kContentWidth = 820;
constexpr int kGridHeight = 260;
constexpr int kGridRowHeight = 22;
constexpr int kChartHeight = 300;

// Returns the widget in its own type, so that it can be created, named and stored in one
// expression. The object name is not translated, unlike the two accessible texts.
template <typename Widget>
Widget* Described(Widget* widget, const char* name, const QString& caption, const QString& description) {
  widget->setObjectName(name);
  widget->setAccessibleName(caption);
  widget->setAccessibleDescription(description);
  return widget;
}

// The label starts hidden, so that one without text takes no room in the layout. Its text can be
// selected with the mouse for copying.
QLabel* AddWrappedLabel(QVBoxLayout* layout, const char* name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setHidden(true);
  layout->addWidget(label);
  return label;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Build comes first because the connections need its widgets, and because adding the first item to
// an empty combo box changes its index, which would already call Shown. The connections end with
// handlers_, the last member declared and so the first destroyed, before anything the lambdas use.
DrawsPage::DrawsPage(QWidget* sheet, KenoEngine& engine) : engine_(engine) {
  Build(sheet);
  QObject::connect(openBtn_, &QPushButton::clicked, &handlers_, [this] { Open(); });
  QObject::connect(exportBtn_, &QPushButton::clicked, &handlers_, [this] { Export(); });
  QObject::connect(gameBox_, &QComboBox::currentIndexChanged, &handlers_, [this] { Shown(); });
}

void DrawsPage::Build(QWidget* sheet) {
  auto* sheetLayout = new QVBoxLayout(sheet);
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(sheet);
  scroll_->setObjectName("DrawsScroll");
  // Lets the content's height follow its layout as labels, table and charts are shown or hidden;
  // the width stays fixed.
  scroll_->setWidgetResizable(true);
  sheetLayout->addWidget(scroll_);
  content_ = new QWidget;
  content_->setObjectName("DrawsContent");
  content_->setFixedWidth(kContentWidth);
  auto* layout = new QVBoxLayout(content_);
  layout->setContentsMargins(16, 12, 16, 16);

  auto* row = new QHBoxLayout;
  auto* gameLbl = new QLabel(QCoreApplication::translate("Draws", "Game"));
  gameLbl->setObjectName("DrawsGameLbl");
  gameBox_ = Described(new QComboBox, "DrawsGameBox", QCoreApplication::translate("Draws", "Game"),
                       QCoreApplication::translate("Draws", "The game the draws are read for: the Play page's setup or a lottery's"));
  gameLbl->setBuddy(gameBox_);
  gameBox_->view()->setAccessibleName(QCoreApplication::translate("Draws", "Games"));
  gameBox_->view()->setAccessibleDescription(QCoreApplication::translate("Draws", "The games the draws can be read for"));
  // This item has to stay first and the presets have to follow in their own order: Game() takes
  // index 0 for the Play page and index i for preset i - 1.
  gameBox_->addItem(QCoreApplication::translate("Draws", "As on the Play page"));
  for (const Preset& preset : Presets()) {
    gameBox_->addItem(QCoreApplication::translate("Draws", "%1 (%2 of %3)")
                          .arg(Text(std::string(preset.Title)))
                          .arg(preset.Setup.Draw)
                          .arg(preset.Setup.Pool));
  }
  openBtn_ = Described(new QPushButton(QCoreApplication::translate("Draws", "Open...")), "DrawsOpenBtn", QCoreApplication::translate("Draws", "Open..."),
                       QCoreApplication::translate("Draws", "Opens a history of a lottery's draws and tests it against a fair draw"));
  exportBtn_ = Described(new QPushButton(QCoreApplication::translate("Draws", "Export...")), "DrawsExportBtn", QCoreApplication::translate("Draws", "Export..."),
                         QCoreApplication::translate("Draws", "Saves the tests of the draws as CSV"));
  // There is nothing to export until ShowAnalysis has run once; from then on the button stays
  // enabled.
  exportBtn_->setEnabled(false);
  row->addWidget(gameLbl);
  row->addWidget(gameBox_);
  row->addSpacing(12);
  row->addWidget(openBtn_);
  row->addWidget(exportBtn_);
  row->addStretch(1);
  layout->addLayout(row);

  fileLbl_ = AddWrappedLabel(layout, "DrawsFileLbl");
  ShowText(fileLbl_, QCoreApplication::translate("Draws", "Open a history of a lottery's draws: the operator's download or one draw a line."));
  skippedLbl_ = AddWrappedLabel(layout, "DrawsSkippedLbl");
  verdictLbl_ = AddWrappedLabel(layout, "DrawsVerdictLbl");

  grid_ = Described(new QTableWidget(0, 6), "DrawsGrid", QCoreApplication::translate("Draws", "Numbers"),
                    QCoreApplication::translate("Draws", "Each number's count against the binomial law of a fair draw"));
  grid_->setHorizontalHeaderLabels({QCoreApplication::translate("Draws", "Number"), QCoreApplication::translate("Draws", "Count"), QCoreApplication::translate("Draws", "Expected"),
                                    QCoreApplication::translate("Draws", "95% band"), QCoreApplication::translate("Draws", "p-value"), QCoreApplication::translate("Draws", "Adjusted p-value")});
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid_->setFixedHeight(kGridHeight);
  grid_->setHidden(true);
  layout->addWidget(grid_);

  countChart_ = Described(new DrawCountChart, "DrawCountChart", QCoreApplication::translate("Draws", "Counts of the numbers"),
                          QCoreApplication::translate("Draws", "Each number's count against the expected count and the 95% band"));
  countChart_->setFixedHeight(kChartHeight);
  countChart_->setHidden(true);
  layout->addWidget(countChart_);

  catchLbl_ = AddWrappedLabel(layout, "DrawsCatchLbl");
  catchChart_ = Described(new CatchChart, "DrawsCatchChart", QCoreApplication::translate("Draws", "Catches of your spots"),
                          QCoreApplication::translate("Draws", "The share of draws with each catch of the selected spots against the exact law"));
  catchChart_->setFixedHeight(kChartHeight);
  catchChart_->setHidden(true);
  layout->addWidget(catchChart_);
  layout->addStretch(1);
  // The scroll area takes ownership of the content here. The content's layout has to be in place
  // before this call, so it stands at the end.
  scroll_->setWidget(content_);
}

// Index 3 gives presets[2]. Index 0, and the -1 of a box without a current item, fall through to
// the engine's present setup.
GameSetup DrawsPage::Game() const {
  const int choice = gameBox_->currentIndex();
  const std::span<const Preset> presets = Presets();
  if (choice >= 1 && static_cast<std::size_t>(choice) <= presets.size()) return presets[static_cast<std::size_t>(choice) - 1].Setup;
  const GameState& state = engine_.State();
  return {state.PoolSize, state.DrawSize, state.SpotCount};
}

std::vector<std::int32_t> DrawsPage::Ticket() const {
  const GameState& state = engine_.State();
  // SpotList is read from index 1: with three spots selected, the entries 1 to 3 are copied and
  // entry 0 is left out.
  std::vector<std::int32_t> ticket(state.SpotList + 1, state.SpotList + 1 + state.SelectedCount);
  const std::int32_t pool = Game().Pool;
  // One number beyond the pool drops the whole ticket, not just that number: spots 5, 12 and 70
  // give no ticket for a pool of 60. A shortened ticket would be tested as a different bet.
  if (std::any_of(ticket.begin(), ticket.end(), [pool](std::int32_t n) { return n > pool; })) return {};
  return ticket;
}

// Gathers everything the shown figures depend on besides the file. The payouts are part of it so
// that a changed pay table makes the subject differ and Shown tests the draws again.
DrawsPage::Subject DrawsPage::CurrentSubject() const {
  Subject subject{Game(), Ticket(), {}};
  const GameState& state = engine_.State();
  // The pay table pays the ticket when it is the Play page's full selection
  // for the Play page's game, on a plain table.
  const bool paid = gameBox_->currentIndex() == 0 && !subject.Ticket.empty() &&
                    std::cmp_equal(subject.Ticket.size(), state.SpotCount) && state.Variants.Plain();
  // Otherwise the payouts stay empty, which Payouts() reads as a ticket that is not paid.
  if (paid) {
    for (const PayoutRow& row : AnalyzePayTable(state).Rows) subject.Payouts.push_back(row.Payout);
  }
  return subject;
}

// Takes the return and deviation from the engine's present state, not from the subject. The two
// belong together only while the subject is fresh, as it is in both callers of Take, which build
// it just before.
std::optional<TicketPayouts> DrawsPage::Payouts(const Subject& subject) const {
  if (subject.Payouts.empty()) return std::nullopt;
  const PayTableSummary summary = AnalyzePayTable(engine_.State());
  return TicketPayouts{subject.Payouts, summary.Return, summary.StdDev};
}

void DrawsPage::Open() {
  const std::optional<std::string> path = engine_.View().ChooseFileToOpen(
      {QCoreApplication::translate("Files", kOpenFilter).toStdString(), {}, {}, {}});
  if (path) OpenFile(*path);
}

// The null history forces a reading, even of the file already shown, so that changes on disk are
// picked up.
void DrawsPage::OpenFile(const std::string& path) { Take(path, CurrentSubject(), nullptr); }

// The new history and analysis are built in locals first. A file that does not load, or an
// analysis that runs out of memory, therefore leaves the method while the members still hold the
// previous ones.
void DrawsPage::Take(const std::string& path, const Subject& subject, const DrawHistory* read) {
  try {
    std::optional<DrawHistory> history;
    if (read == nullptr) {
      DrawHistoryLoad load = LoadDrawHistory(path, subject.Game.Pool, subject.Game.Draw, InputKinds::FilesOnly);
      if (!load.Loaded()) {
        engine_.View().ShowMessage(load.Error);
        return;
      }
      history = std::move(load.History);
    } else {
      // A copy, because read may point into history_, which is replaced below.
      history = *read;
    }
    DrawAnalysis analysis = AnalyzeDraws(*history, subject.Ticket, Payouts(subject));
    path_ = path;
    history_ = std::move(history);
    analysis_ = std::move(analysis);
    shown_ = subject;
  } catch (const std::bad_alloc&) {
    engine_.View().ShowMessage(
        QCoreApplication::translate("Draws", "Not enough memory to read the draws of \"%1\"")
            .arg(Text(EscapeControls(ReadableText(path))))
            .toStdString());
    return;
  }
  ShowAnalysis();
}

// Runs when the page comes into view and when another game is chosen. A failed reading leaves
// shown_ as it was, so the next call finds the same difference and tries again.
void DrawsPage::Shown() {
  if (!history_) return;
  const Subject subject = CurrentSubject();
  if (subject == shown_) return;
  // The file is read against pool and draw size only. Going from 4 to 6 spots in the same game
  // tests the draws in memory again; going from a pool of 80 to one of 60 reads the file again.
  const bool sameGame = subject.Game.Pool == shown_.Game.Pool && subject.Game.Draw == shown_.Game.Draw;
  Take(path_, subject, sameGame ? &*history_ : nullptr);
}

// Take sets history_ along with analysis_, so the one check covers both.
void DrawsPage::Export() {
  if (!analysis_) return;
  const std::optional<std::string> path = engine_.View().ChooseFileToSave(
      {QCoreApplication::translate("Files", kExportFilter).toStdString(), "csv", {},
       exportFile_.empty() ? kExportName : exportFile_});
  if (!path) return;
  const std::error_code error = WriteFileAtomically(*path, DrawsCsv(*history_, *analysis_));
  if (error) {
    // Both texts go in through a single arg call, so a "%2" inside the path is not taken for a
    // place marker.
    engine_.View().ShowMessage(QCoreApplication::translate("Draws", "Cannot export the draws to \"%1\": %2")
                                   .arg(Text(EscapeControls(*path)), Text(error.message()))
                                   .toStdString());
    return;
  }
  // Remembered only after a successful write. Until then kExportName is proposed, afterwards the
  // full path of the last export.
  exportFile_ = *path;
}

// Needs history_ and analysis_ to be set; both are dereferenced unchecked.
void DrawsPage::ShowAnalysis() {
  const FormatSettings& format = engine_.Format();
  const DrawHistory& history = *history_;
  ShowText(fileLbl_, QCoreApplication::translate("Draws", "Draws read from %1: %2, each of %3 of %4 numbers")
                         .arg(QFileInfo(Text(ReadableText(path_))).fileName(),
                              Text(FormatNumber(static_cast<extended>(history.Draws.size()), 0, format)))
                         .arg(history.Draw)
                         .arg(history.Pool));
  QStringList skipped;
  for (const std::string& line : SkippedLinesText(history)) skipped << Text(EscapeControls(line));
  // The heading gives SkippedCount rather than the number of lines listed. Without skipped lines
  // the joined text is empty and replaces the list of an earlier file.
  if (!skipped.isEmpty()) {
    skipped.prepend(QCoreApplication::translate("Draws", "Lines skipped: %1")
                        .arg(Text(FormatNumber(static_cast<extended>(history.SkippedCount), 0, format))));
  }
  ShowText(skippedLbl_, skipped.join('\n'));
  QStringList verdicts;
  for (const std::string& sentence : HistoryVerdicts(history, *analysis_, format)) verdicts << Text(sentence);
  ShowText(verdictLbl_, verdicts.join("\n\n"));
  ShowGrid();
  countChart_->Show(analysis_->Frequencies, format);
  countChart_->setHidden(history.Draws.empty());
  ShowTicket();
  exportBtn_->setEnabled(true);
}

// One row for each number. The row count drops rows left from a larger game, and setItem takes
// ownership of the new item and deletes the one it replaces.
void DrawsPage::ShowGrid() {
  const FormatSettings& format = engine_.Format();
  const FrequencyTest& f = analysis_->Frequencies;
  grid_->setRowCount(static_cast<int>(f.Numbers.size()));
  const auto number = [&](extended value, int decimals) { return Text(FormatNumber(value, decimals, format)); };
  for (std::size_t i = 0; i < f.Numbers.size(); ++i) {
    const NumberFigure& n = f.Numbers[i];
    // The order has to match the header labels set in Build. Expected count and band belong to the
    // whole test, so they are the same in every row.
    const QStringList cells = {
        QString::number(n.Number), number(static_cast<extended>(n.Count), 0), number(f.Expected, 1),
        QCoreApplication::translate("Draws", "%1 to %2").arg(number(static_cast<extended>(f.BandLow), 0), number(static_cast<extended>(f.BandHigh), 0)),
        Text(FormatFixed(n.PValue, 0, 4, format)), Text(FormatFixed(n.AdjustedPValue, 0, 4, format))};
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(static_cast<int>(i), c, item);
    }
  }
  grid_->setHidden(f.Numbers.empty() || history_->Draws.empty());
}

// Without a ticket a hint takes the place of the sentences and the chart. The check for draws also
// guards the division by their number below.
void DrawsPage::ShowTicket() {
  if (!analysis_->Ticket || history_->Draws.empty()) {
    ShowText(catchLbl_, QCoreApplication::translate("Draws", "Select spots on the Play page to see their catches in these draws."));
    catchChart_->setHidden(true);
    return;
  }
  const TicketTest& ticket = *analysis_->Ticket;
  QStringList spots;
  for (const std::int32_t n : ticket.Numbers) spots << QString::number(n);
  QStringList lines = {QCoreApplication::translate("Draws", "Catches of your spots %1 in each draw, against the exact catch law:").arg(spots.join(", "))};
  for (const std::string& sentence : TicketVerdicts(*history_, *analysis_, engine_.Format())) lines << Text(sentence);
  ShowText(catchLbl_, lines.join('\n'));
  std::vector<extended> shares;
  const auto draws = static_cast<extended>(history_->Draws.size());
  // Counts become shares so that they can be set against the exact law: 50 of 200 draws give 0.25.
  for (const std::int64_t count : ticket.Catches) shares.push_back(static_cast<extended>(count) / draws);
  catchChart_->Show(ticket.Exact, static_cast<int>(ticket.Numbers.size()), shares, engine_.Format());
  catchChart_->setHidden(false);
}

}  // namespace quindo::ui
