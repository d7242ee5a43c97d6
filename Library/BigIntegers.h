#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quindo {

// Signed integers of unlimited size held in decimal digit words, and the
// unit-wide pool of temporaries ("scratchpad") the arithmetic borrows from.
//
// Every TInteger carries the word base that was in force when it was made.
// The arithmetic takes all operands, and all temporaries, to share one base
// equal to CurrentBase(); numbers of another base enter only through CopyFrom.
// The operations expect their operands in the normalised form described at the
// fields below, and leave it behind. The loops over the words are the word
// kernels' (Library/WordKernels.h).
//
// Unit-wide state, listed at the end of this header: the word base, the pool
// of temporaries and the thousands separator. None of it is guarded: the unit
// is not thread-safe, and the program runs it on one thread (the window's, or
// the command line's main thread; the CLI's playing threads use no big
// numbers).

// Digit words, least significant first.
using TDigits = std::vector<std::int64_t>;

class TInteger {
 public:
  // Zero ([0], Sign 0) in the current word base.
  TInteger();
  // Copies take the value together with its base; CopyFrom keeps self's base.

  // --- Representation -----------------------------------------------------

  // Resizes Digits to n words (low words kept, new words 0); no normalisation.
  void SetWordCount(std::int32_t n);
  std::int32_t WordCount() const;
  // Decimal digits per word of this object's own Base.
  std::int32_t DigitsPerWord() const;
  // Drops zero top words; the value zero becomes exactly [0] with Sign 0.
  void Normalize();

  // --- Assignment, comparison and decimal text ---------------------------

  void SetToZero();
  void SetToOne();
  bool IsZero() const;
  // Any 64-bit value, including the most negative one.
  void SetFromInt64(std::int64_t v);
  // A single word when |v| < Base, otherwise the same as SetFromInt64.
  void SetFromSmallInt64(std::int64_t v);
  // self := source, kept in self's own Base (converted through decimal text
  // when the bases differ).
  void CopyFrom(const TInteger& source);
  // Reads the decimal digits of text from right to left; a '-' anywhere makes
  // the number negative, every other character is skipped. Not validated.
  void SetFromDecimalText(std::string_view text);
  // Decimal text, with the unit's thousands separator between groups of three
  // digits when group is true.
  std::string ToDecimalText(bool group) const;
  // Decimal digits of |self|; 0 for zero.
  std::int32_t DecimalDigitCount() const;
  // The value, or nothing when |self| > 2^63 - 1.
  std::optional<std::int64_t> TryToInt64() const;
  // -1, 0 or +1 as |self| is below, equal to or above |other|.
  std::int32_t CompareMagnitude(const TInteger& other) const;
  // -1, 0 or +1 as self is below, equal to or above v.
  std::int32_t CompareWithInt64(std::int64_t v) const;

  // --- Arithmetic (in place; other may be self) ---------------------------

  void Add(const TInteger& other);
  // self := -self.
  void Negate();
  // self := |self|.
  void MakeNonNegative();
  // |self| := |self| + 1, the sign kept; zero becomes 1.
  void IncrementMagnitude();
  void Multiply(const TInteger& other);
  void MultiplyByInt64(std::int64_t m);
  void Square();
  // self := the product, or the square, truncated toward zero by its
  // `lowWords` lowest words: the cut products of the big float, which need
  // only the columns from just below the first word kept.
  void MultiplyDroppingLowWords(const TInteger& other, std::int32_t lowWords);
  void SquareDroppingLowWords(std::int32_t lowWords);
  // self := self! for 0 <= self <= 2,147,483,646; otherwise no change. Lets
  // pending events run (quindo::ProcessPendingEvents) before each multiplier
  // v with v mod 128 in {79, 95, 111, 127}.
  void Factorial();

  // Truncated division: the quotient rounds toward zero, the remainder takes
  // the dividend's sign. A zero divisor leaves self unchanged and gives a
  // zero remainder.
  void Divide(const TInteger& divisor);
  // divisor may be self or remainder; remainder must be another object than self.
  void DivideWithRemainder(const TInteger& divisor, TInteger& remainder);
  // Returns the remainder.
  std::int64_t DivideByInt64(std::int64_t divisor);
  // self := self div 2, truncated toward zero.
  void Halve();

  // self := self * Base^n; nothing for n < 1.
  void ShiftLeftWords(std::int32_t n);
  // self := self div Base^n, truncated toward zero; nothing for n < 1.
  void ShiftRightWords(std::int32_t n);
  // self := self * 10^n; nothing for n < 1 or a zero self.
  void ShiftLeftDecimal(std::int32_t n);

  // --- Read-only views of the fields ---------------------------------------

  std::int32_t GetSign() const { return Sign; }
  const TDigits& GetDigits() const { return Digits; }
  std::int32_t GetBase() const { return Base; }

 protected:
  // Every public operation leaves the normalised form:
  //  - Sign is -1, 0 or +1, and 0 exactly when the value is zero;
  std::int32_t Sign = 0;
  //  - Digits holds the magnitude, Digits[0] least significant: at least one
  //    word, every word in 0 .. Base - 1, the top word non-zero except for
  //    zero itself, which is exactly [0]. Value = Sign * sum Digits[i] * Base^i.
  //    Inside an operation words may exceed Base - 1 (Halve moves the odd
  //    unit of a word into the word below) and work numbers may have Sign 0
  //    with a non-zero magnitude.
  TDigits Digits;
  //  - Base is a power of ten from 10 to 10^6, taken from CurrentBase() when
  //    the object is made and never changed afterwards.
  std::int32_t Base;

 private:
  // The two halves of Add.
  void AddMagnitude(const TInteger& other);
  void SubtractMagnitude(const TInteger& other);

  // Division of magnitudes in the current base; work numbers have Sign 0.
  static void MultiplyBySmall(TInteger& target, const TInteger& source, std::int32_t m);
  static void DivideBySmall(TInteger& target, const TInteger& source, std::int32_t m);
  static void RemainderBySmall(TInteger& target, const TInteger& source, std::int32_t m);
  static std::int64_t EstimateQuotientWord(TInteger& rem, const TInteger& div, std::int32_t j,
                                           std::int32_t n);
  static bool WindowBelowProduct(const TInteger& rem, const TInteger& prod, std::int32_t j,
                                 std::int32_t n);
  static void SubtractFromWindow(TInteger& rem, TInteger& prod, std::int32_t j, std::int32_t n);
  static void DivideMagnitudes(const TInteger& dividend, const TInteger& divisor,
                               TInteger& quotient, TInteger& remainder);
  static void LongDivide(const TInteger& dividend, const TInteger& divisor, TInteger& quotient,
                         std::int32_t n, std::int32_t m, TInteger& remainder);
};

// Raised by ReleaseScratch when a temporary is given back out of order.
class ScratchpadSyncError : public std::logic_error {
 public:
  ScratchpadSyncError();
};

// --- Unit-wide state (not thread-safe) ---------------------------------------

// Sets the word base of every TInteger made from now on: the requested value
// clamped to 10 .. 10^6 and rounded to a power of ten. Rebuilds the pool with
// 20 fresh entries; if temporaries were taken, warns first. Temporaries still
// taken then are retired from the pool but stay valid objects until
// BigIntegersShutdown; giving one back raises ScratchpadSyncError.
void SetWordBase(std::int32_t requested);
std::int32_t CurrentBase();
std::int32_t CurrentDigitsPerWord();

// Temporaries, given back with ReleaseScratch in the reverse order of taking.
// The references stay valid while taken; never destroy an entry.
TInteger& AcquireScratch(const TInteger& source);
TInteger& AcquireScratchInt64(std::int64_t value);
TInteger& AcquireScratchZero();
// Throws ScratchpadSyncError when t is not the most recently taken entry.
void ReleaseScratch(TInteger& t);
std::int32_t ScratchpadSize();
std::int32_t ScratchInUse();

// The separator ToDecimalText(true) puts between groups of three digits;
// ',' until the window sets the locale's.
void SetThousandsSeparator(std::string separator);
void SetThousandsSeparator(char separator);
const std::string& ThousandsSeparator();

// Idempotent: base 100,000, the process random source seeded from the clock,
// a pool of 20 entries.
void BigIntegersStartup();
// Releases the pool; a later BigIntegersStartup starts the unit afresh.
void BigIntegersShutdown();

}  // namespace quindo
