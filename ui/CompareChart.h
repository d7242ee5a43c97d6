#pragma once

#include <QChartView>
#include <vector>

#include "engine/Comparison.h"
#include "engine/Format.h"

class QCategoryAxis;
class QScatterSeries;

// The Compare page's chart: the return of each row against its hit
// frequency, one series of marks per compared game, both in percent.
namespace quindo::ui {

class CompareChart : public QChartView {
 public:
  explicit CompareChart(QWidget* parent = nullptr);

  // A series per game of the comparison, named by its title, a mark per row.
  void Show(const Comparison& comparison, const FormatSettings& format);

  const std::vector<QScatterSeries*>& Series() const { return series_; }
  const QCategoryAxis* ReturnAxis() const { return returnAxis_; }
  const QCategoryAxis* HitAxis() const { return hitAxis_; }

 private:
  QCategoryAxis* returnAxis_;
  QCategoryAxis* hitAxis_;
  std::vector<QScatterSeries*> series_;
};

}  // namespace quindo::ui
