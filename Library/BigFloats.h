#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "Library/BigIntegers.h"
#include "Library/Extended.h"

namespace quindo {

// Decimal floating point on a big-integer mantissa, its conversion to
// extended, the Newton iterations built on it, and the unit's four constants
// ln 2, ln 10, 1/ln 10 and pi.
//
// Exponents are 32 bits wide. An operation whose result's exponent would
// leave them shows "Exponent overflow" (quindo::ShowMessage), then raises
// std::overflow_error, and leaves self with the value it had. Nothing reads
// or writes text through the C library's locale.
//
// Unit-wide state, listed at the end of this header: the text settings and
// the four constants, besides the big integers' word base and pool that the
// mantissas use. None of it is guarded: the unit is not thread-safe, and the
// program runs it on one thread.

// The most digits GetPi and ComputeLogConstants compute their constants to
// (ComputePi: 7 more): their working limits run up to 46 digits above the
// request, and limits are 16 bits wide.
inline constexpr std::int32_t MaxConstantDigits = std::numeric_limits<std::uint16_t>::max() - 46;

// The mantissa type of TBigFloat: a TInteger that adds nothing.
class TFloatInt : public TInteger {};

class TBigFloat {
 public:
  static constexpr std::uint16_t DefaultSigDigits = 16;

  // Zero (Exponent 0) with the default limit of 16 significant digits.
  TBigFloat();
  // Zero (Exponent 0) with the given limit.
  explicit TBigFloat(std::uint16_t maxSigDigits);

  // --- Assignment and conversion -------------------------------------------

  // Sets the limit only; the digits stay.
  void SetMaxSigDigits(std::uint16_t n);
  // Mantissa, limit and exponent copied.
  void Assign(const TBigFloat& source);
  // Mantissa and exponent copied, limit := n; nothing is rounded.
  void AssignWithLimit(const TBigFloat& source, std::uint16_t n);
  // The integer exactly: limit and exponent become its digit count (the limit
  // saturates at 65535).
  void AssignFromInteger(const TInteger& source);
  // x := the value from the top six words (lower words truncated). Shows
  // "ConvertToExtended ERROR: Number too big" and gives false with x = 0 when
  // |Exponent| > 4932.
  bool ConvertToExtended(extended& x) const;

  void SetZero();   // 0, Exponent 1
  void SetHalf();   // 0.5
  void SetOne();
  void SetTwo();
  void SetThree();
  void SetFour();

  // --- Rounding, cutting and word shifts ------------------------------------

  // Rounds half away from zero to n significant digits; raises the limit to n
  // when it is smaller. n < 1 gives zero.
  void RoundToDigits(std::int32_t n);
  void RoundToLimit();
  // Truncates the n lowest mantissa words away (value toward zero); n at or
  // above the word count gives SetZero, n < 0 appends -n zero words.
  void DropLowWords(std::int32_t n);
  // Puts n zero words below the mantissa (value unchanged); n < 0 drops -n.
  // A mantissa of more than 2^31 - 1 words shows a message and raises
  // std::length_error, with nothing changed.
  void AppendZeroWords(std::int32_t n);
  // Adds one unit to the lowest mantissa word with carry; the exponent follows
  // a carry into a new leading digit.
  void IncrementMantissa();
  // The truncation that ends Multiply and Square: a product of P digits keeps
  // at least 2L + 16 + d of them (d digits per word), dropping whole words.
  void CutProduct(std::int32_t lengthMeasure);

  // --- Text ------------------------------------------------------------------

  // Reads a number such as "-1,234.5e-7" (separators from FloatTextSettings,
  // blanks ignored). Every digit goes into the mantissa. On a misplaced sign
  // or an invalid character shows the message, keeps what was read before it
  // and gives false. An exponent part that is not a 32-bit integer, or a
  // resulting exponent outside 32 bits, raises std::invalid_argument or
  // std::out_of_range and leaves the object unchanged.
  bool AssignFromText(std::string_view text);
  // x through its 18-significant-digit scientific text.
  void AssignFromExtended(extended x);

  // --- Ring operations --------------------------------------------------------

  // self + other, exact unless other lies wholly below self's limit (then self
  // stays). other's mantissa may gain zero digits; its value stays. Operands
  // whose digits lie 2^31 or more places apart show a message and raise
  // std::length_error.
  void Add(TBigFloat& other);
  // self - other, exact; other keeps its value.
  void Subtract(TBigFloat& other);
  void Negate();
  // self * other, then CutProduct(MaxSigDigits).
  void Multiply(const TBigFloat& other);
  // self * other rounded to n digits; the limit is raised to n when smaller.
  void MultiplyRounded(const TBigFloat& other, std::int32_t n);
  void MultiplyExact(const TBigFloat& other);
  // self * self, then CutProduct(n); the limit is raised to n when smaller.
  void Square(std::int32_t n);
  void SquareExact();

  // --- Newton iterations --------------------------------------------------------

  // 1 / self rounded to n + 4 digits, limit n + 4. Zero stays.
  void Reciprocal(std::int32_t n);
  // self / other cut by Multiply, limit n. Shows "Can't divide by 0" for a zero
  // divisor and leaves self unchanged.
  void Divide(const TBigFloat& other, std::int32_t n);
  // The square root, unrounded, limit n. Zero and negative values stay.
  void SquareRoot(std::int32_t n);

  // --- Constants ------------------------------------------------------------

  // self := K/E of the arithmetic-geometric mean of a and b (ln(4/b) for
  // a = 1 and a tiny b), limit n.
  void EllipticRatio(const TBigFloat& a, const TBigFloat& b, std::int32_t n);
  // self := pi to n digits, from PiConst when its limit allows.
  // For both: n from 1 to MaxConstantDigits (ComputePi: 7 more); another n
  // shows a message and raises std::out_of_range, with self and PiConst
  // unchanged.
  void GetPi(std::int32_t n);
  // self := pi rounded to n digits; PiConst receives the unrounded value.
  void ComputePi(std::int32_t n);

  // --- Fields and their invariants --------------------------------------------

  const TFloatInt& GetMantissa() const { return Mantissa; }
  std::uint16_t GetMaxSigDigits() const { return MaxSigDigits; }
  std::int32_t GetExponent() const { return Exponent; }
  void SetExponent(std::int32_t e) { Exponent = e; }
  bool IsZero() const { return Mantissa.IsZero(); }
  // True when the mantissa is in the normalised form of TInteger.
  bool Invariant() const;

 private:
  // The significant digits and the sign, normalised after every public
  // operation. Value = Mantissa * 10^(Exponent - n), n = the mantissa's
  // decimal digit count: the digits read as 0.d1d2...dn times 10^Exponent.
  // Low zero words or digits are allowed and do not change the value. Zero is
  // Sign 0, whatever Exponent holds.
  TFloatInt Mantissa;
  // How many digits rounding to the limit keeps, and the length by which
  // Multiply cuts its products. Only rounding and the products raise it.
  std::uint16_t MaxSigDigits;
  // For a non-zero value, 10^(Exponent - 1) <= |value| < 10^Exponent.
  std::int32_t Exponent = 0;

  void SetSmall(std::int64_t word, std::int32_t exponent);
  void RaiseLimit(std::int32_t n);
  // The steps of RoundToDigits and IncrementMantissa, without the copy that
  // keeps the value should the exponent overflow.
  void RoundMantissaToDigits(std::int32_t n);
  void AddUnitToMantissa();
  // DropLowWords and AppendZeroWords for n >= 0, in 64 bits.
  void RemoveLowWords(std::int64_t n);
  void InsertZeroWords(std::int64_t n);
  // e as the exponent of a result: an exponent overflow unless it fits 32
  // bits or the result is zero.
  std::int32_t ResultExponent(std::int64_t e) const;
  // Decimal places D - Exponent, negative for multiples of powers of ten.
  std::int64_t DecimalPlaces() const;
  // The words CutProduct(lengthMeasure) drops from a product of `digits` digits.
  std::int32_t WordsCutFrom(std::int64_t digits, std::int32_t lengthMeasure) const;
  // self := self * other (the square when other is self), then
  // CutProduct(*lengthMeasure) when one is given. The product leaves out from
  // the start the low words that the cut is sure to drop.
  void MultiplyBy(const TBigFloat& other, std::optional<std::int32_t> lengthMeasure);
};

// The two locale characters the text parser reads: '.' and ',' until the
// window sets the user's.
struct TFloatTextSettings {
  std::string DecimalSeparator = ".";
  std::string ThousandsSeparator = ",";
};
void SetFloatTextSettings(TFloatTextSettings settings);
const TFloatTextSettings& FloatTextSettings();

// Fills Ln2Const, Ln10Const (limit n + 4) and InvLn10Const (limit n + 8) for n;
// nothing when Ln2Const's limit is already at least n + 4. n above
// MaxConstantDigits shows a message and raises std::out_of_range; the constants change only
// when all three have been computed.
void ComputeLogConstants(std::int32_t n);

// The unit's constants; they exist between BigFloatsStartup and
// BigFloatsShutdown (asking for them outside raises std::logic_error).
TBigFloat& Ln2Const();
TBigFloat& Ln10Const();
TBigFloat& InvLn10Const();
TBigFloat& PiConst();

// Idempotent; runs after BigIntegersStartup: word base 10^6, then ln 2, ln 10,
// 1/ln 10 to about 170 digits and pi to 173 digits.
void BigFloatsStartup();
// Frees the constants; a later BigFloatsStartup computes them afresh.
void BigFloatsShutdown();

}  // namespace quindo
