/*
 * Plots a curve, a level reference line and a single marker on two shared axes. The constructor
 * builds the chart, its series and its axes once; Show then replaces only points and labels, so it
 * can be called again for new figures. Show works out both axis ranges from the points before it
 * fills the series.
 */
#include "ui/MeterChart.h"

#include <QCoreApplication>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QCategoryAxis>
#include <algorithm>
#include <cmath>

#include "ui/ChartAxes.h"
#include "ui/Fonts.h"

namespace quindo::ui {

namespace {

constexpr qreal kPercent = 100;
constexpr int kMeterTicks = 5;

qreal Percent(extended fraction) { return static_cast<qreal>(fraction) * kPercent; }

// The return axis runs from 0 past both the highest return shown and 100%,
// in at most eight steps of a multiple of 20%.
struct ReturnScale {
  qreal Step;
  qreal Top;
};

ReturnScale ReturnScaleOf(const QList<QPointF>& points) {
  constexpr qreal kMaxSteps = 8;
  // Starting at 100 keeps the break-even line in view when all returns are lower or there are no
  // points.
  qreal highest = kPercent;
  for (const QPointF& p : points) highest = std::max(highest, p.y());
  // A highest return of 100 gives 100 / 160, rounded up to 1, so a step of 20; 250 gives 2 and a
  // step of 40.
  const qreal step = 20 * std::ceil(highest / (20 * kMaxSteps));
  // The 0.01 adds a step when the highest return falls right on one: 100 with a step of 20 gives a
  // top of 120, where the line would otherwise run along the chart's edge. 250 with a step of 40
  // gives 280.
  return {step, step * std::ceil(highest / step + 0.01)};
}

}  // namespace

MeterChart::MeterChart(QWidget* parent)
    : QChartView(parent),
      returns_(new QLineSeries),
      breakEven_(new QLineSeries),
      current_(new QScatterSeries),
      meterAxis_(new QCategoryAxis),
      returnAxis_(new QCategoryAxis) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(UiFont(Face::MsSansSerif, 11, false));

  returns_->setName(QCoreApplication::translate("Charts", "Return to player"));
  breakEven_->setName(QStringLiteral("100%"));
  QPen dashed = breakEven_->pen();
  dashed.setStyle(Qt::DashLine);
  breakEven_->setPen(dashed);
  current_->setName(QCoreApplication::translate("Charts", "This meter"));
  current_->setMarkerSize(9);
  // The chart owns the series from here on, as it does the axes once they are added.
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{returns_, breakEven_, current_}) {
    chart->addSeries(series);
  }

  const QFont labels = UiFont(Face::MsSansSerif, 11, false);
  meterAxis_->setTitleText(QCoreApplication::translate("Charts", "Jackpot meter (per bet)"));
  // A category axis otherwise centres a label within its range; on the value, it stands at its
  // tick as on a number axis.
  meterAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  meterAxis_->setLabelsFont(labels);
  chart->addAxis(meterAxis_, Qt::AlignBottom);
  returnAxis_->setTitleText(QCoreApplication::translate("Charts", "Return (%)"));
  returnAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  returnAxis_->setLabelsFont(labels);
  chart->addAxis(returnAxis_, Qt::AlignLeft);
  // Series and axes must both belong to the chart before they can be attached.
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(meterAxis_);
    series->attachAxis(returnAxis_);
  }

  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

void MeterChart::Show(const JackpotFigures& jackpot, const FormatSettings& format) {
  QList<QPointF> points;
  for (const MeterPoint& point : jackpot.Chart) {
    points.append({static_cast<qreal>(point.Meter), Percent(point.Return)});
  }
  // Takes the last point as the furthest, so the points must come in rising order of meter. At
  // least 1 keeps the axis from having no length.
  const qreal lastMeter = points.isEmpty() ? 1 : std::max<qreal>(points.constLast().x(), 1);
  LabelNumbers(meterAxis_, 0, lastMeter, NiceStep(lastMeter, kMeterTicks), format);
  const ReturnScale scale = ReturnScaleOf(points);
  LabelNumbers(returnAxis_, 0, scale.Top, scale.Step, format);
  returns_->replace(points);
  breakEven_->replace({{0, kPercent}, {lastMeter, kPercent}});
  // The return is computed for the meter itself, so the marker need not coincide with one of the
  // curve's points.
  current_->replace({{static_cast<qreal>(jackpot.Meter), Percent(ReturnAtMeter(jackpot, jackpot.Meter))}});
}

}  // namespace quindo::ui
