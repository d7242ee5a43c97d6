#pragma once

#include <QChartView>
#include <vector>

#include "engine/Format.h"
#include "engine/Significance.h"

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QLogValueAxis;

// Bars per catch count of the exact probability of each catch and of the
// share of games that ended with it, on a logarithmic probability axis.
namespace quindo::ui {

class CatchChart : public QChartView {
 public:
  explicit CatchChart(QWidget* parent = nullptr);

  // Catch counts 0 .. spots; observed holds one share per catch count, or
  // nothing when no games were played. The axis starts a decade or more
  // below the smallest probability above 0; a probability of 0 (and a
  // missing share) takes the axis' start as its value, a bar of no height.
  // The probability axis' powers of ten are written as format writes numbers.
  void Show(const CatchDistribution& exact, int spots, const std::vector<extended>& observed,
            const FormatSettings& format);

  const QBarSet* Exact() const { return exact_; }
  const QBarSet* Observed() const { return observed_; }
  const QBarCategoryAxis* CatchAxis() const { return catchAxis_; }
  const QLogValueAxis* ProbabilityAxis() const { return probabilityAxis_; }
  const QCategoryAxis* ProbabilityLabels() const { return probabilityLabels_; }

 private:
  QBarSeries* series_;
  QBarSet* exact_ = nullptr;
  QBarSet* observed_ = nullptr;
  QBarCategoryAxis* catchAxis_;
  QLogValueAxis* probabilityAxis_;
  QCategoryAxis* probabilityLabels_ = nullptr;
};

}  // namespace quindo::ui
