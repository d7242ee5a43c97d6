// The example pay tables load cleanly in the setup their comments name, and
// the return their comments state is the one Quindo works out.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Analysis.h"
#include "engine/KenoEngine.h"
#include "engine/Presets.h"
#include "paytable/PayTableButtons.h"
#include "paytable/tests/RecordingView.h"

namespace quindo {

namespace {

// The macro is not defined here, so the build must supply it as a string literal naming the folder
// of the example tables.
const std::string kExamples = QUINDO_EXAMPLES_DIR;

// A file that cannot be opened gives an empty string, not an error; the ASSERT on the load reports
// it in the test below.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Examples, LoadInTheirSetupAndReturnWhatTheirCommentsSay) {
  const struct {
    const char* file;
    int pool, draw;
    std::vector<int> spots;
  } examples[] = {
      {"keno-10-spot.pay", 80, 20, {10}},
      {"lotomania-20-spot.pay", 100, 50, {20}},
      {"keno-multiplier.pay", 80, 20, {10}},
      {"keno-last-ball.pay", 80, 20, {5}},
      {"keno-eggs.pay", 80, 20, {5}},
      {"keno-progressive-6-spot.pay", 80, 20, {6}},
      {"lotofacil-combination.pay", 25, 15, {15, 16, 17, 18, 19, 20}},
  };
  for (const auto& example : examples) {
    const std::string path = kExamples + "/" + example.file;
    const std::string text = ReadFile(path);
    for (const int spots : example.spots) {
      SCOPED_TRACE(testing::Message() << example.file << " with " << spots << " spots");
      RecordingView view;
      KenoEngine engine(view);
      engine.SetClockSeeding(false);
      engine.StartUp();
      // Set up before the load, because variants are checked against the game being played: a
      // combination-of 15 would be refused with only 5 spots.
      engine.SetUpGame(example.pool, example.draw, spots);
      const PayTableLoadResult result = LoadPayTable(engine, path);
      ASSERT_TRUE(result.Loaded());
      // Loaded() is also true for a file with bad records, so only the empty message shows that
      // every line was taken.
      EXPECT_EQ(LoadMessage(result), "");
      const PayTableSummary summary = AnalyzePayTable(engine.State());
      // The return is a fraction, hence the factor 100. The leading "= " keeps 5.1% from being
      // found inside 95.1%.
      const std::string stated =
          "= " + FormatFixed(summary.Return * 100, 0, 4, FormatSettings::UsEnglish()) + "%";
      EXPECT_NE(text.find(stated), std::string::npos) << "the comment lacks \"" << stated << "\"";
    }
  }
}

// Every example names its game: read from the window's start with the
// spots of the row it pays, as the command line reads it, it is for its
// own pool and draw.
TEST(Examples, EachCarriesItsGameRecord) {
  RecordingView view;
  KenoEngine engine(view);
  engine.SetClockSeeding(false);
  engine.StartUp();
  for (const auto& entry : std::filesystem::directory_iterator(kExamples)) {
    if (entry.path().extension() != ".pay") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const PayTableLoadResult result =
        LoadPayTable(entry.path().string(), engine.State(), InputKinds::FilesOnly, LoadSpots::OfTable);
    ASSERT_TRUE(result.Loaded());
    ASSERT_TRUE(result.Game);
    EXPECT_EQ(result.Setup.Pool, result.Game->Pool);
    EXPECT_EQ(result.Setup.Draw, result.Game->Draw);
  }
}

// Each preset's file is for the preset's pool and draw, and the odds of
// catching every spot of the preset are the operators' published ones
// (Caixa's for the Brazilian games; 10 of 10 in 80/20 keno is the figure
// of the casino odds tables), which its file's comment states too.
TEST(Examples, PresetsHaveTheirFileAndThePublishedTopOdds) {
  const struct {
    const char* name;
    double oneIn;
    const char* comment;
  } published[] = {
      {"keno", 8'911'711, nullptr},
      {"lotomania", 11'372'635, "20 catches 1 in 11,372,635"},
      {"lotofacil", 3'268'760, "15 catches 1 in 3,268,760"},
      {"quina", 24'040'016, "1 in\r\n; 24,040,016"},
      {"mega-sena", 50'063'860, "1 in\r\n; 50,063,860"},
      {"dia-de-sorte", 2'629'575, "7 catches 1 in 2,629,575"},
  };
  ASSERT_EQ(Presets().size(), std::size(published));
  for (const auto& game : published) {
    SCOPED_TRACE(game.name);
    const Preset* preset = FindPreset(game.name);
    ASSERT_NE(preset, nullptr);
    const std::string path = kExamples + "/" + std::string(preset->ExampleFile);
    if (game.comment) {
      EXPECT_NE(ReadFile(path).find(game.comment), std::string::npos);
    }
    RecordingView view;
    KenoEngine engine(view);
    engine.SetClockSeeding(false);
    engine.StartUp();
    const PayTableLoadResult result = LoadPayTable(path, engine.State());
    ASSERT_TRUE(result.Game);
    EXPECT_EQ(result.Game->Pool, preset->Setup.Pool);
    EXPECT_EQ(result.Game->Draw, preset->Setup.Draw);
    engine.SetUpGame(preset->Setup.Pool, preset->Setup.Draw, preset->Setup.Spots);
    const PayTableSummary summary = AnalyzePayTable(engine.State());
    const auto odds = static_cast<double>(summary.Rows.back().Odds);
    EXPECT_EQ(std::floor(odds), game.oneIn);
  }
}

}  // namespace

}  // namespace quindo
