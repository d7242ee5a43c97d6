#include "engine/SessionReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/Csv.h"
#include "engine/Significance.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

constexpr extended kShownConfidence = 0.95L;

enum class Figure {
  PRuin,
  ExpectedGames,
  PAhead,
  PEven,
  PBehind,
  ExpectedFinal,
  SdFinal,
  MedianFinal,
  Q05Final,
  Q95Final,
  PTopPrize,
  TopCatch,
};

struct FigureDefinition {
  Figure figure;
  const char* key;
  TrText label;
  SessionFigureKind kind;
};

constexpr std::array<FigureDefinition, 12> kFigures = {{
    {Figure::PRuin, "p_ruin", QT_TRANSLATE_NOOP("Sessions", "Probability of ruin"), SessionFigureKind::Probability},
    {Figure::ExpectedGames, "expected_games", QT_TRANSLATE_NOOP("Sessions", "Expected games played"), SessionFigureKind::Games},
    {Figure::PAhead, "p_ahead", QT_TRANSLATE_NOOP("Sessions", "Probability of ending ahead"), SessionFigureKind::Probability},
    {Figure::PEven, "p_even", QT_TRANSLATE_NOOP("Sessions", "Probability of ending even"), SessionFigureKind::Probability},
    {Figure::PBehind, "p_behind", QT_TRANSLATE_NOOP("Sessions", "Probability of ending behind"), SessionFigureKind::Probability},
    {Figure::ExpectedFinal, "expected_final", QT_TRANSLATE_NOOP("Sessions", "Expected final bankroll"), SessionFigureKind::Money},
    {Figure::SdFinal, "sd_final", QT_TRANSLATE_NOOP("Sessions", "Standard deviation of the final bankroll"), SessionFigureKind::Money},
    {Figure::MedianFinal, "median_final", QT_TRANSLATE_NOOP("Sessions", "Median final bankroll"), SessionFigureKind::Money},
    {Figure::Q05Final, "q05_final", QT_TRANSLATE_NOOP("Sessions", "5% quantile of the final bankroll"), SessionFigureKind::Money},
    {Figure::Q95Final, "q95_final", QT_TRANSLATE_NOOP("Sessions", "95% quantile of the final bankroll"), SessionFigureKind::Money},
    {Figure::PTopPrize, "p_top_prize", {}, SessionFigureKind::Probability},
    {Figure::TopCatch, "top_catch", QT_TRANSLATE_NOOP("Sessions", "Top prize catch"), SessionFigureKind::Catch},
}};

// Money of the figures is in cents; the report's in currency units.
extended Units(extended cents) { return cents / 100; }

// An exact figure in the report's units.
extended ExactValue(const SessionFigures& f, Figure figure) {
  switch (figure) {
    case Figure::PRuin: return f.PRuin;
    case Figure::ExpectedGames: return f.ExpectedGames;
    case Figure::PAhead: return f.PAhead;
    case Figure::PEven: return f.PEven;
    case Figure::PBehind: return f.PBehind;
    case Figure::ExpectedFinal: return Units(f.ExpectedFinal);
    case Figure::SdFinal: return Units(f.SdFinal);
    case Figure::MedianFinal: return Units(static_cast<extended>(f.MedianFinal));
    case Figure::Q05Final: return Units(static_cast<extended>(f.Q05Final));
    case Figure::Q95Final: return Units(static_cast<extended>(f.Q95Final));
    case Figure::PTopPrize: return f.PTopPrize;
    case Figure::TopCatch: return f.TopCatch;
  }
  return 0;
}

std::string Text(SessionFigureKind kind, const std::optional<extended>& value, const FormatSettings& format) {
  return value ? SessionFigureText(kind, *value, format) : "";
}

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
// at most with the bankroll and the top prize's gain in every game.
extended LargestFinal(const GameState& state, const SessionSetup& setup) {
  const std::int64_t topPay = SessionPays(state, setup.BetCents)[static_cast<std::size_t>(TopPrizeCatch(state))];
  const std::int64_t gain = std::max<std::int64_t>(0, topPay - setup.BetCents);
  return Units(static_cast<extended>(setup.BankrollCents) + static_cast<extended>(setup.Games) * static_cast<extended>(gain));
}

// The sample standard deviation of values with the given count, sum and
// sum of squares; none for fewer than two.
std::optional<extended> SampleSd(std::int64_t count, extended sum, extended squares) {
  if (count < 2) return std::nullopt;
  const auto n = static_cast<extended>(count);
  return std::sqrt(std::max<extended>(0, (squares - sum * sum / n) / (n - 1)));
}

// A figure's value in the sessions of the tally, which holds some, in the
// report's units.
extended ObservedValue(Figure figure, const SessionTally& t, const SessionSetup& setup) {
  const auto n = static_cast<extended>(t.Sessions);
  const auto share = [n](std::int64_t count) { return static_cast<extended>(count) / n; };
  const auto quantile = [&t](double level) { return Units(static_cast<extended>(FinalQuantile(t, level))); };
  switch (figure) {
    case Figure::PRuin: return share(t.Ruined);
    case Figure::ExpectedGames: return share(t.Games);
    case Figure::PAhead: return share(t.Ahead);
    case Figure::PEven: return share(t.Even);
    case Figure::PBehind: return share(t.Behind);
    case Figure::ExpectedFinal: return Units(static_cast<extended>(setup.BankrollCents) + t.ChangeSum / n);
    case Figure::SdFinal: return Units(SampleSd(t.Sessions, t.ChangeSum, t.ChangeSquares).value_or(0));
    case Figure::MedianFinal: return quantile(0.5);
    case Figure::Q05Final: return quantile(0.05);
    case Figure::Q95Final: return quantile(0.95);
    case Figure::PTopPrize: return share(t.TopPrize);
    case Figure::TopCatch: break;
  }
  return 0;
}

// [t - 1]: the share of the tally's sessions still playing after game t.
std::vector<extended> ObservedSurvival(const SessionTally& t, const SessionSetup& setup) {
  std::vector<extended> survival;
  std::int64_t still = t.Sessions;
  for (std::size_t game = 0; game < static_cast<std::size_t>(setup.Games); ++game) {
    if (game < t.RuinedAfter.size()) still -= t.RuinedAfter[game];
    survival.push_back(static_cast<extended>(still) / static_cast<extended>(t.Sessions));
  }
  return survival;
}

// The standard deviation a mean's interval rests on: the larger of the
// exact one and the sample's. A prize too rare to turn up in most samples
// makes the sample's far too small when it does not, and the exact one too
// small for the skew it gives the mean when it does.
std::optional<extended> ScaleOfMean(std::optional<extended> exact, std::optional<extended> sample) {
  if (exact && sample) return std::max(*exact, *sample);
  return exact ? exact : sample;
}

Bounds QuantileBounds(const SessionTally& tally, extended level, extended confidence) {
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
Bounds IntervalAt(Figure figure, const IntervalContext& c, extended confidence) {
  const SessionTally& t = c.tally;
  const extended z = NormalQuantile(1 - (1 - confidence) / 2);
  const auto n = static_cast<extended>(t.Sessions);
  switch (figure) {
    case Figure::ExpectedGames: {
      const std::optional<extended> sd = ScaleOfMean(
          c.exactSdGames, SampleSd(t.Sessions, static_cast<extended>(t.Games), static_cast<extended>(t.GamesSquared)));
      // Every session plays at least one game, as the bet is at most the bankroll.
      return MeanBounds(ObservedValue(figure, t, c.setup), sd, n, z, {1, static_cast<extended>(c.setup.Games)});
    }
    case Figure::ExpectedFinal: {
      const std::optional<extended> cents =
          ScaleOfMean(c.exactSdFinal, SampleSd(t.Sessions, t.ChangeSum, t.ChangeSquares));
      if (!cents) return {};
      return MeanBounds(ObservedValue(figure, t, c.setup), Units(*cents), n, z, {0, c.largestFinal});
    }
    case Figure::MedianFinal: return QuantileBounds(t, 0.5L, confidence);
    case Figure::Q05Final: return QuantileBounds(t, 0.05L, confidence);
    case Figure::Q95Final: return QuantileBounds(t, 0.95L, confidence);
    default: return {};
  }
}

// The count of sessions a probability figure is the share of.
std::optional<std::int64_t> CountOf(Figure figure, const SessionTally& t) {
  switch (figure) {
    case Figure::PRuin: return t.Ruined;
    case Figure::PAhead: return t.Ahead;
    case Figure::PEven: return t.Even;
    case Figure::PBehind: return t.Behind;
    case Figure::PTopPrize: return t.TopPrize;
    default: return std::nullopt;
  }
}

// The 95% interval the page shows: Wilson's for a probability.
Bounds ShownInterval(Figure figure, const IntervalContext& c) {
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
  const extended slack =
      1e-9L * std::max<extended>(1, std::fabs(value)) + (kind == SessionFigureKind::Money ? 1e-5L : 0);
  return (!bounds.Low || value >= *bounds.Low - slack) && (!bounds.High || value <= *bounds.High + slack);
}

// Whether the exact figure passes the observed one's test at the
// significance level.
bool PassesTest(Figure figure, const IntervalContext& c, extended exact, SessionFigureKind kind,
                extended significance) {
  if (const std::optional<std::int64_t> count = CountOf(figure, c.tally)) {
    const BinomialTails tails = BinomialTailsAt(c.tally.Sessions, exact, *count);
    return tails.AtMost > significance / 2 && tails.AtLeast > significance / 2;
  }
  return Within(exact, IntervalAt(figure, c, 1 - significance), kind);
}

// A few rare large prizes can decide the standard deviation, far beyond
// what a sample shows of them; the top prize's catch is no measurement.
bool TakesPartInTheTest(Figure figure) { return figure != Figure::SdFinal && figure != Figure::TopCatch; }

std::string LabelOf(const FigureDefinition& definition, std::int32_t topCatch, std::int32_t spots,
                    Audience audience) {
  if (definition.figure != Figure::PTopPrize) return Tr(definition.label, audience);
  return Tr(QT_TRANSLATE_NOOP("Sessions", "Probability of catching %1 of %2 at least once"), audience,
            {FormatInteger(topCatch), FormatInteger(spots)});
}

// "the probability of ruin": a label inside a sentence.
std::string InSentence(const std::string& label, Audience audience) {
  std::string text = label;
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return Tr(QT_TRANSLATE_NOOP("Sessions", "the %1"), audience, {text});
}

std::string JoinedNames(const std::vector<std::string>& names, Audience audience) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? Tr(QT_TRANSLATE_NOOP("Sessions", " and "), audience) : ", ";
    text += names[i];
  }
  return text;
}

// The sentence on the test, in the user's language and format or for a
// data file.
std::string VerdictOf(const SessionReport& r, Audience audience) {
  if (r.Sessions == 0) return "";
  if (!r.ExactError.empty()) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The exact figures are not known for this setup: %1. The simulation is not checked against them."),
              audience, {r.ExactError});
  }
  const bool user = audience == Audience::User;
  std::vector<std::string> outside;
  for (const SessionFigureRow& row : r.Rows) {
    if (row.Tested && !row.Agrees) outside.push_back(InSentence(user ? row.Label : row.DataLabel, audience));
  }
  const FormatSettings format = user ? r.Format : FormatSettings::UsEnglish();
  const std::string level = FormatNumber(100 * r.FigureSignificance, 2, format) + "%";
  const std::string count = FormatInteger(r.TestedFigures);
  if (outside.empty()) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The simulation agrees with the exact figures: all %1 figures tested pass their tests at "
                                "the %2 level each, together a test at the 5% level (Bonferroni). The standard "
                                "deviation is not tested, as rare large prizes can decide it."),
              audience, {count, level});
  }
  const bool one = outside.size() == 1;
  return Tr(one ? QT_TRANSLATE_NOOP("Sessions", "The simulation does not agree with the exact figures: %1 fails its test at the %2 "
                                    "level, of %3 figures tested together at the 5% level (Bonferroni).")
                : QT_TRANSLATE_NOOP("Sessions", "The simulation does not agree with the exact figures: %1 fail their tests at the %2 "
                                    "level, of %3 figures tested together at the 5% level (Bonferroni)."),
            audience, {JoinedNames(outside, audience), level, count});
}

std::string StopNoteOf(const SessionReport& r) {
  if (r.SessionsWanted <= r.Sessions) return "";
  return Tr(QT_TRANSLATE_NOOP("Sessions", "The simulation was stopped after %1 of %2 sessions; the figures are those of the "
                              "sessions it finished."),
            {FormatNumber(static_cast<extended>(r.Sessions), 0, r.Format),
             FormatNumber(static_cast<extended>(r.SessionsWanted), 0, r.Format)});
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
  SessionReport r;
  r.Setup = setup;
  r.Pool = state.PoolSize;
  r.Draw = state.DrawSize;
  r.Spots = state.SpotCount;
  r.TopCatch = TopPrizeCatch(state);
  r.ExactError = exact.Error;
  r.Format = format;
  const bool exactKnown = exact.Error.empty();
  const bool played = simulated != nullptr && simulated->Sessions > 0;
  if (played) r.Sessions = simulated->Sessions;
  if (simulated != nullptr) r.SessionsWanted = std::max(sessionsWanted, r.Sessions);
  std::optional<IntervalContext> context;
  if (played) {
    context.emplace(IntervalContext{*simulated, setup, std::nullopt, std::nullopt, LargestFinal(state, setup)});
    if (exactKnown) {
      context->exactSdFinal = exact.Figures.SdFinal;
      context->exactSdGames = ExactSdOfGames(exact.Figures);
    }
  }
  for (const FigureDefinition& definition : kFigures) {
    SessionFigureRow row;
    row.Key = definition.key;
    row.Label = LabelOf(definition, r.TopCatch, r.Spots, Audience::User);
    row.DataLabel = LabelOf(definition, r.TopCatch, r.Spots, Audience::DataFile);
    row.Kind = definition.kind;
    if (exactKnown) row.Exact = ExactValue(exact.Figures, definition.figure);
    if (played) {
      row.Observed =
          definition.figure == Figure::TopCatch ? r.TopCatch : ObservedValue(definition.figure, *simulated, setup);
      const Bounds shown = ShownInterval(definition.figure, *context);
      row.Low = shown.Low;
      row.High = shown.High;
    }
    row.Tested = exactKnown && played && TakesPartInTheTest(definition.figure);
    if (row.Tested) ++r.TestedFigures;
    row.ExactText = Text(definition.kind, row.Exact, format);
    row.ObservedText = Text(definition.kind, row.Observed, format);
    row.LowText = Text(definition.kind, row.Low, format);
    row.HighText = Text(definition.kind, row.High, format);
    r.Rows.push_back(row);
  }
  if (r.TestedFigures > 0) {
    r.FigureSignificance = kSignificanceLevel / static_cast<extended>(r.TestedFigures);
    for (std::size_t i = 0; i < r.Rows.size(); ++i) {
      SessionFigureRow& row = r.Rows[i];
      if (!row.Tested) continue;
      row.Agrees = PassesTest(kFigures[i].figure, *context, *row.Exact, row.Kind, r.FigureSignificance);
      r.Agrees = r.Agrees && row.Agrees;
    }
  }
  if (exactKnown) r.ExactSurvival.assign(exact.Figures.Survival.begin(), exact.Figures.Survival.end());
  if (played) r.ObservedSurvival = ObservedSurvival(*simulated, setup);
  r.Final = ChartOf(exact, simulated);
  r.Verdict = VerdictOf(r, Audience::User);
  r.DataVerdict = VerdictOf(r, Audience::DataFile);
  r.StopNote = StopNoteOf(r);
  return r;
}

std::string SessionFigureText(SessionFigureKind kind, extended value, const FormatSettings& format) {
  switch (kind) {
    case SessionFigureKind::Probability: return FormatFixed(value, 0, 8, format);
    case SessionFigureKind::Games: return FormatNumber(value, 2, format);
    case SessionFigureKind::Money: return FormatMoney(value, format);
    case SessionFigureKind::Catch: return FormatInteger(static_cast<std::int64_t>(value));
  }
  return "";
}

const std::vector<std::string>& SessionTableHeader() {
  static const std::vector<std::string> header = {"Figure", "Exact", "Simulated", "95% interval"};
  return header;
}

std::string IntervalText(const SessionFigureRow& row) {
  if (row.Low && row.High) return row.LowText + " \u2013 " + row.HighText;
  if (row.High) return Tr(QT_TRANSLATE_NOOP("Sessions", "up to %1"), {row.HighText});
  if (row.Low) return Tr(QT_TRANSLATE_NOOP("Sessions", "from %1"), {row.LowText});
  return "";
}

namespace {

std::string Plain(const std::optional<extended>& value) { return value ? FormatPlainNumber(*value) : ""; }

std::string PlainCents(std::int64_t cents) { return FormatPlainNumber(Units(static_cast<extended>(cents))); }

void AddCsvSetup(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Size of number pool", FormatInteger(r.Pool)});
  AddCsvLine(csv, {"Size of computer draw", FormatInteger(r.Draw)});
  AddCsvLine(csv, {"Number of player Spots", FormatInteger(r.Spots)});
  AddCsvLine(csv, {"Bankroll", PlainCents(r.Setup.BankrollCents)});
  AddCsvLine(csv, {"Bet", PlainCents(r.Setup.BetCents)});
  AddCsvLine(csv, {"Games per session", FormatInteger(r.Setup.Games)});
  AddCsvLine(csv, {"Sessions simulated", FormatInteger(r.Sessions)});
  if (!r.StopNote.empty()) AddCsvLine(csv, {"Sessions asked for", FormatInteger(r.SessionsWanted)});
}

void AddCsvFigures(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Figure", "Exact", "Simulated", "95% interval low", "95% interval high", "Tested",
                   "Passes its test"});
  for (const SessionFigureRow& row : r.Rows) {
    AddCsvLine(csv, {row.DataLabel, Plain(row.Exact), Plain(row.Observed), Plain(row.Low), Plain(row.High),
                     row.Tested ? "yes" : "no", row.Tested ? (row.Agrees ? "yes" : "no") : ""});
  }
  if (!r.ExactError.empty()) AddCsvLine(csv, {"Exact figures", r.ExactError});
  if (!r.DataVerdict.empty()) AddCsvLine(csv, {"Verdict", r.DataVerdict});
}

void AddCsvSurvival(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Game", "Still playing (exact)", "Still playing (simulated)"});
  const std::size_t games = std::max(r.ExactSurvival.size(), r.ObservedSurvival.size());
  for (std::size_t t = 0; t < games; ++t) {
    const auto at = [t](const std::vector<extended>& curve) {
      return t < curve.size() ? FormatPlainNumber(curve[t]) : "";
    };
    AddCsvLine(csv, {FormatInteger(static_cast<std::int64_t>(t + 1)), at(r.ExactSurvival), at(r.ObservedSurvival)});
  }
}

void AddCsvFinalLaw(std::string& csv, const SessionReport& r) {
  AddCsvLine(csv, {"Final bankroll", "Probability (exact)", "Share of sessions (simulated)"});
  for (const FinalBankrollPoint& point : r.Final.Points) {
    AddCsvLine(csv, {PlainCents(point.Cents), Plain(point.Exact), Plain(point.Observed)});
  }
  if (r.Final.AboveCents) {
    AddCsvLine(csv, {"More than " + PlainCents(*r.Final.AboveCents), FormatPlainNumber(r.Final.ExactAbove),
                     Plain(r.Final.ObservedAbove)});
  }
}

}  // namespace

std::string SessionCsv(const SessionReport& report) {
  std::string csv;
  AddCsvSetup(csv, report);
  csv += "\r\n";
  AddCsvFigures(csv, report);
  csv += "\r\n";
  AddCsvSurvival(csv, report);
  csv += "\r\n";
  AddCsvFinalLaw(csv, report);
  return csv;
}

}  // namespace quindo
