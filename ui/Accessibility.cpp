/*
 * Tells assistive technology what the window's controls are. One entry point registers factories
 * from which Qt makes the accessible interfaces of the board, the tables, the footer link and the
 * charts; the other walks the controls section by section and sets names, descriptions and caption
 * links through a few small helpers. Names are copied from the texts of buttons, tabs, captions
 * and group boxes as they stand at that moment, so the controls must be built, placed and labelled
 * first. Many captions are found by object name, which ties this code to the names the layout
 * gives its labels.
 */
#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSizeGrip>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "engine/PlayPage.h"
#include "ui/CatchChart.h"
#include "ui/CompareChart.h"
#include "ui/Form1Layout.h"
#include "ui/IntSpinBox.h"
#include "ui/LinesEdit.h"
#include "ui/LinkLabel.h"
#include "ui/MeterChart.h"
#include "ui/SessionCharts.h"
#include "ui/SpotBoard.h"
#include "ui/SpotBoardAccessible.h"
#include "ui/TableAccessible.h"

namespace quindo::ui {

namespace {

// The footer: a label that opens the user guide when clicked, and so a link
// whose press action opens it.
class LinkAccessible : public QAccessibleWidget {
 public:
  // The role goes to the base class, which would otherwise report a plain widget. Taking a
  // LinkLabel here is what lets doAction cast the widget back to one.
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  // Adds the linked flag to the state the base works out, so that focus, visibility and the
  // disabled state are still reported.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }
  // Press is listed first, ahead of what the base offers, such as setting the focus. A name added
  // here needs its own branch in doAction.
  QStringList actionNames() const override {
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  // Press is handled here and other names go to the base, so the base's actions keep working.
  void doAction(const QString& name) override {
    if (name != pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    // A disabled label ignores the press, as the action arrives straight from the assistive tool
    // and not through the mouse events Qt blocks for disabled widgets.
    if (widget()->isEnabled()) static_cast<LinkLabel*>(widget())->Activate();
  }
};

// The class name Qt passes is not used; the object's own C++ type decides. The interface returned
// is handed over to Qt, which deletes it, so nothing here keeps a pointer to it.
QAccessibleInterface* WindowWidgetFactory(const QString&, QObject* object) {
  if (auto* link = dynamic_cast<LinkLabel*>(object)) return new LinkAccessible(link);
  // The charts share one plain interface, with only the role set. Their names and descriptions
  // come from the widget, where Describe puts them. A new chart class has to be added to this
  // condition to be reported as a chart.
  if (dynamic_cast<CatchChart*>(object) != nullptr || dynamic_cast<MeterChart*>(object) != nullptr ||
      dynamic_cast<BankrollChart*>(object) != nullptr || dynamic_cast<SurvivalChart*>(object) != nullptr ||
      dynamic_cast<CompareChart*>(object) != nullptr) {
    return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::Chart);
  }
  // Null means not ours: Qt goes on to the other factories and then to its built-in interfaces.
  // The board and the tables depend on this, as their own factories are asked after this one.
  return nullptr;
}

// An empty name does not leave a control nameless for certain, as Qt then falls back on its own
// sources, such as the text of a label whose buddy the control is.
void Describe(QWidget* control, const QString& name, const QString& description) {
  control->setAccessibleName(name);
  control->setAccessibleDescription(description);
}

// The button's visible text becomes its name, trimmed so that spaces used as padding are not part
// of it.
void DescribeButton(QAbstractButton* button, const QString& description) {
  Describe(button, button->text().trimmed(), description);
}

// The label named name on page, which captions a control.
QLabel* Caption(const QWidget* page, const char* name) {
  // The search goes through all descendants of page and gives null when no label has that name.
  // The helpers below accept null, so a renamed label costs the control its caption without any
  // error.
  return page->findChild<QLabel*>(QLatin1String(name));
}

// A label with a buddy takes an '&' in its text for the mark of a shortcut
// key and hides it: a caption with an '&' keeps its text and gets no buddy.
void LabelBy(QLabel* caption, QWidget* control) {
  // The buddy is what makes Qt report the label as labelling the control. Where it is left out,
  // the name DescribeByCaption copies from the text still carries the caption.
  if (caption != nullptr && !caption->text().contains(QLatin1Char('&'))) caption->setBuddy(control);
}

// The control is named by the caption's text and labelled by it.
void DescribeByCaption(QWidget* control, QLabel* caption, const QString& description) {
  LabelBy(caption, control);
  // Without a caption the name is empty, but the description is still set.
  Describe(control, caption != nullptr ? caption->text() : QString(), description);
}

// A page is named by its tab; its tab's tool tip is the page's description,
// which is what the tab tells the assistive technology.
void DescribePage(QTabWidget* pages, QWidget* page, const QString& description) {
  // The page must already be in the tab widget: for one that is not, the index is -1, its tab text
  // is empty and the tool tip goes nowhere.
  const int index = pages->indexOf(page);
  page->setAccessibleName(pages->tabText(index));
  page->setAccessibleDescription(description);
  pages->setTabToolTip(index, description);
}

// Holds no data; it is a class so that the macro can give its functions a static tr. The macro's
// context name is the key under which translations of these texts are looked up, so changing it
// would cut them off from their translations.
class Describer {
  Q_DECLARE_TR_FUNCTIONS(quindo::ui::Accessibility)

 public:
  static void Pages(const Form1Controls& c);
  static void PlaySetup(const Form1Controls& c);
  static void PlayGames(const Form1Controls& c);
  static void Results(const Form1Controls& c);
  static void ResultsAnalysis(const Form1Controls& c);
  static void Sessions(const Form1Controls& c);
  static void PayTable(const Form1Controls& c);
  static void Footer(const Form1Controls& c);

 private:
  // Reads the limits when called, so they must be set on the box before. A box from 1 to 20 gives
  // "1 to 20", which the callers put into a longer sentence.
  static QString Range(QSpinBox* box) {
    return tr("%1 to %2").arg(box->minimum()).arg(box->maximum());
  }
};

void Describer::Pages(const Form1Controls& c) {
  // The window is reached through the tab widget, which must already sit inside it. On its own the
  // tab widget would be its own window, and the next call would overwrite this description.
  c.PageControl1->window()->setAccessibleDescription(
      tr("A simulator of keno and LotoMania with their exact odds"));
  Describe(c.PageControl1, tr("Pages"), tr("The pages of the window, one for each tab"));
  DescribePage(c.PageControl1, c.TabSheet1, tr("What keno is and what Quindo shows of it"));
  DescribePage(c.PageControl1, c.TabSheet2,
               tr("Set up the game, choose the spots and play games"));
  DescribePage(c.PageControl1, c.ResultsSheet,
               tr("The exact odds and payouts, the results of the games played and how they "
                  "compare with the odds"));
  DescribePage(c.PageControl1, c.SessionsSheet,
               tr("How an evening of games goes from a bankroll and a bet: the exact chances of "
                  "ruin, of ending ahead and of the top prize, checked by simulated sessions"));
  DescribePage(c.PageControl1, c.PayTableSheet, tr("Load, edit and save pay tables"));
  DescribePage(c.PageControl1, c.CompareSheet,
               tr("Which bet is best: every number of spots of several pay tables side by side, with "
                  "their returns, prizes and session chances"));
  Describe(c.Memo3, tr("Introduction text"), tr("An introduction to keno and to this program"));
}

void Describer::PlaySetup(const Form1Controls& c) {
  const QWidget* page = c.TabSheet2;
  // The range is translated first and then fills the %1 of the sentence, giving for instance "made
  // from, 1 to 80; a typed value". Translators may move the %1 but have to keep it.
  DescribeByCaption(c.PoolEdit, Caption(page, "Label3"),
                    tr("How many numbers the draw is made from, %1; a typed value counts once "
                       "you press Enter, leave the box or step it")
                        .arg(Range(c.PoolEdit)));
  DescribeByCaption(c.DrawEdit, Caption(page, "Label6"),
                    tr("How many numbers each game draws, %1, at most the pool")
                        .arg(Range(c.DrawEdit)));
  DescribeByCaption(c.SpotEdit, Caption(page, "Label7"),
                    tr("How many numbers the player picks, %1, at most the draw; the payout "
                       "table is made for this many spots")
                        .arg(Range(c.SpotEdit)));
  DescribeButton(c.KenoSetupBtn, tr("Sets the pool, the draw and the spots to those of keno"));
  DescribeButton(c.LotomaniaSetupBtn,
                 tr("Sets the pool, the draw and the spots to those of Brazil's LotoMania"));
  // No caption is looked up for this box, so its name is given outright.
  Describe(c.PresetBox, tr("Presets"),
           tr("Choosing a lottery sets the pool, the draw and the spots to its own"));
  // The list that drops down is a widget of its own with its own interface, and would not take
  // over the name of the box. The group and region boxes below get the same treatment.
  Describe(c.PresetBox->view(), tr("Presets"), tr("The lotteries whose setup a choice takes"));
  // The caption is linked to the board but does not name it: the board gets a fixed name in the
  // next call, where DescribeByCaption would have copied the label's text.
  LabelBy(Caption(page, "Label2"), c.StringGrid1);
  Describe(c.StringGrid1, tr("Spot board"),
           tr("The numbers of the pool, ten to a row. Clicking a number, or moving onto it with "
              "the arrow, Home, End, Page Up or Page Down keys, selects it as a spot or "
              "deselects it"));
  DescribeButton(c.RandomFill, tr("Games that start with fewer spots selected than the spot "
                                  "count get the missing spots at random"));
  DescribeByCaption(c.SpotGroupBox, Caption(page, "SpotGroupLbl"),
                    tr("The group of a way, king or split ticket that the next spots clicked go "
                       "into; spots in more than one group are drawn in the colour and with the "
                       "letter of their group"));
  Describe(c.SpotGroupBox->view(), tr("Groups"), tr("The groups A to J of a ticket's spots"));
  // The description tells what empty cells mean, as a reader who hears the grid cell by cell meets
  // only blanks.
  DescribeByCaption(c.WaysGrid, Caption(page, "WaysLbl"),
                    tr("The bet of every way made of 1 to 6 of the ticket's groups, empty where those "
                       "ways are not played; all empty, each group is a ticket of its own at 1 bet"));
  DescribeByCaption(c.RegionBox, Caption(page, "RegionLbl"),
                    tr("A bet on a region of the board instead of the spots, paid by how many of the "
                       "numbers drawn fall in it"));
  Describe(c.RegionBox->view(), tr("Regions"), tr("The regions of the board a bet can be on"));
}

void Describer::PlayGames(const Form1Controls& c) {
  DescribeByCaption(c.GamesPerSpots, Caption(c.TabSheet2, "Label1"),
                    tr("How many games are played on one set of spots before the spots are "
                       "chosen afresh; 0 keeps the same spots for the whole run"));
  // The group box carries the question the choices answer, and its title serves as its name.
  Describe(c.NbrgamesGrp, c.NbrgamesGrp->title(), tr("How many games Play games plays"));
  // Goes by the button group, so a choice added to it is described without a change here. Each is
  // named by its own text, and the description repeats it in context: a button reading 100 gives
  // "Games per click of Play games: 100".
  for (QAbstractButton* item : c.NbrgamesItems->buttons()) {
    DescribeButton(item, tr("Games per click of Play games: %1").arg(item->text()));
  }
  DescribeButton(c.Play1Btn, tr("Plays the chosen number of games on the selected spots; the "
                                "Results page shows how they went"));
  DescribeButton(c.ClearBtn,
                 tr("Sets the statistics of the games played to zero and empties the results "
                    "log"));
  DescribeButton(c.StopBtn, tr("Ends the run of games in progress, as Esc does"));
}

void Describer::Results(const Form1Controls& c) {
  // This caption is a member of the controls and is passed directly, where the interval grid's
  // caption below has to be found by name.
  DescribeByCaption(c.Payoutgrid, c.PayoutTableLbl,
                    tr("For each catch count: its probability, the odds, the payout, the "
                       "expected value and the observed odds of the games played; the last row "
                       "holds the totals"));
  // Labels that show results get a description and no name. Qt then reports the label's current
  // text as its name, so new figures are read out as they change; a name set here would hide them.
  c.PayoutTableLbl->setAccessibleDescription(tr("The spot count of the payout table"));
  c.VariantLbl->setAccessibleDescription(tr("The pay table's variants, where it has any"));
  DescribeByCaption(c.IntervalGrid, Caption(c.ResultsContent, "IntervalLbl"),
                    tr("For each catch count, the low and the high end of the 95% interval of "
                       "its observed probability"));
  c.SummaryLbl->setAccessibleDescription(
      tr("The pay table's return to player, house edge, variance, standard deviation and hit "
         "frequency"));
  DescribeButton(c.ExportBtn, tr("Saves the Results page as a CSV file"));
  c.ObservedReturnLbl->setAccessibleDescription(
      tr("The return of the games played beside the exact return"));
  // Says what the note is about, not what it says, since the note itself is read from the label's
  // text.
  c.GridNoteLbl->setAccessibleDescription(
      tr("Why the payout table's total and the return to player differ, where they do"));
  DescribeByCaption(c.Memo1, Caption(c.ResultsContent, "Label8"),
                    tr("The results log: the progress of the run, its totals and the first "
                       "games of the run, number by number"));
}

void Describer::ResultsAnalysis(const Form1Controls& c) {
  c.FitTestLbl->setAccessibleDescription(
      tr("The chi-square test of the games played against the exact odds"));
  c.VerdictLbl->setAccessibleDescription(tr("What the test says of the run, in plain words"));
  // A painted chart offers no values to a screen reader, so the description points to the payout
  // table, which holds the same figures.
  DescribeByCaption(c.Chart, Caption(c.ResultsContent, "ChartLbl"),
                    tr("Bars of the exact probability of each catch count beside the share of "
                       "the games played that ended with it, on a logarithmic scale; the payout "
                       "table holds the same figures"));
  // Curve, line and point are explained in words, as the chart's interface has a role and no child
  // elements for them.
  DescribeByCaption(c.JackpotChart, c.JackpotChartLbl,
                    tr("The return to player over the progressive jackpot's meter, the line of "
                       "100% it crosses at the break-even meter, and a point at the pay table's "
                       "meter"));
}

void Describer::Sessions(const Form1Controls& c) {
  // Captions are searched from the content widget, so the labels named below must be somewhere
  // inside it.
  QWidget* page = c.SessionsContent;
  // Money fields state no range, unlike the two counts below, whose limits are read from their
  // spin boxes.
  DescribeByCaption(c.BankrollEdit, Caption(page, "BankrollLbl"),
                    tr("The money a session starts with, in your locale's format"));
  DescribeByCaption(c.BetEdit, Caption(page, "BetLbl"),
                    tr("The bet on each game, at most the bankroll"));
  DescribeByCaption(c.SessionGamesEdit, Caption(page, "SessionGamesLbl"),
                    tr("The games a session plays at most, %1").arg(Range(c.SessionGamesEdit)));
  DescribeByCaption(c.SessionCountEdit, Caption(page, "SessionCountLbl"),
                    tr("The sessions Simulate sessions plays, %1").arg(Range(c.SessionCountEdit)));
  // The word Optional opens the text of this field and the next, so that it is heard before the
  // rule itself.
  DescribeByCaption(c.WinGoalEdit, Caption(page, "WinGoalLbl"),
                    tr("Optional: a bankroll at this amount or more before a game ends the session at its goal"));
  DescribeByCaption(c.StopLossEdit, Caption(page, "StopLossLbl"),
                    tr("Optional: a bankroll at this amount or less before a game ends the session"));
  DescribeByCaption(c.RuinTargetEdit, Caption(page, "RuinTargetLbl"),
                    tr("The risk of ruin the bankroll found may have at most, such as 5%"));
  DescribeButton(c.FindBankrollBtn,
                 tr("Finds the smallest bankroll with at most this risk of ruin for the bet and the games"));
  c.BankrollNeededLbl->setAccessibleDescription(tr("The bankroll found and its risk of ruin"));
  // Tells both states of the choice, as hearing only whether it is checked would not say where the
  // spots come from otherwise.
  DescribeButton(c.SessionRandomSpots,
                 tr("Each simulated session draws new random spots; otherwise every session "
                    "plays the spots of the Play page"));
  DescribeButton(c.AnalyseBtn, tr("Works out the exact figures of the session"));
  DescribeButton(c.SimulateBtn,
                 tr("Plays the sessions and shows their figures beside the exact ones"));
  DescribeButton(c.SessionStopBtn, tr("Ends the simulation in progress, as Esc does"));
  DescribeButton(c.SessionExportBtn, tr("Saves the session figures as a CSV file"));
  // Named outright, with no caption looked up. The description lists the columns in order: exact,
  // simulated, interval.
  Describe(c.SessionGrid, tr("Session figures"),
           tr("Each figure of the session: exact, simulated and the simulation's 95% interval"));
  // Serves two cases with one text, as the same label tells of the agreement or of why there are
  // no figures.
  c.AgreementLbl->setAccessibleDescription(
      tr("Whether the simulation agrees with the exact figures, or why there are none"));
  DescribeByCaption(c.FinalChart, Caption(page, "FinalChartLbl"),
                    tr("The probability of each final bankroll, exact and simulated"));
  c.FinalAboveLbl->setAccessibleDescription(
      tr("The chance of ending above the last bankroll the chart shows"));
  DescribeByCaption(c.SurvivalCurve, Caption(page, "SurvivalLbl"),
                    tr("The chance of still playing after each game, exact and simulated"));
}

void Describer::PayTable(const Form1Controls& c) {
  Describe(c.Memo2, tr("About pay table files"), tr("How a pay table file is written"));
  // Loading, and Use these payouts below, both take effect on the Results page only when this page
  // is left, and the texts say so because nothing on this page shows it.
  DescribeButton(c.LoadBtn, tr("Opens a pay table file; it reaches the Results page when you "
                               "leave this page"));
  DescribeButton(c.SaveBtn, tr("Saves the pay table to its file"));
  DescribeButton(c.SaveAsBtn, tr("Saves the pay table to a file you choose"));
  DescribeButton(c.UseBtn, tr("Takes the editor's text over as the pay table, as loading it from "
                              "a file would; it reaches the Results page when you leave this page"));
  c.EditedLbl->setAccessibleDescription(
      tr("Shown while the editor's text differs from the pay table in use"));
  c.FileLbl->setAccessibleDescription(tr("The pay table's file"));
  // Links the file label to the editor without naming the editor by it, as the name comes from the
  // group's title below.
  LabelBy(c.FileLbl, c.Payoutfile);
  // The editor is named by the title of its group, as the group's other
  // controls are seen within it.
  auto* group = qobject_cast<QGroupBox*>(c.Payoutfile->parentWidget());
  // If the editor is not placed directly in a group box, the cast gives null: the group's
  // description and the editor's name are skipped, while the editor's own description is still set
  // after this block.
  if (group != nullptr) {
    Describe(group, group->title(), tr("Load, edit and save a pay table"));
    c.Payoutfile->setAccessibleName(group->title());
  }
  c.Payoutfile->setAccessibleDescription(
      tr("The pay table as text, a line for each spot count, catch count and payout for a bet "
         "of 1; edit it here, and press Use these payouts to take it over"));
}

void Describer::Footer(const Form1Controls& c) {
  // The link is named by its visible text. What a press does is told by the description, and the
  // press itself goes through LinkAccessible.
  Describe(c.StaticText1, c.StaticText1->text(), tr("Opens the user guide"));
  Describe(c.RunProgress, tr("Progress of the run"),
           tr("How much of the run of games in progress is played; empty outside a run"));
  // The status bar is found as the parent of the progress bar, which must therefore be placed in
  // it before this runs.
  QWidget* status = c.RunProgress->parentWidget();
  Describe(status, tr("Status bar"), tr("The progress of a run, and the grip that resizes the window"));
  // The grip is looked up by type among the children of the status bar, and a bar without one is
  // simply left as it is.
  if (auto* grip = status->findChild<QSizeGrip*>()) {
    Describe(grip, tr("Size grip"), tr("Drag it to resize the window"));
  }
}

}  // namespace

// Call this before assistive technology first asks for a widget, as Qt keeps the interface it has
// made for an object and does not ask the factories again. Qt asks the factory installed last
// first, so WindowWidgetFactory comes before the other two and has to return null for their
// widgets.
void InstallAccessibleInterfaces() {
  QAccessible::installFactory(SpotBoardAccessibleFactory);
  QAccessible::installFactory(TableAccessibleFactory);
  QAccessible::installFactory(WindowWidgetFactory);
}

// Sets properties on the widgets and keeps nothing itself. No step reads what another has set, so
// their order is free. Names and ranges are copies, so a later change of a button's text or a
// box's limits shows here only after another call, which simply overwrites the old values.
void DescribeControls(const Form1Controls& controls) {
  Describer::Pages(controls);
  Describer::PlaySetup(controls);
  Describer::PlayGames(controls);
  Describer::Results(controls);
  Describer::ResultsAnalysis(controls);
  Describer::Sessions(controls);
  Describer::PayTable(controls);
  Describer::Footer(controls);
}

}  // namespace quindo::ui
