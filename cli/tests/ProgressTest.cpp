// The progress line of a long run: share, rate and time left.
#include <gtest/gtest.h>

#include "cli/Progress.h"

namespace quindo::cli {

TEST(ProgressTest, ShareRateAndTimeLeft) {
  const struct {
    std::int64_t done, total;
    double seconds;
    std::string text;
  } cases[] = {
      {0, 200'000'000'000, 0.0, "0 of 200,000,000,000 games played, 0.0%"},
      {1'715'747'126, 200'000'000'000, 41.6,
       "1,715,747,126 of 200,000,000,000 games played, 0.8%, 41,243,921 games/s, 1:20:08 left"},
      // Rounded down: not 100% until the end; the time left rounded up.
      {999'999, 1'000'000, 2.0, "999,999 of 1,000,000 games played, 99.9%, 500,000 games/s, 0:01 left"},
      {1'000'000, 1'000'000, 2.0, "1,000,000 of 1,000,000 games played, 100.0%, 500,000 games/s, 0:00 left"},
      {5, 1'000'000'000'000, 1.0, "5 of 1,000,000,000,000 games played, 0.0%, 5 games/s, 55555555:33:19 left"},
      {150, 200, 0.0, "150 of 200 games played, 75.0%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressText(c.done, c.total, c.seconds, "games played", "games", FormatSettings::UsEnglish()), c.text);
  }
}

}  // namespace quindo::cli
