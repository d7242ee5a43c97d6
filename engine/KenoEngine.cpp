/*
 * Carries user commands from the abstract view to the game and writes the outcome back as grid
 * cells, log lines, messages and board colours. A setup step goes through RunSetupSteps, which
 * updates the boxes, lets the game rebuild and then redraws through ShowSetup. Runs share RunScope
 * for their state and ConnectToView for progress points, where pending events are handled and a
 * stop is noticed. Because those events can call back into the engine, flags such as rebuilding_
 * and runDepth_ guard against overlap. The results report is cached and must be forgotten after a
 * change to what it is built from.
 */
#include "engine/KenoEngine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>

#include "engine/GameLog.h"
#include "engine/ReportSentences.h"
#include "engine/TicketSession.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

constexpr Rgb kSelectedColour{0, 255, 0};
constexpr Rgb kBoardColour{128, 255, 128};
constexpr Rgb kOutlineColour{192, 192, 192};
constexpr std::int32_t kTextOffset = 5;
// The colours of groups A, B, ... of a way ticket's spots, light enough for
// black text and apart from the board's green.
constexpr std::array<Rgb, kMaxSpotGroups> kGroupColours = {{
    {0, 255, 0}, {255, 210, 80}, {120, 200, 255}, {255, 150, 200}, {200, 170, 255},
    {255, 255, 110}, {110, 235, 215}, {255, 170, 120}, {200, 200, 200}, {180, 230, 120},
}};
constexpr std::int32_t kGroupNumberOffset = 2;
constexpr std::int32_t kGroupLetterLeft = 15;
constexpr std::int32_t kGroupLetterTop = 10;

// The payout grid's columns the setup step fills; the last one, the
// observed odds, belongs to the runs.
constexpr std::int32_t kSetupColumns = 5;
// Follows directly on the setup columns 0 to 4, so WriteSetupCells never overwrites it.
constexpr std::int32_t kObservedOddsColumn = 5;

// GamesPerSpots is left out, so an empty or odd block size does not hold up a setup step.
constexpr SpinBox kSetupBoxes[] = {SpinBox::PoolEdit, SpinBox::DrawEdit, SpinBox::SpotEdit};

void WriteSetupCells(KenoView& view, std::int32_t row, const GridCells& cells) {
  for (std::int32_t col = 0; col < kSetupColumns; ++col) {
    view.SetPayoutGridCell(col, row, cells[static_cast<std::size_t>(col)]);
  }
}

// GamesPerSpots shares the spots branch to complete the switch; ShowInBoxes, the caller, passes
// only the boxes of kSetupBoxes.
std::int32_t ValueOf(const GameSetup& setup, SpinBox box) {
  switch (box) {
    case SpinBox::PoolEdit:
      return setup.Pool;
    case SpinBox::DrawEdit:
      return setup.Draw;
    case SpinBox::SpotEdit:
    case SpinBox::GamesPerSpots:
      break;
  }
  return setup.Spots;
}

std::uint64_t ClockSeedValue() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

KenoEngine::KenoEngine(KenoView& view, FormatSettings format, quindo::RandomSource& random)
    : view_(view), game_(std::move(format), random) {}

// --- Commands ------------------------------------------------------------------

GameSetup KenoEngine::SetUpGame(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  // Boxes changed during the rebuild cause a further step, so the setup is read back afterwards
  // instead of returning the arguments.
  RunSetupSteps(GameSetup{pool, draw, spots});
  return Setup();
}

SpotChange KenoEngine::ToggleSpot(std::int32_t number) {
  const SpotChange change = game_.ToggleSpot(number);
  // The groups are told of a number after the game has taken it, since they work from the game's
  // state. A removal is not reported to them, only redrawn.
  if (change == SpotChange::Added) spotGroups_.Added(State(), number);
  if (change == SpotChange::Added || change == SpotChange::Removed) view_.RedrawSpotGrid();
  return change;
}

bool KenoEngine::ChooseSpot(std::int32_t number) {
  // ChooseSpot also answers true for a number chosen earlier, so the count, not the answer, tells
  // whether a spot was really added and needs a group.
  const std::int32_t before = State().SelectedCount;
  const bool chosen = game_.ChooseSpot(number);
  if (State().SelectedCount != before) {
    spotGroups_.Added(State(), number);
    view_.RedrawSpotGrid();
  }
  return chosen;
}

void KenoEngine::ClearSelection() {
  game_.ClearSelection();
  spotGroups_.Clear();
  view_.RedrawSpotGrid();
}

const ResultsReport& KenoEngine::Report() const {
  // Built on demand from the state and format, which is why report_ is mutable. The reference
  // stays valid only until the next ForgetReport.
  if (!report_) report_ = BuildResultsReport(State(), Format());
  return *report_;
}

void KenoEngine::ClearStatistics() {
  game_.ClearStatistics();
  // Ticket games are tallied here and not in the game's statistics, so they need a reset of their
  // own.
  ticketTally_ = {};
  ForgetReport();
  ShowClearedStatistics();
}

void KenoEngine::ShowClearedStatistics() {
  // Rows past the grid's end are left out. With draw 20 and 10 spots the grid has 13 rows, so
  // min(21, 12) clears rows 1 to 12. Before the grid is first sized the count is 0, the limit is
  // -1 and the loop does nothing.
  const std::int32_t lastRow = std::min(State().DrawSize + 1, gridRowCount_ - 1);
  for (std::int32_t row = 1; row <= lastRow; ++row) {
    view_.SetPayoutGridCell(kObservedOddsColumn, row, "");
  }
  view_.ClearResults();
}

KenoEngine::RunEnd KenoEngine::Play(const PlayOptions& options) {
  // PlayRun takes options it may rewrite; the copy keeps the caller's untouched, and false stops
  // the view's values from replacing them.
  PlayOptions run = options;
  return PlayRun(run, false);
}

std::string KenoEngine::TakeOverPayTable(const PayoutTable& payouts, const PayVariants& variants,
                                         std::string_view editorText) {
  std::string problem = game_.TakeOverPayTable(payouts, variants);
  // Only an accepted table reaches the editor; after a refusal the old text and the cached report
  // both stay.
  if (problem.empty()) {
    ForgetReport();
    ShowPayTableText(editorText);
  }
  return problem;
}

std::string KenoEngine::SetPayVariants(const PayVariants& variants) {
  std::string problem = game_.SetPayVariants(variants);
  if (problem.empty()) ForgetReport();
  return problem;
}

void KenoEngine::TakeOverPayTable(const PayoutTable& payouts, std::string_view editorText) {
  TakeOverPayTable(payouts, PayVariants{}, editorText);
}

void KenoEngine::RememberPayTableFile(const std::string& path, bool missesRecords) {
  game_.RememberPayTableFile(path, missesRecords);
  view_.SetLabelText(ViewLabel::FileLbl, std::filesystem::path(path).filename().string());
}

// --- Start-up ----------------------------------------------------------------

void KenoEngine::FormActivate() { StartUp(); }

void KenoEngine::StartUp() {
  if (activated_) return;
  // Set before the work below, so that an activation arriving while start-up is still running
  // returns at once.
  activated_ = true;
  if (clockSeeding_) {
    // Kept as well as used, so that the same sequence can be seeded again later.
    clockSeed_ = ClockSeedValue();
    game_.Random().Seed(*clockSeed_);
  }
  openDialogFolder_ = view_.ProgramFolder();
  view_.ShowPage(Page::Introduction);
  const GridCells header = PayoutGridHeader();
  for (std::size_t col = 0; col < header.size(); ++col) {
    view_.SetPayoutGridCell(static_cast<std::int32_t>(col), 0, header[col]);
  }
  view_.BringStopButtonToFront();
  // Comes last: the setup step fills the grid rows below the header just written.
  PDSClick();
}

// --- Setup step ----------------------------------------------------------------

void KenoEngine::PDSClick() {
  // A second step must not start inside a running one. The request is only noted, and the loop in
  // RunSetupSteps picks it up.
  if (rebuilding_) {
    setupPending_ = true;
    return;
  }
  RunSetupSteps(std::nullopt);
}

// The setup step on the values inOrder (taken one after another), or on the
// boxes' values; again on the boxes' values while a change of a box arrived
// during a rebuild of the pay table.
void KenoEngine::RunSetupSteps(std::optional<GameSetup> inOrder) {
  do {
    // Cleared before the boxes are read, so that a change arriving later in this pass sets it
    // again and earns another pass.
    setupPending_ = false;
    if (inOrder) {
      const GameSetup given = *inOrder;
      // Emptied after copying, so that a repeated pass reads the boxes, which by then hold the
      // user's newer values.
      inOrder.reset();
      ShowInBoxes(SetupTakenInOrder(Setup(), given.Pool, given.Draw, given.Spots));
      // The temporary scope lives to the end of the full statement, so rebuilding_ stays true
      // through ShowSetup as well as the rebuild. A PDSClick raised by the grid or editor updates
      // is therefore held back too, and the flag is cleared even if something throws.
      ShowSetup(RebuildingScope(*this).Game().SetUpGame(given.Pool, given.Draw, given.Spots));
    } else if (SetupBoxesReady()) {
      const GameSetup read = BoxSetup();
      ShowInBoxes(SetupTaken(Setup(), read.Pool, read.Draw, read.Spots));
      ShowSetup(RebuildingScope(*this).Game().SetUp(read.Pool, read.Draw, read.Spots));
    }
  } while (setupPending_);
}

// A box that is empty, or holds a number outside its range while the user
// types, leaves the setup as it is until the box holds a usable value.
bool KenoEngine::SetupBoxesReady() {
  for (const SpinBox box : kSetupBoxes) {
    // Tested before the number, so that an empty box counts as unfinished whatever value the view
    // reports for it.
    if (view_.SpinBoxText(box).empty()) return false;
    const std::int32_t value = view_.SpinBoxValue(box);
    // A value that clamping would alter lies outside the box's range.
    if (RangeOf(box).Clamp(value) != value) return false;
  }
  return true;
}

GameSetup KenoEngine::BoxSetup() const {
  // Clamping gives a usable setup even when SetupBoxesReady would say no, as ShowInBoxes needs
  // when a command arrives over half-typed text.
  const auto value = [this](SpinBox box) { return RangeOf(box).Clamp(view_.SpinBoxValue(box)); };
  return {value(SpinBox::PoolEdit), value(SpinBox::DrawEdit), value(SpinBox::SpotEdit)};
}

// Shows the setup a step takes in the boxes before the step, so that a box
// changed while it rebuilds the pay table keeps the change.
void KenoEngine::ShowInBoxes(const GameSetup& taken) {
  const GameSetup shown = BoxSetup();
  for (const SpinBox box : kSetupBoxes) {
    // Compares clamped values, so a box is rewritten only where its usable value differs from the
    // one taken.
    if (ValueOf(shown, box) != ValueOf(taken, box)) view_.ShowSpinBoxValue(box, ValueOf(taken, box));
  }
}

KenoEngine::RebuildingScope::RebuildingScope(KenoEngine& engine) : engine_(engine) {
  // A plain flag, not a count: the end of one scope clears it, so scopes must not be nested.
  engine_.rebuilding_ = true;
}

KenoEngine::RebuildingScope::~RebuildingScope() { engine_.rebuilding_ = false; }

// The outcome of a setup step: the rebuilt pay table, the grid, the empty
// board and the cleared statistics.
void KenoEngine::ShowSetup(const SetupChange& change) {
  // Must precede FillPayoutGrid, which reads the report and would otherwise show the old setup.
  ForgetReport();
  if (change.PayTableRebuilt) {
    ShowPayTableText(PayTableText(State()));
    // A rebuilt table is a default one, so ways, region and region payouts belonging to the
    // previous table are dropped.
    TakeOverTicket({}, {});
  }
  // Sizes the grid first; ShowClearedStatistics below relies on the new row count.
  FillPayoutGrid();
  view_.RedrawSpotGrid();
  ShowClearedStatistics();
}

void KenoEngine::ShowPayTableText(std::string_view text) {
  view_.ClearPayTableEditor();
  for (std::size_t at = 0; at < text.size();) {
    // A last line without a newline ends at the text's size. Both "a\nb" and "a\nb\n" give the two
    // lines "a" and "b", and empty text gives none.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    view_.AppendPayTableLine(std::string(text.substr(at, end - at)));
    at = end + 1;
  }
  // Marks the table changed explicitly, whether the text came from a file or from a rebuild, so it
  // does not depend on the editor raising a change event.
  PayoutfileChange();
}

void KenoEngine::SetPayoutGridRowCount(std::int32_t rows) {
  // Remembered here because ShowClearedStatistics needs the count; resizing the view's grid
  // directly would leave it stale.
  gridRowCount_ = rows;
  view_.SetPayoutGridRowCount(rows);
}

void KenoEngine::FillPayoutGrid() {
  const ResultsReport& report = Report();
  const std::int32_t spots = report.Spots;
  // One header row, spots + 1 rows for 0 to spots catches, and one total row. For 10 spots that is
  // 13: header in row 0, catches in rows 1 to 11, total in row 12.
  SetPayoutGridRowCount(spots + 3);
  view_.SetLabelText(ViewLabel::PayoutTableLbl, PayoutTableLabel(spots));
  for (std::int32_t k = 0; k <= spots; ++k) WriteSetupCells(view_, k + 1, GridRowCells(report, k));
  WriteSetupCells(view_, spots + 2, GridTotalCells(report));
}

// The presets change only the boxes that differ, each change a setup step;
// a preset in place changes nothing.
void KenoEngine::ApplyPreset(const GameSetup& preset) {
  // Compares what the game would take, not the raw preset, since taking the values in order may
  // adjust them.
  if (SetupTakenInOrder(Setup(), preset.Pool, preset.Draw, preset.Spots) == Setup()) return;
  if (rebuilding_) {
    // During a rebuild the preset is left in the boxes; the pending pass of RunSetupSteps then
    // reads it from there.
    ShowInBoxes(SetupTakenInOrder(Setup(), preset.Pool, preset.Draw, preset.Spots));
    setupPending_ = true;
    return;
  }
  RunSetupSteps(preset);
}

void KenoEngine::KenoSetupBtnClick() { ApplyPreset({80, 20, 10}); }

void KenoEngine::LotomaniaSetupBtnClick() { ApplyPreset({100, 50, 20}); }

void KenoEngine::PayTableSheetExit() {
  // Edits made on the page take effect on leaving it, by running the setup step again.
  if (State().PayTableChanged) PDSClick();
}

// --- Games ---------------------------------------------------------------------

std::int64_t KenoEngine::GamesForItem(std::int32_t index) {
  const auto items = static_cast<std::int32_t>(kGamesToPlayItems.size());
  // An index of -1 gives the first item and one past the end gives the last, so a list without a
  // selection still yields a number of games.
  return kGamesToPlayItems[static_cast<std::size_t>(std::clamp(index, 0, items - 1))].Games;
}

PlayOptions KenoEngine::ReadPlayOptions(std::int64_t games) const {
  return {games, view_.SpinBoxValue(SpinBox::GamesPerSpots), view_.RandomFillChecked()};
}

void KenoEngine::ConnectToView(RunControl& control, std::function<void(const RunPoint&)> point) {
  control.Clock = [this] { return view_.PerformanceCounter(); };
  control.ClockFrequency = view_.PerformanceFrequency();
  // Holds a reference to control, which must therefore stay in place, neither moved nor destroyed,
  // while the run uses it.
  control.Progress = [this, &control, point = std::move(point)](const RunPoint& at) {
    // Runs before the events, so that handlers among them see up-to-date status lines and progress
    // counts. The stop flag is tested after them because they are what sets it.
    if (point) point(at);
    view_.ProcessPendingEvents();
    if (stopRequested_) control.RequestStop();
  };
  control.GameReported = [this](extended prize, const std::vector<std::string>& lines) { ReportGame(prize, lines); };
  control.SpotsChanged = [this] { view_.RedrawSpotGrid(); };
}

void KenoEngine::PlayOneGame(std::int64_t gameIndex) {
  // No RunScope is opened, so the run length, the Stop button and the view's run state stay as
  // they are.
  RunControl control;
  ConnectToView(control, {});
  const bool played = game_.PlayOneGame(gameIndex, ReadPlayOptions(1), control);
  ForgetReport();
  if (!played) ShowMissingSpots();
}

void KenoEngine::ShowMissingSpots() { view_.ShowMessage(MissingSpotsMessage(State().SpotCount)); }

void KenoEngine::ReportGame(extended payout, const std::vector<std::string>& variantLines) {
  for (const std::string& line : ReportedGameLines(State(), payout, variantLines, Format())) {
    view_.AppendResultLine(line);
  }
}

// --- Batch play ------------------------------------------------------------------

void KenoEngine::PlayBtnClick() { PlayGames(GamesForItem(view_.GamesToPlayIndex())); }

KenoEngine::RunScope::RunScope(KenoEngine& engine, std::int64_t length, bool sessions)
    : engine_(engine) {
  engine.stopRequested_ = false;
  // A handler at a progress point may start a run inside another. Only the outermost records
  // length, kind and starting count, so progress keeps describing that one.
  if (++engine.runDepth_ > 1) return;
  engine.runLength_ = length;
  engine.sessionRun_ = sessions;
  engine.sessionsFinished_ = 0;
  engine.runStartGames_ = engine.State().GamesPlayed;
  engine.view_.RunStateChanged(true);
}

KenoEngine::RunScope::~RunScope() {
  engine_.view_.SetBusyCursor(false);
  engine_.view_.SetStopButtonVisible(false);
  // An inner run ends here; the view is told that running is over only when the outermost one
  // ends.
  if (--engine_.runDepth_ > 0) return;
  engine_.runLength_ = 0;
  engine_.sessionRun_ = false;
  engine_.view_.RunStateChanged(false);
}

std::int64_t KenoEngine::RunProgress() const {
  if (!RunInProgress()) return 0;
  if (sessionRun_) return sessionsFinished_;
  // Ticket games do not go through the game's own run, so they have a counter. Otherwise progress
  // is a difference: 500 games at the start and 740 now give 240.
  return ticketRunGames_ > 0 ? ticketRunGames_ : State().GamesPlayed - runStartGames_;
}

KenoEngine::RunEnd KenoEngine::PlayGames(std::int64_t n) {
  if (!Ticket().Plain()) return PlayTicketGames(n);
  PlayOptions options = ReadPlayOptions(n);
  return PlayRun(options, true);
}

// With readsView the block size and random fill are read from the view
// again after every progress point.
KenoEngine::RunEnd KenoEngine::PlayRun(PlayOptions& options, bool readsView) {
  const RunScope scope(*this, options.Games, false);
  view_.SetBusyCursor(true);
  view_.SetStopButtonVisible(true);
  view_.ShowPage(Page::Results);
  view_.ClearResults();
  for (int line = 0; line < 3; ++line) view_.AppendResultLine("");
  const std::int64_t frequency = view_.PerformanceFrequency();
  RunControl control;
  ConnectToView(control, [&](const RunPoint& at) { WriteProgress(at.Done, frequency, at.Elapsed); });
  // Copied before control.Progress is replaced, so that the new handler can call the one
  // ConnectToView made.
  const std::function<void(const RunPoint&)> progress = control.Progress;
  control.Progress = [&](const RunPoint& at) {
    progress(at);
    // Read after the events, so that a change the user has just made counts at once. It goes into
    // the same object Play was given, and the number of games is carried over.
    if (readsView) options = ReadPlayOptions(options.Games);
  };
  // Forgotten before the run too: one that a handler at a progress point
  // ends by throwing leaves no report of the games before it.
  ForgetReport();
  const PlayResult result = game_.Play(options, control);
  // A handler may have read the report in mid-run, which cached unfinished figures.
  ForgetReport();
  if (result.End == RunEnd::MissingSpots) {
    ShowMissingSpots();
    // Uses the end ticks fixed in the result, so the time the message stays open does not lower
    // the speed shown.
    WriteProgress(result.Played, frequency, result.EndTicks - result.StartTicks);
    // If 1000 games were asked for and 300 played, the line reports 700 skipped.
    view_.AppendResultLine(SkippedGamesLine(options.Games - result.Played, State().SpotCount, Format()));
  } else if (!result.EndedAtPoint && result.End != RunEnd::Completed) {
    WriteProgress(result.Played, frequency, view_.PerformanceCounter() - result.StartTicks);
  }
  WriteObservedOdds();
  if (result.Played > 0) view_.RedrawSpotGrid();
  lastRunEnd_ = result.End;
  return result.End;
}

KenoEngine::RunEnd KenoEngine::PlayTicketGames(std::int64_t games) {
  // A region bet needs no chosen spots, so filling them and checking for missing ones are both
  // skipped.
  const bool onSpots = !Ticket().RegionBet;
  if (onSpots && view_.RandomFillChecked()) FillMissingSpots();
  if (onSpots && State().SelectedCount < State().SpotCount) {
    ShowMissingSpots();
    return lastRunEnd_ = RunEnd::MissingSpots;
  }
  // The spots filled may have changed the board's groups.
  if (const std::string problem = CurrentTicketProblem(); !problem.empty()) {
    view_.ShowMessage(TicketProblemLine(problem));
    return lastRunEnd_ = RunEnd::Completed;
  }
  // A copy, since handlers at the progress points may change the ticket while this run must keep
  // playing the one it started with.
  const TicketBet ticket = Ticket();
  const GameState& state = State();
  std::vector<std::int32_t> spots;
  if (spotGroups_.Grouped(state)) {
    // The order matters: spots stand group by group, matching the group sizes in the ticket.
    spots = spotGroups_.SpotsByGroup(state);
  } else if (onSpots) {
    // SpotList is used from index 1, so the range starts one past the array's beginning.
    spots.assign(state.SpotList + 1, state.SpotList + 1 + state.SelectedCount);
  }
  // Compared before tallyTicket_ is overwritten: repeated runs of one ticket add up, while a
  // different ticket starts from zero.
  if (!(tallyTicket_ == ticket)) ticketTally_ = {};
  tallyTicket_ = ticket;
  const TicketGame game = TicketGameOf(state, ticket, regionRows_);
  // Opened after the refusals above, so a ticket that is turned down never shows a started run or
  // clears the log.
  const RunScope scope(*this, games, false);
  view_.SetBusyCursor(true);
  view_.SetStopButtonVisible(true);
  view_.ShowPage(Page::Results);
  view_.ClearResults();
  // Progress points every 4096 games, as the other runs have them.
  constexpr std::int64_t kPointGames = 4096;
  RunEnd end = RunEnd::Completed;
  ticketRunGames_ = 0;
  while (ticketRunGames_ < games) {
    // A run of 10000 games is played as 4096, 4096 and 1808.
    const std::int64_t slice = std::min(kPointGames, games - ticketRunGames_);
    // The first games are drawn in order and shown in the log, as a plain run's.
    std::vector<ShownTicketGame> shown;
    ticketTally_.Add(PlayShownTicketGames(game, spots, state.PoolSize, state.DrawSize, slice,
                                          ticketRunGames_ == 0 ? kReportedGames : 0, Random(), shown));
    for (std::size_t g = 0; g < shown.size(); ++g) {
      for (const std::string& line : ShownTicketGameLines(game, spots, shown[g], static_cast<std::int64_t>(g) + 1, Format())) {
        view_.AppendResultLine(line);
      }
    }
    // Counted before events run, so RunProgress includes the slice just finished.
    ticketRunGames_ += slice;
    view_.ProcessPendingEvents();
    if (stopRequested_) {
      end = RunEnd::Stopped;
      break;
    }
  }
  view_.AppendResultLine(TicketRunLine(ticketRunGames_, Format()));
  ticketRunGames_ = 0;
  ForgetReport();
  return lastRunEnd_ = end;
}

SessionGame KenoEngine::CurrentSessionGame(std::int64_t betCents) const {
  const TicketBet ticket = Ticket();
  const GameState& state = State();
  if (ticket.Plain()) return SessionGameOf(state, betCents);
  // An ill-fitting ticket yields an empty session game instead of falling back to the pay table's.
  if (!CurrentTicketProblem().empty()) return {};
  const TicketGame game = TicketGameOf(state, ticket, regionRows_);
  Odds odds;
  return TicketSessionGame(game, TicketFiguresOf(game, odds, state.PoolSize, state.DrawSize), state.PoolSize,
                           state.DrawSize, betCents);
}

std::optional<TicketTally> KenoEngine::CurrentTicketTally() const {
  // The tally outlives a change of ticket but is withheld until the ticket matches again.
  if (ticketTally_.Games == 0 || !(tallyTicket_ == Ticket())) return std::nullopt;
  return ticketTally_;
}

SessionRun KenoEngine::PlaySessions(const SessionSetup& setup, SessionPlayOptions options) {
  SessionRun refused;
  const TicketBet bet = Ticket();
  std::optional<TicketGame> ticket;
  if (!bet.Plain()) {
    // Set before the spot checks, which a region bet then skips.
    if (bet.RegionBet) options.NewSpotsPerSession = true;
    if (!options.NewSpotsPerSession) {
      if (options.RandomFill) FillMissingSpots();
      if (State().SelectedCount < State().SpotCount) {
        ShowMissingSpots();
        refused.End = RunEnd::MissingSpots;
        return refused;
      }
    }
    // The spots filled may have changed the board's groups.
    if (const std::string problem = CurrentTicketProblem(); !problem.empty()) {
      refused.Error = TicketProblemLine(problem);
      return refused;
    }
    // Ticket() is asked again because filling spots can change the board's groups since bet was
    // read.
    ticket = TicketGameOf(State(), Ticket(), regionRows_);
    // The options point into the local ticket, which is declared outside this block so that it
    // lives until the sessions have been played.
    options.Ticket = &*ticket;
    if (!options.NewSpotsPerSession && spotGroups_.Grouped(State())) options.TicketSpots = spotGroups_.SpotsByGroup(State());
  }
  // Asked before RunScope opens, so a refusal leaves the cursor, Stop button and run state alone.
  refused.Error = game_.SessionRunError(setup, options);
  if (!refused.Error.empty()) return refused;
  const RunScope scope(*this, options.Sessions, true);
  view_.SetBusyCursor(true);
  view_.SetStopButtonVisible(true);
  RunControl control;
  ConnectToView(control, [this](const RunPoint& at) { sessionsFinished_ = at.Done; });
  SessionRun run = game_.PlaySessions(setup, options, control);
  if (run.End == RunEnd::MissingSpots) ShowMissingSpots();
  return run;
}

void KenoEngine::FillMissingSpots() {
  if (!game_.FillMissingSpots()) return;
  // The numbers are chosen inside the game, so the groups find the new ones from its state instead
  // of being told each.
  spotGroups_.AddedSpots(State());
  view_.RedrawSpotGrid();
}

void KenoEngine::WriteProgress(std::int64_t games, std::int64_t frequency, std::int64_t elapsed) {
  const std::array<std::string, 3> lines = StatusLines(State(), games, frequency, elapsed, Format());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    view_.SetResultLine(static_cast<std::int32_t>(line), lines[line]);
  }
}

void KenoEngine::WriteObservedOdds() {
  const ResultsReport& report = Report();
  for (std::int32_t k = 0; k <= report.Spots; ++k) {
    // Catch k stands in row k + 1, below the header; the total row is not written.
    view_.SetPayoutGridCell(kObservedOddsColumn, k + 1,
                            GridRowCells(report, k)[kObservedOddsColumn]);
  }
}

void KenoEngine::ClearBtnClick() { ClearStatistics(); }

void KenoEngine::StopBtnClick() { RequestStop(); }

// --- Spot board ------------------------------------------------------------------

SpotCell KenoEngine::SpotCellAt(std::int32_t col, std::int32_t row) const {
  const std::int32_t number = BoardCellNumber(col, row);
  // Cells without a number and those beyond the pool come back blank: with a pool of 80, a cell
  // numbered 81 shows nothing.
  if (number == 0 || number > State().PoolSize) return {};
  // The group is -1 while the board is not grouped, and the drawing then falls back to the plain
  // colours.
  const std::int32_t group = spotGroups_.Grouped(State()) ? spotGroups_.GroupOf(State(), number) : -1;
  return {number, State().Selected[number], group};
}

void KenoEngine::StringGrid1DrawCell(std::int32_t col, std::int32_t row, const CellRect& rect) {
  const SpotCell cell = SpotCellAt(col, row);
  // A group's colour takes precedence over the plain selected colour.
  const Rgb fill = cell.Group >= 0 ? kGroupColours[static_cast<std::size_t>(cell.Group)]
                   : cell.Selected ? kSelectedColour
                                   : kBoardColour;
  view_.FillSpotCell(rect, fill, kOutlineColour);
  // A blank cell is still filled and outlined, so nothing remains of a number from a larger pool.
  if (cell.Number == 0) return;
  if (cell.Group < 0) {
    view_.WriteSpotCellText(rect, kTextOffset, kTextOffset, FormatInteger(cell.Number), cell.Selected);
    return;
  }
  // A grouped spot: its number up and to the left, its group's letter in
  // the lower right corner.
  view_.WriteSpotCellText(rect, kGroupNumberOffset, 0, FormatInteger(cell.Number), true);
  view_.WriteSpotCellText(rect, kGroupLetterLeft, kGroupLetterTop, GroupLetter(cell.Group), false);
}

// --- Ticket ------------------------------------------------------------------------

void KenoEngine::TakeOverTicket(const TicketBet& ticket, const RegionPayoutRows& rows) {
  ticket_ = ticket;
  regionRows_ = rows;
  ForgetReport();
}

void KenoEngine::SetTicketWays(const std::vector<WayBet>& ways) {
  // Only the ways are replaced; the ticket's other records stay as taken over.
  ticket_.Ways.clear();
  for (const WayBet& way : ways) SetWayBet(ticket_, way);
}

void KenoEngine::SetRegionBet(std::optional<Region> region) { ticket_.RegionBet = region; }

TicketBet KenoEngine::Ticket() const {
  TicketBet ticket = ticket_;
  // Worked out at each call and not stored, so the ticket follows the spots as they are chosen and
  // removed.
  if (spotGroups_.Grouped(State())) ticket.Groups = spotGroups_.Sizes(State());
  return ticket;
}

std::string KenoEngine::CurrentTicketProblem() const {
  const TicketBet ticket = Ticket();
  if (ticket.Plain()) return {};
  std::string problem = TicketProblem(ticket, State().PoolSize, State().SpotCount);
  // The variants are checked only for a ticket that fits, so the first problem found is the one
  // shown.
  if (problem.empty()) problem = TicketVariantsProblem(ticket, State().Variants);
  return problem;
}

std::optional<TicketReport> KenoEngine::CurrentTicketReport() const {
  const TicketBet ticket = Ticket();
  const GameState& state = State();
  // A ticket that does not fit is turned away before any figures are computed for it.
  if (ticket.Plain() || !CurrentTicketProblem().empty()) return std::nullopt;
  Odds odds;
  return BuildTicketReport(TicketGameOf(state, ticket, regionRows_), odds, state.PoolSize, state.DrawSize);
}

bool KenoEngine::StringGrid1SelectCell(std::int32_t col, std::int32_t row) {
  const std::int32_t number = BoardCellNumber(col, row);
  // Only a refusal for want of room beeps; a cell without a number is ignored silently.
  if (number != 0 && ToggleSpot(number) == SpotChange::Full) view_.Beep();
  return true;
}

}  // namespace quindo
