#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Session.h"
#include "engine/SessionReport.h"
#include "engine/SessionSimulation.h"
#include "engine/Ticket.h"
#include "ui/Form1Layout.h"

class QThread;

namespace quindo {
class KenoEngine;
}

// The "Sessions" page: reads the session from its fields, shows the exact
// figures of the session and, after a simulation, the observed ones beside
// them, from the page's report (BuildSessionReport), draws the charts and
// exports the report. The exact figures follow the game: once the setup or
// the pay table changed they are worked out again for the session last
// analysed, as soon as the page is in view; a simulation of another game or
// session is dropped. While the fields hold another session the figures
// are greyed and a note names the session they are of.
namespace quindo::ui {

class SessionsPage {
 public:
  SessionsPage(const Form1Controls& controls, KenoEngine& engine);
  // Waits for exact figures being worked out.
  ~SessionsPage();
  SessionsPage(const SessionsPage&) = delete;
  SessionsPage& operator=(const SessionsPage&) = delete;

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
  // nothing. A simulation that Stop ended shows the sessions it finished.
  void Simulate();
  // "Find": the smallest bankroll whose exact risk of ruin is at most the
  // percentage of its field, for the bet and the games of theirs, written
  // into the bankroll field with its risk of ruin beside the button, and
  // analysed; bad fields, or no such bankroll, give a message and change
  // nothing.
  void FindBankroll();
  // "Export...": asks for a file and writes the report to it as CSV, once
  // the exact figures are known.
  void Export();
  // The grid or the pay table may have changed: checked once the handler at
  // work has returned.
  void RequestRefresh();
  // The page came into view: the exact figures are brought up to date.
  void Shown();
  // Waits until the exact figures wanted are worked out, and shows them.
  void Settle();
  // Exact figures are being worked out.
  bool Working() const { return worker_ != nullptr; }
  // "Export..." is on outside runs once the exact figures are known.
  void EnableExport();

  // The session the page shows, none before the first analysis.
  const std::optional<SessionSetup>& Analysed() const { return analysed_; }
  const SessionAnalysis& Exact() const { return exact_; }
  // The sessions of the last simulation of Analysed(), none before one.
  const std::optional<SessionTally>& Tally() const { return tally_; }
  const SessionReport& Report() const { return report_; }

 private:
  // What the exact figures depend on besides the session.
  struct GameKey {
    std::int32_t Pool = 0;
    std::int32_t Draw = 0;
    std::int32_t Spots = 0;
    std::vector<extended> Payouts;
    PayVariants Variants;
    // A ticket other than a straight bet, and its cost and prize law (each
    // prize, then its chance) where it fits.
    TicketBet Ticket;
    std::vector<extended> TicketLaw;
    friend bool operator==(const GameKey&, const GameKey&) = default;
  };
  // A session on a game.
  struct Subject {
    GameKey Game;
    SessionSetup Setup;
    bool operator==(const Subject& other) const;
  };
  GameKey CurrentGame() const;
  bool InView() const;
  void CheckGame();
  // Takes the fields as the session to show, or shows why not.
  bool TakeFields();
  // The exact figures of the analysed session on the current game: at once
  // where they are known, else once the thread has worked them out.
  void WantExact();
  void StartWorker();
  void WorkerDone();
  bool ExactCurrent() const;
  void ShowReport();
  // The fields hold the session the page shows.
  bool FieldsShowAnalysed() const;
  std::string OldInputsNote() const;
  // Greyed, with a note before the sentence, while the fields hold
  // another session than the one shown.
  void ShowTable();
  void ShowCharts();

  const Form1Controls& controls_;
  KenoEngine& engine_;
  std::optional<SessionSetup> analysed_;
  // The game last seen: a change drops the simulation.
  GameKey game_;
  // The exact figures and what they are of.
  SessionAnalysis exact_;
  std::optional<Subject> exactOf_;
  std::optional<SessionTally> tally_;
  // The sessions the simulation of tally_ was asked for.
  std::int64_t sessionsWanted_ = 0;
  SessionReport report_;
  // The thread at work, what it works out and where it puts it.
  std::unique_ptr<QThread> worker_;
  Subject working_;
  struct WorkerResult;
  std::shared_ptr<WorkerResult> workerResult_;
  // Where the thread's end is told: gone with the page, and with it any
  // news of a thread that ended as the page went.
  QObject workerContext_;
  // The file of the last export, proposed for the next one.
  std::string exportFile_;
  QTimer refreshTimer_;
};

}  // namespace quindo::ui
