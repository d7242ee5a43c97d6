#include "paytable/PayTableFiles.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/Comparison.h"
#include "engine/Escape.h"
#include "engine/Format.h"
#include "engine/Translate.h"
#include "Library/AtomicFile.h"
#include "paytable/InputFile.h"
#include "paytable/PayTableText.h"

namespace quindo {

namespace {

std::string TooLarge() {
  return Tr(QT_TRANSLATE_NOOP("PayTable", "larger than %1 MiB, the largest pay table file Quindo reads"),
            {std::to_string(kMaxPayTableFileSize >> 20)});
}

// The first maxLength characters of text, which is valid UTF-8, and "..."
// when there were more.
std::string CutToLength(std::string text, std::size_t maxLength) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > maxLength) {
      text.resize(i);
      return text + "...";
    }
  }
  return text;
}

std::string JoinedWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// Says that the table pays nothing for spots, and for which spot counts it
// pays; empty when it pays for them.
std::string UnpaidSpotsText(const PayoutTable& payouts, const PayVariants& variants,
                            std::int32_t spots) {
  if (RowPays(payouts, variants, PaidSpots(variants, spots))) return {};
  std::string text = Tr(spots == 1
                            ? QT_TRANSLATE_NOOP("PayTable", "The pay table pays nothing for 1 spot, the number of spots chosen.")
                            : QT_TRANSLATE_NOOP("PayTable", "The pay table pays nothing for %1 spots, the number of spots chosen."),
                        {FormatInteger(spots)});
  std::string paid;
  for (const std::int32_t s : PayingRows(payouts, variants)) paid += (paid.empty() ? "" : ", ") + FormatInteger(s);
  text += ' ';
  text += paid.empty() ? Tr(QT_TRANSLATE_NOOP("PayTable", "It pays nothing for any number of spots."))
                       : Tr(QT_TRANSLATE_NOOP("PayTable", "It pays only for these numbers of spots: %1."), {paid});
  return text;
}

// Says that the table pays nothing for some ways of the ticket, or for its
// region; empty when it pays for them.
std::string UnpaidTicketText(const PayTableLoadResult& result, std::int32_t pool, std::int32_t spots) {
  const TicketGame ticket(result.Ticket, result.Payouts, result.RegionRows, pool, spots);
  if (result.Ticket.RegionBet) {
    const auto size = static_cast<std::int32_t>(ticket.RegionNumbers().size());
    for (std::int32_t hits = 0; hits <= size; ++hits) {
      if (ticket.RegionPayout(hits) != 0) return {};
    }
    return Tr(QT_TRANSLATE_NOOP("PayTable", "The pay table pays nothing for the %1 region of %2 numbers."),
              {std::string(RegionName(*result.Ticket.RegionBet)), FormatInteger(size)});
  }
  std::string unpaid;
  for (const std::int32_t s : ticket.UnpaidWaySpots()) unpaid += (unpaid.empty() ? "" : ", ") + FormatInteger(s);
  if (unpaid.empty()) return {};
  return Tr(QT_TRANSLATE_NOOP("PayTable", "Ways of these numbers of spots pay 0, as the pay table pays nothing for them: %1."),
            {unpaid});
}

// Why the load's variants or ticket make no sense for the setup; empty
// when they do.
std::string LoadProblem(const PayTableLoadResult& result, std::int32_t pool, std::int32_t draw, std::int32_t spots) {
  std::string problem = VariantProblem(result.Variants, pool, draw, spots);
  if (problem.empty()) problem = TicketProblem(result.Ticket, pool, spots);
  if (problem.empty()) problem = TicketVariantsProblem(result.Ticket, result.Variants);
  return problem;
}

}  // namespace

std::string LoadMessage(const PayTableLoadResult& result) {
  if (!result.Error.empty()) return result.Error;
  std::string message;
  const auto addLine = [&message](const std::string& line) {
    if (!message.empty()) message += '\n';
    message += line;
  };
  for (const std::string& record : result.BadRecords) addLine(record);
  if (result.UnlistedBadRecords > 0) {
    addLine(Tr(result.UnlistedBadRecords == 1 ? QT_TRANSLATE_NOOP("PayTable", "... and %1 more bad record")
                                              : QT_TRANSLATE_NOOP("PayTable", "... and %1 more bad records"),
               {std::to_string(result.UnlistedBadRecords)}));
  }
  if (!result.Unpaid.empty()) addLine(result.Unpaid);
  return message;
}

PayTableLoadResult LoadPayTable(const std::string& path, const GameState& game, InputKinds kinds,
                                LoadSpots spots, const TicketBet& ticket) {
  InputFile file(path, kMaxPayTableFileSize, TooLarge(), kinds);
  if (!file.IsOpen()) {
    PayTableLoadResult result;
    result.Status = PayTableLoadStatus::NotOpened;
    result.Error = Tr(QT_TRANSLATE_NOOP("PayTable", "Cannot open file %1: %2"), {QuotedPath(path), file.OpenError()});
    return result;
  }
  PayTableLoad load(game, spots);
  load.StartTicket(ticket);
  PayTableLoadResult result = load.Finish(file.ReadAll([&load](std::string_view chunk) { return load.Feed(chunk); }));
  if (result.Status == PayTableLoadStatus::Refused) {
    result.Error = Tr(QT_TRANSLATE_NOOP("PayTable", "Cannot use file %1: %2"), {QuotedPath(path), result.Problem});
  }
  return result;
}

PayTableSaveResult SavePayTable(const std::string& path, const std::vector<std::string>& lines) {
  const std::error_code error = WriteFileAtomically(path, JoinedWithCrLf(lines));
  if (error) return {Tr(QT_TRANSLATE_NOOP("PayTable", "Cannot save file %1: %2"), {QuotedPath(path), EscapeControls(error.message())})};
  return {};
}

PayTableLoad::PayTableLoad(const GameState& game, LoadSpots spots, std::size_t maxLineLength)
    : pool_(game.PoolSize),
      draw_(game.DrawSize),
      spots_(game.SpotCount),
      spotsRule_(spots),
      lines_([this](std::string_view line) { TakeLine(line); }, maxLineLength) {}

bool PayTableLoad::Feed(std::string_view bytes) { return lines_.Feed(bytes); }

PayTableLoadResult PayTableLoad::Finish(const std::string& failure) {
  if (!failure.empty()) {
    PayTableLoadResult result;
    result.Error = failure;
    return result;
  }
  lines_.Finish();
  PayTableLoadResult result = std::move(result_);
  result.Setup = SetupOf(result);
  result.Problem = gameProblem_.empty()
                       ? LoadProblem(result, result.Setup.Pool, result.Setup.Draw, result.Setup.Spots)
                       : gameProblem_;
  if (!result.Problem.empty()) {
    result.Status = PayTableLoadStatus::Refused;
    result.Error = Tr(QT_TRANSLATE_NOOP("PayTable", "Cannot use the pay table: %1"), {result.Problem});
    return result;
  }
  result.Status = PayTableLoadStatus::Loaded;
  const bool groupsOrRegion = !result.Ticket.Groups.empty() || result.Ticket.RegionBet;
  result.Unpaid = groupsOrRegion ? UnpaidTicketText(result, result.Setup.Pool, result.Setup.Spots)
                                 : UnpaidSpotsText(result.Payouts, result.Variants, result.Setup.Spots);
  return result;
}

GameSetup PayTableLoad::SetupOf(const PayTableLoadResult& result) const {
  const GameSetup now{pool_, draw_, spots_};
  const GameRecord game = result.Game.value_or(GameRecord{pool_, draw_});
  if (spotsRule_ == LoadSpots::Kept) return SetupTakenInOrder(now, game.Pool, game.Draw, spots_);
  if (spotsRule_ == LoadSpots::OfTable) {
    // A ticket's groups hold its spots, whatever rows it pays.
    const std::vector<std::int32_t>& groups = result.Ticket.Groups;
    if (!groups.empty()) {
      return SetupTakenInOrder(now, game.Pool, game.Draw, std::accumulate(groups.begin(), groups.end(), 0));
    }
    const std::vector<std::int32_t> paid = PayingRows(result.Payouts, result.Variants);
    if (paid.size() == 1) return SetupTakenInOrder(now, game.Pool, game.Draw, paid.front());
  }
  // One setup step, as a change of the boxes runs it: a lower draw lowers
  // the spots.
  return SetupTaken(now, game.Pool, game.Draw, spots_);
}

void PayTableLoad::TakeGameRecord(const PayTableLine& parsed) {
  if (!gameProblem_.empty()) return;
  if (!parsed.Problem.empty()) {
    gameProblem_ = parsed.Problem;
  } else if (result_.Game) {
    gameProblem_ = Tr(QT_TRANSLATE_NOOP("PayTable", "it has more than one game record"));
  } else {
    result_.Game = parsed.Game;
    result_.Echo.append(GameRecordLine(parsed.Game)).append("\n");
  }
}

void PayTableLoad::TakeLine(std::string_view line) {
  const PayTableLine parsed = ParsePayTableLine(line);
  switch (parsed.Kind) {
    case PayTableLineKind::Skipped:
      return;
    case PayTableLineKind::Comment:
      result_.Echo.append(ReadableText(line)).append("\n");
      return;
    case PayTableLineKind::Bad:
      NoteBadRecord(line, parsed.Problem);
      return;
    case PayTableLineKind::Game:
      TakeGameRecord(parsed);
      return;
    case PayTableLineKind::Variant:
      AddVariantRecord(result_.Variants, parsed.Variant);
      result_.Echo.append(VariantRecordLine(parsed.Variant)).append("\n");
      ++result_.Records;
      return;
    case PayTableLineKind::Ticket:
      AddTicketRecord(result_.Ticket, parsed.Ticket);
      result_.Echo.append(TicketRecordLine(parsed.Ticket)).append("\n");
      ++result_.Records;
      return;
    case PayTableLineKind::RegionPayout: {
      if (!RegionOfSize(parsed.Spots)) {
        NoteBadRecord(line, parsed.Problem);
        return;
      }
      std::vector<extended>& row = result_.RegionRows[parsed.Spots];
      row.resize(std::max(row.size(), static_cast<std::size_t>(parsed.Catches) + 1));
      row[static_cast<std::size_t>(parsed.Catches)] = parsed.Payout;
      break;
    }
    case PayTableLineKind::Record:
      result_.Payouts[parsed.Spots][parsed.Catches] = parsed.Payout;
      break;
  }
  result_.Echo.append(FormatInteger(parsed.Spots))
      .append(" ")
      .append(FormatInteger(parsed.Catches))
      .append(" ")
      .append(FormatPayTableMoney(parsed.Payout))
      .append("\n");
  ++result_.Records;
}

bool PayTableLoad::RegionOfSize(std::int32_t size) const {
  const std::optional<Region>& region = result_.Ticket.RegionBet;
  return region && std::cmp_equal(RegionNumbers(*region, pool_).size(), size);
}

void PayTableLoad::NoteBadRecord(std::string_view line, const std::string& problem) {
  if (result_.BadRecords.size() == kListedBadRecords) {
    ++result_.UnlistedBadRecords;
    return;
  }
  // Only what can be shown is kept: a few bytes more than the characters
  // shown tell whether the line goes on.
  const std::string_view shown = line.substr(0, kShownLineLength * 4 + 1);
  std::string record = EscapeControls(CutToLength(ReadableText(shown), kShownLineLength));
  result_.BadRecords.push_back(
      problem.empty()
          ? Tr(QT_TRANSLATE_NOOP("PayTable", "Error in record: %1"), {std::move(record)})
          : Tr(QT_TRANSLATE_NOOP("PayTable", "Error in record: %1 (%2)"),
               {std::move(record), EscapeControls(ReadableText(problem))}));
}

}  // namespace quindo
