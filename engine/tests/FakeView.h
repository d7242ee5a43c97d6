#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Library/Random.h"
#include "engine/GameState.h"
#include "engine/KenoEngine.h"
#include "engine/View.h"
#include "tests/Seed.h"

namespace quindo {

// A view that records what the engine asks of the window and behaves like
// its controls: boxes clamp, and a change the user makes (SetSpinBoxValue)
// runs PDSClick where one the engine shows does not, the
// editor's changes run PayoutfileChange, writes to payout grid rows that do
// not exist are dropped (and counted).
class FakeView : public KenoView {
 public:
  // Not owned. While it is null, box and editor changes are recorded but call nothing back.
  KenoEngine* Engine = nullptr;

  std::map<SpinBox, std::string> BoxText{{SpinBox::PoolEdit, "80"},
                                         {SpinBox::DrawEdit, "20"},
                                         {SpinBox::SpotEdit, "10"},
                                         {SpinBox::GamesPerSpots, "10"}};
  bool RandomFill = true;
  std::int32_t GamesIndex = 2;

  std::int32_t GridRows = 0;
  std::map<std::pair<std::int32_t, std::int32_t>, std::string> Grid;
  std::int32_t GridWritesOutside = 0;
  // Column 5 writes, in order: (row, text).
  std::vector<std::pair<std::int32_t, std::string>> ObsOddsWrites;

  // Text stays empty for a cell that was filled but never written on.
  struct CellDrawing {
    CellRect Rect;
    Rgb Fill;
    Rgb Outline;
    std::optional<std::string> Text;
    std::int32_t Dx = 0;
    std::int32_t Dy = 0;
    bool Bold = false;
  };
  std::vector<CellDrawing> Cells;
  std::int32_t BoardRedraws = 0;

  std::map<ViewLabel, std::string> Labels;
  std::vector<std::string> Results;
  std::int32_t StatusWrites = 0;
  std::vector<std::string> Editor;
  std::vector<Page> Pages;
  bool StopVisible = false;
  std::int32_t StopToFront = 0;
  bool Busy = false;
  std::vector<std::string> Messages;
  std::int32_t Beeps = 0;
  std::int32_t Pumps = 0;
  std::function<void()> OnPump;
  // Runs while a message is shown: a user who takes time to read it.
  std::function<void()> OnMessage;
  // Advances on every reading, as a clock does.
  mutable std::int64_t Counter = 0;
  std::int64_t CounterStep = 0;
  std::int64_t Frequency = 1000;
  std::vector<bool> RunStates;
  // Changes of the pool, draw and spot boxes, the user's and the engine's.
  std::int32_t SetupEvents = 0;

  // Stores the text unclamped and runs no event, so a test can leave "" or "x" in a box and must
  // call PDSClick itself for the engine to take it up.
  void Type(SpinBox box, std::string text) { BoxText[box] = std::move(text); }
  std::string Cell(std::int32_t col, std::int32_t row) const {
    const auto it = Grid.find({col, row});
    return it == Grid.end() ? std::string() : it->second;
  }

  std::string SpinBoxText(SpinBox box) const override { return BoxText.at(box); }
  std::int32_t SpinBoxValue(SpinBox box) const override {
    try {
      std::size_t used = 0;
      const int value = std::stoi(BoxText.at(box), &used);
      if (used == BoxText.at(box).size()) return value;
    } catch (const std::exception&) {
    }
    return RangeOf(box).Min;
  }
  // The user steps the box to value.
  void SetSpinBoxValue(SpinBox box, std::int32_t value) {
    if (!ShowValue(box, value)) return;
    if (box != SpinBox::GamesPerSpots && Engine != nullptr) Engine->PDSClick();
  }
  void ShowSpinBoxValue(SpinBox box, std::int32_t value) override { ShowValue(box, value); }
  bool RandomFillChecked() const override { return RandomFill; }
  std::int32_t GamesToPlayIndex() const override { return GamesIndex; }
  void SetPayoutGridRowCount(std::int32_t rows) override {
    GridRows = rows;
    std::erase_if(Grid, [rows](const auto& cell) { return cell.first.second >= rows; });
  }
  void SetPayoutGridCell(std::int32_t col, std::int32_t row, const std::string& text) override {
    if (row >= GridRows && row != 0) {
      ++GridWritesOutside;
      return;
    }
    if (col == 5) ObsOddsWrites.emplace_back(row, text);
    Grid[{col, row}] = text;
  }
  void FillSpotCell(const CellRect& rect, Rgb fill, Rgb outline) override {
    Cells.push_back({rect, fill, outline, std::nullopt});
  }
  void WriteSpotCellText(const CellRect&, std::int32_t dx, std::int32_t dy,
                         const std::string& text, bool bold) override {
    Cells.back().Text = text;
    Cells.back().Dx = dx;
    Cells.back().Dy = dy;
    Cells.back().Bold = bold;
  }
  void RedrawSpotGrid() override { ++BoardRedraws; }
  void SetLabelText(ViewLabel label, const std::string& text) override { Labels[label] = text; }
  void ClearResults() override { Results.clear(); }
  void AppendResultLine(const std::string& line) override { Results.push_back(line); }
  void SetResultLine(std::int32_t index, const std::string& line) override {
    ++StatusWrites;
    Results.at(static_cast<std::size_t>(index)) = line;
  }
  void ClearPayTableEditor() override {
    Editor.clear();
    if (Engine != nullptr) Engine->PayoutfileChange();
  }
  void AppendPayTableLine(const std::string& line) override {
    Editor.push_back(line);
    if (Engine != nullptr) Engine->PayoutfileChange();
  }
  std::vector<std::string> PayTableLines() const override { return Editor; }

  // True when the box's text changed; each change of a setup box counted.
  bool ShowValue(SpinBox box, std::int32_t value) {
    const std::string text = std::to_string(RangeOf(box).Clamp(value));
    if (text == BoxText[box]) return false;
    BoxText[box] = text;
    if (box != SpinBox::GamesPerSpots) ++SetupEvents;
    return true;
  }
  void ShowPage(Page page) override { Pages.push_back(page); }
  void SetStopButtonVisible(bool visible) override { StopVisible = visible; }
  void BringStopButtonToFront() override { ++StopToFront; }
  void SetBusyCursor(bool busy) override { Busy = busy; }
  void ShowMessage(const std::string& text) override {
    Messages.push_back(text);
    if (OnMessage) OnMessage();
  }
  bool AskYesNo(const std::string&) override { return false; }
  void Beep() override { ++Beeps; }
  std::optional<std::string> ChooseFileToOpen(const FileDialogOptions&) override { return {}; }
  std::optional<std::string> ChooseFileToSave(const FileDialogOptions&) override { return {}; }
  void ProcessPendingEvents() override {
    ++Pumps;
    if (OnPump) OnPump();
  }
  std::int64_t PerformanceCounter() const override { return Counter += CounterStep; }
  std::int64_t PerformanceFrequency() const override { return Frequency; }
  std::string ProgramFolder() const override { return "/opt/quindo"; }
  bool OpenWebAddress(const std::string&) override { return false; }
  void RunStateChanged(bool running) override { RunStates.push_back(running); }
};

// The seed of the random tests, fixed unless QUINDO_SEED replays another.
inline std::uint64_t TestSeed() { return test::TestSeed(20240611); }

// An engine on a fake view after the start-up step, seeded from TestSeed().
struct EngineFixture {
  // Declared before engine, as random is, because members are built in this order and engine's
  // constructor takes both.
  FakeView view;
  quindo::RandomSource random{TestSeed()};
  KenoEngine engine{view, FormatSettings::UsEnglish(), random};

  EngineFixture() {
    // Set before FormActivate, so box changes made during start-up already reach PDSClick.
    view.Engine = &engine;
    engine.SetClockSeeding(false);
    engine.FormActivate();
  }
  const GameState& state() const { return engine.State(); }
  void Select(std::initializer_list<std::int32_t> numbers) {
    for (const std::int32_t m : numbers) engine.ChooseSpot(m);
  }
  std::vector<std::int32_t> Spots() {
    // SpotList counts from 1: with two spots selected this copies entries 1 and 2, in list order.
    return {state().SpotList + 1, state().SpotList + 1 + state().SelectedCount};
  }
};

}  // namespace quindo
