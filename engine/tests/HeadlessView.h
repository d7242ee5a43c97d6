#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/View.h"

namespace quindo {

// A view without a window, for the tests and the benchmarks (no program
// uses it: the command line drives the game itself). It keeps the state of its controls: the boxes start at
// their initial values, RandomFill checked, "Games to play" at its default
// item; ShowSpinBoxValue clamps. It never calls the engine: the engine runs
// its own setup steps. The editor keeps no lines (PayTableLines is empty);
// both file dialogs cancel; the counter is std::chrono::steady_clock in
// nanoseconds; the program folder is the current folder. Everything else
// does nothing.
class HeadlessView : public KenoView {
 public:
  void SetRandomFill(bool checked) { randomFill_ = checked; }
  void SetGamesToPlayIndex(std::int32_t index) { gamesIndex_ = index; }
  // Sets a box's text as if typed: no clamping.
  void TypeSpinBoxText(SpinBox box, std::string text);

  std::string SpinBoxText(SpinBox box) const override;
  std::int32_t SpinBoxValue(SpinBox box) const override;
  void ShowSpinBoxValue(SpinBox box, std::int32_t value) override;
  bool RandomFillChecked() const override { return randomFill_; }
  std::int32_t GamesToPlayIndex() const override { return gamesIndex_; }
  void SetPayoutGridRowCount(std::int32_t) override {}
  void SetPayoutGridCell(std::int32_t, std::int32_t, const std::string&) override {}
  void FillSpotCell(const CellRect&, Rgb, Rgb) override {}
  void WriteSpotCellText(const CellRect&, std::int32_t, std::int32_t, const std::string&,
                         bool) override {}
  void RedrawSpotGrid() override {}
  void SetLabelText(ViewLabel, const std::string&) override {}
  void ClearResults() override {}
  void AppendResultLine(const std::string&) override {}
  void SetResultLine(std::int32_t, const std::string&) override {}
  void ClearPayTableEditor() override {}
  void AppendPayTableLine(const std::string&) override {}
  std::vector<std::string> PayTableLines() const override { return {}; }
  void ShowPage(Page) override {}
  void SetStopButtonVisible(bool) override {}
  void BringStopButtonToFront() override {}
  void SetBusyCursor(bool) override {}
  void ShowMessage(const std::string&) override {}
  // Nobody answers: No.
  bool AskYesNo(const std::string&) override { return false; }
  void Beep() override {}
  std::optional<std::string> ChooseFileToOpen(const FileDialogOptions&) override { return {}; }
  std::optional<std::string> ChooseFileToSave(const FileDialogOptions&) override { return {}; }
  void ProcessPendingEvents() override {}
  std::int64_t PerformanceCounter() const override;
  std::int64_t PerformanceFrequency() const override { return 1'000'000'000; }
  std::string ProgramFolder() const override;
  bool OpenWebAddress(const std::string&) override { return false; }
  void RunStateChanged(bool) override {}

 private:
  static std::size_t Index(SpinBox box) { return static_cast<std::size_t>(box); }

  std::string boxText_[4] = {
      std::to_string(InitialValueOf(SpinBox::PoolEdit)),
      std::to_string(InitialValueOf(SpinBox::DrawEdit)),
      std::to_string(InitialValueOf(SpinBox::SpotEdit)),
      std::to_string(InitialValueOf(SpinBox::GamesPerSpots)),
  };
  bool randomFill_ = kRandomFillInitially;
  std::int32_t gamesIndex_ = kDefaultGamesToPlayItem;
};

}  // namespace quindo
