/*
 * Turns the words of a command line into an Options value or a UsageError, and writes the help
 * texts from the same tables. Parse settles the command first, because several option rules read
 * options.command; it then looks up each option in OptionTable and lets the rule store its value.
 * Rules that involve several options wait for CheckCombination, which runs after the last word, so
 * the options may come in either order. The parsers and checks throw BadArgument, which
 * ParseCommandLine catches at the outer edge. HelpText walks kCommands and OptionTable too, so a
 * command or option added there is both parsed and described. GameRecordConflict is for later use,
 * once a pay table file has named its own pool and draw.
 */
#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/Format.h"
#include "engine/Presets.h"
#include "engine/Session.h"
#include "engine/SessionSimulation.h"
#include "paytable/PayTableText.h"

namespace quindo::cli {
namespace {

// Thrown inside the parser only; ParseCommandLine turns it into a UsageError.
struct BadArgument {
  std::string message;
};

// Reads the whole of text as a decimal integer from min to max, both included, or throws. The
// option's name serves the message only.
template <typename Int>
Int ParseInteger(std::string_view option, std::string_view text, Int min, Int max) {
  Int value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so end must be the end of the text:
  // "12x" would otherwise pass as 12. It takes no leading blank or plus sign, and no minus for an
  // unsigned Int. A number too large for Int comes back as an error and not as a wrapped value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min ||
      value > max) {
    throw BadArgument{std::string(option) + " expects an integer in " + std::to_string(min) +
                      ".." + std::to_string(max) + ", not '" + std::string(text) + "'"};
  }
  return value;
}

// A value of the pool, draw or spot box, within the box's range.
std::int32_t ParseBoxValue(std::string_view option, std::string_view text, SpinBox box) {
  // The limits come from the same RangeOf that BoxHelp prints, so the help and the check agree.
  return ParseInteger(option, text, RangeOf(box).Min, RangeOf(box).Max);
}

// True for an empty text as well, so ParseAmount tests for emptiness separately where digits are
// required.
bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "150.00": cents as an amount with two decimals.
std::string AmountText(std::int64_t cents) {
  // The remainder loses its leading zero as a number: 1205 cents give "12" and "5", and the ".0"
  // puts it back as "12.05". The cents must not be negative, or both parts would carry a minus.
  const std::string hundredths = std::to_string(cents % 100);
  return std::to_string(cents / 100) + (hundredths.size() < 2 ? ".0" : ".") + hundredths;
}

// An amount of money in cents: digits with at most two decimals after a
// point ("100", "0.5", "12.25"), the same in every locale; 0 only where
// zeroAllowed.
std::int64_t ParseAmount(std::string_view option, std::string_view text, bool zeroAllowed = false) {
  // Builds the exception without throwing it, so that each throw stays visible at its own test.
  const auto bad = [&](const std::string& why) {
    return BadArgument{std::string(option) + " " + why + ", not '" + std::string(text) + "'"};
  };
  std::string_view number = text;
  // The minus is taken off before the form is tested, so "-5" is told that it must be more than
  // zero and not that it is no amount.
  const bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  // Without a point this is the length of the number, which makes whole the entire number and
  // leaves decimals empty.
  const std::size_t point = std::min(number.find('.'), number.size());
  const std::string_view whole = number.substr(0, point);
  // Without a point, point + 1 would lie one past the end and substr would throw
  // std::out_of_range; min keeps the start within the text.
  const std::string_view decimals = number.substr(std::min(point + 1, number.size()));
  // A point needs digits on both sides: "5." and ".5" are refused, as is "1.234" with its three
  // decimals.
  const bool wellFormed = !whole.empty() && AllDigits(whole) &&
                          (point == number.size() || (!decimals.empty() && decimals.size() <= 2 && AllDigits(decimals)));
  if (!wellFormed) throw bad("expects an amount such as 100 or 0.50, with at most two decimals");
  // Leading zeros don't count towards the length tested next, so "000000000100" is still 100. What
  // passes has at most 8 significant digits, so units * 100 + cents fits 64 bits easily.
  const std::string limit = "must be at most " + AmountText(kMaxSessionCents);
  // More digits than the limit has: too large, and perhaps beyond 64 bits.
  if (whole.find_first_not_of('0') != std::string_view::npos &&
      whole.size() - whole.find_first_not_of('0') > 8) {
    throw bad(limit);
  }
  std::int64_t units = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), units);
  std::int64_t cents = 0;
  // With no decimals the range is empty; from_chars then reports an error and leaves cents at 0,
  // which is the value wanted.
  std::from_chars(decimals.data(), decimals.data() + decimals.size(), cents);
  // A single decimal stands for tenths: "0.5" reads as 5 and becomes 50 cents, while "0.05" has
  // two digits and stays 5.
  if (decimals.size() == 1) cents *= 10;
  const std::int64_t amount = units * 100 + cents;
  // Tests the sign and not the amount, so "-0" is refused even where 0 is allowed.
  if (zeroAllowed && negative) throw bad("must not be below zero");
  if (negative || (amount == 0 && !zeroAllowed)) throw bad("must be more than zero");
  if (amount > kMaxSessionCents) throw bad(limit);
  return amount;
}

// A probability strictly between 0 and 1 in plain decimal digits ("0.05",
// "1e-3"), the same in every locale.
extended ParseRuinTarget(std::string_view text) {
  extended value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as a negated "inside the range" because from_chars also reads "nan": each comparison
  // with it is false, so it is refused here, where value <= 0 || value >= 1 would let it through.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(value > 0 && value < 1)) {
    throw BadArgument{"--target-ruin expects a probability between 0 and 1, such as 0.05, not '" + std::string(text) +
                      "'"};
  }
  return value;
}

// A list of values separated by commas, each read by parse.
template <typename Parse>
void ForEachListItem(std::string_view text, Parse parse) {
  // "3,17,42" gives "3", "17" and "42". An empty text gives one empty item, and a doubled or
  // trailing comma gives an empty one too; these are passed on, so parse has to refuse them, as
  // ParseInteger and ParsePositive do.
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    parse(text.substr(start, comma - start));
    if (comma == text.size()) return;
    start = comma + 1;
  }
}

// A number above 0 and at most the pay table's largest number, "." as the
// decimal point in every locale.
extended ParsePositive(std::string_view option, std::string_view text) {
  const std::optional<extended> value = ParseFloat(text);
  // The empty text has a test of its own, so its refusal doesn't depend on what ParseFloat makes
  // of it.
  if (text.empty() || !value || *value <= 0 || *value > kMaxPayTableNumber) {
    throw BadArgument{std::string(option) + " expects a number above 0 and at most " + kMaxPayTableNumberText +
                      ", not '" + std::string(text) + "'"};
  }
  return *value;
}

// Keeps the numbers in the order given. The bound of 100 is only a first limit: the pool may be
// set by a later option, so the test against it and the one for repeated numbers wait for
// CheckListedNumbers.
std::vector<std::int32_t> ParsePickList(std::string_view option, std::string_view text) {
  std::vector<std::int32_t> numbers;
  ForEachListItem(text, [&](std::string_view item) {
    numbers.push_back(ParseInteger<std::int32_t>(option, item, 1, 100));
  });
  return numbers;
}

// Each size and their sum must lie within kMaxSpotCount: "4,4,4" makes 12 spots. The sum is tested
// against that fixed limit only, since the spots of the run may not be known yet.
std::vector<std::int32_t> ParseGroups(std::string_view text) {
  std::vector<std::int32_t> groups;
  std::int32_t spots = 0;
  ForEachListItem(text, [&](std::string_view item) {
    groups.push_back(ParseInteger<std::int32_t>("--groups", item, 1, kMaxSpotCount));
    spots += groups.back();
  });
  if (spots > kMaxSpotCount) {
    throw BadArgument{"--groups " + std::string(text) + " holds " + std::to_string(spots) +
                      " spots, more than " + std::to_string(kMaxSpotCount)};
  }
  return groups;
}

// "2:1,3:0.5": ways of 2 groups at 1 bet, of 3 groups at 0.5 bets.
void ParseWays(std::string_view text, TicketBet& ticket) {
  // Each pair goes straight into the ticket, and nothing from an earlier --ways is cleared first,
  // whereas a second --groups replaces the list of the first.
  ForEachListItem(text, [&](std::string_view item) {
    // The first colon splits the pair: "3:0.5" is 3 groups at 0.5 bets. A second colon ends up in
    // the bet, which then has to read as a number.
    const std::size_t colon = item.find(':');
    if (colon == std::string_view::npos) {
      throw BadArgument{"--ways expects groups:bet pairs such as 2:1,3:0.5, not '" + std::string(text) + "'"};
    }
    const auto groups = ParseInteger<std::int32_t>("--ways", item.substr(0, colon), 1, kMaxSpotCount);
    SetWayBet(ticket, {groups, ParsePositive("--ways", item.substr(colon + 1))});
  });
}

Region ParseRegion(std::string_view text) {
  if (const std::optional<Region> region = RegionNamed(text)) return *region;
  throw BadArgument{"--region expects top, bottom, left, right, edge, odd or even, not '" + std::string(text) + "'"};
}

// The payout grid and the session report have a csv form; a run of games has not.
bool WritesCsv(Command command) {
  return command == Command::Odds || command == Command::Session || command == Command::Draws ||
         command == Command::Compare;
}

std::string FormatChoices(Command command) {
  return WritesCsv(command) ? "text, csv or json" : "text or json";
}

// A csv asked of a command without that form falls through to the error, whose list of choices
// comes from the same WritesCsv, so the message doesn't offer what was just refused.
OutputFormat ParseFormat(std::string_view text, Command command) {
  if (text == "text") return OutputFormat::Text;
  if (text == "json") return OutputFormat::Json;
  if (text == "csv" && WritesCsv(command)) return OutputFormat::Csv;
  throw BadArgument{"--format expects " + FormatChoices(command) + ", not '" + std::string(text) +
                    "'"};
}

// The commands, in the order the help lists them.
struct CommandRule {
  // The link between the enum and the word typed: FindCommand goes from name to rule, RuleOf from
  // command to rule.
  Command command;
  std::string_view name;
  // What follows the program's name on the command's usage line.
  std::string_view synopsis;
  // Its line in the program's help.
  std::string_view summary;
  // The paragraphs of its help, between the usage line and the options.
  std::string_view description;
};

// CommandHelp adds this after the description of each command in kSetUpCommands, so it must hold
// true for all of them.
constexpr std::string_view kSetUpParagraph =
    R"(The game is set up as the window sets it up, with its break-even default pay
table; --paytable then loads a pay table file as "Load..." does. Its variant
records (a multiplier, a ball bonus, eggs, a jackpot, combination bets) count
in odds, in play and in session, where a game costs its bets. A file with a
game record ("game P D") sets the pool and the draw, which --pool, --draw and
--preset must then match; without --spots, a file that pays one spot count
sets the spots too. A file that pays nothing for the spots chosen is refused,
with the spot counts it pays for.
)";

// The default session is written out here as plain text, while the option rows build theirs from
// kCompareBankrollBets, kCompareBetCents and kCompareGames. A change to those constants has to be
// repeated here by hand.
constexpr std::string_view kCompareParagraph =
    R"(For each --paytable FILE (the break-even default tables of the pool and draw
when none is given) and each spot count it pays, print the return, house
edge, hit frequency, standard deviation per bet, cost in bets, the top prize
and its odds, and the exact chances of ruin and of ending ahead of a session
(by default a bankroll of 100 bets, a bet of 1 and 1,000 games; a game with
variants costs its bets). The rows of each file are sorted by
return, best first; the best of each file and the best of all are marked. A
file with a game record is compared in its own pool and draw; --pool and
--draw, or --preset, set them for the others.
)";

// The order also sets how NamesOf lists commands in error messages. A command that takes options
// needs an entry here: ParseCommand finds it by name, and FindOption relies on RuleOf finding it.
constexpr CommandRule kCommands[] = {
    {Command::Odds, "odds", "odds [OPTION]...",
     "print the payout grid and the summary of a pay table",
     R"(Print the payout grid for the spot count (the probability, odds, payout and
expected value of every catch, with the total row) and the pay table's return,
house edge, variance, standard deviation and hit frequency.
)"},
    {Command::Play, "play", "play --games=N [OPTION]...",
     "play simulated games, then print the results and the observed odds",
     R"(Play N games as "Play games" does: the spots of --pick, the missing ones
filled at random unless --no-fill, new spots every G games. Then print the
results log (with the first 20 games) and the payout grid with the observed
odds. --no-fill needs every spot in --pick and one set of spots for the whole
run (G = 0, or G >= N). A --seed gives the same games on any number of
--threads. Ctrl-C stops a run and prints the results so far.
)"},
    {Command::Session, "session", "session --bankroll=R --bet=B --games=N [OPTION]...",
     "work out and simulate sessions from a bankroll and a bet",
     R"(Print the exact figures of a session that starts with the bankroll R and bets
B a game for at most N games, ruined once the bankroll is below the bet: the
chances of ruin, of ending ahead, even or behind and of the top prize, the
expected games and final bankroll, its standard deviation and quantiles, and
the survival by game. Amounts are in currency units with at most two decimals
after a point, in every locale (100, 0.50). With --sessions M it also
simulates M sessions and tests them against the exact figures: the spots of
--pick (the missing ones filled at random once) in every session, or new
random spots in each session without --pick. A --seed gives the same
sessions on any number of --threads. Ctrl-C stops the simulation and prints
the figures of the sessions so far. A ticket (--groups, --ways,
--aggregate-limit, --region or the records of a file) plays its games: each
costs the ticket's bets times B and pays its prize times B.
)"},
    {Command::Draws, "draws", "draws FILE [OPTION]...",
     "test a history of real draws against the exact odds",
     R"(Read the draws of FILE (the operator's download layout or one draw a line)
for the game of --pool and --draw or of a --preset, and test them against a
fair draw: the numbers' frequencies (the chi-square corrected for drawing
without replacement, and each number after Holm's correction), the two halves
of the history and each year, numbers repeated in the next draw, the gaps
between a number's draws and the pairs drawn together. With --ticket, the
ticket's catches in every draw against the exact catch law, its longest runs
without a catch and, with --paytable, what it would have paid. Lines that do
not hold a draw of the game are skipped and listed (the first 20).
)"},
    {Command::Compare, "compare", "compare [--paytable=FILE]... [OPTION]...",
     "compare spot counts and pay tables: which bet is best", kCompareParagraph},
    {Command::Presets, "presets", "presets", "list the presets of --preset",
     R"(List the presets that --preset takes: each name with its game, its pool,
draw and spots, and the example game file that carries its pay table.
)"},
};

// Matches the exact name, with no abbreviations and no change of case. The pointer leads into the
// constant table and stays valid for the whole program.
const CommandRule* FindCommand(std::string_view name) {
  const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                               [&](const CommandRule& c) { return c.name == name; });
  return it == std::end(kCommands) ? nullptr : &*it;
}

// The rule of odds, play..., or nothing for Help and Version.
const CommandRule* RuleOf(Command command) {
  // FindOption uses the result without a test for null. That holds because Parse returns for Help
  // and Version before it reads an option.
  const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                               [&](const CommandRule& c) { return c.command == command; });
  return it == std::end(kCommands) ? nullptr : &*it;
}

// A set of commands, one bit per command.
using CommandSet = unsigned;
// The enum's value is the bit's place, so each Command must have a value below the number of bits
// in unsigned.
constexpr CommandSet Only(Command command) { return 1u << static_cast<unsigned>(command); }
// Also sets bits that belong to no entry of kCommands; NamesOf goes through the table and not
// through the bits, so those add no name.
constexpr CommandSet kEveryCommand = ~CommandSet{0};
// The commands that set up a game from --pool, --draw, --spots and --paytable.
constexpr CommandSet kSetUpCommands = Only(Command::Odds) | Only(Command::Play) | Only(Command::Session);
// The commands that take a game's pool and draw, the output format and a pay table.
constexpr CommandSet kGameCommands = kSetUpCommands | Only(Command::Draws) | Only(Command::Compare);

// The names of the commands in the set: "odds", "odds or play", "odds, play
// or ...", with "and" in place of "or" where asked.
std::string NamesOf(CommandSet commands, std::string_view lastJoin = " or ") {
  std::vector<std::string_view> names;
  for (const CommandRule& c : kCommands) {
    if ((commands & Only(c.command)) != 0) names.push_back(c.name);
  }
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name is joined with lastJoin, the ones before it with a comma: three names give
    // "odds, play or session", two give "odds or play", and one stands alone.
    if (i > 0) joined += i + 1 == names.size() ? lastJoin : ", ";
    joined += names[i];
  }
  return joined;
}

// The names of the presets: "keno, lotomania, ...", in lines of at most
// width characters where a width is given.
std::string PresetNames(std::size_t width = std::string::npos) {
  std::string names;
  std::size_t lineStart = 0;
  for (const Preset& preset : Presets()) {
    // The first name has neither comma nor blank before it, and it is placed whatever its length.
    if (names.empty()) {
      names = preset.Name;
      continue;
    }
    names += ',';
    // The line so far, with the comma just added, plus a blank and the next name. After "keno,"
    // the name "lotomania" makes 5 + 1 + 9 = 15 characters, which stays on a line of 50. With the
    // default width the test is never true and the list is a single line.
    if (names.size() - lineStart + 1 + preset.Name.size() > width) {
      names += '\n';
      lineStart = names.size();
    } else {
      names += ' ';
    }
    names += preset.Name;
  }
  return names;
}

// Of the presets' names in the help: the room beside the options.
constexpr std::size_t kPresetNamesWidth = 50;

// One option as both the parser and the help see it. The name carries its two dashes and no "=",
// as FindOption compares it with the word typed.
struct OptionRule {
  std::string_view name;
  // The value's name in the help ("P"); empty for an option without value.
  std::string_view value;
  // The commands that take the option.
  CommandSet commands;
  // Its description in a command's help; a new line continues it below.
  std::function<std::string(Command)> help;
  // Stores the value in the options and throws BadArgument for a bad one; an option without value
  // gets an empty text. It runs as soon as its option is read, so it may rely on options.command
  // but not on other options, which may still follow.
  std::function<void(Options&, std::string_view)> apply;

  bool TakesValue() const { return !value.empty(); }
};

// A description that is the same for every command.
std::function<std::string(Command)> Fixed(std::string text) {
  // The text is moved into the closure, so the rule owns it for as long as the table lives.
  return [text = std::move(text)](Command) { return text; };
}

// "numbers in the pool, 20..100 (default 80)": the range and start value of
// a box of the window.
std::function<std::string(Command)> BoxHelp(std::string_view what, SpinBox box,
                                            std::string_view rangeNote = "") {
  return Fixed(std::string(what) + ", " + std::to_string(RangeOf(box).Min) + ".." +
               std::to_string(RangeOf(box).Max) + std::string(rangeNote) + " (default " +
               std::to_string(InitialValueOf(box)) + ")");
}

// The table is built on the first call and then kept, so the references that FindOption hands out
// stay valid. Its order is the order of the options in each command's help.
const std::vector<OptionRule>& OptionTable() {
  constexpr CommandSet kPlay = Only(Command::Play);
  constexpr CommandSet kSession = Only(Command::Session);
  constexpr CommandSet kCompare = Only(Command::Compare);
  constexpr CommandSet kTicket = Only(Command::Odds) | kPlay | kSession;
  static const std::vector<OptionRule> rules = {
      {"--pool", "P", kGameCommands, BoxHelp("numbers in the pool", SpinBox::PoolEdit),
       [](Options& o, std::string_view v) {
         // The pool has a value even when the option is absent, so poolGiven records that the user
         // asked for it. ApplyPreset and GameRecordConflict decide by that flag and not by the
         // value; drawGiven works the same way.
         o.pool = ParseBoxValue("--pool", v, SpinBox::PoolEdit);
         o.poolGiven = true;
       }},
      {"--draw", "D", kGameCommands,
       BoxHelp("numbers drawn", SpinBox::DrawEdit, " and at most P"),
       [](Options& o, std::string_view v) {
         o.draw = ParseBoxValue("--draw", v, SpinBox::DrawEdit);
         o.drawGiven = true;
       }},
      {"--preset", "NAME", kGameCommands,
       [](Command c) {
         // For draws the preset is only a starting point that --pool and --draw may change, as
         // ApplyPreset does it; the other commands refuse the mixture, so their help doesn't offer
         // it.
         if (c == Command::Draws) {
           return "the pool and draw of a lottery (a --pool or --draw\nchanges them):\n" + PresetNames(kPresetNamesWidth);
         }
         return std::string(c == Command::Compare ? "the pool and draw" : "the pool, draw and spots") +
                " of a preset:\n" + PresetNames(kPresetNamesWidth);
       },
       [](Options& o, std::string_view v) { o.preset = v; }},
      {"--ticket", "LIST", Only(Command::Draws),
       Fixed("the numbers of a ticket, as 3,17,42 (1.." + std::to_string(kMaxSpotCount) + " numbers)"),
       [](Options& o, std::string_view v) {
         // draws has no --spots, so the length of the ticket sets the spots. ParsePickList doesn't
         // limit how many numbers there are; CheckDraws does that later and also refuses repeated
         // ones.
         o.drawsTicket = ParsePickList("--ticket", v);
         o.spots = static_cast<std::int32_t>(o.drawsTicket.size());
       }},
      {"--spots", "S", kSetUpCommands, BoxHelp("spots picked", SpinBox::SpotEdit),
       [](Options& o, std::string_view v) {
         // spotsGiven keeps a --preset from replacing this number, wherever the two stand on the
         // line.
         o.spots = ParseBoxValue("--spots", v, SpinBox::SpotEdit);
         o.spotsGiven = true;
       }},
      {"--paytable", "FILE", kGameCommands,
       [](Command c) {
         return c == Command::Compare
                    ? std::string("compare the pay table file FILE (- for standard input);\ngive it again for more")
                    : std::string("load the pay table file FILE (- for standard input)");
       },
       [](Options& o, std::string_view v) {
         // Both are kept: payTable is the file named last, payTables has every file in the order
         // given, which is what a repeated --paytable for compare needs.
         o.payTable = v;
         o.payTables.emplace_back(v);
       }},
      {"--format", "FORMAT", kGameCommands,
       [](Command c) { return "the output: " + FormatChoices(c) + " (default text)"; },
       [](Options& o, std::string_view v) { o.format = ParseFormat(v, o.command); }},
      {"--groups", "LIST", kTicket,
       Fixed("the spots in groups of these sizes, in the order\npicked, as 4,4,4 (a king is a group of 1)"),
       [](Options& o, std::string_view v) { o.ticket.Groups = ParseGroups(v); }},
      {"--ways", "LIST", kTicket,
       Fixed("the ways and their bets as K:BET pairs: 2:1,3:0.5\nplays every way of 2 groups at 1 bet and of 3 at 0.5\n(default: each group alone at 1 bet)"),
       [](Options& o, std::string_view v) { ParseWays(v, o.ticket); }},
      {"--aggregate-limit", "A", kTicket, Fixed("no game pays more than A bets on the whole ticket"),
       [](Options& o, std::string_view v) { o.ticket.AggregateLimit = ParsePositive("--aggregate-limit", v); }},
      {"--region", "NAME", kTicket,
       Fixed("bet on a region of the board instead of spots: top,\nbottom, left, right, edge, odd or even"),
       [](Options& o, std::string_view v) { o.ticket.RegionBet = ParseRegion(v); }},
      {"--games", "N", kPlay | kSession | kCompare,
       [](Command c) {
         if (c == Command::Compare) {
           return "games of a session at most, 1.." + std::to_string(kMaxSessionGames) +
                  " (default " + std::to_string(kCompareGames) + ")";
         }
         return c == Command::Session
                    ? "games of a session at most, 1.." + std::to_string(kMaxSessionGames)
                    : "games to play, 1.." + std::to_string(kMaxGames);
       },
       [](Options& o, std::string_view v) {
         // The upper limit depends on the command, which Parse has stored before the first option
         // is applied. The help above makes the same choice.
         o.games = ParseInteger<std::int64_t>(
             "--games", v, 1, o.command == Command::Play ? kMaxGames : kMaxSessionGames);
       }},
      {"--seed", "X", kPlay | kSession,
       Fixed("seed of the games, 0..2^64-1, for a repeatable run\n(default: from the clock)"),
       [](Options& o, std::string_view v) {
         // Read as an unsigned 64-bit number, so the full range up to 2^64-1 is accepted and a
         // minus sign is an error.
         o.seed = ParseInteger<std::uint64_t>("--seed", v, 0, UINT64_MAX);
       }},
      {"--games-per-set", "G", kPlay,
       Fixed("new spots every |G| games (default " +
             std::to_string(InitialValueOf(SpinBox::GamesPerSpots)) +
             "; 0 keeps the\nfirst spots for the whole run)"),
       [](Options& o, std::string_view v) {
         // Negative numbers are allowed because only the size counts: -50 means new spots every 50
         // games, as 50 does. CheckSpotsLastTheRun takes the absolute value for that reason.
         o.gamesPerSet = ParseInteger<std::int32_t>("--games-per-set", v, INT32_MIN, INT32_MAX);
       }},
      {"--no-fill", "", kPlay, Fixed("do not fill missing spots at random"),
       [](Options& o, std::string_view) { o.randomFill = false; }},
      {"--pick", "LIST", kPlay | kSession,
       [](Command c) {
         return c == Command::Session
                    ? std::string("the spots of every session, as 3,17,42 (without it\neach session draws new spots)")
                    : std::string("the first spots, in their order, as 3,17,42");
       },
       [](Options& o, std::string_view v) { o.pick = ParsePickList("--pick", v); }},
      {"--threads", "T", kPlay | kSession,
       Fixed("threads to play on, 1.." + std::to_string(kMaxThreads) + " (default: one per core)"),
       [](Options& o, std::string_view v) {
         o.threads = ParseInteger<std::int32_t>("--threads", v, 1, kMaxThreads);
       }},
      {"--bankroll", "R", kSession | kCompare,
       [](Command c) {
         return "the bankroll a session starts with, an amount such\nas 100 or 0.50, at most " +
                AmountText(kMaxSessionCents) +
                (c == Command::Compare ? " (default " + std::to_string(kCompareBankrollBets) + " bets)" : "");
       },
       [](Options& o, std::string_view v) { o.bankrollCents = ParseAmount("--bankroll", v); }},
      {"--bet", "B", kSession | kCompare,
       [](Command c) {
         return std::string("the bet on each game, an amount of at most the\nbankroll") +
                (c == Command::Compare ? "\n(default " + AmountText(kCompareBetCents) + ")" : "");
       },
       [](Options& o, std::string_view v) { o.betCents = ParseAmount("--bet", v); }},
      {"--sessions", "M", kSession,
       Fixed("sessions to simulate, 1.." + std::to_string(kMaxSessions) +
             "\n(default: none, the exact figures only)"),
       [](Options& o, std::string_view v) {
         o.sessions = ParseInteger<std::int64_t>("--sessions", v, 1, kMaxSessions);
       }},
      {"--stop-win", "W", kSession,
       Fixed("end a session at its win goal: before a game, a\nbankroll of W or more (above R)"),
       [](Options& o, std::string_view v) { o.stopWinCents = ParseAmount("--stop-win", v); }},
      {"--stop-loss", "L", kSession,
       Fixed("end a session at its stop-loss: before a game, a\nbankroll of L or less (0 up to below R)"),
       [](Options& o, std::string_view v) { o.stopLossCents = ParseAmount("--stop-loss", v, true); }},
      {"--target-ruin", "P", kSession,
       Fixed("instead of --bankroll: find the smallest bankroll\nwhose chance of ruin is at most P, between 0 and 1"),
       [](Options& o, std::string_view v) { o.targetRuin = ParseRuinTarget(v); }},
  };
  return rules;
}

// Takes the name without its "=value". An unknown name and a known one of another command get
// different messages: "--bet" given to odds reports "--bet is an option of session and compare,
// not of odds".
const OptionRule& FindOption(std::string_view name, Command command) {
  const auto& rules = OptionTable();
  const auto it = std::find_if(rules.begin(), rules.end(),
                               [&](const OptionRule& s) { return s.name == name; });
  if (it == rules.end()) throw BadArgument{"unknown option '" + std::string(name) + "'"};
  if ((it->commands & Only(command)) == 0) {
    throw BadArgument{std::string(name) + " is an option of " + NamesOf(it->commands, " and ") +
                      ", not of " + std::string(RuleOf(command)->name)};
  }
  return *it;
}

// Without random fill the spots of a run are those of --pick, and each new
// set of spots (game G + 1, 2G + 1, ... for --games-per-set G other than 0)
// starts empty: such a run could not play all its games.
void CheckSpotsLastTheRun(const Options& o) {
  // With random fill the missing spots are supplied during the run, and with no spots there are
  // none to miss, so neither case can run short.
  if (o.randomFill || o.spots == 0) return;
  // A ticket's spots stay for its whole run.
  const bool keepsSpots = !o.ticket.Plain();
  // cmp_less compares the unsigned size with the signed spot count by their true values, without
  // converting one to the type of the other.
  if (std::cmp_less(o.pick.size(), o.spots)) {
    throw BadArgument{"--no-fill needs all " + std::to_string(o.spots) + ' ' +
                      CountNoun(o.spots, "spot", "spots") + " in --pick, not " + std::to_string(o.pick.size())};
  }
  // Widened before abs, because the option accepts INT32_MIN, whose absolute value doesn't fit in
  // 32 bits.
  const std::int64_t setSize = std::abs(static_cast<std::int64_t>(o.gamesPerSet));
  // One set may last exactly the run: a set of 100 covers --games 100, while --games 101 would
  // need a second set and is refused. A size of 0 means that the spots never change.
  if (!keepsSpots && setSize > 0 && o.games > setSize) {
    throw BadArgument{"--no-fill keeps the picked spots for one set of --games-per-set " +
                      std::to_string(o.gamesPerSet) + ' ' + CountNoun(setSize, "game", "games") +
                      ", fewer than --games " +
                      std::to_string(o.games) + " (--games-per-set 0 keeps them for the run)"};
  }
}

// The numbers of a list option: each once and in the pool.
void CheckListedNumbers(std::string_view option, const std::vector<std::int32_t>& numbers, std::int32_t pool) {
  // Only the upper bound is tested here, since ParsePickList has already refused numbers below 1.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] > pool) {
      throw BadArgument{std::string(option) + " number " + std::to_string(numbers[i]) + " lies outside the pool 1.." +
                        std::to_string(pool)};
    }
    // Searches only the numbers before this one; reaching the end of that stretch means that it is
    // new. In 3,17,3 the third number finds the first, and 3 is reported as named twice. The lists
    // are short enough for this quadratic search.
    if (std::find(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(i), numbers[i]) !=
        numbers.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw BadArgument{std::string(option) + " names " + std::to_string(numbers[i]) + " twice"};
    }
  }
}

// The picked spots: no more than the spots, each once and in the pool.
void CheckPick(const Options& o) {
  // Fewer numbers than spots are allowed here; whether the rest may be missing is for
  // CheckSpotsLastTheRun to decide in a run of play.
  if (std::cmp_greater(o.pick.size(), o.spots)) {
    throw BadArgument{"--pick names " + std::to_string(o.pick.size()) + ' ' +
                      CountNoun(static_cast<std::int64_t>(o.pick.size()), "number", "numbers") + ", more than --spots " +
                      std::to_string(o.spots)};
  }
  CheckListedNumbers("--pick", o.pick, o.pool);
}

// The bankroll found for --target-ruin has no goal or stop-loss of its own.
void CheckRuinTarget(const Options& o) {
  // An amount of 0 cents means that the option was not given: ParseAmount refuses 0 for --bankroll
  // and --bet, so the two can't be confused. The same holds for --games, which starts at 1.
  if (o.bankrollCents != 0) throw BadArgument{"--target-ruin finds the bankroll: give it without --bankroll"};
  if (o.stopWinCents || o.stopLossCents) {
    throw BadArgument{"--target-ruin takes no --stop-win or --stop-loss: they depend on the bankroll"};
  }
  if (o.betCents == 0) throw BadArgument{"session needs --bet B"};
  if (o.games == 0) throw BadArgument{"session needs --games N"};
}

void CheckSession(const Options& o) {
  // The target replaces the bankroll, so the comparisons below, which all need one, are left out.
  if (o.targetRuin) return CheckRuinTarget(o);
  // The tests for missing options come before the comparisons, so a bet without a bankroll is told
  // what is missing and not that it is more than 0.00.
  if (o.bankrollCents == 0) throw BadArgument{"session needs --bankroll R"};
  if (o.betCents == 0) throw BadArgument{"session needs --bet B"};
  if (o.games == 0) throw BadArgument{"session needs --games N"};
  // A bet equal to the bankroll is allowed, as it still pays for one game.
  if (o.betCents > o.bankrollCents) {
    throw BadArgument{"--bet " + AmountText(o.betCents) + " is more than --bankroll " +
                      AmountText(o.bankrollCents)};
  }
  // A goal equal to the bankroll is refused too: the goal is tested before a game, so such a
  // session would end without playing.
  if (o.stopWinCents && *o.stopWinCents <= o.bankrollCents) {
    throw BadArgument{"--stop-win " + AmountText(*o.stopWinCents) + " is not above --bankroll " +
                      AmountText(o.bankrollCents)};
  }
  // Here 0 is a valid limit, so the optional shows whether the option was given, unlike the
  // bankroll and the bet, where 0 does that. A limit equal to the bankroll would end the session
  // before its first game.
  if (o.stopLossCents && *o.stopLossCents >= o.bankrollCents) {
    throw BadArgument{"--stop-loss " + AmountText(*o.stopLossCents) + " is not below --bankroll " +
                      AmountText(o.bankrollCents)};
  }
}

// --preset sets the pool and the draw, and the spots of a game set up
// unless --spots does. For draws, --pool and --draw change the preset's;
// the others take them from one or the other.
void ApplyPreset(Options& o) {
  // Changes the options, so it has to run before the checks that compare the draw, spots or picks
  // with the pool.
  if (!o.preset) return;
  const Preset* preset = FindPreset(*o.preset);
  if (preset == nullptr) {
    throw BadArgument{"--preset expects one of " + PresetNames() + ", not '" + *o.preset + "'"};
  }
  if (o.command == Command::Draws) {
    // Each value is filled in only where the user gave none, so "--preset NAME --draw 10" keeps
    // the preset's pool with a draw of 10.
    if (!o.poolGiven) o.pool = preset->Setup.Pool;
    if (!o.drawGiven) o.draw = preset->Setup.Draw;
    return;
  }
  if (o.poolGiven || o.drawGiven) {
    throw BadArgument{"--preset " + *o.preset + " sets the pool and the draw: give it without " +
                      (o.poolGiven ? "--pool" : "--draw")};
  }
  o.pool = preset->Setup.Pool;
  o.draw = preset->Setup.Draw;
  // Marks the preset's values as asked for, so GameRecordConflict holds a pay table file's game
  // record to them just as it does for --pool and --draw.
  o.poolGiven = o.drawGiven = true;
  // compare is left out because it has no --spots: it goes through the spot counts that the tables
  // pay.
  if (!o.spotsGiven && (kSetUpCommands & Only(o.command)) != 0) o.spots = preset->Setup.Spots;
}

// compare's session: a bet of 1.00 and a bankroll of 100 bets unless given.
void CheckCompare(Options& o) {
  // The bet is settled first because the default bankroll is a multiple of it: --bet 2 alone gives
  // a bankroll of 200.00.
  if (o.betCents == 0) o.betCents = kCompareBetCents;
  // Capped at the largest amount that --bankroll itself accepts. As the bet is within that limit
  // too, a default bankroll is never below the bet.
  if (o.bankrollCents == 0) o.bankrollCents = std::min(o.betCents * kCompareBankrollBets, kMaxSessionCents);
  if (o.games == 0) o.games = kCompareGames;
  // Can fail only where --bankroll was given, possibly against the default bet: --bankroll 0.50
  // alone is less than a bet of 1.00.
  if (o.betCents > o.bankrollCents) {
    throw BadArgument{"--bet " + AmountText(o.betCents) + " is more than --bankroll " +
                      AmountText(o.bankrollCents)};
  }
}

// Runs after ApplyPreset, so the ticket's numbers are tested against the final pool, whether it
// came from --pool, the preset or the start value.
void CheckDraws(const Options& o) {
  if (o.historyFile.empty()) throw BadArgument{"draws needs a FILE of draws"};
  // A pay table is of use to draws only for what a ticket would have paid, so without a ticket it
  // is refused and not silently ignored.
  if (o.payTable && o.drawsTicket.empty()) throw BadArgument{"--paytable needs --ticket with draws"};
  if (std::cmp_greater(o.drawsTicket.size(), kMaxSpotCount)) {
    throw BadArgument{"--ticket names " + std::to_string(o.drawsTicket.size()) + " numbers, more than " +
                      std::to_string(kMaxSpotCount)};
  }
  CheckListedNumbers("--ticket", o.drawsTicket, o.pool);
}

// The setup rules that involve more than one option.
void CheckCombination(Options& o) {
  // Comes first, because it may still change the pool, the draw and the spots that the checks
  // below compare.
  ApplyPreset(o);
  if (o.draw > o.pool) {
    throw BadArgument{"--draw " + std::to_string(o.draw) + " is larger than --pool " +
                      std::to_string(o.pool)};
  }
  // With a pay table file the file's ticket records add to these first.
  if (!o.payTable) {
    // TicketProblem answers with the text of the problem, and an empty text means that there is
    // none.
    if (const std::string problem = TicketProblem(o.ticket, o.pool, o.spots); !problem.empty()) {
      throw BadArgument{problem};
    }
  }
  if (o.command == Command::Session) {
    CheckSession(o);
    CheckPick(o);
  }
  if (o.command == Command::Draws) CheckDraws(o);
  if (o.command == Command::Compare) CheckCompare(o);
  // What follows concerns play alone; the other commands have had their checks by now.
  if (o.command != Command::Play) return;
  if (o.games == 0) throw BadArgument{"play needs --games N"};
  // CheckPick must come before CheckSpotsLastTheRun, which only counts the numbers: "--pick 3,3"
  // would pass there as two spots if the repeated number had not been refused first.
  CheckPick(o);
  CheckSpotsLastTheRun(o);
}

// The command has to be the first word: an option placed before it is reported as an unknown
// command.
Command ParseCommand(std::string_view word) {
  if (const CommandRule* rule = FindCommand(word)) return rule->command;
  if (word == "--help" || word == "-h" || word == "help") return Command::Help;
  if (word == "--version") return Command::Version;
  throw BadArgument{"unknown command '" + std::string(word) + "' (use " +
                    NamesOf(kEveryCommand) + ")"};
}

// Expects the words after the program's name, with the command as the first of them.
Options Parse(const std::vector<std::string>& args) {
  if (args.empty()) throw BadArgument{"missing command (use " + NamesOf(kEveryCommand) + ")"};
  Options options;
  options.command = ParseCommand(args[0]);
  // Words that follow a request for help or the version are not looked at, so they can't cause an
  // error.
  if (options.command == Command::Help || options.command == Command::Version) return options;
  bool optionsEnded = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Only the first "--" ends the options; a second one counts as an operand. After it, a file
    // whose name starts with a dash can be given to draws.
    if (arg == "--" && !optionsEnded) {
      optionsEnded = true;
      continue;
    }
    // Only draws takes an operand, its FILE: any other word that is not an
    // option, or anything after "--", is out of place.
    if (optionsEnded || !arg.starts_with('-') || arg == "-") {
      if (options.command != Command::Draws) {
        throw BadArgument{"unexpected argument '" + std::string(arg) + "'"};
      }
      // An empty historyFile stands for "none yet", which CheckDraws also uses to report a missing
      // FILE.
      if (!options.historyFile.empty()) throw BadArgument{"draws reads one FILE, not also '" + std::string(arg) + "'"};
      options.historyFile = arg;
      continue;
    }
    // Help wins over the rest of the line and over the checks of the combination, so "play --help"
    // works without --games. Options before it have already been read, though, so a bad value
    // among them is reported first. The answer is a fresh Options that carries only the topic.
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      Options answer;
      answer.command = arg == "--version" ? Command::Version : Command::Help;
      answer.helpTopic = options.command;
      return answer;
    }
    // Optional, so that "--pool=", an empty value for the option to judge, differs from "--pool",
    // which takes the next word.
    std::optional<std::string_view> inlineValue;
    // Splits at the first "=", so a value may contain more of them: "--paytable=a=b" names the
    // file "a=b".
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionRule& rule = FindOption(arg, options.command);
    if (!rule.TakesValue()) {
      if (inlineValue) throw BadArgument{std::string(arg) + " takes no value"};
      rule.apply(options, {});
      continue;
    }
    if (!inlineValue) {
      // The next word is taken as the value whatever it looks like, which lets "--games-per-set
      // -50" work. It also means that "--paytable --help" names a file and shows no help.
      if (i + 1 >= args.size()) throw BadArgument{std::string(arg) + " needs a value"};
      inlineValue = args[++i];
    }
    // Options are applied in the order typed, so for one that simply stores its value the last one
    // given counts.
    rule.apply(options, *inlineValue);
  }
  CheckCombination(options);
  return options;
}

// An entry of a list in the help: "  -h, --help   display this help and exit".
struct HelpRow {
  // Empty for a row without a short form; FormatRows then leaves blanks in its place, so the long
  // forms still line up.
  std::string shortName;
  std::string longForm;
  std::string help;
};

// Where the long options of a list start, after "  -h, ".
constexpr std::size_t kLongOptionColumn = 6;
// The two blanks that start a row are the whole prefix here, so the rows of commands must have no
// short name: FormatRows would cut it off.
constexpr std::size_t kCommandColumn = 2;

// The rows with their long forms from the column given and their
// descriptions two blanks after the widest long form; each further line of a
// description starts in that column too.
std::string FormatRows(const std::vector<HelpRow>& rows, std::size_t longFormColumn) {
  std::size_t width = 0;
  for (const HelpRow& row : rows) width = std::max(width, row.longForm.size());
  // For --help and --version in column 6 the widest form has 9 characters, so the descriptions
  // start after 6 + 9 + 2 = 17.
  const std::size_t column = longFormColumn + width + 2;
  std::string text;
  for (const HelpRow& row : rows) {
    std::string line = "  " + (row.shortName.empty() ? "" : row.shortName + ",");
    // resize pads with blanks up to the column, but it would also cut a longer prefix; "  -h," has
    // 5 characters and fits the 6 of the options.
    line.resize(longFormColumn, ' ');
    line += row.longForm;
    line.resize(column, ' ');
    std::string_view help = row.help;
    // Each pass writes one line of a description that has several, then drops it and its line
    // break from the view. A description without a break skips the loop and is written whole below
    // it.
    for (std::size_t end; (end = help.find('\n')) != std::string_view::npos;
         help.remove_prefix(end + 1)) {
      text += line + std::string(help.substr(0, end)) + "\n";
      // From the second line on there is no option name, only blanks up to the column of the
      // descriptions.
      line.assign(column, ' ');
    }
    text += line + std::string(help) + "\n";
  }
  return text;
}

// These rows are not in OptionTable because Parse answers both words itself, before it looks up a
// rule. The program's help and each command's help share them.
const std::vector<HelpRow>& StandardRows() {
  static const std::vector<HelpRow> rows = {
      {"-h", "--help", "display this help and exit"},
      {"", "--version", "output version information and exit"},
  };
  return rows;
}

// The exit statuses are written out in the text below, so a change to their values must be made
// here too.
std::string ProgramHelp() {
  std::string text =
      "Usage: quindo-cli COMMAND [OPTION]...\n"
      "  or:  quindo-cli --help | --version\n"
      "Exact odds and simulated games of keno and keno-like lotteries, from the\n"
      "engine of the Quindo window.\n\nCommands:\n";
  std::vector<HelpRow> commands;
  for (const CommandRule& c : kCommands) {
    commands.push_back({"", std::string(c.name), std::string(c.summary)});
  }
  text += FormatRows(commands, kCommandColumn);
  text += "\nOptions:\n" + FormatRows(StandardRows(), kLongOptionColumn);
  text += R"(
Run 'quindo-cli COMMAND --help' for the options of a command.

Exit status:
  0    done
  1    a file that cannot be read, or output that cannot be written
  2    a usage error
  3    a run that ended before all its games
  130  a run stopped by Ctrl-C
)";
  return text;
}

std::string CommandHelp(const CommandRule& command) {
  std::vector<HelpRow> rows;
  // The same bit test as in FindOption, so the help lists exactly the options that the command
  // accepts, apart from the standard rows added afterwards.
  for (const OptionRule& rule : OptionTable()) {
    if ((rule.commands & Only(command.command)) == 0) continue;
    // Appended piece by piece, which keeps GCC 12's -Wrestrict quiet at -O3.
    std::string longForm(rule.name);
    // Gives "--pool=P", though Parse also accepts the value as a separate word; an option without
    // value shows its bare name.
    if (rule.TakesValue()) longForm.append("=").append(rule.value);
    rows.push_back({"", longForm, rule.help(command.command)});
  }
  rows.insert(rows.end(), StandardRows().begin(), StandardRows().end());
  std::string text = "Usage: quindo-cli ";
  text.append(command.synopsis).append("\n").append(command.description);
  if ((kSetUpCommands & Only(command.command)) != 0) text.append("\n").append(kSetUpParagraph);
  return text.append("\nOptions:\n").append(FormatRows(rows, kLongOptionColumn));
}

}  // namespace

// The way in for the rest of the program. Only BadArgument becomes a UsageError; another
// exception, such as one for lack of memory, passes through to the caller.
std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
  try {
    return Parse(args);
  } catch (const BadArgument& bad) {
    return UsageError{bad.message};
  }
}

// Compares the game record of a pay table file with what the user asked for, and returns the
// message, or an empty text where they agree. With --pool 70 and a file for pool 80 and draw 20,
// it ends in "not for --pool 70".
std::string GameRecordConflict(const Options& options, const std::string& path, std::int32_t pool,
                               std::int32_t draw) {
  // A start value that the user didn't ask for is no conflict, so a file may differ from it
  // freely.
  const bool poolDiffers = options.poolGiven && options.pool != pool;
  const bool drawDiffers = options.drawGiven && options.draw != draw;
  if (!poolDiffers && !drawDiffers) return {};
  // A preset is named as a whole even if only one of its values differs, since the user typed
  // neither --pool nor --draw. Otherwise only the options that differ are named.
  const std::string given = options.preset ? "--preset " + *options.preset
                                           : (poolDiffers ? "--pool " + std::to_string(options.pool) : std::string()) +
                                                 (poolDiffers && drawDiffers ? " " : "") +
                                                 (drawDiffers ? "--draw " + std::to_string(options.draw) : std::string());
  return path + " is a game file for pool " + std::to_string(pool) + " and draw " + std::to_string(draw) +
         ", not for " + given;
}

// Help and Version have no entry in kCommands, so as topics they give the help of the whole
// program.
std::string HelpText(Command topic) {
  const CommandRule* command = RuleOf(topic);
  return command != nullptr ? CommandHelp(*command) : ProgramHelp();
}

}  // namespace quindo::cli
