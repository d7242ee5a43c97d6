#include "ui/CatchChart.h"

#include <QCoreApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLogValueAxis>
#include <algorithm>
#include <cmath>

#include "ui/ChartAxes.h"
#include "ui/Fonts.h"

namespace quindo::ui {

namespace {

QList<qreal> Values(const extended* first, const extended* last) {
  QList<qreal> values;
  for (const extended* p = first; p != last; ++p) values.append(static_cast<qreal>(*p));
  return values;
}

// A probability of 0 stands at the floor of the axis, where a logarithmic
// axis can place it: a bar of no height. Every catch count gets a value.
QBarSet* NewSet(const QString& name, QList<qreal> values, int count, qreal floor) {
  values.resize(count);
  for (qreal& v : values) v = std::max(v, floor);
  auto* set = new QBarSet(name);
  set->append(values);
  return set;
}

// A power of ten a decade or more below the smallest probability above 0,
// so that every bar rises at least a decade.
qreal AxisFloor(const QList<qreal>& a, const QList<qreal>& b) {
  qreal smallest = 1;
  for (const QList<qreal>* values : {&a, &b}) {
    for (qreal v : *values) {
      if (v > 0) smallest = std::min(smallest, v);
    }
  }
  return std::pow(10.0, std::floor(std::log10(smallest)) - 1);
}

}  // namespace

CatchChart::CatchChart(QWidget* parent)
    : QChartView(parent),
      series_(new QBarSeries),
      catchAxis_(new QBarCategoryAxis),
      probabilityAxis_(new QLogValueAxis) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(UiFont(Face::MsSansSerif, 11, false));

  chart->addSeries(series_);

  const QFont labels = UiFont(Face::MsSansSerif, 11, false);
  catchAxis_->setTitleText(QCoreApplication::translate("Charts", "Catches"));
  catchAxis_->setLabelsFont(labels);
  chart->addAxis(catchAxis_, Qt::AlignBottom);
  series_->attachAxis(catchAxis_);
  probabilityAxis_->setBase(10);
  probabilityAxis_->setTitleText(QCoreApplication::translate("Charts", "Probability"));
  probabilityAxis_->setLabelsFont(labels);
  chart->addAxis(probabilityAxis_, Qt::AlignLeft);
  series_->attachAxis(probabilityAxis_);
  probabilityLabels_ = AddDecadeLabels(chart, probabilityAxis_, Qt::AlignLeft);

  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

// The axes change first and the bar sets are replaced whole: bars laid out
// against a half-changed chart would meet values of 0.
void CatchChart::Show(const CatchDistribution& exact, int spots,
                      const std::vector<extended>& observed, const FormatSettings& format) {
  const int count = std::clamp(spots, 0, kMaxSpotCount) + 1;
  QStringList categories;
  for (int k = 0; k < count; ++k) categories.append(QString::number(k));
  const QList<qreal> exactValues = Values(exact.data(), exact.data() + count);
  const QList<qreal> observedValues = Values(observed.data(), observed.data() + observed.size());
  const qreal floor = AxisFloor(exactValues, observedValues);
  series_->clear();
  catchAxis_->setCategories(categories);
  probabilityAxis_->setRange(floor, 1);
  LabelDecades(probabilityLabels_, floor, 1, format);
  exact_ = NewSet(QCoreApplication::translate("Charts", "Theoretical"), exactValues, count, floor);
  observed_ = NewSet(QCoreApplication::translate("Charts", "Observed"), observedValues, count, floor);
  series_->append(QList<QBarSet*>{exact_, observed_});
}

}  // namespace quindo::ui
