// --help and --version as GNU programs answer them: on the standard output
// with status 0, the usage line first, then every option of the command with
// its description, in lines that fit a terminal of 80 columns.

#include <gtest/gtest.h>

#include <regex>

#include "cli/tests/CliTestSupport.h"

using namespace quindo;

namespace {

// The long forms of an options list ("--pool=P"), in their order.
std::vector<std::string> ListedOptions(const std::string& help) {
  // A row is two blanks, then "-h, " or four blanks, so each long form starts in the same column.
  // Its value name is in capitals, and at least two blanks and some description must follow. An
  // option without a description therefore doesn't match, drops out of the list and makes the
  // comparison fail.
  static const std::regex row(R"(^  (?:-h, |    )(--[a-z-]+(?:=[A-Z]+)?)  +\S.*)");
  std::vector<std::string> options;
  std::smatch match;
  for (const std::string& line : Lines(help)) {
    // regex_match needs the whole line to fit, so usage lines, headings and command rows are
    // passed over. Group 1 leaves out the "-h, " and the description.
    if (std::regex_match(line, match, row)) options.push_back(match[1]);
  }
  return options;
}

// Takes the first list by value, so the shared lists below stay unchanged and calls can be nested.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The option lists are compared whole and in order: adding, renaming or moving an option in the
// help means changing the lists here too.
TEST(HelpTest, TheUsageLineAndEveryOptionOfTheCommand) {
  const std::vector<std::string> standard = {"--help", "--version"};
  const std::vector<std::string> setUp = {"--pool=P", "--draw=D", "--preset=NAME", "--spots=S",
                                          "--paytable=FILE", "--format=FORMAT"};
  // Not built from setUp, because compare lists no --spots.
  const std::vector<std::string> compare = {"--pool=P",    "--draw=D",         "--preset=NAME",
                                            "--paytable=FILE", "--format=FORMAT", "--games=N",
                                            "--bankroll=R", "--bet=B"};
  const std::vector<std::string> ticket = {"--groups=LIST", "--ways=LIST", "--aggregate-limit=A", "--region=NAME"};
  const std::vector<std::string> play = {"--games=N",     "--seed=X",    "--games-per-set=G",
                                         "--no-fill",     "--pick=LIST", "--threads=T"};
  const std::vector<std::string> session = {"--games=N",   "--seed=X",       "--pick=LIST",
                                            "--threads=T", "--bankroll=R",   "--bet=B",
                                            "--sessions=M", "--stop-win=W",   "--stop-loss=L",
                                            "--target-ruin=P"};
  // Help is also expected after other options ("--pool 30 -h"), and without the --games that
  // play's usage line shows as required.
  const struct {
    std::vector<std::string> args;
    const char* usage;
    std::vector<std::string> options;
  } cases[] = {
      {{"--help"}, "Usage: quindo-cli COMMAND [OPTION]...", standard},
      {{"-h"}, "Usage: quindo-cli COMMAND [OPTION]...", standard},
      {{"help"}, "Usage: quindo-cli COMMAND [OPTION]...", standard},
      {{"odds", "--help"}, "Usage: quindo-cli odds [OPTION]...", Joined(Joined(setUp, ticket), standard)},
      {{"odds", "--pool", "30", "-h"}, "Usage: quindo-cli odds [OPTION]...", Joined(Joined(setUp, ticket), standard)},
      {{"play", "--help"}, "Usage: quindo-cli play --games=N [OPTION]...",
       Joined(Joined(Joined(setUp, ticket), play), standard)},
      {{"session", "--help"}, "Usage: quindo-cli session --bankroll=R --bet=B --games=N [OPTION]...",
       Joined(Joined(Joined(setUp, ticket), session), standard)},
      {{"compare", "--help"}, "Usage: quindo-cli compare [--paytable=FILE]... [OPTION]...",
       Joined(compare, standard)},
      {{"presets", "--help"}, "Usage: quindo-cli presets", standard},
  };
  for (const auto& c : cases) {
    const CliRun run = RunInProcess(c.args);
    // First and last argument; a lone "--help" is labelled "--help --help".
    const std::string what = c.args[0] + " " + c.args.back();
    EXPECT_EQ(run.status, 0) << what;
    EXPECT_EQ(run.err, "") << what;
    const std::vector<std::string> lines = Lines(run.out);
    // Ends the test on empty output, before lines[0] is read.
    ASSERT_FALSE(lines.empty()) << what;
    EXPECT_EQ(lines[0], c.usage) << what;
    EXPECT_EQ(ListedOptions(run.out), c.options) << what;
    // size() counts bytes, so a character of several bytes uses up more of the 79 allowed than the
    // one column it fills.
    for (const std::string& line : lines) EXPECT_LT(line.size(), 80u) << what << ": " << line;
  }
  const std::vector<std::string> program = Lines(RunInProcess({"--help"}).out);
  // The blanks on both sides make the name match as a whole word at the start of a row.
  for (const char* command : {"  odds  ", "  play  ", "  session  ", "  compare  ", "  presets  "}) {
    EXPECT_EQ(std::count_if(program.begin(), program.end(),
                            [&](const std::string& line) { return line.starts_with(command); }),
              1)
        << command;
  }
}

// The --format line of a command names the formats that the command takes.
TEST(HelpTest, FormatsOfTheHelpAreThoseTheCommandTakes) {
  // play gets a one-game run because the loop below really executes each command.
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"odds"}, {"play", "--games", "1"}}) {
    std::vector<std::string> help = command;
    help.push_back("--help");
    const std::vector<std::string> lines = Lines(RunInProcess(help).out);
    const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("--format=FORMAT") != std::string::npos;
    });
    // Must stay fatal, since row is dereferenced below.
    ASSERT_NE(row, lines.end()) << command[0];
    for (const std::string format : {"text", "csv", "json"}) {
      std::vector<std::string> args = command;
      args.push_back("--format=" + format);
      // Checks both directions: a format named in the row must succeed, and one missing from it
      // must be refused with a nonzero status.
      const bool listed = std::regex_search(*row, std::regex("\\b" + format + "\\b"));
      EXPECT_EQ(RunInProcess(args).status == 0, listed) << command[0] << " " << format;
    }
  }
}

TEST(HelpTest, VersionAnswersOnTheOutput) {
  // The second case shows that --version wins over a command that is otherwise ready to run.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"play", "--games", "5", "--version"}}) {
    const CliRun run = RunInProcess(args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_EQ(run.err, "") << args[0];
    // rfind from position 0 can match only at the start, so this is a prefix test; it ties the
    // test to major version 2.
    EXPECT_EQ(run.out.rfind("quindo-cli 2.", 0), 0u) << args[0];
    // A single line also proves that no game report was printed.
    EXPECT_EQ(Lines(run.out).size(), 1u) << args[0];
  }
}

}  // namespace
