#include "engine/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace quindo {

namespace {

// More digits before the point than this switch to the general form.
constexpr std::size_t kMaxFixedIntegerDigits = 18;

// Of a plain number: as many as an extended value holds to the digit.
constexpr int kPlainSignificantDigits = 19;

// Amounts of money are kept to the cent: a currency with fewer decimals
// still shows the cents an amount has.
constexpr std::int32_t kCentDecimals = 2;

// magnitude (not negative) in fixed point with the given decimals, '.' as
// the point, exactly rounded; the same in every C library locale.
std::string PlainFixed(extended magnitude, std::int32_t decimals) {
  // Most values fit a small buffer on the stack: the grid formats many.
  char small[128];
  const auto quick = std::to_chars(small, small + sizeof small, magnitude,
                                   std::chars_format::fixed, decimals);
  if (quick.ec == std::errc()) return std::string(small, quick.ptr);
  // The largest extended value has 4933 digits before the point.
  std::string buffer(4940 + static_cast<std::size_t>(std::max(decimals, 0)), '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, decimals);
  buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
  return buffer;
}

std::size_t IntegerDigits(const std::string& plain) {
  const std::size_t point = plain.find('.');
  return point == std::string::npos ? plain.size() : point;
}

bool IsAllZero(const std::string& plain) {
  return plain.find_first_not_of("0.") == std::string::npos;
}

// plain without the zeros that end its decimals beyond the first kept ones
// (and without the point when no decimal is left).
std::string WithoutTrailingZeros(std::string plain, std::int32_t kept) {
  const std::size_t point = plain.find('.');
  if (point == std::string::npos) return plain;
  const std::size_t shortest = point + 1 + static_cast<std::size_t>(std::max(kept, 0));
  std::size_t end = plain.size();
  while (end > shortest && plain[end - 1] == '0') --end;
  if (end == point + 1) end = point;
  plain.resize(end);
  return plain;
}

// Scientific with up to 18 significant digits and no trailing zeros:
// "1.5E20".
std::string General(extended magnitude, const FormatSettings& settings) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, 17);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string mantissa(text.substr(0, e));
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  const std::size_t point = mantissa.find('.');
  if (point != std::string::npos) mantissa.replace(point, 1, settings.DecimalSeparator);
  // The exponent as "e+20" or "e-05": read back to drop the '+' and zeros.
  std::string_view exponentText = text.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  return mantissa + "E" + std::to_string(exponent);
}

// Replaces the '.' of plain with the decimal separator and, when grouping,
// puts the thousands separator between groups of three integer digits.
std::string Localise(const std::string& plain, bool group, const FormatSettings& settings) {
  const std::size_t digits = IntegerDigits(plain);
  std::string out;
  for (std::size_t i = 0; i < digits; ++i) {
    if (group && i > 0 && (digits - i) % 3 == 0) out += settings.ThousandsSeparator;
    out += plain[i];
  }
  if (digits < plain.size()) out += settings.DecimalSeparator + plain.substr(digits + 1);
  return out;
}

// The digits of |value| (no sign), in fixed point with decimals (of which
// trailing zeros are dropped down to keptDecimals) or, beyond 18 integer
// digits, in the general form; negative is set when a minus belongs in front.
std::string MagnitudeText(extended value, std::int32_t decimals, std::int32_t keptDecimals,
                          bool group, const FormatSettings& settings, bool& negative) {
  const extended magnitude = std::fabs(value);
  const std::string plain = WithoutTrailingZeros(PlainFixed(magnitude, decimals), keptDecimals);
  if (IntegerDigits(plain) > kMaxFixedIntegerDigits) {
    negative = value < 0;
    return General(magnitude, settings);
  }
  negative = value < 0 && !IsAllZero(plain);
  return Localise(plain, group, settings);
}

}  // namespace

FormatSettings FormatSettings::UsEnglish() { return {}; }

FormatSettings FormatSettings::German() {
  return {"€", false, true, NegativeMoneyForm::LeadingMinus, 2, ".", ","};
}

FormatSettings FormatSettings::BrazilianPortuguese() {
  return {"R$", true, true, NegativeMoneyForm::LeadingMinus, 2, ".", ","};
}

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }

std::string FormatMoney(extended value, const FormatSettings& settings) {
  bool negative = false;
  const std::int32_t decimals = std::max(settings.CurrencyDecimals, kCentDecimals);
  const std::string amount =
      MagnitudeText(value, decimals, settings.CurrencyDecimals, true, settings, negative);
  const std::string blank = settings.SymbolSpaced ? " " : "";
  const std::string framed = settings.SymbolBefore ? settings.CurrencySymbol + blank + amount
                                                   : amount + blank + settings.CurrencySymbol;
  if (!negative) return framed;
  switch (settings.NegativeForm) {
    case NegativeMoneyForm::Parentheses:
      return "(" + framed + ")";
    case NegativeMoneyForm::TrailingMinus:
      return framed + "-";
    case NegativeMoneyForm::LeadingMinus:
      break;
  }
  return "-" + framed;
}

std::string FormatNumber(extended value, std::int32_t decimals, const FormatSettings& settings) {
  bool negative = false;
  const std::string digits = MagnitudeText(value, decimals, decimals, true, settings, negative);
  return negative ? '-' + digits : digits;
}

const char* CountNoun(std::int64_t count, const char* singular, const char* plural) {
  return count == 1 ? singular : plural;
}

std::string FormatFixed(extended value, std::int32_t width, std::int32_t decimals,
                        const FormatSettings& settings) {
  bool negative = false;
  std::string text = MagnitudeText(value, decimals, decimals, false, settings, negative);
  if (negative) text.insert(text.begin(), '-');
  const auto shown = static_cast<std::size_t>(width > 0 ? width : 0);
  if (text.size() < shown) text.insert(0, shown - text.size(), ' ');
  return text;
}

std::string FormatPlainNumber(extended value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, kPlainSignificantDigits);
  return std::string(buffer, result.ptr);
}

std::string FormatPayTableMoney(extended payout) {
  const FormatSettings settings = FormatSettings::UsEnglish();
  bool negative = false;
  const std::string amount =
      MagnitudeText(payout, settings.CurrencyDecimals, settings.CurrencyDecimals, true, settings,
                    negative);
  return settings.CurrencySymbol + (negative ? "-" : "") + amount;
}

}  // namespace quindo
