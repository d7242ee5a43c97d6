#include "paytable/PayTableText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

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

std::optional<std::int32_t> TakeCount(std::string_view& text) {
  const std::optional<std::int32_t> count = ParseDecimalInt(TakeField(text));
  if (!count || *count < 0 || *count > kMaxCount) return std::nullopt;
  return count;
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

extended ParseFloatOr(std::string_view text, extended defaultValue) {
  const std::optional<std::string> plain = PlainNumber(Trim(text));
  if (!plain) return defaultValue;
  extended value = 0;
  const auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
  if (error != std::errc() || end != plain->data() + plain->size()) return defaultValue;
  return value;
}

PayTableLine ParsePayTableLine(std::string_view line) {
  const std::string copy = WithoutMoneyMarks(line);
  if (copy.empty() || copy.front() == ';') return {};
  std::string_view rest = copy;
  const std::optional<std::int32_t> spots = TakeCount(rest);
  if (!spots) return {PayTableLineKind::Bad};
  const std::optional<std::int32_t> catches = TakeCount(rest);
  if (!catches) return {PayTableLineKind::Bad};
  return {PayTableLineKind::Record, *spots, *catches, ParseFloatOr(TakeField(rest), 0)};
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
