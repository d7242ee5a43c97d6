#pragma once

#include <QChartView>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Format.h"
#include "engine/SessionReport.h"

class QCategoryAxis;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;

// The Sessions page's charts: the law of the final bankroll, exact and
// simulated, and the survival curve of a session.
namespace quindo::ui {

// The probability that a session ends with a bankroll in From .. To cents
// (To exclusive), exactly and in the simulation; none where not known.
struct BankrollBar {
  std::int64_t FromCents = 0;
  std::int64_t ToCents = 0;
  std::optional<double> Exact;
  std::optional<double> Simulated;
};

// The report's law of the final bankroll up to its last amount told apart,
// as bars of equal width: an amount to a bar where there are at most
// maxBars amounts, else as many amounts to a bar as leave at most maxBars.
// A bar holds the probability of its amounts where the exact law is known,
// and their share of the sessions where sessions were simulated.
std::vector<BankrollBar> BankrollBars(const FinalBankrollChart& law, std::size_t maxBars);
// The mass the bars leave out, above the law's last amount: "More than
// $200.00: 0.04144180 exact, 0.04200000 simulated"; empty where none is.
std::string AboveText(const FinalBankrollChart& law, const FormatSettings& format);

// A bar per range of final bankrolls: the exact law drawn as the outline of
// the bars, the simulation as a mark at the middle of each bar. The probability
// axis is logarithmic when the bars span more than two decades, from a
// power of ten at least a decade below the least probability above 0 (and
// not below kLeastProbability, where the smallest bars are cut); a
// probability of 0 stands at the axis' start. The money axis is labelled in
// whole amounts of the currency, the probabilities as format writes numbers.
class BankrollChart : public QChartView {
 public:
  static constexpr double kLeastProbability = 1e-9;

  explicit BankrollChart(QWidget* parent = nullptr);

  void Show(const std::vector<BankrollBar>& bars, const FormatSettings& format);

  const QLineSeries* Exact() const { return exact_; }
  const QScatterSeries* Simulated() const { return simulated_; }
  // The probability axis in use: the logarithmic one or the linear one.
  bool Logarithmic() const;
  double ProbabilityFloor() const { return floor_; }
  const QCategoryAxis* MoneyAxis() const { return moneyAxis_; }

 private:
  QLineSeries* exact_;
  QScatterSeries* simulated_;
  QCategoryAxis* moneyAxis_;
  QLogValueAxis* logAxis_;
  // The labels of the logarithmic axis.
  QCategoryAxis* logLabels_ = nullptr;
  QCategoryAxis* linearAxis_;
  double floor_ = 0;
};

// A point of the survival curve: the probability that a session is still
// playing after game Game, exactly and in the simulation; none where not
// known.
struct SurvivalPoint {
  std::int64_t Game = 0;
  std::optional<double> Exact;
  std::optional<double> Simulated;
};

// The curves of the report at most maxPoints games each, evenly spread from
// game 0 (where every session is still playing) to the last game.
std::vector<SurvivalPoint> SurvivalPoints(const std::vector<extended>& exact,
                                          const std::vector<extended>& observed,
                                          std::size_t maxPoints);

// The exact and the simulated curve over the games of a session, the
// probability on a linear axis from 0 to 1.
class SurvivalChart : public QChartView {
 public:
  explicit SurvivalChart(QWidget* parent = nullptr);

  void Show(const std::vector<SurvivalPoint>& points, const FormatSettings& format);

  const QLineSeries* Exact() const { return exact_; }
  const QLineSeries* Simulated() const { return simulated_; }
  const QCategoryAxis* GamesAxis() const { return gamesAxis_; }
  const QCategoryAxis* ProbabilityAxis() const { return probabilityAxis_; }

 private:
  QLineSeries* exact_;
  QLineSeries* simulated_;
  QCategoryAxis* gamesAxis_;
  QCategoryAxis* probabilityAxis_;
};

}  // namespace quindo::ui
