#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Library/Extended.h"
#include "Library/Random.h"
#include "engine/BatchKernel.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/Odds.h"
#include "engine/SessionSimulation.h"
#include "engine/VariantGames.h"
#include "engine/View.h"

namespace quindo {

// The keno engine: the one GameState, the commands that change it and
// every handler of the window, written against the abstract KenoView. The
// commands take values and return results; every front end drives the
// engine through them. The handlers, with the names of the window's
// controls, read the view and call the commands: the window connects each
// control's event to the handler of the same name and does nothing else in
// the slot.
//
// The arithmetic units let pending events run through quindo's
// ProcessPendingEvents hook during long factorials; whoever owns the window
// points that hook at the view's ProcessPendingEvents.
//
// Threads: an engine is used by one thread at a time, its view's calls
// included; RequestStop too is called on that thread (from the view's event
// pump or progress hook), since the state is not guarded. Engines on other
// threads may play at once, each with a view and a random source of its own,
// as long as only one thread runs what needs the arithmetic units (the setup
// step, the odds, ApplyFormatSettings): their state is process-wide and not
// thread-safe. An engine that plays on from another's state (ContinueFrom)
// needs none of them.
//
// Lifetimes: the engine keeps references, not copies, of the view it is
// built with and of its random source (the constructor's or the last
// SetRandomSource's); both must outlive the engine, or the random source
// its replacement by SetRandomSource.

// The setup of a game as the engine holds it.
struct GameSetup {
  std::int32_t Pool;
  std::int32_t Draw;
  std::int32_t Spots;
  friend bool operator==(const GameSetup&, const GameSetup&) = default;
};

// What ToggleSpot did with a number.
enum class SpotChange {
  Added,
  Removed,
  // Not added: all the spots are chosen already.
  Full,
  // Not a number of the pool: nothing changed.
  OutsidePool,
};

// A run of games as Play takes it.
struct PlayOptions {
  std::int64_t Games = 0;
  // New spots every GamesPerSet games (its magnitude); 0 keeps the first spots.
  std::int64_t GamesPerSet = InitialValueOf(SpinBox::GamesPerSpots);
  // Missing spots are filled at random at the start of each set.
  bool RandomFill = kRandomFillInitially;
};

// Payouts for a bet of 1, indexed [spots][catches] as GameState::PayTable.
using PayoutTable = extended[kMaxSpotCount + 1][kMaxSpotCount + 1];

struct SessionRun;

class KenoEngine {
 public:
  explicit KenoEngine(KenoView& view, FormatSettings format = FormatSettings::UsEnglish(),
                      quindo::RandomSource& random = quindo::ProcessRandom());
  KenoEngine(const KenoEngine&) = delete;
  KenoEngine& operator=(const KenoEngine&) = delete;

  // The state changes only through the commands and handlers below.
  const GameState& State() const { return state_; }
  KenoView& View() { return view_; }
  const KenoView& View() const { return view_; }
  const FormatSettings& Format() const { return format_; }
  void SetFormat(const FormatSettings& format) { format_ = format; }
  quindo::RandomSource& Random() { return *random_; }
  void SetRandomSource(quindo::RandomSource& random) { random_ = &random; }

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
  // Sets the pool, draw and spot boxes to the values in this order, clamped
  // as the boxes clamp, each change running the setup step as a change of
  // the box does (a draw lowers the spots above it, a pool the draw above
  // it); when none changes, runs the setup step once all the same. Either
  // way the game starts afresh: no spots chosen, statistics cleared, and
  // the pay table rebuilt only when the setup changed. Returns the setup
  // taken.
  GameSetup SetUpGame(std::int32_t pool, std::int32_t draw, std::int32_t spots);
  GameSetup Setup() const { return {state_.PoolSize, state_.DrawSize, state_.SpotCount}; }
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
  // How a run of games ended.
  enum class RunEnd {
    Completed,     // all its games were played
    Stopped,       // Stop (StopBtnClick) was asked for
    MissingSpots,  // a game lacked spots: "Select N numbers first", once
  };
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
  // Simulates options.Sessions sessions of setup (SessionSimulation.h) on
  // the current setup and pay table, with the engine's random source, as
  // PlayGames plays games: the controls disabled meanwhile (RunStateChanged),
  // progress points where events run every 4096 games of the sessions, after
  // the last session and about every 50 ms, and Stop ending the run at its
  // next progress point (the session it cut short is not counted). The
  // statistics, the results log and the latest game stay as they were; with
  // the player's spots and RandomFill, missing spots are filled and stay
  // chosen. A run whose spots are missing shows "Select N numbers first"
  // and plays nothing. A setup that is not a session, a count of sessions
  // outside 1 .. kMaxSessions, or a call during another run plays nothing
  // and says why in Error.
  SessionRun PlaySessions(const SessionSetup& setup, const SessionPlayOptions& options);
  // Fills the missing spots at random, as a block of a run does with
  // RandomFill, and has the spot board redrawn.
  void FillMissingSpots();
  // Takes payouts over as the pay table (probabilities stay) and shows
  // editorText, lines each ended by "\n", in the pay table editor; the pay
  // table text is then changed, as typing in the editor changes it. The
  // variants become those of the pay table; without them it is plain.
  // Variants that make no sense for the setup are refused: nothing changes
  // and the problem (VariantProblem) is returned; empty when taken over.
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
  // A run in progress ends at its next progress point.
  void RequestStop() { state_.StopRequested = 1; }
  // Adds the games, catch counts and total payout of other into the statistics.
  void AddStatistics(const GameState& other);
  // Takes the setup, pay table, spots and latest game of other over, with
  // cleared statistics: an engine that goes on with another's run.
  void ContinueFrom(const GameState& other);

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
  void PayoutfileChange();
  void PayTableSheetEnter();
  void PayTableSheetExit();

  // --- Odds ---
  // Forgets the kept binomial coefficients (for measuring a cold rebuild).
  void ClearOddsCache() { odds_.ClearCache(); }

  // --- Games ---
  // Fisher-Yates from the top down over numbers[1 .. n]; nothing for n <= 0.
  void ShuffleNumbers(std::int32_t n, std::int32_t (&numbers)[kMaxPoolSize + 1]);
  // One game at position gameIndex (>= 1) of the current run, reading the
  // block size and RandomFill from the view. A game that lacks spots is not
  // played; it shows "Select N numbers first".
  void PlayOneGame(std::int64_t gameIndex);
  // Plays a run of n games with the status block, progress points, Stop and
  // the observed odds; PlayBtnClick runs it with N from "Games to play".
  // Progress points, where events run, come every 4096 played games, at
  // the last game and about every 50 ms of play. The block size and
  // RandomFill are read from the view at the start and again after every
  // progress point.
  // The run ends at the first game that cannot be played for want of spots;
  // the status block then shows the games played before it.
  RunEnd PlayGames(std::int64_t n);
  // How the last run of PlayGames ended (Completed before any run).
  RunEnd LastRunEnd() const { return lastRunEnd_; }
  // Ends a run whose games were played by other engines and added into this
  // one's statistics (the command line's parallel streams): the status block
  // for gamesThisRun games since start on the view's counter, then the
  // observed odds, as the last progress point and the end of PlayGames do.
  void WriteRunResults(std::int64_t gamesThisRun, std::int64_t frequency, std::int64_t start);
  // Games per run of "Games to play" item index (0 .. 7; others clamped).
  static std::int64_t GamesForItem(std::int32_t index);

  // --- Batch play buttons ---
  void PlayBtnClick();
  void ClearBtnClick();
  void StopBtnClick();

  // --- Spot board ---
  // What cell (col, row) shows, as StringGrid1DrawCell draws it.
  SpotCell SpotCellAt(std::int32_t col, std::int32_t row) const;
  void StringGrid1DrawCell(std::int32_t col, std::int32_t row, const CellRect& rect);
  // Toggles the cell's number; returns CanSelect (always true).
  bool StringGrid1SelectCell(std::int32_t col, std::int32_t row);

 private:
  // The two settings a game reads from the "Play" page.
  struct GameSettings {
    std::int64_t BlockSize;  // magnitude of GamesPerSpots; 0: only game 1 starts a block
    bool RandomFill;
  };

  // Setup step.
  void RunSetupStep();
  bool SetupBoxesReady();
  std::int32_t BoxValue(SpinBox box);
  void LowerBoxTo(SpinBox box, std::int32_t limit);
  bool ShowInBox(SpinBox box, std::int32_t value);
  void SetBoxAndSetUp(SpinBox box, std::int32_t value, bool& setUp);
  void ShowPayTableText(std::string_view text);
  bool TakeOverSetup();
  void RebuildPayTable();
  void FillPayoutGrid();
  void SetPayoutGridRowCount(std::int32_t rows);

  // The variants of a run's batch games and the stream of their draws.
  struct UnseenVariants {
    const VariantGames& Games;
    quindo::RandomSource Random;
  };

  // Games.
  GameSettings ReadGameSettings();
  // False when the game cannot be played for want of spots. variants: the
  // state's, none for a plain pay table.
  bool PlayGame(std::int64_t gameIndex, const GameSettings& settings, bool blockStart,
                const VariantGames* variants);
  // Plays games first .. last of a run (at most kStretchGames) by the batch
  // kernel from random, and their variants' draws where there are variants;
  // blockStart is the run's next block start. Returns the games played:
  // fewer when one lacks spots.
  std::int64_t PlayBatch(std::int64_t first, std::int64_t last, const GameSettings& settings,
                         std::int64_t& blockStart, BatchRandom& random,
                         UnseenVariants* variants);
  // The payout of a plain pay table for games by catches.
  extended PayoutOfCounts(const std::int64_t (&counts)[kMaxSpotCount + 1]) const;
  // The prizes of batch games by their catches, their variants drawn and
  // counted.
  extended PrizesOfUnseenGames(UnseenVariants& variants, const std::uint8_t* catches,
                               std::size_t games);
  // New spots at a block start: cleared after game 1, then filled at random
  // when RandomFill is on.
  void StartBlock(std::int64_t gameIndex, const GameSettings& settings);
  // True when all the spots are chosen; otherwise notes the time
  // (missingSpotsAt_) and shows "Select N numbers first".
  bool SpotsReady();
  void ShowLatestDraw(const NumberMask& drawn, std::int32_t catches);
  static std::int64_t NextBlockStart(std::int64_t after, const GameSettings& settings);
  static std::int64_t BlockStartAfterStart(std::int64_t start, const GameSettings& settings);
  void FillSpotsRandomly();
  // variantLines (VariantGames::ReportLines) stand after the catches.
  void ReportGame(extended payout, const std::vector<std::string>& variantLines);
  void AddSpot(std::int32_t number);
  void RemoveSpot(std::int32_t number);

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

  // Batch play. The speed counts the time from start to end, by default
  // to now.
  void WriteProgress(std::int64_t gameIndex, std::int64_t frequency, std::int64_t start,
                     std::optional<std::int64_t> end = std::nullopt);
  // The log's line on the games of a run that lacked spots: "99 games
  // skipped: they needed 10 spots, and missing spots are not filled at random."
  std::string SkippedGamesLine(std::int64_t skipped) const;
  void WriteObservedOdds();
  // "Tot payout:$12.00", the log's running total.
  std::string TotalPayoutLine() const;

  GameState state_;
  KenoView& view_;
  FormatSettings format_;
  quindo::RandomSource* random_;
  bool clockSeeding_ = true;
  std::optional<std::uint64_t> clockSeed_;
  std::string openDialogFolder_;
  bool activated_ = false;
  std::int32_t runDepth_ = 0;
  RunEnd lastRunEnd_ = RunEnd::Completed;
  // The performance counter when spots were last found missing.
  std::int64_t missingSpotsAt_ = 0;
  bool rebuilding_ = false;
  // Set while the engine changes a box: the change event the view may run
  // for it is the engine's own and is ignored.
  bool settingBox_ = false;
  // Set while Play runs: the settings of its games.
  std::optional<GameSettings> runSettings_;
  std::int64_t runLength_ = 0;
  // The outermost run is a session simulation; its sessions finished.
  bool sessionRun_ = false;
  std::int64_t sessionsFinished_ = 0;
  // GamesPlayed as the outermost run of games started.
  std::int64_t runStartGames_ = 0;
  bool setupPending_ = false;
  // Rows of the payout grid as last set by the engine.
  std::int32_t gridRowCount_ = 0;
  Odds odds_;
};

// What PlaySessions did.
struct SessionRun {
  // Empty when the run took place; else why not, in one line.
  std::string Error;
  KenoEngine::RunEnd End = KenoEngine::RunEnd::Completed;
  // The whole sessions played.
  SessionTally Tally;
};

}  // namespace quindo
