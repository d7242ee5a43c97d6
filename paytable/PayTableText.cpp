#include "paytable/PayTableText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "engine/Format.h"
#include "engine/SetupRanges.h"
#include "engine/Translate.h"

namespace quindo {

namespace {

constexpr std::int32_t kMaxCount = 20;

// The characters the loader skips before a field and trims around a payout:
// the blank and the control characters below it (NUL excepted).
bool IsSkipped(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsSkipped(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && IsSkipped(text.back())) text.remove_suffix(1);
  return text;
}

// Moves the digits at the start of text from text to out; returns how many.
std::size_t TakeDigits(std::string_view& text, std::string& out) {
  std::size_t count = 0;
  while (count < text.size() && IsDigit(text[count])) ++count;
  out.append(text.substr(0, count));
  text.remove_prefix(count);
  return count;
}

// Takes a leading "+" or "-" off text; returns it, or 0 when there is none.
char TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return 0;
  const char sign = text.front();
  text.remove_prefix(1);
  return sign;
}

// Rewrites a number of the form the loader reads into the plain form
// std::from_chars takes ("-12.5e3"), or nothing when text is not such a
// number: optional sign, digits with a "." as the decimal point, optional
// exponent. Infinity, NaN and hexadecimal forms are no such numbers.
std::optional<std::string> PlainNumber(std::string_view text) {
  std::string plain;
  if (TakeSign(text) == '-') plain += '-';
  std::size_t digits = TakeDigits(text, plain);
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    plain += '.';
    digits += TakeDigits(text, plain);
  }
  if (digits == 0) return std::nullopt;
  if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
    plain += 'e';
    text.remove_prefix(1);
    if (const char sign = TakeSign(text)) plain += sign;
    if (TakeDigits(text, plain) == 0) return std::nullopt;
  }
  if (!text.empty()) return std::nullopt;
  return plain;
}

// A decimal integer: optional sign and digits only, within 32 bits.
std::optional<std::int32_t> ParseDecimalInt(std::string_view text) {
  const bool negative = TakeSign(text) == '-';
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDigit)) return std::nullopt;
  std::int64_t value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
    return std::nullopt;
  }
  if (negative) value = -value;
  using Limits = std::numeric_limits<std::int32_t>;
  if (value < Limits::min() || value > Limits::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// The field at the start of text after the skipped characters, up to the
// next blank; text keeps what follows the field.
std::string_view TakeField(std::string_view& text) {
  text = TrimLeft(text);
  const std::size_t end = std::min(text.find(' '), text.size());
  const std::string_view field = text.substr(0, end);
  text.remove_prefix(end);
  return field;
}

std::optional<std::int32_t> TakeInteger(std::string_view& text, std::int32_t low, std::int32_t high) {
  const std::optional<std::int32_t> value = ParseDecimalInt(TakeField(text));
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}


// Of a plain number (PlainNumber) that extended cannot hold: whether it is
// too small rather than too large, by the decimal exponent of its first
// nonzero digit.
bool IsTinyPlainNumber(std::string_view plain) {
  std::int64_t exponent = 0;
  if (const std::size_t e = plain.find('e'); e != std::string_view::npos) {
    std::string_view digits = plain.substr(e + 1);
    const bool negative = TakeSign(digits) == '-';
    // An exponent beyond 64 bits is beyond any digit count as well.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc()) {
      exponent = std::numeric_limits<std::int64_t>::max() / 2;
    }
    if (negative) exponent = -exponent;
    plain = plain.substr(0, e);
  }
  if (!plain.empty() && plain.front() == '-') plain.remove_prefix(1);
  const auto point = static_cast<std::int64_t>(std::min(plain.find('.'), plain.size()));
  const auto first = static_cast<std::int64_t>(plain.find_first_not_of("0."));
  const std::int64_t position = first < point ? point - first - 1 : point - first;
  return exponent + position < 0;
}

// A number field as the records read it: a number as ParseFloat reads it
// within the pay table's bounds; a number too small for extended is 0.
struct FieldNumber {
  extended Value = 0;
  // Why the field is no such number; empty when it is.
  std::string Problem;
};

// The field as a message shows it: its first bytes, "..." for the rest.
std::string ShownField(std::string_view field) {
  constexpr std::size_t kShownFieldLength = 40;
  if (field.size() <= kShownFieldLength) return std::string(field);
  return std::string(field.substr(0, kShownFieldLength)) + "...";
}

FieldNumber ReadFieldNumber(std::string_view field) {
  field = Trim(field);
  if (const std::optional<extended> value = ParseFloat(field)) {
    if (*value <= kMaxPayTableNumber && *value >= -kMaxPayTableNumber) return {*value, {}};
  } else {
    // ParseFloat gives nothing for what is not a number and for a number
    // beyond extended.
    const std::optional<std::string> plain = PlainNumber(field);
    if (!plain) return {0, Tr(QT_TRANSLATE_NOOP("PayTable", "%1 is not a number"), {ShownField(field)})};
    if (IsTinyPlainNumber(*plain)) return {};
  }
  return {0, Tr(QT_TRANSLATE_NOOP("PayTable", "%1 is beyond the limit of %2 either way"),
                {ShownField(field), kMaxPayTableNumberText})};
}

// --- Variant records ---

constexpr std::int32_t kMaxEggs = 100;
constexpr std::int32_t kMaxWeight = std::numeric_limits<std::int32_t>::max();

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The fields of a variant record after its word, read one by one; the
// record is good when every field read and nothing is left.
class VariantFields {
 public:
  explicit VariantFields(std::string_view rest) : rest_(rest) {}

  std::int32_t Integer(std::int32_t low, std::int32_t high) {
    const std::optional<std::int32_t> value = TakeInteger(rest_, low, high);
    good_ = good_ && value.has_value();
    return value.value_or(0);
  }
  std::int32_t Count() { return Integer(0, kMaxCount); }
  extended Number() {
    const std::string_view field = TakeField(rest_);
    if (field.empty()) {
      good_ = false;
      return 0;
    }
    FieldNumber number = ReadFieldNumber(field);
    if (!number.Problem.empty()) {
      if (good_) problem_ = std::move(number.Problem);
      good_ = false;
    }
    return number.Value;
  }
  std::string_view Word() { return TakeField(rest_); }
  std::optional<BonusBall> Ball() {
    const std::string_view field = TakeField(rest_);
    if (field == "first") return BonusBall::First;
    if (field == "last") return BonusBall::Last;
    good_ = false;
    return std::nullopt;
  }
  // No field is left.
  bool AtEnd() const { return Trim(rest_).empty(); }
  // Every field read, and nothing left.
  bool Good() const { return good_ && AtEnd(); }
  // A number above 0, named as what in the problem where it is not.
  // A number above 0; problem says so where it is not.
  extended Positive(TrText problem) {
    const extended value = Number();
    if (good_ && value <= 0) Fail(problem);
    return value;
  }
  void Fail() { good_ = false; }
  void Fail(TrText problem) {
    if (good_) problem_ = Tr(problem);
    good_ = false;
  }
  // The record read, when it is good.
  std::optional<VariantRecord> Done(VariantRecord record) const {
    if (!Good()) return std::nullopt;
    return record;
  }
  // Why the record is bad, where a number field says.
  const std::string& Problem() const { return problem_; }

 private:
  std::string_view rest_;
  bool good_ = true;
  std::string problem_;
};

std::optional<VariantRecord> ParseVariantRecord(std::string_view word, VariantFields& f) {
  if (word == "multiplier") {
    const extended value = f.Number();
    return f.Done(MultiplierEntry{value, f.Integer(-kMaxWeight, kMaxWeight)});
  }
  if (word == "multiplier-cost") return f.Done(MultiplierCostRecord{f.Number()});
  if (word == "no-multiplier") {
    const std::int32_t spots = f.Count();
    return f.Done(NoMultiplierRecord{{spots, f.Count()}});
  }
  if (word == "ball-bonus") {
    const std::optional<BonusBall> ball = f.Ball();
    return f.Done(BallBonus{ball.value_or(BonusBall::Last), f.Number()});
  }
  if (word == "eggs") return f.Done(EggsRecord{f.Integer(0, kMaxEggs)});
  if (word == "egg-multiplier") {
    const std::int32_t drawn = f.Integer(0, kMaxEggs);
    return f.Done(EggFactorRecord{drawn, f.Number()});
  }
  if (word == "jackpot") {
    const std::int32_t spots = f.Count();
    const std::int32_t catches = f.Count();
    return f.Done(Jackpot{{spots, catches}, f.Number()});
  }
  if (word == "combination-of") return f.Done(CombinationRecord{f.Integer(1, kMaxCount)});
  return std::nullopt;
}

bool IsTicketWord(std::string_view word) {
  return word == "groups" || word == "ways" || word == "aggregate-limit" || word == "region";
}

std::optional<TicketRecord> ParseTicketRecord(std::string_view word, VariantFields& f) {
  if (word == "groups") {
    GroupsRecord groups;
    std::int32_t spots = 0;
    do {
      groups.Sizes.push_back(f.Integer(1, kMaxCount));
      spots += groups.Sizes.back();
    } while (!f.AtEnd() && spots <= kMaxCount);
    if (spots > kMaxCount) f.Fail(QT_TRANSLATE_NOOP("PayTable", "the groups hold more than 20 spots"));
    return f.Good() ? std::optional<TicketRecord>(groups) : std::nullopt;
  }
  const auto done = [&f](TicketRecord record) -> std::optional<TicketRecord> {
    if (!f.Good()) return std::nullopt;
    return record;
  };
  if (word == "ways") {
    const std::int32_t groups = f.Integer(1, kMaxCount);
    return done(WayBet{groups, f.Positive(QT_TRANSLATE_NOOP("PayTable", "the bet must be above 0"))});
  }
  if (word == "aggregate-limit") return done(AggregateLimitRecord{f.Positive(QT_TRANSLATE_NOOP("PayTable", "the aggregate limit must be above 0"))});
  const std::optional<Region> region = RegionNamed(f.Word());
  if (!region) f.Fail();
  return done(RegionRecord{region.value_or(Region::Top)});
}

// A number as the variant records write it: the shortest text that reads
// back to the same extended, "." as the decimal point.
std::string RecordNumber(extended value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string CellFields(const PayCell& cell) {
  return FormatInteger(cell.Spots) + " " + FormatInteger(cell.Catches);
}

// Money marks go before a line is examined: every "$" becomes a blank and
// every "," goes, so "$1,234.50" reads as 1234.50. The same in every
// locale, so that a file loads alike wherever it is read.
std::string WithoutMoneyMarks(std::string_view line) {
  std::string copy;
  copy.reserve(line.size());
  for (const char c : line) {
    if (c == '$') {
      copy += ' ';
    } else if (c != ',') {
      copy += c;
    }
  }
  return copy;
}

// Length of the valid UTF-8 sequence at the start of bytes, 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::optional<extended> ParseFloat(std::string_view text) {
  const std::optional<std::string> plain = PlainNumber(Trim(text));
  if (!plain) return std::nullopt;
  extended value = 0;
  const auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  if (error != std::errc() || end != plain->data() + plain->size()) return std::nullopt;
  return value;
}

PayTableLine ParsePayTableLine(std::string_view line) {
  const std::string copy = WithoutMoneyMarks(line);
  PayTableLine parsed;
  if (copy.empty()) return parsed;
  if (copy.front() == ';') {
    parsed.Kind = PayTableLineKind::Comment;
    return parsed;
  }
  // Bad until it reads as a record.
  parsed.Kind = PayTableLineKind::Bad;
  std::string_view rest = copy;
  std::string_view word = rest;
  word = TakeField(word);
  if (word == "game") {
    TakeField(rest);
    return ParseGameRecord(rest);
  }
  if (!word.empty() && IsLetter(word.front())) {
    TakeField(rest);
    VariantFields fields(rest);
    if (IsTicketWord(word)) {
      const std::optional<TicketRecord> ticket = ParseTicketRecord(word, fields);
      parsed.Problem = fields.Problem();
      if (!ticket) return parsed;
      parsed.Kind = PayTableLineKind::Ticket;
      parsed.Ticket = *ticket;
      return parsed;
    }
    const std::optional<VariantRecord> record = ParseVariantRecord(word, fields);
    parsed.Problem = fields.Problem();
    if (!record) return parsed;
    parsed.Kind = PayTableLineKind::Variant;
    parsed.Variant = *record;
    return parsed;
  }
  const std::optional<std::int32_t> spots = TakeInteger(rest, 0, kMaxPoolSize);
  if (!spots) return parsed;
  const bool region = *spots > kMaxCount;
  const std::optional<std::int32_t> catches = TakeInteger(rest, 0, region ? kMaxDrawSize : kMaxCount);
  if (!catches) return parsed;
  const std::string_view payoutField = TakeField(rest);
  // A missing payout is 0.
  FieldNumber payout;
  if (!payoutField.empty()) payout = ReadFieldNumber(payoutField);
  parsed.Problem = std::move(payout.Problem);
  if (!parsed.Problem.empty()) return parsed;
  parsed.Kind = region ? PayTableLineKind::RegionPayout : PayTableLineKind::Record;
  parsed.Spots = *spots;
  parsed.Catches = *catches;
  parsed.Payout = payout.Value;
  return parsed;
}

PayTableLine ParseGameRecord(std::string_view fields) {
  PayTableLine parsed;
  parsed.Kind = PayTableLineKind::Game;
  const std::optional<std::int32_t> pool = TakeInteger(fields, kMinPoolSize, kMaxPoolSize);
  const std::optional<std::int32_t> draw = TakeInteger(fields, kMinDrawSize, kMaxDrawSize);
  if (!pool || !draw || !Trim(fields).empty() || *draw > *pool) {
    parsed.Problem = Tr(QT_TRANSLATE_NOOP("PayTable", "the game record needs a pool of %1 to %2 and a draw of %3 to %4 within the pool, as in \"game 80 20\""),
                        {FormatInteger(kMinPoolSize), FormatInteger(kMaxPoolSize),
                         FormatInteger(kMinDrawSize), FormatInteger(kMaxDrawSize)});
    return parsed;
  }
  parsed.Game = {*pool, *draw};
  return parsed;
}

std::string GameRecordLine(const GameRecord& record) {
  return "game " + FormatInteger(record.Pool) + " " + FormatInteger(record.Draw);
}

void AddVariantRecord(PayVariants& variants, const VariantRecord& record) {
  std::visit(
      [&variants](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, MultiplierEntry>) {
          variants.Multipliers.push_back(r);
        } else if constexpr (std::is_same_v<R, MultiplierCostRecord>) {
          variants.MultiplierCost = r.Extra;
        } else if constexpr (std::is_same_v<R, NoMultiplierRecord>) {
          variants.Unmultiplied[r.Cell.Spots][r.Cell.Catches] = true;
        } else if constexpr (std::is_same_v<R, BallBonus>) {
          variants.Bonus = r;
        } else if constexpr (std::is_same_v<R, EggsRecord>) {
          variants.Eggs = r.Eggs;
        } else if constexpr (std::is_same_v<R, EggFactorRecord>) {
          variants.EggFactors[r.Drawn] = r.Factor;
        } else if constexpr (std::is_same_v<R, Jackpot>) {
          variants.Progressive = r;
        } else {
          variants.CombinationOf = r.Of;
        }
      },
      record);
}

std::string VariantRecordLine(const VariantRecord& record) {
  return std::visit(
      [](const auto& r) -> std::string {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, MultiplierEntry>) {
          return "multiplier " + RecordNumber(r.Value) + " " + FormatInteger(r.Weight);
        } else if constexpr (std::is_same_v<R, MultiplierCostRecord>) {
          return "multiplier-cost " + RecordNumber(r.Extra);
        } else if constexpr (std::is_same_v<R, NoMultiplierRecord>) {
          return "no-multiplier " + CellFields(r.Cell);
        } else if constexpr (std::is_same_v<R, BallBonus>) {
          return std::string("ball-bonus ") + (r.Ball == BonusBall::First ? "first " : "last ") +
                 RecordNumber(r.Factor);
        } else if constexpr (std::is_same_v<R, EggsRecord>) {
          return "eggs " + FormatInteger(r.Eggs);
        } else if constexpr (std::is_same_v<R, EggFactorRecord>) {
          return "egg-multiplier " + FormatInteger(r.Drawn) + " " + RecordNumber(r.Factor);
        } else if constexpr (std::is_same_v<R, Jackpot>) {
          return "jackpot " + CellFields(r.Cell) + " " + RecordNumber(r.Meter);
        } else {
          return "combination-of " + FormatInteger(r.Of);
        }
      },
      record);
}

void AddTicketRecord(TicketBet& ticket, const TicketRecord& record) {
  std::visit(
      [&ticket](const auto& r) {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, GroupsRecord>) {
          ticket.Groups = r.Sizes;
        } else if constexpr (std::is_same_v<R, WayBet>) {
          SetWayBet(ticket, r);
        } else if constexpr (std::is_same_v<R, AggregateLimitRecord>) {
          ticket.AggregateLimit = r.Limit;
        } else {
          ticket.RegionBet = r.Bet;
        }
      },
      record);
}

std::string TicketRecordLine(const TicketRecord& record) {
  return std::visit(
      [](const auto& r) -> std::string {
        using R = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<R, GroupsRecord>) {
          std::string line = "groups";
          for (const std::int32_t size : r.Sizes) line += " " + FormatInteger(size);
          return line;
        } else if constexpr (std::is_same_v<R, WayBet>) {
          return "ways " + FormatInteger(r.Groups) + " " + RecordNumber(r.Bet);
        } else if constexpr (std::is_same_v<R, AggregateLimitRecord>) {
          return "aggregate-limit " + RecordNumber(r.Limit);
        } else {
          return "region " + std::string(RegionName(r.Bet));
        }
      },
      record);
}

std::string ReadableText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length > 0) {
      text.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
      continue;
    }
    const auto latin1 = static_cast<unsigned char>(bytes.front());
    text += static_cast<char>(0xC0 | (latin1 >> 6));
    text += static_cast<char>(0x80 | (latin1 & 0x3F));
    bytes.remove_prefix(1);
  }
  return text;
}

}  // namespace quindo
