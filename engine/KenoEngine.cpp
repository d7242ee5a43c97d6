#include "engine/KenoEngine.h"

KenoEngine::KenoEngine(KenoView& view, FormatSettings format, quindo::RandomSource& random)
    : view_(view), format_(std::move(format)), random_(&random) {}

void KenoEngine::FormActivate() {}
void KenoEngine::PDSClick() {}
void KenoEngine::KenoSetupBtnClick() {}
void KenoEngine::LotomaniaSetupBtnClick() {}
void KenoEngine::PayoutfileChange() {}
void KenoEngine::PayTableSheetEnter() {}
void KenoEngine::PayTableSheetExit() {}
extended KenoEngine::Combinations(std::int32_t, std::int32_t) { return 1; }
extended KenoEngine::CatchProbability(std::int32_t, std::int32_t, extended& probability) {
  probability = 0;
  return 0;
}
void KenoEngine::ClearOddsCache() {}
void KenoEngine::ShuffleNumbers(std::int32_t, std::int32_t (&)[kMaxPoolSize + 1]) {}
void KenoEngine::PlayOneGame(std::int64_t) {}
void KenoEngine::PlayGames(std::int64_t) {}
std::int64_t KenoEngine::GamesForItem(std::int32_t) { return 0; }
void KenoEngine::PlayBtnClick() {}
void KenoEngine::ClearBtnClick() {}
void KenoEngine::StopBtnClick() {}
void KenoEngine::StringGrid1DrawCell(std::int32_t, std::int32_t, const CellRect&) {}
bool KenoEngine::StringGrid1SelectCell(std::int32_t, std::int32_t) { return true; }
void KenoEngine::ClearSelection() {}
