#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/KenoEngine.h"
#include "paytable/PayTableFiles.h"
#include "paytable/tests/RecordingView.h"

namespace quindo {

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string kData = QUINDO_PAYTABLE_TEST_DATA;

constexpr extended kEarlierPayout = 9;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

Lines FolderEntries(const fs::path& folder) {
  Lines names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class PayTableFiles : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("paytable-test-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directory(folder_);
    // The probabilities of 80/20/10 and a payout of 9 everywhere, on the
    // pay table page: its text unchanged since the page was entered.
    engine_.SetClockSeeding(false);
    engine_.StartUp();
    PayoutTable earlier;
    for (auto& row : earlier) std::fill(std::begin(row), std::end(row), kEarlierPayout);
    engine_.TakeOverPayTable(earlier, "");
    engine_.PayTableSheetEnter();
    for (int s = 0; s <= kMaxSpotCount; ++s) {
      for (int k = 0; k <= kMaxSpotCount; ++k) {
        probability_[s][k] = engine_.State().PayTable[s][k].Probability;
      }
    }
    engine_.SetOpenDialogFolder("/opt/quindo");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Payouts other than the listed ones must all be 0, the listed ones as
  // given; no probability may change.
  void ExpectPayouts(const std::vector<std::tuple<int, int, extended>>& expected) {
    extended want[kMaxSpotCount + 1][kMaxSpotCount + 1] = {};
    for (const auto& [s, k, payout] : expected) want[s][k] = payout;
    for (int s = 0; s <= kMaxSpotCount; ++s) {
      for (int k = 0; k <= kMaxSpotCount; ++k) {
        const PayEntry& entry = engine_.State().PayTable[s][k];
        EXPECT_EQ(entry.Payout, want[s][k]) << "PayTable[" << s << "][" << k << "]";
        EXPECT_EQ(entry.Probability, probability_[s][k]) << "PayTable[" << s << "][" << k << "]";
      }
    }
  }

  void ExpectEarlierPayouts() {
    for (const auto& row : engine_.State().PayTable) {
      for (const PayEntry& entry : row) EXPECT_EQ(entry.Payout, kEarlierPayout);
    }
  }

  fs::path folder_;
  RecordingView view_;
  KenoEngine engine_{view_};
  extended probability_[kMaxSpotCount + 1][kMaxSpotCount + 1] = {};
};

const Lines kMixedEcho = {"; Quindo pay table", "10 5 $1.77", "10 6 $7.92", "3 2 $0.00",
                          "5 3 $2.00",          "5 3 $4.50",  "20 20 $810,155.56"};

TEST_F(PayTableFiles, LoadReplacesEveryPayoutWithTheFilesRecords) {
  view_.editor = {"1 1 $3.00"};
  view_.openAnswer = kData + "/mixed.pay";
  LoadBtnClick(engine_);

  ASSERT_TRUE(view_.openOptions);
  EXPECT_EQ(view_.openOptions->Filter, "Payout files (*.pay)|*.pay|All files (*.*)|*.*");
  EXPECT_EQ(view_.openOptions->DefaultExtension, ".pay");
  EXPECT_EQ(view_.openOptions->StartFolder, "/opt/quindo");

  // The record after the Ctrl-Z is not read; the later 5 3 overwrites the
  // earlier one, and both stay in the editor.
  ExpectPayouts({{10, 5, 1.77L}, {10, 6, 7.92L}, {5, 3, 4.5L}, {20, 20, 810155.56L}});
  EXPECT_EQ(view_.editor, kMixedEcho);
  EXPECT_EQ(view_.messages, (Lines{"Error in record:    \n"
                                   "Error in record: bad line\n"
                                   "Error in record:  ;not a comment\n"
                                   "Error in record: 21 1 9.99"}));
  EXPECT_EQ(engine_.State().PayoutFileName, kData + "/mixed.pay");
  EXPECT_TRUE(engine_.State().PayTableChanged);
  EXPECT_EQ(view_.fileLabel, "mixed.pay");
}

TEST_F(PayTableFiles, LoadThenSaveWritesTheCommentsAndTheAcceptedRecords) {
  view_.openAnswer = kData + "/mixed.pay";
  LoadBtnClick(engine_);
  const fs::path copy = folder_ / "copy.pay";
  view_.saveAnswer = copy.string();
  SaveAsBtnClick(engine_);

  ASSERT_TRUE(view_.saveOptions);
  EXPECT_EQ(view_.saveOptions->Filter, "");
  EXPECT_EQ(view_.saveOptions->DefaultExtension, "pay");
  EXPECT_EQ(view_.saveOptions->ProposedName, kData + "/mixed.pay");

  std::string expected;
  for (const std::string& line : kMixedEcho) expected += line + "\r\n";
  EXPECT_EQ(ReadFile(copy), expected);
  EXPECT_EQ(engine_.State().PayoutFileName, copy.string());
  EXPECT_EQ(view_.fileLabel, "copy.pay");
}

const Lines kVariantsEcho = {"; Pick 5 with every kind of variant record, and bad ones among them.",
                             "5 3 $2.00",          "5 4 $16.00",         "multiplier 1 34",
                             "multiplier 2 32",    "multiplier 10 1",    "multiplier-cost 0.5",
                             "no-multiplier 5 5",  "ball-bonus last 8",  "eggs 3",
                             "egg-multiplier 3 10", "egg-multiplier 2 4", "jackpot 5 5 1000.5",
                             "combination-of 5",   "5 5 $63.00"};

PayVariants VariantsOfTheFile() {
  PayVariants v;
  v.Multipliers = {{1, 34}, {2, 32}, {10, 1}};
  v.MultiplierCost = 0.5L;
  v.Unmultiplied[5][5] = true;
  v.Bonus = BallBonus{BonusBall::Last, 8};
  v.Eggs = 3;
  v.EggFactors = {{2, 4}, {3, 10}};
  v.Progressive = Jackpot{{5, 5}, 1000.5L};
  v.CombinationOf = 5;
  return v;
}

// Variant records load beside the payouts, malformed ones are bad records
// like any other, the editor shows every record and comment in its place,
// and Save writes them so that they load back the same.
TEST_F(PayTableFiles, VariantRecordsLoadAndRoundTripThroughSave) {
  engine_.SetUpGame(80, 20, 5);
  view_.openAnswer = kData + "/variants.pay";
  EXPECT_TRUE(LoadBtnClick(engine_));
  EXPECT_TRUE(engine_.State().Variants == VariantsOfTheFile());
  EXPECT_EQ(engine_.State().PayTable[5][5].Payout, 63);
  EXPECT_EQ(engine_.State().PayTable[5][4].Payout, 16);
  EXPECT_EQ(view_.editor, kVariantsEcho);
  EXPECT_EQ(view_.messages, (Lines{"Error in record: Jackpot 5 5 1000\n"
                                   "Error in record: multiplier 3\n"
                                   "Error in record: eggs three\n"
                                   "Error in record: ball-bonus middle 2\n"
                                   "Error in record: combination-of 0"}));

  const fs::path copy = folder_ / "copy.pay";
  EXPECT_TRUE(SavePayTable(engine_, copy.string()).Saved());
  std::string expected;
  for (const std::string& line : kVariantsEcho) expected += line + "\r\n";
  EXPECT_EQ(ReadFile(copy), expected);

  engine_.SetUpGame(80, 20, 6);
  engine_.SetUpGame(80, 20, 5);
  ASSERT_TRUE(engine_.State().Variants.Plain());
  const PayTableLoadResult reloaded = LoadPayTable(engine_, copy.string());
  EXPECT_TRUE(reloaded.Loaded());
  EXPECT_EQ(reloaded.Records, kVariantsEcho.size() - 1);  // all but the comment
  EXPECT_EQ(LoadMessage(reloaded), "");
  EXPECT_TRUE(engine_.State().Variants == VariantsOfTheFile());
  EXPECT_EQ(engine_.State().PayTable[5][5].Payout, 63);
  EXPECT_EQ(view_.editor, kVariantsEcho);
}

// Variants that make no sense for the setup refuse the whole file, which
// then changes nothing at all.
TEST_F(PayTableFiles, FileWhoseVariantsMakeNoSenseChangesNothing) {
  engine_.SetUpGame(80, 20, 5);
  PayoutTable earlier;
  for (auto& row : earlier) std::fill(std::begin(row), std::end(row), kEarlierPayout);
  PayVariants lastBall;
  lastBall.Bonus = BallBonus{BonusBall::Last, 8};
  ASSERT_EQ(engine_.TakeOverPayTable(earlier, lastBall, ""), "");
  engine_.PayTableSheetEnter();
  engine_.RememberPayTableFile("earlier.pay");
  view_.editor = {"1 1 5"};
  const fs::path file = folder_ / "lotofacil.pay";
  WriteFile(file, "15 11 2\r\nbad\r\ncombination-of 15\r\n");

  view_.openAnswer = file.string();
  EXPECT_FALSE(LoadBtnClick(engine_));
  EXPECT_EQ(view_.messages, Lines{"Cannot use file \"" + file.string() +
                                  "\": combination-of 15 is above the 5 spots played"});
  const PayTableLoadResult result = LoadPayTable(engine_, file.string());
  EXPECT_EQ(result.Status, PayTableLoadStatus::Refused);
  EXPECT_EQ(result.Problem, "combination-of 15 is above the 5 spots played");
  EXPECT_TRUE(engine_.State().Variants == lastBall);
  ExpectEarlierPayouts();
  EXPECT_EQ(view_.editor, Lines{"1 1 5"});
  EXPECT_FALSE(engine_.State().PayTableChanged);
  EXPECT_EQ(engine_.State().PayoutFileName, "earlier.pay");

  PayTableLoad load(engine_);
  load.Feed("eggs 76\r\n");
  EXPECT_EQ(LoadMessage(load.Finish()),
            "Cannot use the pay table: there are more eggs (76) than numbers not picked (75)");
}

// Money as the window shows it in France: a narrow no-break space groups
// the thousands.
FormatSettings French() {
  FormatSettings format;
  format.CurrencySymbol = "\xe2\x82\xac";
  format.SymbolBefore = false;
  format.SymbolSpaced = true;
  format.NegativeForm = NegativeMoneyForm::LeadingMinus;
  format.ThousandsSeparator = "\xe2\x80\xaf";
  format.DecimalSeparator = ",";
  return format;
}

TEST_F(PayTableFiles, FilesLoadAndSaveAlikeInEveryLocale) {
  struct Locale {
    const char* name;
    FormatSettings format;
  };
  const Locale locales[] = {
      {"C", FormatSettings::UsEnglish()},
      {"de_DE.UTF-8", FormatSettings::German()},
      {"pt_BR.UTF-8", FormatSettings::BrazilianPortuguese()},
      {"fr_FR.UTF-8", French()},
  };
  // The C library's locale as the programs set it, and the window's settings.
  const auto use = [this](const Locale& locale) {
    ASSERT_NE(std::setlocale(LC_ALL, locale.name), nullptr)
        << locale.name << " is not installed (scripts/deps generates it)";
    engine_.SetFormat(locale.format);
  };
  const std::string text =
      "10  5  $1.77\r\n10 6 12,50\r\n1 0 $1,234.50\r\n1 1 12.5\r\n2 0 -2.5e2\r\n"
      "2 1 $-0.25\r\n3 0 1 234,50\r\n20 20 $810,155.56\r\n";
  const std::vector<std::tuple<int, int, extended>> payouts = {
      {10, 5, 1.77L}, {10, 6, 1250}, {1, 0, 1234.5L},  {1, 1, 12.5L},
      {2, 0, -250},   {2, 1, -0.25L}, {3, 0, 1}, {20, 20, 810155.56L}};
  const Lines echo = {"10 5 $1.77", "10 6 $1,250.00", "1 0 $1,234.50", "1 1 $12.50",
                      "2 0 $-250.00", "2 1 $-0.25", "3 0 $1.00", "20 20 $810,155.56"};
  WriteFile(folder_ / "table.pay", text);

  for (const Locale& saver : locales) {
    SCOPED_TRACE(testing::Message() << "loaded and saved under " << saver.name);
    use(saver);
    const PayTableLoadResult loaded = LoadPayTable(engine_, (folder_ / "table.pay").string());
    EXPECT_TRUE(loaded.Loaded());
    EXPECT_EQ(loaded.Records, payouts.size());
    EXPECT_EQ(LoadMessage(loaded), "");
    ExpectPayouts(payouts);
    EXPECT_EQ(view_.editor, echo);
    const fs::path saved = folder_ / (std::string(saver.name) + ".pay");
    EXPECT_TRUE(SavePayTable(engine_, saved.string()).Saved());
  }
  for (const Locale& loader : locales) {
    use(loader);
    for (const Locale& saver : locales) {
      SCOPED_TRACE(testing::Message() << "saved under " << saver.name << ", loaded under "
                                      << loader.name);
      EXPECT_TRUE(
          LoadPayTable(engine_, (folder_ / (std::string(saver.name) + ".pay")).string()).Loaded());
      ExpectPayouts(payouts);
    }
  }
  std::setlocale(LC_ALL, "C");
}

TEST_F(PayTableFiles, BadRecordsOfOneLoadShareOneMessage) {
  PayTableLoad load(engine_);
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
  EXPECT_EQ(view_.editor, Lines{"10 1 $1.00"});
  EXPECT_TRUE(view_.messages.empty());

  PayTableLoadResult oneMore;
  oneMore.UnlistedBadRecords = 1;
  EXPECT_EQ(LoadMessage(oneMore), "... and 1 more bad record");
}

TEST_F(PayTableFiles, BadRecordsAreShownReadableAndCutShort) {
  EXPECT_EQ(LoadPayTable(engine_, kData + "/latin1.pay").BadRecords,
            Lines{"Error in record: Prix \xc3\xa9lev\xc3\xa9"});

  const std::string longTail(3 << 20, 'x');
  PayTableLoad load(engine_);
  load.Feed("4 4 2 " + longTail + "\r\n");
  load.Feed(longTail + "\xe9\r\n");
  const PayTableLoadResult result = load.Finish();
  EXPECT_EQ(view_.editor, Lines{"4 4 $2.00"});
  EXPECT_EQ(result.BadRecords,
            Lines{"Error in record: " + std::string(PayTableLoad::kShownLineLength, 'x') + "..."});
}

TEST_F(PayTableFiles, FileThatCannotBeOpenedChangesNothingButIsRemembered) {
  const fs::path fifo = folder_ / "fifo.pay";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Sparse files: only a few blocks on the disk.
  const fs::path largest = folder_ / "largest.pay";
  const fs::path tooLarge = folder_ / "too-large.pay";
  WriteFile(largest, "");
  fs::resize_file(largest, kMaxPayTableFileSize);
  WriteFile(tooLarge, "");
  fs::resize_file(tooLarge, kMaxPayTableFileSize + 1);
  const std::string notRegular = "not a regular file";
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {(folder_ / "new.pay").string(), "No such file or directory"},
      {folder_.string(), notRegular},
      {"/dev/zero", notRegular},
      {fifo.string(), notRegular},
      {tooLarge.string(), "larger than 64 MiB, the largest pay table file Quindo reads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    view_.messages.clear();
    view_.editor = {"; typed", "1 1 5"};
    view_.openAnswer = c.path;
    EXPECT_FALSE(LoadBtnClick(engine_));
    EXPECT_EQ(view_.messages, Lines{"Cannot open file \"" + c.path + "\": " + c.reason});
    EXPECT_EQ(view_.editor, (Lines{"; typed", "1 1 5"}));
    ExpectEarlierPayouts();
    EXPECT_FALSE(engine_.State().PayTableChanged);
    EXPECT_EQ(engine_.State().PayoutFileName, c.path);
  }
  // "Save" then creates the remembered file with the editor's text.
  view_.openAnswer = (folder_ / "new.pay").string();
  EXPECT_FALSE(LoadBtnClick(engine_));
  view_.messages.clear();
  SaveBtnClick(engine_);
  EXPECT_TRUE(view_.messages.empty());
  EXPECT_EQ(ReadFile(folder_ / "new.pay"), "; typed\r\n1 1 5\r\n");
  EXPECT_EQ(view_.fileLabel, "new.pay");

  // The largest file read: one long line of NUL bytes, a bad record.
  const PayTableLoadResult result = LoadPayTable(engine_, largest.string());
  EXPECT_TRUE(result.Loaded());
  EXPECT_EQ(result.BadRecords.size(), 1u);
  EXPECT_TRUE(engine_.State().PayTableChanged);
}

TEST_F(PayTableFiles, ReadThatFailsMidwayChangesNothing) {
  engine_.RememberPayTableFile("earlier.pay");
  view_.editor = {"1 1 5"};

  // The kernel refuses to read a process's memory at address 0.
  view_.openAnswer = "/proc/self/mem";
  EXPECT_FALSE(LoadBtnClick(engine_));
  EXPECT_EQ(view_.messages, Lines{"Cannot read file \"/proc/self/mem\": Input/output error"});

  // Records read before the failure are dropped with the rest.
  PayTableLoad load(engine_);
  load.Feed("2 2 $4.00\r\nbad\r\n3 3 1");
  const PayTableLoadResult result = load.Finish("Cannot read file \"x.pay\": Input/output error");
  EXPECT_EQ(result.Status, PayTableLoadStatus::NotRead);
  EXPECT_EQ(LoadMessage(result), "Cannot read file \"x.pay\": Input/output error");

  ExpectEarlierPayouts();
  EXPECT_EQ(view_.editor, Lines{"1 1 5"});
  EXPECT_FALSE(engine_.State().PayTableChanged);
  EXPECT_EQ(engine_.State().PayoutFileName, "earlier.pay");
}

TEST_F(PayTableFiles, MessagesShowControlCharactersEscaped) {
  const std::string attack = "\x1b]0;TITLE\x07\x1b[2J";
  WriteFile(folder_ / "attack.pay",
            attack + " 1 1\r\n" + std::string("a\0b", 3) + "\r\n\x9b" "2J \\x1b\r\n10 5 1\r\n");
  // The 8-bit CSI byte is taken as Latin-1: U+009B, a control character.
  EXPECT_EQ(LoadMessage(LoadPayTable(engine_, (folder_ / "attack.pay").string())),
            "Error in record: \\x1b]0;TITLE\\x07\\x1b[2J 1 1\n"
            "Error in record: a\\x00b\n"
            "Error in record: \\xc2\\x9b2J \\\\x1b");

  const std::string name = (folder_ / ("missing" + attack + ".pay")).string();
  const std::string shown = (folder_ / "missing\\x1b]0;TITLE\\x07\\x1b[2J.pay").string();
  const PayTableLoadResult missing = LoadPayTable(engine_, name);
  EXPECT_EQ(missing.Status, PayTableLoadStatus::NotOpened);
  EXPECT_EQ(LoadMessage(missing), "Cannot open file \"" + shown + "\": No such file or directory");
  EXPECT_EQ(SavePayTable(engine_, name + "/x.pay").Error,
            "Cannot save file \"" + shown + "/x.pay\": No such file or directory");
}

TEST_F(PayTableFiles, CancelledDialogsChangeNothing) {
  view_.editor = {"1 1 5"};
  LoadBtnClick(engine_);
  SaveAsBtnClick(engine_);
  EXPECT_TRUE(view_.openOptions && view_.saveOptions);
  ExpectEarlierPayouts();
  EXPECT_EQ(view_.editor, Lines{"1 1 5"});
  EXPECT_EQ(engine_.State().PayoutFileName, "");
  EXPECT_EQ(view_.fileLabel, "");
  EXPECT_TRUE(view_.messages.empty());
}

TEST_F(PayTableFiles, SaveWithoutAFileNameSaysSo) {
  view_.editor = {"1 1 5"};
  SaveBtnClick(engine_);
  EXPECT_EQ(view_.messages,
            Lines{"The pay table has no file name yet: choose one with \"Save as...\"."});
  EXPECT_EQ(view_.fileLabel, "");
}

// A table that pays nothing for the spots chosen says so once, with the spot
// counts it pays for: on a load of a file and on the editor's text alike.
TEST_F(PayTableFiles, TableThatPaysNothingForTheSpotsChosenSaysSo) {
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
    engine_.SetUpGame(80, 20, c.spots);
    const fs::path file = folder_ / "table.pay";
    WriteFile(file, c.text);
    view_.messages.clear();
    view_.openAnswer = file.string();
    EXPECT_TRUE(LoadBtnClick(engine_));
    EXPECT_EQ(view_.messages, c.unpaid.empty() ? Lines{} : Lines{c.unpaid});
  }
  engine_.SetUpGame(80, 20, 10);
  view_.editor = {"10 x 1", "5 5 200"};
  view_.messages.clear();
  EXPECT_TRUE(UseBtnClick(engine_));
  EXPECT_EQ(view_.messages,
            Lines{"Error in record: 10 x 1\nThe pay table pays nothing for 10 spots, the number of "
                  "spots chosen. It pays only for these numbers of spots: 5."});
}

// The editor's text is read as the same text in a file would be, and the
// file remembered stays.
TEST_F(PayTableFiles, UseTakesTheEditorsTextOverAsALoadWould) {
  const fs::path file = folder_ / "mixed.pay";
  fs::copy_file(kData + "/mixed.pay", file);
  view_.openAnswer = file.string();
  LoadBtnClick(engine_);
  view_.editor = {"; typed", "10 4 1.50", "10 x 5", "10 5 $2,000", "eggs 3"};
  view_.messages.clear();
  EXPECT_TRUE(UseBtnClick(engine_));
  ExpectPayouts({{10, 4, 1.5L}, {10, 5, 2000}});
  EXPECT_EQ(engine_.State().Variants.Eggs, 3);
  EXPECT_EQ(view_.editor, (Lines{"; typed", "10 4 $1.50", "10 5 $2,000.00", "eggs 3"}));
  EXPECT_EQ(view_.messages, Lines{"Error in record: 10 x 5"});
  EXPECT_EQ(engine_.State().PayoutFileName, file.string());
  EXPECT_EQ(view_.fileLabel, "mixed.pay");

  // Variants that make no sense for the setup change nothing.
  view_.editor = {"10 6 3", "combination-of 15"};
  view_.messages.clear();
  EXPECT_FALSE(UseBtnClick(engine_));
  ExpectPayouts({{10, 4, 1.5L}, {10, 5, 2000}});
  EXPECT_EQ(view_.editor, (Lines{"10 6 3", "combination-of 15"}));
  EXPECT_EQ(view_.messages,
            Lines{"Cannot use the pay table: combination-of 15 is above the 10 spots played"});
}

// The label names the file Save writes, and Save asks before it writes
// over records that the load of that file could not read.
TEST_F(PayTableFiles, SaveAsksBeforeDroppingTheRecordsALoadCouldNotRead) {
  const fs::path edited = folder_ / "edited.pay";
  view_.editor = {"1 1 $1.00"};
  view_.saveAnswer = edited.string();
  SaveAsBtnClick(engine_);
  ASSERT_EQ(view_.fileLabel, "edited.pay");

  const fs::path bad = folder_ / "bad.pay";
  const std::string badText = "10 5 2\r\n10 6 abc\r\n10 x 5\r\n10 7 150\r\n";
  WriteFile(bad, badText);
  EXPECT_TRUE(LoadPayTable(engine_, bad.string()).Loaded());
  EXPECT_EQ(view_.fileLabel, "bad.pay");
  EXPECT_EQ(view_.editor, (Lines{"10 5 $2.00", "10 7 $150.00"}));

  SaveBtnClick(engine_);
  const std::string question = "The pay table was loaded from \"" + bad.string() +
                               "\" with records that could not be read; saving writes only what "
                               "was read, and those records are lost. Save anyway?";
  EXPECT_EQ(view_.questions, Lines{question});
  EXPECT_EQ(ReadFile(bad), badText);
  EXPECT_EQ(ReadFile(edited), "1 1 $1.00\r\n");

  view_.answerYes = true;
  SaveBtnClick(engine_);
  EXPECT_EQ(ReadFile(bad), "10 5 $2.00\r\n10 7 $150.00\r\n");
  // What is saved is what the editor holds: no more question.
  SaveBtnClick(engine_);
  EXPECT_EQ(view_.questions.size(), 2u);

  // A file read whole asks nothing.
  EXPECT_TRUE(LoadPayTable(engine_, edited.string()).Loaded());
  SaveBtnClick(engine_);
  EXPECT_EQ(view_.questions.size(), 2u);
  EXPECT_TRUE(view_.messages.empty());
}

TEST_F(PayTableFiles, SaveWritesTheEditorUnchangedAndKeepsPermissions) {
  const fs::path file = folder_ / "table.pay";
  WriteFile(file, "earlier");
  chmod(file.c_str(), 0640);
  view_.editor = {"; comment", "", "bad \xe9 line", "1 1 $5.00"};
  EXPECT_TRUE(SavePayTable(engine_, file.string()).Saved());
  EXPECT_EQ(ReadFile(file), "; comment\r\n\r\nbad \xe9 line\r\n1 1 $5.00\r\n");
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(FolderEntries(folder_), Lines{"table.pay"});
}

TEST_F(PayTableFiles, FailedSaveKeepsTheEarlierFileAndNames) {
  const fs::path earlier = folder_ / "earlier.pay";
  view_.editor = {"1 1 $1.00"};
  SavePayTable(engine_, earlier.string());
  ASSERT_EQ(view_.fileLabel, "earlier.pay");
  view_.editor = Lines(100, "2 2 $2.00");

  // A folder that is a file: the name cannot be created at all.
  const std::string underFile = (earlier / "x.pay").string();
  view_.saveAnswer = underFile;
  SaveAsBtnClick(engine_);
  EXPECT_EQ(view_.messages, Lines{"Cannot save file \"" + underFile + "\": Not a directory"});

  // The disk fills up in the middle of the write: the file size limit makes
  // the write fail the same way, also for root.
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{64, limit.rlim_max};
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const PayTableSaveResult tooLarge = SavePayTable(engine_, earlier.string());
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(tooLarge.Error, "Cannot save file \"" + earlier.string() + "\": File too large");

  EXPECT_EQ(ReadFile(earlier), "1 1 $1.00\r\n");
  EXPECT_EQ(FolderEntries(folder_), Lines{"earlier.pay"});
  EXPECT_EQ(engine_.State().PayoutFileName, earlier.string());
  EXPECT_EQ(view_.fileLabel, "earlier.pay");
}

}  // namespace

}  // namespace quindo
