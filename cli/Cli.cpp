#include "cli/Cli.h"

#include <chrono>
#include <functional>
#include <new>
#include <optional>
#include <sstream>
#include <variant>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "Library/Hooks.h"
#include "Library/Random.h"
#include "cli/DrawsCommand.h"
#include "cli/Compare.h"
#include "cli/Messages.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/ParallelRun.h"
#include "cli/Progress.h"
#include "cli/SessionRuns.h"
#include "cli/TicketRuns.h"
#include "engine/Escape.h"
#include "engine/KenoGame.h"
#include "engine/Locale.h"
#include "engine/PlayPage.h"
#include "engine/Report.h"
#include "engine/Session.h"
#include "engine/SessionBankroll.h"
#include "engine/SessionCsv.h"
#include "engine/SessionReport.h"
#include "engine/Ticket.h"
#include "engine/TicketPlay.h"
#include "engine/TicketReport.h"
#include "engine/TicketSession.h"
#include "paytable/PayTableFiles.h"

namespace quindo::cli {
namespace {

// The arithmetic units' messages go where the engine's go, for as long as
// the session lives.
class MessageHookScope {
 public:
  // The hook keeps a reference to the sink, so the sink must outlive this object.
  explicit MessageHookScope(MessageSink& sink) {
    quindo::SetMessageHook([&sink](const std::string& text) { sink.Write(text); });
  }
  // Leaves the hook empty and does not bring back an earlier one, so two of these scopes must not
  // be nested.
  ~MessageHookScope() { quindo::SetMessageHook({}); }
  MessageHookScope(const MessageHookScope&) = delete;
  MessageHookScope& operator=(const MessageHookScope&) = delete;
};

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

// One game, started as the window starts and set up from the options.
class Session {
 public:
  Session(const Options& options, const CliEnvironment& environment, std::ostream& err)
      : err_(err),
        messages_(err),
        hook_(messages_),
        random_(options.seed.value_or(ClockSeed())),
        game_(environment.format, random_),
        ticket_(options.ticket) {
    ApplyFormatSettings(game_, environment.format);
    game_.SetUp(InitialValueOf(SpinBox::PoolEdit), InitialValueOf(SpinBox::DrawEdit),
                InitialValueOf(SpinBox::SpotEdit));
    setup_ = game_.SetUpGame(options.pool, options.draw, options.spots).Taken;
  }

  // Loads the pay table file of the options and sets the game up afresh
  // with it, in the pool and draw of its game record and, without --spots,
  // the one spot count it pays. Fails with kExitUnreadableFile when the file
  // could not be read to its end (the message says why and the default pay
  // table stays) or when it pays nothing for the spots chosen (the message
  // says for which spot counts it pays), unless a ticket other than a
  // straight one is played, and with kExitUsage when its game record
  // contradicts the options.
  int LoadPayTable(const Options& options) {
    const std::string& path = *options.payTable;
    const PayTableLoadResult result =
        quindo::LoadPayTable(path, game_.State(), InputKinds::FilesAndPipes,
                             options.spotsGiven ? LoadSpots::Kept : LoadSpots::OfTable, ticket_);
    if (result.Loaded() && result.Game) {
      const std::string conflict = GameRecordConflict(options, path, result.Game->Pool, result.Game->Draw);
      if (!conflict.empty()) return UsageFailure(err_, conflict);
    }
    if (result.Loaded()) {
      setup_ = game_.SetUpGame(result.Setup.Pool, result.Setup.Draw, result.Setup.Spots).Taken;
      game_.TakeOverPayTable(result.Payouts, result.Variants);
      ticket_ = result.Ticket;
      regionRows_ = result.RegionRows;
    }
    if (const std::string message = LoadMessage(result); !message.empty()) messages_.Write(message);
    if (result.Loaded()) game_.SetUpGame(setup_.Pool, setup_.Draw, setup_.Spots);
    // Ways or a region that pay nothing pay 0: the message says so and the
    // ticket is worked out all the same.
    return result.Loaded() && (result.Unpaid.empty() || HasTicket()) ? kExitOk : kExitUnreadableFile;
  }

  // The numbers as the player's spots, in their order.
  void Pick(const std::vector<std::int32_t>& numbers) {
    for (const std::int32_t n : numbers) game_.ChooseSpot(n);
  }

  MessageSink& Messages() { return messages_; }
  KenoGame& Game() { return game_; }
  // The ticket of the options and the pay table file, on the game's setup
  // and payouts.
  bool HasTicket() const { return !ticket_.Plain(); }
  TicketGame Ticket() const { return TicketGameOf(game_.State(), ticket_, regionRows_); }

 private:
  std::ostream& err_;
  MessageSink messages_;
  MessageHookScope hook_;
  quindo::RandomSource random_;
  KenoGame game_;
  GameSetup setup_{};
  TicketBet ticket_;
  RegionPayoutRows regionRows_;
};

ResultsReport ReportOf(const KenoGame& game) {
  return BuildResultsReport(game.State(), game.Format());
}

int RunOdds(const Options& options, Session& session, std::ostream& out) {
  if (session.HasTicket()) {
    const GameState& state = session.Game().State();
    Odds odds;
    const TicketReport report = BuildTicketReport(session.Ticket(), odds, state.PoolSize, state.DrawSize);
    switch (options.format) {
      case OutputFormat::Text:
        WriteTicketText(out, report, session.Game().Format());
        break;
      case OutputFormat::Csv:
        WriteTicketCsv(out, report);
        break;
      case OutputFormat::Json:
        WriteTicketJson(out, report);
        break;
    }
    return kExitOk;
  }
  const ResultsReport report = ReportOf(session.Game());
  switch (options.format) {
    case OutputFormat::Text:
      WriteOddsText(out, report);
      break;
    case OutputFormat::Csv:
      WriteOddsCsv(out, report);
      break;
    case OutputFormat::Json:
      WriteOddsJson(out, report);
      break;
  }
  return kExitOk;
}

// A run that ended before its last game says so; its results so far are
// printed all the same.
int ReportRunEnd(RunEnd end, std::int64_t played, std::int64_t games,
                 std::ostream& err, const FormatSettings& format) {
  switch (end) {
    case RunEnd::Completed:
      return kExitOk;
    case RunEnd::Stopped:
      err << "quindo-cli: stopped; the results so far follow\n";
      return kExitInterrupted;
    case RunEnd::MissingSpots:
      break;
  }
  err << "quindo-cli: the run ended after "
      << FormatNumber(static_cast<extended>(played), 0, format) << " of "
      << FormatNumber(static_cast<extended>(games), 0, format) << ' ' << CountNoun(games, "game", "games")
      << " for want of spots\n";
  return kExitRunEndedEarly;
}

// The progress of a long run on the error stream when it is a terminal,
// each line written over the one before.
std::function<void(std::int64_t)> ProgressLine(std::ostream& err, const CliEnvironment& environment,
                                               std::int64_t total, const char* what, const char* unit) {
  if (!environment.showProgress) return {};
  const auto start = std::chrono::steady_clock::now();
  return [&err, &environment, total, what, unit, start](std::int64_t done) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    err << "\r\x1b[K" << ProgressText(done, total, elapsed.count(), what, unit, environment.format) << std::flush;
  };
}

// A ticket's run: the picked spots, the missing ones filled at random, for
// the whole run; none for a region bet.
int RunTicketPlay(const Options& options, Session& session, std::ostream& out, std::ostream& err,
                  const CliEnvironment& environment) {
  KenoGame& game = session.Game();
  const TicketGame ticket = session.Ticket();
  std::vector<std::int32_t> spots;
  if (!ticket.Ticket().RegionBet) {
    session.Pick(options.pick);
    if (options.randomFill) game.FillMissingSpots();
    const GameState& state = game.State();
    spots.assign(state.SpotList + 1, state.SpotList + 1 + state.SelectedCount);
  }
  const std::int32_t threads = options.threads > 0 ? options.threads : environment.defaultThreads;
  RunControl control;
  control.interrupt = environment.interrupt;
  control.progress = ProgressLine(err, environment, options.games, "games played", "games");
  const GameState& state = game.State();
  const TicketRunOutcome outcome =
      PlayTicketRun(ticket, spots, state.PoolSize, state.DrawSize, options.games, threads, game.Random(), control);
  if (environment.showProgress) err << "\r\x1b[K" << std::flush;
  Odds odds;
  const TicketReport report = BuildTicketReport(ticket, odds, state.PoolSize, state.DrawSize);
  const ObservedTicketReturn observed = ObservedReturnOf(outcome.tally, report.Figures);
  if (options.format == OutputFormat::Json) {
    WriteTicketPlayJson(out, report, spots, outcome.tally, observed, outcome.seconds);
  } else {
    std::vector<std::string> log;
    for (std::size_t g = 0; g < outcome.shown.size(); ++g) {
      const std::vector<std::string> lines =
          ShownTicketGameLines(ticket, spots, outcome.shown[g], static_cast<std::int64_t>(g) + 1, game.Format());
      log.insert(log.end(), lines.begin(), lines.end());
    }
    WriteTicketPlayText(out, log, report, spots, outcome.tally, observed, game.Format());
  }
  return ReportRunEnd(outcome.end, outcome.tally.Games, options.games, err, environment.format);
}

int RunPlay(const Options& options, Session& session, std::ostream& out, std::ostream& err,
            const CliEnvironment& environment) {
  if (session.HasTicket()) return RunTicketPlay(options, session, out, err, environment);
  session.Pick(options.pick);
  const std::int32_t threads = options.threads > 0 ? options.threads : environment.defaultThreads;
  RunControl control;
  control.interrupt = environment.interrupt;
  control.progress = ProgressLine(err, environment, options.games, "games played", "games");
  const PlayOptions play{options.games, options.gamesPerSet, options.randomFill};
  const RunOutcome outcome =
      PlayRun(session.Game(), session.Messages(), PlanRun(options.games, options.gamesPerSet, threads), play,
              control);
  if (environment.showProgress) err << "\r\x1b[K" << std::flush;
  const ResultsReport report = ReportOf(session.Game());
  if (options.format == OutputFormat::Json) {
    WritePlayJson(out, report, outcome.seconds);
  } else {
    WritePlayText(out, outcome.log, report);
  }
  return ReportRunEnd(outcome.end, session.Game().State().GamesPlayed, options.games, err,
                      environment.format);
}

// Simulates the sessions: the picked spots, the missing ones filled at
// random once, in every session; without --pick (or for a region bet) new
// spots in each. ticket: the ticket played, or none for a straight bet.
SessionOutcome SimulateOptionSessions(const Options& options, Session& session, const SessionSetup& setup,
                                      std::int64_t sessions, const TicketGame* ticket, std::ostream& err,
                                      const CliEnvironment& environment) {
  const bool pickedSpots = !options.pick.empty() && !(ticket && ticket->Ticket().RegionBet);
  if (pickedSpots) session.Pick(options.pick);
  if (pickedSpots) session.Game().FillMissingSpots();
  const std::int32_t threads = options.threads > 0 ? options.threads : environment.defaultThreads;
  RunControl control;
  control.interrupt = environment.interrupt;
  control.progress = ProgressLine(err, environment, sessions, "sessions simulated", "sessions");
  SessionPlayOptions play;
  play.NewSpotsPerSession = !pickedSpots;
  play.Ticket = ticket;
  const SessionOutcome outcome =
      SimulateSessions(session.Game(), session.Messages(), PlanSessions(sessions, setup.Games, threads),
                       setup, play, control);
  if (environment.showProgress) err << "\r\x1b[K" << std::flush;
  return outcome;
}

// A session whose exact figures need more memory than there is can still be
// simulated.
SessionAnalysis AnalyzeOrOutOfMemory(const SessionGame& game, const SessionSetup& setup,
                                     const std::atomic<bool>* interrupt) {
  try {
    return AnalyzeSession(game, setup, interrupt);
  } catch (const std::bad_alloc&) {
    SessionAnalysis refused;
    refused.OutOfReach = true;
    refused.Error = "not enough memory for the exact figures";
    return refused;
  }
}

int RunSession(const Options& options, Session& session, std::ostream& out, std::ostream& err,
               const CliEnvironment& environment) {
  SessionSetup setup{options.bankrollCents, options.betCents, options.games};
  setup.StopWinCents = options.stopWinCents;
  setup.StopLossCents = options.stopLossCents;
  const GameState& state = session.Game().State();
  std::optional<TicketGame> ticket;
  std::optional<TicketReport> ticketReport;
  SessionGame game;
  if (session.HasTicket()) {
    ticket = session.Ticket();
    Odds odds;
    ticketReport = BuildTicketReport(*ticket, odds, state.PoolSize, state.DrawSize);
    game = TicketSessionGame(*ticket, ticketReport->Figures, state.PoolSize, state.DrawSize, setup.BetCents);
  } else {
    game = SessionGameOf(state, setup.BetCents);
  }
  std::optional<BankrollNeeded> needed;
  SessionAnalysis exact;
  if (options.targetRuin) {
    BankrollSearch search = FindBankrollNeeded(game, setup, *options.targetRuin, environment.interrupt);
    needed = search.Found;
    if (needed) setup.BankrollCents = needed->BankrollCents;
    exact = std::move(search.Analysis);
    // The bankroll rests on the exact chances of ruin: without them there is none.
    exact.OutOfReach = false;
  } else {
    exact = AnalyzeOrOutOfMemory(game, setup, environment.interrupt);
  }
  if (exact.Stopped) {
    err << "quindo-cli: stopped\n";
    return kExitInterrupted;
  }
  if (!exact.Error.empty() && !exact.OutOfReach) return UsageFailure(err, exact.Error);
  // Where no exact figures exist, the sessions are simulated all the same.
  const std::int64_t sessions = options.sessions.value_or(exact.OutOfReach ? kDefaultSessions : 0);
  if (sessions > 0) {
    SessionPlayOptions play;
    play.Ticket = ticket ? &*ticket : nullptr;
    const std::string refused = session.Game().SessionRunError(setup, play);
    if (!refused.empty()) return UsageFailure(err, refused);
  }
  std::optional<SessionOutcome> simulated;
  if (sessions > 0) {
    simulated = SimulateOptionSessions(options, session, setup, sessions, ticket ? &*ticket : nullptr, err, environment);
  }
  // csv and json are the same in every locale.
  const FormatSettings format =
      options.format == OutputFormat::Text ? environment.format : FormatSettings::UsEnglish();
  SessionReport report = BuildSessionReport(game, state.PoolSize, state.DrawSize, setup, exact,
                                            simulated ? &simulated->tally : nullptr, format);
  report.Needed = needed;
  switch (options.format) {
    case OutputFormat::Text:
      WriteSessionText(out, report, ticketReport ? &*ticketReport : nullptr);
      break;
    case OutputFormat::Csv:
      out << SessionCsv(report);
      break;
    case OutputFormat::Json:
      WriteSessionJson(out, report, ticketReport ? &*ticketReport : nullptr);
      break;
  }
  if (!simulated) return kExitOk;
  return ReportRunEnd(simulated->end, simulated->tally.Sessions, sessions, err, environment.format);
}

// Out of memory is one line and a failure; nothing of the command's output
// is written then.
int RunCommand(const Options& options, std::ostream& out, std::ostream& err, const CliEnvironment& environment) {
  BigIntegersStartup();
  BigFloatsStartup();
  if (options.command == Command::Compare) return RunCompare(options, out, err, environment);
  Session session(options, environment, err);
  if (options.payTable) {
    if (const int status = session.LoadPayTable(options); status != kExitOk) return status;
  }
  switch (options.command) {
    case Command::Odds:
      return RunOdds(options, session, out);
    case Command::Session:
      return RunSession(options, session, out, err, environment);
    case Command::Draws:
      return RunDraws(options, session.Game().State(), out, err, environment.format);
    default:
      return RunPlay(options, session, out, err, environment);
  }
}

const char* WorkOf(Command command) {
  switch (command) {
    case Command::Odds:
      return "the odds";
    case Command::Session:
      return "the session";
    case Command::Draws:
      return "the draws";
    case Command::Compare:
      return "the comparison";
    default:
      return "the games";
  }
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment) {
  const auto parsed = ParseCommandLine(args);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return UsageFailure(err, error->message);
  const Options& options = std::get<Options>(parsed);
  switch (options.command) {
    case Command::Help:
      out << HelpText(options.helpTopic);
      return kExitOk;
    case Command::Version:
      out << "quindo-cli " << QUINDO_VERSION << '\n';
      return kExitOk;
    case Command::Presets:
      WritePresets(out);
      return kExitOk;
    case Command::Odds:
    case Command::Play:
    case Command::Session:
    case Command::Draws:
    case Command::Compare:
      break;
  }
  std::ostringstream text;
  int status = kExitOk;
  try {
    status = RunCommand(options, text, err, environment);
  } catch (const std::bad_alloc&) {
    err << "quindo-cli: not enough memory for " << WorkOf(options.command) << '\n';
    return kExitOutOfMemory;
  }
  out << text.str();
  return status;
}

}  // namespace quindo::cli
