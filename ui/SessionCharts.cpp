/*
 * Reduces a session's bankroll law and survival curves to limited lists of bars and points, and
 * draws them with Qt Charts. BankrollBars and SurvivalPoints do the reducing; the Show methods
 * take their results, so a caller's limit bounds what is drawn. An empty optional means a figure
 * is not known, which differs from a probability of 0. The constructors build series and axes
 * once, and each Show relabels the axes and replaces the points. BankrollChart also decides at
 * each Show between a linear and a logarithmic axis, keeping its series attached to one of them at
 * a time.
 */
#include "ui/SessionCharts.h"

#include <QCoreApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ui/ChartAxes.h"
#include "ui/Fonts.h"

namespace quindo::ui {

namespace {

// Probabilities whose largest is more than this many times the least above
// 0 are drawn on a logarithmic axis.
constexpr double kLinearSpan = 100;
constexpr int kTicks = 5;
// A range's end this close to a tick, as a share of the range, moves to it.
constexpr double kNearTick = 0.1;

// The chart belongs to the caller until setChart passes it to a view.
QChart* NewChart() {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  // Room on the right for the label of the last tick.
  chart->setMargins(QMargins(4, 4, 20, 4));
  chart->legend()->setAlignment(Qt::AlignTop);
  chart->legend()->setFont(UiFont(Face::MsSansSerif, 11, false));
  return chart;
}

// The chart owns the series from here on. A series has to be in the chart before attachAxis can
// link it to an axis, so the constructors add the series first.
template <typename Series>
Series* AddSeries(QChart* chart, const QString& name) {
  auto* series = new Series;
  series->setName(name);
  chart->addSeries(series);
  return series;
}

void StyleAxis(QAbstractAxis* axis, const QString& title) {
  axis->setTitleText(title);
  axis->setLabelsFont(UiFont(Face::MsSansSerif, 11, false));
  axis->setTitleFont(UiFont(Face::MsSansSerif, 11, true));
}

// Whole amounts of the currency, as the page writes money otherwise.
QString WholeMoney(double units, const FormatSettings& format) {
  FormatSettings whole = format;
  whole.CurrencyDecimals = 0;
  return QString::fromStdString(FormatMoney(static_cast<extended>(units), whole));
}

// The axis from low to high, stretched to a tick close by at either end.
void LabelMoneyAxis(QCategoryAxis* axis, double low, double high, const FormatSettings& format) {
  // Labels are written without decimals, so a step below 1 would show the same amount at
  // neighbouring ticks.
  const double step = std::max(1.0, NiceStep(high - low, kTicks));
  // Measured once on the range as given, so moving the low end does not change the test for the
  // high end. With a step of 50, a range of 3 to 198 has a margin of 19.5 and becomes 0 to 200,
  // while a low end of 30 would stay.
  const double near = kNearTick * (high - low);
  const double lowTick = std::floor(low / step) * step;
  const double highTick = std::ceil(high / step) * step;
  if (low - lowTick <= near) low = lowTick;
  if (highTick - high <= near) high = highTick;
  LabelTicks(axis, low, high, step, [&format](double tick) { return WholeMoney(tick, format); });
}

// Probabilities from 0 to high.
void LabelProbabilities(QCategoryAxis* axis, double high, const FormatSettings& format) {
  LabelNumbers(axis, 0, high, NiceStep(high, kTicks), format);
}

std::string Probability(extended p, const FormatSettings& format) {
  return FormatFixed(p, 0, 8, format);
}

}  // namespace

// The points must be in ascending order of Cents, as the first and last are taken for the ends.
// Amounts 0, 200 and 1000 give a step of 200 and thus 6 lattice amounts; with maxBars 4 each bar
// takes 2 of them, so the bars start at 0, 400 and 800, and 1000 falls in the third.
std::vector<BankrollBar> BankrollBars(const FinalBankrollChart& law, std::size_t maxBars) {
  std::vector<BankrollBar> bars;
  if (law.Points.empty() || maxBars == 0) return bars;
  const std::int64_t first = law.Points.front().Cents;
  const std::int64_t last = law.Points.back().Cents;
  // The amounts lie on a lattice from the first one.
  std::int64_t step = 0;
  for (const FinalBankrollPoint& point : law.Points) step = std::gcd(step, point.Cents - first);
  // A single amount leaves the gcd at 0, which would divide by zero below; it gets one bar a cent
  // wide.
  if (step == 0) step = 1;
  const std::int64_t amounts = (last - first) / step + 1;
  const auto most = static_cast<std::int64_t>(maxBars);
  // Rounded up, so that there are never more than maxBars bars, and a multiple of the step, so
  // that each bar spans equally many lattice amounts.
  const std::int64_t width = (amounts + most - 1) / most * step;
  const auto any = [&](auto known) { return std::any_of(law.Points.begin(), law.Points.end(), known); };
  const bool exact = any([](const FinalBankrollPoint& p) { return p.Exact.has_value(); });
  const bool simulated = any([](const FinalBankrollPoint& p) { return p.Observed.has_value(); });
  for (std::int64_t from = first; from <= last; from += width) {
    BankrollBar bar{from, from + width, std::nullopt, std::nullopt};
    // Once any point carries a figure, each bar starts at 0 instead of unknown. The sums below
    // depend on this, as they dereference the optional.
    if (exact) bar.Exact = 0;
    if (simulated) bar.Simulated = 0;
    bars.push_back(bar);
  }
  for (const FinalBankrollPoint& point : law.Points) {
    BankrollBar& bar = bars[static_cast<std::size_t>((point.Cents - first) / width)];
    if (point.Exact) *bar.Exact += static_cast<double>(*point.Exact);
    if (point.Observed) *bar.Simulated += static_cast<double>(*point.Observed);
  }
  return bars;
}

std::string AboveText(const FinalBankrollChart& law, const FormatSettings& format) {
  if (!law.AboveCents) return {};
  const QString amount = QString::fromStdString(FormatMoney(static_cast<extended>(*law.AboveCents) / 100, format));
  const QString exact = QString::fromStdString(Probability(law.ExactAbove, format));
  // Without a simulated share the sentence ends after the exact figure, so an unknown share does
  // not read as 0.
  if (!law.ObservedAbove) {
    return QCoreApplication::translate("Charts", "More than %1: %2 exact").arg(amount, exact).toStdString();
  }
  return QCoreApplication::translate("Charts", "More than %1: %2 exact, %3 simulated")
      .arg(amount, exact, QString::fromStdString(Probability(*law.ObservedAbove, format)))
      .toStdString();
}

std::vector<SurvivalPoint> SurvivalPoints(const std::vector<extended>& exact,
                                          const std::vector<extended>& observed,
                                          std::size_t maxPoints) {
  const std::size_t games = std::max(exact.size(), observed.size());
  std::vector<SurvivalPoint> points;
  // Fewer than two points cannot hold both ends of the curve, and count - 1 is a divisor below.
  if (games == 0 || maxPoints < 2) return points;
  const auto at = [](const std::vector<extended>& curve, std::size_t game) -> std::optional<double> {
    if (curve.empty()) return std::nullopt;
    // Element 0 of a curve belongs to game 1, so game 0 has no element and is given as certain.
    return game == 0 ? 1.0 : static_cast<double>(curve[game - 1]);
  };
  const std::size_t count = std::min(games + 1, maxPoints);
  for (std::size_t i = 0; i < count; ++i) {
    // Integer division spreads the games and hits both ends exactly: 10 games in 4 points give 0,
    // 3, 6 and 10. As count is at most games + 1, no game comes twice.
    const std::size_t game = i * games / (count - 1);
    points.push_back({static_cast<std::int64_t>(game), at(exact, game), at(observed, game)});
  }
  return points;
}

BankrollChart::BankrollChart(QWidget* parent)
    : QChartView(parent),
      moneyAxis_(new QCategoryAxis),
      logAxis_(new QLogValueAxis),
      linearAxis_(new QCategoryAxis) {
  QChart* chart = NewChart();
  exact_ = AddSeries<QLineSeries>(chart, QCoreApplication::translate("Charts", "Exact"));
  simulated_ = AddSeries<QScatterSeries>(chart, QCoreApplication::translate("Charts", "Simulated"));
  simulated_->setMarkerSize(6);
  StyleAxis(moneyAxis_, QCoreApplication::translate("Charts", "Final bankroll"));
  moneyAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart->addAxis(moneyAxis_, Qt::AlignBottom);
  logAxis_->setBase(10);
  StyleAxis(logAxis_, QCoreApplication::translate("Charts", "Probability"));
  StyleAxis(linearAxis_, QCoreApplication::translate("Charts", "Probability"));
  linearAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart->addAxis(logAxis_, Qt::AlignLeft);
  chart->addAxis(linearAxis_, Qt::AlignLeft);
  logLabels_ = AddDecadeLabels(chart, logAxis_, Qt::AlignLeft);
  logAxis_->hide();
  logLabels_->hide();
  // Both series start on the linear axis, matching the logarithmic one hidden above; Show swaps
  // them when the data calls for it.
  for (QXYSeries* series : std::initializer_list<QXYSeries*>{exact_, simulated_}) {
    series->attachAxis(moneyAxis_);
    series->attachAxis(linearAxis_);
  }
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

// Show sets this visibility together with the axis the series are attached to, so it tells which
// one is in use.
bool BankrollChart::Logarithmic() const { return logAxis_->isVisible(); }

void BankrollChart::Show(const std::vector<BankrollBar>& bars, const FormatSettings& format) {
  double least = 1;
  double most = 0;
  for (const BankrollBar& bar : bars) {
    // An unknown figure counts as 0 here: it cannot raise most, and least skips it.
    for (double p : {bar.Exact.value_or(0), bar.Simulated.value_or(0)}) {
      if (p > 0) least = std::min(least, p);
      most = std::max(most, p);
    }
  }
  const bool logarithmic = most > 0 && most / least > kLinearSpan;
  // For a least of 0.0004 and a most of 0.2 the ratio is 500, so the axis is logarithmic; log10 of
  // the least rounds down to -4, and one decade more puts the floor at 0.00001.
  floor_ = logarithmic
               ? std::max(kLeastProbability, std::pow(10.0, std::floor(std::log10(least)) - 1))
               : 0.0;
  // The series are emptied before the axes change: a point of 0 must never
  // meet the logarithmic axis.
  exact_->clear();
  simulated_->clear();
  QAbstractAxis* used = logarithmic ? static_cast<QAbstractAxis*>(logAxis_) : linearAxis_;
  QAbstractAxis* unused = logarithmic ? static_cast<QAbstractAxis*>(linearAxis_) : logAxis_;
  for (QXYSeries* series : std::initializer_list<QXYSeries*>{exact_, simulated_}) {
    // Show runs repeatedly and often keeps the same kind of axis; the checks change an attachment
    // only when the kind has changed.
    if (series->attachedAxes().contains(unused)) series->detachAxis(unused);
    if (!series->attachedAxes().contains(used)) series->attachAxis(used);
  }
  unused->hide();
  used->show();
  logLabels_->setVisible(logarithmic);
  if (logarithmic) {
    // The next power of ten at or above the highest bar: 0.05 gives 0.1. The limit of 1 also holds
    // if summed probabilities round to slightly more.
    const double top = std::min(1.0, std::pow(10.0, std::ceil(std::log10(most))));
    logAxis_->setRange(floor_, top);
    LabelDecades(logLabels_, floor_, top, format);
  } else {
    // A twentieth of headroom keeps the highest bar off the edge; with no probability above 0 the
    // axis runs from 0 to 1.
    LabelProbabilities(linearAxis_, most > 0 ? most * 1.05 : 1, format);
  }
  const double low = bars.empty() ? 0 : static_cast<double>(bars.front().FromCents) / 100;
  const double high = bars.empty() ? 1 : static_cast<double>(bars.back().ToCents) / 100;
  // At least one unit of currency wide, since a lone amount yields a bar of a single cent.
  LabelMoneyAxis(moneyAxis_, low, std::max(high, low + 1), format);

  QList<QPointF> exact;
  QList<QPointF> simulated;
  for (const BankrollBar& bar : bars) {
    const double from = static_cast<double>(bar.FromCents) / 100;
    const double to = static_cast<double>(bar.ToCents) / 100;
    if (bar.Exact) {
      // Lifts a 0, or a value cut off by the least probability, to the start of the logarithmic
      // axis. On the linear axis floor_ is 0 and nothing moves.
      const double p = std::max(*bar.Exact, floor_);
      // Two points at one height draw the bar's top; the next bar begins at the same amount, so
      // the line between them is the vertical edge.
      exact << QPointF(from, p) << QPointF(to, p);
    }
    // Nothing seen is no mark.
    if (bar.Simulated.value_or(0) > 0) {
      simulated << QPointF((from + to) / 2, std::max(*bar.Simulated, floor_));
    }
  }
  exact_->replace(exact);
  simulated_->replace(simulated);
}

SurvivalChart::SurvivalChart(QWidget* parent)
    : QChartView(parent), gamesAxis_(new QCategoryAxis), probabilityAxis_(new QCategoryAxis) {
  QChart* chart = NewChart();
  exact_ = AddSeries<QLineSeries>(chart, QCoreApplication::translate("Charts", "Exact"));
  simulated_ = AddSeries<QLineSeries>(chart, QCoreApplication::translate("Charts", "Simulated"));
  StyleAxis(gamesAxis_, QCoreApplication::translate("Charts", "Games"));
  gamesAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart->addAxis(gamesAxis_, Qt::AlignBottom);
  StyleAxis(probabilityAxis_, QCoreApplication::translate("Charts", "Probability"));
  probabilityAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart->addAxis(probabilityAxis_, Qt::AlignLeft);
  for (QLineSeries* series : {exact_, simulated_}) {
    series->attachAxis(gamesAxis_);
    series->attachAxis(probabilityAxis_);
  }
  setChart(chart);
  setRenderHint(QPainter::Antialiasing);
}

void SurvivalChart::Show(const std::vector<SurvivalPoint>& points, const FormatSettings& format) {
  // An empty curve still gets an axis from 0 to 1, so the range never has zero width. The step
  // below is at least 1 because games are whole.
  const double games = points.empty() ? 1 : static_cast<double>(std::max<std::int64_t>(1, points.back().Game));
  LabelNumbers(gamesAxis_, 0, games, std::max(1.0, NiceStep(games, kTicks)), format);
  LabelProbabilities(probabilityAxis_, 1, format);
  QList<QPointF> exact;
  QList<QPointF> simulated;
  for (const SurvivalPoint& point : points) {
    const auto game = static_cast<double>(point.Game);
    // A curve that is not known adds no points, and replace then also clears what an earlier Show
    // had drawn for it.
    if (point.Exact) exact << QPointF(game, *point.Exact);
    if (point.Simulated) simulated << QPointF(game, *point.Simulated);
  }
  exact_->replace(exact);
  simulated_->replace(simulated);
}

}  // namespace quindo::ui
