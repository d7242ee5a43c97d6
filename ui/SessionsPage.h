#pragma once

#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Session.h"
#include "engine/SessionSimulation.h"
#include "ui/Form1Layout.h"

namespace quindo {
class KenoEngine;
}

// The "Sessions" page: reads the session's setup from its fields, shows the
// exact figures of the session and, after a simulation, the observed ones
// beside them, the charts, and exports them. The exact figures follow the
// game: once the setup or the pay table changed they are worked out again
// for the session last analysed, as soon as the page is in view.
namespace quindo::ui {

class SessionsPage {
 public:
  SessionsPage(const Form1Controls& controls, KenoEngine& engine);

  // The session the fields hold, or why they hold none (one line).
  struct FieldsRead {
    std::optional<SessionSetup> Setup;
    std::string Error;
  };
  FieldsRead ReadFields() const;
  // Writes setup into the fields, money in the engine's format.
  void ShowSetup(const SessionSetup& setup);

  // "Analyse": the exact figures of the session in the fields; bad fields
  // give a message and change nothing.
  void Analyse();
  // "Simulate sessions": the exact figures of the session in the fields and
  // the sessions played beside them; bad fields give a message and change
  // nothing.
  void Simulate();
  // The grid or the pay table may have changed: checked once the handler at
  // work has returned.
  void RequestRefresh();
  // The page came into view.
  void Shown();

  const std::optional<SessionSetup>& Analysed() const { return analysed_; }
  const SessionAnalysis& Exact() const { return exact_; }
  // The sessions of the last simulation of Analysed(), none before one or
  // once the game or the session changed.
  const std::optional<SessionTally>& Tally() const { return tally_; }

 private:
  // What the exact figures depend on besides the session.
  struct GameKey {
    std::int32_t Pool = 0;
    std::int32_t Draw = 0;
    std::int32_t Spots = 0;
    std::vector<extended> Payouts;
    friend bool operator==(const GameKey&, const GameKey&) = default;
  };
  GameKey CurrentGame() const;
  bool InView() const;
  void CheckGame();
  // Takes the fields as the session analysed, or shows why not.
  bool TakeFields();
  void AnalyseNow();
  void ShowFigures();
  std::vector<std::pair<QString, QString>> FigureRows(const SessionFigures& figures) const;

  const Form1Controls& controls_;
  KenoEngine& engine_;
  std::optional<SessionSetup> analysed_;
  SessionAnalysis exact_;
  std::optional<SessionTally> tally_;
  GameKey game_;
  // The game changed since the exact figures were worked out.
  bool stale_ = true;
  QTimer refreshTimer_;
};

}  // namespace quindo::ui
