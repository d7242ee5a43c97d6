#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "engine/Comparison.h"
#include "engine/Format.h"
#include "ui/Form1Layout.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace quindo {
class KenoEngine;
}

// The "Compare" page: which bet is best. The pay table files to compare
// (none: the break-even default tables of the Play page's pool and draw),
// compared on "Compare" with the session in the Sessions page's fields; a
// grid with a row per game and spot count, the best of each game first,
// notes on what is left out, the best of all, and a chart of the return
// against the hit frequency. The figures are the model's comparison
// (CompareTables), as quindo-cli compare prints them.
namespace quindo::ui {

class SessionsPage;
class CompareChart;

class ComparePage {
 public:
  // Builds the page's controls on sheet.
  ComparePage(QWidget* sheet, KenoEngine& engine, SessionsPage& sessions, const FormatSettings& format);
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
  // session are said in one message, and the files left are compared.
  void CompareBtnClick();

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
};

}  // namespace quindo::ui
