#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Library/Extended.h"
#include "Library/Random.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/KenoGame.h"
#include "engine/Report.h"
#include "engine/SessionSimulation.h"
#include "engine/SpotGroups.h"
#include "engine/Ticket.h"
#include "engine/TicketPlay.h"
#include "engine/TicketReport.h"
#include "engine/View.h"

namespace quindo {

// The window's adapter: it holds the game (KenoGame) and the handlers of
// the window, written against the abstract KenoView, with the presenter
// that turns the game into what the window shows (grid cells, log lines,
// colours, pages, the cursor, the beep). Each handler, named after the
// window's control, reads the view, calls the game and writes the view; the
// window connects each control's event to the handler of the same name and
// does nothing else in the slot. The commands below take values as the
// game's do and show their outcome in the view.
//
// The arithmetic units let pending events run through quindo's
// ProcessPendingEvents hook during long factorials; whoever owns the window
// points that hook at the view's ProcessPendingEvents.
//
// Threads: an engine is used by one thread at a time, its view's calls
// included; RequestStop too is called on that thread (from the view's event
// pump), since the state is not guarded. The game's rules for the
// arithmetic units hold for it (KenoGame.h).
//
// Lifetimes: the engine keeps references, not copies, of the view it is
// built with and of its random source (the constructor's or the last
// SetRandomSource's); both must outlive the engine, or the random source
// its replacement by SetRandomSource.

class KenoEngine {
 public:
  using RunEnd = quindo::RunEnd;

  explicit KenoEngine(KenoView& view, FormatSettings format = FormatSettings::UsEnglish(),
                      quindo::RandomSource& random = quindo::ProcessRandom());
  KenoEngine(const KenoEngine&) = delete;
  KenoEngine& operator=(const KenoEngine&) = delete;

  // The state changes only through the commands and handlers below, or
  // through the game itself, whose changes the view shows once a handler
  // next writes it.
  const GameState& State() const { return game_.State(); }
  // The game to change: the report is taken again at its next reading.
  KenoGame& Game() {
    ForgetReport();
    return game_;
  }
  const KenoGame& Game() const { return game_; }
  KenoView& View() { return view_; }
  const KenoView& View() const { return view_; }
  const FormatSettings& Format() const { return game_.Format(); }
  void SetFormat(const FormatSettings& format) {
    game_.SetFormat(format);
    ForgetReport();
  }
  // The results report of the game as it is (BuildResultsReport), which
  // the payout grid and the Results page show: taken at its first reading
  // after each change of the setup, pay table, statistics or format, and
  // shared by its readers until the next. Read during a run, it is that
  // of the games so far; the run's own is taken once it has ended.
  const ResultsReport& Report() const;
  quindo::RandomSource& Random() { return game_.Random(); }
  void SetRandomSource(quindo::RandomSource& random) { game_.SetRandomSource(random); }

  // FormActivate seeds the random source from the clock unless this is
  // switched off (tests and reproducible runs seed it themselves).
  void SetClockSeeding(bool enabled) { clockSeeding_ = enabled; }
  // The seed FormActivate last took from the clock, to replay a session.
  std::optional<std::uint64_t> ClockSeed() const { return clockSeed_; }

  // Start folder of the open-file dialog for pay tables.
  const std::string& OpenDialogFolder() const { return openDialogFolder_; }
  void SetOpenDialogFolder(std::string folder) { openDialogFolder_ = std::move(folder); }

  // True from the start of a run of games to its end, also while a progress
  // point lets other handlers run.
  bool RunInProgress() const { return runDepth_ > 0; }
  // True while the setup step rebuilds the pay table; a PDSClick arriving
  // then (from events the long factorials let through) is held back and run
  // once the rebuild is complete.
  bool SetupInProgress() const { return rebuilding_; }

  // --- Commands ---
  // The start-up step of FormActivate; later calls do nothing.
  void StartUp();
  // Takes the pool, draw and spots in this order as KenoGame::SetUpGame
  // does and shows the setup taken in the boxes; when none changes, runs the
  // setup step once all the same. Either way the game starts afresh: no
  // spots chosen, statistics cleared, and the pay table rebuilt only when
  // the setup changed. Returns the setup taken.
  GameSetup SetUpGame(std::int32_t pool, std::int32_t draw, std::int32_t spots);
  GameSetup Setup() const { return game_.Setup(); }
  // Adds number to the spots, or removes it when it is one of them; the
  // board is redrawn when a spot changed.
  SpotChange ToggleSpot(std::int32_t number);
  // Adds number to the spots unless it is one already; true when it is one
  // of the spots afterwards.
  bool ChooseSpot(std::int32_t number);
  // No spot chosen.
  void ClearSelection();
  // Statistics to zero, the observed odds column and the results log emptied.
  void ClearStatistics();
  // Plays a run of options.Games games as PlayGames does, with the block
  // size and random fill of options instead of the view's.
  RunEnd Play(const PlayOptions& options);
  // Games of the run in progress, or sessions of a session simulation (0
  // outside a run), for a progress display.
  std::int64_t RunLength() const { return runLength_; }
  // Games played, or sessions finished, so far in the run in progress (0
  // outside a run); up to RunLength.
  std::int64_t RunProgress() const;
  // True while PlaySessions runs.
  bool SessionRunInProgress() const { return RunInProgress() && sessionRun_; }
  // Simulates sessions as KenoGame::PlaySessions does, as PlayGames plays
  // games: the controls disabled meanwhile (RunStateChanged), events run at
  // the progress points, Stop ending the run at its next one. The results
  // log and the latest game stay as they were. A run whose spots are
  // missing shows "Select N numbers first" and plays nothing; one the game
  // refuses says why in Error. Sessions play the ticket (Ticket()) where it
  // is other than a straight bet: on the board's groups, or on new spots
  // per session (always for a region bet).
  SessionRun PlaySessions(const SessionSetup& setup, SessionPlayOptions options);
  // Fills the missing spots at random, as a block of a run does with
  // RandomFill, and has the spot board redrawn.
  void FillMissingSpots();
  // Takes payouts over as the pay table (KenoGame::TakeOverPayTable) and
  // shows editorText, lines each ended by "\n", in the pay table editor; the
  // pay table text is then changed, as typing in the editor changes it.
  // Refused variants change nothing and the problem is returned; empty when
  // taken over.
  std::string TakeOverPayTable(const PayoutTable& payouts, const PayVariants& variants,
                               std::string_view editorText);
  void TakeOverPayTable(const PayoutTable& payouts, std::string_view editorText);
  // The variants alone, refused as TakeOverPayTable refuses them; the
  // payouts and the editor stay.
  std::string SetPayVariants(const PayVariants& variants);
  // The file Save writes to and Save as... proposes, named without its
  // folder by FileLbl; missesRecords: the editor lacks records of it that
  // could not be read.
  void RememberPayTableFile(const std::string& path, bool missesRecords = false);
  // Every run in progress ends at its next progress point.
  void RequestStop() { stopRequested_ = true; }
  // A stop was asked for since the latest run started.
  bool StopRequested() const { return stopRequested_; }

  // --- Start-up ---
  // The start-up step at the window's first activation: pool 80, draw 20,
  // clock seeding, open-dialog folder := program folder, the Introduction
  // page, the payout grid's header row, cleared statistics, Stop to the
  // front, spots 0, then PDSClick. Later activations do nothing.
  void FormActivate();

  // --- Setup step, presets, pay table page ---
  // Handler of the pool, draw and spot boxes' change event.
  void PDSClick();
  void KenoSetupBtnClick();
  void LotomaniaSetupBtnClick();
  // A preset of the Game menu or of the list on the Play page (Presets()), set up as the two preset buttons set theirs.
  void PresetClick(const GameSetup& preset) { ApplyPreset(preset); }
  void PayoutfileChange() { game_.MarkPayTableChanged(); }
  void PayTableSheetEnter() { game_.MarkPayTableUnchanged(); }
  void PayTableSheetExit();

  // --- Odds ---
  // Forgets the kept binomial coefficients (for measuring a cold rebuild).
  void ClearOddsCache() { game_.ClearOddsCache(); }

  // --- Games ---
  // Fisher-Yates from the top down over numbers[1 .. n]; nothing for n <= 0.
  void ShuffleNumbers(std::int32_t n, std::int32_t (&numbers)[kMaxPoolSize + 1]) {
    game_.ShuffleNumbers(n, numbers);
  }
  // One game at position gameIndex (>= 1) of the current run, reading the
  // block size and RandomFill from the view. A game that lacks spots is not
  // played; it shows "Select N numbers first".
  void PlayOneGame(std::int64_t gameIndex);
  // Plays a run of n games with the status block, progress points, Stop and
  // the observed odds; PlayBtnClick runs it with N from "Games to play".
  // Progress points (RunControl), where events run, come every 4096 played
  // games, at the last game and about every 50 ms of play. The block size
  // and RandomFill are read from the view at the start and again after
  // every progress point.
  // The run ends at the first game that cannot be played for want of spots;
  // the status block then shows the games played before it.
  RunEnd PlayGames(std::int64_t n);
  // How the last run of PlayGames ended (Completed before any run).
  RunEnd LastRunEnd() const { return lastRunEnd_; }
  // Games per run of "Games to play" item index (0 .. 7; others clamped).
  static std::int64_t GamesForItem(std::int32_t index);

  // --- Batch play buttons ---
  void PlayBtnClick();
  void ClearBtnClick();
  void StopBtnClick();

  // --- Ticket ---
  // The group the next spots chosen on the board go into (0 for A).
  std::int32_t SpotGroup() const { return spotGroups_.Current(); }
  void SetSpotGroup(std::int32_t group) { spotGroups_.SetCurrent(group); }
  const SpotGroups& Groups() const { return spotGroups_; }
  // The ticket records of a pay table taken over (its ways, limit, region
  // and groups) and its region payouts; a rebuilt default table has none.
  void TakeOverTicket(const TicketBet& ticket, const RegionPayoutRows& rows);
  // The ways played and their bets, replacing those taken over; none: a
  // split ticket.
  void SetTicketWays(const std::vector<WayBet>& ways);
  // The region bet on instead of spots; none: the spots.
  void SetRegionBet(std::optional<Region> region);
  // The ticket played: the loaded one with the ways and region set since,
  // with the board's groups where the board has more than one.
  TicketBet Ticket() const;
  // Why that ticket cannot be played now (TicketProblem for the setup and
  // the spots chosen, or TicketVariantsProblem); empty when it can or is a
  // straight one.
  std::string CurrentTicketProblem() const;
  // The report of that ticket on the game's setup and payouts, when it is
  // other than a straight one and fits the setup and the spots chosen.
  std::optional<TicketReport> CurrentTicketReport() const;
  // What the games of the ticket played since the statistics were cleared
  // paid, while the ticket is the one they played; none otherwise.
  std::optional<TicketTally> CurrentTicketTally() const;
  // The game of a session for the bet: that ticket's where it is other than
  // a straight bet (without outcomes where it does not fit), else the pay
  // table's.
  SessionGame CurrentSessionGame(std::int64_t betCents) const;

  // --- Spot board ---
  // What cell (col, row) shows, as StringGrid1DrawCell draws it.
  SpotCell SpotCellAt(std::int32_t col, std::int32_t row) const;
  void StringGrid1DrawCell(std::int32_t col, std::int32_t row, const CellRect& rect);
  // Toggles the cell's number; returns CanSelect (always true).
  bool StringGrid1SelectCell(std::int32_t col, std::int32_t row);

 private:
  void ForgetReport() { report_.reset(); }

  // Setup step.
  void RunSetupSteps(std::optional<GameSetup> inOrder);
  bool SetupBoxesReady();
  // The boxes' values within their ranges.
  GameSetup BoxSetup() const;
  void ShowInBoxes(const GameSetup& taken);
  void ShowSetup(const SetupChange& change);
  // The game's setup steps, run with SetupInProgress true: the factorials
  // of a rebuild let events through.
  class RebuildingScope {
   public:
    explicit RebuildingScope(KenoEngine& engine);
    ~RebuildingScope();
    RebuildingScope(const RebuildingScope&) = delete;
    RebuildingScope& operator=(const RebuildingScope&) = delete;
    KenoGame& Game() { return engine_.game_; }

   private:
    KenoEngine& engine_;
  };
  void ShowPayTableText(std::string_view text);
  void FillPayoutGrid();
  void SetPayoutGridRowCount(std::int32_t rows);
  void ApplyPreset(const GameSetup& preset);

  // Games.
  PlayOptions ReadPlayOptions(std::int64_t games) const;
  RunEnd PlayRun(PlayOptions& options, bool readsView);
  // Makes control a run's with the view's clock; a progress point runs point,
  // then the view's events, and a Stop among them ends the run.
  void ConnectToView(RunControl& control, std::function<void(const RunPoint&)> point);
  void ShowMissingSpots();
  // A run of the ticket's games (PlayGames with a ticket other than a
  // straight one): the spots, the missing ones filled at random with
  // RandomFill, kept for the run, group by group; Stop ends it at its next
  // progress point. A ticket that cannot be played says why and plays
  // nothing.
  RunEnd PlayTicketGames(std::int64_t games);
  // variantLines (VariantGames::ReportLines) stand after the catches.
  void ReportGame(extended payout, const std::vector<std::string>& variantLines);

  // From the start of a run to its end, also when a handler run at a
  // progress point throws: runDepth_, the run length, the run state and
  // the Stop button.
  class RunScope {
   public:
    RunScope(KenoEngine& engine, std::int64_t length, bool sessions);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

   private:
    KenoEngine& engine_;
  };

  // Batch play. The speed counts the games over the elapsed ticks.
  void WriteProgress(std::int64_t games, std::int64_t frequency, std::int64_t elapsed);
  void WriteObservedOdds();
  // The observed odds column and the results log emptied.
  void ShowClearedStatistics();

  KenoView& view_;
  KenoGame game_;
  bool clockSeeding_ = true;
  std::optional<std::uint64_t> clockSeed_;
  std::string openDialogFolder_;
  bool activated_ = false;
  std::int32_t runDepth_ = 0;
  RunEnd lastRunEnd_ = RunEnd::Completed;
  // Set by RequestStop, cleared as a run starts; the runs in progress read it.
  bool stopRequested_ = false;
  bool rebuilding_ = false;
  std::int64_t runLength_ = 0;
  // The outermost run is a session simulation; its sessions finished.
  bool sessionRun_ = false;
  std::int64_t sessionsFinished_ = 0;
  // GamesPlayed as the outermost run of games started.
  std::int64_t runStartGames_ = 0;
  bool setupPending_ = false;
  // Rows of the payout grid as last set by the engine.
  std::int32_t gridRowCount_ = 0;
  // Report's; none since the last change.
  mutable std::optional<ResultsReport> report_;
  SpotGroups spotGroups_;
  TicketBet ticket_;
  RegionPayoutRows regionRows_;
  // The ticket's games since the statistics were cleared, and the ticket
  // they played.
  TicketTally ticketTally_;
  TicketBet tallyTicket_;
  // Games of the ticket run in progress.
  std::int64_t ticketRunGames_ = 0;
};

}  // namespace quindo
