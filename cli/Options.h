#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Library/Extended.h"
#include "engine/PlayPage.h"
#include "engine/Ticket.h"

// The command line of quindo-cli, parsed and checked against the ranges of
// the window's controls before anything is computed.
namespace quindo::cli {

enum class Command { Odds, Play, Session, Draws, Compare, Presets, Help, Version };
enum class OutputFormat { Text, Csv, Json };

inline constexpr std::int64_t kMaxGames = 1'000'000'000'000;
inline constexpr std::int32_t kMaxThreads = 256;
// compare's sessions without --bankroll, --bet and --games.
inline constexpr std::int64_t kCompareBankrollBets = 100;
inline constexpr std::int64_t kCompareBetCents = 100;
inline constexpr std::int64_t kCompareGames = 1'000;

struct Options {
  Command command = Command::Help;
  // Help: the command whose help was asked for, or Help for the program's.
  Command helpTopic = Command::Help;
  // The window's start values.
  std::int32_t pool = InitialValueOf(SpinBox::PoolEdit);
  std::int32_t draw = InitialValueOf(SpinBox::DrawEdit);
  std::int32_t spots = InitialValueOf(SpinBox::SpotEdit);
  // Whether --pool (or --preset), --draw (or --preset) and --spots were given.
  bool poolGiven = false;
  bool drawGiven = false;
  bool spotsGiven = false;
  // The name of --preset, whose setup the options then hold.
  std::optional<std::string> preset;
  // The last --paytable, and (compare) every one in their order.
  std::optional<std::string> payTable;
  std::vector<std::string> payTables;
  OutputFormat format = OutputFormat::Text;
  // play and session: the games of the run, or of each session.
  std::int64_t games = 0;
  std::optional<std::uint64_t> seed;
  std::vector<std::int32_t> pick;
  // 0: one per core of the machine.
  std::int32_t threads = 0;
  // odds and play: the ticket of --groups, --ways, --aggregate-limit and
  // --region; a pay table file's ticket records add to it.
  TicketBet ticket;
  // play only.
  std::int32_t gamesPerSet = InitialValueOf(SpinBox::GamesPerSpots);
  bool randomFill = kRandomFillInitially;
  // session and compare: money in cents (compare: 0 for its defaults, a bet
  // of 1.00 and a bankroll of kCompareBankrollBets bets); session only:
  // sessions to simulate, none for the exact figures alone.
  std::int64_t bankrollCents = 0;
  std::int64_t betCents = 0;
  std::optional<std::int64_t> sessions;
  std::optional<std::int64_t> stopWinCents;
  std::optional<std::int64_t> stopLossCents;
  // In (0, 1): find the bankroll for this chance of ruin instead of --bankroll.
  std::optional<extended> targetRuin;
  // draws only: the history file and the ticket checked against it (its
  // size is the spots).
  std::string historyFile;
  std::vector<std::int32_t> drawsTicket;
};

struct UsageError {
  std::string message;
};

// args without the program name.
std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args);

// Why a game record of pool and draw in the file at path contradicts the
// pool or draw that --pool, --draw or --preset gave; empty when it does not.
std::string GameRecordConflict(const Options& options, const std::string& path, std::int32_t pool,
                               std::int32_t draw);

// The text of --help: the program's (topic Help) or a command's.
std::string HelpText(Command topic);

}  // namespace quindo::cli
