// Tickets on the command line: the options and the records of a file give
// the same ticket, odds prints its exact figures, play's runs are the same
// on any thread count and agree with them, and bad tickets are one line
// and exit status 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "cli/tests/CliTestSupport.h"

using namespace quindo;

namespace {

// Two kings split, each a 1-spot ticket paying 3 for its catch: the return
// is 3 x 20/80, and the ticket pays unless both kings miss, with chance
// (60 x 59) / (80 x 79).
TEST(CliTicket, OptionsAndRecordsGiveTheSameTicketAndItsExactFigures) {
  // The table file holds payouts only and gets its groups from --groups 1,1, while the ticket file
  // carries the same groups as a record. Everything else on the two command lines is equal, so
  // their outputs can be compared byte for byte.
  const PayFile table("kings", "1 1 3\n2 2 9\n");
  const PayFile ticket("kings-ticket", "groups 1 1\n1 1 3\n2 2 9\n");
  const CliRun byOptions = RunInProcess({"odds", "--spots", "2", "--groups", "1,1", "--paytable", table.Path(), "--format", "json"});
  const CliRun byRecords = RunInProcess({"odds", "--spots", "2", "--paytable", ticket.Path(), "--format", "json"});
  ASSERT_EQ(byOptions.status, 0) << byOptions.err;
  EXPECT_EQ(byOptions.out, byRecords.out);
  const Json json = ParseJson(byOptions.out);
  // Two groups of equal size fold into one entry with a count of 2, and the cost is those 2 ways
  // at 1 bet each.
  EXPECT_EQ(json["ticket"], ParseJson(R"({"groups":[1,1],"ways":[{"spots":1,"count":2,"bet":1}],"cost":2,
                                          "aggregate_limit":null,"region":null})"));
  // The two kings return 2 x 3 x 20/80 = 1.5 bets for the 2 bets paid. Doubles near 0.75 lie about
  // 1e-16 apart, so this tolerance accepts only 0.75 itself.
  EXPECT_NEAR(static_cast<double>(json["return"].get<long double>()), 0.75, 1e-17);
  EXPECT_NEAR(static_cast<double>(json["hit_frequency"].get<long double>()), 1 - 60.0 * 59 / (80 * 79), 1e-16);
  EXPECT_EQ(json["prizes"].size(), 3u);  // 0, 3 and 6 bets
  const CliRun csv = RunInProcess({"odds", "--spots", "2", "--paytable", ticket.Path(), "--format", "csv"});
  const std::vector<std::string> rows = Lines(csv.out);
  // A header and one row for each of the prizes 0, 3 and 6, which makes rows[2] the prize of a
  // single catch. The assertion also guards the indexing below.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "prize,probability\r");
  // 2 x 20 x 60 / (80 x 79) = 0.37974683544303797468...
  EXPECT_EQ(rows[2], "3,0.3797468354430379747\r");

  // Playing both kings as one 2-spot way instead, capped at 5 bets.
  const CliRun way = RunInProcess({"odds", "--spots", "2", "--groups", "1,1", "--ways", "2:1", "--aggregate-limit", "5",
                                   "--paytable", table.Path(), "--format", "json"});
  const Json wayJson = ParseJson(way.out);
  EXPECT_EQ(wayJson["ticket"]["ways"], ParseJson(R"([{"spots":2,"count":1,"bet":1}])"));
  // The way pays only when both kings catch, its prize of 9 is cut to 5, and it costs 1 bet: 1900
  // / 6320 = 0.3006.
  EXPECT_NEAR(static_cast<double>(wayJson["return"].get<long double>()), 5.0 * 20 * 19 / (80 * 79), 1e-17);
}

TEST(CliTicket, PlayIsTheSameOnAnyThreadCountAndAgreesWithTheOdds) {
  // Each of the three groups is bet alone for 1 and each of the three pairs for 0.5, so the 4-spot
  // records pay the single groups and the 8-spot records the pairs.
  const PayFile file("way", "groups 4 4 4\nways 1 1\nways 2 0.5\n4 2 1\n4 3 4\n4 4 120\n8 5 10\n8 6 80\n8 7 1500\n8 8 25000\n");
  const auto play = [&](const char* threads) {
    Json json = ParseJson(RunInProcess({"play", "--spots", "12", "--paytable", file.Path(), "--games", "600000", "--seed", "11",
                                        "--threads", threads, "--pick", "3,17,42", "--format", "json"})
                              .out);
    // The elapsed time differs from run to run, so it has to go before whole json objects are
    // compared.
    json.erase("seconds");
    return json;
  };
  const Json one = play("1");
  EXPECT_EQ(one, play("3"));
  EXPECT_EQ(one["games_played"], 600000);
  EXPECT_EQ(one["spots"].size(), 12u);
  // Only 3 of the 12 spots are picked by hand. The run fills in the other nine, and the second
  // pick must still be at index 1.
  EXPECT_EQ(one["spots"][1], 17);
  // The verdict compares random play with exact figures. The fixed seed makes it repeatable, but
  // another seed or number of games gives another sample to judge.
  EXPECT_EQ(one["agrees"], true);

  const PayFile top("top", "region top\n40 0 100\n40 1 20\n40 19 20\n40 20 100\n40 10 1\n");
  // The region supplies the 40 numbers, so no spots are asked for, and the records are looked up
  // under 40 spots.
  const CliRun region = RunInProcess({"play", "--spots", "0", "--paytable", top.Path(), "--games", "300000", "--seed", "2"});
  EXPECT_EQ(region.status, 0) << region.err;
  EXPECT_NE(region.out.find("Region bet: the top half, 40 numbers\n"), std::string::npos) << region.out;
  EXPECT_NE(region.out.find("within the interval"), std::string::npos) << region.out;
}

// The first 20 games of a run of two kings, each paying 3 for its catch:
// the numbers drawn in order, the catches of each king among them and
// the payout they make.
TEST(CliTicket, PlayShowsItsFirstGamesInDrawOrder) {
  const PayFile ticket("kings-ticket", "groups 1 1\n1 1 3\n");
  const CliRun run = RunInProcess({"play", "--spots", "2", "--paytable", ticket.Path(), "--games", "5000", "--seed", "3",
                                   "--pick", "9,23"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  int games = 0;
  // A reported game is a block of six lines that starts with the dashes. The loop stops at the
  // first line that does not start a block, and i + 5 keeps every index below inside the output.
  for (std::size_t i = 0; i + 5 < lines.size() && lines[i] == "------------"; i += 6, ++games) {
    EXPECT_EQ(lines[i + 1], "Game #" + std::to_string(games + 1));
    EXPECT_EQ(lines[i + 2], "You selected: 9 | 23");
    ASSERT_TRUE(lines[i + 3].starts_with("Drawn numbers: ")) << lines[i + 3];
    std::vector<int> drawn;
    // 15 is the length of "Drawn numbers: ", which the assertion above has found at the start of
    // the line.
    std::istringstream numbers(lines[i + 3].substr(15));
    for (std::string n; std::getline(numbers, n, ',');) drawn.push_back(std::stoi(n));
    ASSERT_EQ(drawn.size(), 20u);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);
    // The drawn numbers are distinct, so this is 0 or 1. With 9 drawn and 23 not, the lines below
    // must read "A 1, B 0" and "$3.00".
    const auto caught = [&](int n) { return static_cast<int>(std::count(drawn.begin(), drawn.end(), n)); };
    EXPECT_EQ(lines[i + 4], "Catches by group: A " + std::to_string(caught(9)) + ", B " + std::to_string(caught(23)));
    EXPECT_EQ(lines[i + 5], "Payout: $" + std::to_string(3 * (caught(9) + caught(23))) + ".00");
  }
  // This also fails when the loop finds no block at all, so a changed layout cannot pass
  // unnoticed.
  EXPECT_EQ(games, 20);
}

// The two kings of a 2-bet game, for 2 games from $2: ruined after the
// first where both miss; ahead after one game where either catches.
TEST(CliTicket, SessionsPlayTheTicketExactlyAndSimulatedOnAnyThreadCount) {
  const PayFile table("kings", "1 1 3\n");
  const PayFile ticket("kings-ticket", "groups 1 1\n1 1 3\n");
  // The shared options go in front of the caller's, so the simulated runs below give --bankroll a
  // second time, with 20 after this 2. The status check is an EXPECT because a gtest ASSERT cannot
  // be used in a function that returns a value.
  const auto session = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"session", "--spots", "2", "--bankroll", "2", "--bet", "1", "--format", "json"});
    const CliRun run = RunInProcess(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return ParseJson(run.out);
  };
  const double miss = 60.0 * 59 / (80 * 79);
  const Json twoGames = session({"--games", "2", "--paytable", ticket.Path()});
  // A miss in the first game leaves $0. One catch leaves $3, which pays for the second game, and
  // ending that one with $1 does not count as ruin.
  EXPECT_NEAR(static_cast<double>(twoGames["p_ruin"].get<long double>()), miss, 1e-15);
  EXPECT_EQ(twoGames["top_catch"], 2);
  EXPECT_EQ(twoGames["ticket"], ParseJson(R"({"groups":[1,1],"ways":[{"spots":1,"count":2,"bet":1}],"cost":2,
                                              "aggregate_limit":null,"region":null})"));
  const Json oneGame = session({"--games", "1", "--groups", "1,1", "--paytable", table.Path()});
  // A single catch turns $2 into 2 - 2 + 3 = $3, so being ahead is the exact complement of both
  // kings missing.
  EXPECT_NEAR(static_cast<double>(oneGame["p_ahead"].get<long double>()), 1 - miss, 1e-15);

  const auto simulated = [&](const char* threads) {
    Json json = session({"--games", "50", "--bankroll", "20", "--paytable", ticket.Path(), "--sessions", "40000", "--seed",
                         "7", "--threads", threads, "--pick", "9,23"});
    json.erase("seconds");
    return json;
  };
  const Json one = simulated("1");
  EXPECT_EQ(one, simulated("3"));
  EXPECT_EQ(one["sessions"], 40000);
  EXPECT_EQ(one["agrees"], true);
}

TEST(CliTicket, BadTicketsAreOneLineAndAUsageError) {
  const PayFile groups("groups", "groups 4 4 4\n4 4 10\n");
  // A contradiction within the options exits with 2, while a file that does not fit the options
  // exits with 1 and is named in the message, as the first and last cases show for the same 12
  // spots against 10. In the session case the three groups cost 3 bets of $1, more than the $2
  // bankroll.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string says;
  } cases[] = {
      {{"odds", "--spots", "10", "--groups", "4,4,4"}, 2, "the groups add up to 12 spots, not the 10 spots played"},
      {{"odds", "--spots", "8", "--groups", "4,4", "--ways", "3:1"}, 2, "ways of 3 groups need more than the 2 groups of the ticket"},
      {{"odds", "--spots", "8", "--groups", "4,4", "--ways", "2:0"}, 2, "--ways expects a number above 0 and at most 1e15, not '0'"},
      {{"odds", "--spots", "8", "--groups", "4,4", "--ways", "2"}, 2, "--ways expects groups:bet pairs such as 2:1,3:0.5, not '2'"},
      {{"odds", "--groups", "10,10,1"}, 2, "--groups 10,10,1 holds 21 spots, more than 20"},
      {{"odds", "--aggregate-limit", "-5"}, 2, "--aggregate-limit expects a number above 0 and at most 1e15, not '-5'"},
      {{"odds", "--pool", "75", "--region", "edge"}, 2, "the edge region needs whole rows of 10 numbers, which a pool of 75 does not have"},
      {{"odds", "--region", "centre"}, 2, "--region expects top, bottom, left, right, edge, odd or even, not 'centre'"},
      {{"odds", "--ways", "1:1"}, 2, "ways need groups of spots"},
      {{"session", "--spots", "12", "--paytable", groups.Path(), "--bankroll", "2", "--bet", "1", "--games", "5"}, 2,
       "A game of this pay table costs more than the bankroll"},
      {{"odds", "--spots", "10", "--paytable", groups.Path()}, 1,
       "Cannot use file \"" + groups.Path() + "\": the groups add up to 12 spots, not the 10 spots played"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunInProcess(c.args);
    EXPECT_EQ(run.status, c.status) << c.says;
    EXPECT_EQ(run.out, "");
    // The whole first line is compared, so the program's prefix and the exact wording are both
    // fixed here.
    EXPECT_EQ(Lines(run.err).front(), "quindo-cli: " + c.says);
  }
}

}  // namespace
