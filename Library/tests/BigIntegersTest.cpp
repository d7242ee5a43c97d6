/*
 * Checks TInteger against known answers: its words and sign, decimal text, comparisons,
 * arithmetic, and the pool of scratch numbers behind it. A typical test builds operands with
 * FromText or FromInt64, applies an operation in place, then compares the text or the word list,
 * often with IsNormalized as well. Word lists run from the lowest word up, so 1234567 is {234567,
 * 1} in base 10^6. The word base, the pool, the thousands separator and the events hook are shared
 * by the whole process, so a test that changes one must restore it for those that follow. One
 * random test closes the division group by checking q * d + r = n.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "Library/BigIntegers.h"
#include "Library/Hooks.h"
#include "Library/Random.h"
#include "Library/tests/BigIntegerChecks.h"
#include "tests/Seed.h"

namespace quindo {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Gives tests direct hold of the fields, for states no public operation makes.
class RawInteger : public TInteger {
 public:
  // Stores words and sign exactly as given, without normalising, so a test can build numbers that
  // break the invariants.
  RawInteger(TDigits words, std::int32_t sign) {
    Digits = std::move(words);
    Sign = sign;
  }
};

// Tests that change the word base or the pool put the program's base back.
class BigIntegerPool : public ::testing::Test {
 protected:
  // Setting the base also rebuilds the pool, even if the value is the same, so each test starts
  // with 20 entries and none taken. TearDown runs after a failed assertion too, which keeps a
  // changed base away from later tests.
  void SetUp() override { SetWordBase(1000000); }
  void TearDown() override { SetWordBase(1000000); }
};

TEST(BigIntegerRepresentation, NewNumberIsZeroInTheProgramBase) {
  const TInteger x;
  // Zero is one word holding 0 with sign 0, never an empty list.
  EXPECT_EQ(x.GetDigits(), TDigits{0});
  EXPECT_EQ(x.GetSign(), 0);
  EXPECT_EQ(x.GetBase(), 1000000);
  EXPECT_EQ(x.DigitsPerWord(), 6);
}

TEST(BigIntegerRepresentation, NormalizeDropsZeroTopWordsAndClearsSignOfZero) {
  struct Case {
    TDigits words;
    std::int32_t sign;
    TDigits expectedWords;
    std::int32_t expectedSign;
  };
  // Only zeros at the top go: {0, 7, 0} keeps its low zero because that word is part of 7000000.
  // An empty list becomes the single word 0, and a zero loses its sign.
  const std::vector<Case> cases = {
      {{0, 0, 0}, -1, {0}, 0},
      {{5, 0, 0}, -1, {5}, -1},
      {{}, 1, {0}, 0},
      {{0, 7, 0}, 1, {0, 7}, 1},
  };
  for (const Case& c : cases) {
    RawInteger x(c.words, c.sign);
    x.Normalize();
    EXPECT_EQ(x.GetDigits(), c.expectedWords);
    EXPECT_EQ(x.GetSign(), c.expectedSign);
  }
}

TEST_F(BigIntegerPool, SetWordBaseClampsAndRoundsToAPowerOfTen) {
  struct Case {
    std::int32_t requested, base, digits;
  };
  // Requests above 10^6 are cut to 10^6 and those below 10 are raised to 10. In between, the
  // rounding is neither simply up nor simply down: 150 goes to 1000 but 101 goes to 100.
  for (const Case& c : std::vector<Case>{{2000000, 1000000, 6},
                                         {1000000, 1000000, 6},
                                         {999999, 1000000, 6},
                                         {150, 1000, 3},
                                         {101, 100, 2},
                                         {10, 10, 1},
                                         {5, 10, 1},
                                         {-7, 10, 1}}) {
    SetWordBase(c.requested);
    EXPECT_EQ(CurrentBase(), c.base) << c.requested;
    EXPECT_EQ(CurrentDigitsPerWord(), c.digits) << c.requested;
    EXPECT_EQ(ScratchpadSize(), 20);
    // A new number takes the base in force when it is made.
    EXPECT_EQ(TInteger().GetBase(), c.base);
  }
}

TEST_F(BigIntegerPool, GrowsBeyondTwentyAndKeepsTheGrowthUntilTheBaseChanges) {
  std::vector<TInteger*> taken;
  // The pool starts with 20 entries, so the 21st request has to add one. Pointers taken earlier
  // are used again below, so growing must not move entries already handed out.
  for (int i = 0; i < 21; ++i) taken.push_back(&AcquireScratchInt64(i));
  EXPECT_EQ(ScratchpadSize(), 21);
  EXPECT_EQ(ScratchInUse(), 21);
  EXPECT_EQ(taken.back()->ToDecimalText(false), "20");
  // Temporaries go back in the reverse of the order they were taken, as the pool works like a
  // stack.
  for (auto t = taken.rbegin(); t != taken.rend(); ++t) ReleaseScratch(**t);
  EXPECT_EQ(ScratchInUse(), 0);
  EXPECT_EQ(ScratchpadSize(), 21);
  // The base stays the same, yet the call still drops the extra entry.
  SetWordBase(1000000);
  EXPECT_EQ(ScratchpadSize(), 20);
}

TEST_F(BigIntegerPool, ReleasingOutOfOrderThrowsTheSynchFailure) {
  TInteger& first = AcquireScratchZero();
  TInteger& second = AcquireScratchInt64(5);
  try {
    // second was taken later and is still out, so first is not the entry due back.
    ReleaseScratch(first);
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    // The trailing space is part of the expected text. Catching std::logic_error also fixes the
    // base class that callers may rely on.
    EXPECT_STREQ(e.what(), "Scratchpad synch problem ");
  }
  // The count went down anyway, so `first` is now the last entry out.
  EXPECT_EQ(ScratchInUse(), 1);
  EXPECT_EQ(second.ToDecimalText(false), "5");
  // Brings the count back to 0, so that the pool is balanced when the test ends.
  ReleaseScratch(first);
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST_F(BigIntegerPool, ReleasingWithNothingTakenThrows) {
  TInteger stranger;
  EXPECT_THROW(ReleaseScratch(stranger), ScratchpadSyncError);
  // A failed release with nothing taken must not push the count below zero.
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST_F(BigIntegerPool, BaseChangeWithATemporaryOutWarnsOnceAndRebuildsThePool) {
  MessageRecorder recorder;
  // Left out on purpose, so that the base change finds a temporary in use.
  TInteger& held = AcquireScratchInt64(123456789);
  SetWordBase(100000);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{
                                   "Warning - Base value changed,\rall scratchpad variables have been released"});
  EXPECT_EQ(ScratchInUse(), 0);
  EXPECT_EQ(ScratchpadSize(), 20);
  // The retired temporary is still a valid number, but no longer a pool entry.
  EXPECT_EQ(held.ToDecimalText(false), "123456789");
  EXPECT_THROW(ReleaseScratch(held), ScratchpadSyncError);
}

TEST_F(BigIntegerPool, DigitsPerWordFollowsTheObjectsOwnBase) {
  SetWordBase(100000);
  // In base 100000 the number is held as five-digit words, 34567 and 12. Changing the base later
  // does not touch it.
  const TInteger old = FromText("1234567");
  SetWordBase(1000000);
  EXPECT_EQ(old.DigitsPerWord(), 5);
  EXPECT_EQ(CurrentDigitsPerWord(), 6);
  EXPECT_EQ(old.ToDecimalText(false), "1234567");
  TInteger converted;
  // The target is in base 10^6, so the digits are regrouped, giving 234567 and 1. Copying the
  // words unchanged would alter the value.
  converted.CopyFrom(old);
  EXPECT_EQ(converted.GetDigits(), (TDigits{234567, 1}));
  EXPECT_EQ(converted.ToDecimalText(false), "1234567");
}

TEST_F(BigIntegerPool, StartupIsIdempotent) {
  // The fixture has already set the base, and running the startup on top of that must leave it at
  // 10^6.
  BigIntegersStartup();
  EXPECT_EQ(CurrentBase(), 1000000);
}

TEST(BigIntegerAssignment, SetFromInt64GivesTheWords) {
  struct Case {
    std::int64_t value;
    TDigits words;
    std::int32_t sign;
  };
  // Words hold the magnitude and the sign is kept apart. kInt64Min has no positive counterpart in
  // int64, so plain negation would overflow; its words must come out one higher than those of
  // kInt64Max, 775808 against 775807 in the lowest.
  const std::vector<Case> cases = {
      {0, {0}, 0},
      {999999, {999999}, 1},
      {1000000, {0, 1}, 1},
      {-1234567890123, {890123, 234567, 1}, -1},
      {kInt64Max, {775807, 36854, 223372, 9}, 1},
      {kInt64Min, {775808, 36854, 223372, 9}, -1},
  };
  for (const Case& c : cases) {
    TInteger x;
    x.SetFromInt64(c.value);
    EXPECT_EQ(x.GetDigits(), c.words) << c.value;
    EXPECT_EQ(x.GetSign(), c.sign) << c.value;
    // x still holds the same value from the call above. The name says small, but the whole int64
    // range has to work, kInt64Min included.
    x.SetFromSmallInt64(c.value);
    EXPECT_EQ(x.GetDigits(), c.words) << c.value;
  }
}

TEST(BigIntegerAssignment, SetFromDecimalTextReadsDigitsAndAnyMinus) {
  struct Case {
    std::string text;
    TDigits words;
    std::int32_t sign;
  };
  // Characters other than digits are skipped, and a minus counts wherever it stands, so "12-3" is
  // -123 and "+ 42 apples" is 42. Leading zeros vanish even when they fill whole words, and text
  // without a nonzero digit gives zero with sign 0.
  const std::vector<Case> cases = {
      {"", {0}, 0},
      {"-0", {0}, 0},
      {"-000000000000", {0}, 0},
      {"1,234", {1234}, 1},
      {"12-3", {123}, -1},
      {"1234567", {234567, 1}, 1},
      {"000000000001", {1}, 1},
      {"+ 42 apples", {42}, 1},
      {"999999999999", {999999, 999999}, 1},
  };
  for (const Case& c : cases) {
    const TInteger x = FromText(c.text);
    EXPECT_EQ(x.GetDigits(), c.words) << '"' << c.text << '"';
    EXPECT_EQ(x.GetSign(), c.sign) << '"' << c.text << '"';
  }
}

TEST(BigIntegerText, ToDecimalTextPadsInnerWordsAndGroups) {
  struct Case {
    std::string value;
    bool group;
    std::string text;
  };
  // Words below the top one need their leading zeros: 1000000 is {0, 1} and would print as "10"
  // without them. In "-123456" no separator may follow the minus, although six digits divide
  // evenly into groups.
  const std::vector<Case> cases = {
      {"1000000", false, "1000000"}, {"-5", false, "-5"},         {"0", true, "0"},
      {"1000", true, "1,000"},       {"100", true, "100"},         {"-1234", true, "-1,234"},
      {"1234567", true, "1,234,567"}, {"-123456", true, "-123,456"}, {"1000000000001", false, "1000000000001"},
  };
  for (const Case& c : cases) EXPECT_EQ(FromText(c.value).ToDecimalText(c.group), c.text);
}

TEST(BigIntegerText, GroupingUsesTheUnitSeparator) {
  SetThousandsSeparator('.');
  EXPECT_EQ(FromText("-1234567").ToDecimalText(true), "-1.234.567");
  // This separator takes several bytes in UTF-8, so it has to be handled as a string and not as
  // one character.
  SetThousandsSeparator("\u202f");
  EXPECT_EQ(FromText("1234567").ToDecimalText(true), "1\u202f234\u202f567");
  // The separator is global and no fixture resets it, so the comma is put back here for tests that
  // group digits.
  SetThousandsSeparator(',');
  EXPECT_EQ(ThousandsSeparator(), ",");
}

TEST(BigIntegerText, DecimalDigitCount) {
  // Zero has 0 digits, not 1, and the minus is not counted.
  for (const auto& [text, digits] : std::vector<std::pair<std::string, int>>{
           {"999999", 6}, {"1000000", 7}, {"0", 0}, {"-10", 2}, {"123456789012345678901", 21}}) {
    EXPECT_EQ(FromText(text).DecimalDigitCount(), digits) << text;
  }
}

TEST(BigIntegerComparison, TryToInt64FailsOutsidePlusMinusTwoToThe63MinusOne) {
  EXPECT_EQ(FromText("9223372036854775807").TryToInt64(), kInt64Max);
  EXPECT_EQ(FromText("-9223372036854775807").TryToInt64(), -kInt64Max);
  EXPECT_EQ(FromText("9223372036854775808").TryToInt64(), std::nullopt);
  // -2^63 would fit in an int64 but is refused, which keeps the accepted range symmetric. A number
  // set from kInt64Min therefore cannot be read back this way.
  EXPECT_EQ(FromText("-9223372036854775808").TryToInt64(), std::nullopt);
  // This number has four words, as many as 2^63 - 1, so the word count alone cannot decide whether
  // a value fits.
  EXPECT_EQ(FromText("100000000000000000000000").TryToInt64(), std::nullopt);
  EXPECT_EQ(FromText("0").TryToInt64(), 0);
}

TEST(BigIntegerComparison, CompareWithInt64IsSigned) {
  struct Case {
    std::string value;
    std::int64_t other;
    std::int32_t result;
  };
  // Comparison covers all of int64, unlike TryToInt64: -2^63 equals kInt64Min here. 2^63 is just
  // above kInt64Max and must compare as greater without being converted.
  const std::vector<Case> cases = {
      {"-3", 2, -1},        {"-3", -5, 1},         {"0", 0, 0},
      {"0", -1, 1},         {"7", 0, 1},           {"1000000", 999999, 1},
      {"-1000000", -1000000, 0}, {"-9223372036854775808", kInt64Min, 0}, {"9223372036854775808", kInt64Max, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromText(c.value).CompareWithInt64(c.other), c.result) << c.value << " vs " << c.other;
  }
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST(BigIntegerComparison, CompareMagnitudeIgnoresSigns) {
  EXPECT_EQ(FromText("-5").CompareMagnitude(FromText("3")), 1);
  EXPECT_EQ(FromText("5").CompareMagnitude(FromText("-5")), 0);
  // 999999 is one word and 1000000 is {0, 1}; comparing the lowest words alone would give the
  // wrong order.
  EXPECT_EQ(FromText("999999").CompareMagnitude(FromText("1000000")), -1);
  EXPECT_EQ(FromText("0").CompareMagnitude(FromText("1")), -1);
  EXPECT_EQ(FromText("0").CompareMagnitude(FromText("-0")), 0);
}

TEST(BigIntegerAddition, SignedSums) {
  struct Case {
    std::string a, b, sum;
  };
  // Covers a carry that adds a word (999999 + 1), a borrow that removes one (10^12 - 1), results
  // that take the sign of the larger magnitude, and 5 + -5, which must lose its sign.
  const std::vector<Case> cases = {
      {"999999", "1", "1000000"}, {"5", "-5", "0"},    {"0", "0", "0"},
      {"-3", "5", "2"},           {"3", "-5", "-2"},   {"0", "-7", "-7"},
      {"-7", "0", "-7"},          {"1000000000000", "-1", "999999999999"},
      {"-999999999999", "-1", "-1000000000000"},
  };
  for (const Case& c : cases) {
    TInteger x = FromText(c.a);
    x.Add(FromText(c.b));
    EXPECT_EQ(x.ToDecimalText(false), c.sum) << c.a << " + " << c.b;
    EXPECT_TRUE(IsNormalized(x)) << c.a << " + " << c.b;
  }
}

TEST(BigIntegerAddition, BorrowRunsThroughZeroWords) {
  // The words are {0, 0, 1}. Taking 1 away borrows through both zeros, turning each into 999999,
  // and leaves the top word at 0, which must then be dropped.
  TInteger x = FromText("1000000000000");
  x.Add(FromInt64(-1));
  EXPECT_EQ(x.GetDigits(), (TDigits{999999, 999999}));
}

TEST(BigIntegerAddition, NumberAddedToItself) {
  TInteger x = FromInt64(999999);
  // Operand and target are one object. The sum 1999998 needs a second word while the operand is
  // still being read.
  x.Add(x);
  EXPECT_EQ(x.GetDigits(), (TDigits{999998, 1}));
  TInteger y = FromInt64(-5);
  y.Add(y);
  EXPECT_EQ(y.ToDecimalText(false), "-10");
}

TEST(BigIntegerAddition, DamagedOperandReportsSubtractError) {
  MessageRecorder recorder;
  // A zero with two words and a positive sign, a state that Normalize would not leave. Taking 5
  // from it cannot come out even, and the subtraction has to report that.
  RawInteger damaged({0, 0}, 1);
  damaged.Add(FromInt64(-5));
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Subtract error"});
}

TEST(BigIntegerMultiplication, Products) {
  struct Case {
    std::string a, b, product;
  };
  // 999999 * 999999 is the largest product of two words and gives 999998000001. A zero factor must
  // clear the sign, also when the other factor is negative.
  const std::vector<Case> cases = {
      {"999999", "999999", "999998000001"},
      {"0", "123456789012345", "0"},
      {"-123456789012345", "0", "0"},
      {"-3", "4", "-12"},
      {"-3", "-4", "12"},
      {"999999999999999999", "999999999999999999", "999999999999999998000000000000000001"},
  };
  for (const Case& c : cases) {
    TInteger x = FromText(c.a);
    x.Multiply(FromText(c.b));
    EXPECT_EQ(x.ToDecimalText(false), c.product) << c.a << " * " << c.b;
    EXPECT_TRUE(IsNormalized(x));
  }
  TInteger x = FromText("999999");
  x.Multiply(FromText("999999"));
  // The low word is 1 and stands for 000001; the text above shows its padding, this check its
  // storage.
  EXPECT_EQ(x.GetDigits(), (TDigits{1, 999998}));
}

TEST(BigIntegerMultiplication, NumberTimesItselfEqualsItsSquare) {
  for (const std::string text : {"0", "-7", "1000000", "-999999999999999999999999", "123456789012345678901234567"}) {
    // Multiplying by itself and squaring must agree, and the first must also cope with its
    // argument being the object it writes to.
    TInteger product = FromText(text);
    product.Multiply(product);
    TInteger square = FromText(text);
    square.Square();
    EXPECT_EQ(product.ToDecimalText(false), square.ToDecimalText(false)) << text;
    EXPECT_TRUE(IsNormalized(square)) << text;
  }
  TInteger million = FromInt64(1000000);
  million.Square();
  // The square of {0, 1} is 10^12, so the zero low words have to be kept.
  EXPECT_EQ(million.GetDigits(), (TDigits{0, 0, 1}));
}

TEST(BigIntegerMultiplication, MultiplyByInt64InPlaceAndThroughMultiply) {
  struct Case {
    std::int64_t m;
    std::string product;
  };
  // Since 999999 * m is m * 10^6 - m, the expected values can be checked by hand. The multipliers
  // lie on both sides of 2^32 and at the ends of int64, where the magnitude of kInt64Min does not
  // fit a signed 64-bit value.
  const std::vector<Case> cases = {
      {4294967295, "4294963000032705"},
      {4294967296, "4294963001032704"},
      {-2, "-1999998"},
      {0, "0"},
      {kInt64Min, "-9223362813482738953224192"},
      {kInt64Max, "9223362813482738952224193"},
  };
  for (const Case& c : cases) {
    TInteger x = FromInt64(999999);
    x.MultiplyByInt64(c.m);
    EXPECT_EQ(x.ToDecimalText(false), c.product) << c.m;
    EXPECT_TRUE(IsNormalized(x)) << c.m;
  }
}

// Word products whose carries meet a word of 999999: the carry runs on into
// the next word, within a group of four words and out of one.
TEST(BigIntegerMultiplication, MultiplyByInt64CarriesThroughFullWords) {
  struct Case {
    std::string operand;
    std::int64_t m;
    std::string product;
  };
  // The first operand is {999999, 333333, 333333, 1, 1}. Times 3, the lowest word gives 2999997,
  // so 999997 stays and 2 is carried. Then 999999 + 2 leaves 1 and carries 1, 999999 + 1 leaves 0
  // and carries 1, and 3 + 1 ends the run at 4. In the other two the run starts one word higher,
  // so the last carry passes from the fourth word into the fifth: 21 + 1 = 22.
  const std::vector<Case> cases = {
      {"1000001333333333333999999", 3, "3000004000000000001999997"},
      {"7333333333333999999123456", 3, "22000000000001999997370368"},
      {"-7333333333333999999123456", 3, "-22000000000001999997370368"},
  };
  for (const Case& c : cases) {
    TInteger x = FromText(c.operand);
    x.MultiplyByInt64(c.m);
    EXPECT_EQ(x.ToDecimalText(false), c.product) << c.operand;
    EXPECT_TRUE(IsNormalized(x)) << c.operand;
  }
}

TEST(BigIntegerFactorial, SmallAndHundred) {
  struct Case {
    std::int64_t n;
    std::string factorial;
  };
  for (const Case& c : std::vector<Case>{{0, "1"}, {1, "1"}, {2, "2"}, {3, "6"}, {10, "3628800"},
                                         {20, "2432902008176640000"}}) {
    TInteger x = FromInt64(c.n);
    x.Factorial();
    EXPECT_EQ(x.ToDecimalText(false), c.factorial) << c.n;
  }
  TInteger ten = FromInt64(10);
  ten.Factorial();
  // 3628800 takes two words, the lower one holding its last six digits.
  EXPECT_EQ(ten.GetDigits(), (TDigits{628800, 3}));

  TInteger hundred = FromInt64(100);
  hundred.Factorial();
  EXPECT_EQ(hundred.DecimalDigitCount(), 158);
  // 158 digits at six to a word fill 26 words and start a 27th.
  EXPECT_EQ(hundred.WordCount(), 27);
  EXPECT_EQ(hundred.ToDecimalText(false).substr(0, 20), "93326215443944152681");
  EXPECT_TRUE(IsNormalized(hundred));
}

TEST(BigIntegerFactorial, OutOfRangeLeavesTheValue) {
  // The upper bound is exclusive: 2147483647 itself is refused, as are numbers too long for an
  // int64. The value is left alone and not set to zero.
  for (const std::string text : {"-5", "2147483647", "2147483648", "100000000000000000000"}) {
    TInteger x = FromText(text);
    x.Factorial();
    EXPECT_EQ(x.ToDecimalText(false), text);
  }
}

TEST(BigIntegerFactorial, LetsEventsRunFourTimesInEvery128Multipliers) {
  int yields = 0;
  // The hook refers to the local counter, so it must be cleared before this test returns.
  quindo::SetProcessEventsHook([&yields] { ++yields; });
  // The pair 80 and 81 fixes where the first yield falls; 100 and 300 check that the yields go on
  // at the expected rate.
  for (const auto& [n, expected] : std::vector<std::pair<int, int>>{{80, 0}, {81, 1}, {100, 2}, {300, 8}}) {
    yields = 0;
    TInteger x = FromInt64(n);
    x.Factorial();
    EXPECT_EQ(yields, expected) << n << "!";
  }
  quindo::SetProcessEventsHook({});
}

TEST(BigIntegerFactorial, EventHandlerMayUseThePoolDuringTheYield) {
  // Runs in the middle of the outer factorial and takes scratch numbers while the outer ones may
  // still be out. They must be returned before the handler ends, or the outer release would be out
  // of order. 12! is too short to yield, so the handler does not call itself again.
  quindo::SetProcessEventsHook([] {
    TInteger x = FromInt64(12);
    x.Factorial();
    x.Divide(FromInt64(1000));
  });
  TInteger x = FromInt64(100);
  x.Factorial();
  quindo::SetProcessEventsHook({});
  // The known leading digits of 100! show that the nested work did not disturb the outer product.
  EXPECT_EQ(x.ToDecimalText(false).substr(0, 20), "93326215443944152681");
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST(BigIntegerDivision, HundredFactorialOverFiftyFactorialTwice) {
  TInteger n = FromInt64(100);
  n.Factorial();
  TInteger k = FromInt64(50);
  k.Factorial();
  // Dividing 100! by 50! twice gives the number of ways to choose 50 out of 100, so both divisions
  // are exact and the answer is known independently.
  n.Divide(k);
  n.Divide(k);
  EXPECT_EQ(n.ToDecimalText(false), "100891344545564193334812497256");
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST(BigIntegerDivision, TwoWordOverOneWordAndLongDivisionByTwoWords) {
  TInteger x = FromInt64(3628800);
  // 10! has two words and 5040 one; 10! / 7! is 720.
  x.Divide(FromInt64(5040));
  EXPECT_EQ(x.ToDecimalText(false), "720");

  TInteger hundred = FromInt64(100);
  hundred.Factorial();
  // A copy, so that the original 100! is still there for the comparison at the end.
  TInteger quotient = hundred;
  TInteger ten = FromInt64(10);
  ten.Factorial();
  TInteger remainder;
  quotient.DivideWithRemainder(ten, remainder);
  // 10! divides 100!, so a remainder other than zero points to a wrong quotient word.
  EXPECT_TRUE(remainder.IsZero());
  quotient.Multiply(ten);
  EXPECT_EQ(quotient.ToDecimalText(false), hundred.ToDecimalText(false));
}

TEST(BigIntegerDivision, DivideByInt64SignsFollowTruncation) {
  struct Case {
    std::int64_t n, d, q, r;
  };
  // The quotient is cut toward zero and the remainder takes the dividend's sign: -7 is -3 * 2 - 1.
  // A zero divisor leaves the dividend and returns 0. The divisor 1000003 is the two words {3, 1},
  // so it goes beyond a one-word division.
  const std::vector<Case> cases = {
      {7, 2, 3, 1},   {-7, 2, -3, -1}, {7, -2, -3, 1},   {-7, -2, 3, -1},  {-1, 2, 0, -1},
      {7, 1, 7, 0},   {7, 0, 7, 0},    {-7, -1, 7, 0},   {1000001, 7, 142857, 2},
      {-1000001, 7, -142857, -2},      {5, kInt64Min, 0, 5},
      {kInt64Min, kInt64Min, 1, 0},    {kInt64Min, -1000000, 9223372036854, -775808},
      {kInt64Max, 1000003, 9223344366821, 675344},
  };
  for (const Case& c : cases) {
    TInteger x = FromInt64(c.n);
    const std::int64_t r = x.DivideByInt64(c.d);
    EXPECT_EQ(x.TryToInt64(), c.q) << c.n << " / " << c.d;
    EXPECT_EQ(r, c.r) << c.n << " % " << c.d;
    EXPECT_TRUE(IsNormalized(x));
  }
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST(BigIntegerDivision, DivideWithRemainderSmallerDividend) {
  struct Case {
    std::int64_t n, d, q, r;
  };
  // With a dividend smaller than the divisor the quotient is 0 and must have sign 0, even for -5 /
  // 7 and 5 / -7. The remainder is the dividend with its sign.
  for (const Case& c : std::vector<Case>{{-5, 7, 0, -5}, {5, 7, 0, 5}, {5, -7, 0, 5}, {0, -7, 0, 0}}) {
    TInteger x = FromInt64(c.n);
    TInteger r;
    x.DivideWithRemainder(FromInt64(c.d), r);
    EXPECT_EQ(x.TryToInt64(), c.q);
    EXPECT_EQ(r.TryToInt64(), c.r);
    EXPECT_TRUE(IsNormalized(x));
    EXPECT_TRUE(IsNormalized(r));
  }
}

TEST(BigIntegerDivision, ZeroDivisorLeavesTheDividendAndAZeroRemainder) {
  for (const std::string text : {"-123456789012345678", "5", "0"}) {
    TInteger x = FromText(text);
    // Starts at 99 so that a remainder left unwritten is noticed.
    TInteger r = FromInt64(99);
    x.DivideWithRemainder(TInteger(), r);
    EXPECT_EQ(x.ToDecimalText(false), text);
    EXPECT_TRUE(r.IsZero());
    EXPECT_TRUE(IsNormalized(r));
    x.Divide(TInteger());
    EXPECT_EQ(x.ToDecimalText(false), text);
  }
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST(BigIntegerDivision, EstimateOneTooLargeIsCorrectedOnce) {
  MessageRecorder recorder;
  TInteger x = FromText("1999998000000999998");
  // The case depends on these exact words, so the test stops at once if the layout is different.
  ASSERT_EQ(x.GetDigits(), (TDigits{999998, 0, 999998, 1}));
  const TInteger d = FromText("1999998000001");
  ASSERT_EQ(d.GetDigits(), (TDigits{1, 999998, 1}));
  TInteger r;
  // Both numbers begin with the words 1 and 999998, so an estimate from those alone is 1000000.
  // But d * 1000000 is 1999998000001000000, just 2 more than x, so the true quotient word is
  // 999999 and the remainder is d - 2.
  x.DivideWithRemainder(d, r);
  EXPECT_EQ(x.ToDecimalText(false), "999999");
  EXPECT_EQ(r.ToDecimalText(false), "1999997999999");
  EXPECT_TRUE(recorder.messages.empty());
}

TEST(BigIntegerDivision, DamagedOneWordDivisorReportsDivisionOverflow) {
  MessageRecorder recorder;
  TInteger x = FromInt64(10);
  TInteger r;
  // A negative word cannot come from normalised input; here it drives the division into its error
  // report.
  x.DivideWithRemainder(RawInteger({-3}, 1), r);
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Division Overflow"});
  // The error path has to return its temporaries as well.
  EXPECT_EQ(ScratchInUse(), 0);
}

TEST(BigIntegerDivision, Halve) {
  // Odd numbers are cut toward zero, and -1 must become a zero without sign. In 1000001000001,
  // words {1, 1, 1}, the leftover 1 of each word counts as 1000000 in the next lower one: 1000001
  // / 2 gives 500000 twice, and the empty top word goes.
  for (const auto& [n, half] : std::vector<std::pair<std::string, std::string>>{
           {"-5", "-2"}, {"1", "0"}, {"-1", "0"}, {"1000000", "500000"}, {"1000001000001", "500000500000"}}) {
    TInteger x = FromText(n);
    x.Halve();
    EXPECT_EQ(x.ToDecimalText(false), half) << n;
    EXPECT_TRUE(IsNormalized(x)) << n;
  }
}

// q * d + r = n, |r| < |d|, q truncated toward zero and r with n's sign, on
// seeded random operands (QUINDO_SEED replays a run).
TEST(BigIntegerDivision, QuotientTimesDivisorPlusRemainderIsTheDividend) {
  const std::uint64_t seed = quindo::test::TestSeed(quindo::test::ClockSeed());
  std::cout << "QUINDO_SEED=" << seed << '\n';
  quindo::RandomSource random(seed);
  // Makes 1 to maxDigits random digits with either sign. Leading zeros and a negative zero can
  // occur, which FromText has to normalise.
  auto number = [&random](std::uint32_t maxDigits) {
    std::string text(1 + random.Below(maxDigits), '0');
    for (char& c : text) c = static_cast<char>('0' + random.Below(10));
    if (random.Below(2)) text.insert(0, "-");
    return FromText(text);
  };
  for (int i = 0; i < 2000; ++i) {
    const TInteger n = number(300);
    const TInteger d = number(150);
    // The identity does not bound the remainder for a zero divisor, and that case has its own
    // test.
    if (d.IsZero()) continue;
    TInteger q = n;
    TInteger r;
    q.DivideWithRemainder(d, r);
    ASSERT_TRUE(IsNormalized(q));
    ASSERT_TRUE(IsNormalized(r));
    // Without this bound and the sign checks, a quotient that is off by one could still satisfy q
    // * d + r = n.
    ASSERT_LT(r.CompareMagnitude(d), 0) << n.ToDecimalText(false) << " / " << d.ToDecimalText(false);
    ASSERT_TRUE(r.IsZero() || r.GetSign() == n.GetSign());
    ASSERT_TRUE(q.IsZero() || q.GetSign() == n.GetSign() * d.GetSign());
    // Rebuilds the dividend with Multiply and Add, so no outside reference is needed; an error in
    // either of them would show up here too.
    TInteger back = q;
    back.Multiply(d);
    back.Add(r);
    ASSERT_EQ(back.ToDecimalText(false), n.ToDecimalText(false)) << d.ToDecimalText(false);
  }
}

TEST(BigIntegerShift, ShiftLeftWords) {
  struct Case {
    std::string value;
    std::int32_t n;
    TDigits words;
  };
  // Zero words go in at the low end: -1000000 is {0, 1} and becomes {0, 0, 1}. Zero must stay a
  // single word, and counts below 1 change nothing.
  for (const Case& c : std::vector<Case>{
           {"5", 2, {0, 0, 5}}, {"5", 0, {5}}, {"5", -1, {5}}, {"0", 3, {0}}, {"-1000000", 1, {0, 0, 1}}}) {
    TInteger x = FromText(c.value);
    x.ShiftLeftWords(c.n);
    EXPECT_EQ(x.GetDigits(), c.words) << c.value << " << " << c.n;
    EXPECT_TRUE(IsNormalized(x));
  }
}

TEST(BigIntegerShift, ShiftLeftDecimal) {
  struct Case {
    std::string value;
    std::int32_t n;
    std::string shifted;
    TDigits words;
  };
  // In the last case 11 places are one whole word and five digits. Each 999999 times 100000 is
  // 99999900000: the lower leaves 900000 and carries 99999, the upper with that carry leaves
  // 999999 and carries 99999 into a new top word. The whole word adds the 0 at the bottom.
  const std::vector<Case> cases = {
      {"5", 1, "50", {50}},
      {"999999", 1, "9999990", {999990, 9}},
      {"1", 6, "1000000", {0, 1}},
      {"1", 7, "10000000", {0, 10}},
      {"123", 4, "1230000", {230000, 1}},
      {"-42", 3, "-42000", {42000}},
      {"0", 5, "0", {0}},
      {"77", 0, "77", {77}},
      {"77", -3, "77", {77}},
      {"999999999999", 11, "99999999999900000000000", {0, 900000, 999999, 99999}},
  };
  for (const Case& c : cases) {
    TInteger x = FromText(c.value);
    x.ShiftLeftDecimal(c.n);
    EXPECT_EQ(x.ToDecimalText(false), c.shifted) << c.value << " * 10^" << c.n;
    EXPECT_EQ(x.GetDigits(), c.words) << c.value << " * 10^" << c.n;
    EXPECT_TRUE(IsNormalized(x));
  }
}

}  // namespace

}  // namespace quindo
