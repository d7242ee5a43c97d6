// Differential test of TInteger against GMP: every public operation on
// seeded random operands, compared through decimal text, with the invariant
// checker after each operation. QUINDO_SEED replays a run and
// QUINDO_BIGINT_OPERATIONS sets its length.
#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

#include "Library/BigIntegers.h"
#include "Library/Random.h"
#include "Library/tests/BigIntegerChecks.h"
#include "tests/Seed.h"

namespace quindo {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
// With six decimal digits to a word, operands reach 1200 digits.
constexpr std::uint32_t kMaxWords = 200;
constexpr int kDefaultOperations = 120000;

// Owns one mpz_t, set up in each constructor and cleared in the destructor. A temporary such as
// Mpz(a).get() lives to the end of the full expression, long enough for the GMP call that takes
// the pointer. Copying duplicates the number. Assignment is deleted because a memberwise copy
// would leave two objects clearing the same storage.
class Mpz {
 public:
  Mpz() { mpz_init(value_); }
  // The parse result is dropped, so callers must pass plain decimal text with at most a leading
  // minus. Grouped text has to go through FromText.
  explicit Mpz(const std::string& text) { mpz_init_set_str(value_, text.c_str(), 10); }
  Mpz(const Mpz& other) { mpz_init_set(value_, other.value_); }
  Mpz& operator=(const Mpz&) = delete;
  ~Mpz() { mpz_clear(value_); }

  mpz_ptr get() { return value_; }
  mpz_srcptr get() const { return value_; }

  std::string Text() const {
    // mpz_sizeinbase gives the digit count for base 10 exactly or one too high, and counts neither
    // the minus nor the terminator, hence the 2. The later resize cuts the text back to what was
    // written.
    std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, value_);
    text.resize(std::strlen(text.c_str()));
    return text;
  }

 private:
  mpz_t value_;
};

// GMP comparisons promise only the sign of their result, while the checks ask for exact equality,
// so the result is reduced to -1, 0 or 1.
std::int32_t SignOf(int comparison) { return (comparison > 0) - (comparison < 0); }

// Reference for grouped output, built without TInteger. A comma goes before a digit when the
// digits still to come, that one included, are a multiple of three: in "-1234567" this holds with
// 6 and with 3 left, giving "-1,234,567". The minus is copied first and never counted.
std::string Grouped(const std::string& text) {
  const std::size_t lead = text[0] == '-' ? 1 : 0;
  std::string out = text.substr(0, lead);
  const std::size_t digits = text.size() - lead;
  for (std::size_t i = 0; i < digits; ++i) {
    if (i > 0 && (digits - i) % 3 == 0) out += ',';
    out += text[lead + i];
  }
  return out;
}

// Random operands in base 10^6 words: mostly short, up to 200 words, with long
// runs of 999999 and of 0 words, and either sign.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint32_t Below(std::uint32_t k) { return random_.Below(k); }

  // Builds text without leading zeros: the top word is never 0, and the words after it are written
  // with all six digits.
  std::string Number(std::uint32_t maxWords = kMaxWords) {
    if (Below(25) == 0) return "0";
    std::string text = Below(2) ? "-" : "";
    text += std::to_string(TopWord());
    for (std::uint32_t left = WordCount(maxWords) - 1; left > 0;) {
      // A run takes from 1 to left words, so the unsigned count comes down to exactly 0 and cannot
      // wrap.
      const std::uint32_t run = 1 + Below(left);
      // Chosen once for the whole run, so that carries and borrows have long stretches of 999999
      // or 0 to travel through. Kinds 2 and 3 draw a new value for each word.
      const std::uint32_t kind = Below(4);
      for (std::uint32_t k = 0; k < run; ++k) {
        const std::uint32_t word = kind == 0 ? 999999 : kind == 1 ? 0 : Below(1000000);
        const std::string digits = std::to_string(word);
        // Word 42 must appear as "000042"; without the padding the digits after it would move into
        // other words.
        text.append(6 - digits.size(), '0');
        text += digits;
      }
      left -= run;
    }
    return text;
  }

  // Favours small values: four of the six choices give a magnitude from 1 to 1000000. The rest are
  // border values, full 64-bit patterns and patterns shifted right by 0 to 63 bits, which vary the
  // bit length.
  std::int64_t Int64() {
    switch (Below(6)) {
      case 0: {
        // Values on both sides of the word base 10^6 and of 2^32, with the two ends of the int64
        // range.
        const std::int64_t special[] = {0, 1, -1, 2, -2, 999999, 1000000, -1000000,
                                        4294967295, 4294967296, -4294967296, kInt64Max, kInt64Min};
        return special[Below(std::size(special))];
      }
      case 1:
        return static_cast<std::int64_t>(random_.Next());
      case 2:
        return static_cast<std::int64_t>(random_.Next() >> Below(64));
      default: {
        const std::int64_t v = 1 + Below(1000000);
        return Below(2) ? -v : v;
      }
    }
  }

 private:
  // Half of the numbers get at most 8 words, three in ten at most 50, and the rest up to maxWords.
  // The smaller of limit and maxWords applies, so a caller asking for 4 gets 1 to 4 words
  // whichever kind is drawn. maxWords must be at least 1.
  std::uint32_t WordCount(std::uint32_t maxWords) {
    const std::uint32_t kind = Below(10);
    const std::uint32_t limit = kind < 5 ? 8 : kind < 8 ? 50 : maxWords;
    return 1 + Below(std::min(limit, maxWords));
  }

  // Stays within 1 to 999999. The extremes 1 and 999999 are drawn often because the leading word
  // of a divisor matters most when a quotient word is estimated.
  std::uint32_t TopWord() {
    switch (Below(4)) {
      case 0:
        return 999999;
      case 1:
        return 1;
      default:
        return 1 + Below(999999);
    }
  }

  quindo::RandomSource random_;
};

// Collects the first disagreement of one operation.
class Verdict {
 public:
  // Later calls do nothing once a failure is stored, so the report names the earliest check that
  // went wrong. Normalisation is tested before the text, so a bad representation is reported as
  // such.
  void Same(const char* what, const TInteger& got, const Mpz& want) {
    if (!failure_.empty()) return;
    if (const ::testing::AssertionResult normal = IsNormalized(got); !normal) {
      failure_ = std::string(what) + " not normalised: " + normal.message();
    } else if (got.ToDecimalText(false) != want.Text()) {
      failure_ = std::string(what) + " is " + got.ToDecimalText(false) + ", GMP " + want.Text();
    }
  }
  // Also used for bool results, which arrive as 0 or 1.
  void Equal(const char* what, std::int64_t got, std::int64_t want) {
    if (failure_.empty() && got != want) {
      failure_ = std::string(what) + " is " + std::to_string(got) + ", GMP " + std::to_string(want);
    }
  }
  const std::string& Failure() const { return failure_; }

 private:
  std::string failure_;
};

// One generator supplies both the choice of operation and its operands, so a seed fixes the whole
// sequence. Adding, removing or reordering a draw changes what an old seed replays.
class Differential {
 public:
  explicit Differential(std::uint64_t seed) : operands_(seed) {}

  // Runs one random operation; returns what disagreed, or nothing.
  std::string Step() {
    // A verdict holds on to its first failure, so each step needs a fresh one, and an empty
    // context for its own operands.
    verdict_ = Verdict();
    context_.clear();
    // Draws 0 to 16. Division has two cases and so twice the weight, and 16 reaches Factorial
    // through default. A new case needs a larger bound here as well.
    switch (operands_.Below(17)) {
      case 0: Binary("Add", [](TInteger& x, const TInteger& b) { x.Add(b); }, mpz_add); break;
      case 1: Binary("Multiply", [](TInteger& x, const TInteger& b) { x.Multiply(b); }, mpz_mul); break;
      case 2: Self(); break;
      case 3: Square(); break;
      case 4: MultiplyByInt64(); break;
      case 5:
      case 6: Division(); break;
      case 7: DivisionBySelf(); break;
      case 8: DivideByInt64(); break;
      case 9: Halve(); break;
      // The last argument is the range of the draw from which Shift subtracts 3: 24 gives shifts
      // of -3 to 20 words. The decimal case below reaches 56, so it covers counts that are whole
      // multiples of six digits and counts that are not.
      case 10: Shift("ShiftLeftWords", &TInteger::ShiftLeftWords, 1000000, 24); break;
      case 11: Shift("ShiftLeftDecimal", &TInteger::ShiftLeftDecimal, 10, 60); break;
      case 12: Compare(); break;
      case 13: ToInt64(); break;
      case 14: Assign(); break;
      case 15: Text(); break;
      default: Factorial(); break;
    }
    if (verdict_.Failure().empty()) return {};
    return verdict_.Failure() + " [" + context_ + "]";
  }

 private:
  // Operands are noted as they are drawn, so that a failure message can list them.
  std::string Operand(std::uint32_t maxWords = kMaxWords) {
    std::string text = operands_.Number(maxWords);
    context_ += (context_.empty() ? "" : ", ") + text;
    return text;
  }
  std::int64_t Int64Operand() {
    const std::int64_t v = operands_.Int64();
    context_ += (context_.empty() ? "" : ", ") + std::to_string(v);
    return v;
  }

  // Runs ours in place on x and theirs on separate GMP numbers parsed from the same text, so
  // neither side can pass an error on to the other.
  template <class Ours>
  void Binary(const char* what, Ours ours, void (*theirs)(mpz_ptr, mpz_srcptr, mpz_srcptr)) {
    const std::string a = Operand();
    const std::string b = Operand();
    TInteger x = FromText(a);
    const TInteger y = FromText(b);
    Mpz want;
    theirs(want.get(), Mpz(a).get(), Mpz(b).get());
    ours(x, y);
    verdict_.Same(what, x, want);
    // Confirms that the operation did not change its right operand, for instance through storage
    // shared with x.
    verdict_.Same("unchanged operand", y, Mpz(b));
  }

  // Passes a number as its own argument. Code that overwrites its words while still reading the
  // operand would go wrong here, though it passes Binary.
  void Self() {
    const std::string a = Operand();
    TInteger sum = FromText(a);
    sum.Add(sum);
    TInteger product = FromText(a);
    product.Multiply(product);
    Mpz twice;
    mpz_add(twice.get(), Mpz(a).get(), Mpz(a).get());
    Mpz square;
    mpz_mul(square.get(), Mpz(a).get(), Mpz(a).get());
    verdict_.Same("x.Add(x)", sum, twice);
    verdict_.Same("x.Multiply(x)", product, square);
  }

  void Square() {
    const std::string a = Operand();
    TInteger x = FromText(a);
    x.Square();
    Mpz want;
    mpz_mul(want.get(), Mpz(a).get(), Mpz(a).get());
    verdict_.Same("Square", x, want);
  }

  void MultiplyByInt64() {
    const std::string a = Operand();
    const std::int64_t m = Int64Operand();
    TInteger x = FromText(a);
    x.MultiplyByInt64(m);
    Mpz want;
    // The GMP calls ending in _si take a signed long, so m arrives whole where long has 64 bits.
    mpz_mul_si(want.get(), Mpz(a).get(), m);
    verdict_.Same("MultiplyByInt64", x, want);
  }

  // A dividend independent of the divisor, or divisor * factor plus a small
  // or a large remainder, so that long quotients and exact divisions occur.
  std::string Dividend(const std::string& divisor) {
    // One time in three the dividend is a fresh operand. Otherwise it is built as a multiple of
    // the divisor, since two random numbers seldom divide exactly.
    if (operands_.Below(3) == 0) return Operand();
    Mpz n;
    mpz_mul(n.get(), Mpz(divisor).get(), Mpz(Operand()).get());
    switch (operands_.Below(3)) {
      case 0: break;
      case 1: mpz_add_ui(n.get(), n.get(), operands_.Below(1000)); break;
      // Aims at the largest remainder: divisor 7 and factor 3 give 21 + 7 - 1 = 27, which is 3 * 7
      // + 6.
      default: mpz_add(n.get(), n.get(), Mpz(divisor).get()); mpz_sub_ui(n.get(), n.get(), 1); break;
    }
    return n.Text();
  }

  void Division() {
    const std::string d = Operand();
    const std::string n = Dividend(d);
    context_ += " / " + d + " of " + n;
    TInteger q = FromText(n);
    // A leftover 77 would show that the remainder was not written, also when the divisor is zero.
    TInteger r = FromInt64(77);
    q.DivideWithRemainder(FromText(d), r);
    TInteger quotientOnly = FromText(n);
    quotientOnly.Divide(FromText(d));
    // These starting values are the expected answer for a zero divisor: the dividend unchanged and
    // remainder 0. GMP cannot be asked, because it treats division by zero as a fatal error. For
    // other divisors mpz_tdiv_qr truncates toward zero and gives the remainder the dividend's
    // sign.
    Mpz wantQ(n);
    Mpz wantR;
    if (mpz_sgn(Mpz(d).get()) != 0) mpz_tdiv_qr(wantQ.get(), wantR.get(), Mpz(n).get(), Mpz(d).get());
    verdict_.Same("DivideWithRemainder quotient", q, wantQ);
    verdict_.Same("DivideWithRemainder remainder", r, wantR);
    verdict_.Same("Divide", quotientOnly, wantQ);
  }

  // Covers arguments that are the same object: the dividend as its own divisor, then one object as
  // both divisor and remainder.
  void DivisionBySelf() {
    const std::string a = Operand();
    const std::string d = Operand();
    // A zero divided by itself falls under the zero divisor rule and stays 0, while other values
    // become 1.
    const bool zero = mpz_sgn(Mpz(a).get()) == 0;
    TInteger x = FromText(a);
    x.Divide(x);
    verdict_.Same("x.Divide(x)", x, zero ? Mpz("0") : Mpz("1"));
    TInteger y = FromText(a);
    TInteger r;
    y.DivideWithRemainder(y, r);
    verdict_.Same("x.DivideWithRemainder(x, r)", y, zero ? Mpz("0") : Mpz("1"));
    verdict_.Same("x.DivideWithRemainder(x, r) remainder", r, Mpz("0"));
    // The remainder written into the divisor object itself.
    TInteger quotient = FromText(a);
    TInteger divisorAndRemainder = FromText(d);
    // The divisor's value must be used up before the remainder is written over it.
    quotient.DivideWithRemainder(divisorAndRemainder, divisorAndRemainder);
    Mpz wantQ(a);
    Mpz wantR;
    if (mpz_sgn(Mpz(d).get()) != 0) mpz_tdiv_qr(wantQ.get(), wantR.get(), Mpz(a).get(), Mpz(d).get());
    verdict_.Same("x.DivideWithRemainder(d, d) quotient", quotient, wantQ);
    verdict_.Same("x.DivideWithRemainder(d, d) remainder", divisorAndRemainder, wantR);
  }

  void DivideByInt64() {
    const std::string a = Operand();
    const std::int64_t d = Int64Operand();
    TInteger x = FromText(a);
    const std::int64_t r = x.DivideByInt64(d);
    Mpz wantQ(a);
    Mpz wantR;
    if (d != 0) {
      // GMP's single-word divisions take an unsigned divisor, so the signed d is put into a number
      // of its own.
      Mpz divisor;
      mpz_set_si(divisor.get(), d);
      mpz_tdiv_qr(wantQ.get(), wantR.get(), Mpz(a).get(), divisor.get());
    }
    verdict_.Same("DivideByInt64 quotient", x, wantQ);
    // The remainder is smaller in magnitude than d, so it fits in an int64 and mpz_get_si returns
    // it exactly.
    verdict_.Equal("DivideByInt64 remainder", r, mpz_get_si(wantR.get()));
  }

  void Halve() {
    const std::string a = Operand();
    TInteger x = FromText(a);
    x.Halve();
    Mpz want;
    // Truncates toward zero, so -5 gives -2, where a rounding-down shift would give -3.
    mpz_tdiv_q_2exp(want.get(), Mpz(a).get(), 1);
    verdict_.Same("Halve", x, want);
  }

  // x * radix^n for n >= 1 by ShiftLeftWords (radix 10^6) or
  // ShiftLeftDecimal (radix 10); any n < 1 leaves x.
  void Shift(const char* what, void (TInteger::*shift)(std::int32_t), unsigned long radix,
             std::uint32_t range) {
    const std::string a = Operand();
    // The cast comes before the subtraction so that a draw of 0 becomes -3 and does not wrap as
    // unsigned.
    const auto n = static_cast<std::int32_t>(operands_.Below(range)) - 3;
    context_ += " by " + std::to_string(n);
    TInteger x = FromText(a);
    (x.*shift)(n);
    Mpz want(a);
    if (n > 0) {
      Mpz scale;
      mpz_ui_pow_ui(scale.get(), radix, static_cast<unsigned long>(n));
      mpz_mul(want.get(), want.get(), scale.get());
    }
    verdict_.Same(what, x, want);
  }

  // Operands have at most 4 words, so equal lengths come up often and the comparison has to look
  // at the words themselves.
  void Compare() {
    const std::string a = Operand(4);
    std::string b = Operand(4);
    // Makes b the negation of a, so that equal magnitudes with opposite signs occur. For a = "0"
    // this is "-0", which reads as zero on both sides.
    if (operands_.Below(4) == 0) b = a[0] == '-' ? a.substr(1) : "-" + a;
    // Half the time v is a's own value, if it fits, since an equal pair would hardly turn up by
    // chance.
    const std::int64_t v = operands_.Below(2) ? Int64Operand() : FromText(a).TryToInt64().value_or(0);
    const TInteger x = FromText(a);
    verdict_.Equal("CompareMagnitude", x.CompareMagnitude(FromText(b)),
                   SignOf(mpz_cmpabs(Mpz(a).get(), Mpz(b).get())));
    verdict_.Equal("CompareWithInt64", x.CompareWithInt64(v), SignOf(mpz_cmp_si(Mpz(a).get(), v)));
    verdict_.Equal("IsZero", x.IsZero(), mpz_sgn(Mpz(a).get()) == 0);
  }

  void ToInt64() {
    const std::string a = Operand(4);
    const TInteger x = FromText(a);
    Mpz limit;
    mpz_set_si(limit.get(), kInt64Max);
    // The accepted range is symmetric, so -2^63 counts as not fitting although an int64 can hold
    // it. That is why the magnitude is compared with 2^63 - 1.
    const bool fits = mpz_cmpabs(Mpz(a).get(), limit.get()) <= 0;
    const std::optional<std::int64_t> v = x.TryToInt64();
    verdict_.Equal("TryToInt64 succeeds", v.has_value(), fits);
    if (fits && v) verdict_.Equal("TryToInt64", *v, mpz_get_si(Mpz(a).get()));
    const std::string text = Mpz(a).Text();
    // Zero counts as having no digits, and the minus is left out: "-120" has 3.
    const auto digits = static_cast<std::int64_t>(text == "0" ? 0 : text.size() - (text[0] == '-'));
    verdict_.Equal("DecimalDigitCount", x.DecimalDigitCount(), digits);
  }

  // The targets hold a random number before they are set, often a longer one, so a setter that
  // leaves old words or an old sign behind is caught.
  void Assign() {
    const std::int64_t v = Int64Operand();
    Mpz want;
    mpz_set_si(want.get(), v);
    TInteger x = FromText(Operand());
    x.SetFromInt64(v);
    verdict_.Same("SetFromInt64", x, want);
    TInteger y = FromText(Operand());
    y.SetFromSmallInt64(v);
    verdict_.Same("SetFromSmallInt64", y, want);
    const std::string b = Operand();
    y.CopyFrom(FromText(b));
    verdict_.Same("CopyFrom", y, Mpz(b));
    y.SetToOne();
    verdict_.Same("SetToOne", y, Mpz("1"));
    x.SetToZero();
    verdict_.Same("SetToZero", x, Mpz("0"));
  }

  void Text() {
    const std::string a = Operand();
    const TInteger x = FromText(a);
    verdict_.Same("ToDecimalText", x, Mpz(a));
    const std::string grouped = x.ToDecimalText(true);
    verdict_.Equal("grouped text matches", grouped == Grouped(Mpz(a).Text()), true);
    // Reading the grouped text back shows that the separators are skipped and the value survives
    // the round trip.
    verdict_.Same("SetFromDecimalText of grouped text", FromText(grouped), Mpz(a));
  }

  void Factorial() {
    std::string n;
    if (operands_.Below(5) == 0) {
      // The int32 maximum followed by 0 to 11 sevens: each such n is out of range for Factorial.
      n = "2147483647" + std::string(operands_.Below(12), '7');
    } else {
      // Gives n from -10 to 409, so negative numbers, 0 and 1 occur too.
      n = std::to_string(static_cast<std::int32_t>(operands_.Below(420)) - 10);
    }
    context_ = n + "!";
    TInteger x = FromText(n);
    x.Factorial();
    Mpz want(n);
    // want starts as n and becomes n! only for 0 to 2147483646; outside that range the operation
    // must leave the number as it was.
    if (mpz_sgn(want.get()) >= 0 && mpz_cmp_ui(want.get(), 2147483647) < 0) {
      mpz_fac_ui(want.get(), mpz_get_ui(want.get()));
    }
    verdict_.Same("Factorial", x, want);
  }

  Operands operands_;
  Verdict verdict_;
  std::string context_;
};

std::uint64_t SeedFromEnvironment() { return quindo::test::TestSeed(quindo::test::ClockSeed()); }

int OperationsFromEnvironment() {
  const char* count = std::getenv("QUINDO_BIGINT_OPERATIONS");
  // Text that atoi cannot read counts as 0 operations.
  return count ? std::atoi(count) : kDefaultOperations;
}

TEST(BigIntegerDifferential, AgreesWithGmpOnRandomOperands) {
  const std::uint64_t seed = SeedFromEnvironment();
  const int operations = OperationsFromEnvironment();
  // Printed before the first operation, so the seed is known even if the run crashes.
  std::cout << "QUINDO_SEED=" << seed << " operations=" << operations << '\n';
  MessageRecorder recorder;
  Differential differential(seed);
  for (int i = 0; i < operations; ++i) {
    const std::string failure = differential.Step();
    ASSERT_TRUE(failure.empty()) << "operation " << i << ": " << failure << " (QUINDO_SEED=" << seed << ")";
    // Checked after each step, so a temporary that was not given back is tied to the operation
    // that took it.
    ASSERT_EQ(ScratchInUse(), 0) << "operation " << i << " (QUINDO_SEED=" << seed << ")";
    // Valid operands must produce no message. The text after the macro is evaluated only on
    // failure, when messages has a front element.
    ASSERT_TRUE(recorder.messages.empty())
        << "operation " << i << " showed " << recorder.messages.front() << " (QUINDO_SEED=" << seed << ")";
  }
}

// The column products hold up to 1000 words in the shorter operand, where a
// column of nines is largest; longer operands take the schoolbook products.
TEST(BigIntegerDifferential, ProductsAtTheColumnLimitAndBeyond) {
  const std::uint64_t seed = SeedFromEnvironment();
  std::cout << "QUINDO_SEED=" << seed << '\n';
  Operands operands(seed);
  // One word below the limit, at the limit and one above it.
  for (const std::uint32_t words : {999u, 1000u, 1001u}) {
    for (const bool nines : {true, false}) {
      // 6 * words nines fill each word with 999999, the case where column sums are largest. The
      // random variant may be much shorter.
      const std::string a = nines ? std::string(6 * words, '9') : operands.Number(words);
      // b has from words to words + 2 words, so a is never the longer operand and its length
      // decides which method applies.
      const std::string b = "-" + std::string(6 * (words + operands.Below(3)), '9');
      Verdict verdict;
      TInteger product = FromText(a);
      product.Multiply(FromText(b));
      Mpz want;
      mpz_mul(want.get(), Mpz(a).get(), Mpz(b).get());
      verdict.Same("Multiply", product, want);
      TInteger square = FromText(a);
      square.Square();
      mpz_mul(want.get(), Mpz(a).get(), Mpz(a).get());
      verdict.Same("Square", square, want);
      EXPECT_TRUE(verdict.Failure().empty())
          << words << " words: " << verdict.Failure() << " (QUINDO_SEED=" << seed << ")";
    }
  }
}

}  // namespace

}  // namespace quindo
