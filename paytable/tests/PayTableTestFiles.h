#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/PayVariants.h"
#include "paytable/PayTableFiles.h"

namespace quindo {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The pay table files of paytable/tests/data.
inline const std::string kData = QUINDO_PAYTABLE_TEST_DATA;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

inline void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

inline Lines FolderEntries(const fs::path& folder) {
  Lines names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A fresh empty folder for each test, removed after it.
class TempFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("paytable-test-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directory(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

// A path no pay table is read from, and the reason the message gives.
struct UnopenableFile {
  std::string path;
  std::string reason;
};

// In folder: one file of each kind that a reader of kinds does not read
// (missing, a folder, a device, one larger than the largest read, sparse on
// the disk, and for regular files only a FIFO).
inline std::vector<UnopenableFile> UnopenableFiles(const fs::path& folder, InputKinds kinds) {
  const fs::path tooLarge = folder / "too-large.pay";
  WriteFile(tooLarge, "");
  fs::resize_file(tooLarge, kMaxPayTableFileSize + 1);
  const std::string notRead = kinds == InputKinds::FilesOnly ? "not a regular file" : "not a file or a pipe";
  std::vector<UnopenableFile> files = {
      {(folder / "new.pay").string(), "No such file or directory"},
      {folder.string(), notRead},
      {"/dev/zero", notRead},
      {tooLarge.string(), "larger than 64 MiB, the largest pay table file Quindo reads"},
  };
  if (kinds == InputKinds::FilesOnly) {
    const fs::path fifo = folder / "fifo.pay";
    EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    files.push_back({fifo.string(), notRead});
  }
  return files;
}

// What the editor shows of data/mixed.pay: the record after the Ctrl-Z is
// not read, and of the two 5 3 records both stay.
inline const Lines kMixedEcho = {"; Quindo pay table", "10 5 $1.77", "10 6 $7.92", "3 2 $0.00",
                                 "5 3 $2.00",          "5 3 $4.50",  "20 20 $810,155.56"};
inline const Lines kMixedBadRecords = {"Error in record:    ", "Error in record: bad line",
                                       "Error in record:  ;not a comment", "Error in record: 21 1 9.99"};

// What the editor shows of data/variants.pay, and the variants it holds.
inline const Lines kVariantsEcho = {
    "; Pick 5 with every kind of variant record, and bad ones among them.",
    "5 3 $2.00",          "5 4 $16.00",         "multiplier 1 34",
    "multiplier 2 32",    "multiplier 10 1",    "multiplier-cost 0.5",
    "no-multiplier 5 5",  "ball-bonus last 8",  "eggs 3",
    "egg-multiplier 3 10", "egg-multiplier 2 4", "jackpot 5 5 1000.5",
    "combination-of 5",   "5 5 $63.00"};
inline const Lines kVariantsBadRecords = {"Error in record: Jackpot 5 5 1000", "Error in record: multiplier 3",
                                          "Error in record: eggs three", "Error in record: ball-bonus middle 2",
                                          "Error in record: combination-of 0"};

inline PayVariants VariantsOfTheFile() {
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

// Each line followed by lineEnd, as an echo ("\n") or a saved file ("\r\n")
// holds them.
inline std::string Text(const Lines& lines, const std::string& lineEnd) {
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  return text;
}

// The lines one a line, as a message shows them.
inline std::string Message(const Lines& lines) {
  std::string text = Text(lines, "\n");
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace quindo
