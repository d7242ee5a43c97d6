#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/PlayPage.h"

namespace quindo {

// The engine's view of the window: one plain request per user-interface
// operation the engine needs. No game logic lives behind these; the Qt
// window implements them with widgets, the tests with a recording fake, the
// command line on the console.

enum class ViewLabel { PayoutTableLbl, FileLbl };

// The pages of the window, in tab order.
enum class Page { Introduction, Play, Results, PayTable };

struct Rgb {
  std::uint8_t Red;
  std::uint8_t Green;
  std::uint8_t Blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A cell of the spot grid in the grid's pixel coordinates; Right and Bottom
// are exclusive.
struct CellRect {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Right;
  std::int32_t Bottom;
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct FileDialogOptions {
  // "Description|pattern|Description|pattern...", empty for no filter.
  std::string Filter;
  // Added to a typed name that has no extension ("pay" or ".pay").
  std::string DefaultExtension;
  // Folder the dialog opens in; empty for the dialog's own choice.
  std::string StartFolder;
  // Name proposed in the dialog; may be empty.
  std::string ProposedName;
};

class KenoView {
 public:
  virtual ~KenoView() = default;

  // --- Spin boxes ---
  // The box's text as the user sees it (may be empty while typing).
  virtual std::string SpinBoxText(SpinBox box) const = 0;
  // The integer the text holds; a text that is not a number gives the box's
  // minimum. While the user types the value may lie outside the range.
  virtual std::int32_t SpinBoxValue(SpinBox box) const = 0;
  // Clamps value to the box's range (when it has one) and shows it, without
  // the box's change event: the engine shows what the setup step took.
  virtual void ShowSpinBoxValue(SpinBox box, std::int32_t value) = 0;

  // --- Check box and radio group ---
  // The "Fill missing selected spots randomly" check box.
  virtual bool RandomFillChecked() const = 0;
  // Chosen item of "Games to play", 0 .. 7.
  virtual std::int32_t GamesToPlayIndex() const = 0;

  // --- Payout grid (6 columns, row 0 the header) ---
  virtual void SetPayoutGridRowCount(std::int32_t rows) = 0;
  // Empty text allowed. Writing a row the grid does not have does nothing.
  virtual void SetPayoutGridCell(std::int32_t col, std::int32_t row, const std::string& text) = 0;

  // --- Spot grid drawing, on request of the grid's draw-cell event ---
  // Fills rect with fill and outlines it with a 1-pixel line inside rect.
  virtual void FillSpotCell(const CellRect& rect, Rgb fill, Rgb outline) = 0;
  // Writes text in black with its top-left corner at (rect.Left + dx,
  // rect.Top + dy), bold or plain, in the grid's own font.
  virtual void WriteSpotCellText(const CellRect& rect, std::int32_t dx, std::int32_t dy,
                                 const std::string& text, bool bold) = 0;
  // Marks the whole spot grid for redrawing at the next paint.
  virtual void RedrawSpotGrid() = 0;

  virtual void SetLabelText(ViewLabel label, const std::string& text) = 0;

  // --- Results log ---
  virtual void ClearResults() = 0;
  virtual void AppendResultLine(const std::string& line) = 0;
  // Replaces line 0, 1 or 2 (the status block); the lines exist.
  virtual void SetResultLine(std::int32_t index, const std::string& line) = 0;

  // --- Pay table editor ---
  // The engine marks the pay table text changed itself when it writes the
  // editor; the window's text-change event (PayoutfileChange) may run too.
  virtual void ClearPayTableEditor() = 0;
  virtual void AppendPayTableLine(const std::string& line) = 0;
  virtual std::vector<std::string> PayTableLines() const = 0;

  virtual void ShowPage(Page page) = 0;

  // --- Stop button ---
  virtual void SetStopButtonVisible(bool visible) = 0;
  // Raises it above the controls it covers.
  virtual void BringStopButtonToFront() = 0;

  virtual void SetBusyCursor(bool busy) = 0;
  // Modal message with an OK button; returns when it is closed.
  virtual void ShowMessage(const std::string& text) = 0;
  // Modal question with Yes and No buttons, No the default; true for Yes.
  virtual bool AskYesNo(const std::string& question) = 0;
  // The standard system beep.
  virtual void Beep() = 0;

  // --- Files ---
  // The chosen full path, or nothing when the user cancels.
  virtual std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) = 0;

  // Lets the window system process pending user events, then returns.
  virtual void ProcessPendingEvents() = 0;

  // --- High-resolution counter ---
  virtual std::int64_t PerformanceCounter() const = 0;
  // Ticks per second, above 0.
  virtual std::int64_t PerformanceFrequency() const = 0;

  // Folder of the program's own executable.
  virtual std::string ProgramFolder() const = 0;
  // Opens address with the desktop's default handler; false where no
  // program took it (no browser or launcher).
  virtual bool OpenWebAddress(const std::string& address) = 0;

  // A run of games started (true) or the outermost run ended (false): the
  // window keeps the controls that change the setup, the selection or the
  // statistics, or start a run, disabled in between; Stop stays usable.
  virtual void RunStateChanged(bool running) = 0;
};

}  // namespace quindo
