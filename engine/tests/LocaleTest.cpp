// One call applies a locale to the game's texts and to both arithmetic
// units' separators.

#include <gtest/gtest.h>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "engine/Locale.h"

namespace quindo {

namespace {

TEST(LocaleTest, OneCallSetsTheFormatterAndBothUnits) {
  KenoGame game;
  ApplyFormatSettings(game, FormatSettings::German());
  EXPECT_EQ(FormatMoney(-1234.5L, game.Format()), "-1.234,50 €");
  TInteger integer;
  integer.SetFromInt64(1234567);
  EXPECT_EQ(integer.ToDecimalText(true), "1.234.567");
  TBigFloat number;
  ASSERT_TRUE(number.AssignFromText("1.234,5"));
  extended value = 0;
  number.ConvertToExtended(value);
  // 1234.5 is 2469/2, which binary floating point holds exactly, so the comparison needs no
  // tolerance.
  EXPECT_EQ(value, 1234.5L);

  // The integer keeps its value from before this call and is not set again: its text changing from
  // dots to commas shows that separators are looked up at conversion, not stored with the number.
  ApplyFormatSettings(game, FormatSettings::UsEnglish());
  EXPECT_EQ(FormatMoney(-1234.5L, game.Format()), "($1,234.50)");
  EXPECT_EQ(integer.ToDecimalText(true), "1,234,567");
  ASSERT_TRUE(number.AssignFromText("1,234.5"));
  number.ConvertToExtended(value);
  EXPECT_EQ(value, 1234.5L);
}

}  // namespace

}  // namespace quindo
