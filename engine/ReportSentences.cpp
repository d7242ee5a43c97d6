/*
 * Turns the figures of a results report or a session report into the texts that are shown: grid
 * cells, summary lines, notes and verdicts. A number is first written as text, mostly in a given
 * number format, and then put into the numbered places of a translatable text. Small helpers build
 * clauses and runs of catch counts, and the larger functions join them. What does not apply to the
 * report mostly comes back as an empty string or list, which a caller can leave out. No function
 * changes its report, so they can be called in any order.
 */
#include "engine/ReportSentences.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/PossibleCatches.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

// "5 to 10 catches", "10 catches".
std::string CatchRange(const ResultsReport& report) {
  // Worked out again from the setup, not from the summary's rows, so it gives the exact span: pool
  // 25, draw 15 and spots 15 read "5 to 15 catches".
  const CatchSpan possible = PossibleCatches(report.Pool, report.Draw, report.Spots);
  if (possible.Fewest != possible.Most) {
    return Tr(QT_TRANSLATE_NOOP("Analysis", "%1 to %2 catches"), {FormatInteger(possible.Fewest), FormatInteger(possible.Most)});
  }
  // Only one count is possible here, so either end would do. The singular is for exactly 1; with
  // no spots played the text is "0 catches".
  return Tr(possible.Most == 1 ? QT_TRANSLATE_NOOP("Analysis", "%1 catch") : QT_TRANSLATE_NOOP("Analysis", "%1 catches"), {FormatInteger(possible.Most)});
}

// Runs of catch counts, first to last: "0–2, 3, 4–10" (an en dash between
// the first and last of a run).
struct CatchRun {
  // Both ends belong to the run; a single count has First equal to Last and is written as one
  // number, without a dash.
  std::int32_t First = 0;
  std::int32_t Last = 0;
};

// Shared by the note on impossible rows and the list of test bins. No runs give an empty text,
// which GridTotalNote relies on to tell that there is nothing to explain.
std::string RunsText(const std::vector<CatchRun>& runs) {
  std::string text;
  for (const CatchRun& run : runs) {
    if (!text.empty()) text += ", ";
    text += FormatInteger(run.First);
    if (run.Last != run.First) text += "\u2013" + FormatInteger(run.Last);
  }
  return text;
}

// The rows that cannot occur, as runs of catch counts: "0–9, 16–20";
// empty where every catch count can occur.
std::string ImpossibleCatchesText(const PayTableSummary& summary) {
  std::vector<CatchRun> runs;
  const std::vector<PayoutRow>& rows = summary.Rows;
  // Finds each longest stretch of neighbouring rows that cannot occur. For pool 25, draw 15 and
  // spots 15 the rows 0 to 4 are such a stretch, and the result is "0–4".
  for (std::size_t first = 0; first < rows.size(); ++first) {
    if (rows[first].CanOccur) continue;
    std::size_t last = first;
    while (last + 1 < rows.size() && !rows[last + 1].CanOccur) ++last;
    // The run takes the catch counts stored in the rows, not the indexes into the vector.
    runs.push_back({rows[first].Catches, rows[last].Catches});
    // The loop's own step then moves to the row after the run: from 4 to 5 after the run 0–4.
    // Without this line the run would be added again from each of its later rows.
    first = last;
  }
  return RunsText(runs);
}

}  // namespace

// Writes up to four decimals and drops the zeros at the end: with a decimal point, 2.5 is first
// "2.5000" and then "2.5", while 3 goes from "3.0000" to "3".
std::string ShortNumber(extended value, const FormatSettings& format) {
  std::string text = FormatNumber(value, 4, format);
  const std::string& point = format.DecimalSeparator;
  // Zeros may only be cut behind a decimal separator. Without this check a text such as "100",
  // written without decimals, would shrink to "1".
  if (point.empty() || text.find(point) == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  // When all decimals were zeros the separator is left at the end and goes too. It is removed by
  // its length in bytes, since the format holds it as a string that may be longer than one
  // character.
  if (text.ends_with(point)) text.resize(text.size() - point.size());
  return text;
}

// The count may be a fraction, as extra costs can be: 1.5 gives "1.5 bets" with a decimal point.
// Only a count of exactly 1 takes the singular.
std::string Bets(extended count, const FormatSettings& format) {
  return Tr(count == 1 ? QT_TRANSLATE_NOOP("Analysis", "%1 bet") : QT_TRANSLATE_NOOP("Analysis", "%1 bets"), {ShortNumber(count, format)});
}

namespace {

// The sign marks the number as a factor on the prize, not an amount: 2.5 reads "×2.5" with a
// decimal point.
std::string Times(extended factor, const FormatSettings& format) {
  return "\u00d7" + ShortNumber(factor, format);
}

// Without a break-even meter the text says why there is none. The return without the meter is
// looked at first: at 1 or more the game already pays back its cost with the meter at nothing;
// below that, the meter has no effect on the return.
std::string BreakEvenText(const JackpotFigures& jackpot, const FormatSettings& format, Audience audience) {
  if (jackpot.BreakEvenMeter) return FormatNumber(*jackpot.BreakEvenMeter, 2, format);
  return jackpot.ReturnWithoutMeter >= 1 ? Tr(QT_TRANSLATE_NOOP("Analysis", "none, the return is 100% or more at any meter"), audience)
                                         : Tr(QT_TRANSLATE_NOOP("Analysis", "none, the meter does not raise the return"), audience);
}

// The clause is chosen by the extra cost: none, exactly one bet, or another number of bets. Each
// wording is a complete literal inside the macro, because Qt's translation tools collect literals
// and a translator needs the whole phrase.
std::string MultiplierClause(const PayVariants& v, const FormatSettings& format, Audience audience) {
  const extended extra = MultiplierExtraCost(v);
  const std::string mean = ShortNumber(MultiplierMoments(v).Mean, format);
  // With a combination bet one ticket stands for several bets, and the multiplier's cost is added
  // to each of them, so the text has to say "per bet".
  const bool perBet = v.CombinationOf > 0;
  std::string clause =
      extra == 0    ? Tr(QT_TRANSLATE_NOOP("Analysis", "Multiplier: E[M] = %1, costs nothing extra"), audience, {mean})
      : extra == 1  ? Tr(perBet ? QT_TRANSLATE_NOOP("Analysis", "Multiplier: E[M] = %1, costs %2 extra bet per bet")
                                            : QT_TRANSLATE_NOOP("Analysis", "Multiplier: E[M] = %1, costs %2 extra bet"),
                         audience, {mean, ShortNumber(extra, format)})
                    : Tr(perBet ? QT_TRANSLATE_NOOP("Analysis", "Multiplier: E[M] = %1, costs %2 extra bets per bet")
                                            : QT_TRANSLATE_NOOP("Analysis", "Multiplier: E[M] = %1, costs %2 extra bets"),
                         audience, {mean, ShortNumber(extra, format)});
  // Counts the marked cells of the whole table, over all spot counts and not just the row the
  // ticket is paid from.
  std::int32_t cells = 0;
  for (const auto& row : v.Unmultiplied) cells += static_cast<std::int32_t>(std::count(row.begin(), row.end(), true));
  if (cells > 0) {
    clause += Tr(cells == 1 ? QT_TRANSLATE_NOOP("Analysis", ", %1 cell not multiplied") : QT_TRANSLATE_NOOP("Analysis", ", %1 cells not multiplied"), audience,
                 {FormatInteger(cells)});
  }
  return clause;
}

// Takes the bonus itself rather than the optional, so the caller must have checked that one is
// set, as VariantLine does.
std::string BallBonusClause(const BallBonus& bonus, const FormatSettings& format, Audience audience) {
  const bool last = bonus.Ball == BonusBall::Last;
  return Tr(last ? QT_TRANSLATE_NOOP("Analysis", "Last-ball bonus: %1 when the last ball drawn is a catch")
                 : QT_TRANSLATE_NOOP("Analysis", "First-ball bonus: %1 when the first ball drawn is a catch"),
            audience, {Times(bonus.Factor, format)});
}

// The number of eggs comes first, then one piece for each factor that changes the prize. Each
// piece brings its own leading comma, so a table without such factors leaves the clause complete.
std::string EggClause(const PayVariants& v, const FormatSettings& format, Audience audience) {
  std::string clause = Tr(QT_TRANSLATE_NOOP("Analysis", "Eggs: %1 among the numbers not picked"), audience, {FormatInteger(v.Eggs)});
  std::string factors;
  // The map is sorted by its key, so the pieces run from few eggs drawn to many.
  for (const auto& [drawn, factor] : v.EggFactors) {
    // A factor of 1 leaves the prize as it is and is not worth a mention: with factors 1 for one
    // egg and 3 for two, only ", ×3 when 2 are drawn" is added.
    if (factor == 1) continue;
    factors += Tr(drawn == 1 ? QT_TRANSLATE_NOOP("Analysis", ", %1 when %2 is drawn") : QT_TRANSLATE_NOOP("Analysis", ", %1 when %2 are drawn"), audience,
                  {Times(factor, format), FormatInteger(drawn)});
  }
  return clause + factors;
}

// The arguments follow the places in the text: catches, spots, meter, break-even. Catches come
// before spots, although PayCell declares them the other way round.
std::string JackpotClause(const JackpotFigures& jackpot, const FormatSettings& format, Audience audience) {
  return Tr(QT_TRANSLATE_NOOP("Analysis", "Progressive jackpot: %1 of %2 pays the meter, %3 per bet; break-even meter %4"),
            audience, {FormatInteger(jackpot.Cell.Catches), FormatInteger(jackpot.Cell.Spots),
             FormatNumber(jackpot.Meter, 2, format), BreakEvenText(jackpot, format, audience)});
}

}  // namespace

// Expects a fraction, not a percentage: 0.9234 becomes "92.34%" with a decimal point. Callers must
// not multiply by 100 first.
std::string Percent(extended fraction, const FormatSettings& format) {
  return FormatNumber(fraction * 100, 2, format) + "%";
}

// The number of spots is passed twice: as a count beside the plural and singular texts, and as the
// text for %1.
std::string PayoutTableLabel(std::int32_t spots) {
  return Tr(QT_TRANSLATE_N_NOOP("Report", "Payout Table for %1 Spots"), "Payout Table for %1 Spot", spots,
            {FormatInteger(spots)});
}

// The order of these six captions is also the order of the cells in GridRowCells and
// GridTotalCells. A column added, moved or removed here has to change in both of them as well.
GridCells PayoutGridHeader() {
  return {Tr(QT_TRANSLATE_NOOP("Report", "Catches")),       Tr(QT_TRANSLATE_NOOP("Report", "Probability")),
          Tr(QT_TRANSLATE_NOOP("Report", "Odds")),          Tr(QT_TRANSLATE_NOOP("Report", "Payout")),
          Tr(QT_TRANSLATE_NOOP("Report", "Expected Val.")), Tr(QT_TRANSLATE_NOOP("Report", "Obs. Odds"))};
}

// The catch count is used as an index into both the summary's rows and the observed figures, which
// must therefore line up. The checked at() throws std::out_of_range for a count beyond the rows,
// and for a negative one too, since it turns into a huge unsigned index.
GridCells GridRowCells(const ResultsReport& report, std::int32_t catches) {
  const auto k = static_cast<std::size_t>(catches);
  const PayoutRow& row = report.Summary.Rows.at(k);
  const std::optional<extended>& odds = report.Observed.at(k).Odds;
  const FormatSettings& format = report.Format;
  // The first five cells come from the pay table and the last from the run. Observed odds exist
  // only once this catch count was seen, so until then that cell reads "N/A".
  return {FormatInteger(row.Catches),
          FormatFixed(row.Probability, 9, 8, format),
          FormatFixed(row.Odds, 0, 0, format),
          FormatMoney(row.Payout, format),
          FormatMoney(row.ExpectedValue, format),
          odds ? FormatFixed(*odds, 9, 1, format) : Tr(QT_TRANSLATE_NOOP("Report", "N/A"))};
}

// Only the probability and the expected value have a total. The other cells stay empty but must be
// there, so that the row has as many columns as the header.
GridCells GridTotalCells(const ResultsReport& report) {
  return {Tr(QT_TRANSLATE_NOOP("Report", "Total")), FormatFixed(report.Summary.TotalProbability, 6, 3, report.Format), "", "",
          FormatMoney(report.Summary.TotalExpectedValue, report.Format), ""};
}

// The header is row 0, so the row of k catches is at k + 1 and the totals come last: 10 spots with
// their 11 catch counts give 13 rows.
std::vector<GridCells> PayoutGridRows(const ResultsReport& report) {
  std::vector<GridCells> rows{PayoutGridHeader()};
  for (std::size_t k = 0; k < report.Summary.Rows.size(); ++k) {
    rows.push_back(GridRowCells(report, static_cast<std::int32_t>(k)));
  }
  rows.push_back(GridTotalCells(report));
  return rows;
}

std::array<std::string, 2> IntervalCells(const ResultsReport& report, std::int32_t catches) {
  const std::optional<ProportionInterval>& interval =
      report.Observed.at(static_cast<std::size_t>(catches)).Interval;
  // Before any game was played there is no interval, and the result is two empty strings, not a
  // missing pair.
  if (!interval) return {};
  return {FormatFixed(interval->Low, 0, 8, report.Format),
          FormatFixed(interval->High, 0, 8, report.Format)};
}

// Either empty, when the run was not tested, or exactly four texts in a fixed order: statistic,
// degrees of freedom, p-value and number of games.
std::vector<std::string> FitFigures(const ResultsReport& report) {
  const GoodnessOfFit& fit = report.Fit;
  if (!fit.Tested()) return {};
  const FormatSettings& format = report.Format;
  // The number of games goes through FormatNumber with no decimals because FormatInteger is not
  // given the user's format.
  return {Tr(QT_TRANSLATE_NOOP("Report", "Chi-square %1"), {FormatNumber(fit.Statistic, 2, format)}),
          Tr(QT_TRANSLATE_N_NOOP("Report", "%1 degrees of freedom"), "%1 degree of freedom", fit.DegreesOfFreedom,
             {FormatInteger(fit.DegreesOfFreedom)}),
          FormatPValue(fit.PValue, format),
          Tr(QT_TRANSLATE_N_NOOP("Report", "%1 games"), "%1 game", fit.Games,
             {FormatNumber(static_cast<extended>(fit.Games), 0, format)})};
}

// A bin that covers several catch counts is written as a run, so bins of 0 to 2, 3, and 4 to 10
// read "0–2, 3, 4–10".
std::string FitBinsText(const GoodnessOfFit& fit) {
  std::vector<CatchRun> runs;
  for (const FitBin& bin : fit.Bins) runs.push_back({bin.First, bin.Last});
  return RunsText(runs);
}

std::string FormatPValue(extended p, const FormatSettings& format) {
  constexpr extended kSmallestShown = 0.0001L;
  // Besides keeping the text short, this branch keeps a p of 0 away from the logarithm below,
  // which would be minus infinity and not convertible to an int.
  if (p < kSmallestShown) {
    return "p < " + FormatFixed(kSmallestShown, 0, 4, format);
  }
  // Two significant digits, at least two decimals.
  const int decimals = std::max(2, 1 - static_cast<int>(std::floor(std::log10(p))));
  // For p = 0.0312 the logarithm is about -1.5, its floor -2, and 1 + 2 = 3 decimals give "p =
  // 0.031". For p = 0.5 the formula also gives 2 decimals, "p = 0.50"; for p = 1 it gives 1, which
  // the minimum raises to 2.
  return "p = " + FormatFixed(p, 0, decimals, format);
}

// Only words the outcome that the test has already reached; nothing is compared with a limit here.
// The p-value is shown just for the two outcomes that rest on it.
std::string FitVerdict(const GoodnessOfFit& fit, const FormatSettings& format, Audience audience) {
  switch (fit.Outcome) {
    case FitOutcome::Consistent:
      return Tr(QT_TRANSLATE_NOOP("Significance", "The run is consistent with the odds (%1)."), audience, {FormatPValue(fit.PValue, format)});
    case FitOutcome::NotConsistent:
      // The "1 run in 20" is fixed text for a 5% level. If the level that decides the outcome
      // changes, this sentence and its translations must change with it.
      return Tr(QT_TRANSLATE_NOOP("Significance", "The run is not consistent with the odds (%1): a deviation this large would arise by chance in fewer than 1 run in 20."), audience,
                {FormatPValue(fit.PValue, format)});
    case FitOutcome::ImpossibleCatches:
      return Tr(QT_TRANSLATE_NOOP("Significance", "The run is not consistent with the odds: it has games with catches that cannot occur."), audience);
    case FitOutcome::TooFewGames:
      return Tr(QT_TRANSLATE_NOOP("Significance", "Too few games to test the run against the odds."), audience);
    case FitOutcome::SingleOutcome:
      return Tr(QT_TRANSLATE_NOOP("Significance", "Only one catch count can occur in this setup: there is nothing to test."), audience);
  }
  // Reached only by a value outside the listed outcomes.
  return {};
}

std::string GridTotalNote(const ResultsReport& report) {
  const PayTableSummary& summary = report.Summary;
  const FormatSettings& format = report.Format;
  const std::string rows = ImpossibleCatchesText(summary);
  // Where every catch count can occur, the totals count no impossible rows, and there is nothing
  // to explain.
  if (rows.empty()) return "";
  // The note sets two ways of counting side by side: %2 and %3 are the grid's totals with the
  // impossible rows in them, %4 and %5 follow the exact odds.
  return Tr(QT_TRANSLATE_NOOP("Analysis", "The rows of catches %1 cannot occur in this setup: the grid's formula still "
                              "gives them probabilities, and its totals count them (probability %2, Expected Val. %3). "
                              "No game has them: the return to player (%4) uses the exact odds, in which only %5 can occur."),
            {rows, FormatFixed(summary.TotalProbability, 0, 3, format), FormatMoney(summary.TotalExpectedValue, format),
             Percent(summary.Return, format), CatchRange(report)});
}

std::string ObservedReturnLine(const ResultsReport& report) {
  // Both optionals are read below, so both must be set. BuildResultsReport sets them together once
  // games were played.
  if (!report.ObservedReturn || !report.ObservedReturnInterval) return "";
  const FormatSettings& format = report.Format;
  return Tr(QT_TRANSLATE_NOOP("Report", "Observed return: %1 (95% interval %2 to %3), exact %4"),
            {Percent(*report.ObservedReturn, format), Percent(report.ObservedReturnInterval->Low, format),
             Percent(report.ObservedReturnInterval->High, format), Percent(report.Summary.Return, format)});
}

// The first five lines are always there, in this order. The cost and the jackpot line follow only
// when they apply, so a line after the fifth cannot be told by its position.
std::vector<std::string> SummaryLines(const PayTableSummary& summary, const FormatSettings& format) {
  std::vector<std::string> lines = {
      Tr(QT_TRANSLATE_NOOP("Analysis", "Return to player: %1"), {Percent(summary.Return, format)}),
      Tr(QT_TRANSLATE_NOOP("Analysis", "House edge: %1"), {Percent(summary.HouseEdge, format)}),
      Tr(QT_TRANSLATE_NOOP("Analysis", "Variance: %1"), {FormatNumber(summary.Variance, 4, format)}),
      Tr(QT_TRANSLATE_NOOP("Analysis", "Standard deviation: %1"), {FormatMoney(summary.StdDev, format)}),
      Tr(QT_TRANSLATE_NOOP("Analysis", "Hit frequency: %1"), {Percent(summary.HitFrequency, format)}),
  };
  // A game that costs one bet is the usual case and goes unsaid.
  if (summary.Cost != 1) lines.push_back(Tr(QT_TRANSLATE_NOOP("Analysis", "Cost per game: %1"), {Bets(summary.Cost, format)}));
  if (summary.Jackpot) {
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Analysis", "Break-even jackpot: %1"), {BreakEvenText(*summary.Jackpot, format, Audience::User)}));
  }
  return lines;
}

// Joins one clause for each variant that is on, in a fixed order, and gives an empty line for the
// plain game. Numbers are written in the format passed in, not in the report's own, so the caller
// decides on it.
std::string VariantLine(const ResultsReport& report, const FormatSettings& format, Audience audience) {
  const PayVariants& v = report.Variants;
  std::vector<std::string> clauses;
  if (!v.Multipliers.empty()) clauses.push_back(MultiplierClause(v, format, audience));
  if (v.Bonus) clauses.push_back(BallBonusClause(*v.Bonus, format, audience));
  if (v.Eggs > 0) clauses.push_back(EggClause(v, format, audience));
  // Goes by the jackpot figures of the summary, not by the variants' own jackpot, because the
  // clause needs the break-even meter that is worked out there.
  if (report.Summary.Jackpot) clauses.push_back(JackpotClause(*report.Summary.Jackpot, format, audience));
  if (v.CombinationOf > 0) {
    // The number of ways to choose the bet's numbers from the spots: 10 spots with bets on 8
    // numbers make C(10, 8) = 45 bets.
    const std::int64_t bets = TicketBets(v, report.Spots);
    clauses.push_back(Tr(QT_TRANSLATE_N_NOOP("Analysis", "Combination bet: %1 bets on %2 of the %3 numbers"),
                         "Combination bet: %1 bet on %2 of the %3 numbers", bets, audience,
                         {FormatInteger(bets), FormatInteger(v.CombinationOf), FormatInteger(report.Spots)}));
  }
  std::string line;
  // The separator goes before each clause but the first, so the line neither begins nor ends with
  // one.
  for (const std::string& clause : clauses) line += (line.empty() ? "" : "; ") + clause;
  return line;
}

namespace {

// A figure's label, with the top prize's catch and the spots in its places.
TrText LabelText(SessionFigure figure) {
  // Returns the text untranslated; FigureLabel translates it and fills its places. A new figure
  // needs a case here, or its label is empty.
  switch (figure) {
    case SessionFigure::PRuin: return QT_TRANSLATE_NOOP("Sessions", "Probability of ruin");
    case SessionFigure::PWinGoal: return QT_TRANSLATE_NOOP("Sessions", "Probability of reaching the win goal");
    case SessionFigure::PStopLoss: return QT_TRANSLATE_NOOP("Sessions", "Probability of stopping at the stop-loss");
    case SessionFigure::ExpectedGames: return QT_TRANSLATE_NOOP("Sessions", "Expected games played");
    case SessionFigure::PAhead: return QT_TRANSLATE_NOOP("Sessions", "Probability of ending ahead");
    case SessionFigure::PEven: return QT_TRANSLATE_NOOP("Sessions", "Probability of ending even");
    case SessionFigure::PBehind: return QT_TRANSLATE_NOOP("Sessions", "Probability of ending behind");
    case SessionFigure::ExpectedFinal: return QT_TRANSLATE_NOOP("Sessions", "Expected final bankroll");
    case SessionFigure::SdFinal: return QT_TRANSLATE_NOOP("Sessions", "Standard deviation of the final bankroll");
    case SessionFigure::MedianFinal: return QT_TRANSLATE_NOOP("Sessions", "Median final bankroll");
    case SessionFigure::Q05Final: return QT_TRANSLATE_NOOP("Sessions", "5% quantile of the final bankroll");
    case SessionFigure::Q95Final: return QT_TRANSLATE_NOOP("Sessions", "95% quantile of the final bankroll");
    case SessionFigure::PTopPrize: return QT_TRANSLATE_NOOP("Sessions", "Probability of catching %1 of %2 at least once");
    case SessionFigure::TopCatch: return QT_TRANSLATE_NOOP("Sessions", "Top prize catch");
  }
  return {"Sessions", ""};
}

// A figure that is not known becomes an empty cell, so that it cannot be mistaken for a real 0.
std::string Text(SessionFigureKind kind, const std::optional<extended>& value, const FormatSettings& format) {
  return value ? SessionFigureText(kind, *value, format) : "";
}

// "the probability of ruin": a label inside a sentence.
std::string InSentence(const std::string& label, Audience audience) {
  std::string text = label;
  // Lowers only an ASCII capital. A label that begins with a digit, such as "5% quantile", or with
  // a letter of several UTF-8 bytes stays as it is.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return Tr(QT_TRANSLATE_NOOP("Sessions", "the %1"), audience, {text});
}

std::string JoinedNames(const std::vector<std::string>& names, Audience audience) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name is joined by the word for "and", the others by a comma: three names read "a, b
    // and c", two read "a and b", and one stands alone.
    if (i > 0) text += i + 1 == names.size() ? Tr(QT_TRANSLATE_NOOP("Sessions", " and "), audience) : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

// The top catch and the spots are passed for every figure, though only the label of the top prize
// has places for them.
std::string FigureLabel(const SessionReport& report, SessionFigure figure, Audience audience) {
  return Tr(LabelText(figure), audience, {FormatInteger(report.TopCatch), FormatInteger(report.Spots)});
}

// The kind decides the precision. A probability stays a fraction from 0 to 1 with 8 decimals,
// unlike the percentages of the summary lines.
std::string SessionFigureText(SessionFigureKind kind, extended value, const FormatSettings& format) {
  switch (kind) {
    case SessionFigureKind::Probability: return FormatFixed(value, 0, 8, format);
    case SessionFigureKind::Games: return FormatNumber(value, 2, format);
    case SessionFigureKind::Money: return FormatMoney(value, format);
    // A catch count is carried as a floating value like the other figures; the cast drops anything
    // behind the point.
    case SessionFigureKind::Catch: return FormatInteger(static_cast<std::int64_t>(value));
  }
  return "";
}

std::string IntervalText(const SessionFigureRow& row, const FormatSettings& format) {
  const std::string low = Text(row.Kind, row.Low, format);
  const std::string high = Text(row.Kind, row.High, format);
  // The tests look at the optionals, not at the texts. Each end can be missing by itself, and the
  // range with a dash needs both; the lines below cover an interval open on one side.
  if (row.Low && row.High) return low + " \u2013 " + high;
  if (row.High) return Tr(QT_TRANSLATE_NOOP("Sessions", "up to %1"), {high});
  if (row.Low) return Tr(QT_TRANSLATE_NOOP("Sessions", "from %1"), {low});
  return "";
}

// Built on the first call and kept for the rest of the program, so the reference stays valid. The
// columns match the cells of SessionTableRow.
const std::vector<std::string>& SessionTableHeader() {
  static const std::vector<std::string> header = {"Figure", "Exact", "Simulated", "95% interval"};
  return header;
}

std::array<std::string, 4> SessionTableRow(const SessionReport& report, const SessionFigureRow& row) {
  return {FigureLabel(report, row.Figure), Text(row.Kind, row.Exact, report.Format),
          Text(row.Kind, row.Observed, report.Format), IntervalText(row, report.Format)};
}

std::string SessionVerdict(const SessionReport& r, const FormatSettings& format, Audience audience) {
  // The order of the checks matters: without sessions there is nothing to judge, and without exact
  // figures there is nothing to judge against. Only after both do the test results count.
  if (r.Sessions == 0) return "";
  if (!r.ExactError.empty()) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The exact figures are not known for this setup: %1. The simulation is not checked against them."),
              audience, {r.ExactError});
  }
  std::vector<std::string> outside;
  for (const SessionFigureRow& row : r.Rows) {
    // A figure that was not tested is never reported as failing. The same audience goes to the
    // label and to the words around it, so that the name fits the sentence it is put into.
    if (row.Tested && !row.Agrees) outside.push_back(InSentence(FigureLabel(r, row.Figure, audience), audience));
  }
  // The level of a single test. By Bonferroni's rule the overall 5% is shared among the tests: ten
  // figures at 0.5% each keep the chance of any false alarm at 5% or less.
  const std::string level = Percent(r.FigureSignificance, format);
  const std::string count = FormatInteger(r.TestedFigures);
  if (outside.empty()) {
    return Tr(QT_TRANSLATE_NOOP("Sessions", "The simulation agrees with the exact figures: all %1 figures tested pass their tests at "
                                "the %2 level each, together a test at the 5% level (Bonferroni). The standard "
                                "deviation is not tested, as rare large prizes can decide it."),
              audience, {count, level});
  }
  const bool one = outside.size() == 1;
  // The places are numbered differently from the sentence above: here %1 holds the names of the
  // failing figures and %3 the count, which is %1 there. The number of names, not of figures
  // tested, picks "fails its test" or "fail their tests".
  return Tr(one ? QT_TRANSLATE_NOOP("Sessions", "The simulation does not agree with the exact figures: %1 fails its test at the %2 "
                                    "level, of %3 figures tested together at the 5% level (Bonferroni).")
                : QT_TRANSLATE_NOOP("Sessions", "The simulation does not agree with the exact figures: %1 fail their tests at the %2 "
                                    "level, of %3 figures tested together at the 5% level (Bonferroni)."),
            audience, {JoinedNames(outside, audience), level, count});
}

// Empty unless the simulation was stopped early. Both counts are turned into floating values only
// to be written in the report's number format, without decimals.
std::string StopNote(const SessionReport& r) {
  if (!r.Stopped()) return "";
  return Tr(QT_TRANSLATE_NOOP("Sessions", "The simulation was stopped after %1 of %2 sessions; the figures are those of the "
                              "sessions it finished."),
            {FormatNumber(static_cast<extended>(r.Sessions), 0, r.Format),
             FormatNumber(static_cast<extended>(r.SessionsWanted), 0, r.Format)});
}

}  // namespace quindo
