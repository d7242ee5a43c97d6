#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "Library/Random.h"
#include "engine/BatchKernel.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/Odds.h"
#include "engine/SessionSimulation.h"
#include "engine/VariantGames.h"

namespace quindo {

// The game without a window: the one GameState and the commands that change
// it, each taking values and returning what it did. The window's handlers
// (KenoEngine), the command line and the tests drive it alike.
//
// Threads: a game is used by one thread at a time. Games on other threads
// may play at once, each with a random source of its own, as long as only
// one thread at a time runs what needs the arithmetic units (SetUp and
// SetUpInOrder when they rebuild the pay table): their state is
// process-wide and not thread-safe. A game that plays on from another's
// state (ContinueFrom) needs none of them.
//
// Lifetimes: the game keeps a reference, not a copy, of its random source
// (the constructor's or the last SetRandomSource's), which must outlive the
// game or its replacement.

// The setup of a game.
struct GameSetup {
  std::int32_t Pool;
  std::int32_t Draw;
  std::int32_t Spots;
  friend bool operator==(const GameSetup&, const GameSetup&) = default;
};

// What a setup command took and changed.
struct SetupChange {
  GameSetup Taken;
  // Pool, draw or spots differ from before: the pay table was rebuilt as
  // the default one, without variants.
  bool PayTableRebuilt = false;
  friend bool operator==(const SetupChange&, const SetupChange&) = default;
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

// How a run of games or sessions ended.
enum class RunEnd {
  Completed,     // all its games were played
  Stopped,       // a stop was requested (RunControl::RequestStop)
  MissingSpots,  // a game lacked spots and missing ones are not filled
};

// A run of games as Play takes it.
struct PlayOptions {
  std::int64_t Games = 0;
  // New spots every GamesPerSet games (its magnitude); 0 keeps the first spots.
  std::int64_t GamesPerSet = kGamesPerSetInitially;
  // Missing spots are filled at random at the start of each set.
  bool RandomFill = kRandomFillInitially;
};

// A progress point of a run: games played so far (sessions finished in a
// session run) and the clock's ticks since the run started (as the clock was
// last read, in a session run).
struct RunPoint {
  std::int64_t Done = 0;
  std::int64_t Elapsed = 0;
};

// How a run is watched and stopped. Progress points fall every 4096 games,
// at the run's last game and, so that a stop takes effect soon in slow runs
// too, where about 50 ms have passed since the last point. A stop requested
// (from the progress callback, or from what it lets run) ends the run at its
// next progress point; a run clears the request as it starts. The clock is
// the steady clock in nanoseconds unless Clock is set.
class RunControl {
 public:
  void RequestStop() { stopRequested_ = true; }
  bool StopRequested() const { return stopRequested_; }
  void ClearStop() { stopRequested_ = false; }

  std::int64_t Now() const;
  std::int64_t Frequency() const;

  // A counter's ticks, Frequency ticks a second.
  std::function<std::int64_t()> Clock;
  std::int64_t ClockFrequency = 0;
  // Called at each progress point; may change the options the run reads
  // (Play reads its options again after every point).
  std::function<void(const RunPoint&)> Progress;
  // Called after each of the first games of a run that are reported one by
  // one (kReportedGames), with the game's prize and the lines of its
  // variants; the state holds the game.
  std::function<void(extended prize, const std::vector<std::string>& variantLines)> GameReported;
  // Called when a run changed the player's spots (a new set, spots filled).
  std::function<void()> SpotsChanged;

 private:
  bool stopRequested_ = false;
};

// The first games of a run are reported with their draws, one by one.
inline constexpr std::int64_t kReportedGames = 20;

// How a run of games ended.
struct PlayResult {
  RunEnd End = RunEnd::Completed;
  // Games of the run played.
  std::int64_t Played = 0;
  // The clock as the run started, and when it ended: at its last game's
  // progress point, or when spots were found missing.
  std::int64_t StartTicks = 0;
  std::int64_t EndTicks = 0;
  // A progress point fell after the last game played.
  bool EndedAtPoint = false;
};

// What PlaySessions did.
struct SessionRun {
  // Empty when the run took place; else why not, in one line.
  std::string Error;
  RunEnd End = RunEnd::Completed;
  // The whole sessions played.
  SessionTally Tally;
};

// The setup step's rules: the setup that SetUp(pool, draw, spots) takes from
// now, and the one SetUpInOrder takes.
GameSetup SetupTaken(const GameSetup& now, std::int32_t pool, std::int32_t draw, std::int32_t spots);
GameSetup SetupTakenInOrder(const GameSetup& now, std::int32_t pool, std::int32_t draw, std::int32_t spots);

class KenoGame {
 public:
  explicit KenoGame(FormatSettings format = FormatSettings::UsEnglish(),
                    quindo::RandomSource& random = quindo::ProcessRandom());
  KenoGame(const KenoGame&) = delete;
  KenoGame& operator=(const KenoGame&) = delete;

  const GameState& State() const { return state_; }
  const FormatSettings& Format() const { return format_; }
  void SetFormat(const FormatSettings& format) { format_ = format; }
  quindo::RandomSource& Random() { return *random_; }
  void SetRandomSource(quindo::RandomSource& random) { random_ = &random; }
  GameSetup Setup() const { return {state_.PoolSize, state_.DrawSize, state_.SpotCount}; }
  // True while Play or PlaySessions runs.
  bool Running() const { return runDepth_ > 0; }

  // --- Setup ---
  // The setup step: the pool, the draw and the spots within their ranges,
  // the draw lowered to the pool, and, when the draw changed, the spots
  // lowered to the draw (spots raised above an unchanged draw stay). The
  // game starts afresh: no spots chosen, statistics cleared, no latest
  // game; the pay table is rebuilt (default payouts, no variants) only when
  // the setup changed.
  SetupChange SetUp(std::int32_t pool, std::int32_t draw, std::int32_t spots);
  // The values taken one after another, as a player enters them: a setup
  // step for each that differs from the setup, so that the spots given are
  // taken even above a lowered draw. Nothing when none differs; otherwise
  // the setup taken and whether any step rebuilt the pay table.
  std::optional<SetupChange> SetUpInOrder(std::int32_t pool, std::int32_t draw, std::int32_t spots);
  // SetUpInOrder, or one setup step on the setup as it is when no value
  // differs: the game starts afresh either way.
  SetupChange SetUpGame(std::int32_t pool, std::int32_t draw, std::int32_t spots);
  // Forgets the kept binomial coefficients (for measuring a cold rebuild).
  void ClearOddsCache() { odds_.ClearCache(); }

  // --- Spots ---
  // Adds number to the spots, or removes it when it is one of them.
  SpotChange ToggleSpot(std::int32_t number);
  // Adds number to the spots unless it is one already; true when it is one
  // of the spots afterwards.
  bool ChooseSpot(std::int32_t number);
  void ClearSelection();
  // Fills the missing spots at random, as a set of a run does with
  // RandomFill; true when spots were added.
  bool FillMissingSpots();

  // --- Statistics ---
  void ClearStatistics();
  // Adds the games, catch counts, payouts and bets of other into the statistics.
  void AddStatistics(const GameStatistics& other);
  // Takes the setup, pay table, spots and latest game of other over, with
  // cleared statistics: a game that goes on with another's run.
  void ContinueFrom(const GameState& other);

  // --- Pay table ---
  // Takes payouts over as the pay table (probabilities stay); the variants
  // become those given, plain without them. Variants that make no sense for
  // the setup are refused: nothing changes and the problem (VariantProblem)
  // is returned; empty when taken over. The pay table counts as changed.
  std::string TakeOverPayTable(const PayoutTable& payouts, const PayVariants& variants = {});
  // The variants alone, refused as TakeOverPayTable refuses them.
  std::string SetPayVariants(const PayVariants& variants);
  // The file Save writes to; missesRecords: the editor lacks records of it
  // that could not be read.
  void RememberPayTableFile(const std::string& path, bool missesRecords = false);
  // Whether the pay table text changed (since MarkPayTableUnchanged).
  void MarkPayTableChanged() { state_.PayTableChanged = true; }
  void MarkPayTableUnchanged() { state_.PayTableChanged = false; }

  // --- Games ---
  // Plays a run of options.Games games: games 1, G + 1, 2G + 1, ... start
  // a set of spots (G the magnitude of GamesPerSet; with 0 only game 1),
  // which clears the spots after game 1 and fills the missing ones with
  // RandomFill. The first kReportedGames games are played one by one and
  // reported, the rest by the batch kernel. options is read again after
  // every progress point. The run ends at the first game that lacks spots.
  // A run that played a game ends with no spots chosen.
  PlayResult Play(const PlayOptions& options, RunControl& control);
  // One game at position gameIndex (>= 1) of a run with options' sets;
  // false when it lacks spots (nothing is played then).
  bool PlayOneGame(std::int64_t gameIndex, const PlayOptions& options, RunControl& control);
  // Fisher-Yates from the top down over numbers[1 .. n]; nothing for n <= 0.
  void ShuffleNumbers(std::int32_t n, std::int32_t (&numbers)[kMaxPoolSize + 1]);

  // --- Sessions ---
  // Simulates options.Sessions sessions of setup (SessionSimulation.h) on
  // the current setup and pay table, with the game's random source, with
  // progress points every 4096 games of the sessions, after the last
  // session and about every 50 ms; a stop ends the run at its next point
  // (the session it cut short is not counted). The statistics and the
  // latest game stay as they were; with the player's spots and RandomFill,
  // missing spots are filled and stay chosen. A run whose spots are missing
  // plays nothing (MissingSpots). A setup that is not a session, a count of
  // sessions outside 1 .. kMaxSessions, or a call during another run plays
  // nothing and says why in Error.
  SessionRun PlaySessions(const SessionSetup& setup, const SessionPlayOptions& options,
                          RunControl& control);
  // Why PlaySessions would refuse the run, in one line; empty when it would not.
  std::string SessionRunError(const SessionSetup& setup, const SessionPlayOptions& options) const;

 private:
  // The settings of a run's games.
  struct GameSettings {
    std::int64_t BlockSize;  // magnitude of GamesPerSet; 0: only game 1 starts a block
    bool RandomFill;
  };
  static GameSettings SettingsOf(const PlayOptions& options);

  // The variants of a run's batch games and the stream of their draws.
  struct UnseenVariants {
    const VariantGames& Games;
    quindo::RandomSource Random;
  };

  // The batch kernel's streams of a run, the spot sets it drew for the
  // run's next sets (kBatchGroup at a time), the spots of a stretch's games,
  // and its latest game, which the state takes at progress points and at
  // the run's end.
  struct BatchRun {
    explicit BatchRun(quindo::RandomSource& source) : Random(source) {}
    BatchRandom Random;
    NumberMask Sets[kBatchGroup] = {};
    std::size_t SetsLeft = 0;
    // The games' spots as masks, or as the kernel's words (BatchSpots).
    std::vector<NumberMask> Spots;
    std::vector<std::uint32_t> SpotWords;
    std::optional<BatchTally> Latest;
  };

  // Rows 0 .. spots of the default pay table of a setup (the rebuild of the
  // setup step), and their taking over into the state with no variants.
  using DefaultRows = std::vector<std::array<PayEntry, kMaxSpotCount + 1>>;
  DefaultRows DefaultPayRows(const GameSetup& setup);
  void TakeDefaultPayRows(const DefaultRows& rows);
  bool PlayGame(std::int64_t gameIndex, const GameSettings& settings, bool blockStart,
                const VariantGames* variants, RunControl& control);
  // Plays games first .. last of a run (at most kStretchGames) by the batch
  // kernel from run, and their variants' draws where there are variants;
  // blockStart is the run's next block start. Returns the games played:
  // fewer when one lacks spots.
  std::int64_t PlayBatch(std::int64_t first, std::int64_t last, const GameSettings& settings,
                         std::int64_t& blockStart, BatchRun& run, UnseenVariants* variants,
                         RunControl& control);
  // A fresh set of spots: uniformly random, drawn by the batch kernel.
  NumberMask NextSpotSet(BatchRun& run) const;
  // The spots of mask become the player's, in ascending order.
  void TakeSpots(const NumberMask& mask);
  extended PayoutOfCounts(const std::int64_t (&counts)[kMaxSpotCount + 1]) const;
  extended PrizesOfUnseenGames(UnseenVariants& variants, const std::uint8_t* catches,
                               std::size_t games);
  void StartBlock(std::int64_t gameIndex, const GameSettings& settings, RunControl& control);
  bool SpotsReady() const { return state_.SelectedCount >= state_.SpotCount; }
  void ShowLatestDraw(const NumberMask& drawn, std::int32_t catches);
  // The latest game of run's stretches, if the state does not show it yet.
  void ShowLatestBatchGame(std::optional<BatchRun>& run);
  static std::int64_t NextBlockStart(std::int64_t after, const GameSettings& settings);
  static std::int64_t BlockStartAfterStart(std::int64_t start, const GameSettings& settings);
  void FillSpotsRandomly();
  void AddSpot(std::int32_t number);
  void RemoveSpot(std::int32_t number);

  GameState state_;
  FormatSettings format_;
  quindo::RandomSource* random_;
  Odds odds_;
  std::int32_t runDepth_ = 0;
};

// The pay table's text as the pay table editor shows the default table:
// "spots  catches  payout" for spots 0 .. SpotCount, each line ended by "\n".
std::string PayTableText(const GameState& state);

}  // namespace quindo
