// Reading draw histories: the layouts, the lines that are skipped and why,
// and the published histories of real lotteries with their known verdicts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Library/Random.h"
#include "engine/DrawTests.h"
#include "paytable/DrawHistoryFile.h"

namespace quindo {

namespace {

namespace fs = std::filesystem;

const fs::path kDraws = fs::path(QUINDO_SHARED_DATA) / "draws";

std::vector<std::vector<std::int32_t>> NumbersOf(const DrawHistory& history) {
  std::vector<std::vector<std::int32_t>> draws;
  for (const DrawRecord& record : history.Draws) draws.push_back(record.Drawn.Numbers());
  return draws;
}

// Skips the test when the shared histories are not beside the source tree.
#define REQUIRE_SHARED_DATA()                                                           \
  if (!fs::exists(kDraws)) GTEST_SKIP() << "no draw histories at " << kDraws.string() \
                                        << " (the shared data folder beside the source tree)"

const std::vector<std::vector<std::int32_t>> kTwoDraws = {{1, 2, 3, 4, 5}, {3, 9, 11, 20, 21}};

// Every plain form of the same two draws of 5 of 25, with and without a
// header, draw numbers and dates, reads the same.
TEST(DrawHistoryText, PlainLayoutsReadTheSameDraws) {
  for (const char* text : {
           "1,2,3,4,5\n3,9,11,20,21\n",
           "1 2 3 4 5\r\n  21\t20 11  9 3\r\n",
           "n1;n2;n3;n4;n5\n1;2;3;4;5\n3;9;11;20;21",
           "draw,date,n1,n2,n3,n4,n5\n1,2020-01-02,1,2,3,4,5\n2,2020-01-03,3,9,11,20,21\n",
           "17 02/01/2020 01 02 03 04 05\n18 03/01/2020 03 09 11 20 21\n",
           "02/01/2020;1;2;3;4;5\n\n03/01/2020;3;9;11;20;21\n",
           "numbers drawn\n1 2 3 4 5\n3 9 11 20 21\n",
           "\xEF\xBB\xBF" "1,2,3,4,5\n3,9,11,20,21\n",
       }) {
    const DrawHistory history = ReadDrawHistoryText(text, 25, 5);
    EXPECT_EQ(NumbersOf(history), kTwoDraws) << text;
    EXPECT_EQ(history.SkippedCount, 0) << text;
  }
  const DrawHistory dated = ReadDrawHistoryText("17 02/01/2020 01 02 03 04 05\n", 25, 5);
  ASSERT_EQ(dated.Draws.size(), 1U);
  EXPECT_EQ(dated.Draws[0].Number, 17);
  EXPECT_EQ(dated.Draws[0].Date, "2020-01-02");
  EXPECT_EQ(dated.Draws[0].Year(), 2020);
}

// The operator's layout: its columns found by name wherever they stand,
// quoted fields holding the separator, money and empty trailing columns
// ignored, a Latin-1 header; LotoMania's 00 is number 100.
TEST(DrawHistoryText, OperatorLayoutTakesItsColumnsByName) {
  const std::string text =
      "Concurso;Data Sorteio;Bola1;Bola2;Cidade / UF;Bola3;Rateio 3 acertos;Observa\xE7\xE3o\n"
      "7;29/09/2003;2;3;\"BA; PR\";5;R$49.765,82;\"diz \"\"oi\"\"\"\n"
      "8;06/10/2003;1;4;SP;25;R$1,00;;;\n";
  const DrawHistory history = ReadDrawHistoryText(text, 25, 3);
  EXPECT_EQ(NumbersOf(history), (std::vector<std::vector<std::int32_t>>{{2, 3, 5}, {1, 4, 25}}));
  EXPECT_EQ(history.SkippedCount, 0);
  EXPECT_EQ(history.Draws[1].Number, 8);
  EXPECT_EQ(history.Draws[1].Date, "2003-10-06");
  EXPECT_EQ(history.Draws[1].Line, 3);

  const DrawHistory lotomania = ReadDrawHistoryText("Concurso,Bola1,Bola2\n1,00,99\n", 100, 2);
  EXPECT_EQ(NumbersOf(lotomania), (std::vector<std::vector<std::int32_t>>{{99, 100}}));
  // In a smaller pool 0 is outside it.
  EXPECT_EQ(ReadDrawHistoryText("0 1 2\n", 80, 3).Skipped.at(0).Reason, "0 lies outside the pool 1..80");
}

// Each malformed line is skipped with its line number and reason, the rest
// read; the 21st and later are counted and summarised.
TEST(DrawHistoryText, MalformedLinesAreReportedOnceAndSkipped) {
  const std::string text =
      "draw,date,n1,n2,n3\n"
      "1,2020-01-01,1,2,3\n"
      "2,2020-01-02,1,2\n"
      "3,2020-01-03,1,2,2\n"
      "4,2020-01-04,1,2,26\n"
      "5,2020-01-05,1,x,3\n"
      "6,2020-01-06,4,5,6\n"
      "1,2020-01-07,7,8,9\n"
      "seven,2020-01-08,7,8,9\n"
      "9,2020-01-09,1,2,3,4\n";
  const DrawHistory history = ReadDrawHistoryText(text, 25, 3);
  EXPECT_EQ(NumbersOf(history), (std::vector<std::vector<std::int32_t>>{{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}));
  const std::vector<std::string> expected = {
      "Line 3: has 2 numbers, not 3",          "Line 4: repeats the number 2",
      "Line 5: 26 lies outside the pool 1..25", "Line 6: 'x' is not a number",
      "Line 8: repeats draw 1 of line 2",      "Line 9: the draw number 'seven' is not a number"};
  EXPECT_EQ(SkippedLinesText(history), expected);

  std::string many;
  for (int i = 0; i < 25; ++i) many += "1 2\n";
  const DrawHistory manyBad = ReadDrawHistoryText(many + "1 2 3\n", 25, 3);
  EXPECT_EQ(manyBad.Draws.size(), 1U);
  EXPECT_EQ(manyBad.SkippedCount, 25);
  const std::vector<std::string> lines = SkippedLinesText(manyBad);
  ASSERT_EQ(lines.size(), kMaxReportedLines + 1);
  EXPECT_EQ(lines[kMaxReportedLines - 1], "Line 20: has 2 numbers, not 3");
  EXPECT_EQ(lines.back(), "... and 5 more lines skipped");
}

// A header whose number columns do not fit the game reads nothing, and
// says why; so do files that cannot be read, through the rules of the
// pay table reader.
TEST(DrawHistoryFile, RefusesWhatItCannotRead) {
  const DrawHistory wrongGame = ReadDrawHistoryText("Concurso;Bola1;Bola2\n1;2;3\n", 25, 15);
  EXPECT_EQ(wrongGame.Error, "The header on line 1 names 2 columns of drawn numbers, but the game draws 15.");
  EXPECT_TRUE(wrongGame.Draws.empty());

  const fs::path folder = fs::temp_directory_path() / ("quindo-draws-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "wrong.csv") << "Concurso;Bola1;Bola2\n1;2;3\n";
  EXPECT_EQ(LoadDrawHistory((folder / "wrong.csv").string(), 25, 15).Error,
            "Cannot use file \"" + (folder / "wrong.csv").string() + "\": " + wrongGame.Error);
  EXPECT_NE(LoadDrawHistory((folder / "missing.csv").string(), 25, 15).Error.find("Cannot open file"),
            std::string::npos);
  EXPECT_NE(LoadDrawHistory(folder.string(), 25, 15).Error.find("Cannot open file"), std::string::npos);
  fs::remove_all(folder);
}

// Any bytes read: every draw taken holds the game's count of distinct
// numbers of the pool, and the skipped lines listed stay within the limit.
TEST(DrawHistoryText, AnyBytesGiveOnlyWellFormedDraws) {
  RandomSource random(20270102);
  const std::string alphabet = "0123456789012345678901234567890,,;;  \t\"\r\n\nab-/\xC3\xA7\xFF\x1A";
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const std::uint32_t length = random.Below(2000);
    for (std::uint32_t i = 0; i < length; ++i) text += alphabet[random.Below(static_cast<std::uint32_t>(alphabet.size()))];
    const std::int32_t draw = 1 + static_cast<std::int32_t>(random.Below(4));
    const DrawHistory history = ReadDrawHistoryText(text, 30, draw);
    for (const DrawRecord& record : history.Draws) {
      const std::vector<std::int32_t> numbers = record.Drawn.Numbers();
      ASSERT_EQ(numbers.size(), static_cast<std::size_t>(draw)) << "line " << record.Line;
      ASSERT_LE(numbers.back(), 30);
    }
    ASSERT_LE(history.Skipped.size(), kMaxReportedLines);
    ASSERT_GE(history.SkippedCount, static_cast<std::int64_t>(history.Skipped.size()));
  }
}

// The published Lotofácil history: its frequencies unlikely under a fair
// draw once the statistic is corrected for drawing without replacement
// (p about 8e-5, where Pearson's uncorrected sum says nothing), from the
// second half of the history; the Kenó history ordinary (p about 0.07).
TEST(DrawHistoryFile, SharedHistoriesGiveTheirKnownVerdicts) {
  REQUIRE_SHARED_DATA();
  const DrawHistoryLoad lotofacil = LoadDrawHistory((kDraws / "lotofacil.csv").string(), 25, 15);
  ASSERT_TRUE(lotofacil.Loaded()) << lotofacil.Error;
  EXPECT_EQ(lotofacil.History.Draws.size(), 3768U);
  EXPECT_EQ(lotofacil.History.SkippedCount, 0);
  const DrawAnalysis analysis = AnalyzeDraws(lotofacil.History);
  const FrequencyTest& f = analysis.Frequencies;
  EXPECT_EQ(f.DegreesOfFreedom, 24);
  EXPECT_GT(f.PValue, 7e-5L);
  EXPECT_LT(f.PValue, 9e-5L);
  EXPECT_NEAR(f.Statistic, f.NaiveStatistic * 24 / 10, 1e-9L);
  EXPECT_GT(ChiSquareUpperTail(f.NaiveStatistic, 24), 0.4L);
  ASSERT_EQ(analysis.Halves.size(), 2U);
  EXPECT_GT(analysis.Halves[0].PValue, 0.05L);
  EXPECT_LT(analysis.Halves[1].PValue, 0.001L);
  EXPECT_EQ(lotofacil.History.Draws[analysis.Halves[1].First].Year(), 2019);

  const DrawHistoryLoad keno = LoadDrawHistory((kDraws / "hu-keno.csv").string(), 80, 20);
  ASSERT_TRUE(keno.Loaded()) << keno.Error;
  EXPECT_EQ(keno.History.Draws.size(), 9792U);
  const DrawAnalysis kenoAnalysis = AnalyzeDraws(keno.History);
  EXPECT_GT(kenoAnalysis.Frequencies.PValue, 0.06L);
  EXPECT_LT(kenoAnalysis.Frequencies.PValue, 0.08L);
  EXPECT_TRUE(kenoAnalysis.Frequencies.SingledOut.empty());
}

// The operator's download and the plain file hold the same draws, and give
// the same figures over them.
TEST(DrawHistoryFile, OperatorLayoutMatchesThePlainOne) {
  REQUIRE_SHARED_DATA();
  const DrawHistoryLoad caixa = LoadDrawHistory((kDraws / "lotofacil-caixa-layout.csv").string(), 25, 15);
  ASSERT_TRUE(caixa.Loaded()) << caixa.Error;
  EXPECT_EQ(caixa.History.SkippedCount, 0);
  DrawHistory plain = LoadDrawHistory((kDraws / "lotofacil.csv").string(), 25, 15).History;
  ASSERT_EQ(caixa.History.Draws.size(), 3367U);
  plain.Draws.resize(caixa.History.Draws.size());
  for (std::size_t i = 0; i < plain.Draws.size(); ++i) {
    ASSERT_EQ(caixa.History.Draws[i].Drawn.Numbers(), plain.Draws[i].Drawn.Numbers()) << "draw " << i + 1;
    ASSERT_EQ(caixa.History.Draws[i].Number, plain.Draws[i].Number);
    ASSERT_EQ(caixa.History.Draws[i].Date, plain.Draws[i].Date);
  }
  const DrawAnalysis a = AnalyzeDraws(caixa.History, {1, 2, 3, 4, 5});
  const DrawAnalysis b = AnalyzeDraws(plain, {1, 2, 3, 4, 5});
  EXPECT_EQ(a.Frequencies.Counts, b.Frequencies.Counts);
  EXPECT_EQ(a.Frequencies.PValue, b.Frequencies.PValue);
  EXPECT_EQ(a.Halves[1].PValue, b.Halves[1].PValue);
  EXPECT_EQ(a.Repeats.Observed, b.Repeats.Observed);
  EXPECT_EQ(a.Gaps.Statistic, b.Gaps.Statistic);
  EXPECT_EQ(a.Ticket->Catches, b.Ticket->Catches);
}

}  // namespace

}  // namespace quindo
