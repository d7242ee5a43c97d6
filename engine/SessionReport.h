#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Library/Extended.h"
#include "engine/Format.h"
#include "engine/GameState.h"
#include "engine/Session.h"
#include "engine/SessionBankroll.h"
#include "engine/SessionSimulation.h"

// What the Sessions page shows: the exact figures of a session beside what
// simulated sessions showed, with intervals, the survival curve, the law of
// the final bankroll and whether the two agree, as figures and kinds. The
// window's table and charts, the command line's text, csv and json and the
// csv export all render this one record, each making its texts from it
// (engine/ReportSentences.h).
//
// The 95% intervals: Wilson's for the probabilities; for the two means the
// observed mean plus and minus 1.96 standard errors, from the larger of the
// exact standard deviation (where known) and the sample's (a prize too
// rare to turn up in most samples leaves the sample's far too small when
// it does not, and skews the mean beyond the exact one when it does), kept
// within what a session can end with (1 to all the games; a final bankroll
// from 0 to the bankroll plus the top prize's gain in every game); for
// the quantiles the order statistics whose binomial ranks
// hold the quantile (QuantileRanks), whatever the law. The standard
// deviation has none: rare large prizes decide it far beyond what a sample
// shows of them.
namespace quindo {

// The figures, in the order of the report's rows.
enum class SessionFigure {
  PRuin,
  PWinGoal,   // only with a win goal
  PStopLoss,  // only with a stop-loss
  ExpectedGames,
  PAhead,
  PEven,
  PBehind,
  ExpectedFinal,
  SdFinal,
  MedianFinal,
  Q05Final,
  Q95Final,
  PTopPrize,
  TopCatch,
};

enum class SessionFigureKind {
  Probability,  // written as the Results page writes probabilities ("%.8f")
  Games,        // "%.2n"
  Money,        // FormatMoney
  Catch,        // "%d"
};

struct SessionFigureRow {
  SessionFigure Figure = SessionFigure::PRuin;
  // The json key ("p_ruin").
  std::string Key;
  SessionFigureKind Kind = SessionFigureKind::Probability;
  // Plain values, probabilities as fractions and money in currency units;
  // missing where not known. Low and High bound the 95% interval.
  std::optional<extended> Exact;
  std::optional<extended> Observed;
  std::optional<extended> Low;
  std::optional<extended> High;
  // Part of the test of the simulation against the exact figures, and if
  // so whether the figure passed its own test.
  bool Tested = false;
  bool Agrees = true;
};

// One amount of the final bankroll's law, in cents.
struct FinalBankrollPoint {
  std::int64_t Cents = 0;
  // Missing where the exact law is not known.
  std::optional<extended> Exact;
  // The share of the sessions; missing without a simulation.
  std::optional<extended> Observed;
};

// The final bankroll's law for a chart: the amounts the exact law tells
// apart with a probability above 0 and the amounts sessions ended with, in
// ascending order; beyond AboveCents (where the exact law is known and
// holds mass above its last amount), the mass above it.
struct FinalBankrollChart {
  std::vector<FinalBankrollPoint> Points;
  std::optional<std::int64_t> AboveCents;
  extended ExactAbove = 0;
  std::optional<extended> ObservedAbove;
};

struct SessionReport {
  SessionSetup Setup;
  std::int32_t Pool = 0;
  std::int32_t Draw = 0;
  std::int32_t Spots = 0;
  std::int32_t TopCatch = 0;
  // Why the exact figures are not known; empty when they are.
  std::string ExactError;
  // Where they are: the bound on the probability they leave out
  // (SessionAnalysis::ErrorBound).
  std::optional<extended> ErrorBound;
  // The bankroll found for a chance of ruin, which Setup starts with; none
  // where the bankroll was given.
  std::optional<BankrollNeeded> Needed;
  // Sessions simulated; 0 without a simulation.
  std::int64_t Sessions = 0;
  // Sessions the simulation was asked for: more than Sessions where a Stop
  // ended it; 0 without a simulation.
  std::int64_t SessionsWanted = 0;
  // The figures in the order of SessionFigures, then the top prize's catch.
  std::vector<SessionFigureRow> Rows;
  // [t - 1]: still playing after game t; empty where not known.
  std::vector<extended> ExactSurvival;
  std::vector<extended> ObservedSurvival;
  FinalBankrollChart Final;
  // The test: every figure but the standard deviation and the top prize's
  // catch, each by a test of its own at the level FigureSignificance = 5% /
  // TestedFigures, so that when the exact figures hold all of them pass
  // with a probability of at least 95% (Bonferroni). A probability's test
  // is the two-sided exact binomial test; the other figures' the interval
  // at the confidence 1 - FigureSignificance.
  std::int32_t TestedFigures = 0;
  extended FigureSignificance = 0;
  bool Agrees = true;
  // The user's number format, which the window's and the command line's
  // texts of the report are written in.
  FormatSettings Format;

  // A Stop ended the simulation before the sessions asked for.
  bool Stopped() const { return SessionsWanted > Sessions; }
};

// simulated: the tally of the sessions of setup on this state, or none;
// sessionsWanted: the sessions the simulation was asked for, where a Stop
// may have ended it with fewer (0: as many as the tally holds).
SessionReport BuildSessionReport(const GameState& state, const SessionSetup& setup,
                                 const SessionAnalysis& exact, const SessionTally* simulated,
                                 const FormatSettings& format, std::int64_t sessionsWanted = 0);
// The same for any game on a pool of pool numbers drawing draw, given for
// setup's bet.
SessionReport BuildSessionReport(const SessionGame& game, std::int32_t pool, std::int32_t draw,
                                 const SessionSetup& setup, const SessionAnalysis& exact,
                                 const SessionTally* simulated, const FormatSettings& format,
                                 std::int64_t sessionsWanted = 0);

}  // namespace quindo
