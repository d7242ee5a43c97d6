/*
 * Reads pay table text into a PayTableLoadResult and writes the editor's lines back to a file.
 * Bytes go from the input through the line splitter to TakeLine, which sorts each line into
 * payouts, variants, echo or bad records. Finish then completes the last line, checks the variants
 * against the setup and sets the status. A PayTableLoad serves a single load, since Finish moves
 * the gathered result out of it. LoadMessage makes the text to show from a result, whichever way
 * it was loaded.
 */
#include "paytable/PayTableFiles.h"

#include <optional>
#include <system_error>
#include <utility>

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
    // Continuation bytes of UTF-8 have 10 as their top bits, so any other byte starts a character:
    // the two bytes C3 A9 count once. With maxLength 2, "abc" is cut at i = 2 to "ab...", while
    // "ab" comes back unchanged.
    const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > maxLength) {
      text.resize(i);
      return text + "...";
    }
  }
  return text;
}

// The last line gets its CR LF too; no lines at all give an empty text, and saving that leaves an
// empty file.
std::string JoinedWithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// The row s of payouts pays something: a payout other than 0 among its
// catches 0 .. s, or the jackpot of variants on it.
bool RowPays(const PayoutTable& payouts, const PayVariants& variants, std::int32_t s) {
  for (std::int32_t k = 0; k <= s; ++k) {
    if (payouts[s][k] != 0) return true;
  }
  const std::optional<Jackpot>& jackpot = variants.Progressive;
  // The jackpot makes its row pay even when all the fixed payouts there are 0, but a meter of 0
  // pays nothing.
  return jackpot && jackpot->Cell.Spots == s && jackpot->Meter != 0;
}

// Says that the table pays nothing for spots, and for which spot counts it
// pays; empty when it pays for them.
std::string UnpaidSpotsText(const PayoutTable& payouts, const PayVariants& variants,
                            std::int32_t spots) {
  // The row tested is the one PaidSpots gives for these variants, while the message names the
  // spots that were chosen.
  if (RowPays(payouts, variants, PaidSpots(variants, spots))) return {};
  std::string text = Tr(spots == 1
                            ? QT_TRANSLATE_NOOP("PayTable", "The pay table pays nothing for 1 spot, the number of spots chosen.")
                            : QT_TRANSLATE_NOOP("PayTable", "The pay table pays nothing for %1 spots, the number of spots chosen."),
                        {FormatInteger(spots)});
  std::string paid;
  // Starts at 0 because a row for no spots can pay as well. If only rows 3 and 5 pay, the list
  // reads "3, 5".
  for (std::int32_t s = 0; s <= kMaxSpotCount; ++s) {
    if (RowPays(payouts, variants, s)) paid += (paid.empty() ? "" : ", ") + FormatInteger(s);
  }
  text += ' ';
  text += paid.empty() ? Tr(QT_TRANSLATE_NOOP("PayTable", "It pays nothing for any number of spots."))
                       : Tr(QT_TRANSLATE_NOOP("PayTable", "It pays only for these numbers of spots: %1."), {paid});
  return text;
}

}  // namespace

std::string LoadMessage(const PayTableLoadResult& result) {
  // An error stands alone: bad records gathered by a refused load are not shown with it.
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

PayTableLoadResult LoadPayTable(const std::string& path, const GameState& game, InputKinds kinds) {
  InputFile file(path, kMaxPayTableFileSize, TooLarge(), kinds);
  if (!file.IsOpen()) {
    PayTableLoadResult result;
    result.Status = PayTableLoadStatus::NotOpened;
    result.Error = Tr(QT_TRANSLATE_NOOP("PayTable", "Cannot open file %1: %2"), {QuotedPath(path), file.OpenError()});
    return result;
  }
  PayTableLoad load(game);
  // ReadAll runs to its end before Finish is entered, and the text it returns is the failure.
  // After a Ctrl-Z that text is empty, so the load is judged like one that reached the physical
  // end.
  PayTableLoadResult result = load.Finish(file.ReadAll([&load](std::string_view chunk) { return load.Feed(chunk); }));
  // Finish does not know the path, so its general sentence is replaced by one naming the file;
  // Problem keeps the bare reason.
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

// The splitter's handler holds this, so the object must keep its address; the deleted copying
// ensures that.
PayTableLoad::PayTableLoad(const GameState& game, std::size_t maxLineLength)
    : pool_(game.PoolSize),
      draw_(game.DrawSize),
      spots_(game.SpotCount),
      lines_([this](std::string_view line) { TakeLine(line); }, maxLineLength) {}

bool PayTableLoad::Feed(std::string_view bytes) { return lines_.Feed(bytes); }

PayTableLoadResult PayTableLoad::Finish(const std::string& failure) {
  // The records gathered so far are left behind: the fresh result has the default status NotRead
  // and an empty table.
  if (!failure.empty()) {
    PayTableLoadResult result;
    result.Error = failure;
    return result;
  }
  // Has to come before the move below, as a last line without a line end is still added to result_
  // here.
  lines_.Finish();
  PayTableLoadResult result = std::move(result_);
  // Checked once all lines are in, because variant records add up and a single one does not show
  // the final setup.
  result.Problem = VariantProblem(result.Variants, pool_, draw_, spots_);
  if (!result.Problem.empty()) {
    result.Status = PayTableLoadStatus::Refused;
    result.Error = Tr(QT_TRANSLATE_NOOP("PayTable", "Cannot use the pay table: %1"), {result.Problem});
    return result;
  }
  result.Status = PayTableLoadStatus::Loaded;
  // A table that pays nothing for the chosen spots is still Loaded; this is only a note.
  result.Unpaid = UnpaidSpotsText(result.Payouts, result.Variants, spots_);
  return result;
}

void PayTableLoad::TakeLine(std::string_view line) {
  const PayTableLine parsed = ParsePayTableLine(line);
  switch (parsed.Kind) {
    case PayTableLineKind::Skipped:
      // Neither skipped nor bad lines enter the echo, so the editor's text made from it lacks
      // them, and so does a file saved from that text.
      return;
    case PayTableLineKind::Comment:
      result_.Echo.append(ReadableText(line)).append("\n");
      return;
    case PayTableLineKind::Bad:
      NoteBadRecord(line, parsed.Problem);
      return;
    case PayTableLineKind::Variant:
      AddVariantRecord(result_.Variants, parsed.Variant);
      // The echo gets the record rewritten from its parsed values, not the line as it was typed.
      result_.Echo.append(VariantRecordLine(parsed.Variant)).append("\n");
      ++result_.Records;
      return;
    case PayTableLineKind::Record:
      break;
  }
  // Each good record is echoed, but the table keeps the last payout for a cell. Two records for 3
  // spots and 2 catches both appear in the echo and count in Records, while Payouts[3][2] holds
  // the second.
  result_.Echo.append(FormatInteger(parsed.Spots))
      .append(" ")
      .append(FormatInteger(parsed.Catches))
      .append(" ")
      .append(FormatPayTableMoney(parsed.Payout))
      .append("\n");
  result_.Payouts[parsed.Spots][parsed.Catches] = parsed.Payout;
  ++result_.Records;
}

void PayTableLoad::NoteBadRecord(std::string_view line, const std::string& problem) {
  // With 23 bad records, 20 are listed and UnlistedBadRecords ends at 3.
  if (result_.BadRecords.size() == kListedBadRecords) {
    ++result_.UnlistedBadRecords;
    return;
  }
  // Only what can be shown is kept: a few bytes more than the characters
  // shown tell whether the line goes on.
  const std::string_view shown = line.substr(0, kShownLineLength * 4 + 1);
  // The order matters: CutToLength needs valid UTF-8, which ReadableText provides, and escaping
  // last keeps an escape from being cut in half. A UTF-8 character takes at most 4 bytes, so 801
  // bytes of it reach into a 201st character, enough to bring on the "...".
  std::string record = EscapeControls(CutToLength(ReadableText(shown), kShownLineLength));
  result_.BadRecords.push_back(
      problem.empty()
          ? Tr(QT_TRANSLATE_NOOP("PayTable", "Error in record: %1"), {std::move(record)})
          : Tr(QT_TRANSLATE_NOOP("PayTable", "Error in record: %1 (%2)"),
               {std::move(record), EscapeControls(ReadableText(problem))}));
}

}  // namespace quindo
