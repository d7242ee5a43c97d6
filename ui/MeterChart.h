#pragma once

#include <QChartView>

#include "engine/Analysis.h"
#include "engine/Format.h"

class QLineSeries;
class QScatterSeries;
class QCategoryAxis;

// The return to player against a progressive jackpot's meter: the line of
// the return over the meters from 0 up, the line of 100% it crosses at the
// break-even meter, and a point at the pay table's meter.
namespace quindo::ui {

class MeterChart : public QChartView {
 public:
  explicit MeterChart(QWidget* parent = nullptr);

  // The jackpot's chart points, in percent; the axes' numbers written as
  // format writes them.
  void Show(const JackpotFigures& jackpot, const FormatSettings& format);

  const QLineSeries* Returns() const { return returns_; }
  const QLineSeries* BreakEven() const { return breakEven_; }
  const QScatterSeries* Current() const { return current_; }
  const QCategoryAxis* MeterAxis() const { return meterAxis_; }
  const QCategoryAxis* ReturnAxis() const { return returnAxis_; }

 private:
  QLineSeries* returns_;
  QLineSeries* breakEven_;
  QScatterSeries* current_;
  QCategoryAxis* meterAxis_;
  QCategoryAxis* returnAxis_;
};

}  // namespace quindo::ui
