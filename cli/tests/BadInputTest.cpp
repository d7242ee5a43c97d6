// Every kind of bad input ends with one line on the error stream, nothing on
// the output and the exit status for its kind: 2 for usage, 1 for a file. A
// usage error adds the line that points to --help, as GNU programs do.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "cli/tests/CliTestSupport.h"
#include "paytable/PayTableFiles.h"

using namespace quindo;

namespace {

// The whole second line of a usage error. It is compared for equality, so a change to its wording
// fails every row with status 2.
constexpr const char* kTryHelp = "Try 'quindo-cli --help' for more information.";

// One row of the table: a command line without the program's name, and what must come of it.
struct BadInput {
  std::vector<std::string> args;
  // Also fixes how many error lines are expected: two for status 2, one for status 1.
  int status;
  // A fragment that must occur somewhere in the error stream, not the whole message. Where one row
  // already spells out a message, its neighbours get by with the start, such as "--pool expects".
  std::string says;
};

// Writes the files the rows need, runs each row and removes the files at the end. The checks are
// EXPECT and not ASSERT, so a row that fails neither hides the rows after it nor skips the
// removal.
TEST(BadInputTest, OneLineAndTheExitStatusOfItsKind) {
  // The files made here carry the process id in their names, so that two test processes running at
  // once do not overwrite or remove each other's files.
  const std::string folder = std::filesystem::temp_directory_path().string();
  // A file one byte over the size limit, sparse: refused before reading.
  const std::string large = folder + "/quindo-cli-large-" + std::to_string(getpid()) + ".pay";
  // Creates the file empty and closes it, because resize_file needs a file that exists.
  std::ofstream(large).close();
  std::filesystem::resize_file(large, kMaxPayTableFileSize + 1);
  // A 5-spot table, for 10 spots by default.
  const std::string fiveSpots = folder + "/quindo-cli-five-" + std::to_string(getpid()) + ".pay";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before a row reads it.
  std::ofstream(fiveSpots) << "; 5 spots\n5 3 2\n5 5 200\neggs 3\n";
  // Game files: one for 60/6, one without a payout, and two that are bad.
  const auto gameFile = [&folder](const std::string& name, const std::string& text) {
    // The path is returned because rows need it twice: as an argument and, for some, inside the
    // expected message.
    const std::string path = folder + "/quindo-cli-" + name + "-" + std::to_string(getpid()) + ".pay";
    std::ofstream(path) << text;
    return path;
  };
  // Goes with options that contradict its record: a pool of 80, a draw of 5, and a preset. In the
  // compare row the same file comes twice, first with mega-sena, which is also 60/6, then with
  // keno; the message must name keno, so each file is held against its own preset.
  const std::string sixOfSixty = gameFile("sixty", "game 60 6\n6 6 1000\n");
  // The record itself is within the limits, so its row gets as far as the message on payouts
  // instead of one on the game.
  const std::string noPayout = gameFile("zero", "game 80 5\n5 5 0\n");
  // Only the draw is out of range: 80 is a valid pool, but 60 is above the 50 a draw may have.
  const std::string outOfRange = gameFile("range", "game 80 60\n10 10 5\n");
  // The second record repeats the first exactly, so a repeat is refused even where the two agree.
  const std::string twice = gameFile("twice", "game 80 20\n10 10 5\ngame 80 20\n");
  // Shared by an odds, a play and a session row, which must all refuse the table in the same
  // words. Their status is 1, as the command line is well formed and the file does not fit it.
  const char* const unpaid =
      "The pay table pays nothing for 10 spots, the number of spots chosen. It pays only for these "
      "numbers of spots: 5.";
  // Number rows sit just outside a limit: 19 and 101 for a pool of 20..100, or 10000000.01 for a
  // bankroll of at most 10000000.00. Several rows have a second fault, and the fragment fixes
  // which one is reported: "session --bankroll abc" also lacks --bet and --games, yet must
  // complain about the amount. The row with a NUL byte passes the length 8 to std::string, since
  // without it the text would end at the NUL.
  const BadInput cases[] = {
      {{}, 2, "missing command"},
      {{"deal"}, 2, "unknown command 'deal'"},
      {{"odds", "--pool", "19"}, 2, "--pool expects an integer in 20..100, not '19'"},
      {{"odds", "--pool", "101"}, 2, "--pool expects"},
      {{"odds", "--pool", "8O"}, 2, "not '8O'"},
      {{"odds", "--pool", ""}, 2, "--pool expects"},
      {{"odds", "--draw", "0"}, 2, "--draw expects an integer in 1..50"},
      {{"odds", "--draw", "51"}, 2, "--draw expects"},
      {{"odds", "--pool", "25", "--draw", "30"}, 2, "--draw 30 is larger than --pool 25"},
      {{"odds", "--spots", "-1"}, 2, "--spots expects an integer in 0..20"},
      {{"odds", "--spots", "21"}, 2, "--spots expects"},
      {{"odds", "--spots"}, 2, "--spots needs a value"},
      {{"odds", "--format", "xml"}, 2, "--format expects text, csv or json"},
      {{"odds", "--bogus"}, 2, "unknown option '--bogus'"},
      // No command takes operands, before or after "--".
      {{"odds", "10"}, 2, "unexpected argument '10'"},
      {{"odds", "-"}, 2, "unexpected argument '-'"},
      {{"odds", "--pool", "30", "--", "--spots", "4"}, 2, "unexpected argument '--spots'"},
      {{"odds", "--games", "10"}, 2, "--games is an option of play"},
      {{"play"}, 2, "play needs --games N"},
      {{"play", "--games", "0"}, 2, "--games expects an integer in 1..1000000000000"},
      {{"play", "--games", "1000000000001"}, 2, "--games expects"},
      {{"play", "--games", "1e6"}, 2, "--games expects"},
      {{"play", "--games", "9", "--format", "csv"}, 2, "--format expects text or json"},
      {{"play", "--games", "9", "--threads", "0"}, 2, "--threads expects"},
      {{"play", "--games", "9", "--seed", "-1"}, 2, "--seed expects"},
      {{"play", "--games", "9", "--no-fill=yes"}, 2, "--no-fill takes no value"},
      {{"play", "--games", "9", "--pick", "81"}, 2, "--pick number 81 lies outside the pool 1..80"},
      {{"play", "--games", "9", "--pool", "30", "--pick", "31"}, 2, "outside the pool 1..30"},
      {{"play", "--games", "9", "--pick", "0"}, 2, "--pick expects"},
      {{"play", "--games", "9", "--pick", "3,,4"}, 2, "--pick expects"},
      {{"play", "--games", "9", "--pick", "3,17,3"}, 2, "--pick names 3 twice"},
      {{"play", "--games", "9", "--spots", "2", "--pick", "1,2,3"}, 2,
       "--pick names 3 numbers, more than --spots 2"},
      // Without random fill every game needs the picked spots: all of them,
      // and one set of spots for the whole run.
      {{"play", "--games", "9", "--no-fill", "--pick", "1,2"}, 2,
       "--no-fill needs all 10 spots in --pick, not 2"},
      {{"play", "--games", "9", "--no-fill"}, 2, "--no-fill needs all 10 spots in --pick, not 0"},
      {{"play", "--games", "9", "--spots", "1", "--no-fill"}, 2, "--no-fill needs all 1 spot in --pick, not 0"},
      {{"play", "--games", "9", "--spots", "0", "--pick", "7"}, 2, "--pick names 1 number, more than --spots 0"},
      {{"play", "--games", "11", "--no-fill", "--pick", "1,2,3,4,5,6,7,8,9,10"}, 2,
       "one set of --games-per-set 10 games, fewer than --games 11"},
      {{"play", "--games", "6", "--games-per-set", "-5", "--no-fill", "--spots", "1", "--pick", "7"},
       2, "--games-per-set -5 games, fewer than --games 6"},
      {{"play", "--games", "6", "--games-per-set", "1", "--no-fill", "--spots", "1", "--pick", "7"},
       2, "--games-per-set 1 game, fewer than --games 6"},
      // Sessions: amounts with at most two decimals after a point, more than
      // zero, the bet no more than the bankroll, and the limits of the setup.
      {{"session"}, 2, "session needs --bankroll R"},
      {{"session", "--bankroll", "100"}, 2, "session needs --bet B"},
      {{"session", "--bankroll", "100", "--bet", "1"}, 2, "session needs --games N"},
      {{"session", "--bankroll", "10", "--bet", "10.01", "--games", "5"}, 2,
       "--bet 10.01 is more than --bankroll 10.00"},
      {{"session", "--bankroll", "0", "--bet", "1", "--games", "5"}, 2, "--bankroll must be more than zero, not '0'"},
      {{"session", "--bankroll", "5", "--bet", "0.00", "--games", "5"}, 2, "--bet must be more than zero"},
      {{"session", "--bankroll", "-5", "--bet", "1", "--games", "5"}, 2, "--bankroll must be more than zero, not '-5'"},
      {{"session", "--bankroll", "5", "--bet", "0.505", "--games", "5"}, 2,
       "--bet expects an amount such as 100 or 0.50, with at most two decimals, not '0.505'"},
      {{"session", "--bankroll", "abc"}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", "1e2"}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", "1,50"}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", "+5"}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", "5."}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", ".5"}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", " 5"}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", ""}, 2, "--bankroll expects an amount"},
      {{"session", "--bankroll", "10000000.01"}, 2, "--bankroll must be at most 10000000.00"},
      {{"session", "--bankroll", "99999999999999999999999"}, 2, "--bankroll must be at most 10000000.00"},
      {{"session", "--bankroll", "5", "--bet", "1", "--games", "0"}, 2, "--games expects an integer in 1..100000,"},
      {{"session", "--bankroll", "5", "--bet", "1", "--games", "100001"}, 2, "--games expects an integer in 1..100000,"},
      {{"session", "--bankroll", "5", "--bet", "1", "--games", "9", "--sessions", "0"}, 2,
       "--sessions expects an integer in 1..100000000"},
      {{"session", "--bankroll", "5", "--bet", "1", "--games", "9", "--sessions", "100000001"}, 2,
       "--sessions expects"},
      {{"session", "--bankroll", "5", "--bet", "1", "--games", "9", "--pick", "81"}, 2,
       "--pick number 81 lies outside the pool 1..80"},
      {{"session", "--bankroll", "5", "--bet", "1", "--games", "9", "--format", "xml"}, 2,
       "--format expects text, csv or json"},
      {{"session", "--no-fill"}, 2, "--no-fill is an option of play, not of session"},
      {{"play", "--bet", "1"}, 2, "--bet is an option of session and compare, not of play"},
      {{"compare", "--spots", "5"}, 2, "--spots is an option of odds, play and session, not of compare"},
      {{"compare", "--bankroll", "5", "--bet", "6"}, 2, "--bet 6.00 is more than --bankroll 5.00"},
      {{"compare", "--format", "xml"}, 2, "--format expects text, csv or json"},
      {{"presets", "--pool", "80"}, 2, "--pool is an option of odds, play, session, draws and compare, not of presets"},
      {{"odds", "--preset", "bingo"}, 2,
       "--preset expects one of keno, lotomania, lotofacil, quina, mega-sena, dia-de-sorte, not 'bingo'"},
      {{"compare", "--preset", "Quina"}, 2, "not 'Quina'"},
      {{"odds", "--draw", "5", "--preset", "quina"}, 2, "--preset quina sets the pool and the draw: give it without --draw"},
      {{"session", "--preset", "quina", "--pool", "80"}, 2, "give it without --pool"},
      {{"odds", "--paytable", sixOfSixty, "--pool", "80"}, 2,
       sixOfSixty + " is a game file for pool 60 and draw 6, not for --pool 80"},
      {{"odds", "--paytable", sixOfSixty, "--pool", "60", "--draw", "5"}, 2, "not for --draw 5"},
      {{"compare", "--paytable", sixOfSixty, "--preset", "mega-sena", "--paytable", sixOfSixty, "--preset", "keno"}, 2,
       "not for --preset keno"},
      {{"odds", "--paytable", outOfRange}, 1, "the game record needs a pool of 20 to 100 and a draw of 1 to 50"},
      {{"compare", "--paytable", twice}, 1, "it has more than one game record"},
      {{"compare", "--paytable", noPayout}, 1, "The pay table of \"" + noPayout + "\" pays nothing for any number of spots."},
      {{"compare", "--paytable", folder + "/no-such-quindo-table.pay"}, 1, "Cannot open file"},
      {{"odds", "--sessions", "1"}, 2, "--sessions is an option of session, not of odds"},
      // Win goals, stop-losses and the bankroll for a chance of ruin.
      {{"session", "--bankroll", "100", "--bet", "1", "--games", "9", "--stop-win", "100"}, 2,
       "--stop-win 100.00 is not above --bankroll 100.00"},
      {{"session", "--bankroll", "100", "--bet", "1", "--games", "9", "--stop-loss", "100"}, 2,
       "--stop-loss 100.00 is not below --bankroll 100.00"},
      {{"session", "--bankroll", "100", "--bet", "1", "--games", "9", "--stop-loss", "-1"}, 2,
       "--stop-loss must not be below zero, not '-1'"},
      {{"session", "--bet", "1", "--games", "9", "--target-ruin", "1"}, 2,
       "--target-ruin expects a probability between 0 and 1, such as 0.05, not '1'"},
      {{"session", "--bet", "1", "--games", "9", "--target-ruin", "0"}, 2, "--target-ruin expects a probability"},
      {{"session", "--bet", "1", "--games", "9", "--target-ruin", "0,05"}, 2, "--target-ruin expects a probability"},
      {{"session", "--bet", "1", "--games", "9", "--target-ruin", "nan"}, 2, "--target-ruin expects a probability"},
      {{"session", "--bankroll", "100", "--bet", "1", "--games", "9", "--target-ruin", "0.05"}, 2,
       "--target-ruin finds the bankroll: give it without --bankroll"},
      {{"session", "--bet", "1", "--games", "9", "--target-ruin", "0.05", "--stop-win", "200"}, 2,
       "--target-ruin takes no --stop-win or --stop-loss"},
      {{"session", "--target-ruin", "0.05", "--games", "9"}, 2, "session needs --bet B"},
      // Arguments are quoted with their control characters escaped.
      {{"odds", "--pool", "\x1b[2J"}, 2, "not '\\x1b[2J'"},
      {{"odds", std::string("--b\0gus\x07", 8)}, 2, "unknown option '--b\\x00gus\\x07'"},
      {{"odds", "--paytable", folder + "/no-such-quindo-table.pay"}, 1, "Cannot open file"},
      {{"odds", "--paytable", folder}, 1, "Cannot open file"},
      {{"odds", "--paytable", "/dev/zero"}, 1, "not a file or a pipe"},
      {{"odds", "--paytable", "/proc/self/mem"}, 1, "Cannot read file"},
      {{"odds", "--paytable", large}, 1, "larger than"},
      // --spots given: the spots of a file that pays one spot count are not taken.
      {{"odds", "--paytable", fiveSpots, "--spots", "10"}, 1, unpaid},
      {{"play", "--paytable", fiveSpots, "--games", "10", "--spots", "10"}, 1, unpaid},
      {{"session", "--paytable", fiveSpots, "--bankroll", "5", "--bet", "1", "--games", "9", "--spots", "10"}, 1,
       unpaid},
  };
  for (const BadInput& c : cases) {
    const CliRun run = RunInProcess(c.args);
    // Labels each failure with the command line, as the rows share the same checks and could not
    // be told apart. The row without arguments has an empty label.
    std::string joined;
    for (const auto& arg : c.args) joined += arg + " ";
    EXPECT_EQ(run.status, c.status) << joined;
    // A refused command must leave the output empty, so that a program reading csv or json from it
    // never gets part of a result.
    EXPECT_EQ(run.out, "") << joined;
    const std::vector<std::string> lines = Lines(run.err);
    EXPECT_EQ(lines.size(), c.status == 2 ? 2u : 1u) << joined << "\n" << run.err;
    // With a start position of 0, rfind can match only at the very beginning, so this tests for a
    // prefix: 0 if the text starts with it, npos otherwise.
    EXPECT_EQ(run.err.rfind("quindo-cli: ", 0), 0u) << joined;
    // The size is tested again because a failed EXPECT above does not end the iteration, and
    // lines[1] on a single line would read past the end.
    if (c.status == 2 && lines.size() == 2) {
      EXPECT_EQ(lines[1], kTryHelp) << joined;
    }
    // Searched in the whole error stream, so the fragment may stand anywhere after the prefix.
    EXPECT_NE(run.err.find(c.says), std::string::npos) << joined << "\n" << run.err;
  }
  // Comes after the loop because several rows read the same file. The path
  // no-such-quindo-table.pay needs no removal: it must not exist for its rows to hold.
  std::filesystem::remove(large);
  std::filesystem::remove(fiveSpots);
  for (const std::string& path : {sixOfSixty, noPayout, outOfRange, twice}) std::filesystem::remove(path);
}

// A bad record that would retitle and clear the terminal, with a NUL byte:
// the error stream shows its control characters as \xHH and holds no
// control character but the line ends.
TEST(BadInputTest, ControlCharactersOfAFileReachTheErrorStreamEscaped) {
  // Holds one good record and one bad one, so that the command has a table to work with and still
  // something to report.
  const auto path = std::filesystem::temp_directory_path() /
                    ("quindo-cli-controls-" + std::to_string(getpid()) + ".pay");
  {
    // Binary, so that the bytes reach the file as written, without any translation of line ends.
    std::ofstream file(path, std::ios::binary);
    // The length 20 counts the NUL in the middle and the final line end; without it the string
    // would stop at the NUL and the " 4 1" after it would be lost.
    file << "4 4 5\n" << std::string("\x1b]0;TITLE\x07\x1b[2J\0 4 1\n", 20);
  }
  // Asks for 4 spots, the count the good first record pays for, so the bad record is the only
  // thing to complain about.
  const CliRun run = RunInProcess({"odds", "--spots", "4", "--paytable", path.string()});
  // Removed before the checks, which need only the text already held in run.
  std::filesystem::remove(path);
  // Unlike the rows above, a bad record beside a good one does not fail the command: it is
  // reported on the error stream and the odds are still given.
  EXPECT_EQ(run.status, 0);
  // The doubled backslashes stand for single ones in the output, so the bytes must show up as
  // text. The part after \x00 proves that the message does not end at the NUL.
  EXPECT_NE(run.err.find("\\x1b]0;TITLE\\x07\\x1b[2J\\x00 4 1"), std::string::npos) << run.err;
  // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
  // there and count as below 0x20. 0x7f, the delete character, lies above that range and is tested
  // on its own.
  EXPECT_TRUE(std::none_of(run.err.begin(), run.err.end(), [](char c) {
    return c != '\n' && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f);
  })) << run.err;
}

// Requests for information are not errors: they end with status 0 and write to the output, where
// the bad input above must write nothing.
TEST(BadInputTest, HelpAndVersionAnswerOnTheOutput) {
  // The first element spells out its type because the loop takes the list's element type from it;
  // the second, a bare braced list, has none of its own. That second one asks for help after a
  // command and a valid option, so --help must work there too.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"odds", "--pool", "30", "--help"}}) {
    const CliRun run = RunInProcess(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage:", 0), 0u);
  }
  const CliRun version = RunInProcess({"--version"});
  // Compared only up to "2.", so that a new minor version does not break the test.
  EXPECT_EQ(version.out.rfind("quindo-cli 2.", 0), 0u);
}

}  // namespace
