/*
 * Turns a frequency test into a Qt chart: two scatter series for the counts inside and outside the
 * band, three horizontal lines and two labelled axes. The constructor creates all of these once
 * and hands them to the chart, which owns them; the members are plain pointers into it. Show then
 * only replaces points, labels and ranges, so it can run again for another test without adding
 * series.
 */
#include "ui/DrawCountChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <algorithm>

#include "ui/ChartAxes.h"
#include "ui/Fonts.h"

namespace quindo::ui {

namespace {

constexpr int kTicks = 5;
constexpr double kMarkerSize = 7;

// The chart owns the series from addSeries on. A series has to be on the chart before an axis can
// be attached to it.
template <typename Series>
Series* AddSeries(QChart* chart, const QString& name, const QColor& color) {
  auto* series = new Series;
  series->setName(name);
  series->setColor(color);
  chart->addSeries(series);
  return series;
}

// Labels sit at their value; a category axis would otherwise centre each one between two bounds.
QCategoryAxis* AddAxis(QChart* chart, Qt::Alignment alignment, const QString& title) {
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setTitleText(title);
  axis->setLabelsFont(UiFont(Face::MsSansSerif, 11, false));
  axis->setTitleFont(UiFont(Face::MsSansSerif, 11, true));
  chart->addAxis(axis, alignment);
  return axis;
}

void SetLine(QLineSeries* line, double from, double to, double value) {
  line->replace(QList<QPointF>{{from, value}, {to, value}});
}

}  // namespace

DrawCountChart::DrawCountChart(QWidget* parent) : QChartView(parent) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 20, 4));
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(UiFont(Face::MsSansSerif, 11, false));
  const QColor band(0x80, 0x80, 0x80);
  bandLow_ = AddSeries<QLineSeries>(chart, QCoreApplication::translate("Charts", "95% band of a fair draw"), band);
  bandHigh_ = AddSeries<QLineSeries>(chart, QString(), band);
  expected_ = AddSeries<QLineSeries>(chart, QCoreApplication::translate("Charts", "Expected count"), QColor(0x20, 0x60, 0x20));
  inside_ = AddSeries<QScatterSeries>(chart, QCoreApplication::translate("Charts", "Count"), QColor(0x1f, 0x4e, 0x9a));
  outside_ = AddSeries<QScatterSeries>(chart, QCoreApplication::translate("Charts", "Count outside the band"), QColor(0xc0, 0x20, 0x20));
  for (QScatterSeries* points : {inside_, outside_}) {
    points->setMarkerSize(kMarkerSize);
    points->setBorderColor(points->color());
  }
  numberAxis_ = AddAxis(chart, Qt::AlignBottom, QCoreApplication::translate("Charts", "Number"));
  countAxis_ = AddAxis(chart, Qt::AlignLeft, QCoreApplication::translate("Charts", "Draws"));
  // Runs after both axes are added: a series without attached axes would not be scaled to their
  // ranges.
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(numberAxis_);
    series->attachAxis(countAxis_);
  }
  // The band's upper line is the lower one's twin: one entry in the legend.
  chart->legend()->markers(bandHigh_).first()->setVisible(false);
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

void DrawCountChart::Show(const FrequencyTest& test, const FormatSettings& format) {
  QList<QPointF> inside;
  QList<QPointF> outside;
  for (std::size_t i = 0; i < test.Counts.size(); ++i) {
    const std::int64_t count = test.Counts[i];
    // Entry i counts number i + 1. Both limits belong to the band: with 10 to 20, a count of 20 is
    // inside and 21 outside.
    const QPointF point(static_cast<double>(i + 1), static_cast<double>(count));
    (count < test.BandLow || count > test.BandHigh ? outside : inside).push_back(point);
  }
  inside_->replace(inside);
  outside_->replace(outside);
  const auto numbers = static_cast<double>(test.Counts.size());
  // The lines reach half a step past the outer points: with 80 numbers, from 0.5 to 80.5.
  SetLine(bandLow_, 0.5, numbers + 0.5, static_cast<double>(test.BandLow));
  SetLine(bandHigh_, 0.5, numbers + 0.5, static_cast<double>(test.BandHigh));
  SetLine(expected_, 0.5, numbers + 0.5, static_cast<double>(test.Expected));
  LabelNumbers(numberAxis_, 0.5, numbers + 0.5, std::max(1.0, NiceStep(numbers, 10)), format);
  numberAxis_->setRange(0.5, numbers + 0.5);
  // Starting from the band keeps it in view even when the counts spread less.
  double low = static_cast<double>(test.BandLow);
  double high = static_cast<double>(test.BandHigh);
  for (const std::int64_t count : test.Counts) {
    low = std::min(low, static_cast<double>(count));
    high = std::max(high, static_cast<double>(count));
  }
  // With limits of 10 and 30 the margin is 2, giving an axis from 8 to 32; the minimum of 1 keeps
  // the range open when all values are equal.
  const double margin = std::max(1.0, (high - low) * 0.1);
  low = std::max(0.0, low - margin);
  high += margin;
  const double step = std::max(1.0, NiceStep(high - low, kTicks));
  LabelNumbers(countAxis_, low, high, step, format);
  countAxis_->setRange(low, high);
}

}  // namespace quindo::ui
