// The example pay tables load cleanly in the setup their comments name, and
// the return their comments state is the one Quindo works out.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Analysis.h"
#include "engine/KenoEngine.h"
#include "paytable/PayTableButtons.h"
#include "paytable/tests/RecordingView.h"

namespace quindo {

namespace {

const std::string kExamples = QUINDO_EXAMPLES_DIR;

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
      engine.SetUpGame(example.pool, example.draw, spots);
      const PayTableLoadResult result = LoadPayTable(engine, path);
      ASSERT_TRUE(result.Loaded());
      EXPECT_EQ(LoadMessage(result), "");
      const PayTableSummary summary = AnalyzePayTable(engine.State());
      const std::string stated =
          "= " + FormatFixed(summary.Return * 100, 0, 4, FormatSettings::UsEnglish()) + "%";
      EXPECT_NE(text.find(stated), std::string::npos) << "the comment lacks \"" << stated << "\"";
    }
  }
}

}  // namespace

}  // namespace quindo
