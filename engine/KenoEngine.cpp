#include "engine/KenoEngine.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>

#include "engine/Report.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

constexpr Rgb kSelectedColour{0, 255, 0};
constexpr Rgb kBoardColour{128, 255, 128};
constexpr Rgb kOutlineColour{192, 192, 192};
constexpr std::int32_t kTextOffset = 5;

// A progress point falls where GamesPlayed is a multiple of this ...
constexpr std::int64_t kProgressMask = 4096 - 1;
// ... and, so that Stop takes effect soon in slow runs too, where this much
// of a second has passed since the last one, looked at every 256 games.
constexpr std::int64_t kPointsPerSecond = 20;
constexpr std::int64_t kClockCheckMask = 256 - 1;
// The first games of a run are reported with their draws, one by one; the
// later ones go through the batch kernel, a stretch of games between two
// looks at the clock at a time.
constexpr std::int64_t kReportedGames = 20;
constexpr std::int64_t kStretchGames = kClockCheckMask + 1;

// The payout grid's columns the setup step fills; the last one, the
// observed odds, belongs to the runs.
constexpr std::int32_t kSetupColumns = 5;
constexpr std::int32_t kObservedOddsColumn = 5;

void AppendListItem(std::string& list, const char* separator, std::int32_t item) {
  if (!list.empty()) list += separator;
  list += FormatInteger(item);
}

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

void WriteSetupCells(KenoView& view, std::int32_t row, const GridCells& cells) {
  for (std::int32_t col = 0; col < kSetupColumns; ++col) {
    view.SetPayoutGridCell(col, row, cells[static_cast<std::size_t>(col)]);
  }
}

void ClearRunStatistics(GameState& state) {
  state.GamesPlayed = 0;
  state.TotalPayout = 0;
  state.TotalWagered = 0;
  std::fill(std::begin(state.CatchCounts), std::end(state.CatchCounts), 0);
  state.VariantCounts = {};
}

std::uint64_t ClockSeedValue() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

KenoEngine::KenoEngine(KenoView& view, FormatSettings format, quindo::RandomSource& random)
    : view_(view), format_(std::move(format)), random_(&random) {}

// --- Commands ------------------------------------------------------------------

GameSetup KenoEngine::SetUpGame(std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  bool setUp = false;
  SetBoxAndSetUp(SpinBox::PoolEdit, pool, setUp);
  SetBoxAndSetUp(SpinBox::DrawEdit, draw, setUp);
  SetBoxAndSetUp(SpinBox::SpotEdit, spots, setUp);
  if (!setUp) PDSClick();
  return Setup();
}

SpotChange KenoEngine::ToggleSpot(std::int32_t number) {
  if (number < 1 || number > state_.PoolSize) return SpotChange::OutsidePool;
  if (state_.Selected[number]) {
    RemoveSpot(number);
    view_.RedrawSpotGrid();
    return SpotChange::Removed;
  }
  if (state_.SelectedCount >= state_.SpotCount) return SpotChange::Full;
  AddSpot(number);
  view_.RedrawSpotGrid();
  return SpotChange::Added;
}

bool KenoEngine::ChooseSpot(std::int32_t number) {
  if (number >= 1 && number <= state_.PoolSize && state_.Selected[number]) return true;
  return ToggleSpot(number) == SpotChange::Added;
}

void KenoEngine::ClearStatistics() {
  ClearRunStatistics(state_);
  const std::int32_t lastRow = std::min(state_.DrawSize + 1, gridRowCount_ - 1);
  for (std::int32_t row = 1; row <= lastRow; ++row) {
    view_.SetPayoutGridCell(kObservedOddsColumn, row, "");
  }
  view_.ClearResults();
}

KenoEngine::RunEnd KenoEngine::Play(const PlayOptions& options) {
  struct SettingsScope {
    std::optional<GameSettings>& settings;
    std::optional<GameSettings> outer;
    ~SettingsScope() { settings = outer; }
  } scope{runSettings_, runSettings_};
  runSettings_ = GameSettings{Magnitude(options.GamesPerSet), options.RandomFill};
  return PlayGames(options.Games);
}

std::string KenoEngine::TakeOverPayTable(const PayoutTable& payouts, const PayVariants& variants,
                                         std::string_view editorText) {
  std::string problem = SetPayVariants(variants);
  if (!problem.empty()) return problem;
  for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
    for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) state_.PayTable[s][k].Payout = payouts[s][k];
  }
  ShowPayTableText(editorText);
  return {};
}

void KenoEngine::TakeOverPayTable(const PayoutTable& payouts, std::string_view editorText) {
  TakeOverPayTable(payouts, PayVariants{}, editorText);
}

void KenoEngine::RememberPayTableFile(const std::string& path, bool missesRecords) {
  state_.PayoutFileName = path;
  state_.PayoutFileMissesRecords = missesRecords;
  view_.SetLabelText(ViewLabel::FileLbl, std::filesystem::path(path).filename().string());
}

std::string KenoEngine::SetPayVariants(const PayVariants& variants) {
  std::string problem =
      VariantProblem(variants, state_.PoolSize, state_.DrawSize, state_.SpotCount);
  if (problem.empty()) state_.Variants = variants;
  return problem;
}

void KenoEngine::AddStatistics(const GameState& other) {
  state_.GamesPlayed += other.GamesPlayed;
  for (std::int32_t k = 0; k <= kMaxSpotCount; ++k) state_.CatchCounts[k] += other.CatchCounts[k];
  state_.TotalPayout += other.TotalPayout;
  state_.TotalWagered += other.TotalWagered;
  state_.VariantCounts.Add(other.VariantCounts);
}

void KenoEngine::ContinueFrom(const GameState& other) {
  state_ = other;
  ClearStatistics();
}

// --- Start-up ----------------------------------------------------------------

void KenoEngine::FormActivate() { StartUp(); }

void KenoEngine::StartUp() {
  if (activated_) return;
  activated_ = true;
  state_.PoolSize = 80;
  state_.DrawSize = 20;
  if (clockSeeding_) {
    clockSeed_ = ClockSeedValue();
    random_->Seed(*clockSeed_);
  }
  openDialogFolder_ = view_.ProgramFolder();
  view_.ShowPage(Page::Introduction);
  const GridCells header = PayoutGridHeader();
  for (std::size_t col = 0; col < header.size(); ++col) {
    view_.SetPayoutGridCell(static_cast<std::int32_t>(col), 0, header[col]);
  }
  ClearRunStatistics(state_);
  view_.BringStopButtonToFront();
  state_.SpotCount = 0;
  PDSClick();
}

// --- Setup step ----------------------------------------------------------------

void KenoEngine::PDSClick() {
  if (settingBox_) return;
  if (rebuilding_) {
    setupPending_ = true;
    return;
  }
  do {
    setupPending_ = false;
    RunSetupStep();
  } while (setupPending_);
}

void KenoEngine::RunSetupStep() {
  if (!SetupBoxesReady()) return;
  if (TakeOverSetup()) RebuildPayTable();
  FillPayoutGrid();
  ClearSelection();
  ClearBtnClick();
  for (std::int32_t q = 1; q <= state_.PoolSize; ++q) state_.Numbers[q] = q;
  // The latest game is gone with the buffer; its catches may exceed a
  // lowered spot or draw count.
  state_.HitCount = 0;
}

// A box that is empty, or holds a number outside its range while the user
// types, leaves the setup as it is until the box holds a usable value.
bool KenoEngine::SetupBoxesReady() {
  for (const SpinBox box : {SpinBox::PoolEdit, SpinBox::DrawEdit, SpinBox::SpotEdit}) {
    if (view_.SpinBoxText(box).empty()) return false;
    const std::int32_t value = view_.SpinBoxValue(box);
    if (RangeOf(box).Clamp(value) != value) return false;
  }
  return true;
}

// The box's value within its range: setting another box may run a nested
// setup step, after which this box is read afresh.
std::int32_t KenoEngine::BoxValue(SpinBox box) {
  return RangeOf(box).Clamp(view_.SpinBoxValue(box));
}

// Within the setup step, which goes on with the lowered value.
void KenoEngine::LowerBoxTo(SpinBox box, std::int32_t limit) {
  if (BoxValue(box) > limit) ShowInBox(box, limit);
}

// Shows value in the box; true when its text changed.
bool KenoEngine::ShowInBox(SpinBox box, std::int32_t value) {
  const std::string before = view_.SpinBoxText(box);
  settingBox_ = true;
  struct EndSetting {
    bool& flag;
    ~EndSetting() { flag = false; }
  } endSetting{settingBox_};
  view_.SetSpinBoxValue(box, value);
  return view_.SpinBoxText(box) != before;
}

// A changed pool, draw or spot box runs the setup step, as its change event does.
void KenoEngine::SetBoxAndSetUp(SpinBox box, std::int32_t value, bool& setUp) {
  if (!ShowInBox(box, value) || box == SpinBox::GamesPerSpots) return;
  PDSClick();
  setUp = true;
}

void KenoEngine::ShowPayTableText(std::string_view text) {
  view_.ClearPayTableEditor();
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    view_.AppendPayTableLine(std::string(text.substr(at, end - at)));
    at = end + 1;
  }
  PayoutfileChange();
}

// Takes the box values over; true when pool, draw or spots changed.
bool KenoEngine::TakeOverSetup() {
  bool changed = false;
  if (BoxValue(SpinBox::PoolEdit) != state_.PoolSize) {
    state_.PoolSize = BoxValue(SpinBox::PoolEdit);
    changed = true;
  }
  // Also catches a draw box raised above an unchanged pool: the draw never
  // exceeds the pool.
  LowerBoxTo(SpinBox::DrawEdit, state_.PoolSize);
  const std::int32_t draw = std::min(BoxValue(SpinBox::DrawEdit), state_.PoolSize);
  if (draw != state_.DrawSize) {
    state_.DrawSize = draw;
    changed = true;
    LowerBoxTo(SpinBox::SpotEdit, state_.DrawSize);
  }
  if (BoxValue(SpinBox::SpotEdit) != state_.SpotCount) {
    state_.SpotCount = BoxValue(SpinBox::SpotEdit);
    changed = true;
  }
  return changed;
}

void KenoEngine::RebuildPayTable() {
  rebuilding_ = true;
  struct EndRebuild {
    bool& flag;
    ~EndRebuild() { flag = false; }
  } endRebuild{rebuilding_};
  view_.ClearPayTableEditor();
  state_.Variants = {};
  for (std::int32_t s = 0; s <= state_.SpotCount; ++s) {
    const Odds::Distribution distribution = odds_.CatchDistribution(state_.PoolSize, state_.DrawSize, s);
    for (std::int32_t k = 0; k <= s; ++k) {
      PayEntry& entry = state_.PayTable[s][k];
      entry.Probability = distribution[static_cast<std::size_t>(k)];
      entry.Payout = BreakEvenPayout(entry.Probability, s);
      view_.AppendPayTableLine(FormatInteger(s) + "  " + FormatInteger(k) + "  " +
                               FormatPayTableMoney(entry.Payout));
    }
  }
  PayoutfileChange();
}

void KenoEngine::SetPayoutGridRowCount(std::int32_t rows) {
  gridRowCount_ = rows;
  view_.SetPayoutGridRowCount(rows);
}

void KenoEngine::FillPayoutGrid() {
  const ResultsReport report = BuildResultsReport(state_, format_);
  const std::int32_t spots = report.Spots;
  SetPayoutGridRowCount(spots + 3);
  view_.SetLabelText(ViewLabel::PayoutTableLbl, PayoutTableLabel(spots));
  for (std::int32_t k = 0; k <= spots; ++k) WriteSetupCells(view_, k + 1, GridRowCells(report, k));
  WriteSetupCells(view_, spots + 2, GridTotalCells(report));
}

// The presets change only the boxes that differ, each change a setup step.
void KenoEngine::KenoSetupBtnClick() {
  bool setUp = false;
  SetBoxAndSetUp(SpinBox::PoolEdit, 80, setUp);
  SetBoxAndSetUp(SpinBox::DrawEdit, 20, setUp);
  SetBoxAndSetUp(SpinBox::SpotEdit, 10, setUp);
}

void KenoEngine::LotomaniaSetupBtnClick() {
  bool setUp = false;
  SetBoxAndSetUp(SpinBox::PoolEdit, 100, setUp);
  SetBoxAndSetUp(SpinBox::DrawEdit, 50, setUp);
  SetBoxAndSetUp(SpinBox::SpotEdit, 20, setUp);
}

void KenoEngine::PayoutfileChange() { state_.PayTableChanged = true; }

void KenoEngine::PayTableSheetEnter() { state_.PayTableChanged = false; }

void KenoEngine::PayTableSheetExit() {
  if (state_.PayTableChanged) PDSClick();
}

// --- Odds ----------------------------------------------------------------------

// --- Games ---------------------------------------------------------------------

// The generator works on a local copy of the source in both shuffles, so
// that its state stays in registers while the array is written.
void KenoEngine::ShuffleNumbers(std::int32_t n, std::int32_t (&numbers)[kMaxPoolSize + 1]) {
  quindo::RandomSource random = *random_;
  std::int32_t* const first = numbers + 1;
  for (std::uint32_t i = n > 0 ? static_cast<std::uint32_t>(n) : 0; i >= 1; --i) {
    std::swap(first[i - 1], first[random.Below(i)]);
  }
  *random_ = random;
}

std::int64_t KenoEngine::GamesForItem(std::int32_t index) {
  const auto items = static_cast<std::int32_t>(kGamesToPlayItems.size());
  return kGamesToPlayItems[static_cast<std::size_t>(std::clamp(index, 0, items - 1))].Games;
}

KenoEngine::GameSettings KenoEngine::ReadGameSettings() {
  if (runSettings_) return *runSettings_;
  return {Magnitude(view_.SpinBoxValue(SpinBox::GamesPerSpots)), view_.RandomFillChecked()};
}

void KenoEngine::PlayOneGame(std::int64_t gameIndex) {
  const GameSettings settings = ReadGameSettings();
  const std::optional<VariantGames> variants = VariantGamesOf(state_);
  PlayGame(gameIndex, settings, NextBlockStart(gameIndex - 1, settings) == gameIndex,
           variants ? &*variants : nullptr);
}

// The first block start after game `after`: games 1, G + 1, 2G + 1, ... of
// the run; with G = 0 only game 1 (0 stands for none).
std::int64_t KenoEngine::NextBlockStart(std::int64_t after, const GameSettings& settings) {
  if (after < 1) return 1;
  if (settings.BlockSize == 0) return 0;
  return (after + settings.BlockSize - 1) / settings.BlockSize * settings.BlockSize + 1;
}

void KenoEngine::StartBlock(std::int64_t gameIndex, const GameSettings& settings) {
  if (gameIndex > 1) ClearSelection();
  if (state_.SelectedCount < state_.SpotCount && settings.RandomFill) FillSpotsRandomly();
}

bool KenoEngine::SpotsReady() {
  if (state_.SelectedCount >= state_.SpotCount) return true;
  // A run's time ends here: the time the message is open is not the run's.
  missingSpotsAt_ = view_.PerformanceCounter();
  view_.ShowMessage(Tr(QT_TRANSLATE_N_NOOP("Game", "Select %1 numbers first"), "Select %1 number first",
                       state_.SpotCount, {FormatInteger(state_.SpotCount)}));
  return false;
}

// NextBlockStart(start) for a block start, without its division.
std::int64_t KenoEngine::BlockStartAfterStart(std::int64_t start, const GameSettings& settings) {
  if (settings.BlockSize == 0 || settings.BlockSize > std::numeric_limits<std::int64_t>::max() - start) {
    return 0;
  }
  return start + settings.BlockSize;
}

bool KenoEngine::PlayGame(std::int64_t gameIndex, const GameSettings& settings, bool blockStart,
                          const VariantGames* variants) {
  if (blockStart) StartBlock(gameIndex, settings);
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
  if (gameIndex <= kReportedGames) {
    ReportGame(prize, seen ? variants->ReportLines(*seen, format_) : std::vector<std::string>{});
  }
  return true;
}

std::int64_t KenoEngine::PlayBatch(std::int64_t first, std::int64_t last,
                                   const GameSettings& settings, std::int64_t& blockStart,
                                   BatchRandom& random, UnseenVariants* variants) {
  const auto count = static_cast<std::size_t>(last - first + 1);
  // Whole groups: the games after the stretch's last pad the last group.
  constexpr std::size_t kCapacity = kStretchGames + kBatchGroup - 1;
  NumberMask spots[kCapacity];
  NumberMask spotsNow = MaskOfSpots(state_);
  std::size_t ready = 0;
  while (ready < count) {
    const std::int64_t game = first + static_cast<std::int64_t>(ready);
    if (game == blockStart) {
      blockStart = BlockStartAfterStart(game, settings);
      StartBlock(game, settings);
      spotsNow = MaskOfSpots(state_);
    }
    if (!SpotsReady()) break;
    // The spots stay until the next block start (0: none).
    const std::size_t until =
        blockStart == 0 ? count : std::min(count, static_cast<std::size_t>(blockStart - first));
    std::fill(spots + ready, spots + until, spotsNow);
    ready = until;
  }
  if (ready == 0) return 0;
  const std::size_t groups = (ready + kBatchGroup - 1) / kBatchGroup;
  std::fill(spots + ready, spots + groups * kBatchGroup, spotsNow);
  NumberMask drawn[kCapacity];
  std::uint8_t catches[kCapacity];
  PlayBatchGroups(random, state_.PoolSize, state_.DrawSize, groups, spots, drawn, catches);
  std::int64_t counts[kMaxSpotCount + 1] = {};
  for (std::size_t g = 0; g < ready; ++g) ++counts[catches[g]];
  for (std::int32_t k = 0; k <= state_.SpotCount; ++k) state_.CatchCounts[k] += counts[k];
  state_.GamesPlayed += static_cast<std::int64_t>(ready);
  if (variants == nullptr) {
    state_.TotalPayout += PayoutOfCounts(counts);
    state_.TotalWagered += static_cast<extended>(ready);
  } else {
    state_.TotalPayout += PrizesOfUnseenGames(*variants, catches, ready);
    state_.TotalWagered += static_cast<extended>(ready) * variants->Games.Cost();
  }
  ShowLatestDraw(drawn[ready - 1], catches[ready - 1]);
  return static_cast<std::int64_t>(ready);
}

extended KenoEngine::PayoutOfCounts(const std::int64_t (&counts)[kMaxSpotCount + 1]) const {
  extended payout = 0;
  for (std::int32_t k = 0; k <= state_.SpotCount; ++k) {
    payout += static_cast<extended>(counts[k]) * state_.PayTable[state_.SpotCount][k].Payout;
  }
  return payout;
}

extended KenoEngine::PrizesOfUnseenGames(UnseenVariants& variants,
                                         const std::uint8_t* catches, std::size_t games) {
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
void KenoEngine::ShowLatestDraw(const NumberMask& drawn, std::int32_t catches) {
  std::int32_t* front = state_.Numbers + 1;
  std::int32_t* back = front + state_.DrawSize;
  for (std::int32_t n = 1; n <= state_.PoolSize; ++n) {
    const bool isDrawn = drawn.Has(n);
    state_.Drawn[n] = isDrawn;
    *(isDrawn ? front++ : back++) = n;
  }
  state_.HitCount = catches;
}

void KenoEngine::AddSpot(std::int32_t number) {
  state_.Selected[number] = true;
  ++state_.SelectedCount;
  state_.SpotList[state_.SelectedCount] = number;
}

// The missing spots, in the order of a shuffle of the pool, after the chosen
// ones. The shuffle is a forward Fisher-Yates that stops once the spots are
// complete: the numbers it has placed are a uniformly random ordered sample,
// as the first ones of a full shuffle are. The count stays in a register
// while the arrays are written.
void KenoEngine::FillSpotsRandomly() {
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

void KenoEngine::ReportGame(extended payout, const std::vector<std::string>& variantLines) {
  std::string selected;
  std::string caught;
  for (std::int32_t i = 1; i <= state_.SpotCount; ++i) {
    const std::int32_t spot = state_.SpotList[i];
    AppendListItem(selected, ",", spot);
    if (state_.Drawn[spot]) AppendListItem(caught, ",", spot);
  }
  std::string drawn;
  for (std::int32_t i = 1; i <= state_.DrawSize; ++i) AppendListItem(drawn, ", ", state_.Numbers[i]);
  view_.AppendResultLine("------------");
  view_.AppendResultLine(Tr(QT_TRANSLATE_NOOP("Game", "Game #%1"), {FormatInteger(state_.GamesPlayed)}));
  view_.AppendResultLine(Tr(QT_TRANSLATE_NOOP("Game", "You selected: %1"), {selected}));
  view_.AppendResultLine(Tr(QT_TRANSLATE_NOOP("Game", "Drawn numbers: %1"), {drawn}));
  view_.AppendResultLine(Tr(QT_TRANSLATE_NOOP("Game", "%1 hit(s): %2"), {FormatInteger(state_.HitCount), caught}));
  for (const std::string& line : variantLines) view_.AppendResultLine(line);
  view_.AppendResultLine(Tr(QT_TRANSLATE_NOOP("Game", "Payout: %1"), {FormatMoney(payout, format_)}));
  view_.AppendResultLine(TotalPayoutLine());
}

// --- Batch play ------------------------------------------------------------------

void KenoEngine::PlayBtnClick() { PlayGames(GamesForItem(view_.GamesToPlayIndex())); }

KenoEngine::RunScope::RunScope(KenoEngine& engine, std::int64_t length, bool sessions)
    : engine_(engine) {
  if (++engine.runDepth_ > 1) return;
  engine.runLength_ = length;
  engine.sessionRun_ = sessions;
  engine.sessionsFinished_ = 0;
  engine.runStartGames_ = engine.state_.GamesPlayed;
  engine.view_.RunStateChanged(true);
}

KenoEngine::RunScope::~RunScope() {
  engine_.view_.SetBusyCursor(false);
  engine_.view_.SetStopButtonVisible(false);
  if (--engine_.runDepth_ > 0) return;
  engine_.runLength_ = 0;
  engine_.sessionRun_ = false;
  engine_.view_.RunStateChanged(false);
}

std::int64_t KenoEngine::RunProgress() const {
  if (!RunInProgress()) return 0;
  return sessionRun_ ? sessionsFinished_ : state_.GamesPlayed - runStartGames_;
}

KenoEngine::RunEnd KenoEngine::PlayGames(std::int64_t n) {
  const RunScope scope(*this, n, false);
  view_.SetBusyCursor(true);
  view_.SetStopButtonVisible(true);
  view_.ShowPage(Page::Results);
  view_.ClearResults();
  state_.StopRequested = 0;
  for (int line = 0; line < 3; ++line) view_.AppendResultLine("");
  const std::int64_t frequency = view_.PerformanceFrequency();
  const std::int64_t start = view_.PerformanceCounter();
  const std::int64_t pointTicks = std::max<std::int64_t>(frequency / kPointsPerSecond, 1);
  std::int64_t lastPoint = start;
  // The settings change only when events run: at progress points.
  GameSettings settings = ReadGameSettings();
  std::int64_t blockStart = 1;
  std::int64_t played = 0;
  bool statusShown = false;
  RunEnd end = RunEnd::Completed;
  // The variants' games, and the batch kernel's streams, taken from the
  // random source at the run's first batch game: for the variants' draws in
  // the batch a stream of their own, so that a plain run takes the same
  // values as ever.
  const std::optional<VariantGames> variants = VariantGamesOf(state_);
  std::optional<BatchRandom> batchRandom;
  std::optional<UnseenVariants> unseenVariants;
  for (std::int64_t gameIndex = 1; gameIndex <= n; gameIndex = played + 1) {
    std::int64_t last = gameIndex;
    if (gameIndex <= kReportedGames) {
      const bool isBlockStart = gameIndex == blockStart;
      if (isBlockStart) blockStart = NextBlockStart(gameIndex, settings);
      if (!PlayGame(gameIndex, settings, isBlockStart, variants ? &*variants : nullptr)) {
        end = RunEnd::MissingSpots;
        break;
      }
    } else {
      last = StretchEnd(gameIndex, n, state_.GamesPlayed);
      if (!batchRandom) {
        batchRandom.emplace(*random_);
        if (variants) unseenVariants.emplace(UnseenVariants{*variants, RandomSource(random_->Next())});
      }
      const std::int64_t batch = PlayBatch(gameIndex, last, settings, blockStart, *batchRandom,
                                           unseenVariants ? &*unseenVariants : nullptr);
      if (batch < last - gameIndex + 1) {
        if (batch > 0) statusShown = false;
        played = gameIndex - 1 + batch;
        end = RunEnd::MissingSpots;
        break;
      }
    }
    played = last;
    statusShown = false;
    const bool point = (state_.GamesPlayed & kProgressMask) == 0 || last == n ||
                       ((last & kClockCheckMask) == 0 &&
                        view_.PerformanceCounter() - lastPoint >= pointTicks);
    if (point) {
      WriteProgress(played, frequency, start);
      statusShown = true;
      view_.ProcessPendingEvents();
      // Measured after the events, so that slow events still leave time to play.
      lastPoint = view_.PerformanceCounter();
      settings = ReadGameSettings();
      blockStart = NextBlockStart(last, settings);
    }
    if (state_.StopRequested > 0) break;
  }
  // A Stop at the last game's progress point ends a completed run.
  if (end == RunEnd::Completed && played < n) end = RunEnd::Stopped;
  if (end == RunEnd::MissingSpots) {
    WriteProgress(played, frequency, start, missingSpotsAt_);
    view_.AppendResultLine(SkippedGamesLine(n - played));
  } else if (!statusShown && end != RunEnd::Completed) {
    WriteProgress(played, frequency, start);
  }
  WriteObservedOdds();
  // A run that played no game leaves the player's spots as they were.
  if (played > 0) ClearSelection();
  lastRunEnd_ = end;
  return end;
}

std::string KenoEngine::SkippedGamesLine(std::int64_t skipped) const {
  const std::string count = FormatNumber(static_cast<extended>(skipped), 0, format_);
  const std::string spots = FormatInteger(state_.SpotCount);
  return Tr(QT_TRANSLATE_N_NOOP("Game", "%1 games skipped: they needed %2 spots, and missing spots are not filled at random."),
            "%1 game skipped: it needed %2 spots, and missing spots are not filled at random.", skipped, {count, spots});
}

SessionRun KenoEngine::PlaySessions(const SessionSetup& setup, const SessionPlayOptions& options) {
  SessionRun run;
  run.Error = SessionSetupError(setup);
  if (run.Error.empty()) run.Error = SessionGameError(state_);
  if (run.Error.empty() && (options.Sessions < 1 || options.Sessions > kMaxSessions)) {
    run.Error = Tr(QT_TRANSLATE_NOOP("Game", "The sessions to simulate must be 1 to %1"),
                   {FormatNumber(static_cast<extended>(kMaxSessions), 0, FormatSettings::UsEnglish())});
  }
  if (run.Error.empty() && RunInProgress()) run.Error = Tr(QT_TRANSLATE_NOOP("Game", "Another run is in progress"));
  if (!run.Error.empty()) return run;
  const RunScope scope(*this, options.Sessions, true);
  view_.SetBusyCursor(true);
  view_.SetStopButtonVisible(true);
  state_.StopRequested = 0;
  std::optional<NumberMask> spots;
  if (!options.NewSpotsPerSession) {
    if (options.RandomFill) FillMissingSpots();
    if (!SpotsReady()) {
      run.End = RunEnd::MissingSpots;
      return run;
    }
    spots = MaskOfSpots(state_);
  }
  SessionPlayer player(state_, setup, spots, *random_);
  const std::int64_t frequency = view_.PerformanceFrequency();
  const std::int64_t pointTicks = std::max<std::int64_t>(frequency / kPointsPerSecond, 1);
  std::int64_t lastPoint = view_.PerformanceCounter();
  // Stretches of whole clock checks: a progress point falls at the end of one.
  std::int64_t games = 0;
  while (player.Sessions() < options.Sessions) {
    games += player.Play(kStretchGames, options.Sessions);
    sessionsFinished_ = player.Sessions();
    const bool point = (games & kProgressMask) == 0 || player.Sessions() == options.Sessions ||
                       view_.PerformanceCounter() - lastPoint >= pointTicks;
    if (point) {
      view_.ProcessPendingEvents();
      lastPoint = view_.PerformanceCounter();
    }
    if (state_.StopRequested > 0) break;
  }
  run.Tally = player.Tally();
  if (run.Tally.Sessions < options.Sessions) run.End = RunEnd::Stopped;
  return run;
}

void KenoEngine::FillMissingSpots() {
  if (state_.SelectedCount >= state_.SpotCount) return;
  FillSpotsRandomly();
  view_.RedrawSpotGrid();
}

std::string KenoEngine::TotalPayoutLine() const {
  return Tr(QT_TRANSLATE_NOOP("Game", "Tot payout:%1"), {FormatMoney(state_.TotalPayout, format_)});
}

void KenoEngine::WriteProgress(std::int64_t gameIndex, std::int64_t frequency, std::int64_t start,
                               std::optional<std::int64_t> end) {
  view_.SetResultLine(0, Tr(QT_TRANSLATE_N_NOOP("Game", "%1 Games played"), "%1 Game played", state_.GamesPlayed,
                            {FormatNumber(static_cast<extended>(state_.GamesPlayed), 0, format_)}));
  view_.SetResultLine(1, TotalPayoutLine());
  // At least one tick, so that a run faster than the counter shows a speed.
  const std::int64_t ticks = std::max<std::int64_t>(end.value_or(view_.PerformanceCounter()) - start, 1);
  const extended speed =
      static_cast<extended>(gameIndex) * static_cast<extended>(frequency) / static_cast<extended>(ticks);
  view_.SetResultLine(2, Tr(QT_TRANSLATE_NOOP("Game", "%1 games/second"), {FormatNumber(speed, 1, format_)}));
}

void KenoEngine::WriteRunResults(std::int64_t gamesThisRun, std::int64_t frequency,
                                 std::int64_t start) {
  WriteProgress(gamesThisRun, frequency, start);
  WriteObservedOdds();
}

void KenoEngine::WriteObservedOdds() {
  const ResultsReport report = BuildResultsReport(state_, format_);
  for (std::int32_t k = 0; k <= report.Spots; ++k) {
    view_.SetPayoutGridCell(kObservedOddsColumn, k + 1,
                            GridRowCells(report, k)[kObservedOddsColumn]);
  }
}

void KenoEngine::ClearBtnClick() { ClearStatistics(); }

void KenoEngine::StopBtnClick() { RequestStop(); }

// --- Spot board ------------------------------------------------------------------

SpotCell KenoEngine::SpotCellAt(std::int32_t col, std::int32_t row) const {
  const std::int32_t number = BoardCellNumber(col, row);
  if (number == 0 || number > state_.PoolSize) return {};
  return {number, state_.Selected[number]};
}

void KenoEngine::StringGrid1DrawCell(std::int32_t col, std::int32_t row, const CellRect& rect) {
  const SpotCell cell = SpotCellAt(col, row);
  view_.FillSpotCell(rect, cell.Selected ? kSelectedColour : kBoardColour, kOutlineColour);
  if (cell.Number != 0) {
    view_.WriteSpotCellText(rect, kTextOffset, kTextOffset, FormatInteger(cell.Number), cell.Selected);
  }
}

bool KenoEngine::StringGrid1SelectCell(std::int32_t col, std::int32_t row) {
  const std::int32_t number = BoardCellNumber(col, row);
  if (number != 0 && ToggleSpot(number) == SpotChange::Full) view_.Beep();
  return true;
}

// Drops number from the spot list; the later spots move up and keep their order.
void KenoEngine::RemoveSpot(std::int32_t number) {
  state_.Selected[number] = false;
  std::int32_t* first = state_.SpotList + 1;
  std::int32_t* last = first + state_.SelectedCount;
  std::int32_t* found = std::find(first, last, number);
  std::copy(found + 1, last, found);
  --state_.SelectedCount;
}

void KenoEngine::ClearSelection() {
  ClearFlags(state_.Selected);
  state_.SelectedCount = 0;
  view_.RedrawSpotGrid();
}

}  // namespace quindo
