#include "engine/SessionReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/Significance.h"

namespace quindo {

namespace {

// Used for the displayed intervals only; the tests take their confidence from the report's
// significance per figure.
constexpr extended kShownConfidence = 0.95L;

struct FigureDefinition {
  SessionFigure figure;
  const char* key;
  SessionFigureKind kind;
};

constexpr std::array<FigureDefinition, 14> kFigures = {{
    {SessionFigure::PRuin, "p_ruin", SessionFigureKind::Probability},
    {SessionFigure::PWinGoal, "p_win_goal", SessionFigureKind::Probability},
    {SessionFigure::PStopLoss, "p_stop_loss", SessionFigureKind::Probability},
    {SessionFigure::ExpectedGames, "expected_games", SessionFigureKind::Games},
    {SessionFigure::PAhead, "p_ahead", SessionFigureKind::Probability},
    {SessionFigure::PEven, "p_even", SessionFigureKind::Probability},
    {SessionFigure::PBehind, "p_behind", SessionFigureKind::Probability},
    {SessionFigure::ExpectedFinal, "expected_final", SessionFigureKind::Money},
    {SessionFigure::SdFinal, "sd_final", SessionFigureKind::Money},
    {SessionFigure::MedianFinal, "median_final", SessionFigureKind::Money},
    {SessionFigure::Q05Final, "q05_final", SessionFigureKind::Money},
    {SessionFigure::Q95Final, "q95_final", SessionFigureKind::Money},
    {SessionFigure::PTopPrize, "p_top_prize", SessionFigureKind::Probability},
    {SessionFigure::TopCatch, "top_catch", SessionFigureKind::Catch},
}};

// Money of the figures is in cents; the report's in currency units.
extended Units(extended cents) { return cents / 100; }

// An exact figure in the report's units.
extended ExactValue(const SessionFigures& f, SessionFigure figure) {
  switch (figure) {
    case SessionFigure::PRuin: return f.PRuin;
    case SessionFigure::PWinGoal: return f.PWinGoal;
    case SessionFigure::PStopLoss: return f.PStopLoss;
    case SessionFigure::ExpectedGames: return f.ExpectedGames;
    case SessionFigure::PAhead: return f.PAhead;
    case SessionFigure::PEven: return f.PEven;
    case SessionFigure::PBehind: return f.PBehind;
    case SessionFigure::ExpectedFinal: return Units(f.ExpectedFinal);
    case SessionFigure::SdFinal: return Units(f.SdFinal);
    case SessionFigure::MedianFinal: return Units(static_cast<extended>(f.MedianFinal));
    case SessionFigure::Q05Final: return Units(static_cast<extended>(f.Q05Final));
    case SessionFigure::Q95Final: return Units(static_cast<extended>(f.Q95Final));
    case SessionFigure::PTopPrize: return f.PTopPrize;
    case SessionFigure::TopCatch: return f.TopCatch;
  }
  return 0;
}

// Either side may be missing: with both empty there is no interval, with one empty it is open on
// that side.
struct Bounds {
  std::optional<extended> Low;
  std::optional<extended> High;
};

// The values a figure's mean can take: those its sessions can end with.
struct Range {
  extended Low = 0;
  extended High = 0;
};

// What the intervals of a tally need besides it: the exact standard
// deviations, where known, in cents and games, and the largest final
// bankroll a session can reach, in the report's units.
struct IntervalContext {
  const SessionTally& tally;
  const SessionSetup& setup;
  std::optional<extended> exactSdFinal;
  std::optional<extended> exactSdGames;
  extended largestFinal = 0;
};

// The normal interval of a mean, kept within the range of the values: a
// few sessions of a table with a rare large prize would otherwise give an
// expected final bankroll below 0.
Bounds MeanBounds(extended mean, std::optional<extended> sd, extended n, extended z, Range range) {
  if (!sd) return {};
  const extended half = z * *sd / std::sqrt(n);
  return {std::clamp(mean - half, range.Low, range.High), std::clamp(mean + half, range.Low, range.High)};
}

// A session never bets more than it holds, so it ends with at least 0, and
// at most with the bankroll and the largest gain of a game in every game.
extended LargestFinal(const SessionGame& game, const SessionSetup& setup) {
  std::int64_t gain = 0;
  for (const GameOutcomeCents& o : game.Outcomes) gain = std::max(gain, o.ChangeCents);
  return Units(static_cast<extended>(setup.BankrollCents) + static_cast<extended>(setup.Games) * static_cast<extended>(gain));
}

// The sample standard deviation of values with the given count, sum and
// sum of squares; none for fewer than two.
std::optional<extended> SampleSd(std::int64_t count, extended sum, extended squares) {
  if (count < 2) return std::nullopt;
  const auto n = static_cast<extended>(count);
  // For the values 1 and 3 the sum is 4 and the squares 10: (10 - 16 / 2) / 1 = 2, whose root is
  // 1.41. For equal values rounding can take the difference a hair below zero, and the root would
  // then be NaN without the max.
  return std::sqrt(std::max<extended>(0, (squares - sum * sum / n) / (n - 1)));
}

// A figure's value in the sessions of the tally, which holds some, in the
// report's units.
extended ObservedValue(SessionFigure figure, const SessionTally& t, const SessionSetup& setup) {
  const auto n = static_cast<extended>(t.Sessions);
  const auto share = [n](std::int64_t count) { return static_cast<extended>(count) / n; };
  const auto quantile = [&t](double level) { return Units(static_cast<extended>(FinalQuantile(t, level))); };
  switch (figure) {
    case SessionFigure::PRuin: return share(t.Ruined);
    case SessionFigure::PWinGoal: return share(t.WinGoal);
    case SessionFigure::PStopLoss: return share(t.StopLoss);
    case SessionFigure::ExpectedGames: return share(t.Games);
    case SessionFigure::PAhead: return share(t.Ahead);
    case SessionFigure::PEven: return share(t.Even);
    case SessionFigure::PBehind: return share(t.Behind);
    case SessionFigure::ExpectedFinal: return Units(static_cast<extended>(setup.BankrollCents) + t.ChangeSum / n);
    case SessionFigure::SdFinal: return Units(SampleSd(t.Sessions, t.ChangeSum, t.ChangeSquares).value_or(0));
    case SessionFigure::MedianFinal: return quantile(0.5);
    case SessionFigure::Q05Final: return quantile(0.05);
    case SessionFigure::Q95Final: return quantile(0.95);
    case SessionFigure::PTopPrize: return share(t.TopPrize);
    case SessionFigure::TopCatch: break;
  }
  return 0;
}

// [t - 1]: the share of the tally's sessions still playing after game t.
std::vector<extended> ObservedSurvival(const SessionTally& t, const SessionSetup& setup) {
  std::vector<extended> survival;
  std::int64_t still = t.Sessions;
  for (std::size_t game = 0; game < static_cast<std::size_t>(setup.Games); ++game) {
    if (game < t.EndedAfter.size()) still -= t.EndedAfter[game];
    survival.push_back(static_cast<extended>(still) / static_cast<extended>(t.Sessions));
  }
  return survival;
}

// The standard deviation a mean's interval rests on: the larger of the
// exact one and the sample's. A prize too rare to turn up in most samples
// makes the sample's far too small when it does not, and the exact one too
// small for the skew it gives the mean when it does.
std::optional<extended> ScaleOfMean(std::optional<extended> exact, std::optional<extended> sample) {
  // With an exact 120 and a sample 40 the interval rests on 120. Where one is missing the other
  // serves alone; with neither, MeanBounds gives no interval.
  if (exact && sample) return std::max(*exact, *sample);
  return exact ? exact : sample;
}

Bounds QuantileBounds(const SessionTally& tally, extended level, extended confidence) {
  // The bounds are amounts that sessions really ended with, picked by rank, so no shape of the
  // distribution is assumed. A rank that is missing leaves its side open.
  const OrderStatisticRanks ranks = QuantileRanks(tally.Sessions, level, confidence);
  Bounds bounds;
  if (ranks.Low) bounds.Low = Units(static_cast<extended>(FinalOfRank(tally, *ranks.Low)));
  if (ranks.High) bounds.High = Units(static_cast<extended>(FinalOfRank(tally, *ranks.High)));
  return bounds;
}

Bounds ProportionBounds(std::int64_t count, std::int64_t n) {
  const ProportionInterval interval = WilsonInterval(count, n);
  return {interval.Low, interval.High};
}

// The interval of a figure other than a probability at the two-sided
// confidence.
Bounds IntervalAt(SessionFigure figure, const IntervalContext& c, extended confidence) {
  const SessionTally& t = c.tally;
  const extended z = NormalQuantile(1 - (1 - confidence) / 2);
  const auto n = static_cast<extended>(t.Sessions);
  switch (figure) {
    case SessionFigure::ExpectedGames: {
      const std::optional<extended> sd = ScaleOfMean(
          c.exactSdGames, SampleSd(t.Sessions, static_cast<extended>(t.Games), static_cast<extended>(t.GamesSquared)));
      // Every session plays at least one game, as the bet is at most the bankroll.
      return MeanBounds(ObservedValue(figure, t, c.setup), sd, n, z, {1, static_cast<extended>(c.setup.Games)});
    }
    case SessionFigure::ExpectedFinal: {
      const std::optional<extended> cents =
          ScaleOfMean(c.exactSdFinal, SampleSd(t.Sessions, t.ChangeSum, t.ChangeSquares));
      if (!cents) return {};
      return MeanBounds(ObservedValue(figure, t, c.setup), Units(*cents), n, z, {0, c.largestFinal});
    }
    case SessionFigure::MedianFinal: return QuantileBounds(t, 0.5L, confidence);
    case SessionFigure::Q05Final: return QuantileBounds(t, 0.05L, confidence);
    case SessionFigure::Q95Final: return QuantileBounds(t, 0.95L, confidence);
    default: return {};
  }
}

// The count of sessions a probability figure is the share of.
std::optional<std::int64_t> CountOf(SessionFigure figure, const SessionTally& t) {
  switch (figure) {
    case SessionFigure::PRuin: return t.Ruined;
    case SessionFigure::PWinGoal: return t.WinGoal;
    case SessionFigure::PStopLoss: return t.StopLoss;
    case SessionFigure::PAhead: return t.Ahead;
    case SessionFigure::PEven: return t.Even;
    case SessionFigure::PBehind: return t.Behind;
    case SessionFigure::PTopPrize: return t.TopPrize;
    default: return std::nullopt;
  }
}

// The 95% interval the page shows: Wilson's for a probability.
Bounds ShownInterval(SessionFigure figure, const IntervalContext& c) {
  if (const std::optional<std::int64_t> count = CountOf(figure, c.tally)) {
    return ProportionBounds(*count, c.tally.Sessions);
  }
  return IntervalAt(figure, c, kShownConfidence);
}

// The standard deviation of the games played, from the exact survival:
// E[G^2] is the sum over t of (2t + 1) P(G > t), and P(G > t) the survival
// after game t (1 for t = 0).
extended ExactSdOfGames(const SessionFigures& f) {
  extended squares = 1;
  for (std::size_t t = 1; t < f.Survival.size(); ++t) {
    squares += static_cast<extended>(2 * t + 1) * f.Survival[t - 1];
  }
  const extended mean = f.ExpectedGames;
  return std::sqrt(std::max<extended>(0, squares - mean * mean));
}

// An exact figure this close to the interval counts as inside it: the
// exact figures carry rounding errors, and an interval may be one point.
bool Within(extended value, const Bounds& bounds, SessionFigureKind kind) {
  // The slack grows with the value but is at least 1e-9; money gets a further thousandth of a
  // cent. An exact 250 units may thus lie about 0.00001 outside.
  const extended slack =
      1e-9L * std::max<extended>(1, std::fabs(value)) + (kind == SessionFigureKind::Money ? 1e-5L : 0);
  // A missing bound passes on its side, so a quantile for which the sample gives no ranks cannot
  // fail.
  return (!bounds.Low || value >= *bounds.Low - slack) && (!bounds.High || value <= *bounds.High + slack);
}

// Whether the exact figure passes the observed one's test at the
// significance level.
bool PassesTest(SessionFigure figure, const IntervalContext& c, extended exact, SessionFigureKind kind,
                extended significance) {
  if (const std::optional<std::int64_t> count = CountOf(figure, c.tally)) {
    const BinomialTails tails = BinomialTailsAt(c.tally.Sessions, exact, *count);
    return tails.AtMost > significance / 2 && tails.AtLeast > significance / 2;
  }
  return Within(exact, IntervalAt(figure, c, 1 - significance), kind);
}

// A few rare large prizes can decide the standard deviation, far beyond
// what a sample shows of them; the top prize's catch is no measurement.
bool TakesPartInTheTest(SessionFigure figure) { return figure != SessionFigure::SdFinal && figure != SessionFigure::TopCatch; }

// The chances of the win goal and the stop-loss are figures of the sessions
// that have them.
bool ShownFor(SessionFigure figure, const SessionSetup& setup) {
  if (figure == SessionFigure::PWinGoal) return setup.StopWinCents.has_value();
  if (figure == SessionFigure::PStopLoss) return setup.StopLossCents.has_value();
  return true;
}

FinalBankrollChart ChartOf(const SessionAnalysis& exact, const SessionTally* tally) {
  FinalBankrollChart chart;
  std::map<std::int64_t, FinalBankrollPoint> points;
  const bool exactKnown = exact.Error.empty();
  std::optional<std::int64_t> last;
  if (exactKnown) {
    const FinalBankrollLaw& law = exact.Final;
    for (std::size_t i = 0; i < law.Probability.size(); ++i) {
      const std::int64_t cents = law.Amount(i);
      if (law.Probability[i] > 0) points[cents] = {cents, law.Probability[i], std::nullopt};
    }
    if (!law.Probability.empty()) last = law.Amount(law.Probability.size() - 1);
    if (law.Above > 0) {
      chart.AboveCents = last;
      chart.ExactAbove = law.Above;
    }
  }
  if (tally != nullptr && tally->Sessions > 0) {
    const auto n = static_cast<extended>(tally->Sessions);
    if (chart.AboveCents) chart.ObservedAbove = 0;
    for (const auto& [cents, count] : tally->Finals) {
      const extended share = static_cast<extended>(count) / n;
      if (chart.AboveCents && cents > *chart.AboveCents) {
        *chart.ObservedAbove += share;
        continue;
      }
      FinalBankrollPoint& point = points[cents];
      point.Cents = cents;
      point.Observed = share;
    }
    for (auto& [cents, point] : points) {
      if (!point.Observed) point.Observed = 0;
    }
  }
  for (auto& [cents, point] : points) {
    // An amount the exact law tells apart but gives nothing.
    if (exactKnown && !point.Exact) point.Exact = 0;
    chart.Points.push_back(point);
  }
  return chart;
}

}  // namespace

SessionReport BuildSessionReport(const GameState& state, const SessionSetup& setup,
                                 const SessionAnalysis& exact, const SessionTally* simulated,
                                 const FormatSettings& format, std::int64_t sessionsWanted) {
  return BuildSessionReport(SessionGameOf(state, setup.BetCents), state.PoolSize, state.DrawSize, setup, exact,
                            simulated, format, sessionsWanted);
}

SessionReport BuildSessionReport(const SessionGame& game, std::int32_t pool, std::int32_t draw,
                                 const SessionSetup& setup, const SessionAnalysis& exact,
                                 const SessionTally* simulated, const FormatSettings& format,
                                 std::int64_t sessionsWanted) {
  SessionReport r;
  r.Setup = setup;
  r.Pool = pool;
  r.Draw = draw;
  r.Spots = game.Spots;
  r.TopCatch = game.TopCatch;
  r.ExactError = exact.Error;
  if (exact.Error.empty()) r.ErrorBound = exact.ErrorBound;
  r.Format = format;
  const bool exactKnown = exact.Error.empty();
  const bool played = simulated != nullptr && simulated->Sessions > 0;
  if (played) r.Sessions = simulated->Sessions;
  if (simulated != nullptr) r.SessionsWanted = std::max(sessionsWanted, r.Sessions);
  std::optional<IntervalContext> context;
  if (played) {
    context.emplace(IntervalContext{*simulated, setup, std::nullopt, std::nullopt, LargestFinal(game, setup)});
    if (exactKnown) {
      context->exactSdFinal = exact.Figures.SdFinal;
      context->exactSdGames = ExactSdOfGames(exact.Figures);
    }
  }
  for (const FigureDefinition& definition : kFigures) {
    if (!ShownFor(definition.figure, setup)) continue;
    SessionFigureRow row;
    row.Key = definition.key;
    row.Figure = definition.figure;
    row.Kind = definition.kind;
    if (exactKnown) row.Exact = ExactValue(exact.Figures, definition.figure);
    if (played) {
      row.Observed =
          definition.figure == SessionFigure::TopCatch ? r.TopCatch : ObservedValue(definition.figure, *simulated, setup);
      const Bounds shown = ShownInterval(definition.figure, *context);
      row.Low = shown.Low;
      row.High = shown.High;
    }
    row.Tested = exactKnown && played && TakesPartInTheTest(definition.figure);
    if (row.Tested) ++r.TestedFigures;
    r.Rows.push_back(row);
  }
  if (r.TestedFigures > 0) {
    r.FigureSignificance = kSignificanceLevel / static_cast<extended>(r.TestedFigures);
    for (std::size_t i = 0; i < r.Rows.size(); ++i) {
      SessionFigureRow& row = r.Rows[i];
      if (!row.Tested) continue;
      row.Agrees = PassesTest(row.Figure, *context, *row.Exact, row.Kind, r.FigureSignificance);
      r.Agrees = r.Agrees && row.Agrees;
    }
  }
  if (exactKnown) r.ExactSurvival.assign(exact.Figures.Survival.begin(), exact.Figures.Survival.end());
  if (played) r.ObservedSurvival = ObservedSurvival(*simulated, setup);
  r.Final = ChartOf(exact, simulated);
  return r;
}

}  // namespace quindo
