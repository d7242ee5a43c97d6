#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawHistory.h"
#include "engine/DrawTests.h"
#include "engine/KenoGame.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QWidget;

namespace quindo {
class KenoEngine;
}

// The "Draws" page: opens a history of a lottery's real draws for the game
// of the Play page or of a preset, and shows its tests against a fair draw:
// a table of the numbers' counts, a chart of the counts against their 95%
// band, the verdict sentences and the catches of the Play page's selected
// spots in every draw against the exact catch law; "Export..." saves it all
// as CSV. The history follows the Play page: once its setup or its spots
// changed, the file is read or tested again when the page comes into view.
namespace quindo::ui {

class CatchChart;
class DrawCountChart;

class DrawsPage {
 public:
  DrawsPage(QWidget* sheet, KenoEngine& engine);
  DrawsPage(const DrawsPage&) = delete;
  DrawsPage& operator=(const DrawsPage&) = delete;

  // "Open...": asks for a history file and reads it.
  void Open();
  // Reads the history in path for the game chosen; a file that cannot be
  // read gives a message and changes nothing.
  void OpenFile(const std::string& path);
  // "Export...": asks for a file and writes the tests to it as CSV.
  void Export();
  // The page came into view: the history follows the Play page.
  void Shown();

  // The game the history is read for: the Play page's or the preset chosen.
  GameSetup Game() const;
  // The Play page's selected spots, when they lie in the game's pool.
  std::vector<std::int32_t> Ticket() const;

  const std::optional<DrawHistory>& History() const { return history_; }
  const std::optional<DrawAnalysis>& Analysis() const { return analysis_; }

  QComboBox* GameBox() const { return gameBox_; }
  QPushButton* OpenButton() const { return openBtn_; }
  QPushButton* ExportButton() const { return exportBtn_; }
  QLabel* FileLabel() const { return fileLbl_; }
  QLabel* SkippedLabel() const { return skippedLbl_; }
  QLabel* VerdictLabel() const { return verdictLbl_; }
  QTableWidget* Grid() const { return grid_; }
  DrawCountChart* CountChart() const { return countChart_; }
  CatchChart* TicketChart() const { return catchChart_; }

 private:
  void Build(QWidget* sheet);
  // What the figures shown depend on besides the file.
  struct Subject {
    GameSetup Game;
    std::vector<std::int32_t> Ticket;
    std::vector<extended> Payouts;
    friend bool operator==(const Subject&, const Subject&) = default;
  };
  Subject CurrentSubject() const;
  std::optional<TicketPayouts> Payouts(const Subject& subject) const;
  // Shows the tests of the history in path (read, unless it is given) for
  // the subject; a file that cannot be read, or a lack of memory, gives a
  // message and leaves what the page shows.
  void Take(const std::string& path, const Subject& subject, const DrawHistory* read);
  void ShowAnalysis();
  void ShowGrid();
  void ShowTicket();

  KenoEngine& engine_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
  QComboBox* gameBox_ = nullptr;
  QPushButton* openBtn_ = nullptr;
  QPushButton* exportBtn_ = nullptr;
  QLabel* fileLbl_ = nullptr;
  QLabel* skippedLbl_ = nullptr;
  QLabel* verdictLbl_ = nullptr;
  QTableWidget* grid_ = nullptr;
  DrawCountChart* countChart_ = nullptr;
  QLabel* catchLbl_ = nullptr;
  CatchChart* catchChart_ = nullptr;

  std::string path_;
  std::optional<DrawHistory> history_;
  std::optional<DrawAnalysis> analysis_;
  Subject shown_;
  // The file of the last export, proposed for the next one.
  std::string exportFile_;
  // Context of the page's connections.
  QObject handlers_;
};

}  // namespace quindo::ui
