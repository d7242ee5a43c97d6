/*
 * Renders a comparison as text, whether or not its session figures are worked out yet.
 * ComparisonHeader and ComparisonRowCells give the columns, and the other public functions give
 * the title, session line, notes and closing line around them. Wordings go through Tr with
 * numbered placeholders, so a translation can put the values in another order. The figures come
 * from the rows as they stand; only their format is decided here.
 */
#include "engine/ComparisonText.h"

#include <cmath>
#include <map>

#include "engine/ReportSentences.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

// The member pointer picks the figure, so ruin and ahead share this one path.
std::string Probability(const std::optional<SessionFigures>& figures, double SessionFigures::*field,
                        const FormatSettings& format) {
  if (!figures) return {};
  return SessionFigureText(SessionFigureKind::Probability, (*figures).*field, format);
}

// A count of bets in the fewest decimals: "1", "15,504", "1.5".
std::string BetCount(extended bets, const FormatSettings& format) {
  return FormatNumber(bets, std::floor(bets) == bets ? 0 : 2, format);
}

std::string SpotCounts(const std::vector<std::int32_t>& spots) {
  std::string text;
  for (const std::int32_t s : spots) text += (text.empty() ? "" : ", ") + FormatInteger(s);
  return text;
}

}  // namespace

// The order here must match that of ComparisonRowCells, as the two are paired only by position. A
// twelfth entry would not compile, while a missing one would leave the last cell an empty string.
ComparisonCells ComparisonHeader() {
  return {Tr(QT_TRANSLATE_NOOP("Compare", "Spots")),         Tr(QT_TRANSLATE_NOOP("Compare", "Return")),
          Tr(QT_TRANSLATE_NOOP("Compare", "House edge")),    Tr(QT_TRANSLATE_NOOP("Compare", "Hit frequency")),
          Tr(QT_TRANSLATE_NOOP("Compare", "Std. deviation")), Tr(QT_TRANSLATE_NOOP("Compare", "Cost (bets)")),
          Tr(QT_TRANSLATE_NOOP("Compare", "Top prize")),     Tr(QT_TRANSLATE_NOOP("Compare", "Top prize odds")),
          Tr(QT_TRANSLATE_NOOP("Compare", "P(ruin)")),       Tr(QT_TRANSLATE_NOOP("Compare", "P(ahead)")),
          Tr(QT_TRANSLATE_NOOP("Compare", "Best"))};
}

ComparisonCells ComparisonRowCells(const Comparison& comparison, ComparisonCell cell,
                                   const FormatSettings& format) {
  // A cell outside the comparison makes at() throw std::out_of_range instead of reading past the
  // rows.
  const ComparisonRow& row = comparison.Games.at(cell.Game).Rows.at(cell.Row);
  const PayTableSummary& summary = row.Summary;
  std::string best;
  // An unset Best equals no cell. The best row that CompareOdds picks is also the first row of its
  // game, so this test has to come before the one for row 0.
  if (comparison.Best == cell) {
    best = Tr(QT_TRANSLATE_NOOP("Compare", "best of all"));
  } else if (cell.Row == 0) {
    best = Tr(QT_TRANSLATE_NOOP("Compare", "best"));
  }
  return {row.Ticket ? TicketTitle(*row.Ticket) : FormatInteger(row.Spots),
          Percent(summary.Return, format),
          Percent(summary.HouseEdge, format),
          Percent(summary.HitFrequency, format),
          FormatNumber(summary.StdDev, 2, format),
          BetCount(summary.Cost, format),
          FormatMoney(row.TopPrize, format),
          Tr(QT_TRANSLATE_NOOP("Compare", "1 in %1"), {FormatNumber(row.TopPrizeOdds, 2, format)}),
          Probability(row.Session, &SessionFigures::PRuin, format),
          Probability(row.Session, &SessionFigures::PAhead, format),
          best};
}

std::string ComparedGameTitle(const ComparedGame& game) {
  return Tr(QT_TRANSLATE_NOOP("Compare", "%1: pool %2, draw %3"),
            {game.Name, FormatInteger(game.Pool), FormatInteger(game.Draw)});
}

std::string ComparisonSessionLine(const SessionSetup& session, const FormatSettings& format) {
  // Games is passed twice: as a number to choose between the two wordings, and as formatted text
  // for %3. Amounts are held in cents, so 12550 becomes 125.5 before it is formatted.
  return Tr(QT_TRANSLATE_N_NOOP("Compare", "Sessions of a bankroll of %1 and a bet of %2 a game, at most %3 games"),
            "Sessions of a bankroll of %1 and a bet of %2 a game, at most %3 game", session.Games,
            {FormatMoney(static_cast<extended>(session.BankrollCents) / 100, format),
             FormatMoney(static_cast<extended>(session.BetCents) / 100, format),
             FormatNumber(static_cast<extended>(session.Games), 0, format)});
}

std::vector<std::string> ComparedGameNotes(const ComparedGame& game) {
  std::vector<std::string> notes;
  if (game.Rows.empty() && game.Skipped.empty()) {
    notes.push_back(Tr(QT_TRANSLATE_NOOP("Compare", "It pays nothing for any number of spots.")));
  }
  for (const std::string& skipped : game.Skipped) {
    notes.push_back(Tr(QT_TRANSLATE_NOOP("Compare", "Left out: %1."), {skipped}));
  }
  // The rows without session figures, by reason, in the order of the rows.
  std::vector<std::string> reasons;
  // The map sorts by the text of the reason, so the vector keeps the order of first appearance. If
  // rows of 10, 4 and 8 spots come in that order and 10 and 8 share a reason, one note names both,
  // 10 before 8.
  std::map<std::string, std::vector<std::int32_t>> spotsOf;
  for (const ComparisonRow& row : game.Rows) {
    // A row with neither figures nor an error has yet to be worked out and gets no note.
    if (row.Session || row.SessionError.empty()) continue;
    if (spotsOf[row.SessionError].empty()) reasons.push_back(row.SessionError);
    spotsOf[row.SessionError].push_back(row.Spots);
  }
  for (const std::string& reason : reasons) {
    notes.push_back(Tr(QT_TRANSLATE_NOOP("Compare", "No session figures for spots %1: %2."),
                       {SpotCounts(spotsOf[reason]), reason}));
  }
  return notes;
}

std::string ComparisonBestLine(const Comparison& comparison, const FormatSettings& format) {
  if (!comparison.Best) return Tr(QT_TRANSLATE_NOOP("Compare", "No pay table pays for any number of spots."));
  const ComparedGame& game = comparison.Games.at(comparison.Best->Game);
  const ComparisonRow& row = game.Rows.at(comparison.Best->Row);
  // A ticket is named by its title, so this wording needs no singular form for a spot count.
  if (row.Ticket) {
    return Tr(QT_TRANSLATE_NOOP("Compare", "Best of all: %1 (%2), a return of %3"),
              {game.Name, TicketTitle(*row.Ticket), Percent(row.Summary.Return, format)});
  }
  return Tr(QT_TRANSLATE_N_NOOP("Compare", "Best of all: %1 with %2 spots, a return of %3"),
            "Best of all: %1 with %2 spot, a return of %3", row.Spots,
            {game.Name, FormatInteger(row.Spots), Percent(row.Summary.Return, format)});
}

}  // namespace quindo
