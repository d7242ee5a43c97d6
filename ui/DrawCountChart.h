#pragma once

#include <QChartView>

#include "engine/DrawTests.h"
#include "engine/Format.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

// Each number's count in a history of draws as a point, against the
// expected count and the 95% band of a fair draw; the numbers outside the
// band in a colour of their own.
namespace quindo::ui {

class DrawCountChart : public QChartView {
 public:
  explicit DrawCountChart(QWidget* parent = nullptr);

  // Numbers 1 .. Counts.size(); an empty test clears the chart.
  void Show(const FrequencyTest& test, const FormatSettings& format);

  const QScatterSeries* Inside() const { return inside_; }
  const QScatterSeries* Outside() const { return outside_; }
  const QLineSeries* BandLow() const { return bandLow_; }
  const QLineSeries* BandHigh() const { return bandHigh_; }

 private:
  QScatterSeries* inside_;
  QScatterSeries* outside_;
  QLineSeries* expected_;
  QLineSeries* bandLow_;
  QLineSeries* bandHigh_;
  QCategoryAxis* numberAxis_;
  QCategoryAxis* countAxis_;
};

}  // namespace quindo::ui
