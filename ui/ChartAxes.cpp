/*
 * Chooses tick steps and writes the labels of chart axes as text. NiceStep gives a round step, and
 * LabelTicks places a label at each multiple of it; LabelNumbers and LabelDecades are both built
 * on LabelTicks and differ in the text they hand it. For a logarithmic axis, AddDecadeLabels is
 * called once to make the companion axis, and LabelDecades then fills it for each new range.
 */
#include "ui/ChartAxes.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLogValueAxis>
#include <algorithm>
#include <cmath>

namespace quindo::ui {

namespace {

// Ticks that meet an end of the range within this share of a step still
// count as inside it.
constexpr double kTickSlack = 1e-9;

// The decimals that write every multiple of step.
int DecimalsOf(double step) {
  // A step of 0.05 has -log10 of about 1.3, so 2 decimals; a step of 20 gives a negative number,
  // so 0. The slack keeps a rounding error at 0.1 from costing a second decimal.
  return std::max(0, static_cast<int>(std::ceil(-std::log10(step) - kTickSlack)));
}

}  // namespace

// For a span of 95 in 5 parts the rough step is 19 and its decade 10; 1 * 10 is too small, so 2 *
// 10 = 20 is taken.
double NiceStep(double span, int parts) {
  // Also catches NaN; the logarithm below needs a value above 0.
  if (!(span > 0)) return 1;
  const double rough = span / parts;
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0}) {
    if (factor * decade >= rough) return factor * decade;
  }
  // A rough step of 70 exceeds 5 * 10, so the next decade, 100, serves.
  return 10 * decade;
}

void LabelTicks(QCategoryAxis* axis, double low, double high, double step,
                const std::function<QString(double)>& text) {
  // The old labels go first, since a category axis ignores a label it already has.
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setRange(low, high);
  // Counts multiples instead of adding up steps, so that errors do not build up. From 3 with step
  // 2, k starts at 2 and the first tick is 4.
  for (double k = std::ceil(low / step - kTickSlack); k * step <= high + kTickSlack * step; ++k) {
    // 0 rather than -0.
    const double tick = k * step + 0.0;
    axis->append(text(tick), tick);
  }
}

void LabelNumbers(QCategoryAxis* axis, double low, double high, double step, const FormatSettings& format) {
  const int decimals = DecimalsOf(step);
  LabelTicks(axis, low, high, step, [&format, decimals](double tick) {
    return QString::fromStdString(FormatNumber(static_cast<extended>(tick), decimals, format));
  });
}

QString PowerOfTen(int exponent, const FormatSettings& format) {
  constexpr int kLeastWritten = -4;
  if (exponent >= kLeastWritten) {
    const extended value = std::pow(10.0L, static_cast<extended>(exponent));
    return QString::fromStdString(FormatNumber(value, std::max(0, -exponent), format));
  }
  static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
  QString power = QStringLiteral("10⁻");
  // Exponent -12 appends the superscripts of 1 and 2.
  for (const QChar digit : QString::number(-exponent)) power += superscripts[digit.digitValue()];
  return power;
}

// Copies the axis' title and fonts as they stand, so they must be set before the call.
QCategoryAxis* AddDecadeLabels(QChart* chart, QLogValueAxis* axis, Qt::Alignment alignment) {
  auto* labels = new QCategoryAxis;
  labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  labels->setLabelsFont(axis->labelsFont());
  labels->setTitleText(axis->titleText());
  labels->setTitleFont(axis->titleFont());
  labels->setGridLineVisible(false);
  axis->setLabelsVisible(false);
  axis->setTitleVisible(false);
  axis->setLineVisible(false);
  chart->addAxis(labels, alignment);
  return labels;
}

// Rounding makes the exponents whole, which the step of 1 relies on: 0.001 to 1 gives the labels
// -3, -2, -1 and 0.
void LabelDecades(QCategoryAxis* labels, double low, double high, const FormatSettings& format) {
  const double from = std::round(std::log10(low));
  const double to = std::round(std::log10(high));
  LabelTicks(labels, from, to, 1, [&format](double exponent) {
    return PowerOfTen(static_cast<int>(exponent), format);
  });
}

}  // namespace quindo::ui
