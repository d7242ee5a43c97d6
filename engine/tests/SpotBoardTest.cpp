/*
 * Sends the engine cell clicks, cell draws and spot commands, then compares the chosen spots,
 * beeps, redraws and recorded cells of a fake view with expected values. Clicks come in as column
 * and row, while the commands take the number itself, and both must end in the same list. Lists
 * are compared in order of choice, so a reordering fails as well as a wrong number. Each test
 * builds its own fixture, so no selection carries over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/tests/FakeView.h"

namespace quindo {

namespace {

// The fill of a chosen cell; kLightGreen fills the others, blank cells included, and kSilver is
// the outline.
constexpr Rgb kLime{0, 255, 0};
constexpr Rgb kLightGreen{128, 255, 128};
constexpr Rgb kSilver{192, 192, 192};

// Clicks on numbers (row by row from 1 at the top left), then the spot list
// and the beeps they leave; ToggleSpot on the same numbers leaves the same
// list and answers Full where a click beeps, without a beep.
TEST(SpotBoard, Toggling) {
  // In the last limit case the first 11 meets ten chosen spots and beeps, the second 3 frees a
  // place, and the last 11 goes to the end: one beep in all.
  struct Case {
    const char* name;
    std::int32_t spots;
    std::vector<std::int32_t> clicks;
    std::vector<std::int32_t> list;
    std::int32_t beeps;
  } cases[] = {
      {"select in order of choice", 10, {30, 4, 17}, {30, 4, 17}, 0},
      {"two clicks on one cell", 10, {8, 8}, {}, 0},
      {"deselect keeps the others' order", 10, {5, 7, 9, 7}, {5, 9}, 0},
      {"select after a deselect appends", 10, {5, 7, 9, 7, 11}, {5, 9, 11}, 0},
      {"eleventh spot beeps", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
      {"deselect then select at the limit", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 3, 11},
       {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}, 1},
      {"no spots: every cell beeps", 0, {1, 50, 80}, {}, 3},
      {"outside the pool: ignored without a beep", 10, {80, 81, 95, 100}, {80}, 0},
  };
  for (const Case& c : cases) {
    EngineFixture f;
    // The click path takes its limit from the spin box. No SetUpGame runs here, so the cases
    // around 81 rely on the fixture starting with a pool of 80.
    f.view.SetSpinBoxValue(SpinBox::SpotEdit, c.spots);
    for (const std::int32_t m : c.clicks) {
      // With ten columns, number 17 is column 6, row 1. The answer is true even for a click that
      // beeps or is ignored.
      EXPECT_TRUE(f.engine.StringGrid1SelectCell((m - 1) % 10, (m - 1) / 10));
    }
    EXPECT_EQ(f.Spots(), c.list) << c.name;
    EXPECT_EQ(f.view.Beeps, c.beeps) << c.name;
    EXPECT_EQ(CheckInvariants(f.state()), "") << c.name;

    EngineFixture byNumber;
    byNumber.engine.SetUpGame(80, 20, c.spots);
    std::int32_t full = 0;
    for (const std::int32_t m : c.clicks) full += byNumber.engine.ToggleSpot(m) == SpotChange::Full;
    EXPECT_EQ(byNumber.Spots(), c.list) << c.name;
    EXPECT_EQ(full, c.beeps) << c.name;
    EXPECT_EQ(byNumber.view.Beeps, 0) << c.name;
  }
}

// The answers of the spot commands, on a game of 3 spots from a pool of 20.
TEST(SpotBoard, SpotCommandsSayWhatTheyDid) {
  EngineFixture f;
  f.engine.SetUpGame(20, 10, 3);
  using enum SpotChange;
  // The rows run in order on one engine: 5 comes and goes, then 20, 1 and 2 use up the three
  // spots, which is why 3 is answered Full.
  const struct {
    std::int32_t number;
    SpotChange change;
  } toggles[] = {{5, Added}, {5, Removed}, {0, OutsidePool}, {21, OutsidePool}, {-7, OutsidePool},
                 {101, OutsidePool}, {20, Added}, {1, Added}, {2, Added}, {3, Full}};
  // The board is redrawn exactly when a spot changed.
  for (const auto& t : toggles) {
    const std::int32_t redraws = f.view.BoardRedraws;
    EXPECT_EQ(f.engine.ToggleSpot(t.number), t.change) << t.number;
    // The difference is compared with 0 or 1, so redrawing twice for one change fails too.
    EXPECT_EQ(f.view.BoardRedraws - redraws, t.change == Added || t.change == Removed) << t.number;
  }
  EXPECT_EQ(f.Spots(), (std::vector<std::int32_t>{20, 1, 2}));

  // ChooseSpot keeps a spot chosen and refuses one more.
  EXPECT_TRUE(f.engine.ChooseSpot(1));
  // Refused because three spots are chosen; the same number is accepted after ClearSelection.
  EXPECT_FALSE(f.engine.ChooseSpot(3));
  EXPECT_FALSE(f.engine.ChooseSpot(21));
  EXPECT_EQ(f.Spots(), (std::vector<std::int32_t>{20, 1, 2}));
  f.engine.ClearSelection();
  EXPECT_TRUE(f.engine.ChooseSpot(3));
  EXPECT_EQ(f.Spots(), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(CheckInvariants(f.state()), "");
}

TEST(SpotBoard, CellsBeyondTheBoardAreIgnored) {
  EngineFixture f;
  f.engine.LotomaniaSetupBtnClick();
  // Column and row need separate bounds: row * 10 + col + 1 makes 11, a number on the board, of
  // (10, 0), and would overflow on the last pair.
  for (const auto& [col, row] : {std::pair{10, 0}, {-1, 0}, {0, 10}, {3, -2}, {2147483647, 2147483647}}) {
    EXPECT_TRUE(f.engine.StringGrid1SelectCell(col, row));
    f.engine.StringGrid1DrawCell(col, row, {0, 0, 24, 24});
  }
  EXPECT_EQ(f.state().SelectedCount, 0);
  EXPECT_EQ(f.view.Beeps, 0);
}

// What each cell shows, as the window's accessibility reads it, agrees with
// what it draws.
TEST(SpotBoard, CellsSayWhatTheyShow) {
  EngineFixture f;
  f.engine.SetUpGame(30, 10, 3);
  f.engine.ToggleSpot(12);
  const struct {
    std::int32_t col, row;
    SpotCell shown;
  } cells[] = {{1, 1, {12, true}}, {0, 0, {1, false}}, {9, 2, {30, false}}, {0, 3, {}},
               {9, 9, {}},         {10, 0, {}},        {-1, 0, {}},         {0, 2147483647, {}}};
  for (const auto& c : cells) {
    EXPECT_EQ(f.engine.SpotCellAt(c.col, c.row), c.shown) << c.col << ", " << c.row;
    // Drops the previous record, so that Cells[0] is this cell. Even a blank cell or one beyond
    // the board must record exactly one drawing.
    f.view.Cells.clear();
    f.engine.StringGrid1DrawCell(c.col, c.row, {0, 0, 24, 24});
    ASSERT_EQ(f.view.Cells.size(), 1u);
    // Number 0 stands for a cell without a number and must be drawn with no text, not with "0".
    const std::optional<std::string> text =
        c.shown.Number == 0 ? std::nullopt : std::optional(std::to_string(c.shown.Number));
    EXPECT_EQ(f.view.Cells[0].Text, text) << c.col << ", " << c.row;
    EXPECT_EQ(f.view.Cells[0].Fill, c.shown.Selected ? kLime : kLightGreen) << c.col << ", " << c.row;
  }
}

TEST(SpotBoard, Drawing) {
  EngineFixture f;
  f.Select({80});
  const CellRect rect{225, 175, 249, 199};
  f.engine.StringGrid1DrawCell(9, 7, rect);  // 80, selected
  f.engine.StringGrid1DrawCell(0, 0, rect);  // 1
  f.engine.StringGrid1DrawCell(0, 8, rect);  // 81, outside the pool
  ASSERT_EQ(f.view.Cells.size(), 3u);
  // A reference into Cells, so no cell may be drawn while it is in use: a growing vector could
  // move its elements.
  const auto& selected = f.view.Cells[0];
  EXPECT_EQ(selected.Rect, rect);
  EXPECT_EQ(selected.Fill, kLime);
  EXPECT_EQ(selected.Outline, kSilver);
  EXPECT_EQ(selected.Text, "80");
  EXPECT_TRUE(selected.Bold);
  EXPECT_EQ(selected.Dx, 5);
  EXPECT_EQ(selected.Dy, 5);
  EXPECT_EQ(f.view.Cells[1].Fill, kLightGreen);
  EXPECT_EQ(f.view.Cells[1].Text, "1");
  EXPECT_FALSE(f.view.Cells[1].Bold);
  EXPECT_EQ(f.view.Cells[2].Fill, kLightGreen);
  EXPECT_EQ(f.view.Cells[2].Text, std::nullopt);
}

TEST(SpotBoard, ClearSelectionEmptiesTheBoardAndRedrawsIt) {
  EngineFixture f;
  f.Select({1, 2, 3});
  // Read after Select, since choosing spots redraws the board as well.
  const std::int32_t redraws = f.view.BoardRedraws;
  f.engine.ClearSelection();
  EXPECT_EQ(f.view.BoardRedraws, redraws + 1);
  EXPECT_EQ(f.state().SelectedCount, 0);
  f.view.Cells.clear();
  for (std::int32_t row = 0; row < 10; ++row) {
    for (std::int32_t col = 0; col < 10; ++col) f.engine.StringGrid1DrawCell(col, row, {0, 0, 24, 24});
  }
  for (const auto& cell : f.view.Cells) EXPECT_EQ(cell.Fill, kLightGreen);
}

}  // namespace

}  // namespace quindo
