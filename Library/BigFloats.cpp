#include "Library/BigFloats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Library/Hooks.h"

namespace quindo {

namespace {

constexpr std::int32_t MaxExtendedExponent = 4932;
// The first estimates of Reciprocal and SquareRoot come from the scientific
// text of an extended with this many significant digits.
constexpr int ExtendedTextDigits = 18;

// The working limits of the constants' iterations reach the request plus
// ConstantWorkingMargin at most: the square roots of the AGM work at k + 32
// for the logarithms, k being at most n + 14; pi's at n + 7 + 32.
constexpr std::int32_t ConstantWorkingMargin = 46;
static_assert(MaxConstantDigits + ConstantWorkingMargin == std::numeric_limits<std::uint16_t>::max());
// GetPi(n) computes pi to n + 7 digits.
constexpr std::int32_t PiGuardDigits = 7;

std::string IntegerText(std::int64_t n) {
  char buffer[24];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, n).ptr);
}

// Reports what the unit cannot do: the message first, then the exception, so
// that no caller goes on with a wrong value.
template <class Error>
[[noreturn]] void Refuse(const std::string& text) {
  quindo::ShowMessage(text);
  throw Error(text);
}

bool FitsExponent(std::int64_t e) {
  return e >= std::numeric_limits<std::int32_t>::min() && e <= std::numeric_limits<std::int32_t>::max();
}

// Exponent arithmetic runs in 64 bits; a result outside 32 bits is reported as
// an exponent overflow.
std::int32_t ToExponent(std::int64_t e) {
  if (!FitsExponent(e)) Refuse<std::overflow_error>("Exponent overflow");
  return static_cast<std::int32_t>(e);
}

// True unless every exponent from low to high fits 32 bits: an operation
// whose result exponent lies in that range may then overflow.
bool MayOverflow(std::int64_t low, std::int64_t high) { return !FitsExponent(low) || !FitsExponent(high); }

// Refuses a digit count outside 1 .. most.
void RequireConstantDigits(std::int64_t n, std::int64_t most, const char* what) {
  if (n < 1 || n > most) {
    Refuse<std::out_of_range>(std::string("Cannot compute ") + what + " to " + IntegerText(n) +
                              " digits (1 to " + IntegerText(most) + ")");
  }
}

// Runs step, which changes x. When it is risky (may overflow the exponent), x
// is copied first and gets its value back should the step throw.
template <class Step>
void KeepValueOnError(TBigFloat& x, bool risky, Step&& step) {
  if (!risky) {
    step();
    return;
  }
  const TBigFloat before = x;
  try {
    step();
  } catch (...) {
    x = before;
    throw;
  }
}

// Significant-digit limits are 16 bits wide; larger requests saturate.
std::uint16_t ToLimit(std::int64_t n) {
  return static_cast<std::uint16_t>(
      std::clamp<std::int64_t>(n, 0, std::numeric_limits<std::uint16_t>::max()));
}

// Decimal digits of a word, 1 for 0..9.
std::int32_t WordDigits(std::int64_t word) {
  std::int32_t digits = 1;
  for (; word > 9; word /= 10) ++digits;
  return digits;
}

std::int64_t IntegerPowerOfTen(std::int32_t n) {
  std::int64_t p = 1;
  for (std::int32_t i = 0; i < n; ++i) p *= 10;
  return p;
}

// 10^k by square-and-multiply; 1 / 10^|k| for negative k (0 once 10^|k|
// overflows).
extended PowerOfTen(std::int64_t k) {
  std::uint64_t bits = k < 0 ? static_cast<std::uint64_t>(-k) : static_cast<std::uint64_t>(k);
  extended power = 1;
  extended square = 10;
  while (bits != 0) {
    if ((bits & 1) != 0) power *= square;
    bits >>= 1;
    if (bits != 0) square *= square;
  }
  return k < 0 ? 1 / power : power;
}

// floor(log10 n) for n >= 1, 0 otherwise.
std::int32_t IntegerLog10(std::int32_t n) { return n < 1 ? 0 : WordDigits(n) - 1; }

// The exponent part of a number's text, '-' and digits, as a 32-bit value
// (std::from_chars: the C library's locale plays no part).
std::int32_t ExponentPart(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) throw std::out_of_range("Exponent out of range: " + text);
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw std::invalid_argument("Invalid exponent: " + text);
  }
  return value;
}

bool MatchesAt(const std::string& text, std::size_t i, const std::string& separator) {
  return !separator.empty() && text.compare(i, separator.size(), separator) == 0;
}

TFloatTextSettings& TextSettings() {
  static TFloatTextSettings settings;
  return settings;
}

struct TConstants {
  TBigFloat Ln2{100};
  TBigFloat Ln10{100};
  TBigFloat InvLn10{100};
  TBigFloat Pi{100};
};

std::unique_ptr<TConstants>& ConstantsSlot() {
  static std::unique_ptr<TConstants> constants;
  return constants;
}

TConstants& Constants() {
  if (!ConstantsSlot()) throw std::logic_error("BigFloatsStartup has not run");
  return *ConstantsSlot();
}

}  // namespace

// --- Construction, assignment and conversion ---------------------------------

TBigFloat::TBigFloat() : TBigFloat(DefaultSigDigits) {}

TBigFloat::TBigFloat(std::uint16_t maxSigDigits) : MaxSigDigits(maxSigDigits) {}

void TBigFloat::SetMaxSigDigits(std::uint16_t n) { MaxSigDigits = n; }

void TBigFloat::Assign(const TBigFloat& source) {
  if (this == &source) return;
  Mantissa.CopyFrom(source.Mantissa);
  MaxSigDigits = source.MaxSigDigits;
  Exponent = source.Exponent;
}

void TBigFloat::AssignWithLimit(const TBigFloat& source, std::uint16_t n) {
  Assign(source);
  MaxSigDigits = n;
}

void TBigFloat::AssignFromInteger(const TInteger& source) {
  Mantissa.CopyFrom(source);
  const std::int32_t digits = source.DecimalDigitCount();
  MaxSigDigits = ToLimit(digits);
  Exponent = digits;
}

bool TBigFloat::ConvertToExtended(extended& x) const {
  x = 0;
  if (Exponent > MaxExtendedExponent || Exponent < -MaxExtendedExponent) {
    quindo::ShowMessage("ConvertToExtended ERROR: Number too big");
    return false;
  }
  const TDigits& words = Mantissa.GetDigits();
  const auto hi = static_cast<std::int32_t>(words.size()) - 1;
  const std::int32_t digitsPerWord = Mantissa.DigitsPerWord();
  // The top word and enough below it for more than 20 digits; the rest is
  // truncated.
  const std::int32_t lo = std::max(0, hi - 20 / digitsPerWord - 2);
  const auto base = static_cast<extended>(Mantissa.GetBase());
  auto g = static_cast<extended>(words[hi]);
  for (std::int32_t j = hi - 1; j >= lo; --j) g = g * base + static_cast<extended>(words[j]);
  // The digit count of g comes from the words: log10(g) rounds up to an
  // integer just below a power of ten (g = 10^19 - 1), which would scale the
  // result by a tenth.
  const std::int32_t gDigits = WordDigits(words[hi]) + (hi - lo) * digitsPerWord;
  if (Mantissa.GetSign() < 0) g = -g;
  x = g * PowerOfTen(std::int64_t{Exponent} - gDigits);
  return true;
}

void TBigFloat::SetSmall(std::int64_t word, std::int32_t exponent) {
  Mantissa.SetFromInt64(word);
  Exponent = exponent;
}

void TBigFloat::SetZero() { SetSmall(0, 1); }
void TBigFloat::SetHalf() { SetSmall(5, 0); }
void TBigFloat::SetOne() { SetSmall(1, 1); }
void TBigFloat::SetTwo() { SetSmall(2, 1); }
void TBigFloat::SetThree() { SetSmall(3, 1); }
void TBigFloat::SetFour() { SetSmall(4, 1); }

bool TBigFloat::Invariant() const {
  const TDigits& words = Mantissa.GetDigits();
  if (words.empty()) return false;
  const bool wordsInRange = std::all_of(words.begin(), words.end(), [this](std::int64_t w) {
    return w >= 0 && w < Mantissa.GetBase();
  });
  if (!wordsInRange) return false;
  const std::int32_t sign = Mantissa.GetSign();
  if (sign == 0) return words.size() == 1 && words[0] == 0;
  return (sign == 1 || sign == -1) && words.back() != 0;
}

// --- Rounding, cutting and word shifts -----------------------------------------

void TBigFloat::RaiseLimit(std::int32_t n) {
  if (n > MaxSigDigits) MaxSigDigits = ToLimit(n);
}

void TBigFloat::RoundToDigits(std::int32_t n) {
  if (n < 1) {
    SetZero();
    return;
  }
  // Only a carry into a new leading digit changes the exponent.
  KeepValueOnError(*this, Exponent == std::numeric_limits<std::int32_t>::max(),
                   [this, n] { RoundMantissaToDigits(n); });
}

void TBigFloat::RoundMantissaToDigits(std::int32_t n) {
  RaiseLimit(n);
  const TDigits& words = Mantissa.GetDigits();
  const std::int32_t digitsPerWord = Mantissa.DigitsPerWord();
  const auto hi = static_cast<std::int32_t>(words.size()) - 1;
  const std::int32_t digits = WordDigits(words[hi]) + hi * digitsPerWord;
  if (digits <= n) return;
  // Align the cut to a word boundary so that removing digits moves words.
  const std::int32_t removed = digits - n;
  std::int32_t dropped = removed / digitsPerWord;
  if (removed % digitsPerWord != 0) {
    Mantissa.MultiplyByInt64(IntegerPowerOfTen(digitsPerWord - removed % digitsPerWord));
    ++dropped;
  }
  const bool up = words[dropped - 1] >= Mantissa.GetBase() / 2;
  RemoveLowWords(dropped);
  if (up) AddUnitToMantissa();
}

void TBigFloat::RoundToLimit() { RoundToDigits(MaxSigDigits); }

// The word counts go through 64 bits: -n of the most negative 32-bit n fits.
void TBigFloat::DropLowWords(std::int32_t n) {
  if (n < 0) {
    InsertZeroWords(-std::int64_t{n});
  } else {
    RemoveLowWords(n);
  }
}

void TBigFloat::AppendZeroWords(std::int32_t n) {
  if (n < 0) {
    RemoveLowWords(-std::int64_t{n});
  } else {
    InsertZeroWords(n);
  }
}

void TBigFloat::RemoveLowWords(std::int64_t n) {
  if (n == 0) return;
  if (n >= Mantissa.WordCount()) {
    SetZero();
    return;
  }
  Mantissa.ShiftRightWords(static_cast<std::int32_t>(n));
}

void TBigFloat::InsertZeroWords(std::int64_t n) {
  if (n == 0) return;
  // A mantissa's word count is a 32-bit value (TInteger::WordCount).
  if (n > std::numeric_limits<std::int32_t>::max() - std::int64_t{Mantissa.WordCount()}) {
    Refuse<std::length_error>("Mantissa too long: cannot append " + IntegerText(n) + " zero words");
  }
  Mantissa.ShiftLeftWords(static_cast<std::int32_t>(n));
}

void TBigFloat::IncrementMantissa() {
  KeepValueOnError(*this, Exponent == std::numeric_limits<std::int32_t>::max(),
                   [this] { AddUnitToMantissa(); });
}

void TBigFloat::AddUnitToMantissa() {
  // Zero's word counts as one digit.
  const std::int32_t digits = std::max(Mantissa.DecimalDigitCount(), 1);
  const std::int32_t words = Mantissa.WordCount();
  Mantissa.IncrementMagnitude();
  if (Mantissa.DecimalDigitCount() == digits) return;
  // A carry into a new leading digit. Out of the top word it leaves a power of
  // the base, brought back to the words and digits the mantissa had:
  // 999999 + 1 becomes 100000 (and the exponent one more).
  if (Mantissa.WordCount() > words) Mantissa.DivideByInt64(10);
  Exponent = ToExponent(std::int64_t{Exponent} + 1);
}

// --- Text ------------------------------------------------------------------------

void SetFloatTextSettings(TFloatTextSettings settings) { TextSettings() = std::move(settings); }

const TFloatTextSettings& FloatTextSettings() { return TextSettings(); }

bool TBigFloat::AssignFromText(std::string_view text) {
  std::string chars;
  chars.reserve(text.size());
  std::copy_if(text.begin(), text.end(), std::back_inserter(chars), [](char c) { return c != ' '; });
  const TFloatTextSettings& settings = FloatTextSettings();
  bool accepted = true;
  bool negative = false;
  bool decimalSeen = false;
  bool inExponent = false;
  std::string mantissaText;
  std::string exponentText;
  std::int64_t exponent = 0;
  for (std::size_t i = 0; i < chars.size();) {
    const char c = chars[i];
    if (c == '+' || c == '-') {
      if (i > 0 && chars[i - 1] != 'E' && chars[i - 1] != 'e') {
        quindo::ShowMessage("Misplaced + or - sign");
        accepted = false;
        break;
      }
      if (c == '-') {
        if (i == 0) {
          negative = true;
        } else {
          exponentText.assign(1, '-');
        }
      }
    } else if (c >= '0' && c <= '9') {
      if (inExponent) {
        exponentText += c;
      } else {
        mantissaText += c;
        if (decimalSeen) --exponent;
      }
    } else if (c == 'E' || c == 'e') {
      inExponent = true;
    } else if (MatchesAt(chars, i, settings.DecimalSeparator)) {
      decimalSeen = true;
      i += settings.DecimalSeparator.size();
      continue;
    } else if (MatchesAt(chars, i, settings.ThousandsSeparator)) {
      i += settings.ThousandsSeparator.size();
      continue;
    } else {
      quindo::ShowMessage("Invalid character in number");
      accepted = false;
      break;
    }
    ++i;
  }
  if (!exponentText.empty()) exponent += ExponentPart(exponentText);
  const std::size_t firstSignificant = std::min(mantissaText.find_first_not_of('0'), mantissaText.size());
  mantissaText.erase(0, firstSignificant);
  exponent += static_cast<std::int64_t>(mantissaText.size());
  if (exponent < std::numeric_limits<std::int32_t>::min() ||
      exponent > std::numeric_limits<std::int32_t>::max()) {
    throw std::out_of_range("AssignFromText: exponent out of range");
  }
  if (negative) mantissaText.insert(0, 1, '-');
  Mantissa.SetFromDecimalText(mantissaText);
  Exponent = static_cast<std::int32_t>(exponent);
  return accepted;
}

namespace {

__extension__ using Unsigned128 = unsigned __int128;

// The digits of the scientific text of x with 18 significant digits, without
// the text: |x| is digits * 10^(power - 17) rounded to nearest, ties to even,
// as the text rounds it, with 10^17 <= digits < 10^18. False for zero, for
// values that are not finite, and outside about 10^-1 .. 10^17, where the
// scale would not fit 64 bits or the exact quotient 128 bits.
bool ScientificDigits(extended x, std::int64_t& digits, std::int32_t& power) {
  if (!std::isfinite(x) || x == 0) return false;
  constexpr std::uint64_t lowest = 100000000000000000;  // 10^17
  int binaryExponent = 0;
  // The 64-bit significand: |x| = significand / 2^shift.
  const auto significand =
      static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(x), &binaryExponent), 64));
  const int shift = 64 - binaryExponent;
  if (shift < 1 || shift > 127) return false;
  // floor(log10 |x|) or one less: 78913 / 2^18 is just below log10 2.
  std::int32_t estimate = ((binaryExponent - 1) * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::int32_t scale = 17 - estimate;
    if (scale < 0 || scale > 18) return false;
    const Unsigned128 scaled = Unsigned128{significand} * static_cast<std::uint64_t>(IntegerPowerOfTen(scale));
    std::uint64_t quotient = static_cast<std::uint64_t>(scaled >> shift);
    if (quotient >= 10 * lowest) {
      ++estimate;
      continue;
    }
    if (quotient < lowest) {
      --estimate;
      continue;
    }
    const Unsigned128 remainder = scaled - (Unsigned128{quotient} << shift);
    const Unsigned128 half = Unsigned128{1} << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++quotient;
    if (quotient == 10 * lowest) {
      quotient = lowest;
      ++estimate;
    }
    digits = static_cast<std::int64_t>(quotient);
    power = estimate;
    return true;
  }
  return false;
}

// True when AssignFromText reads the decimal separator of a scientific text
// at its place and nowhere else: no blank, digit, sign or exponent letter in it.
bool PlainSeparator(const std::string& separator) {
  return !separator.empty() && separator.find_first_of("0123456789+-eE ") == std::string::npos;
}

}  // namespace

void TBigFloat::AssignFromExtended(extended x) {
  // The text's digits and exponent read directly, for what the start-up's
  // first estimates need; other values go through the text.
  std::int64_t digits = 0;
  std::int32_t power = 0;
  if (PlainSeparator(FloatTextSettings().DecimalSeparator) && ScientificDigits(x, digits, power)) {
    Mantissa.SetFromInt64(x < 0 ? -digits : digits);
    Exponent = power + 1;
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific,
                                    ExtendedTextDigits - 1);
  std::string text(buffer, result.ptr);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, FloatTextSettings().DecimalSeparator);
  }
  AssignFromText(text);
}

// --- Ring operations ---------------------------------------------------------------

std::int32_t TBigFloat::ResultExponent(std::int64_t e) const {
  // Zero has no exponent to overflow: it keeps the nearest one that fits.
  if (IsZero()) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        e, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  }
  return ToExponent(e);
}

std::int64_t TBigFloat::DecimalPlaces() const {
  return std::int64_t{Mantissa.DecimalDigitCount()} - Exponent;
}

void TBigFloat::Add(TBigFloat& other) {
  // other lies wholly below the last digit self's limit keeps.
  if (std::int64_t{Exponent} - MaxSigDigits > other.Exponent) return;
  const std::int64_t places = DecimalPlaces();
  const std::int64_t otherPlaces = other.DecimalPlaces();
  const std::int64_t shift = places > otherPlaces ? places - otherPlaces : otherPlaces - places;
  if (shift > std::numeric_limits<std::int32_t>::max()) {
    Refuse<std::length_error>("Sum too long: the operands lie " + IntegerText(shift) + " digits apart");
  }
  // A non-zero sum lies between one unit of its last place and 10 times the
  // larger operand.
  const std::int64_t resultPlaces = std::max(places, otherPlaces);
  const bool risky = MayOverflow(1 - resultPlaces, std::int64_t{std::max(Exponent, other.Exponent)} + 1);
  KeepValueOnError(*this, risky, [&] {
    if (places > otherPlaces) {
      other.Mantissa.ShiftLeftDecimal(static_cast<std::int32_t>(shift));
    } else if (otherPlaces > places) {
      Mantissa.ShiftLeftDecimal(static_cast<std::int32_t>(shift));
    }
    Mantissa.Add(other.Mantissa);
    Exponent = ResultExponent(Mantissa.DecimalDigitCount() - resultPlaces);
  });
}

void TBigFloat::Subtract(TBigFloat& other) {
  if (&other == this) {
    TBigFloat copy;
    copy.Assign(other);
    Subtract(copy);
    return;
  }
  other.Negate();
  try {
    Add(other);
  } catch (...) {
    other.Negate();
    throw;
  }
  other.Negate();
}

void TBigFloat::Negate() { Mantissa.Negate(); }

std::int32_t TBigFloat::WordsCutFrom(std::int64_t digits, std::int32_t lengthMeasure) const {
  const std::int32_t digitsPerWord = Mantissa.DigitsPerWord();
  const std::int64_t excess = digits - 16 - digitsPerWord - 2 * std::int64_t{lengthMeasure};
  return excess > 0 ? static_cast<std::int32_t>(excess / digitsPerWord) : 0;
}

void TBigFloat::CutProduct(std::int32_t lengthMeasure) {
  DropLowWords(WordsCutFrom(Mantissa.DecimalDigitCount(), lengthMeasure));
}

void TBigFloat::MultiplyBy(const TBigFloat& other, std::optional<std::int32_t> lengthMeasure) {
  const std::int64_t digitSum =
      std::int64_t{Mantissa.DecimalDigitCount()} + other.Mantissa.DecimalDigitCount();
  const std::int64_t exponentSum = std::int64_t{Exponent} + other.Exponent;
  // A product has at least digitSum - 1 digits, and the cut drops at least
  // the words it drops from that many.
  const std::int32_t dropped = IsZero() || other.IsZero() || !lengthMeasure
                                   ? 0
                                   : WordsCutFrom(digitSum - 1, *lengthMeasure);
  // The product has digitSum - 1 or digitSum digits.
  KeepValueOnError(*this, MayOverflow(exponentSum - 1, exponentSum), [&] {
    if (&other == this) {
      Mantissa.SquareDroppingLowWords(dropped);
    } else {
      Mantissa.MultiplyDroppingLowWords(other.Mantissa, dropped);
    }
    const std::int32_t keptDigits = Mantissa.DecimalDigitCount();
    Exponent = ResultExponent(exponentSum + keptDigits +
                              std::int64_t{dropped} * Mantissa.DigitsPerWord() - digitSum);
    if (lengthMeasure) DropLowWords(WordsCutFrom(keptDigits, *lengthMeasure));
  });
}

void TBigFloat::MultiplyExact(const TBigFloat& other) { MultiplyBy(other, std::nullopt); }

void TBigFloat::Multiply(const TBigFloat& other) { MultiplyBy(other, MaxSigDigits); }

void TBigFloat::MultiplyRounded(const TBigFloat& other, std::int32_t n) {
  const std::int64_t exponentSum = std::int64_t{Exponent} + other.Exponent;
  KeepValueOnError(*this, MayOverflow(exponentSum - 1, exponentSum), [&] {
    MultiplyExact(other);
    RoundToDigits(n);
  });
}

void TBigFloat::SquareExact() { MultiplyBy(*this, std::nullopt); }

void TBigFloat::Square(std::int32_t n) {
  const std::int64_t exponentSum = 2 * std::int64_t{Exponent};
  KeepValueOnError(*this, MayOverflow(exponentSum - 1, exponentSum), [&] {
    RaiseLimit(n);
    MultiplyBy(*this, n);
  });
}

// --- Newton iterations ---------------------------------------------------------------

void TBigFloat::Reciprocal(std::int32_t n) {
  if (IsZero()) return;
  const std::uint16_t limit = ToLimit(n);
  const std::uint16_t working = ToLimit(std::int64_t{n} + 4);
  TBigFloat previous(limit), x(limit), a(limit), t(limit), u(limit);
  // a := |self| scaled into 0.1 <= a < 1.
  a.Assign(*this);
  a.MaxSigDigits = limit;
  a.Mantissa.MakeNonNegative();
  const std::int32_t scale = Exponent;
  a.Exponent = 0;
  extended estimate = 0;
  a.ConvertToExtended(estimate);
  x.AssignFromExtended(1 / estimate);
  x.MaxSigDigits = limit;
  previous.SetOne();
  bool done = false;
  for (std::int32_t i = 0;; ++i) {
    t.Assign(a);
    t.Multiply(x);
    u.SetTwo();
    u.MaxSigDigits = working;
    u.Subtract(t);
    t.Assign(u);
    t.Multiply(x);  // x (2 - a x)
    // Once successive iterates agree to m digits the next step is good to
    // about 4m: the flag allows one more step.
    if (done) break;
    x.Assign(t);
    if (i > 0) {
      u.Assign(x);
      u.Subtract(previous);
      done = u.IsZero() || -4 * std::int64_t{u.Exponent} > working;
    }
    previous.Assign(x);
  }
  t.RoundToLimit();
  t.Exponent = ToExponent(std::int64_t{t.Exponent} - scale);
  if (Mantissa.GetSign() < 0) t.Mantissa.Negate();
  Assign(t);
}

void TBigFloat::Divide(const TBigFloat& other, std::int32_t n) {
  if (other.IsZero()) {
    quindo::ShowMessage("Can't divide by 0");
    return;
  }
  if (IsZero()) return;
  TBigFloat reciprocal;
  reciprocal.AssignWithLimit(other, ToLimit(n));
  reciprocal.Reciprocal(n);
  const std::int64_t exponentSum = std::int64_t{Exponent} + reciprocal.Exponent;
  KeepValueOnError(*this, MayOverflow(exponentSum - 1, exponentSum), [&] {
    MaxSigDigits = ToLimit(n);
    Multiply(reciprocal);
  });
}

void TBigFloat::SquareRoot(std::int32_t n) {
  if (Mantissa.GetSign() <= 0) return;
  const std::uint16_t working = ToLimit(std::int64_t{n} + 16);
  const std::int64_t target = std::int64_t{n} + 4;
  TBigFloat x(working), t(working), d(working), h(working);
  MaxSigDigits = working;
  // Scale by an even power of ten into 0.01 <= s < 10.
  const std::int32_t half = Exponent / 2;
  Exponent -= 2 * half;
  extended s = 0;
  ConvertToExtended(s);
  x.AssignFromExtended(1 / std::pow(s, 0.5L));
  x.MaxSigDigits = working;
  bool done = false;
  for (std::int32_t i = 0;; ++i) {
    t.Assign(x);
    t.Square(working);
    t.Multiply(*this);
    h.SetThree();
    h.MaxSigDigits = working;
    h.Subtract(t);
    t.SetHalf();
    t.MaxSigDigits = working;
    t.Multiply(h);
    t.Multiply(x);  // x (3 - s x^2) / 2, converging to 1 / sqrt(s)
    if (done) break;
    if (i > 0) {
      d.Assign(t);
      d.Subtract(x);
      if (d.IsZero()) break;
      done = -4 * std::int64_t{d.Exponent} > target;
    }
    x.Assign(t);
  }
  Multiply(t);
  Exponent = ToExponent(std::int64_t{Exponent} + half);
  MaxSigDigits = ToLimit(n);
}

// --- Constants ---------------------------------------------------------------------------

void TBigFloat::EllipticRatio(const TBigFloat& a0, const TBigFloat& b0, std::int32_t n) {
  const std::uint16_t working = ToLimit(std::int64_t{n} + 16);
  TBigFloat a(working), b(working), c(working), e(working), f(working), g(working), h(working),
      l(working), m(working), half(working), two(working);
  two.SetTwo();
  a.AssignWithLimit(a0, working);
  b.AssignWithLimit(b0, working);
  half.SetHalf();
  c.SetHalf();
  // m := (a0^2 - b0^2) / 2
  e.AssignWithLimit(a0, working);
  e.SquareExact();
  f.AssignWithLimit(b0, working);
  f.SquareExact();
  g.Assign(e);
  g.Subtract(f);
  m.Assign(g);
  m.MultiplyExact(half);
  // m + sum of 2^(k-1) c_k^2 with c_k = (a - b) / 2 of the k-th AGM pass.
  for (;;) {
    h.Assign(a);
    h.Subtract(b);
    h.MultiplyExact(half);
    l.Assign(h);
    l.Square(working);
    g.Assign(a);
    g.Add(b);
    g.MultiplyExact(half);
    f.Assign(a);
    f.MultiplyExact(b);
    b.Assign(f);
    b.SquareRoot(working);
    a.Assign(g);
    a.RoundToLimit();
    c.MultiplyExact(two);
    e.Assign(l);
    e.Multiply(c);
    g.Assign(m);
    g.Add(e);
    if (e.IsZero() || -2 * std::int64_t{e.Exponent} > std::int64_t{n} + 8) break;
    m.Assign(g);
    m.RoundToLimit();
  }
  h.SetOne();
  h.Subtract(g);
  h.Reciprocal(working);
  AssignWithLimit(h, ToLimit(n));
}

void TBigFloat::GetPi(std::int32_t n) {
  RequireConstantDigits(n, MaxConstantDigits, "pi");
  TBigFloat& pi = PiConst();
  if (n + 2 <= pi.MaxSigDigits) {
    Assign(pi);
    RoundToDigits(n);
  } else {
    ComputePi(n + PiGuardDigits);
  }
}

void TBigFloat::ComputePi(std::int32_t n) {
  RequireConstantDigits(n, MaxConstantDigits + PiGuardDigits, "pi");
  // Gauss-Legendre: a <- (a + b) / 2, b <- sqrt(a b), s <- s - p ((a - b) / 2)^2
  // with p = 4, 8, 16, ...; pi = (a + b)^2 / s.
  const std::uint16_t working = ToLimit(std::int64_t{n} + 16);
  TBigFloat a(working), b(working), p(working), q(working), d(working), e(working), f(working),
      s(working), h(working), two(working);
  two.SetTwo();
  a.SetOne();
  s.SetOne();
  p.SetFour();
  h.SetHalf();
  b.SetHalf();
  b.SquareRoot(working);
  do {
    e.Assign(a);
    e.Add(b);
    e.MultiplyRounded(h, working);
    f.Assign(a);
    f.Multiply(b);
    f.SquareRoot(working);
    f.RoundToDigits(working + 6);
    d.Assign(a);
    d.Subtract(b);
    d.Multiply(h);
    q.Assign(d);
    q.Square(working);
    q.MultiplyRounded(p, working);
    s.Subtract(q);
    s.RoundToDigits(working);
    a.Assign(e);
    b.Assign(f);
    p.MultiplyRounded(two, working);
  } while (-4 * std::int64_t{d.Exponent} <= working);
  e.Add(f);
  e.Square(working);
  e.Divide(s, working);
  Assign(e);
  PiConst().Assign(e);
  RoundToDigits(n);
}

void ComputeLogConstants(std::int32_t n) {
  const std::int64_t limit = std::int64_t{n} + 4;
  if (Ln2Const().GetMaxSigDigits() >= limit) return;
  RequireConstantDigits(n, MaxConstantDigits, "the logarithm constants");
  TBigFloat one(ToLimit(limit)), x(ToLimit(limit)), r(ToLimit(limit));
  // ln(4 / x) - ln(4 / y) = ln(y / x) for the tiny moduli below.
  const std::int32_t k = IntegerLog10(n) + n + 10;
  one.SetOne();
  x.SetOne();
  x.SetExponent(-n);
  r.EllipticRatio(one, x, k);  // ln(4 * 10^(n+1))
  // Computed aside, so that the constants change only once all three are known.
  TBigFloat ln2, ln10, invLn10;
  x.SetHalf();
  x.SetExponent(-n - 1);
  ln2.EllipticRatio(one, x, k);
  ln2.Subtract(r);
  ln2.SetMaxSigDigits(ToLimit(limit));
  x.SetOne();
  x.SetExponent(-n - 1);
  ln10.EllipticRatio(one, x, k);
  ln10.Subtract(r);
  invLn10.Assign(ln10);
  invLn10.Reciprocal(n + 4);
  ln10.SetMaxSigDigits(ToLimit(limit));
  Ln2Const().Assign(ln2);
  Ln10Const().Assign(ln10);
  InvLn10Const().Assign(invLn10);
}

// --- Unit-wide state -------------------------------------------------------------------

TBigFloat& Ln2Const() { return Constants().Ln2; }
TBigFloat& Ln10Const() { return Constants().Ln10; }
TBigFloat& InvLn10Const() { return Constants().InvLn10; }
TBigFloat& PiConst() { return Constants().Pi; }

void BigFloatsStartup() {
  if (ConstantsSlot()) return;
  SetWordBase(1000000);
  ConstantsSlot() = std::make_unique<TConstants>();
  ComputeLogConstants(166);
  PiConst().GetPi(166);
}

void BigFloatsShutdown() { ConstantsSlot().reset(); }

}  // namespace quindo
