#pragma once

#include <QElapsedTimer>
#include <QString>
#include <map>

#include "engine/View.h"
#include "ui/Form1Layout.h"

class QWidget;

// The engine's view implemented on the main window's Qt controls. Each
// operation is a plain request to a control; modal messages, file dialogs,
// the beep and opening an address go through the Desktop.
namespace quindo::ui {

class Desktop;
class IntSpinBox;

// What the window does around runs of games and rewrites of the results.
class RunObserver {
 public:
  virtual ~RunObserver() = default;
  virtual void RunStateChanged(bool running) = 0;
  // A run lets pending events through: its progress is worth showing.
  virtual void ProgressPoint() = 0;
  // The payout grid or the results log was rewritten.
  virtual void ResultsChanged() = 0;
};

class QtView : public KenoView {
 public:
  QtView(const Form1Controls& controls, QWidget& window, Desktop& desktop, RunObserver& observer);

  std::string SpinBoxText(SpinBox box) const override;
  std::int32_t SpinBoxValue(SpinBox box) const override;
  void ShowSpinBoxValue(SpinBox box, std::int32_t value) override;
  bool RandomFillChecked() const override;
  std::int32_t GamesToPlayIndex() const override;
  void SetPayoutGridRowCount(std::int32_t rows) override;
  void SetPayoutGridCell(std::int32_t col, std::int32_t row, const std::string& text) override;
  void FillSpotCell(const CellRect& rect, Rgb fill, Rgb outline) override;
  void WriteSpotCellText(const CellRect& rect, std::int32_t dx, std::int32_t dy,
                         const std::string& text, bool bold) override;
  void RedrawSpotGrid() override;
  void SetLabelText(ViewLabel label, const std::string& text) override;
  void ClearResults() override;
  void AppendResultLine(const std::string& line) override;
  void SetResultLine(std::int32_t index, const std::string& line) override;
  void ClearPayTableEditor() override;
  void AppendPayTableLine(const std::string& line) override;
  std::vector<std::string> PayTableLines() const override;
  void ShowPage(Page page) override;
  void SetStopButtonVisible(bool visible) override;
  void BringStopButtonToFront() override;
  void SetBusyCursor(bool busy) override;
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& question) override;
  void Beep() override;
  std::optional<std::string> ChooseFileToOpen(const FileDialogOptions& options) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogOptions& options) override;
  void ProcessPendingEvents() override;
  std::int64_t PerformanceCounter() const override;
  std::int64_t PerformanceFrequency() const override;
  std::string ProgramFolder() const override;
  bool OpenWebAddress(const std::string& address) override;
  void RunStateChanged(bool running) override;

  // The pay table editor's text changed: EditedLbl shows while it differs
  // from the text the engine wrote last.
  void PayTableTextChanged();

 private:

  IntSpinBox* Box(SpinBox box) const;
  void ShowRunProgress();

  // During a run the status lines and the spot board are redrawn at most
  // kShowsPerSecond times a second: progress points come far more often,
  // and laying out text at each would cost more than playing the games.
  static constexpr std::int64_t kShowsPerSecond = 25;

  const Form1Controls& controls_;
  QWidget& window_;
  Desktop& desktop_;
  // The pay table editor's text as the engine wrote it last, its lines
  // joined by "\n", and their number.
  QString shownPayTable_;
  int shownPayTableLines_ = 0;
  bool writingPayTable_ = false;
  RunObserver& observer_;
  QElapsedTimer clock_;
  bool busy_ = false;
  bool running_ = false;
  std::map<std::int32_t, QString> pendingLines_;
  bool spotGridPending_ = false;
  std::int64_t lastShown_ = 0;
};

}  // namespace quindo::ui
