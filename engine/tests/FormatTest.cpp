#include <gtest/gtest.h>

#include <limits>

#include "engine/Format.h"
#include "engine/tests/CLocaleTest.h"

namespace quindo {

// Every text below comes out the same under each C library locale.

namespace {

const FormatSettings kUs = FormatSettings::UsEnglish();
const FormatSettings kDe = FormatSettings::German();
const FormatSettings kBr = FormatSettings::BrazilianPortuguese();
// fr_FR as the window reads it: a narrow no-break space between groups.
const FormatSettings kFr = {"€", false, true, NegativeMoneyForm::LeadingMinus, 2, "\u202f", ","};

class FormatTest : public CLocaleTest {};
INSTANTIATE_TEST_SUITE_P(CLocales, FormatTest, testing::ValuesIn(kCLibraryLocales), CLocaleName);

TEST_P(FormatTest, MoneyPresetLocales) {
  struct Case {
    const FormatSettings& settings;
    extended value;
    const char* text;
  } cases[] = {
      {kUs, 810155.5615L, "$810,155.56"},
      {kDe, 810155.5615L, "810.155,56 €"},
      {kBr, 810155.5615L, "R$ 810.155,56"},
      {kUs, -1234.5L, "($1,234.50)"},
      {kDe, -1234.5L, "-1.234,50 €"},
      {kBr, -1234.5L, "-R$ 1.234,50"},
      {kBr, 541554.0912L, "R$ 541.554,09"},
      {kBr, 0.05L, "R$ 0,05"},
      {kFr, 1234.5L, "1\u202f234,50 €"},
      {kFr, -810155.5615L, "-810\u202f155,56 €"},
      {kUs, 0, "$0.00"},
      {kUs, 999.996L, "$1,000.00"},
      {kUs, 100, "$100.00"},
      {kUs, 1234567, "$1,234,567.00"},
      // Zero is never signed, neither a negative zero nor what rounds to zero.
      {kUs, -0.001L, "$0.00"},
      {kUs, -0.0L, "$0.00"},
      {kDe, -0.0L, "0,00 €"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.value, c.settings), c.text) << c.text;
}

TEST_P(FormatTest, MoneyNegativeFormsAndPlacement) {
  FormatSettings s = kUs;
  s.NegativeForm = NegativeMoneyForm::TrailingMinus;
  EXPECT_EQ(FormatMoney(-2.5L, s), "$2.50-");
  s.NegativeForm = NegativeMoneyForm::LeadingMinus;
  EXPECT_EQ(FormatMoney(-2.5L, s), "-$2.50");
}

// A currency with fewer decimals than the cents of an amount shows them:
// the text reads back to the amount it was made from.
TEST_P(FormatTest, MoneyKeepsTheCentsOfACurrencyWithFewerDecimals) {
  const FormatSettings yen = {"\uFFE5", true, false, NegativeMoneyForm::LeadingMinus, 0, ",", "."};
  FormatSettings oneDecimal = kDe;
  oneDecimal.CurrencyDecimals = 1;
  struct Case {
    const FormatSettings& settings;
    extended value;
    const char* text;
  } cases[] = {
      {yen, 0.25L, "\uFFE50.25"},
      {yen, 1234.5L, "\uFFE51,234.5"},
      {yen, 4.14L, "\uFFE54.14"},
      {yen, 4, "\uFFE54"},
      {yen, 12345.999L, "\uFFE512,346"},
      {yen, -0.5L, "-\uFFE50.5"},
      {yen, -0.001L, "\uFFE50"},
      {yen, 2.5e19L, "\uFFE52.5E19"},
      {oneDecimal, 1.25L, "1,25 €"},
      {oneDecimal, 1.2L, "1,2 €"},
      {oneDecimal, 1, "1,0 €"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.value, c.settings), c.text) << c.text;
}

// The long double is formatted exactly: 1.005 and 2.675 lie just below the
// halfway point in binary, 0.125 exactly on it (ties go to even).
TEST_P(FormatTest, FixedRoundsTheBinaryValueExactly) {
  EXPECT_EQ(FormatMoney(1.005L, kUs), "$1.00");
  EXPECT_EQ(FormatFixed(2.675L, 0, 2, kUs), "2.67");
  EXPECT_EQ(FormatFixed(0.125L, 0, 2, kUs), "0.12");
  EXPECT_EQ(FormatFixed(0.375L, 0, 2, kUs), "0.38");
  EXPECT_EQ(FormatFixed(8911711.4999L, 0, 0, kUs), "8911711");
}

TEST_P(FormatTest, FixedWidthDecimalsAndSeparator) {
  struct Case {
    extended value;
    std::int32_t width;
    std::int32_t decimals;
    const FormatSettings& settings;
    const char* text;
  } cases[] = {
      {0.04579070L, 9, 8, kUs, "0.04579070"},
      {1, 6, 3, kUs, " 1.000"},
      {3.3379L, 6, 3, kDe, " 3,338"},
      {12.25L, 9, 1, kUs, "     12.2"},
      {1234567.0L, 9, 1, kUs, "1234567.0"},
      {-5.5L, 6, 1, kUs, "  -5.5"},
      {22.4L, 0, 0, kUs, "22"},
      {1, 6, 3, kDe, " 1,000"},
      {-0.0L, 6, 3, kUs, " 0.000"},
      {-0.4L, 0, 0, kDe, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals, c.settings), c.text) << c.text;
  }
}

TEST_P(FormatTest, NumberThousandsAndDecimals) {
  EXPECT_EQ(FormatNumber(1000000, 0, kUs), "1,000,000");
  EXPECT_EQ(FormatNumber(1000000, 0, kDe), "1.000.000");
  EXPECT_EQ(FormatNumber(123456.78L, 1, kUs), "123,456.8");
  EXPECT_EQ(FormatNumber(999, 0, kUs), "999");
  EXPECT_EQ(FormatNumber(-4096, 0, kUs), "-4,096");
  EXPECT_EQ(FormatNumber(9325.84L, 1, kBr), "9.325,8");
  EXPECT_EQ(FormatNumber(53299.9197L, 4, kDe), "53.299,9197");
  EXPECT_EQ(FormatNumber(1234567.25L, 2, kFr), "1\u202f234\u202f567,25");
  EXPECT_EQ(FormatNumber(-0.0L, 2, kDe), "0,00");
  EXPECT_EQ(FormatNumber(-1e-13L, 2, kBr), "0,00");
  EXPECT_EQ(FormatInteger(-2147483649LL), "-2147483649");
}

// Eighteen digits before the point stay fixed; nineteen switch to the
// scientific general form with up to 18 significant digits.
TEST_P(FormatTest, GeneralBeyondEighteenIntegerDigits) {
  EXPECT_EQ(FormatFixed(123456789012345678.0L, 0, 0, kUs), "123456789012345678");
  EXPECT_EQ(FormatFixed(1e18L, 0, 0, kUs), "1E18");
  EXPECT_EQ(FormatFixed(1.5e20L, 0, 0, kDe), "1,5E20");
  EXPECT_EQ(FormatNumber(-2.5e25L, 1, kUs), "-2.5E25");
  EXPECT_EQ(FormatMoney(2.5e19L, kUs), "$2.5E19");
  EXPECT_EQ(FormatMoney(-2.5e19L, kUs), "($2.5E19)");
  EXPECT_EQ(FormatFixed(1234567890123456789012.0L, 0, 0, kUs), "1.23456789012345679E21");
  // Hundreds and thousands of digits before the point, up to the largest value.
  EXPECT_EQ(FormatMoney(1e200L, kDe), "1E200 €");
  EXPECT_EQ(FormatFixed(std::numeric_limits<extended>::max(), 9, 8, kUs), "1.18973149535723177E4932");
}

// Pay table text reads the same in every locale and back through the
// loader's rules ('$' a blank, ',' dropped, '.' the point).
TEST_P(FormatTest, PayTableMoneyIsOneFormForEveryLocale) {
  struct Case {
    extended value;
    const char* text;
  } cases[] = {
      {810155.5615L, "$810,155.56"},
      {1.77L, "$1.77"},
      {0, "$0.00"},
      {-0.0L, "$0.00"},
      {-0.004L, "$0.00"},
      {-1234.5L, "$-1,234.50"},
      {123456789012345678.0L, "$123,456,789,012,345,678.00"},
      {1.5e20L, "$1.5E20"},
      {-2.5e25L, "$-2.5E25"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPayTableMoney(c.value), c.text) << c.text;
}

// Numbers for other programs: 19 significant digits, '.' and no separators
// in every locale, fixed or scientific as %g chooses.
TEST_P(FormatTest, PlainNumberIsOneFormForEveryLocale) {
  struct Case {
    extended value;
    const char* text;
  } cases[] = {
      {0.5L, "0.5"},
      {-2, "-2"},
      {0, "0"},
      {1234567.25L, "1234567.25"},
      {1.0L / 3, "0.3333333333333333333"},
      {0.0001L, "0.0001"},
      {0.00001L, "1e-05"},
      // 2^64 = 18446744073709551616 to 19 digits.
      {18446744073709551616.0L, "1.844674407370955162e+19"},
      {1.5e20L, "1.5e+20"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPlainNumber(c.value), c.text) << c.text;
}

}  // namespace

}  // namespace quindo
