#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/Comparison.h"
#include "engine/Format.h"
#include "ui/Form1Layout.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QThread;

namespace quindo {
class KenoEngine;
}

// The "Compare" page: which bet is best. The pay table files to compare
// (none: the break-even default tables of the Play page's pool and draw),
// compared on "Compare" with the session in the Sessions page's fields; a
// grid with a row per game and spot count, the best of each game first,
// notes on what is left out, the best of all, and a chart of the return
// against the hit frequency. The figures are the model's comparison
// (CompareTables), as quindo-cli compare prints them: all but the session
// figures at once, those as a thread has worked them out.
namespace quindo::ui {

class SessionsPage;
class CompareChart;

class ComparePage {
 public:
  // Builds the page's controls on sheet.
  ComparePage(QWidget* sheet, KenoEngine& engine, SessionsPage& sessions, const FormatSettings& format);
  // Stops the thread at work and waits for it.
  ~ComparePage();
  ComparePage(const ComparePage&) = delete;
  ComparePage& operator=(const ComparePage&) = delete;

  // "Add file...": asks for a pay table file and adds it to the list.
  void AddBtnClick();
  // Adds path to the files compared, once.
  void AddFile(const std::string& path);
  // "Remove": takes the selected file off the list.
  void RemoveBtnClick();
  // "Compare": reads the session and the files and shows their comparison;
  // files that cannot be compared, bad records and fields that hold no
  // session are said in one message, and the files left are compared. The
  // session figures of an earlier comparison still being worked out are
  // given up.
  void CompareBtnClick();
  // The session figures are being worked out.
  bool Working() const { return worker_ != nullptr; }

  const Comparison& Shown() const { return shown_; }
  const std::vector<std::string>& Files() const { return files_; }
  QListWidget* FileList() const { return fileList_; }
  QPushButton* AddBtn() const { return addBtn_; }
  QPushButton* RemoveBtn() const { return removeBtn_; }
  QPushButton* CompareBtn() const { return compareBtn_; }
  QTableWidget* Grid() const { return grid_; }
  QLabel* SessionLabel() const { return sessionLbl_; }
  QLabel* NotesLabel() const { return notesLbl_; }
  CompareChart* Chart() const { return chart_; }

 private:
  void ShowComparison();
  void StartWorker();
  void WorkerDone();
  void StopWorker();
  // Names and descriptions for the screen readers; the files' caption labels the list.
  void Describe(QLabel* filesLbl);

  KenoEngine& engine_;
  SessionsPage& sessions_;
  const FormatSettings format_;
  std::vector<std::string> files_;
  Comparison shown_;
  QListWidget* fileList_;
  QPushButton* addBtn_;
  QPushButton* removeBtn_;
  QPushButton* compareBtn_;
  QLabel* sessionLbl_;
  QTableWidget* grid_;
  QLabel* notesLbl_;
  CompareChart* chart_;
  QObject handlers_;
  // The thread at work on the session figures, the comparison it completes
  // and what stops it.
  std::unique_ptr<QThread> worker_;
  std::shared_ptr<Comparison> working_;
  std::shared_ptr<std::atomic<bool>> stop_;
  // Where the thread's end is told: gone with the page.
  QObject workerContext_;
};

}  // namespace quindo::ui
