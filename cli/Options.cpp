#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/Session.h"
#include "engine/SessionSimulation.h"

namespace quindo::cli {
namespace {

// Thrown inside the parser only; ParseCommandLine turns it into a UsageError.
struct BadArgument {
  std::string message;
};

template <typename Int>
Int ParseInteger(std::string_view option, std::string_view text, Int min, Int max) {
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
      value > max) {
    throw BadArgument{std::string(option) + " expects an integer in " + std::to_string(min) +
                      ".." + std::to_string(max) + ", not '" + std::string(text) + "'"};
  }
  return value;
}

// A value of the pool, draw or spot box, within the box's range.
std::int32_t ParseBoxValue(std::string_view option, std::string_view text, SpinBox box) {
  return ParseInteger(option, text, RangeOf(box).Min, RangeOf(box).Max);
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "150.00": cents as an amount with two decimals.
std::string AmountText(std::int64_t cents) {
  const std::string hundredths = std::to_string(cents % 100);
  return std::to_string(cents / 100) + (hundredths.size() < 2 ? ".0" : ".") + hundredths;
}

// An amount of money in cents: digits with at most two decimals after a
// point ("100", "0.5", "12.25"), the same in every locale.
std::int64_t ParseAmount(std::string_view option, std::string_view text) {
  const auto bad = [&](const std::string& why) {
    return BadArgument{std::string(option) + " " + why + ", not '" + std::string(text) + "'"};
  };
  std::string_view number = text;
  const bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  const std::size_t point = std::min(number.find('.'), number.size());
  const std::string_view whole = number.substr(0, point);
  const std::string_view decimals = number.substr(std::min(point + 1, number.size()));
  const bool wellFormed = !whole.empty() && AllDigits(whole) &&
                          (point == number.size() || (!decimals.empty() && decimals.size() <= 2 && AllDigits(decimals)));
  if (!wellFormed) throw bad("expects an amount such as 100 or 0.50, with at most two decimals");
  const std::string limit = "must be at most " + AmountText(kMaxSessionCents);
  // More digits than the limit has: too large, and perhaps beyond 64 bits.
  if (whole.find_first_not_of('0') != std::string_view::npos &&
      whole.size() - whole.find_first_not_of('0') > 8) {
    throw bad(limit);
  }
  std::int64_t units = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), units);
  std::int64_t cents = 0;
  std::from_chars(decimals.data(), decimals.data() + decimals.size(), cents);
  if (decimals.size() == 1) cents *= 10;
  const std::int64_t amount = units * 100 + cents;
  if (negative || amount == 0) throw bad("must be more than zero");
  if (amount > kMaxSessionCents) throw bad(limit);
  return amount;
}

std::vector<std::int32_t> ParsePickList(std::string_view text) {
  std::vector<std::int32_t> numbers;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    numbers.push_back(ParseInteger<std::int32_t>("--pick", text.substr(start, comma - start), 1,
                                                 100));
    if (comma == text.size()) return numbers;
    start = comma + 1;
  }
}

OutputFormat ParseFormat(std::string_view text, Command command) {
  const bool csv = command != Command::Play;
  if (text == "text") return OutputFormat::Text;
  if (text == "json") return OutputFormat::Json;
  if (text == "csv" && csv) return OutputFormat::Csv;
  throw BadArgument{"--format expects " + std::string(csv ? "text, csv or json" : "text or json") +
                    ", not '" + std::string(text) + "'"};
}

// The commands an option belongs to, one bit each.
enum CommandBits : unsigned { kOdds = 1, kPlay = 2, kSession = 4, kAll = kOdds | kPlay | kSession };

unsigned BitOf(Command command) {
  switch (command) {
    case Command::Odds: return kOdds;
    case Command::Play: return kPlay;
    case Command::Session: return kSession;
    case Command::Help:
    case Command::Version: break;
  }
  return 0;
}

// "play and session": the commands of bits.
std::string CommandNames(unsigned bits) {
  std::vector<std::string> names;
  if (bits & kOdds) names.emplace_back("odds");
  if (bits & kPlay) names.emplace_back("play");
  if (bits & kSession) names.emplace_back("session");
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return text;
}

struct OptionRule {
  std::string_view name;
  bool takesValue;
  unsigned commands;
  std::function<void(Options&, std::string_view)> apply;
};

const std::vector<OptionRule>& OptionTable() {
  static const std::vector<OptionRule> rules = {
      {"--pool", true, kAll,
       [](Options& o, std::string_view v) { o.pool = ParseBoxValue("--pool", v, SpinBox::PoolEdit); }},
      {"--draw", true, kAll,
       [](Options& o, std::string_view v) { o.draw = ParseBoxValue("--draw", v, SpinBox::DrawEdit); }},
      {"--spots", true, kAll,
       [](Options& o, std::string_view v) { o.spots = ParseBoxValue("--spots", v, SpinBox::SpotEdit); }},
      {"--paytable", true, kAll, [](Options& o, std::string_view v) { o.payTable = v; }},
      {"--format", true, kAll,
       [](Options& o, std::string_view v) { o.format = ParseFormat(v, o.command); }},
      {"--games", true, kPlay | kSession,
       [](Options& o, std::string_view v) {
         o.games = ParseInteger<std::int64_t>(
             "--games", v, 1, o.command == Command::Session ? kMaxSessionGames : kMaxGames);
       }},
      {"--seed", true, kPlay | kSession,
       [](Options& o, std::string_view v) {
         o.seed = ParseInteger<std::uint64_t>("--seed", v, 0, UINT64_MAX);
       }},
      {"--games-per-set", true, kPlay,
       [](Options& o, std::string_view v) {
         o.gamesPerSet = ParseInteger<std::int32_t>("--games-per-set", v, INT32_MIN, INT32_MAX);
       }},
      {"--no-fill", false, kPlay, [](Options& o, std::string_view) { o.randomFill = false; }},
      {"--pick", true, kPlay | kSession, [](Options& o, std::string_view v) { o.pick = ParsePickList(v); }},
      {"--threads", true, kPlay | kSession,
       [](Options& o, std::string_view v) {
         o.threads = ParseInteger<std::int32_t>("--threads", v, 1, kMaxThreads);
       }},
      {"--bankroll", true, kSession,
       [](Options& o, std::string_view v) { o.bankrollCents = ParseAmount("--bankroll", v); }},
      {"--bet", true, kSession, [](Options& o, std::string_view v) { o.betCents = ParseAmount("--bet", v); }},
      {"--sessions", true, kSession,
       [](Options& o, std::string_view v) {
         o.sessions = ParseInteger<std::int64_t>("--sessions", v, 1, kMaxSessions);
       }},
  };
  return rules;
}

const OptionRule& FindOption(std::string_view name, Command command) {
  const auto& rules = OptionTable();
  const auto it = std::find_if(rules.begin(), rules.end(),
                               [&](const OptionRule& s) { return s.name == name; });
  if (it == rules.end()) throw BadArgument{"unknown option '" + std::string(name) + "'"};
  if ((it->commands & BitOf(command)) == 0) {
    throw BadArgument{std::string(name) + " is an option of " + CommandNames(it->commands) + ", not of " +
                      CommandNames(BitOf(command))};
  }
  return *it;
}

// Without random fill the spots of a run are those of --pick, and each new
// set of spots (game G + 1, 2G + 1, ... for --games-per-set G other than 0)
// starts empty: such a run could not play all its games.
void CheckSpotsLastTheRun(const Options& o) {
  if (o.randomFill || o.spots == 0) return;
  if (std::cmp_less(o.pick.size(), o.spots)) {
    throw BadArgument{"--no-fill needs all " + std::to_string(o.spots) +
                      " spots in --pick, not " + std::to_string(o.pick.size())};
  }
  const std::int64_t setSize = std::abs(static_cast<std::int64_t>(o.gamesPerSet));
  if (setSize > 0 && o.games > setSize) {
    throw BadArgument{"--no-fill keeps the picked spots for one set of --games-per-set " +
                      std::to_string(o.gamesPerSet) + " games, fewer than --games " +
                      std::to_string(o.games) + " (--games-per-set 0 keeps them for the run)"};
  }
}

// The picked spots: no more than the spots, each once and in the pool.
void CheckPick(const Options& o) {
  if (std::cmp_greater(o.pick.size(), o.spots)) {
    throw BadArgument{"--pick names " + std::to_string(o.pick.size()) + " numbers, more than --spots " +
                      std::to_string(o.spots)};
  }
  for (std::size_t i = 0; i < o.pick.size(); ++i) {
    if (o.pick[i] > o.pool) {
      throw BadArgument{"--pick number " + std::to_string(o.pick[i]) + " lies outside the pool 1.." +
                        std::to_string(o.pool)};
    }
    if (std::find(o.pick.begin(), o.pick.begin() + static_cast<std::ptrdiff_t>(i), o.pick[i]) !=
        o.pick.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw BadArgument{"--pick names " + std::to_string(o.pick[i]) + " twice"};
    }
  }
}

void CheckSession(const Options& o) {
  if (o.bankrollCents == 0) throw BadArgument{"session needs --bankroll R"};
  if (o.betCents == 0) throw BadArgument{"session needs --bet B"};
  if (o.games == 0) throw BadArgument{"session needs --games N"};
  if (o.betCents > o.bankrollCents) {
    throw BadArgument{"--bet " + AmountText(o.betCents) + " is more than --bankroll " +
                      AmountText(o.bankrollCents)};
  }
}

// The setup rules that involve more than one option.
void CheckCombination(const Options& o) {
  if (o.draw > o.pool) {
    throw BadArgument{"--draw " + std::to_string(o.draw) + " is larger than --pool " +
                      std::to_string(o.pool)};
  }
  if (o.command == Command::Session) {
    CheckSession(o);
    CheckPick(o);
  }
  if (o.command != Command::Play) return;
  if (o.games == 0) throw BadArgument{"play needs --games N"};
  CheckPick(o);
  CheckSpotsLastTheRun(o);
}

Command ParseCommand(std::string_view word) {
  if (word == "odds") return Command::Odds;
  if (word == "play") return Command::Play;
  if (word == "session") return Command::Session;
  if (word == "--help" || word == "-h" || word == "help") return Command::Help;
  if (word == "--version") return Command::Version;
  throw BadArgument{"unknown command '" + std::string(word) + "' (use odds, play or session; see --help)"};
}

Options Parse(const std::vector<std::string>& args) {
  if (args.empty()) throw BadArgument{"missing command (use odds, play or session; see --help)"};
  Options options;
  options.command = ParseCommand(args[0]);
  if (options.command == Command::Help || options.command == Command::Version) return options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") return Options{};
    std::optional<std::string_view> inlineValue;
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionRule& rule = FindOption(arg, options.command);
    if (!rule.takesValue) {
      if (inlineValue) throw BadArgument{std::string(arg) + " takes no value"};
      rule.apply(options, {});
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) throw BadArgument{std::string(arg) + " needs a value"};
      inlineValue = args[++i];
    }
    rule.apply(options, *inlineValue);
  }
  CheckCombination(options);
  return options;
}

}  // namespace

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
  try {
    return Parse(args);
  } catch (const BadArgument& bad) {
    return UsageError{bad.message};
  }
}

std::string UsageText() {
  return R"(Usage:
  quindo-cli odds --pool P --draw D --spots S [--paytable FILE] [--format text|csv|json]
  quindo-cli play --pool P --draw D --spots S [--paytable FILE] --games N [--seed X]
                  [--games-per-set G] [--no-fill] [--pick 3,17,42] [--threads T]
                  [--format text|json]
  quindo-cli session --pool P --draw D --spots S [--paytable FILE] --bankroll R --bet B
                     --games N [--sessions M] [--seed X] [--threads T] [--pick 3,17,42]
                     [--format text|csv|json]
  quindo-cli --help | --version

The commands set up the game as the window does (pool 20..100, draw 1..50 and
at most the pool, spots 0..20; defaults 80, 20, 10) with its break-even default
pay table, then load the pay table FILE if given.

odds     the payout grid for the spot count (probability, odds, payout and
         expected value of every catch, with the total row) and the pay table's
         return, house edge, variance, standard deviation and hit frequency.
play     plays N games (1..10^12) as "Play games" does: the spots of --pick, the
         missing ones filled at random unless --no-fill, new spots every G games
         (default 10; 0 keeps the first spots); prints the results log and the
         observed odds. --no-fill needs every spot in --pick and one set of
         spots for the run (G = 0, or G >= N). --seed makes a run repeatable:
         the same games on any --threads (default: one per core). Ctrl-C stops
         a run and prints the results so far.
session  the exact figures of a session that starts with the bankroll R and
         bets B a game (0 < B <= R <= 10000000.00, at most two decimals, a point
         for decimals) for at most N games (1..100000), ruined once the bankroll
         is below the bet: the chances of ruin, of ending ahead, even or behind
         and of the top prize, the expected games and final bankroll, its
         standard deviation and quantiles, and the survival by game. With
         --sessions M (1..100000000) it also simulates M sessions and tests
         them against the exact figures: the spots of --pick (the missing ones
         filled at random once) in every session, or new random spots in each
         session without --pick. --seed and --threads as for play.

Exit status: 0 done, 1 a file that cannot be read or output that cannot be
written, 2 a usage error, 3 a run that ended before all its games, 130 a run
stopped by Ctrl-C.
)";
}

}  // namespace quindo::cli
