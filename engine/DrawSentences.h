#pragma once

#include <string>
#include <vector>

#include "engine/Audience.h"
#include "engine/DrawTests.h"
#include "engine/Format.h"

namespace quindo {

// The plain sentences on the tests of a draw history, and its csv: the
// window's Draws page, the command line and the export all write these.

// A p-value with two significant digits, small ones included ("p = 0.000082");
// below 1e-12 "p < 0.000000000001".
std::string DrawPValue(extended p, const FormatSettings& format);

// The verdict on the numbers' frequencies over the whole history.
std::string FrequencyVerdict(const DrawAnalysis& analysis, const FormatSettings& format,
                             Audience audience = Audience::User);
// The numbers the correction singles out, or that the most and least drawn
// ("hot" and "cold") are ordinary.
std::string HotColdVerdict(const DrawAnalysis& analysis, const FormatSettings& format,
                           Audience audience = Audience::User);
// Whether the verdict comes from one half of the history and from which
// years; empty with too few draws to split.
std::string PeriodVerdict(const DrawHistory& history, const DrawAnalysis& analysis, const FormatSettings& format,
                          Audience audience = Audience::User);
std::string RepeatVerdict(const DrawAnalysis& analysis, const FormatSettings& format,
                          Audience audience = Audience::User);
// Empty when the gaps were too few to test.
std::string GapVerdict(const DrawAnalysis& analysis, const FormatSettings& format,
                       Audience audience = Audience::User);
std::string PairVerdict(const DrawAnalysis& analysis, const FormatSettings& format,
                        Audience audience = Audience::User);
// Of the ticket: its catches against the exact law, then, with payouts,
// what it would have paid; empty without a ticket.
std::vector<std::string> TicketVerdicts(const DrawHistory& history, const DrawAnalysis& analysis,
                                        const FormatSettings& format, Audience audience = Audience::User);

// The sentences on the history, without the ticket's, that are not empty.
std::vector<std::string> HistoryVerdicts(const DrawHistory& history, const DrawAnalysis& analysis,
                                         const FormatSettings& format, Audience audience = Audience::User);
// Every sentence above that is not empty, in that order.
std::vector<std::string> DrawVerdicts(const DrawHistory& history, const DrawAnalysis& analysis,
                                      const FormatSettings& format, Audience audience = Audience::User);

// Where a draw stands in the messages: "draw 1,885" with its number, else
// "line 12".
std::string DrawName(const DrawRecord& record, const FormatSettings& format, Audience audience);

// The csv of the analysis: a section per test, English and plain numbers.
std::string DrawsCsv(const DrawHistory& history, const DrawAnalysis& analysis);

}  // namespace quindo
