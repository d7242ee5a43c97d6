// The pay table reader and writer on their own: what a load reads, for the
// setup of a game, and what a save writes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <thread>
#include <string>
#include <tuple>
#include <vector>

#include "engine/GameState.h"
#include "paytable/PayTableFiles.h"
#include "paytable/tests/PayTableTestFiles.h"

namespace quindo {

namespace {

// Exercises loading and saving of pay tables through real files, pipes, the standard input and
// lines fed by hand, and compares payouts, echo, record counts and message texts exactly.
// LoadPayTable takes a path and a GameState, because the setup decides whether variants fit and
// whether the chosen spots are paid. PayTableLoad does the same from strings, with Feed calls
// closed by one Finish. LoadMessage turns either result into the text for the user. Files that a
// test makes go into folder_, which the fixture empties before the test and removes after it.
GameState Game(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  GameState game;
  game.PoolSize = pool;
  game.DrawSize = draw;
  game.SpotCount = spots;
  return game;
}

const GameState kKeno10 = Game(80, 20, 10);

// Payouts other than the listed ones must all be 0, the listed ones as given.
void ExpectPayouts(const PayoutTable& payouts,
                   const std::vector<std::tuple<int, int, extended>>& expected) {
  // Both indices run from 0 to kMaxSpotCount inclusive, hence the + 1, and the empty braces zero
  // the cells that the list leaves out. Listed pairs index the array directly, so they must stay
  // in that range.
  extended want[kMaxSpotCount + 1][kMaxSpotCount + 1] = {};
  for (const auto& [s, k, payout] : expected) want[s][k] = payout;
  for (int s = 0; s <= kMaxSpotCount; ++s) {
    for (int k = 0; k <= kMaxSpotCount; ++k) {
      EXPECT_EQ(payouts[s][k], want[s][k]) << "Payouts[" << s << "][" << k << "]";
    }
  }
}

using PayTableFiles = TempFolderTest;

TEST_F(PayTableFiles, LoadReadsTheRecordsTheCommentsAndTheBadRecords) {
  const PayTableLoadResult result = LoadPayTable(kData + "/mixed.pay", kKeno10);
  EXPECT_TRUE(result.Loaded());
  // The record after the Ctrl-Z is not read; the later 5 3 overwrites the
  // earlier one, and both stay in the echo.
  ExpectPayouts(result.Payouts, {{10, 5, 1.77L}, {10, 6, 7.92L}, {5, 3, 4.5L}, {20, 20, 810155.56L}});
  EXPECT_EQ(result.Echo, Text(kMixedEcho, "\n"));
  // The echo has seven lines, so 6 records: the overwritten 5 3 and the zero payout 3 2 both
  // count, the four bad records do not.
  EXPECT_EQ(result.Records, kMixedEcho.size() - 1);  // all but the comment
  EXPECT_EQ(result.BadRecords, kMixedBadRecords);
  EXPECT_TRUE(result.Variants.Plain());
  EXPECT_EQ(LoadMessage(result), Message(kMixedBadRecords));
}

// Variant records are read beside the payouts, malformed ones are bad records
// like any other, the echo holds every record and comment in its place, and
// a save of the echo loads back the same.
TEST_F(PayTableFiles, VariantRecordsLoadAndRoundTripThroughSave) {
  const GameState pick5 = Game(80, 20, 5);
  const PayTableLoadResult loaded = LoadPayTable(kData + "/variants.pay", pick5);
  EXPECT_TRUE(loaded.Loaded());
  EXPECT_TRUE(loaded.Variants == VariantsOfTheFile());
  // The file's jackpot 5 5 1000.5 stays in Variants. Payouts[5][5] holds the 63 of the plain
  // record.
  ExpectPayouts(loaded.Payouts, {{5, 3, 2}, {5, 4, 16}, {5, 5, 63}});
  EXPECT_EQ(loaded.Echo, Text(kVariantsEcho, "\n"));
  EXPECT_EQ(loaded.BadRecords, kVariantsBadRecords);

  const fs::path copy = folder_ / "copy.pay";
  EXPECT_TRUE(SavePayTable(copy.string(), kVariantsEcho).Saved());
  EXPECT_EQ(ReadFile(copy), Text(kVariantsEcho, "\r\n"));

  const PayTableLoadResult reloaded = LoadPayTable(copy.string(), pick5);
  EXPECT_TRUE(reloaded.Loaded());
  EXPECT_EQ(reloaded.Records, kVariantsEcho.size() - 1);  // all but the comment
  // Bad records never reached the echo, so the copy made from it loads without a message.
  EXPECT_EQ(LoadMessage(reloaded), "");
  EXPECT_TRUE(reloaded.Variants == VariantsOfTheFile());
  ExpectPayouts(reloaded.Payouts, {{5, 3, 2}, {5, 4, 16}, {5, 5, 63}});
  EXPECT_EQ(reloaded.Echo, loaded.Echo);
}

// Variants that make no sense for the setup refuse the whole table.
TEST_F(PayTableFiles, VariantsThatMakeNoSenseForTheSetupRefuseTheTable) {
  const fs::path file = folder_ / "lotofacil.pay";
  WriteFile(file, "15 11 2\r\nbad\r\ncombination-of 15\r\n");
  const PayTableLoadResult result = LoadPayTable(file.string(), Game(80, 20, 5));
  // combination-of 15 is a well-formed record by itself. It is refused only against this setup,
  // where 15 exceeds the 5 spots played.
  EXPECT_EQ(result.Status, PayTableLoadStatus::Refused);
  EXPECT_FALSE(result.Loaded());
  EXPECT_EQ(result.Problem, "combination-of 15 is above the 5 spots played");
  // The refusal is the whole message: the line "bad" in the same file is not listed beside it.
  EXPECT_EQ(LoadMessage(result), "Cannot use file \"" + file.string() +
                                     "\": combination-of 15 is above the 5 spots played");

  PayTableLoad load(Game(80, 20, 5));
  load.Feed("eggs 76\r\n");
  // With 5 of 80 numbers picked, 75 are left, so 76 eggs are one too many. A load fed by hand has
  // no file name, and the message speaks of the pay table instead.
  EXPECT_EQ(LoadMessage(load.Finish()),
            "Cannot use the pay table: there are more eggs (76) than numbers not picked (75)");
}

// The C library's locale, as the programs set it, changes nothing read or
// written.
TEST_F(PayTableFiles, FilesLoadAndSaveAlikeInEveryLocale) {
  const char* const locales[] = {"C", "de_DE.UTF-8", "pt_BR.UTF-8", "fr_FR.UTF-8"};
  // A failed ASSERT_NE leaves only this lambda, not the test, and setlocale then keeps the locale
  // that was set before.
  const auto use = [](const char* locale) {
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr)
        << locale << " is not installed (scripts/deps generates it)";
  };
  // Commas are dropped and a blank ends the payout, whatever the locale: 12,50 reads as 1250, and
  // 1 234,50 reads as 1 with the rest ignored.
  const std::string text =
      "10  5  $1.77\r\n10 6 12,50\r\n1 0 $1,234.50\r\n1 1 12.5\r\n2 0 -2.5e2\r\n"
      "2 1 $-0.25\r\n3 0 1 234,50\r\n20 20 $810,155.56\r\n";
  const std::vector<std::tuple<int, int, extended>> payouts = {
      {10, 5, 1.77L}, {10, 6, 1250}, {1, 0, 1234.5L},  {1, 1, 12.5L},
      {2, 0, -250},   {2, 1, -0.25L}, {3, 0, 1}, {20, 20, 810155.56L}};
  // The echo is rewritten in one form, with two decimals, commas between thousands and the dollar
  // sign before the minus: -2.5e2 comes back as $-250.00.
  const Lines echo = {"10 5 $1.77", "10 6 $1,250.00", "1 0 $1,234.50", "1 1 $12.50",
                      "2 0 $-250.00", "2 1 $-0.25", "3 0 $1.00", "20 20 $810,155.56"};
  WriteFile(folder_ / "table.pay", text);

  for (const char* saver : locales) {
    SCOPED_TRACE(testing::Message() << "loaded and saved under " << saver);
    use(saver);
    const PayTableLoadResult loaded = LoadPayTable((folder_ / "table.pay").string(), kKeno10);
    EXPECT_TRUE(loaded.Loaded());
    EXPECT_EQ(loaded.Records, payouts.size());
    EXPECT_EQ(LoadMessage(loaded), "");
    ExpectPayouts(loaded.Payouts, payouts);
    EXPECT_EQ(loaded.Echo, Text(echo, "\n"));
    const fs::path saved = folder_ / (std::string(saver) + ".pay");
    EXPECT_TRUE(SavePayTable(saved.string(), echo).Saved());
  }
  // Needs the files that the first loop saved, one named after each locale. Every pairing of saver
  // and loader is tried, 16 loads in all.
  for (const char* loader : locales) {
    use(loader);
    for (const char* saver : locales) {
      SCOPED_TRACE(testing::Message() << "saved under " << saver << ", loaded under " << loader);
      const PayTableLoadResult loaded =
          LoadPayTable((folder_ / (std::string(saver) + ".pay")).string(), kKeno10);
      EXPECT_TRUE(loaded.Loaded());
      ExpectPayouts(loaded.Payouts, payouts);
    }
  }
  // The locale belongs to the whole process, so it is put back for the tests that run later.
  std::setlocale(LC_ALL, "C");
}

TEST_F(PayTableFiles, BadRecordsOfOneLoadShareOneMessage) {
  PayTableLoad load(kKeno10);
  // Of these 25 bad lines the first 20 are listed in order and the other 5 are only counted.
  for (int i = 0; i < 25; ++i) load.Feed("bad " + std::to_string(i) + "\r\n");
  load.Feed("10 1 1\r\n");
  const PayTableLoadResult result = load.Finish();

  std::string expected;
  for (int i = 0; i < 20; ++i) expected += "Error in record: bad " + std::to_string(i) + "\n";
  expected += "... and 5 more bad records";
  EXPECT_TRUE(result.Loaded());
  EXPECT_EQ(result.Records, 1u);
  EXPECT_EQ(result.BadRecords.size(), PayTableLoad::kListedBadRecords);
  EXPECT_EQ(result.UnlistedBadRecords, 5u);
  EXPECT_EQ(LoadMessage(result), expected);
  EXPECT_EQ(result.Echo, "10 1 $1.00\n");

  // Filled by hand to reach the singular wording. With no listed lines, the message starts
  // directly with the dots.
  PayTableLoadResult oneMore;
  oneMore.UnlistedBadRecords = 1;
  EXPECT_EQ(LoadMessage(oneMore), "... and 1 more bad record");
}

TEST_F(PayTableFiles, BadRecordsAreShownReadableAndCutShort) {
  EXPECT_EQ(LoadPayTable(kData + "/latin1.pay", kKeno10).BadRecords,
            Lines{"Error in record: Prix \xc3\xa9lev\xc3\xa9"});

  const std::string longTail(3 << 20, 'x');
  PayTableLoad load(kKeno10);
  // Text after the payout field is ignored, so this line of over 3 MiB is still a good record and
  // its tail stays out of the echo.
  load.Feed("4 4 2 " + longTail + "\r\n");
  // The same tail without a record before it is bad. The message keeps the first kShownLineLength
  // characters, so the last byte is never shown.
  load.Feed(longTail + "\xe9\r\n");
  const PayTableLoadResult result = load.Finish();
  EXPECT_EQ(result.Echo, "4 4 $2.00\n");
  EXPECT_EQ(result.BadRecords,
            Lines{"Error in record: " + std::string(PayTableLoad::kShownLineLength, 'x') + "..."});
}

TEST_F(PayTableFiles, OnlyFilesAndPipesUpToTheLargestSizeAreRead) {
  // A sparse file: only a few blocks on the disk.
  const fs::path largest = folder_ / "largest.pay";
  WriteFile(largest, "");
  // Exactly the limit, which is still read. UnopenableFiles makes its file one byte larger, which
  // is not.
  fs::resize_file(largest, kMaxPayTableFileSize);
  for (const InputKinds kinds : {InputKinds::FilesAndPipes, InputKinds::FilesOnly}) {
    for (const UnopenableFile& c : UnopenableFiles(folder_, kinds)) {
      SCOPED_TRACE(c.path);
      // The FIFO of the FilesOnly pass has no writer, so it must be turned away without a blocking
      // open, which would wait forever.
      const PayTableLoadResult result = LoadPayTable(c.path, kKeno10, kinds);
      EXPECT_EQ(result.Status, PayTableLoadStatus::NotOpened);
      EXPECT_EQ(LoadMessage(result), "Cannot open file \"" + c.path + "\": " + c.reason);
    }
    // mkfifo fails on a name that exists, so the FIFO must not outlive its pass. Where none was
    // made, remove just returns false.
    fs::remove(folder_ / "fifo.pay");
  }

  // The largest file read: one long line of NUL bytes, a bad record.
  const PayTableLoadResult result = LoadPayTable(largest.string(), kKeno10);
  EXPECT_TRUE(result.Loaded());
  EXPECT_EQ(result.BadRecords.size(), 1u);
}

// The standard input, a FIFO whose writer comes after the open, and a pipe
// that goes on past the largest size, each fed by a thread of its own.
TEST_F(PayTableFiles, PipesAreReadAndTheirSizeCountedAsTheyAreRead) {
  const std::string table = "; from a pipe\n10 5 2\n10 10 500\n";
  // Makes a write to a pipe without readers return an error instead of ending the process; the
  // oversized pipe below relies on it.
  signal(SIGPIPE, SIG_IGN);
  // Sends bytes bytes by writing text over and over from its start, the last write cut to what is
  // left. The thread owns fd, and closing it gives the reader its end of file.
  const auto feed = [](int fd, std::int64_t bytes, const std::string& text) {
    return std::thread([fd, bytes, text] {
      for (std::int64_t sent = 0; sent < bytes;) {
        const ssize_t count = write(fd, text.data(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(bytes - sent)));
        if (count <= 0) break;
        sent += count;
      }
      close(fd);
    });
  };

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // Keeps the real standard input open under another number while the pipe's read end takes its
  // place.
  const int savedInput = dup(STDIN_FILENO);
  dup2(pipeEnds[0], STDIN_FILENO);
  close(pipeEnds[0]);
  std::thread writer = feed(pipeEnds[1], static_cast<std::int64_t>(table.size()), table);
  const PayTableLoadResult fromInput = LoadPayTable("-", kKeno10);
  writer.join();
  // Restored before the assertion below, which may leave the test. The writer is joined before it
  // too, since destroying a joinable thread ends the process.
  dup2(savedInput, STDIN_FILENO);
  close(savedInput);
  ASSERT_TRUE(fromInput.Loaded()) << fromInput.Error;
  ExpectPayouts(fromInput.Payouts, {{10, 5, 2}, {10, 10, 500}});

  const fs::path fifo = folder_ / "fifo.pay";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The pause lets the load reach the FIFO first, so it has to wait for a writer and not take the
  // empty FIFO for an empty table.
  std::thread lateWriter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int fd = open(fifo.c_str(), O_WRONLY);
    feed(fd, static_cast<std::int64_t>(table.size()), table).join();
  });
  const PayTableLoadResult fromFifo = LoadPayTable(fifo.string(), kKeno10);
  lateWriter.join();
  ASSERT_TRUE(fromFifo.Loaded()) << fromFifo.Error;
  ExpectPayouts(fromFifo.Payouts, {{10, 5, 2}, {10, 10, 500}});

  ASSERT_EQ(pipe(pipeEnds), 0);
  const std::string path = "/dev/fd/" + std::to_string(pipeEnds[0]);
  // One byte past the limit, sent in blocks of 65536 blanks.
  std::thread endless = feed(pipeEnds[1], kMaxPayTableFileSize + 1, std::string(1 << 16, ' '));
  const PayTableLoadResult tooLarge = LoadPayTable(path, kKeno10);
  // Must come before the join: the writer may be blocked on a full pipe, and its write fails only
  // once no read end is open.
  close(pipeEnds[0]);
  endless.join();
  // A regular file over the limit gives NotOpened, as its size is known beforehand. A pipe's size
  // shows only while reading, hence NotRead.
  EXPECT_EQ(tooLarge.Status, PayTableLoadStatus::NotRead);
  EXPECT_EQ(LoadMessage(tooLarge),
            "Cannot read file \"" + path + "\": larger than 64 MiB, the largest pay table file Quindo reads");
}

TEST_F(PayTableFiles, ReadThatFailsMidwayHoldsNoTable) {
  // The kernel refuses to read a process's memory at address 0.
  const PayTableLoadResult mem = LoadPayTable("/proc/self/mem", kKeno10);
  EXPECT_EQ(mem.Status, PayTableLoadStatus::NotRead);
  EXPECT_EQ(LoadMessage(mem), "Cannot read file \"/proc/self/mem\": Input/output error");

  // Records read before the failure are dropped with the rest.
  PayTableLoad load(kKeno10);
  load.Feed("2 2 $4.00\r\nbad\r\n3 3 1");
  // The error text passed in becomes the message unchanged. The bad line and the unfinished 3 3 1
  // leave no trace in the result.
  const PayTableLoadResult result = load.Finish("Cannot read file \"x.pay\": Input/output error");
  EXPECT_EQ(result.Status, PayTableLoadStatus::NotRead);
  EXPECT_EQ(LoadMessage(result), "Cannot read file \"x.pay\": Input/output error");
  ExpectPayouts(result.Payouts, {});
  EXPECT_EQ(result.Echo, "");
  EXPECT_EQ(result.Records, 0u);
}

TEST_F(PayTableFiles, MessagesShowControlCharactersEscaped) {
  const std::string attack = "\x1b]0;TITLE\x07\x1b[2J";
  // The explicit length keeps the NUL inside the string, and the split literal stops \x9b from
  // taking the 2 as another hex digit. A backslash in the file is shown doubled, so it cannot be
  // confused with an escaped byte.
  WriteFile(folder_ / "attack.pay",
            attack + " 1 1\r\n" + std::string("a\0b", 3) + "\r\n\x9b" "2J \\x1b\r\n10 5 1\r\n");
  // The 8-bit CSI byte is taken as Latin-1: U+009B, a control character.
  EXPECT_EQ(LoadMessage(LoadPayTable((folder_ / "attack.pay").string(), kKeno10)),
            "Error in record: \\x1b]0;TITLE\\x07\\x1b[2J 1 1\n"
            "Error in record: a\\x00b\n"
            "Error in record: \\xc2\\x9b2J \\\\x1b");

  const std::string name = (folder_ / ("missing" + attack + ".pay")).string();
  const std::string shown = (folder_ / "missing\\x1b]0;TITLE\\x07\\x1b[2J.pay").string();
  const PayTableLoadResult missing = LoadPayTable(name, kKeno10);
  EXPECT_EQ(missing.Status, PayTableLoadStatus::NotOpened);
  EXPECT_EQ(LoadMessage(missing), "Cannot open file \"" + shown + "\": No such file or directory");
  EXPECT_EQ(SavePayTable(name + "/x.pay", {}).Error,
            "Cannot save file \"" + shown + "/x.pay\": No such file or directory");
}

// A table that pays nothing for the spots of the setup says so, with the
// spot counts it pays for.
TEST_F(PayTableFiles, TableThatPaysNothingForTheSpotsChosenSaysSo) {
  // Any payout other than 0 counts as paying, even the -1 for 20 spots, while 4 0 0 does not. With
  // combination-of 2 the row for 2 spots decides, so a payout for 6 6 does not help a player of 6
  // spots.
  const struct {
    int spots;
    std::string text;
    std::string unpaid;
  } cases[] = {
      {10, "5 5 200\n5 2 1\neggs 3\n",
       "The pay table pays nothing for 10 spots, the number of spots chosen. It pays only for "
       "these numbers of spots: 5."},
      {1, "4 0 0\n2 2 9\n20 1 -1\n",
       "The pay table pays nothing for 1 spot, the number of spots chosen. It pays only for "
       "these numbers of spots: 2, 20."},
      {6, "6 6 0\n; nothing\n",
       "The pay table pays nothing for 6 spots, the number of spots chosen. It pays nothing for "
       "any number of spots."},
      // The jackpot pays, and so does the row a combination bet is paid from.
      {6, "jackpot 6 6 1000\n", ""},
      {6, "combination-of 2\n2 2 15\n", ""},
      {6, "combination-of 2\n6 6 15\n",
       "The pay table pays nothing for 6 spots, the number of spots chosen. It pays only for "
       "these numbers of spots: 6."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const fs::path file = folder_ / "table.pay";
    WriteFile(file, c.text);
    const PayTableLoadResult result = LoadPayTable(file.string(), Game(80, 20, c.spots));
    // Paying nothing is only a notice; the table is loaded all the same.
    EXPECT_TRUE(result.Loaded());
    EXPECT_EQ(result.Unpaid, c.unpaid);
    EXPECT_EQ(LoadMessage(result), c.unpaid);
  }
}

TEST_F(PayTableFiles, SaveWritesTheLinesUnchangedAndKeepsPermissions) {
  const fs::path file = folder_ / "table.pay";
  WriteFile(file, "earlier");
  // Differs from the common default of 0644, so finding 0640 after the save shows that the mode
  // was carried over.
  chmod(file.c_str(), 0640);
  EXPECT_TRUE(SavePayTable(file.string(), {"; comment", "", "bad \xe9 line", "1 1 $5.00"}).Saved());
  EXPECT_EQ(ReadFile(file), "; comment\r\n\r\nbad \xe9 line\r\n1 1 $5.00\r\n");
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // The save leaves no other file behind in the folder.
  EXPECT_EQ(FolderEntries(folder_), Lines{"table.pay"});
}

}  // namespace

}  // namespace quindo
