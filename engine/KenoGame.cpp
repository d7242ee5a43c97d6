#include "engine/KenoGame.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "engine/TicketSession.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

// A progress point falls where GamesPlayed is a multiple of this ...
constexpr std::int64_t kProgressMask = 4096 - 1;
// ... and, so that a stop takes effect soon in slow runs too, where this much
// of a second has passed since the last one, looked at every 1024 games.
constexpr std::int64_t kPointsPerSecond = 20;
constexpr std::int64_t kClockCheckMask = 1024 - 1;
// The games after the reported ones go through the batch kernel, a stretch
// of games between two looks at the clock at a time.
constexpr std::int64_t kStretchGames = kClockCheckMask + 1;
// A stretch's games and the games that pad its last group.
constexpr std::size_t kSpotCapacity = kStretchGames + kBatchGroup - 1;
// Words of a spot mask; the games of a row of spot words written at once,
// and a word's games in the kernel's spot words.
constexpr std::size_t kMaxWords = 4;
constexpr std::size_t kSpotRow = 8;
constexpr std::size_t kSpotStride = kSpotCapacity + kSpotRow;

// All 101 flags false, as four overlapping 32-byte clears: the compiler
// writes each with two vector stores, where one clear of this size may
// become a string instruction that takes dozens of cycles to start.
void ClearFlags(bool (&flags)[kMaxPoolSize + 1]) {
  static_assert(sizeof flags == 101);
  for (const std::size_t offset : {0, 32, 64, 69}) std::memset(flags + offset, 0, 32);
}

// A forward Fisher-Yates over the first DrawSize positions: Numbers[1 ..
// DrawSize] is a uniformly random ordered draw, and Numbers stays a
// permutation of the pool. Each number is flagged and checked against the
// spots while it is at hand. A game is played only with all SpotCount spots
// chosen, so the drawn numbers that are Selected are exactly the entries of
// SpotList[1 .. SpotCount] that were drawn. The generator works on a local
// copy of the source, so that its state stays in registers.
void DrawAndCountCatches(GameState& state, quindo::RandomSource& source) {
  ClearFlags(state.Drawn);
  std::int32_t* const first = state.Numbers + 1;
  std::int32_t* const last = first + state.DrawSize;
  auto left = static_cast<std::uint32_t>(state.PoolSize);
  std::int32_t hits = 0;
  quindo::RandomSource random = source;
  for (std::int32_t* position = first; position != last; ++position, --left) {
    std::int32_t* const picked = position + random.Below(left);
    const std::int32_t number = *picked;
    *picked = *position;
    *position = number;
    state.Drawn[number] = true;
    hits += state.Selected[number];
  }
  source = random;
  state.HitCount = hits;
}

// The last game of the stretch from first on: the stretch ends where the
// next progress point or clock check may fall, or at the run's end.
std::int64_t StretchEnd(std::int64_t first, std::int64_t n, std::int64_t gamesPlayed) {
  const std::int64_t clockCheck = (first + kClockCheckMask) / kStretchGames * kStretchGames;
  const std::int64_t progressPoint = first + kProgressMask - (gamesPlayed & kProgressMask);
  return std::min({n, clockCheck, progressPoint});
}

NumberMask MaskOfSpots(const GameState& state) {
  NumberMask mask{};
  for (std::int32_t i = 1; i <= state.SelectedCount; ++i) mask.Add(state.SpotList[i]);
  return mask;
}

// The block size of a games-per-set value: its magnitude, the most
// negative one taken as the largest.
std::int64_t Magnitude(std::int64_t g) {
  using Limits = std::numeric_limits<std::int64_t>;
  if (g == Limits::min()) return Limits::max();
  return g < 0 ? -g : g;
}

void ClearRunStatistics(GameState& state) {
  state.GamesPlayed = 0;
  state.TotalPayout = 0;
  state.TotalWagered = 0;
  std::fill(std::begin(state.CatchCounts), std::end(state.CatchCounts), 0);
  state.VariantCounts = {};
}

void Notify(const std::function<void()>& callback) {
  if (callback) callback();
}

// Counts a run as running, also when a callback throws.
class RunningScope {
 public:
  explicit RunningScope(std::int32_t& depth) : depth_(depth) { ++depth_; }
  ~RunningScope() { --depth_; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  std::int32_t& depth_;
};

}  // namespace

// --- RunControl ------------------------------------------------------------------

std::int64_t RunControl::Now() const {
  if (Clock) return Clock();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t RunControl::Frequency() const { return Clock ? ClockFrequency : 1'000'000'000; }

// --- Setup -----------------------------------------------------------------------

KenoGame::KenoGame(FormatSettings format, quindo::RandomSource& random)
    : format_(std::move(format)), random_(&random) {}

GameSetup SetupTaken(const GameSetup& now, std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  GameSetup taken;
  taken.Pool = std::clamp(pool, kMinPoolSize, kMaxPoolSize);
  taken.Draw = std::min(std::clamp(draw, kMinDrawSize, kMaxDrawSize), taken.Pool);
  taken.Spots = std::clamp(spots, kMinSpotCount, kMaxSpotCount);
  if (taken.Draw != now.Draw) taken.Spots = std::min(taken.Spots, taken.Draw);
  return taken;
}

// Each value in turn, with the others as they are: the steps that change
// something.
GameSetup SetupTakenInOrder(const GameSetup& now, std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  GameSetup taken = SetupTaken(now, pool, now.Draw, now.Spots);
  taken = SetupTaken(taken, taken.Pool, draw, taken.Spots);
  return SetupTaken(taken, taken.Pool, taken.Draw, spots);
}

SetupChange KenoGame::SetUp(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  const GameSetup before = Setup();
  const GameSetup taken = SetupTaken(before, pool, draw, spots);
  const bool changed = taken != before;
  // Worked out before anything changes: the factorials let events through,
  // and a handler run then finds the setup before the step, whole.
  std::optional<DefaultRows> rows;
  if (changed) rows = DefaultPayRows(taken);
  state_.PoolSize = taken.Pool;
  state_.DrawSize = taken.Draw;
  state_.SpotCount = taken.Spots;
  if (rows) TakeDefaultPayRows(*rows);
  ClearSelection();
  ClearStatistics();
  for (std::int32_t q = 1; q <= state_.PoolSize; ++q) state_.Numbers[q] = q;
  // The latest game is gone with the buffer; its catches may exceed a
  // lowered spot or draw count.
  state_.HitCount = 0;
  return {taken, changed};
}

std::optional<SetupChange> KenoGame::SetUpInOrder(std::int32_t pool, std::int32_t draw,
                                                  std::int32_t spots) {
  std::optional<SetupChange> change;
  const auto stepIfChanges = [&](std::int32_t p, std::int32_t d, std::int32_t s) {
    if (SetupTaken(Setup(), p, d, s) == Setup()) return;
    const SetupChange taken = SetUp(p, d, s);
    change = SetupChange{taken.Taken, taken.PayTableRebuilt || (change && change->PayTableRebuilt)};
  };
  stepIfChanges(pool, state_.DrawSize, state_.SpotCount);
  stepIfChanges(state_.PoolSize, draw, state_.SpotCount);
  stepIfChanges(state_.PoolSize, state_.DrawSize, spots);
  return change;
}

SetupChange KenoGame::SetUpGame(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  if (std::optional<SetupChange> change = SetUpInOrder(pool, draw, spots)) return *change;
  return SetUp(pool, draw, spots);
}

KenoGame::DefaultRows KenoGame::DefaultPayRows(const GameSetup& setup) {
  DefaultRows rows(static_cast<std::size_t>(setup.Spots) + 1);
  for (std::int32_t s = 0; s <= setup.Spots; ++s) {
    const Odds::Distribution distribution = odds_.CatchDistribution(setup.Pool, setup.Draw, s);
    for (std::int32_t k = 0; k <= s; ++k) {
      PayEntry& entry = rows[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
      entry.Probability = distribution[static_cast<std::size_t>(k)];
      entry.Payout = BreakEvenPayout(entry.Probability, s);
    }
  }
  return rows;
}

void KenoGame::TakeDefaultPayRows(const DefaultRows& rows) {
  state_.Variants = {};
  for (std::size_t s = 0; s < rows.size(); ++s) {
    for (std::size_t k = 0; k <= s; ++k) state_.PayTable[s][k] = rows[s][k];
  }
  MarkPayTableChanged();
}

std::string PayTableText(const GameState& state) {
  std::string text;
  for (std::int32_t s = 0; s <= state.SpotCount; ++s) {
    for (std::int32_t k = 0; k <= s; ++k) {
      text += FormatInteger(s) + "  " + FormatInteger(k) + "  " +
              FormatPayTableMoney(state.PayTable[s][k].Payout) + "\n";
    }
  }
  return text;
}

// --- Spots -----------------------------------------------------------------------

SpotChange KenoGame::ToggleSpot(std::int32_t number) {
  if (number < 1 || number > state_.PoolSize) return SpotChange::OutsidePool;
  if (state_.Selected[number]) {
    RemoveSpot(number);
    return SpotChange::Removed;
  }
  if (state_.SelectedCount >= state_.SpotCount) return SpotChange::Full;
  AddSpot(number);
  return SpotChange::Added;
}

bool KenoGame::ChooseSpot(std::int32_t number) {
  if (number >= 1 && number <= state_.PoolSize && state_.Selected[number]) return true;
  return ToggleSpot(number) == SpotChange::Added;
}

void KenoGame::ClearSelection() {
  ClearFlags(state_.Selected);
  state_.SelectedCount = 0;
}

bool KenoGame::FillMissingSpots() {
  if (SpotsReady()) return false;
  FillSpotsRandomly();
  return true;
}

void KenoGame::AddSpot(std::int32_t number) {
  state_.Selected[number] = true;
  ++state_.SelectedCount;
  state_.SpotList[state_.SelectedCount] = number;
}

// Drops number from the spot list; the later spots move up and keep their order.
void KenoGame::RemoveSpot(std::int32_t number) {
  state_.Selected[number] = false;
  std::int32_t* first = state_.SpotList + 1;
  std::int32_t* last = first + state_.SelectedCount;
  std::int32_t* found = std::find(first, last, number);
  std::copy(found + 1, last, found);
  --state_.SelectedCount;
}

// The missing spots, in the order of a shuffle of the pool, after the chosen
// ones. The shuffle is a forward Fisher-Yates that stops once the spots are
// complete: the numbers it has placed are a uniformly random ordered sample,
// as the first ones of a full shuffle are. The count stays in a register
// while the arrays are written.
void KenoGame::FillSpotsRandomly() {
  quindo::RandomSource random = *random_;
  std::int32_t* position = state_.Numbers + 1;
  std::int32_t count = state_.SelectedCount;
  for (auto left = static_cast<std::uint32_t>(state_.PoolSize); count < state_.SpotCount;
       ++position, --left) {
    std::int32_t* const picked = position + random.Below(left);
    const std::int32_t number = *picked;
    *picked = *position;
    *position = number;
    if (!state_.Selected[number]) {
      state_.Selected[number] = true;
      state_.SpotList[++count] = number;
    }
  }
  state_.SelectedCount = count;
  *random_ = random;
}

// --- Statistics ------------------------------------------------------------------

void KenoGame::ClearStatistics() { ClearRunStatistics(state_); }

void KenoGame::AddStatistics(const GameStatistics& other) {
  state_.GamesPlayed += other.GamesPlayed;
  for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) state_.CatchCounts[k] += other.CatchCounts[k];
  state_.TotalPayout += other.TotalPayout;
  state_.TotalWagered += other.TotalWagered;
  state_.VariantCounts.Add(other.VariantCounts);
}

void KenoGame::ContinueFrom(const GameState& other) {
  state_ = other;
  ClearStatistics();
}

// --- Pay table -------------------------------------------------------------------

std::string KenoGame::TakeOverPayTable(const PayoutTable& payouts, const PayVariants& variants) {
  std::string problem = SetPayVariants(variants);
  if (!problem.empty()) return problem;
  for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
    for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) state_.PayTable[s][k].Payout = payouts[s][k];
  }
  MarkPayTableChanged();
  return {};
}

std::string KenoGame::SetPayVariants(const PayVariants& variants) {
  std::string problem =
      VariantProblem(variants, state_.PoolSize, state_.DrawSize, state_.SpotCount);
  if (problem.empty()) state_.Variants = variants;
  return problem;
}

void KenoGame::RememberPayTableFile(const std::string& path, bool missesRecords) {
  state_.PayoutFileName = path;
  state_.PayoutFileMissesRecords = missesRecords;
}

// --- Games -----------------------------------------------------------------------

// The generator works on a local copy of the source in both shuffles, so
// that its state stays in registers while the array is written.
void KenoGame::ShuffleNumbers(std::int32_t n, std::int32_t (&numbers)[kMaxPoolSize + 1]) {
  quindo::RandomSource random = *random_;
  std::int32_t* const first = numbers + 1;
  for (std::uint32_t i = n > 0 ? static_cast<std::uint32_t>(n) : 0; i >= 1; --i) {
    std::swap(first[i - 1], first[random.Below(i)]);
  }
  *random_ = random;
}

KenoGame::GameSettings KenoGame::SettingsOf(const PlayOptions& options) {
  return {Magnitude(options.GamesPerSet), options.RandomFill};
}

bool KenoGame::PlayOneGame(std::int64_t gameIndex, const PlayOptions& options, RunControl& control) {
  const GameSettings settings = SettingsOf(options);
  const std::optional<VariantGames> variants = VariantGamesOf(state_);
  return PlayGame(gameIndex, settings, NextBlockStart(gameIndex - 1, settings) == gameIndex,
                  variants ? &*variants : nullptr, control);
}

// The first block start after game `after`: games 1, G + 1, 2G + 1, ... of
// the run; with G = 0 only game 1 (0 stands for none).
std::int64_t KenoGame::NextBlockStart(std::int64_t after, const GameSettings& settings) {
  if (after < 1) return 1;
  if (settings.BlockSize == 0) return 0;
  return (after + settings.BlockSize - 1) / settings.BlockSize * settings.BlockSize + 1;
}

// NextBlockStart(start) for a block start, without its division.
std::int64_t KenoGame::BlockStartAfterStart(std::int64_t start, const GameSettings& settings) {
  if (settings.BlockSize == 0 || settings.BlockSize > std::numeric_limits<std::int64_t>::max() - start) {
    return 0;
  }
  return start + settings.BlockSize;
}

void KenoGame::StartBlock(std::int64_t gameIndex, const GameSettings& settings, RunControl& control) {
  if (gameIndex > 1) {
    ClearSelection();
    Notify(control.SpotsChanged);
  }
  if (state_.SelectedCount < state_.SpotCount && settings.RandomFill) {
    FillSpotsRandomly();
    Notify(control.SpotsChanged);
  }
}

bool KenoGame::PlayGame(std::int64_t gameIndex, const GameSettings& settings, bool blockStart,
                        const VariantGames* variants, RunControl& control) {
  if (blockStart) StartBlock(gameIndex, settings, control);
  if (!SpotsReady()) return false;
  DrawAndCountCatches(state_, *random_);
  ++state_.GamesPlayed;
  ++state_.CatchCounts[state_.HitCount];
  extended prize = state_.PayTable[state_.SpotCount][state_.HitCount].Payout;
  extended cost = 1;
  std::optional<SeenVariantGame> seen;
  if (variants != nullptr) {
    seen = variants->DrawSeen(*random_, state_);
    prize = variants->Prize(state_.HitCount, seen->Draw);
    cost = variants->Cost();
    variants->Count(state_.HitCount, seen->Draw, state_.VariantCounts);
  }
  state_.TotalPayout += prize;
  state_.TotalWagered += cost;
  if (gameIndex <= kReportedGames && control.GameReported) {
    control.GameReported(prize, seen ? variants->ReportLines(*seen, format_) : std::vector<std::string>{});
  }
  return true;
}

namespace {

// Word w of mask: the bits of numbers 32w + 1 .. 32w + 32.
std::uint32_t WordOf(const NumberMask& mask, std::size_t w) {
  return static_cast<std::uint32_t>((w < 2 ? mask.Low : mask.High) >> (32 * (w & 1)));
}

// Games from .. to - 1 of a stretch play spots, as words of the pool's
// first `words` (BatchSpots): in whole rows of kSpotRow games, which may
// spill into the games after `to`, which the next call writes over. Sets
// are short, and rows beat exact fills.
void WriteSpotWords(std::vector<std::uint32_t>& spotWords, std::size_t from, std::size_t to,
                    const NumberMask& spots, std::size_t words) {
  for (std::size_t w = 0; w < words; ++w) {
    std::uint32_t* const row = spotWords.data() + w * kSpotStride;
    const std::uint32_t word = WordOf(spots, w);
    for (std::size_t g = from; g < to; g += kSpotRow) std::fill_n(row + g, kSpotRow, word);
  }
}

// Game g's spots from the words of the pool's first `words`.
NumberMask SpotsFromWords(const std::vector<std::uint32_t>& spotWords, std::size_t g, std::size_t words) {
  std::uint64_t word[kMaxWords] = {};
  for (std::size_t w = 0; w < words; ++w) word[w] = spotWords[w * kSpotStride + g];
  return {word[0] | word[1] << 32, word[2] | word[3] << 32};
}

}  // namespace

std::int64_t KenoGame::PlayBatch(std::int64_t first, std::int64_t last, const GameSettings& settings,
                                 std::int64_t& blockStart, BatchRun& run, UnseenVariants* variants,
                                 RunControl& control) {
  const auto count = static_cast<std::size_t>(last - first + 1);
  const auto words = static_cast<std::size_t>(state_.PoolSize + 31) / 32;
  run.SpotWords.resize(kMaxWords * kSpotStride);
  // The spots of the games now; the games have words of their own from the
  // stretch's second set on (oneSet false).
  NumberMask spots = MaskOfSpots(state_);
  bool oneSet = true;
  // Whether the stretch drew sets of its own, and has spots for its next game.
  bool drewSets = false;
  bool spotsReady = SpotsReady();
  std::size_t ready = 0;
  while (ready < count) {
    const std::int64_t game = first + static_cast<std::int64_t>(ready);
    if (game == blockStart) {
      blockStart = BlockStartAfterStart(game, settings);
      // Past the first game a set starts empty: without a random fill it
      // lacks its spots.
      if (!settings.RandomFill && state_.SpotCount > 0) {
        StartBlock(game, settings, control);
        drewSets = false;
        break;
      }
      if (ready > 0 && oneSet) {
        WriteSpotWords(run.SpotWords, 0, ready, spots, words);
        oneSet = false;
      }
      spots = NextSpotSet(run);
      drewSets = spotsReady = true;
    }
    if (!spotsReady) break;
    // The spots stay until the next block start (0: none).
    const std::size_t until =
        blockStart == 0 ? count : std::min(count, static_cast<std::size_t>(blockStart - first));
    if (!oneSet) WriteSpotWords(run.SpotWords, ready, until, spots, words);
    ready = until;
  }
  if (drewSets) {
    TakeSpots(spots);
    Notify(control.SpotsChanged);
  }
  if (ready == 0) return 0;
  // Whole groups: the games after the stretch's last pad the last group.
  const std::size_t groups = (ready + kBatchGroup - 1) / kBatchGroup;
  const std::size_t padded = groups * kBatchGroup;
  BatchTally tally;
  if (variants == nullptr) {
    BatchSpots given{spots};
    if (!oneSet) {
      WriteSpotWords(run.SpotWords, ready, padded, spots, words);
      given = {{}, run.SpotWords.data(), kSpotStride};
    }
    TallyBatchGames(run.Random, state_.PoolSize, state_.DrawSize, ready, given, state_.SpotCount, tally);
    state_.TotalPayout += PayoutOfCounts(tally.Counts);
    state_.TotalWagered += static_cast<extended>(ready);
  } else {
    run.Spots.assign(padded, spots);
    for (std::size_t g = 0; g < ready && !oneSet; ++g) run.Spots[g] = SpotsFromWords(run.SpotWords, g, words);
    NumberMask drawn[kSpotCapacity];
    std::uint8_t catches[kSpotCapacity];
    PlayBatchGroups(run.Random, state_.PoolSize, state_.DrawSize, groups, run.Spots.data(), drawn, catches);
    for (std::size_t g = 0; g < ready; ++g) ++tally.Counts[catches[g]];
    tally.LastDrawn = drawn[ready - 1];
    tally.LastCatches = catches[ready - 1];
    state_.TotalPayout += PrizesOfUnseenGames(*variants, catches, ready);
    state_.TotalWagered += static_cast<extended>(ready) * variants->Games.Cost();
  }
  for (std::int32_t k = 0; k <= state_.SpotCount; ++k) state_.CatchCounts[k] += tally.Counts[k];
  state_.GamesPlayed += static_cast<std::int64_t>(ready);
  run.Latest = tally;
  return static_cast<std::int64_t>(ready);
}

NumberMask KenoGame::NextSpotSet(BatchRun& run) const {
  if (state_.SpotCount == 0) return {};
  if (run.SetsLeft == 0) {
    static constexpr NumberMask kNone[kBatchGroup] = {};
    std::uint8_t catches[kBatchGroup];
    PlayBatchGroups(run.Random, state_.PoolSize, state_.SpotCount, 1, kNone, run.Sets, catches);
    run.SetsLeft = kBatchGroup;
  }
  return run.Sets[kBatchGroup - run.SetsLeft--];
}

void KenoGame::TakeSpots(const NumberMask& mask) {
  ClearFlags(state_.Selected);
  std::int32_t count = 0;
  std::int32_t offset = 1;
  for (std::uint64_t word : {mask.Low, mask.High}) {
    for (; word != 0; word &= word - 1) {
      const std::int32_t n = offset + std::countr_zero(word);
      state_.Selected[n] = true;
      state_.SpotList[++count] = n;
    }
    offset += 64;
  }
  state_.SelectedCount = count;
}

extended KenoGame::PayoutOfCounts(const std::int64_t (&counts)[kMaxSpotCount + 1]) const {
  extended payout = 0;
  for (std::int32_t k = 0; k <= state_.SpotCount; ++k) {
    payout += static_cast<extended>(counts[k]) * state_.PayTable[state_.SpotCount][k].Payout;
  }
  return payout;
}

extended KenoGame::PrizesOfUnseenGames(UnseenVariants& variants, const std::uint8_t* catches,
                                       std::size_t games) {
  extended prizes = 0;
  for (std::size_t g = 0; g < games; ++g) {
    const VariantDraw draw = variants.Games.DrawUnseen(variants.Random, catches[g]);
    prizes += variants.Games.Prize(catches[g], draw);
    variants.Games.Count(catches[g], draw, state_.VariantCounts);
  }
  return prizes;
}

// The latest game of a batch as the state holds a game: its drawn numbers
// flagged, and first in Numbers (in ascending order, the others after them).
void KenoGame::ShowLatestDraw(const NumberMask& drawn, std::int32_t catches) {
  std::int32_t* front = state_.Numbers + 1;
  std::int32_t* back = front + state_.DrawSize;
  for (std::int32_t n = 1; n <= state_.PoolSize; ++n) {
    const bool isDrawn = drawn.Has(n);
    state_.Drawn[n] = isDrawn;
    *(isDrawn ? front++ : back++) = n;
  }
  state_.HitCount = catches;
}

void KenoGame::ShowLatestBatchGame(std::optional<BatchRun>& run) {
  if (!run || !run->Latest) return;
  ShowLatestDraw(run->Latest->LastDrawn, run->Latest->LastCatches);
  run->Latest.reset();
}

PlayResult KenoGame::Play(const PlayOptions& options, RunControl& control) {
  const RunningScope running(runDepth_);
  control.ClearStop();
  const std::int64_t n = options.Games;
  PlayResult result;
  result.StartTicks = control.Now();
  const std::int64_t pointTicks = std::max<std::int64_t>(control.Frequency() / kPointsPerSecond, 1);
  std::int64_t lastPoint = result.StartTicks;
  // The options change only at progress points.
  GameSettings settings = SettingsOf(options);
  std::int64_t blockStart = 1;
  // The variants' games, and the batch kernel's streams, taken from the
  // random source at the run's first batch game: for the variants' draws in
  // the batch a stream of their own, so that a plain run takes the same
  // values as ever.
  const std::optional<VariantGames> variants = VariantGamesOf(state_);
  std::optional<BatchRun> batchRun;
  std::optional<UnseenVariants> unseenVariants;
  std::int64_t& played = result.Played;
  for (std::int64_t gameIndex = 1; gameIndex <= n; gameIndex = played + 1) {
    std::int64_t last = gameIndex;
    if (gameIndex <= kReportedGames) {
      const bool isBlockStart = gameIndex == blockStart;
      if (isBlockStart) blockStart = NextBlockStart(gameIndex, settings);
      if (!PlayGame(gameIndex, settings, isBlockStart, variants ? &*variants : nullptr, control)) {
        result.End = RunEnd::MissingSpots;
        break;
      }
    } else {
      last = StretchEnd(gameIndex, n, state_.GamesPlayed);
      if (!batchRun) {
        batchRun.emplace(*random_);
        if (variants) unseenVariants.emplace(UnseenVariants{*variants, RandomSource(random_->Next())});
      }
      const std::int64_t batch = PlayBatch(gameIndex, last, settings, blockStart, *batchRun,
                                           unseenVariants ? &*unseenVariants : nullptr, control);
      if (batch < last - gameIndex + 1) {
        played = gameIndex - 1 + batch;
        result.End = RunEnd::MissingSpots;
        break;
      }
    }
    played = last;
    result.EndedAtPoint = false;
    const bool point = (state_.GamesPlayed & kProgressMask) == 0 || last == n ||
                       ((last & kClockCheckMask) == 0 && control.Now() - lastPoint >= pointTicks);
    if (point) {
      ShowLatestBatchGame(batchRun);
      result.EndTicks = control.Now();
      result.EndedAtPoint = true;
      if (control.Progress) control.Progress({played, result.EndTicks - result.StartTicks});
      // Measured after the callback, so that a slow one still leaves time to play.
      lastPoint = control.Now();
      settings = SettingsOf(options);
      blockStart = NextBlockStart(last, settings);
    }
    if (control.StopRequested()) break;
  }
  ShowLatestBatchGame(batchRun);
  // A stop at the last game's progress point ends a completed run.
  if (result.End == RunEnd::Completed && played < n) result.End = RunEnd::Stopped;
  // A run's time ends where spots were found missing.
  if (result.End == RunEnd::MissingSpots) result.EndTicks = control.Now();
  // A run that played no game leaves the player's spots as they were.
  if (played > 0) ClearSelection();
  return result;
}

// --- Sessions --------------------------------------------------------------------

std::string KenoGame::SessionRunError(const SessionSetup& setup, const SessionPlayOptions& options) const {
  std::string error = SessionSetupError(setup);
  if (error.empty()) {
    error = options.Ticket ? SessionCostError(TicketSessionCost(*options.Ticket, setup.BetCents), setup)
                           : SessionGameError(state_, setup);
  }
  if (error.empty() && (options.Sessions < 1 || options.Sessions > kMaxSessions)) {
    error = Tr(QT_TRANSLATE_NOOP("Game", "The sessions to simulate must be 1 to %1"),
               {FormatNumber(static_cast<extended>(kMaxSessions), 0, FormatSettings::UsEnglish())});
  }
  if (error.empty() && Running()) error = Tr(QT_TRANSLATE_NOOP("Game", "Another run is in progress"));
  return error;
}

SessionRun KenoGame::PlaySessions(const SessionSetup& setup, const SessionPlayOptions& options,
                                  RunControl& control) {
  SessionRun run;
  run.Error = SessionRunError(setup, options);
  if (!run.Error.empty()) return run;
  const RunningScope running(runDepth_);
  control.ClearStop();
  std::optional<NumberMask> spots;
  if (!options.NewSpotsPerSession) {
    if (options.RandomFill && FillMissingSpots()) Notify(control.SpotsChanged);
    if (!SpotsReady()) {
      run.End = RunEnd::MissingSpots;
      return run;
    }
    spots = MaskOfSpots(state_);
  }
  SessionPlayer player(state_, setup, spots, *random_, options.Ticket, options.TicketSpots);
  const std::int64_t pointTicks = std::max<std::int64_t>(control.Frequency() / kPointsPerSecond, 1);
  const std::int64_t start = control.Now();
  std::int64_t lastPoint = start;
  // Stretches of whole clock checks: a progress point falls at the end of one.
  std::int64_t games = 0;
  while (player.Sessions() < options.Sessions) {
    games += player.Play(kStretchGames, options.Sessions);
    const bool point = (games & kProgressMask) == 0 || player.Sessions() == options.Sessions ||
                       control.Now() - lastPoint >= pointTicks;
    if (point) {
      if (control.Progress) control.Progress({player.Sessions(), lastPoint - start});
      lastPoint = control.Now();
    }
    if (control.StopRequested()) break;
  }
  run.Tally = player.Tally();
  if (run.Tally.Sessions < options.Sessions) run.End = RunEnd::Stopped;
  return run;
}

}  // namespace quindo
