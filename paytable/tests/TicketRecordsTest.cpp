// The ticket records of pay table files: each line read alone, and whole
// files loaded, saved and loaded again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fstream>
#include <iterator>

#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/TicketOdds.h"
#include "paytable/PayTableFiles.h"
#include "paytable/PayTableText.h"
#include "paytable/tests/PayTableTestFiles.h"

namespace quindo {

namespace {

// Each record is written as a line and parsed back, so writer and parser have to agree. The four
// literal texts pin the wording as well, as the round trip alone would still pass if both sides
// changed their spelling together.
TEST(TicketRecordLine, ReadsBackToTheSameRecord) {
  const TicketRecord records[] = {
      GroupsRecord{{4, 4, 4}}, GroupsRecord{{1}}, GroupsRecord{{1, 1, 1, 1, 1, 1, 14}},
      WayBet{2, 1},            WayBet{3, 0.1L},   AggregateLimitRecord{250000},
      RegionRecord{Region::Top}, RegionRecord{Region::Edge}, RegionRecord{Region::Even},
  };
  EXPECT_EQ(TicketRecordLine(records[0]), "groups 4 4 4");
  // 0.1 has no exact binary form, so the equality checked below holds only when parsing the text
  // 0.1 gives the very value of the long double literal.
  EXPECT_EQ(TicketRecordLine(records[4]), "ways 3 0.1");
  EXPECT_EQ(TicketRecordLine(records[5]), "aggregate-limit 250000");
  EXPECT_EQ(TicketRecordLine(records[7]), "region edge");
  for (const TicketRecord& record : records) {
    const std::string line = TicketRecordLine(record);
    const PayTableLine parsed = ParsePayTableLine(line);
    ASSERT_EQ(parsed.Kind, PayTableLineKind::Ticket) << line;
    EXPECT_TRUE(parsed.Ticket == record) << line;
  }
}

// An empty problem is an expectation too: the line must be bad and the parser must give no reason
// for it. Where a text stands, it is compared in full.
TEST(TicketRecord, MalformedOnesAreBadWithTheirReason) {
  struct Case {
    const char* line;
    const char* problem;
  };
  // Limits are tried just past their edge: 10 + 10 + 1 is 21 spots against the 20 allowed, and the
  // ways of 0 and of 21 groups lie outside on either side. The other lines lack a word, have one
  // too many or hold a word that does not fit.
  const Case cases[] = {
      {"groups", ""},
      {"groups 4 0 4", ""},
      {"groups 4 x", ""},
      {"groups 10 10 1", "the groups hold more than 20 spots"},
      {"ways 2", ""},
      {"ways 0 1", ""},
      {"ways 21 1", ""},
      {"ways 2 0", "the bet must be above 0"},
      {"ways 2 -1", "the bet must be above 0"},
      {"ways 2 1 1", ""},
      {"ways 2 x", "x is not a number"},
      {"aggregate-limit 0", "the aggregate limit must be above 0"},
      {"aggregate-limit", ""},
      {"region middle", ""},
      {"region", ""},
      {"region top bottom", ""},
  };
  for (const Case& c : cases) {
    const PayTableLine parsed = ParsePayTableLine(c.line);
    EXPECT_EQ(parsed.Kind, PayTableLineKind::Bad) << c.line;
    EXPECT_EQ(parsed.Problem, c.problem) << c.line;
  }
}

// Groups and the limit are replaced whole, while ways are kept by their number of groups. The
// second bet on ways of 1 turns 1 into 2 and leaves the 0.5 on ways of 2 alone.
TEST(TicketRecord, LaterRecordsReplaceEarlierOnesAndWaysCombine) {
  TicketBet ticket;
  for (const char* line : {"groups 2 2", "ways 1 1", "ways 2 0.5", "groups 4 4 4", "ways 1 2",
                           "aggregate-limit 10", "aggregate-limit 100"}) {
    // The kind of the parsed line is not looked at here, so each line in the list has to be a
    // well-formed ticket record.
    AddTicketRecord(ticket, ParsePayTableLine(line).Ticket);
  }
  EXPECT_EQ(ticket.Groups, (std::vector<std::int32_t>{4, 4, 4}));
  EXPECT_EQ(ticket.Ways, (std::vector<WayBet>{{1, 2}, {2, 0.5}}));
  EXPECT_EQ(ticket.AggregateLimit, 100);
}

using TicketFiles = TempFolderTest;

// The table is chosen to fit the ticket: one group is a way of 4 spots and two together are one of
// 8, and both counts have payouts. A way left without payouts would add a message to the load,
// which the test below expects to be empty.
const std::vector<std::string> kWayTicket = {
    "; 4-4-4 way ticket",
    "groups 4 4 4",
    "ways 1 1",
    "ways 2 0.5",
    "aggregate-limit 50000",
    "4 2 $1.00",
    "4 3 $4.00",
    "4 4 $120.00",
    "8 5 $10.00",
    "8 6 $80.00",
    "8 7 $1,500.00",
    "8 8 $25,000.00",
};

TEST_F(TicketFiles, TicketRecordsLoadAndRoundTripThroughSave) {
  const GameState game = Game(80, 20, 12);
  const fs::path file = folder_ / "way.pay";
  // Written with CRLF ends while the echo below is expected with plain LF, so this also checks
  // that the load evens out line ends.
  WriteFile(file, Text(kWayTicket, "\r\n"));
  const PayTableLoadResult loaded = LoadPayTable(file.string(), game);
  ASSERT_TRUE(loaded.Loaded()) << LoadMessage(loaded);
  EXPECT_EQ(LoadMessage(loaded), "");
  EXPECT_EQ(loaded.Ticket.Groups, (std::vector<std::int32_t>{4, 4, 4}));
  EXPECT_EQ(loaded.Ticket.Ways, (std::vector<WayBet>{{1, 1}, {2, 0.5}}));
  EXPECT_EQ(loaded.Ticket.AggregateLimit, 50000);
  EXPECT_EQ(loaded.Echo, Text(kWayTicket, "\n"));
  // The first index is the spot count and the second the catch count. The dollar sign and the
  // thousands comma of $1,500.00 must both be read past.
  EXPECT_EQ(loaded.Payouts[8][7], 1500);

  const fs::path copy = folder_ / "copy.pay";
  // The copy is saved from the lines themselves, not from what was loaded, and then has to give
  // the same ticket and echo as the CRLF file.
  ASSERT_TRUE(SavePayTable(copy.string(), kWayTicket).Saved());
  const PayTableLoadResult reloaded = LoadPayTable(copy.string(), game);
  EXPECT_TRUE(reloaded.Ticket == loaded.Ticket);
  EXPECT_EQ(reloaded.Echo, loaded.Echo);
}

// Files written before tickets existed read as they did: a record of more
// than 20 spots without a region bet is a bad record.
TEST_F(TicketFiles, RegionPayoutsNeedTheRegionBetBeforeThem) {
  const fs::path file = folder_ / "top.pay";
  // The order of the lines matters: the first 40 0 record comes before the region line and is bad,
  // the second comes after it and counts. The 32 3 record is bad even then, as the top region has
  // 40 numbers, not 32.
  WriteFile(file, "40 0 $20.00\nregion top\n40 0 $25.00\n40 10 $2.00\n32 3 $1.00\n");
  const PayTableLoadResult loaded = LoadPayTable(file.string(), Game(80, 20, 0));
  ASSERT_TRUE(loaded.Loaded());
  EXPECT_EQ(loaded.BadRecords, (std::vector<std::string>{"Error in record: 40 0 $20.00", "Error in record: 32 3 $1.00"}));
  EXPECT_EQ(loaded.Ticket.RegionBet, Region::Top);
  // A row reaches only to its highest paid catch: 25 at index 0, 2 at index 10 and zeros between,
  // 11 entries in all.
  EXPECT_EQ(loaded.RegionRows.at(40), (std::vector<extended>{25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}));
  // Bad records are left out of the echo.
  EXPECT_EQ(loaded.Echo, "region top\n40 0 $25.00\n40 10 $2.00\n");

  // A region bet given before the load (by the command line) counts alike.
  TicketBet edge;
  edge.RegionBet = Region::Edge;
  PayTableLoad load(Game(80, 20, 0));
  // The ticket has to be in place before the text is fed, since no region line in the text allows
  // the 32 spot record. On 8 rows of 10 the edge is two full rows and two numbers in each of the
  // other 6, so 20 + 12 = 32.
  load.StartTicket(edge);
  load.Feed("32 3 $1.00\n");
  const PayTableLoadResult started = load.Finish();
  EXPECT_FALSE(started.HasBadRecords());
  EXPECT_EQ(started.RegionRows.at(32), (std::vector<extended>{0, 0, 0, 1}));
}

TEST_F(TicketFiles, TicketsThatDoNotFitTheSetupRefuseTheTableWithOneLine) {
  struct Case {
    std::string text;
    GameState game;
    std::string problem;
  };
  // Each setup breaks one rule only, so that the message is a single line. For example, 4 + 4
  // matches the 8 spots played and leaves just the way of 3 groups to refuse, and 75 numbers make
  // 7 rows and a half.
  const Case cases[] = {
      {"groups 4 4 4\n", Game(80, 20, 10), "the groups add up to 12 spots, not the 10 spots played"},
      {"groups 4 4\nways 3 1\n", Game(80, 20, 8), "ways of 3 groups need more than the 2 groups of the ticket"},
      {"region edge\n", Game(75, 20, 0), "the edge region needs whole rows of 10 numbers, which a pool of 75 does not have"},
      {"groups 2 2\nmultiplier 2 1\n", Game(80, 20, 4),
       "a ticket of groups, ways, a limit or a region is played with a plain pay table only, without variants"},
  };
  for (const Case& c : cases) {
    PayTableLoad load(c.game);
    load.Feed(c.text);
    const PayTableLoadResult result = load.Finish();
    EXPECT_EQ(result.Status, PayTableLoadStatus::Refused) << c.text;
    EXPECT_EQ(LoadMessage(result), "Cannot use the pay table: " + c.problem);
  }
}

// A way whose spot count the table does not pay pays 0, and the load says
// so once; a region without payouts too.
TEST_F(TicketFiles, UnpaidWaysAndRegionsAreNamedOnce) {
  PayTableLoad ways(Game(80, 20, 9));
  // With groups of 3, ways of 1, 2 and 3 groups have 3, 6 and 9 spots, and only 3 is paid. Three
  // different pairs of groups make 6 spots, yet 6 is named once.
  ways.Feed("groups 3 3 3\nways 1 1\nways 2 1\nways 3 1\n3 3 40\n");
  EXPECT_EQ(LoadMessage(ways.Finish()),
            "Ways of these numbers of spots pay 0, as the pay table pays nothing for them: 6, 9.");
  PayTableLoad region(Game(80, 20, 0));
  region.Feed("region odd\n");
  EXPECT_EQ(LoadMessage(region.Finish()), "The pay table pays nothing for the odd region of 40 numbers.");
}

// The example tickets load cleanly and return what their comments say.
TEST(TicketExamples, ReturnWhatTheirCommentsSay) {
  // Spots must match the ticket: 12 for the groups 4 4 4, and 0 for the region bets, which have no
  // spots of their own.
  const struct {
    const char* file;
    int spots;
  } examples[] = {{"keno-way-4-4-4.pay", 12}, {"keno-top-half.pay", 0}, {"keno-edge.pay", 0}};
  for (const auto& example : examples) {
    SCOPED_TRACE(example.file);
    const std::string path = std::string(QUINDO_EXAMPLES_DIR) + "/" + example.file;
    const PayTableLoadResult loaded = LoadPayTable(path, Game(80, 20, example.spots));
    ASSERT_TRUE(loaded.Loaded());
    EXPECT_EQ(LoadMessage(loaded), "");
    const TicketGame ticket(loaded.Ticket, loaded.Payouts, loaded.RegionRows, 80, example.spots);
    Odds odds;
    const TicketFigures figures = TicketFiguresOf(ticket, odds, 80, 20);
    // The equals sign is part of the text looked for, as without it a return of 5.25% would also
    // be found inside 95.25%.
    const std::string stated = "= " + FormatFixed(figures.Return * 100, 0, 4, FormatSettings::UsEnglish()) + "%";
    std::ifstream file(path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(text.find(stated), std::string::npos) << stated;
  }
}

}  // namespace

}  // namespace quindo
