// The pay table page's commands on the engine: loads taken over, saves of
// the editor, the file remembered and the button handlers.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/KenoEngine.h"
#include "paytable/PayTableButtons.h"
#include "paytable/tests/PayTableTestFiles.h"
#include "paytable/tests/RecordingView.h"

namespace quindo {

namespace {

constexpr extended kEarlierPayout = 9;

class PayTableButtons : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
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

  RecordingView view_;
  KenoEngine engine_{view_};
  extended probability_[kMaxSpotCount + 1][kMaxSpotCount + 1] = {};
};

TEST_F(PayTableButtons, LoadReplacesEveryPayoutWithTheFilesRecords) {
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
  EXPECT_EQ(view_.messages, Lines{Message(kMixedBadRecords)});
  EXPECT_EQ(engine_.State().PayoutFileName, kData + "/mixed.pay");
  EXPECT_TRUE(engine_.State().PayTableChanged);
  EXPECT_EQ(view_.fileLabel, "mixed.pay");
}

TEST_F(PayTableButtons, LoadThenSaveWritesTheCommentsAndTheAcceptedRecords) {
  view_.openAnswer = kData + "/mixed.pay";
  LoadBtnClick(engine_);
  const fs::path copy = folder_ / "copy.pay";
  view_.saveAnswer = copy.string();
  SaveAsBtnClick(engine_);

  ASSERT_TRUE(view_.saveOptions);
  EXPECT_EQ(view_.saveOptions->Filter, "");
  EXPECT_EQ(view_.saveOptions->DefaultExtension, "pay");
  EXPECT_EQ(view_.saveOptions->ProposedName, kData + "/mixed.pay");

  EXPECT_EQ(ReadFile(copy), Text(kMixedEcho, "\r\n"));
  EXPECT_EQ(engine_.State().PayoutFileName, copy.string());
  EXPECT_EQ(view_.fileLabel, "copy.pay");
}

// Variant records reach the engine beside the payouts, and the editor shows
// every record and comment in its place.
TEST_F(PayTableButtons, VariantRecordsLoadIntoTheEngine) {
  engine_.SetUpGame(80, 20, 5);
  view_.openAnswer = kData + "/variants.pay";
  EXPECT_TRUE(LoadBtnClick(engine_));
  EXPECT_TRUE(engine_.State().Variants == VariantsOfTheFile());
  EXPECT_EQ(engine_.State().PayTable[5][5].Payout, 63);
  EXPECT_EQ(engine_.State().PayTable[5][4].Payout, 16);
  EXPECT_EQ(view_.editor, kVariantsEcho);
  EXPECT_EQ(view_.messages, Lines{Message(kVariantsBadRecords)});

  // Saved and loaded back after a new setup, which made the table plain.
  const fs::path copy = folder_ / "copy.pay";
  EXPECT_TRUE(SavePayTable(engine_, copy.string()).Saved());
  engine_.SetUpGame(80, 20, 6);
  engine_.SetUpGame(80, 20, 5);
  ASSERT_TRUE(engine_.State().Variants.Plain());
  EXPECT_TRUE(LoadPayTable(engine_, copy.string()).Loaded());
  EXPECT_TRUE(engine_.State().Variants == VariantsOfTheFile());
  EXPECT_EQ(engine_.State().PayTable[5][5].Payout, 63);
  EXPECT_EQ(view_.editor, kVariantsEcho);
}

// Variants that make no sense for the setup refuse the whole file, which
// then changes nothing at all.
TEST_F(PayTableButtons, FileWhoseVariantsMakeNoSenseChangesNothing) {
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
  EXPECT_TRUE(engine_.State().Variants == lastBall);
  ExpectEarlierPayouts();
  EXPECT_EQ(view_.editor, Lines{"1 1 5"});
  EXPECT_FALSE(engine_.State().PayTableChanged);
  EXPECT_EQ(engine_.State().PayoutFileName, "earlier.pay");

}

TEST_F(PayTableButtons, FileThatCannotBeOpenedChangesNothingButIsRemembered) {
  // The window reads regular files only: a FIFO would block it.
  for (const UnopenableFile& c : UnopenableFiles(folder_, InputKinds::FilesOnly)) {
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
}

TEST_F(PayTableButtons, ReadThatFailsMidwayChangesNothing) {
  engine_.RememberPayTableFile("earlier.pay");
  view_.editor = {"1 1 5"};

  // The kernel refuses to read a process's memory at address 0.
  view_.openAnswer = "/proc/self/mem";
  EXPECT_FALSE(LoadBtnClick(engine_));
  EXPECT_EQ(view_.messages, Lines{"Cannot read file \"/proc/self/mem\": Input/output error"});

  ExpectEarlierPayouts();
  EXPECT_EQ(view_.editor, Lines{"1 1 5"});
  EXPECT_FALSE(engine_.State().PayTableChanged);
  EXPECT_EQ(engine_.State().PayoutFileName, "earlier.pay");
}

TEST_F(PayTableButtons, CancelledDialogsChangeNothing) {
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

TEST_F(PayTableButtons, SaveWithoutAFileNameSaysSo) {
  view_.editor = {"1 1 5"};
  SaveBtnClick(engine_);
  EXPECT_EQ(view_.messages,
            Lines{"The pay table has no file name yet: choose one with \"Save as...\"."});
  EXPECT_EQ(view_.fileLabel, "");
}

// A table that pays nothing for the spots chosen says so after the bad
// records, on the editor's text as on a file.
TEST_F(PayTableButtons, UseSaysWhenTheTablePaysNothingForTheSpotsChosen) {
  engine_.SetUpGame(80, 20, 10);
  view_.editor = {"10 x 1", "5 5 200"};
  EXPECT_TRUE(UseBtnClick(engine_));
  EXPECT_EQ(view_.messages,
            Lines{"Error in record: 10 x 1\nThe pay table pays nothing for 10 spots, the number of "
                  "spots chosen. It pays only for these numbers of spots: 5."});
}

// The editor's text is read as the same text in a file would be, and the
// file remembered stays.
TEST_F(PayTableButtons, UseTakesTheEditorsTextOverAsALoadWould) {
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
TEST_F(PayTableButtons, SaveAsksBeforeDroppingTheRecordsALoadCouldNotRead) {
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

TEST_F(PayTableButtons, FailedSaveKeepsTheEarlierFileAndNames) {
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
