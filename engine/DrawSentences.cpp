/*
 * Puts the finished figures of a draw analysis into translated sentences and a csv; no test is run
 * here. Each verdict function reads its part of DrawAnalysis, compares the stored p-values with
 * kSignificanceLevel and picks a sentence, or returns an empty string when that part has nothing
 * to say. HistoryVerdicts drops the empty ones, DrawVerdicts adds the ticket's sentences, and
 * DrawsCsv writes the tables and then those same verdicts. Periods and top prizes refer to draws
 * by their index in history.Draws, so the history passed must be the one analysed, in the same
 * order.
 */
#include "engine/DrawSentences.h"

#include <algorithm>
#include <cmath>

#include "engine/Csv.h"
#include "engine/ReportSentences.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

// Counts of draws can run into the thousands, so they follow the reader's format ("1,884");
// numbers of the pool and degrees of freedom go through std::to_string instead.
std::string Count(std::int64_t value, const FormatSettings& format) {
  return FormatNumber(static_cast<extended>(value), 0, format);
}

std::string Figure(extended value, const FormatSettings& format) { return FormatNumber(value, 1, format); }

// Strictly below the level, the same comparison SingledOutOf makes in DrawTests.cpp, so a p-value
// equal to the level counts as ordinary in both places.
bool Significant(extended p) { return p < kSignificanceLevel; }

// "draws 1 to 1,884 (2003-09-29 to 2019-01-31)": a period of the history.
std::string PeriodText(const DrawHistory& history, const PeriodTest& period, const FormatSettings& format,
                       Audience audience) {
  // An empty period has First equal to Last, so Last - 1 would name a draw outside it.
  if (period.Draws == 0) return {};
  const DrawRecord& first = history.Draws[period.First];
  // Last is one past the final draw: the second half of 5 draws has First 2 and Last 5 and ends
  // with index 4.
  const DrawRecord& last = history.Draws[period.Last - 1];
  return Tr(QT_TRANSLATE_NOOP("Draws", "%1 to %2"), audience,
            {DrawName(first, format, audience), DrawName(last, format, audience)});
}

// Second is 0 for a single number, which no real number can be since they start at 1. The pair 3
// and 17 gives both, joined by an en dash.
std::string NumberText(const NumberFigure& figure) {
  return figure.Second == 0 ? std::to_string(figure.Number)
                            : std::to_string(figure.Number) + "\u2013" + std::to_string(figure.Second);
}

}  // namespace

// Chooses among three notations by size, because a fixed number of decimals would show a very
// small p-value as zero.
std::string DrawPValue(extended p, const FormatSettings& format) {
  constexpr extended kSmallestShown = 1e-12L;
  if (p >= 0.0001L) return FormatPValue(p, format);
  // Must come before the logarithm: a p of 0 has none, and converting minus infinity to int is
  // undefined.
  if (p < kSmallestShown) return "p < " + FormatFixed(kSmallestShown, 0, 12, format);
  // The decimals follow from the position of the first significant digit: for 0.000082 the
  // logarithm is about -4.09, its floor -5, and 1 + 5 = 6 decimals keep the two digits 82.
  return "p = " + FormatFixed(p, 0, 1 - static_cast<int>(std::floor(std::log10(p))), format);
}

// Falls back on the input line when the draw has no number of its own. The date is added as
// stored, in ISO form, whatever the language.
std::string DrawName(const DrawRecord& record, const FormatSettings& format, Audience audience) {
  std::string name = record.Number
                         ? Tr(QT_TRANSLATE_NOOP("Draws", "draw %1"), audience, {Count(*record.Number, format)})
                         : Tr(QT_TRANSLATE_NOOP("Draws", "line %1"), audience, {Count(record.Line, format)});
  if (!record.Date.empty()) name.append(" (").append(record.Date).append(")");
  return name;
}

std::string FrequencyVerdict(const DrawAnalysis& analysis, const FormatSettings& format, Audience audience) {
  const FrequencyTest& test = analysis.Frequencies;
  // This check must come before the one on the degrees of freedom: TestFrequencies leaves those
  // unset for an empty history too, which would then be described as one where every number is
  // always drawn.
  if (test.Draws == 0) return Tr(QT_TRANSLATE_NOOP("Draws", "There are no draws to test."), audience);
  // Reached when a draw takes the whole pool: every count equals the number of draws, and no
  // chi-square was computed.
  if (test.DegreesOfFreedom == 0) {
    return Tr(QT_TRANSLATE_NOOP("Draws", "Every number is drawn in every draw: there is nothing to test."), audience);
  }
  // Both sentences take the same arguments in the same order, so a change here must suit both. The
  // named list keeps its strings alive until the function returns.
  const std::initializer_list<std::string> args = {
      Count(test.Draws, format), FormatNumber(test.Statistic, 2, format), std::to_string(test.DegreesOfFreedom),
      std::to_string(analysis.Draw), std::to_string(analysis.Pool), DrawPValue(test.PValue, format)};
  if (Significant(test.PValue)) {
    return Tr(QT_TRANSLATE_NOOP("Draws", "Over %1 draws the numbers' frequencies are unlikely under a fair draw: chi-square %2 with %3 degrees of freedom, corrected for drawing %4 of %5 without replacement (%6)."),
              audience, args);
  }
  return Tr(QT_TRANSLATE_NOOP("Draws", "Over %1 draws the numbers' frequencies are what a fair draw gives: chi-square %2 with %3 degrees of freedom, corrected for drawing %4 of %5 without replacement (%6)."),
            audience, args);
}

std::string HotColdVerdict(const DrawAnalysis& analysis, const FormatSettings& format, Audience audience) {
  const FrequencyTest& test = analysis.Frequencies;
  // Empty rather than a message, since FrequencyVerdict already explains both cases.
  if (test.Draws == 0 || test.DegreesOfFreedom == 0) return {};
  // SingledOut holds the numbers whose Holm-adjusted p-value is below the level. With none, the
  // extremes are still named, to show that even they are ordinary.
  if (test.SingledOut.empty()) {
    return Tr(QT_TRANSLATE_NOOP("Draws", "The “hot” number %1 (drawn %2 times, %3 expected) and the “cold” number %4 (%5 times) are ordinary: after Holm's correction for testing %6 numbers, none stands out."),
              audience,
              {std::to_string(test.Hottest.Number), Count(test.Hottest.Count, format), Figure(test.Expected, format),
               std::to_string(test.Coldest.Number), Count(test.Coldest.Count, format), std::to_string(analysis.Pool)});
  }
  std::string list;
  // The figures come sorted by raw p-value, so the least likely number is named first. Semicolons
  // separate them because each entry has commas of its own.
  for (const NumberFigure& figure : test.SingledOut) {
    if (!list.empty()) list += "; ";
    list += Tr(QT_TRANSLATE_NOOP("Draws", "%1 (drawn %2 times, adjusted %3)"), audience,
               {std::to_string(figure.Number), Count(figure.Count, format), DrawPValue(figure.AdjustedPValue, format)});
  }
  return Tr(QT_TRANSLATE_NOOP("Draws", "After Holm's correction for testing %1 numbers, these stand out from the %2 expected: %3. The other numbers are ordinary."),
            audience, {std::to_string(analysis.Pool), Figure(test.Expected, format), list});
}

std::string PeriodVerdict(const DrawHistory& history, const DrawAnalysis& analysis, const FormatSettings& format,
                          Audience audience) {
  // A single draw splits into 0 and 1 draws, leaving nothing to compare. Without degrees of
  // freedom the halves' p-values are mere defaults and must not be judged.
  if (analysis.Halves.size() != 2 || analysis.Halves[0].Draws == 0 || analysis.Frequencies.DegreesOfFreedom == 0) {
    return {};
  }
  const PeriodTest& first = analysis.Halves[0];
  const PeriodTest& second = analysis.Halves[1];
  // The order is first half, its p-value, second half, its p-value. The sentence that blames the
  // second half names %3 and %4 first, so the placeholders there are not in ascending order.
  const std::initializer_list<std::string> args = {
      PeriodText(history, first, format, audience), DrawPValue(first.PValue, format),
      PeriodText(history, second, format, audience), DrawPValue(second.PValue, format)};
  std::string sentence;
  // When the halves agree, one sentence covers both; otherwise the half below the level is named
  // as the source. At a level of 0.05, p-values of 0.3 and 0.01 would blame the second half.
  if (Significant(first.PValue) == Significant(second.PValue)) {
    sentence = Significant(first.PValue)
                   ? Tr(QT_TRANSLATE_NOOP("Draws", "Both halves of the history are unlikely under a fair draw: the first, %1 (%2), and the second, %3 (%4)."), audience, args)
                   : Tr(QT_TRANSLATE_NOOP("Draws", "Neither half of the history is unlikely under a fair draw on its own: the first, %1 (%2), and the second, %3 (%4)."), audience, args);
  } else if (Significant(second.PValue)) {
    sentence = Tr(QT_TRANSLATE_NOOP("Draws", "The unevenness comes from the second half of the history, %3 (%4); the first half, %1, looks fair (%2)."), audience, args);
  } else {
    sentence = Tr(QT_TRANSLATE_NOOP("Draws", "The unevenness comes from the first half of the history, %1 (%2); the second half, %3, looks fair (%4)."), audience, args);
  }
  std::string years;
  std::int64_t unlikely = 0;
  // An entry is a run of consecutive draws of one year, so the run's first draw gives the year for
  // all of it. Years below the level are both counted and listed.
  for (const PeriodTest& year : analysis.Years) {
    if (!Significant(year.PValue)) continue;
    ++unlikely;
    if (!years.empty()) years += ", ";
    years += std::to_string(history.Draws[year.First].Year()) + " (" + DrawPValue(year.PValue, format) + ")";
  }
  // Years is empty when no draw has a date; the sentence on the halves then stands alone.
  if (analysis.Years.empty()) return sentence;
  if (unlikely == 0) {
    // The count that selects the singular or plural wording is the number of years tested here,
    // but the number of unlikely years in the sentence below.
    return sentence + " " + Tr(QT_TRANSLATE_N_NOOP("Draws", "No year of the %1 is unlikely on its own."),
                               "The one year is not unlikely on its own.",
                               static_cast<std::int64_t>(analysis.Years.size()), audience,
                               {std::to_string(analysis.Years.size())});
  }
  // The number expected by chance is the years tested times the level, since each year is tested
  // without a correction: 16 years at a level of 0.05 would give 0.8. It lets the reader judge
  // whether the years listed are more than luck.
  return sentence + " " +
         Tr(QT_TRANSLATE_N_NOOP("Draws", "Years unlikely on their own: %1 of %2, about %3 expected by chance: %4."),
            "Year unlikely on its own: %1 of %2, about %3 expected by chance: %4.", unlikely, audience,
            {std::to_string(unlikely), std::to_string(analysis.Years.size()),
             Figure(static_cast<extended>(analysis.Years.size()) * kSignificanceLevel, format), years});
}

std::string RepeatVerdict(const DrawAnalysis& analysis, const FormatSettings& format, Audience audience) {
  const RepeatTest& test = analysis.Repeats;
  // Fewer than two draws make no consecutive pair.
  if (test.Pairs == 0) return {};
  const std::initializer_list<std::string> args = {Count(test.Observed, format), Figure(test.Expected, format),
                                                   Count(test.Pairs, format), DrawPValue(test.PValue, format)};
  if (!Significant(test.PValue)) {
    return Tr(QT_TRANSLATE_NOOP("Draws", "Numbers drawn again in the next draw: %1 against %2 expected over %3 pairs of consecutive draws (%4), as a fair draw repeats them."), audience, args);
  }
  return Tr(QT_TRANSLATE_NOOP("Draws", "Numbers drawn again in the next draw: %1 against %2 expected over %3 pairs of consecutive draws (%4), unlikely under a fair draw."), audience, args);
}

std::string GapVerdict(const DrawAnalysis& analysis, const FormatSettings& format, Audience audience) {
  const GapTest& test = analysis.Gaps;
  // TestGaps stops before its statistic when a draw takes the whole pool, when no number has come
  // up twice, or when the gaps fill only one bin.
  if (!test.Tested()) return {};
  const std::initializer_list<std::string> args = {FormatNumber(test.Statistic, 2, format),
                                                   std::to_string(test.DegreesOfFreedom), DrawPValue(test.PValue, format)};
  if (!Significant(test.PValue)) {
    return Tr(QT_TRANSLATE_NOOP("Draws", "The gaps between a number's draws follow the geometric law of a fair draw: chi-square %1 with %2 degrees of freedom (%3)."), audience, args);
  }
  return Tr(QT_TRANSLATE_NOOP("Draws", "The gaps between a number's draws do not follow the geometric law of a fair draw: chi-square %1 with %2 degrees of freedom (%3)."), audience, args);
}

std::string PairVerdict(const DrawAnalysis& analysis, const FormatSettings& format, Audience audience) {
  const PairTest& test = analysis.Pairs;
  // TestPairs fills Most and Least together with the same number of entries, so checking Most also
  // covers the front of Least. A pool of one number has no pairs.
  if (test.Most.empty() || analysis.Frequencies.Draws == 0) return {};
  const NumberFigure& most = test.Most.front();
  const NumberFigure& least = test.Least.front();
  // All pairs of the pool, the factor TestPairs corrects by: a pool of 25 has 25 * 24 / 2 = 300.
  // The cast comes first so that the product is computed in 64 bits.
  const auto pairs = static_cast<std::int64_t>(analysis.Pool) * (analysis.Pool - 1) / 2;
  const std::initializer_list<std::string> args = {
      NumberText(most), Count(most.Count, format), Figure(test.Expected, format), NumberText(least),
      Count(least.Count, format), Count(pairs, format), DrawPValue(std::min(most.AdjustedPValue, least.AdjustedPValue), format)};
  if (!Significant(most.AdjustedPValue) && !Significant(least.AdjustedPValue)) {
    return Tr(QT_TRANSLATE_NOOP("Draws", "The pair drawn together most often, %1 (%2 times, %3 expected), and the least often, %4 (%5 times), are ordinary after the correction for testing %6 pairs (adjusted %7)."), audience, args);
  }
  return Tr(QT_TRANSLATE_NOOP("Draws", "The pairs drawn together most often, %1 (%2 times, %3 expected), or the least often, %4 (%5 times), stand out even after the correction for testing %6 pairs (adjusted %7)."), audience, args);
}

// Builds up to three sentences: the catches against the exact law, the return, and the top prizes.
// The last two need payouts, and without a ticket the result is empty.
std::vector<std::string> TicketVerdicts(const DrawHistory& history, const DrawAnalysis& analysis,
                                        const FormatSettings& format, Audience audience) {
  std::vector<std::string> sentences;
  if (!analysis.Ticket) return sentences;
  const TicketTest& ticket = *analysis.Ticket;
  const GoodnessOfFit& fit = ticket.Fit;
  if (fit.Tested()) {
    const std::initializer_list<std::string> args = {Count(fit.Games, format), FormatNumber(fit.Statistic, 2, format),
                                                     std::to_string(fit.DegreesOfFreedom), DrawPValue(fit.PValue, format)};
    // Once the fit has been tested, an outcome other than Consistent is reported as disagreement.
    sentences.push_back(
        fit.Outcome == FitOutcome::Consistent
            ? Tr(QT_TRANSLATE_NOOP("Draws", "The ticket's catches in the %1 draws agree with the exact catch law: chi-square %2 with %3 degrees of freedom (%4)."), audience, args)
            : Tr(QT_TRANSLATE_NOOP("Draws", "The ticket's catches in the %1 draws do not agree with the exact catch law: chi-square %2 with %3 degrees of freedom (%4)."), audience, args));
  } else {
    sentences.push_back(Tr(QT_TRANSLATE_NOOP("Draws", "Too few draws to test the ticket's catches against the exact catch law."), audience));
  }
  // TestTicket sets RealizedReturn only with payouts and at least one draw, and sets the exact
  // return and its interval in the same step, so this one check covers all three.
  if (!ticket.RealizedReturn) return sentences;
  sentences.push_back(Tr(QT_TRANSLATE_NOOP("Draws", "It would have returned %1 of its stakes; the exact return is %2, and over this many draws a fair draw gives %3 to %4 with 95% probability."),
                         audience,
                         {Percent(*ticket.RealizedReturn, format), Percent(ticket.ExactReturn, format),
                          Percent(ticket.ReturnInterval.Low, format), Percent(ticket.ReturnInterval.High, format)}));
  if (ticket.TopPrizeDraws.empty()) {
    sentences.push_back(Tr(QT_TRANSLATE_NOOP("Draws", "It never won the top prize."), audience));
    return sentences;
  }
  std::string draws;
  // The entries are indices into history.Draws, in the order of the history.
  for (const std::size_t i : ticket.TopPrizeDraws) {
    if (!draws.empty()) draws += ", ";
    draws += DrawName(history.Draws[i], format, audience);
  }
  sentences.push_back(Tr(QT_TRANSLATE_NOOP("Draws", "It won the top prize in %1."), audience, {draws}));
  return sentences;
}

std::vector<std::string> HistoryVerdicts(const DrawHistory& history, const DrawAnalysis& analysis,
                                         const FormatSettings& format, Audience audience) {
  // The order here is the order the reader sees; a new verdict belongs at its place in this list
  // and returns an empty string to stay silent.
  std::vector<std::string> sentences = {FrequencyVerdict(analysis, format, audience),
                                        HotColdVerdict(analysis, format, audience),
                                        PeriodVerdict(history, analysis, format, audience),
                                        RepeatVerdict(analysis, format, audience),
                                        GapVerdict(analysis, format, audience),
                                        PairVerdict(analysis, format, audience)};
  std::erase_if(sentences, [](const std::string& s) { return s.empty(); });
  return sentences;
}

std::vector<std::string> DrawVerdicts(const DrawHistory& history, const DrawAnalysis& analysis,
                                      const FormatSettings& format, Audience audience) {
  std::vector<std::string> sentences = HistoryVerdicts(history, analysis, format, audience);
  // The returned vector lives until the loop ends, so its sentences can be moved out rather than
  // copied.
  for (std::string& sentence : TicketVerdicts(history, analysis, format, audience)) sentences.push_back(std::move(sentence));
  return sentences;
}

// Writes sections one after another, each with its own header row and columns, a blank line
// between them. A reader of the csv must therefore split it at the blank lines. Numbers are
// written plainly, and only the verdicts at the end use a display format.
std::string DrawsCsv(const DrawHistory& history, const DrawAnalysis& analysis) {
  const FrequencyTest& f = analysis.Frequencies;
  const auto plain = [](extended value) { return FormatPlainNumber(value); };
  std::string csv;
  AddCsvLine(csv, {"number", "count", "expected", "band_low", "band_high", "p_value", "adjusted_p_value"});
  for (const NumberFigure& n : f.Numbers) {
    // The expected count and the band are the same for all numbers, repeated so that each row can
    // be read alone.
    AddCsvLine(csv, {FormatInteger(n.Number), FormatInteger(n.Count), plain(f.Expected), FormatInteger(f.BandLow),
                     FormatInteger(f.BandHigh), plain(n.PValue), plain(n.AdjustedPValue)});
  }
  csv += "\r\n";
  AddCsvLine(csv, {"test", "first_line", "last_line", "draws", "statistic", "dof", "p_value"});
  // Names a period by the input lines of its first and last draws. The degrees of freedom are
  // those of the whole history, since they depend only on pool and draw, not on the length of the
  // period.
  const auto period = [&](const std::string& name, const PeriodTest& p) {
    if (p.Draws == 0) return;
    AddCsvLine(csv, {name, FormatInteger(history.Draws[p.First].Line), FormatInteger(history.Draws[p.Last - 1].Line),
                     FormatInteger(p.Draws), plain(p.Statistic), FormatInteger(f.DegreesOfFreedom), plain(p.PValue)});
  };
  // The whole history is passed as one more period, from 0 to one past the last draw, so it gets
  // the same columns as the halves and years.
  period("frequencies", {0, history.Draws.size(), f.Draws, f.Statistic, f.PValue});
  if (analysis.Halves.size() == 2) {
    period("first_half", analysis.Halves[0]);
    period("second_half", analysis.Halves[1]);
  }
  for (const PeriodTest& year : analysis.Years) period("year " + std::to_string(history.Draws[year.First].Year()), year);
  if (analysis.Gaps.Tested()) {
    // Gaps belong to no single span of lines, so those two cells stay empty, and the draws column
    // holds the number of gaps instead.
    AddCsvLine(csv, {"gaps", "", "", FormatInteger(analysis.Gaps.Gaps), plain(analysis.Gaps.Statistic),
                     FormatInteger(analysis.Gaps.DegreesOfFreedom), plain(analysis.Gaps.PValue)});
  }
  csv += "\r\n";
  AddCsvLine(csv, {"repeats", "pairs_of_draws", "observed", "expected", "p_value"});
  AddCsvLine(csv, {"repeats", FormatInteger(analysis.Repeats.Pairs), FormatInteger(analysis.Repeats.Observed),
                   plain(analysis.Repeats.Expected), plain(analysis.Repeats.PValue)});
  csv += "\r\n";
  AddCsvLine(csv, {"pair", "count", "expected", "p_value", "adjusted_p_value"});
  // The most frequent pairs come first, then the least frequent. With few pairs in the pool, the
  // same pair can appear in both groups.
  for (const auto* pairs : {&analysis.Pairs.Most, &analysis.Pairs.Least}) {
    for (const NumberFigure& pair : *pairs) {
      AddCsvLine(csv, {NumberText(pair), FormatInteger(pair.Count), plain(analysis.Pairs.Expected), plain(pair.PValue),
                       plain(pair.AdjustedPValue)});
    }
  }
  if (analysis.Ticket) {
    const TicketTest& ticket = *analysis.Ticket;
    csv += "\r\n";
    AddCsvLine(csv, {"catches", "draws", "expected", "longest_run_below"});
    for (std::size_t k = 0; k < ticket.Catches.size(); ++k) {
      // LongestWithout[k - 1] is the longest run of draws with fewer than k catches. No draw has
      // fewer than 0, so the first row leaves that cell empty. The expected draws are the exact
      // probability times the number of draws.
      AddCsvLine(csv, {FormatInteger(static_cast<std::int64_t>(k)), FormatInteger(ticket.Catches[k]),
                       plain(ticket.Exact[k] * static_cast<extended>(f.Draws)),
                       k == 0 ? std::string() : FormatInteger(ticket.LongestWithout[k - 1])});
    }
  }
  csv += "\r\n";
  AddCsvLine(csv, {"verdict"});
  // The sentences are made anew with US English formats for a data file, independent of the
  // settings the user reads them in.
  for (const std::string& sentence : DrawVerdicts(history, analysis, FormatSettings::UsEnglish(), Audience::DataFile)) {
    AddCsvLine(csv, {sentence});
  }
  return csv;
}

}  // namespace quindo
