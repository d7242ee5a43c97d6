/*
 * Draws a comparison as scatter marks, hit frequency across and return up, both in percent. The
 * constructor makes the chart and the two axes, which stay for the widget's life. Show throws away
 * the earlier series, builds one per game while it tracks the highest value on each axis, and then
 * fits and labels the axes to those values.
 */
#include "ui/CompareChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>

#include "engine/ComparisonText.h"
#include "ui/ChartAxes.h"
#include "ui/Fonts.h"

namespace quindo::ui {

namespace {

constexpr int kTicks = 5;
constexpr double kMarkSize = 9;

void StyleAxis(QCategoryAxis* axis, const QString& title) {
  axis->setTitleText(title);
  axis->setLabelsFont(UiFont(Face::MsSansSerif, 11, false));
  axis->setTitleFont(UiFont(Face::MsSansSerif, 11, true));
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
}

// The axis over 0 .. the highest value in percent, and a step beyond it.
void LabelPercent(QCategoryAxis* axis, double highest, const FormatSettings& format) {
  // For 95 the step is 20 and the axis ends at ceil(4.75) * 20 = 100. With nothing above 0 the
  // span counts as 1, the step is 0.2, and the axis still runs from 0 to 0.2 instead of being
  // empty.
  const double step = NiceStep(std::max(highest, 1.0), kTicks);
  const double high = std::max(step, std::ceil(highest / step) * step);
  LabelNumbers(axis, 0, high, step, format);
}

}  // namespace

CompareChart::CompareChart(QWidget* parent)
    : QChartView(parent), returnAxis_(new QCategoryAxis), hitAxis_(new QCategoryAxis) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 20, 4));
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(UiFont(Face::MsSansSerif, 11, false));
  StyleAxis(hitAxis_, QCoreApplication::translate("Charts", "Hit frequency (%)"));
  chart->addAxis(hitAxis_, Qt::AlignBottom);
  StyleAxis(returnAxis_, QCoreApplication::translate("Charts", "Return (%)"));
  chart->addAxis(returnAxis_, Qt::AlignLeft);
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

void CompareChart::Show(const Comparison& comparison, const FormatSettings& format) {
  QChart* chart = this->chart();
  for (QScatterSeries* series : series_) {
    // The chart gives up ownership of a series it removes, so the series is deleted here.
    chart->removeSeries(series);
    delete series;
  }
  series_.clear();
  double highestReturn = 0;
  double highestHit = 0;
  for (const ComparedGame& game : comparison.Games) {
    auto* series = new QScatterSeries;
    series->setName(QString::fromStdString(ComparedGameTitle(game)));
    series->setMarkerSize(kMarkSize);
    for (const ComparisonRow& row : game.Rows) {
      // The model holds shares: 0.25 becomes 25 percent.
      const double hit = 100 * static_cast<double>(row.Summary.HitFrequency);
      const double back = 100 * static_cast<double>(row.Summary.Return);
      series->append(hit, back);
      highestHit = std::max(highestHit, hit);
      highestReturn = std::max(highestReturn, back);
    }
    // A series must be in the chart before axes of that chart can be attached to it.
    chart->addSeries(series);
    series->attachAxis(hitAxis_);
    series->attachAxis(returnAxis_);
    series_.push_back(series);
  }
  // Only now are the highest values of all games known; the axes are shared by every series.
  LabelPercent(hitAxis_, highestHit, format);
  LabelPercent(returnAxis_, highestReturn, format);
}

}  // namespace quindo::ui
