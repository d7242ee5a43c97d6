#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "engine/BatchKernel.h"
#include "engine/tests/HeadlessView.h"
#include "engine/KenoEngine.h"
#include "engine/tests/ChiSquare.h"
#include "engine/tests/ExactOdds.h"
#include "engine/tests/FakeView.h"

namespace quindo {

// The batch kernel through its interface only: its two variants against
// each other, every draw against the rules of a draw, and seeded runs
// against the exact laws. Each run has its own stream of TestSeed(), so a
// failure replays with QUINDO_SEED.

namespace {

// Rejects about half of all 32-bit values: the redraws run at nearly every
// step of every group.
constexpr std::uint32_t kFrequentRejection = std::uint32_t{1} << 31;
constexpr std::uint32_t kThresholds[] = {0, kFrequentRejection};

int PopCount(const NumberMask& mask) { return std::popcount(mask.Low) + std::popcount(mask.High); }

NumberMask Intersection(const NumberMask& a, const NumberMask& b) {
  return {a.Low & b.Low, a.High & b.High};
}

NumberMask PoolMask(std::int32_t pool) {
  NumberMask mask{};
  for (std::int32_t n = 1; n <= pool; ++n) mask.Add(n);
  return mask;
}

// count distinct numbers of 1 .. pool, by a partial Fisher-Yates shuffle.
NumberMask RandomSpots(RandomSource& random, std::int32_t pool, std::int32_t count) {
  std::vector<std::int32_t> numbers(static_cast<std::size_t>(pool));
  std::iota(numbers.begin(), numbers.end(), 1);
  NumberMask mask{};
  for (std::int32_t i = 0; i < count; ++i) {
    const auto left = static_cast<std::uint32_t>(pool - i);
    std::swap(numbers[static_cast<std::size_t>(i)], numbers[i + random.Below(left)]);
    mask.Add(numbers[static_cast<std::size_t>(i)]);
  }
  return mask;
}

std::vector<BatchVariant> AvailableVariants() {
  if (BatchVectorSupported()) return {BatchVariant::Portable, BatchVariant::Vector};
  return {BatchVariant::Portable};
}

const char* NameOf(BatchVariant variant) {
  return variant == BatchVariant::Vector ? "vector" : "portable";
}

// Every test leaves the kernel's choice as the program makes it.
class BatchKernelTest : public testing::Test {
 protected:
  void TearDown() override { SelectBatchVariant(BatchVariant::Automatic); }
};

// --- Short runs, game by game ---

// Pools and draws around the mask's word boundary, single numbers, and
// draws of the whole pool.
const GameSetup kShortSetups[] = {
    {80, 20, 10}, {100, 50, 20}, {20, 20, 10}, {100, 1, 5},   {30, 29, 20},
    {64, 32, 20}, {65, 33, 20},  {128, 64, 20}, {128, 1, 1},  {1, 1, 1},
    {64, 64, 20}, {65, 65, 20},  {128, 127, 20}, {128, 128, 20},
};

// Calls of several sizes, so that the streams carry over from call to call.
constexpr std::size_t kCallGroups[] = {1, 2, 5, 56};

struct ShortRun {
  std::vector<NumberMask> Spots;
  std::vector<NumberMask> Drawn;
  std::vector<std::uint8_t> Catches;
  BatchRandom Random;
};

// Games on the stream of seed, each against spots of its own.
ShortRun PlayShortRun(BatchVariant variant, const GameSetup& s, std::uint32_t threshold,
                      std::uint64_t seed) {
  SelectBatchVariant(variant);
  RandomSource source(seed);
  ShortRun run;
  run.Random = BatchRandom(source);
  std::size_t games = 0;
  for (const std::size_t groups : kCallGroups) games += groups * kBatchGroup;
  for (std::size_t g = 0; g < games; ++g) run.Spots.push_back(RandomSpots(source, s.Pool, s.Spots));
  run.Drawn.resize(games);
  run.Catches.resize(games);
  std::size_t first = 0;
  for (const std::size_t groups : kCallGroups) {
    PlayBatchGroups(run.Random, s.Pool, s.Draw, groups, run.Spots.data() + first,
                    run.Drawn.data() + first, run.Catches.data() + first, threshold);
    first += groups * kBatchGroup;
  }
  return run;
}

// The first game where a and b differ in their draw or catches; -1 for none.
std::ptrdiff_t FirstDifferentGame(const ShortRun& a, const ShortRun& b) {
  for (std::size_t g = 0; g < a.Drawn.size(); ++g) {
    if (!(a.Drawn[g] == b.Drawn[g]) || a.Catches[g] != b.Catches[g]) {
      return static_cast<std::ptrdiff_t>(g);
    }
  }
  return -1;
}

bool SameLanes(const BatchRandom& a, const BatchRandom& b) {
  for (std::size_t word = 0; word < 4; ++word) {
    const auto& lanes = a.Lanes[word];
    if (!std::equal(std::begin(lanes), std::end(lanes), std::begin(b.Lanes[word]))) return false;
  }
  return true;
}

// Values of the spare source from here on: they show its state, the half of
// an output it may keep included.
std::vector<std::uint32_t> SpareValues(RandomSource spare) {
  std::vector<std::uint32_t> values;
  for (int i = 0; i < 5; ++i) values.push_back(spare.Next32());
  return values;
}

std::uint64_t StreamOf(std::size_t setup, std::uint32_t threshold) {
  return TestSeed() + 1000 * (threshold != 0) + setup;
}

TEST_F(BatchKernelTest, VariantsGiveTheSameGamesAndLeaveTheSameStreams) {
  if (!BatchVectorSupported()) GTEST_SKIP() << "the processor lacks the vector variant";
  for (std::size_t i = 0; i < std::size(kShortSetups); ++i) {
    const GameSetup& s = kShortSetups[i];
    for (const std::uint32_t threshold : kThresholds) {
      SCOPED_TRACE(testing::Message() << s.Pool << "/" << s.Draw << " threshold " << threshold);
      const std::uint64_t seed = StreamOf(i, threshold);
      const ShortRun portable = PlayShortRun(BatchVariant::Portable, s, threshold, seed);
      const ShortRun vector = PlayShortRun(BatchVariant::Vector, s, threshold, seed);
      EXPECT_EQ(FirstDifferentGame(portable, vector), -1);
      EXPECT_TRUE(SameLanes(portable.Random, vector.Random));
      EXPECT_EQ(SpareValues(portable.Random.Spare), SpareValues(vector.Random.Spare));
    }
  }
}

TEST_F(BatchKernelTest, EveryDrawHasDrawNumbersOfThePoolAndCatchesTheSharedSpots) {
  for (const BatchVariant variant : AvailableVariants()) {
    for (std::size_t i = 0; i < std::size(kShortSetups); ++i) {
      const GameSetup& s = kShortSetups[i];
      const NumberMask pool = PoolMask(s.Pool);
      for (const std::uint32_t threshold : kThresholds) {
        SCOPED_TRACE(testing::Message() << NameOf(variant) << " " << s.Pool << "/" << s.Draw
                                        << " threshold " << threshold);
        const ShortRun run = PlayShortRun(variant, s, threshold, StreamOf(i, threshold));
        for (std::size_t g = 0; g < run.Drawn.size(); ++g) {
          const NumberMask& drawn = run.Drawn[g];
          ASSERT_EQ(PopCount(drawn), s.Draw) << "game " << g;
          ASSERT_EQ(Intersection(drawn, pool), drawn) << "game " << g;
          ASSERT_EQ(run.Catches[g], PopCount(Intersection(drawn, run.Spots[g]))) << "game " << g;
        }
      }
    }
  }
}

// The tally counts the games PlayBatchGroups stores, from the same state:
// with one set for all and with each game's own spots (as mask words), the
// last group cut short, on both variants and with frequent redraws.
TEST_F(BatchKernelTest, TallyCountsTheGamesThatPlayBatchGroupsStores) {
  constexpr std::size_t kGroups = 9;
  constexpr std::size_t kGames = kGroups * kBatchGroup - 5;
  for (const BatchVariant variant : AvailableVariants()) {
    for (std::size_t i = 0; i < std::size(kShortSetups); ++i) {
      const GameSetup& s = kShortSetups[i];
      for (const std::uint32_t threshold : kThresholds) {
        for (const bool oneSet : {true, false}) {
          SCOPED_TRACE(testing::Message() << NameOf(variant) << " " << s.Pool << "/" << s.Draw << " threshold "
                                          << threshold << (oneSet ? " one set" : " own spots"));
          SelectBatchVariant(variant);
          RandomSource source(StreamOf(i, threshold) + 500);
          std::vector<NumberMask> spots;
          for (std::size_t g = 0; g < kGroups * kBatchGroup; ++g) {
            spots.push_back(oneSet && g > 0 ? spots[0] : RandomSpots(source, s.Pool, s.Spots));
          }
          std::vector<std::uint32_t> words(4 * spots.size());
          for (std::size_t g = 0; g < spots.size(); ++g) {
            const std::uint64_t halves[] = {spots[g].Low, spots[g].High};
            for (std::size_t w = 0; w < 4; ++w) {
              words[w * spots.size() + g] = static_cast<std::uint32_t>(halves[w / 2] >> (32 * (w % 2)));
            }
          }
          BatchRandom stored(source);
          BatchRandom counted = stored;
          std::vector<NumberMask> drawn(spots.size());
          std::vector<std::uint8_t> catches(spots.size());
          PlayBatchGroups(stored, s.Pool, s.Draw, kGroups, spots.data(), drawn.data(), catches.data(), threshold);
          BatchTally expected;
          for (std::size_t g = 0; g < kGames; ++g) ++expected.Counts[catches[g]];
          BatchSpots given{spots[0]};
          if (!oneSet) given = {{}, words.data(), spots.size()};
          BatchTally tally;
          tally.Counts[0] = 1;  // counts are added to
          TallyBatchGames(counted, s.Pool, s.Draw, kGames, given, s.Spots, tally, threshold);
          ++expected.Counts[0];
          EXPECT_TRUE(std::equal(std::begin(tally.Counts), std::end(tally.Counts), std::begin(expected.Counts)));
          EXPECT_EQ(tally.LastDrawn, drawn[kGames - 1]);
          EXPECT_EQ(tally.LastCatches, catches[kGames - 1]);
          EXPECT_TRUE(SameLanes(stored, counted));
          EXPECT_EQ(SpareValues(stored.Spare), SpareValues(counted.Spare));
        }
      }
    }
  }
}

// --- Long runs against the exact laws ---

constexpr std::size_t kCallGroupsLong = 4096 / kBatchGroup;
constexpr std::size_t kCalls = 32;
constexpr std::size_t kLongGames = kCalls * kCallGroupsLong * kBatchGroup;
// Lags of the serial correlations: games up to two groups apart.
constexpr std::size_t kLags = 2 * kBatchGroup - 1;
// Spot sets of a run: each group plays one of them, all its games alike, so
// that games that share their draws share their catches too.
constexpr std::size_t kSpotSets = 64;

const GameSetup kLawSetups[] = {{80, 20, 10}, {100, 50, 20}, {20, 15, 10},
                                {80, 5, 10},  {80, 20, 1},   {30, 29, 20}};

struct LongRun {
  std::vector<std::uint8_t> Catches;        // of every game, in order
  std::vector<std::int64_t> CatchCounts;    // [k]: games with k catches
  std::vector<std::int64_t> NumberCounts;   // [n]: games that drew n
};

// ++counts[n] for each number n of mask.
void CountNumbers(const NumberMask& mask, std::vector<std::int64_t>& counts) {
  std::size_t offset = 1;
  for (std::uint64_t word : {mask.Low, mask.High}) {
    for (; word != 0; word &= word - 1) {
      ++counts[offset + static_cast<std::size_t>(std::countr_zero(word))];
    }
    offset += 64;
  }
}

LongRun PlayLongRun(BatchVariant variant, const GameSetup& s, std::uint32_t threshold,
                    std::uint64_t seed) {
  SelectBatchVariant(variant);
  RandomSource source(seed);
  BatchRandom random(source);
  std::vector<NumberMask> sets;
  for (std::size_t i = 0; i < kSpotSets; ++i) sets.push_back(RandomSpots(source, s.Pool, s.Spots));
  std::vector<NumberMask> spots(kCallGroupsLong * kBatchGroup);
  for (std::size_t g = 0; g < spots.size(); ++g) spots[g] = sets[g / kBatchGroup % kSpotSets];
  LongRun run{.Catches = std::vector<std::uint8_t>(kLongGames),
              .CatchCounts = std::vector<std::int64_t>(static_cast<std::size_t>(s.Spots) + 1),
              .NumberCounts = std::vector<std::int64_t>(static_cast<std::size_t>(s.Pool) + 1)};
  std::vector<NumberMask> drawn(spots.size());
  for (std::size_t call = 0; call < kCalls; ++call) {
    std::uint8_t* catches = run.Catches.data() + call * spots.size();
    PlayBatchGroups(random, s.Pool, s.Draw, kCallGroupsLong, spots.data(), drawn.data(), catches,
                    threshold);
    for (std::size_t g = 0; g < spots.size(); ++g) {
      ++run.CatchCounts[catches[g]];
      CountNumbers(drawn[g], run.NumberCounts);
    }
  }
  return run;
}

std::vector<double> CatchLaw(const GameSetup& s) {
  std::vector<double> law;
  for (std::int32_t k = 0; k <= s.Spots; ++k) {
    law.push_back(static_cast<double>(ExactCatchProbability(s.Pool, s.Draw, s.Spots, k, false)));
  }
  return law;
}

// Whether games up to two groups apart are independent. For independent
// games, with the mean and variance of the exact law, the sum over t of
// (c[t] - mean) (c[t + L] - mean) has mean 0 and variance N_L variance^2
// for the N_L pairs of lag L, and its terms, as the sums of different lags,
// are uncorrelated: the squares of the standardized sums of the lags add up
// to about a chi-square with one degree of freedom per lag.
double SerialCorrelationStatistic(const std::vector<std::uint8_t>& catches,
                                  const std::vector<double>& law) {
  double mean = 0;
  double square = 0;
  for (std::size_t k = 0; k < law.size(); ++k) {
    mean += static_cast<double>(k) * law[k];
    square += static_cast<double>(k * k) * law[k];
  }
  const double variance = square - mean * mean;
  double statistic = 0;
  for (std::size_t lag = 1; lag <= kLags; ++lag) {
    double sum = 0;
    for (std::size_t t = 0; t + lag < catches.size(); ++t) {
      sum += (catches[t] - mean) * (catches[t + lag] - mean);
    }
    const auto pairs = static_cast<double>(catches.size() - lag);
    statistic += sum * sum / (pairs * variance * variance);
  }
  return statistic;
}

// Many checks at once: each at the 0.01% point.
double LawBound(std::int32_t df) { return ChiSquareBound(df, kNormalUpper1In10000); }

TEST_F(BatchKernelTest, LongRunsFollowTheExactLawsWithAndWithoutFrequentRedraws) {
  std::uint64_t stream = 2000;
  for (const BatchVariant variant : AvailableVariants()) {
    for (const std::uint32_t threshold : kThresholds) {
      for (const GameSetup& s : kLawSetups) {
        SCOPED_TRACE(testing::Message() << NameOf(variant) << " " << s.Pool << "/" << s.Draw << "/"
                                        << s.Spots << " threshold " << threshold);
        const LongRun run = PlayLongRun(variant, s, threshold, TestSeed() + ++stream);
        const std::vector<double> law = CatchLaw(s);
        std::vector<double> expected;
        for (const double p : law) expected.push_back(p * static_cast<double>(kLongGames));
        const ChiSquare catches = CatchChiSquare(expected, run.CatchCounts);
        ASSERT_GE(catches.df, 1);
        EXPECT_LT(catches.statistic, LawBound(catches.df)) << "catches, df " << catches.df;
        const double p = static_cast<double>(s.Draw) / s.Pool;
        const double numbers = FrequencyStatistic(run.NumberCounts, s.Pool,
                                                  static_cast<double>(kLongGames) * s.Draw, p);
        EXPECT_LT(numbers, LawBound(s.Pool - 1)) << "numbers";
        const double correlation = SerialCorrelationStatistic(run.Catches, law);
        EXPECT_LT(correlation, LawBound(static_cast<std::int32_t>(kLags))) << "serial correlation";
      }
    }
  }
}

// Every set of draw numbers equally often, where one value serves several
// of Floyd's steps (pool 8: all four, pool 20: all three), across the mask's
// word boundary (pool 33), and with frequent redraws: the draw, and the spot
// sets the run draws by the kernel, are exactly uniform samples.
TEST_F(BatchKernelTest, EverySetOfNumbersIsDrawnEquallyOften) {
  struct Sample {
    std::int32_t Pool, Draw;
  };
  const Sample kSamples[] = {{8, 4}, {9, 5}, {20, 3}, {33, 2}};
  std::uint64_t stream = 4000;
  for (const BatchVariant variant : AvailableVariants()) {
    for (const std::uint32_t threshold : kThresholds) {
      for (const Sample& s : kSamples) {
        SCOPED_TRACE(testing::Message() << NameOf(variant) << " " << s.Pool << "/" << s.Draw << " threshold "
                                        << threshold);
        SelectBatchVariant(variant);
        RandomSource source(TestSeed() + ++stream);
        BatchRandom random(source);
        std::size_t subsets = 1;
        for (std::int32_t i = 1; i <= s.Draw; ++i) {
          subsets = subsets * static_cast<std::size_t>(s.Pool - s.Draw + i) / static_cast<std::size_t>(i);
        }
        constexpr std::size_t kGroupsPerCall = 64;
        const std::vector<NumberMask> spots(kGroupsPerCall * kBatchGroup);
        std::vector<NumberMask> drawn(spots.size());
        std::vector<std::uint8_t> catches(spots.size());
        // About 100 draws of each set.
        std::vector<NumberMask> all;
        while (all.size() < 100 * subsets) {
          PlayBatchGroups(random, s.Pool, s.Draw, kGroupsPerCall, spots.data(), drawn.data(), catches.data(),
                          threshold);
          all.insert(all.end(), drawn.begin(), drawn.end());
        }
        std::sort(all.begin(), all.end(), [](const NumberMask& a, const NumberMask& b) {
          return a.High != b.High ? a.High < b.High : a.Low < b.Low;
        });
        std::vector<std::int64_t> counts;
        for (std::size_t i = 0; i < all.size();) {
          std::size_t j = i;
          while (j < all.size() && all[j] == all[i]) ++j;
          ASSERT_EQ(PopCount(all[i]), s.Draw);
          counts.push_back(static_cast<std::int64_t>(j - i));
          i = j;
        }
        ASSERT_EQ(counts.size(), subsets);
        const double expected = static_cast<double>(all.size()) / static_cast<double>(subsets);
        double statistic = 0;
        for (const std::int64_t c : counts) {
          statistic += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
        }
        EXPECT_LT(statistic, LawBound(static_cast<std::int32_t>(subsets) - 1));
      }
    }
  }
}

// --- Through the engine ---

struct EngineRun {
  std::vector<std::int64_t> CatchCounts;
  extended TotalPayout = 0;
  std::int64_t GamesPlayed = 0;
  std::vector<std::int32_t> Numbers;  // the last game's drawn numbers
  std::vector<bool> Drawn;            // its flags over the pool
  std::int32_t HitCount = 0;
  std::uint64_t NextRandom = 0;       // of the engine's source after the run
};

EngineRun PlayOnEngine(BatchVariant variant, const GameSetup& s, const PlayOptions& options,
                       std::uint64_t seed) {
  SelectBatchVariant(variant);
  HeadlessView view;
  RandomSource random(seed);
  KenoEngine engine(view, FormatSettings::UsEnglish(), random);
  engine.SetClockSeeding(false);
  engine.StartUp();
  engine.SetUpGame(s.Pool, s.Draw, s.Spots);
  EXPECT_EQ(engine.Play(options), KenoEngine::RunEnd::Completed);
  const GameState& state = engine.State();
  return {.CatchCounts = {state.CatchCounts, state.CatchCounts + s.Spots + 1},
          .TotalPayout = state.TotalPayout,
          .GamesPlayed = state.GamesPlayed,
          .Numbers = {state.Numbers + 1, state.Numbers + 1 + s.Draw},
          .Drawn = std::vector<bool>(state.Drawn + 1, state.Drawn + 1 + s.Pool),
          .HitCount = state.HitCount,
          .NextRandom = random.Next()};
}

TEST_F(BatchKernelTest, EnginePlaysTheSameRunOnBothVariants) {
  if (!BatchVectorSupported()) GTEST_SKIP() << "the processor lacks the vector variant";
  struct Case {
    GameSetup Setup;
    PlayOptions Options;
  };
  const Case cases[] = {{{80, 20, 10}, {200'000, 10, true}},
                        {{100, 50, 20}, {200'000, 1000, true}}};
  std::uint64_t stream = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Setup.Pool << "/" << c.Setup.Draw << "/" << c.Setup.Spots);
    const std::uint64_t seed = TestSeed() + ++stream;
    const EngineRun portable = PlayOnEngine(BatchVariant::Portable, c.Setup, c.Options, seed);
    const EngineRun vector = PlayOnEngine(BatchVariant::Vector, c.Setup, c.Options, seed);
    EXPECT_EQ(portable.GamesPlayed, c.Options.Games);
    EXPECT_EQ(portable.CatchCounts, vector.CatchCounts);
    EXPECT_EQ(portable.TotalPayout, vector.TotalPayout);
    EXPECT_EQ(portable.GamesPlayed, vector.GamesPlayed);
    EXPECT_EQ(portable.Numbers, vector.Numbers);
    EXPECT_EQ(portable.Drawn, vector.Drawn);
    EXPECT_EQ(portable.HitCount, vector.HitCount);
    EXPECT_EQ(portable.NextRandom, vector.NextRandom);
  }
}

}  // namespace

}  // namespace quindo
