/*
 * Does arithmetic on signed integers of arbitrary length, held as a sign of -1, 0 or 1 and a list
 * of words in a power-of-ten base, lowest word first. The methods settle signs, aliasing and
 * buffer sizes, hand the passes over the words to the word kernels and normalise the result,
 * because comparison and text output rely on a non-zero top word. Temporaries come from a shared
 * pool that works as a stack: the last one taken must be released first. Pool entries use the
 * current base, so numbers combined with them must use it too. Startup sets that base and fills
 * the pool.
 */
#include "Library/BigIntegers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <utility>

#include "Library/Hooks.h"
#include "Library/Random.h"
#include "Library/WordKernels.h"

namespace quindo {

namespace {

using quindo::Word;

constexpr std::int32_t kMinBase = 10;
// The quotient estimate combines three words into one 64-bit value below base^3, so a larger base
// could overflow it.
constexpr std::int32_t kMaxBase = 1000000;
constexpr std::int32_t kStartupBase = 100000;
constexpr std::size_t kPoolSize = 20;
// A multiplier at or above 2^32 would overflow the in-place word loop.
constexpr std::uint64_t kSmallMultiplierLimit = std::uint64_t{1} << 32;
constexpr std::int64_t kFactorialLimit = 2147483647;

// These two change together in SetWordBase: the base is 10 to the power of the digits per word.
constinit std::int32_t gCurrentBase = 1000;
constinit std::int32_t gCurrentDigitsPerWord = 3;
// Entries below gScratchInUse are taken and the rest are free. Holding them by pointer keeps
// references to taken entries valid when the list grows.
constinit std::vector<std::unique_ptr<TInteger>> gScratchpad;
constinit std::int32_t gScratchInUse = 0;
// Entries that were still taken when the base changed: no longer part of the
// pool, kept alive so that their holders' references stay valid.
constinit std::vector<std::unique_ptr<TInteger>> gRetired;
constinit bool gStarted = false;

// Negating in unsigned arithmetic also covers INT64_MIN, whose magnitude 2^63 does not fit a
// signed 64-bit value.
std::uint64_t Magnitude(std::int64_t v) {
  const auto bits = static_cast<std::uint64_t>(v);
  return v < 0 ? 0 - bits : bits;
}

std::int32_t SignOf(std::int64_t v) { return (v > 0) - (v < 0); }

constexpr std::array<Word, 19> kPowersOfTen = [] {
  std::array<Word, 19> powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// Decimal digits of a non-negative word; 0 for 0. The bit length gives the
// count or one more than it (1233 / 4096 is just above log10 2).
std::int32_t DecimalDigitsOf(Word w) {
  if (w <= 0) return 0;
  // The guess is the digit count or one less. 999 and 1000 both have 10 bits and give 12330 >> 12
  // = 3; only 1000 reaches 10^3 and becomes 4.
  const auto guess = static_cast<std::int32_t>((std::bit_width(static_cast<std::uint64_t>(w)) * 1233) >> 12);
  return guess + (w >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

std::string& Separator() {
  static std::string separator = ",";
  return separator;
}

// big := big - small for magnitudes with big >= small.
void SubtractFrom(TDigits& big, const TDigits& small, Word base) {
  // A borrow left over means that small was the larger magnitude. It is only reported, and the
  // caller carries on with the wrapped words.
  if (quindo::SubtractWords(big.data(), big.size(), small.data(), small.size(), base) != 0) {
    quindo::ShowMessage("Subtract error");
  }
}

// Gives the first free entry without marking it taken; the acquiring function raises gScratchInUse
// after filling it. A full pool grows by one entry instead of failing.
TInteger& TakeScratchEntry() {
  if (static_cast<std::size_t>(gScratchInUse) == gScratchpad.size()) {
    gScratchpad.push_back(std::make_unique<TInteger>());
  }
  return *gScratchpad[static_cast<std::size_t>(gScratchInUse)];
}

}  // namespace

// --- Representation ----------------------------------------------------------

TInteger::TInteger() : Digits{0}, Base(gCurrentBase) {}

// Growing adds zero words at the top and shrinking cuts the highest words off. Neither the sign
// nor the normal form is adjusted.
void TInteger::SetWordCount(std::int32_t n) { Digits.resize(static_cast<std::size_t>(n)); }

std::int32_t TInteger::WordCount() const { return static_cast<std::int32_t>(Digits.size()); }

// A number keeps the base it was created with, so after a change of the current base the count is
// worked out from its own base, such as 3 for 1000.
std::int32_t TInteger::DigitsPerWord() const {
  if (Base == gCurrentBase) return gCurrentDigitsPerWord;
  std::int32_t count = 0;
  for (std::int32_t b = Base; b > 1; b /= 10) ++count;
  return count;
}

// Restores the normal form: no zero words on top, at least one word, and Sign 0 for zero. It never
// gives a sign to a non-zero number whose Sign is 0, so callers must set the sign first.
void TInteger::Normalize() {
  if (Digits.empty()) {
    SetToZero();
    return;
  }
  std::size_t h = Digits.size() - 1;
  while (h > 0 && Digits[h] == 0) --h;
  Digits.resize(h + 1);
  if (h == 0 && Digits[0] == 0) Sign = 0;
}

// --- Assignment, comparison and decimal text --------------------------------

void TInteger::SetToZero() {
  Digits.assign(1, 0);
  Sign = 0;
}

void TInteger::SetToOne() {
  Digits.assign(1, 1);
  Sign = 1;
}

bool TInteger::IsZero() const { return Sign == 0; }

void TInteger::SetFromInt64(std::int64_t v) {
  const auto base = static_cast<std::uint64_t>(Base);
  std::uint64_t m = Magnitude(v);
  Sign = SignOf(v);
  Digits.clear();
  // The loop body runs at least once, so that zero still gets its single word.
  do {
    Digits.push_back(static_cast<Word>(m % base));
    m /= base;
  } while (m != 0);
}

// SetFromInt64 already stores a magnitude below Base as a single word.
void TInteger::SetFromSmallInt64(std::int64_t v) { SetFromInt64(v); }

void TInteger::CopyFrom(const TInteger& source) {
  if (&source == this) return;
  // Words of another base cannot be copied as they are. The detour through decimal text regroups
  // the digits, and this number keeps its own base.
  if (source.Base != Base) {
    SetFromDecimalText(source.ToDecimalText(false));
    return;
  }
  Digits = source.Digits;
  Sign = source.Sign;
  Normalize();
}

// Reads from the right, skips characters other than digits and '-', and takes a '-' at any
// position as the sign. At base 1000, "12345" stores 345 when the digit 2 has been added, keeps 2
// in acc, and ends with the words 345 and 12.
void TInteger::SetFromDecimalText(std::string_view text) {
  Digits.assign(text.size() / static_cast<std::size_t>(DigitsPerWord()) + 1, 0);
  Sign = 1;
  std::size_t w = 0;
  Word acc = 0;
  Word place = 1;
  bool wordCompleted = false;
  for (auto c = text.rbegin(); c != text.rend(); ++c) {
    if (*c >= '0' && *c <= '9') {
      acc += (*c - '0') * place;
      place *= 10;
      // A word is stored once the digit after it has been added; that digit
      // stays in acc as the unit digit of the next word.
      if (place > Base) {
        Digits[w++] = acc % Base;
        acc /= Base;
        place = 10;
        wordCompleted = true;
      }
    } else if (*c == '-') {
      Sign = -1;
    }
  }
  Digits[w] = acc;
  // Covers text without any digit and short zeros; a longer run of zeros gets its Sign 0 from
  // Normalize.
  if (!wordCompleted && acc == 0) Sign = 0;
  Normalize();
}

// Fills the text from its end: lower words give their full number of digits, leading zeros
// included, while the top word gives only its significant ones. The length computed beforehand is
// right only for a normalised number.
std::string TInteger::ToDecimalText(bool group) const {
  if (Digits.empty() || Sign == 0) return "0";
  const auto perWord = static_cast<std::size_t>(DigitsPerWord());
  const std::size_t top = Digits.size() - 1;
  const std::size_t length = static_cast<std::size_t>(DecimalDigitsOf(Digits[top])) + top * perWord;
  const std::size_t lead = Sign < 0 ? 1 : 0;

  std::string text(lead + length, '0');
  if (lead) text[0] = '-';
  std::size_t pos = text.size();
  for (std::size_t i = 0; i < top; ++i) {
    Word w = Digits[i];
    for (std::size_t k = 0; k < perWord; ++k, w /= 10) text[--pos] = static_cast<char>('0' + w % 10);
  }
  for (Word w = Digits[top]; w > 0; w /= 10) text[--pos] = static_cast<char>('0' + w % 10);

  if (!group || length <= 3) return text;
  // Seven digits give (7 - 1) / 3 = 2 separators and a first group of one digit; six digits give
  // one separator and a first group of three.
  const std::size_t separators = (length - 1) / 3;
  std::string grouped;
  grouped.reserve(text.size() + separators * Separator().size());
  grouped.append(text, 0, lead);
  // The first group takes the digits left over by the complete groups of three.
  std::size_t next = lead + length - separators * 3;
  grouped.append(text, lead, next - lead);
  for (; next < text.size(); next += 3) {
    grouped += Separator();
    grouped.append(text, next, 3);
  }
  return grouped;
}

// Zero counts as 0 digits, not 1, because its only word has none.
std::int32_t TInteger::DecimalDigitCount() const {
  if (Digits.empty()) return 0;
  return (WordCount() - 1) * DigitsPerWord() + DecimalDigitsOf(Digits.back());
}

std::optional<std::int64_t> TInteger::TryToInt64() const {
  constexpr auto kLimit = static_cast<std::uint64_t>(INT64_MAX);
  const auto base = static_cast<std::uint64_t>(Base);
  std::uint64_t v = 0;
  for (std::size_t i = Digits.size(); i-- > 0;) {
    const auto word = static_cast<std::uint64_t>(Digits[i]);
    // Tests before multiplying whether v * base + word would pass INT64_MAX, so the sum itself
    // cannot overflow. The test looks at the magnitude alone, so INT64_MIN also gives no value.
    if (v > (kLimit - word) / base) return std::nullopt;
    v = v * base + word;
  }
  const auto value = static_cast<std::int64_t>(v);
  return Sign < 0 ? -value : value;
}

// The word count decides first, so both numbers must be normalised and in the same base. Signs
// matter only in that two zeros are equal.
std::int32_t TInteger::CompareMagnitude(const TInteger& other) const {
  if (Sign == 0 && other.Sign == 0) return 0;
  if (Digits.size() != other.Digits.size()) return Digits.size() > other.Digits.size() ? 1 : -1;
  return quindo::CompareWords(Digits.data(), other.Digits.data(), Digits.size());
}

std::int32_t TInteger::CompareWithInt64(std::int64_t v) const {
  TInteger& value = AcquireScratchInt64(v);
  std::int32_t result = 0;
  if (Sign != value.Sign) {
    result = Sign < value.Sign ? -1 : 1;
  } else if (Sign != 0) {
    // Between negative numbers the larger magnitude is the smaller value: -7 against -5 compares
    // as 1 by magnitude and gives -1.
    result = Sign < 0 ? -CompareMagnitude(value) : CompareMagnitude(value);
  }
  ReleaseScratch(value);
  return result;
}

// --- Addition and subtraction --------------------------------------------------

void TInteger::Add(const TInteger& other) {
  // Zero has Sign 0, so adding a non-zero number to zero, or zero to a
  // non-zero number, takes the subtraction, which handles it.
  if (Sign == other.Sign) {
    AddMagnitude(other);
  } else {
    SubtractMagnitude(other);
  }
}

void TInteger::Negate() { Sign = -Sign; }

void TInteger::MakeNonNegative() {
  if (Sign < 0) Sign = 1;
}

// Works on the magnitude, so a negative number moves away from zero: -5 becomes -6. At base 1000
// the single word 999 becomes 0 with a carry, which is appended as a new top word.
void TInteger::IncrementMagnitude() {
  const Word one = 1;
  if (Sign == 0) Sign = 1;
  if (const Word carry = quindo::AddWords(Digits.data(), Digits.size(), &one, 1, Base); carry != 0) {
    Digits.push_back(carry);
  }
}

void TInteger::AddMagnitude(const TInteger& other) {
  // other may be self: its word count is read before the words grow.
  const std::size_t theirs = other.Digits.size();
  const std::size_t longer = std::max(Digits.size(), theirs);
  // The extra top word receives the final carry; Normalize removes it again when the carry is 0.
  Digits.resize(longer + 1, 0);
  Digits[longer] = quindo::AddWords(Digits.data(), longer, other.Digits.data(), theirs, Base);
  Normalize();
}

// The result takes the sign of the operand with the larger magnitude. For 3 and -5 this number is
// saved in a scratch entry, becomes -5, and loses 3 to end at -2. The save has to come before
// CopyFrom overwrites the words.
void TInteger::SubtractMagnitude(const TInteger& other) {
  if (CompareMagnitude(other) >= 0) {
    SubtractFrom(Digits, other.Digits, Base);
  } else {
    TInteger& smaller = AcquireScratch(*this);
    CopyFrom(other);
    SubtractFrom(Digits, smaller.Digits, Base);
    ReleaseScratch(smaller);
  }
  Normalize();
}

// --- Multiplication -------------------------------------------------------------

void TInteger::Multiply(const TInteger& other) { MultiplyDroppingLowWords(other, 0); }

void TInteger::Square() { SquareDroppingLowWords(0); }

// Multiplies and leaves out the lowest lowWords words of the result; a negative count means none.
// Unless one factor has a single word, the kernel is told of the cut and room is made only for the
// words that are kept.
void TInteger::MultiplyDroppingLowWords(const TInteger& other, std::int32_t lowWords) {
  const std::size_t mine = Digits.size();
  const std::size_t theirs = other.Digits.size();
  if (std::min(mine, theirs) == 1) {
    // One pass of word products, as by a 64-bit factor.
    const std::int64_t factor = mine == 1 ? Sign * Digits[0] : other.Sign * other.Digits[0];
    // The factor has been read from this number's only word before the other operand replaces it.
    if (mine == 1) CopyFrom(other);
    MultiplyByInt64(factor);
    ShiftRightWords(lowWords);
    return;
  }
  const auto drop = static_cast<std::size_t>(std::max(lowWords, 0));
  if (drop >= mine + theirs) {
    SetToZero();
    return;
  }
  const std::int32_t sign = Sign * other.Sign;
  // other may be self: the low `mine` words keep their values as the words grow.
  const std::size_t kept = mine + theirs - drop;
  // When fewer words are kept than this number has, the buffer keeps its length until the kernel
  // has read them all, and is cut afterwards.
  if (kept > mine) Digits.resize(kept);
  quindo::MultiplyWords(Digits.data(), mine, other.Digits.data(), theirs, drop, Digits.data(), Base);
  Digits.resize(kept);
  Sign = sign;
  Normalize();
}

void TInteger::SquareDroppingLowWords(std::int32_t lowWords) {
  const std::size_t n = Digits.size();
  const auto drop = static_cast<std::size_t>(std::max(lowWords, 0));
  if (drop >= 2 * n) {
    SetToZero();
    return;
  }
  // Gives 1 for any non-zero number and 0 for zero.
  const std::int32_t sign = Sign * Sign;
  const std::size_t kept = 2 * n - drop;
  if (kept > n) Digits.resize(kept);
  quindo::SquareWords(Digits.data(), n, drop, Digits.data(), Base);
  Digits.resize(kept);
  Sign = sign;
  Normalize();
}

// Divides by Base^n and truncates toward zero: at base 1000, -12345 shifted by one word becomes
// -12.
void TInteger::ShiftRightWords(std::int32_t n) {
  if (n <= 0) return;
  if (static_cast<std::size_t>(n) >= Digits.size()) {
    SetToZero();
    return;
  }
  Digits.erase(Digits.begin(), Digits.begin() + n);
  Normalize();
}

void TInteger::MultiplyByInt64(std::int64_t m) {
  const std::uint64_t magnitude = Magnitude(m);
  // A large multiplier is split into words and goes through Multiply. If this number has one word,
  // Multiply comes back here with that word as the factor, and as a word is far below 2^32 the
  // recursion ends there.
  if (magnitude >= kSmallMultiplierLimit) {
    TInteger& factor = AcquireScratchInt64(m);
    Multiply(factor);
    ReleaseScratch(factor);
    return;
  }
  const auto factor = static_cast<Word>(magnitude);
  Word carry = quindo::MultiplyWordsBy(Digits.data(), Digits.size(), factor, Digits.data(), Base);
  if (carry != 0) {
    // Room for any carry below 2^32 at every base.
    std::size_t k = Digits.size();
    // A carry below 2^32 has at most ten digits. At base 10^5 this adds 11 / 5 + 1 = 3 words,
    // enough for fifteen; Normalize drops the unused ones.
    Digits.resize(k + static_cast<std::size_t>(11 / DigitsPerWord() + 1), 0);
    for (; carry > 0; carry /= Base) Digits[k++] = carry % Base;
  }
  if (m < 0) Sign = -Sign;
  Normalize();
}

// Negative numbers and values from 2^31 - 1 upwards are left unchanged, and zero gives 1.
void TInteger::Factorial() {
  if (Sign < 0 || CompareWithInt64(kFactorialLimit) >= 0) return;
  if (Sign == 0) {
    SetToOne();
    return;
  }
  Word v = 0;
  for (std::size_t i = Digits.size(); i-- > 0;) v = v * Base + Digits[i];
  // This number already holds v, so multiplying starts at v - 1 and stops before 1: 5 is
  // multiplied by 4, 3 and 2 to give 120. While pending events are handled it holds a partial
  // product.
  for (--v; v > 1;) {
    MultiplyByInt64(v);
    --v;
    // Four times in every 128 multipliers (v mod 128 in {79, 95, 111, 127}).
    if ((v & 79) == 79) quindo::ProcessPendingEvents();
  }
}

// --- Division ---------------------------------------------------------------------

void TInteger::Divide(const TInteger& divisor) {
  if (divisor.WordCount() == 1) {
    // A one-word divisor needs no scratch entries. A zero divisor takes this path too and leaves
    // the number unchanged.
    DivideByInt64(divisor.Sign * divisor.Digits[0]);
    return;
  }
  TInteger& remainder = AcquireScratchZero();
  DivideWithRemainder(divisor, remainder);
  ReleaseScratch(remainder);
}

// Divides truncating toward zero, with the remainder taking the dividend's sign: -7 by 2 gives -3
// and remainder -1. The work is done on magnitudes and the signs are put back at the end.
void TInteger::DivideWithRemainder(const TInteger& divisor, TInteger& remainder) {
  // The copy lets the sign be cleared without touching the caller's divisor, and keeps the divisor
  // intact if it is this very number or the remainder.
  TInteger& d = AcquireScratch(divisor);
  const std::int32_t quotientSign = Sign == d.Sign ? 1 : -1;
  const std::int32_t dividendSign = Sign;
  Sign = Sign != 0 ? 1 : 0;
  d.Sign = d.Sign != 0 ? 1 : 0;

  if (d.IsZero()) {
    // Nothing to divide by: self keeps its value and the remainder is 0.
    Sign = dividendSign;
    remainder.SetToZero();
  } else if (CompareMagnitude(d) < 0) {
    remainder.CopyFrom(*this);
    remainder.Sign = dividendSign;
    SetToZero();
  } else {
    // This number receives the quotient while the dividend is still being read, so the dividend
    // has to be a copy.
    TInteger& dividend = AcquireScratch(*this);
    DivideMagnitudes(dividend, d, *this, remainder);
    remainder.Sign = dividendSign;
    // DivideMagnitudes leaves signs open. They are set before Normalize, which turns them back to
    // 0 for a zero quotient or remainder.
    Sign = quotientSign;
    remainder.Normalize();
    Normalize();
    ReleaseScratch(dividend);
  }
  ReleaseScratch(d);
}

// Replaces the number by the quotient and returns the remainder with the dividend's sign. Divisors
// 0 and 1 both leave the number as it is and return 0.
std::int64_t TInteger::DivideByInt64(std::int64_t divisor) {
  if (divisor == 0 || divisor == 1) return 0;
  if (divisor == 2) {
    // The base is even, so the lowest word's parity is the number's.
    const Word parity = Sign < 0 ? -(Digits[0] & 1) : Digits[0] & 1;
    Halve();
    return parity;
  }
  const std::uint64_t magnitude = Magnitude(divisor);
  if (magnitude >= static_cast<std::uint64_t>(Base)) {
    TInteger& d = AcquireScratchInt64(divisor);
    TInteger& remainder = AcquireScratchZero();
    DivideWithRemainder(d, remainder);
    // Below |divisor|, so it always fits.
    const std::int64_t result = remainder.TryToInt64().value_or(0);
    ReleaseScratch(remainder);
    ReleaseScratch(d);
    return result;
  }
  Word r = quindo::DivideWordsBy(Digits.data(), Digits.size(), static_cast<Word>(magnitude),
                                 Digits.data(), Base);
  // The remainder needs the dividend's sign, so this comes before Sign is changed to the
  // quotient's. For -7 by -3 the remainder is -1 and the quotient 2.
  if (Sign < 0) r = -r;
  Sign *= SignOf(divisor);
  Normalize();
  return r;
}

void TInteger::Halve() {
  for (std::size_t i = Digits.size() - 1; i > 0; --i) {
    // An odd word leaves half a unit, which is worth Base in the word below before that one is
    // halved. At base 1000, 3001 has the words 1 and 3: the 3 becomes 1, the low word becomes 1001
    // and then 500, giving 1500.
    if (Digits[i] & 1) Digits[i - 1] += Base;
    Digits[i] >>= 1;
  }
  Digits[0] >>= 1;
  Normalize();
}

// Expects a quotient that is a different object from the dividend, as the dividend is read again
// for the remainder after the quotient has been written.
void TInteger::DivideMagnitudes(const TInteger& dividend, const TInteger& divisor,
                                TInteger& quotient, TInteger& remainder) {
  const std::int32_t n = divisor.WordCount();
  const std::int32_t m = dividend.WordCount();
  if (n == 1) {
    const Word w = divisor.Digits[0];
    if (w <= 0) {
      quindo::ShowMessage("Division Overflow");
      return;
    }
    DivideBySmall(quotient, dividend, static_cast<std::int32_t>(w));
    RemainderBySmall(remainder, dividend, static_cast<std::int32_t>(w));
  } else if (m < n) {
    quotient.SetToZero();
    remainder.CopyFrom(dividend);
  } else {
    LongDivide(dividend, divisor, quotient, n, m, remainder);
  }
}

void TInteger::MultiplyBySmall(TInteger& target, const TInteger& source, std::int32_t m) {
  const std::size_t n = source.Digits.size();
  // The product gets one word more than the source even if that word is 0, because LongDivide
  // compares and subtracts windows of exactly n + 1 words.
  target.Digits.resize(n + 1);
  target.Digits[n] =
      quindo::MultiplyWordsBy(source.Digits.data(), n, m, target.Digits.data(), gCurrentBase);
  target.Sign = 0;
}

// Target and source may be the same number, as when LongDivide removes the scaling from its
// remainder.
void TInteger::DivideBySmall(TInteger& target, const TInteger& source, std::int32_t m) {
  target.Digits.resize(source.Digits.size());
  quindo::DivideWordsBy(source.Digits.data(), source.Digits.size(), m, target.Digits.data(),
                        gCurrentBase);
  target.Sign = 0;
}

void TInteger::RemainderBySmall(TInteger& target, const TInteger& source, std::int32_t m) {
  const Word r =
      quindo::DivideWordsBy(source.Digits.data(), source.Digits.size(), m, nullptr, gCurrentBase);
  target.Digits.assign(source.Digits.size(), 0);
  target.Digits[0] = r;
  target.Sign = 0;
}

// Divides the top three words of the current window by the top two words of the divisor, so n must
// be at least 2. The raw quotient can reach the base, which no word may hold; hence the cap at
// base - 1.
std::int64_t TInteger::EstimateQuotientWord(TInteger& rem, const TInteger& div, std::int32_t j,
                                            std::int32_t n) {
  const Word base = gCurrentBase;
  const auto i = static_cast<std::size_t>(j + n);
  if (rem.Digits.size() < i + 1) rem.Digits.resize(i + 1);
  const TDigits& r = rem.Digits;
  const TDigits& d = div.Digits;
  // Below base^3 <= 10^18, so it fits.
  const Word num = (r[i] * base + r[i - 1]) * base + r[i - 2];
  const Word den = d[static_cast<std::size_t>(n - 1)] * base + d[static_cast<std::size_t>(n - 2)];
  return std::min(base - 1, num / den);
}

bool TInteger::WindowBelowProduct(const TInteger& rem, const TInteger& prod, std::int32_t j,
                                  std::int32_t n) {
  const auto width = static_cast<std::size_t>(n) + 1;
  // Comparing before subtracting tells whether the estimate was too large, so that the subtraction
  // does not go below zero.
  return quindo::CompareWords(rem.Digits.data() + j, prod.Digits.data(), width) < 0;
}

void TInteger::SubtractFromWindow(TInteger& rem, TInteger& prod, std::int32_t j, std::int32_t n) {
  const auto at = static_cast<std::size_t>(j);
  const auto width = static_cast<std::size_t>(n) + 1;
  if (rem.Digits.size() < at + width) rem.Digits.resize(at + width);
  if (prod.Digits.size() < width) prod.Digits.resize(width);
  if (quindo::SubtractWords(rem.Digits.data() + at, width, prod.Digits.data(), width, gCurrentBase) !=
      0) {
    quindo::ShowMessage("Difference Overflow");
  }
}

// Schoolbook division. At base 1000, 1234567 by 2345 has f = 1000 / 3 = 333, giving 411110811 and
// 780885. The first estimate is 0 and the second 526, leaving 365301, which divided by 333 is the
// remainder 1097.
void TInteger::LongDivide(const TInteger& dividend, const TInteger& divisor, TInteger& quotient,
                          std::int32_t n, std::int32_t m, TInteger& remainder) {
  // Scaling both operands by f puts the divisor's top word at base / 2 or
  // above, which keeps every quotient estimate at most one too large.
  const Word top = divisor.Digits[static_cast<std::size_t>(n - 1)];
  const auto f = static_cast<std::int32_t>(gCurrentBase / (top + 1));
  TInteger& scaledDivisor = AcquireScratchZero();
  TInteger& product = AcquireScratchZero();
  // The remainder serves as the working dividend: the scaled dividend is stored in it with m + 1
  // words, and the loop subtracts from it in place.
  MultiplyBySmall(remainder, dividend, f);
  MultiplyBySmall(scaledDivisor, divisor, f);
  quotient.Digits.assign(static_cast<std::size_t>(m - n + 1), 0);
  quotient.Sign = 0;
  for (std::int32_t j = m - n; j >= 0; --j) {
    auto estimate = static_cast<std::int32_t>(EstimateQuotientWord(remainder, scaledDivisor, j, n));
    MultiplyBySmall(product, scaledDivisor, estimate);
    if (WindowBelowProduct(remainder, product, j, n)) {
      // One step down is enough because of the scaling, so the lowered estimate is not tested
      // again.
      --estimate;
      MultiplyBySmall(product, scaledDivisor, estimate);
    }
    quotient.Digits[static_cast<std::size_t>(j)] = estimate;
    SubtractFromWindow(remainder, product, j, n);
  }
  // Undo the scaling; the zero top words left by the subtractions go first.
  remainder.Normalize();
  DivideBySmall(remainder, remainder, f);
  remainder.Normalize();
  ReleaseScratch(product);
  ReleaseScratch(scaledDivisor);
}

// --- Shifts -----------------------------------------------------------------------

void TInteger::ShiftLeftWords(std::int32_t n) {
  if (n < 1) return;
  Digits.insert(Digits.begin(), static_cast<std::size_t>(n), 0);
  Normalize();
}

// Multiplies by 10^n: whole words are shifted in first, then the remaining digits are a
// multiplication. At base 10^5, 12345 with n = 7 shifts one word and multiplies by 100, giving the
// words 0, 34500 and 12.
void TInteger::ShiftLeftDecimal(std::int32_t n) {
  if (Digits.empty()) {
    SetToZero();
    return;
  }
  if (n <= 0 || Digits.back() <= 0) return;
  const std::int32_t perWord = DigitsPerWord();
  const std::int32_t words = n / perWord;
  const std::int32_t topDigits = DecimalDigitsOf(Digits.back());
  ShiftLeftWords(words);
  const std::int32_t rest = n - words * perWord;
  if (rest == 0) return;
  // A word is added only when digits will spill into it, so the top word ends up non-zero and no
  // Normalize is needed.
  if (topDigits + rest > perWord) Digits.push_back(0);
  const Word m = kPowersOfTen[static_cast<std::size_t>(rest)];
  // The words below index `words` are the zeros just shifted in; the top
  // word has room for the last carry.
  Word* shifted = Digits.data() + words;
  const std::size_t count = Digits.size() - static_cast<std::size_t>(words);
  quindo::MultiplyWordsBy(shifted, count, m, shifted, Base);
}

// --- Unit-wide state --------------------------------------------------------------

ScratchpadSyncError::ScratchpadSyncError() : std::logic_error("Scratchpad synch problem ") {}

void SetWordBase(std::int32_t requested) {
  std::int32_t value = std::clamp(requested, kMinBase, kMaxBase);
  gCurrentBase = 10;
  gCurrentDigitsPerWord = 1;
  // Settles on a power of ten, which need not be the one below the request: 1000 stays 1000 with 3
  // digits, while 5000 gives 10000 with 4.
  for (; value > 10; value /= 10) {
    ++gCurrentDigitsPerWord;
    gCurrentBase *= 10;
  }
  if (gScratchInUse > 0) {
    quindo::ShowMessage("Warning - Base value changed,\rall scratchpad variables have been released");
  }
  for (std::int32_t i = 0; i < gScratchInUse; ++i) {
    // Holders can still use these entries, but releasing one now raises ScratchpadSyncError,
    // because it is no longer in the pool.
    gRetired.push_back(std::move(gScratchpad[static_cast<std::size_t>(i)]));
  }
  // Free entries are replaced as well, since they carry the base they were created with.
  gScratchpad.clear();
  for (std::size_t i = 0; i < kPoolSize; ++i) gScratchpad.push_back(std::make_unique<TInteger>());
  gScratchInUse = 0;
}

std::int32_t CurrentBase() { return gCurrentBase; }

std::int32_t CurrentDigitsPerWord() { return gCurrentDigitsPerWord; }

TInteger& AcquireScratch(const TInteger& source) {
  TInteger& entry = TakeScratchEntry();
  // The count goes up only after the copy, so the entry stays free if filling it throws.
  entry.CopyFrom(source);
  ++gScratchInUse;
  return entry;
}

TInteger& AcquireScratchInt64(std::int64_t value) {
  TInteger& entry = TakeScratchEntry();
  entry.SetFromInt64(value);
  ++gScratchInUse;
  return entry;
}

TInteger& AcquireScratchZero() { return AcquireScratchInt64(0); }

void ReleaseScratch(TInteger& t) {
  // With nothing taken there is no entry to compare with.
  if (gScratchInUse == 0) throw ScratchpadSyncError();
  --gScratchInUse;
  // Only the entry taken last may be released; any other order raises the error.
  if (&t != gScratchpad[static_cast<std::size_t>(gScratchInUse)].get()) throw ScratchpadSyncError();
  // Gives up all words but the lowest. The value left behind does not matter, as the next
  // acquisition overwrites words and sign.
  t.SetWordCount(1);
}

std::int32_t ScratchpadSize() { return static_cast<std::int32_t>(gScratchpad.size()); }

std::int32_t ScratchInUse() { return gScratchInUse; }

void SetThousandsSeparator(std::string separator) { Separator() = std::move(separator); }

void SetThousandsSeparator(char separator) { Separator().assign(1, separator); }

const std::string& ThousandsSeparator() { return Separator(); }

void BigIntegersStartup() {
  // Repeated calls do nothing, so the base and the pool are not reset while in use.
  if (gStarted) return;
  SetWordBase(kStartupBase);
  quindo::SeedRandomFromClock();
  gStarted = true;
}

void BigIntegersShutdown() {
  gScratchpad.clear();
  // References to entries retired by a base change become invalid here.
  gRetired.clear();
  gScratchInUse = 0;
  gStarted = false;
}

}  // namespace quindo
