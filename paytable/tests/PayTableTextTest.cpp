#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "paytable/PayTableText.h"

namespace quindo {

namespace {

using Kind = PayTableLineKind;

// A row for a Skipped or Bad line gives only its kind: the numbers stay at their zero defaults,
// and the test doesn't compare them.
struct LineCase {
  // A std::string with a length, since one row starts with a NUL byte, at which a plain C string
  // would end.
  std::string line;
  Kind kind;
  std::int32_t spots = 0;
  std::int32_t catches = 0;
  // Rows write fractions with the L suffix because the comparison is exact: 1.77 without it would
  // first be rounded to double. Zero is also the expected payout of a Record whose third field is
  // missing or no number, as in "2 1 .".
  extended payout = 0;
};

// The same in every locale: "." is the decimal point, "," is dropped.
const LineCase kLineCases[] = {
    // What the setup step and the loader write come back as they were.
    {"10  5  $1.77", Kind::Record, 10, 5, 1.77L},
    {"10 5 $1.77", Kind::Record, 10, 5, 1.77L},
    {"9 8 $14,852.85", Kind::Record, 9, 8, 14852.85L},
    // Empty lines and comments.
    {"", Kind::Skipped},
    {",,,", Kind::Skipped},
    {";3 2 1", Kind::Comment},
    {",;3 2 1", Kind::Comment},
    {"   ", Kind::Bad},
    {"$", Kind::Bad},
    {" ;3 2 1", Kind::Bad},
    {"$;3 2 1", Kind::Bad},
    // Fields: two are enough, one is not; blanks alone separate them; other
    // control characters are skipped before a field; the rest is ignored.
    {"3 2", Kind::Record, 3, 2, 0},
    {"3", Kind::Bad},
    {"3 2 ", Kind::Record, 3, 2, 0},
    {"3\t2 1.5", Kind::Bad},
    {"\t3 \t2 \x01" "1.5\t", Kind::Record, 3, 2, 1.5L},
    {"3 2\x01 1.5", Kind::Bad},
    {"3 2 1.5\t4", Kind::Bad},
    {"3 2 1.5 and more", Kind::Record, 3, 2, 1.5L},
    {std::string("\0 2 1", 5), Kind::Bad},
    // Counts: decimal, in 0 .. 20.
    {"0 0 1", Kind::Record, 0, 0, 1},
    {"20 20 1", Kind::Record, 20, 20, 1},
    {"+3 -0 1", Kind::Record, 3, 0, 1},
    {"$7 1 1", Kind::Record, 7, 1, 1},
    // Spot counts above 20 are the sizes of regions, up to the largest
    // pool, their catches up to the largest draw.
    {"21 0 1", Kind::RegionPayout},
    {"40 50 1", Kind::RegionPayout},
    {"40 51 1", Kind::Bad},
    {"101 0 1", Kind::Bad},
    {"0 21 1", Kind::Bad},
    {"-1 0 1", Kind::Bad},
    {"3 -1 1", Kind::Bad},
    {"0x3 1 1", Kind::Bad},
    {"3 x1 1", Kind::Bad},
    {"3.0 1 1", Kind::Bad},
    {"- 1 1", Kind::Bad},
    {"+-3 1 1", Kind::Bad},
    {"4294967299 1 1", Kind::Bad},
    {"99999999999999999999999 1 1", Kind::Bad},
    {"00000000000000000000003 1 1", Kind::Record, 3, 1, 1},
    // Payouts: money marks go, anything else that is not a number is a bad
    // record, and so is a number beyond 1e15 either way.
    {"2 1 ($5.00)", Kind::Bad},
    {"2 1 -5", Kind::Record, 2, 1, -5},
    {"2 1 \xc2\xa3" "12.50", Kind::Bad},
    {"2 1 12.50 \xc2\xa3", Kind::Record, 2, 1, 12.5L},
    {"2 1 12,50", Kind::Record, 2, 1, 1250},
    {"2 1 12.5", Kind::Record, 2, 1, 12.5L},
    {"2 1 $1,234.50", Kind::Record, 2, 1, 1234.5L},
    {"2 1 $-1,234.50", Kind::Record, 2, 1, -1234.5L},
    {"2 1 $1.5E14", Kind::Record, 2, 1, 1.5e14L},
    {"2 1 1.234,56 \xe2\x82\xac", Kind::Record, 2, 1, 1.23456L},
    {"2 1 R$ 2,50", Kind::Bad},
    {"2 1 1\xe2\x80\xaf" "234,50 \xe2\x82\xac", Kind::Bad},
    {"2 1 1e3", Kind::Record, 2, 1, 1000},
    {"2 1 2.5E-1", Kind::Record, 2, 1, 0.25L},
    {"2 1 .5", Kind::Record, 2, 1, 0.5L},
    {"2 1 5.", Kind::Record, 2, 1, 5},
    {"2 1 +7", Kind::Record, 2, 1, 7},
    {"2 1 .", Kind::Bad},
    {"2 1 1e", Kind::Bad},
    {"2 1 1.5.", Kind::Bad},
    {"2 1 inf", Kind::Bad},
    {"2 1 nan", Kind::Bad},
    {"2 1 0x1p3", Kind::Bad},
    {"2 1 1e15", Kind::Record, 2, 1, 1e15L},
    {"2 1 -1,000,000,000,000,000", Kind::Record, 2, 1, -1e15L},
    {"2 1 1000000000000000.01", Kind::Bad},
    {"2 1 1e308", Kind::Bad},
    {"2 1 1e4000", Kind::Bad},
    {"2 1 1.19e4932", Kind::Bad},
    {"2 1 1e99999", Kind::Bad},
    {"2 1 10000e-99999999999999999999999", Kind::Record, 2, 1, 0},
    {"2 1 0e99999", Kind::Record, 2, 1, 0},
    // Too small for extended: 0; within it, as written.
    {"2 1 1e-5000", Kind::Record, 2, 1, 0},
    {"2 1 0.00001e-4940", Kind::Record, 2, 1, 0},
    {"2 1 1e-4000", Kind::Record, 2, 1, 1e-4000L},
};

// The C library's locales that the program may run under; those not
// installed are left out.
const char* const kLocales[] = {"C", "en_US.UTF-8", "de_DE.UTF-8", "pt_BR.UTF-8", "fr_FR.UTF-8"};

// Runs check under each of kLocales that is installed, then back in "C".
template <typename Check>
void InEveryLocale(const Check& check) {
  for (const char* locale : kLocales) {
    // A failed setlocale leaves the previous locale in force, so running the check here would only
    // repeat the last run under the wrong name. "C" is present in every C library, so the check
    // runs at least once.
    if (std::setlocale(LC_ALL, locale) == nullptr) continue;
    SCOPED_TRACE(locale);
    // A failed ASSERT inside check returns from check alone, and the loop goes on to the next
    // locale.
    check();
  }
  // Tests that run later in the same process rely on starting from "C".
  std::setlocale(LC_ALL, "C");
}

// Two rows show the rules at work: "2 1 12,50" loses its comma and pays 1250, and 4294967299,
// which cut to 32 bits would be 3, is Bad instead of being taken for a count.
TEST(PayTableLine, EachLineGivesItsOutcomeInEveryLocale) {
  InEveryLocale([] {
    for (const LineCase& c : kLineCases) {
      // ReadableText keeps the trace valid UTF-8 whatever bytes a row holds.
      SCOPED_TRACE(testing::Message() << "line \"" << ReadableText(c.line) << "\"");
      const PayTableLine result = ParsePayTableLine(c.line);
      // An assertion, because the numbers of a line with the wrong kind tell nothing. It ends the
      // table for this locale at the first such row.
      ASSERT_EQ(result.Kind, c.kind);
      if (c.kind != Kind::Record) continue;
      EXPECT_EQ(result.Spots, c.spots);
      EXPECT_EQ(result.Catches, c.catches);
      EXPECT_EQ(result.Payout, c.payout);
    }
  });
}

// A variant line is either wholly right or Bad. Unlike a plain record, where text after the payout
// is ignored, one field too many spoils it: "multiplier 2 32 1" has no record.
struct VariantCase {
  std::string line;
  // Nothing for a bad record.
  std::optional<VariantRecord> record;
};

// The rows sit at the edges of what is accepted: eggs takes 100 but not 101, combination-of
// refuses 0 and 21, and keywords must match in case. 4294967296 would become 0 if it were cut to
// 32 bits, so its row catches a conversion that overflows unnoticed.
const VariantCase kVariantCases[] = {
    {"multiplier 2 32", MultiplierEntry{2, 32}},
    {"  multiplier  1.5  -3  ", MultiplierEntry{1.5L, -3}},
    {"multiplier 2", std::nullopt},
    {"multiplier 2 32 1", std::nullopt},
    {"multiplier 2 32 ; the usual one", std::nullopt},
    {"multiplier 2 3.5", std::nullopt},
    {"multiplier x 3", std::nullopt},
    {"multiplier 2 4294967296", std::nullopt},
    {"multiplier\t2 32", std::nullopt},
    {"Multiplier 2 32", std::nullopt},
    {"multiplier-cost 0.5", MultiplierCostRecord{0.5L}},
    {"multiplier-cost", std::nullopt},
    {"no-multiplier 7 7", NoMultiplierRecord{{7, 7}}},
    {"no-multiplier 21 7", std::nullopt},
    {"ball-bonus last 8", BallBonus{BonusBall::Last, 8}},
    {"ball-bonus first 2.5", BallBonus{BonusBall::First, 2.5L}},
    {"ball-bonus Last 8", std::nullopt},
    {"ball-bonus 8", std::nullopt},
    {"eggs 3", EggsRecord{3}},
    {"eggs 100", EggsRecord{100}},
    {"eggs 101", std::nullopt},
    {"eggs -1", std::nullopt},
    {"eggs three", std::nullopt},
    {"egg-multiplier 2 4", EggFactorRecord{2, 4}},
    {"egg-multiplier 2", std::nullopt},
    {"jackpot 6 6 1000", Jackpot{{6, 6}, 1000}},
    {"jackpot 6 6 $1,000.50", Jackpot{{6, 6}, 1000.5L}},
    {"jackpot 6 6 1e3", Jackpot{{6, 6}, 1000}},
    {"jackpot 6 6", std::nullopt},
    {"combination-of 15", CombinationRecord{15}},
    {"combination-of 0", std::nullopt},
    {"combination-of 21", std::nullopt},
    {"bonus 2", std::nullopt},
};

TEST(PayTableLine, VariantRecordsReadTheirExactFieldsInEveryLocale) {
  InEveryLocale([] {
    for (const VariantCase& c : kVariantCases) {
      SCOPED_TRACE(testing::Message() << "line \"" << c.line << "\"");
      const PayTableLine result = ParsePayTableLine(c.line);
      ASSERT_EQ(result.Kind, c.record ? Kind::Variant : Kind::Bad);
      if (c.record) {
        EXPECT_TRUE(result.Variant == *c.record);
      }
    }
  });
}

// Variant records written and read back, with numbers that have no short
// exact decimal form.
TEST(VariantRecordLine, ReadsBackToTheSameRecord) {
  const VariantRecord records[] = {
      MultiplierEntry{1.975L, 32}, MultiplierEntry{1e15L, 1},   MultiplierCostRecord{1.0L / 3},
      NoMultiplierRecord{{10, 10}}, BallBonus{BonusBall::First, 8}, BallBonus{BonusBall::Last, 0.1L},
      EggsRecord{0},               EggFactorRecord{3, 10},      Jackpot{{6, 6}, 4623.87L},
      CombinationRecord{15},
  };
  EXPECT_EQ(VariantRecordLine(records[0]), "multiplier 1.975 32");
  EXPECT_EQ(VariantRecordLine(records[4]), "ball-bonus first 8");
  EXPECT_EQ(VariantRecordLine(records[9]), "combination-of 15");
  InEveryLocale([&] {
    for (const VariantRecord& record : records) {
      const std::string line = VariantRecordLine(record);
      const PayTableLine parsed = ParsePayTableLine(line);
      ASSERT_EQ(parsed.Kind, Kind::Variant) << line;
      EXPECT_TRUE(parsed.Variant == record) << line;
    }
  });
}

// A bad record whose fault lies in one number says which and why.
TEST(PayTableLine, NumbersThatCannotBeHeldAreBadWithTheirReason) {
  const std::string beyond = " is beyond the limit of 1e15 either way";
  const struct {
    std::string line;
    std::string problem;
  } cases[] = {
      {"10 6 abc", "abc is not a number"},
      {"10 6 ($5.00)", "( is not a number"},
      {"10 5 1e4000", "1e4000" + beyond},
      {"10 5 $-2,000,000,000,000,000", "-2000000000000000" + beyond},
      {"10 5 1.19e4932", "1.19e4932" + beyond},
      {"10 5 " + std::string(50, '9'), std::string(40, '9') + "..." + beyond},
      {"multiplier 1e4000 1", "1e4000" + beyond},
      {"multiplier x 1e4000", "x is not a number"},
      {"multiplier-cost 1e4000", "1e4000" + beyond},
      {"ball-bonus last 1e16", "1e16" + beyond},
      {"egg-multiplier 2 1e16", "1e16" + beyond},
      {"jackpot 6 6 1e4000", "1e4000" + beyond},
      // Faults of other kinds are not named.
      {"10 x 5", ""},
      {"multiplier 2", ""},
      {"multiplier 2 3.5", ""},
  };
  for (const auto& c : cases) {
    const PayTableLine parsed = ParsePayTableLine(c.line);
    EXPECT_EQ(parsed.Kind, Kind::Bad) << c.line;
    EXPECT_EQ(parsed.Problem, c.problem) << c.line;
  }
}

TEST(GameRecordLine, ReadsBackToTheSameRecord) {
  for (const GameRecord record : {GameRecord{20, 1}, GameRecord{100, 50}, GameRecord{60, 6}}) {
    const PayTableLine line = ParsePayTableLine(GameRecordLine(record));
    EXPECT_EQ(line.Kind, PayTableLineKind::Game);
    EXPECT_EQ(line.Problem, "");
    EXPECT_EQ(line.Game, record);
  }
  EXPECT_EQ(GameRecordLine({25, 15}), "game 25 15");
  // The money marks go first, as on every line; other words stay variants.
  EXPECT_EQ(ParsePayTableLine("game $80 2,0").Game, (GameRecord{80, 20}));
  EXPECT_EQ(ParsePayTableLine("games 80 20").Kind, PayTableLineKind::Bad);
}

TEST(ParseFloat, ReadsAPointAsTheDecimalPointInEveryLocale) {
  InEveryLocale([] {
    EXPECT_EQ(ParseFloat("\t 1.5 \x1f").value_or(7), 1.5L);
    EXPECT_EQ(ParseFloat("-2.5e2").value_or(7), -250);
    EXPECT_EQ(ParseFloat("1,5").value_or(7), 7);
    EXPECT_EQ(ParseFloat("").value_or(7), 7);
    EXPECT_EQ(ParseFloat("1 5").value_or(7), 7);
  });
}

TEST(ParseFloat, IsExactOnLongDigitStrings) {
  // 0.1 written with 60 digits: the nearest extended to 1/10 all the same.
  const std::string longTenth = "0.1" + std::string(58, '0');
  EXPECT_EQ(ParseFloat(longTenth).value_or(0), 0.1L);
}

TEST(ReadableText, KeepsValidUtf8AndTakesOtherBytesAsLatin1) {
  // Each byte of a malformed sequence is converted by itself: 0xE9 becomes 0xC3 0xA9, its top two
  // bits going into the first byte and its low six into the second. Literals are split after an
  // escape, as in "\x82" "A", because A is a hex digit and would be read as part of the escape.
  const struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"plain", "plain"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2"},
      {"caf\xe9", "caf\xc3\xa9"},                            // Latin-1 text
      {"\xc0\xaf", "\xc3\x80\xc2\xaf"},                      // overlong "/"
      {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},          // a surrogate
      {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},  // above U+10FFFF
      {"\xe2\x82", "\xc3\xa2\xc2\x82"},                      // cut short at the end
      {"\xe2\x82" "A", "\xc3\xa2\xc2\x82" "A"},              // cut short before ASCII
      {"\xff\xfe", "\xc3\xbf\xc3\xbe"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    // The message shows the expected text, which is valid UTF-8, instead of the raw bytes.
    EXPECT_EQ(ReadableText(c.bytes), c.text) << "for \"" << c.text << "\"";
  }
}

}  // namespace

}  // namespace quindo
