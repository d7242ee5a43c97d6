/*
 * Turns a ticket, its exact figures and its simulated games into lines of text for the user.
 * BuildTicketReport works out the figures once, and the title, description, figure and observed
 * return lines then only read that report. ShownTicketGameLines works from the ticket and one game
 * instead and needs no report. The wording goes through Tr with marked literals, so a changed
 * sentence needs its translations changed too.
 */
#include "engine/TicketReport.h"

#include <algorithm>
#include <cmath>

#include "engine/ReportSentences.h"
#include "engine/SpotGroups.h"
#include "engine/Translate.h"

namespace quindo {

// The pool and draw have to be those the ticket was set up for, as the exact law is computed from
// them together with the ticket's groups or region.
TicketReport BuildTicketReport(const TicketGame& ticket, Odds& odds, std::int32_t pool,
                               std::int32_t draw) {
  TicketReport report;
  report.Pool = pool;
  report.Draw = draw;
  report.Ticket = ticket.Ticket();
  report.Groups = ticket.Groups();
  report.Ways = ticket.WaySizes();
  report.RegionSize = static_cast<std::int32_t>(ticket.RegionNumbers().size());
  report.Figures = TicketFiguresOf(ticket, odds, pool, draw);
  // A return of 0.735 gives an edge of 0.265; a ticket that returns more than it costs has a
  // negative edge. StdDev stays in bets a game and is not divided by the cost.
  report.HouseEdge = 1 - report.Figures.Return;
  report.StdDev = std::sqrt(report.Figures.Variance);
  return report;
}

// The separator is put before each size but the first, so 4, 4, 4 gives "4-4-4", one group gives
// its bare size and no groups give an empty text.
std::string GroupsText(const std::vector<std::int32_t>& groups) {
  std::string text;
  for (const std::int32_t size : groups) text += (text.empty() ? "" : "-") + FormatInteger(size);
  return text;
}

// Each piece is added with a space in front: groups 2, 1 with spots 7, 1, 33 build " 7 1 | 33",
// and the first space is cut at the end. Spots beyond the groups are left out, and too few spots
// end the list early.
std::string GroupedSpotsText(const std::vector<std::int32_t>& groups, const std::vector<std::int32_t>& spots) {
  std::string text;
  std::size_t spot = 0;
  for (const std::int32_t size : groups) {
    if (!text.empty()) text += " |";
    for (std::int32_t i = 0; i < size && spot < spots.size(); ++i, ++spot) text += " " + FormatInteger(spots[spot]);
  }
  // substr(1) throws on an empty string, hence the test.
  return text.empty() ? text : text.substr(1);
}

// The spots must be in the order chosen, since groups are cut from them by position. A region bet
// has no chosen spots, so its lines leave out the selection and count hits in the region instead.
std::vector<std::string> ShownTicketGameLines(const TicketGame& ticket, const std::vector<std::int32_t>& spots,
                                              const ShownTicketGame& game, std::int64_t number,
                                              const FormatSettings& format) {
  const auto drawn = [&game](std::int32_t n) { return std::find(game.Drawn.begin(), game.Drawn.end(), n) != game.Drawn.end(); };
  std::string numbers;
  for (const std::int32_t n : game.Drawn) numbers += (numbers.empty() ? "" : ", ") + FormatInteger(n);
  std::vector<std::string> lines{"------------", Tr(QT_TRANSLATE_NOOP("Game", "Game #%1"), {FormatInteger(number)})};
  if (ticket.Ticket().RegionBet) {
    const std::vector<std::int32_t>& region = ticket.RegionNumbers();
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Game", "Drawn numbers: %1"), {numbers}));
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Game", "Drawn in the region: %1"),
                       {FormatInteger(static_cast<std::int32_t>(std::count_if(region.begin(), region.end(), drawn)))}));
  } else {
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Game", "You selected: %1"), {GroupedSpotsText(ticket.Groups(), spots)}));
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Game", "Drawn numbers: %1"), {numbers}));
    std::string catches;
    // spot runs on from group to group and is not reset: with groups 2, 1, spots 7, 1, 33 and the
    // numbers 33 and 7 drawn, group A takes 7 and 1 and catches 1, and group B takes 33 and
    // catches 1.
    std::size_t spot = 0;
    // Walks Groups(), not SortedGroups(): the letters and the cut of the spots follow the order
    // chosen, which sorting by size would change.
    for (std::size_t g = 0; g < ticket.Groups().size(); ++g) {
      std::int32_t caught = 0;
      for (std::int32_t i = 0; i < ticket.Groups()[g] && spot < spots.size(); ++i, ++spot) caught += drawn(spots[spot]) ? 1 : 0;
      catches += (catches.empty() ? "" : ", ") + GroupLetter(static_cast<std::int32_t>(g)) + " " + FormatInteger(caught);
    }
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Game", "Catches by group: %1"), {catches}));
  }
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Game", "Payout: %1"), {FormatMoney(game.Prize, format)}));
  return lines;
}

namespace {

// "the top half", as the user reads the region.
std::string RegionTitle(Region region) {
  // Each title is a whole literal so that Qt's translation tools can collect it. There is no
  // default case, so a compiler that checks switches over enums can point out a region added
  // without a title; such a region would get an empty text.
  switch (region) {
    case Region::Top: return Tr(QT_TRANSLATE_NOOP("Ticket", "the top half"));
    case Region::Bottom: return Tr(QT_TRANSLATE_NOOP("Ticket", "the bottom half"));
    case Region::Left: return Tr(QT_TRANSLATE_NOOP("Ticket", "the left half"));
    case Region::Right: return Tr(QT_TRANSLATE_NOOP("Ticket", "the right half"));
    case Region::Edge: return Tr(QT_TRANSLATE_NOOP("Ticket", "the edge"));
    case Region::Odd: return Tr(QT_TRANSLATE_NOOP("Ticket", "the odd numbers"));
    case Region::Even: return Tr(QT_TRANSLATE_NOOP("Ticket", "the even numbers"));
  }
  return {};
}

std::string WaysText(const std::vector<WaySize>& ways, const FormatSettings& format) {
  std::string text;
  for (const WaySize& way : ways) {
    if (!text.empty()) text += ", ";
    // The count goes in twice: as a number next to the singular and plural wordings, and formatted
    // as the text for %1.
    text += Tr(QT_TRANSLATE_N_NOOP("Ticket", "%1 ways of %2 spots at %3"), "%1 way of %2 spots at %3", way.Count,
               {FormatInteger(way.Count), FormatInteger(way.Spots), Bets(way.Bet, format)});
  }
  return text;
}

}  // namespace

// The report's Ticket.RegionBet decides which form is used, so Groups is not read for a region
// bet.
std::string TicketTitle(const TicketReport& report) {
  return report.Ticket.RegionBet ? RegionTitle(*report.Ticket.RegionBet) : GroupsText(report.Groups);
}

std::vector<std::string> TicketDescriptionLines(const TicketReport& report, const FormatSettings& format) {
  std::vector<std::string> lines;
  if (report.Ticket.RegionBet) {
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Region bet: %1, %2 numbers"),
                       {RegionTitle(*report.Ticket.RegionBet), FormatInteger(report.RegionSize)}));
  } else {
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ticket: groups %1"), {GroupsText(report.Groups)}));
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ways: %1"), {WaysText(report.Ways, format)}));
  }
  // Stands outside the branch above because a limit can apply to a region bet as well as to
  // groups.
  if (report.Ticket.AggregateLimit) {
    lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Aggregate limit: %1 a game"), {Bets(*report.Ticket.AggregateLimit, format)}));
  }
  return lines;
}

// The units differ by line: cost and standard deviation are in bets, variance is in bets squared
// and so is printed as a plain number, and return, edge and hit frequency are fractions shown as
// percentages.
std::vector<std::string> TicketFigureLines(const TicketReport& report, const FormatSettings& format) {
  std::vector<std::string> lines;
  const TicketFigures& f = report.Figures;
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ticket cost: %1"), {Bets(f.Cost, format)}));
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ticket return to player: %1"), {Percent(f.Return, format)}));
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ticket house edge: %1"), {Percent(report.HouseEdge, format)}));
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ticket variance: %1"), {FormatNumber(f.Variance, 4, format)}));
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ticket standard deviation: %1"), {FormatMoney(report.StdDev, format)}));
  lines.push_back(Tr(QT_TRANSLATE_NOOP("Ticket", "Ticket hit frequency: %1"), {Percent(f.HitFrequency, format)}));
  return lines;
}

// The interval is worked out anew from the tally at each call. With no games played the return and
// both ends are 0, so the line only says something after a run.
std::string ObservedTicketReturnLine(const TicketReport& report, const TicketTally& tally, const FormatSettings& format) {
  const ObservedTicketReturn observed = ObservedReturnOf(tally, report.Figures);
  return Tr(QT_TRANSLATE_N_NOOP("Ticket", "Observed ticket return over %1 games: %2 (95% interval %3 \u2013 %4)"),
            "Observed ticket return over %1 game: %2 (95% interval %3 \u2013 %4)", tally.Games,
            {FormatNumber(static_cast<extended>(tally.Games), 0, format), Percent(observed.Return, format),
             Percent(observed.Low, format), Percent(observed.High, format)});
}

// games is passed as an integer beside the two wordings and converted to extended only for
// FormatNumber.
std::string TicketRunLine(std::int64_t games, const FormatSettings& format) {
  return Tr(QT_TRANSLATE_N_NOOP("Ticket", "%1 games of the ticket played"), "%1 game of the ticket played", games,
            {FormatNumber(static_cast<extended>(games), 0, format)});
}

// The problem is inserted as it stands, so an empty one would leave a sentence that stops at the
// colon; test for a problem first.
std::string TicketProblemLine(const std::string& problem) {
  return Tr(QT_TRANSLATE_NOOP("Ticket", "The ticket cannot be played: %1"), {problem});
}

}  // namespace quindo
