// Reading numbers from text and from extended values.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Library/BigFloats.h"
#include "Library/tests/BigFloatsTestSupport.h"
#include "Library/tests/BigIntegerChecks.h"

namespace quindo {

namespace {

struct TextCase {
  const char* text;
  const char* mantissa;  // with sign, as TInteger writes it
  std::int32_t exponent;
  const char* message;  // nullptr: accepted
};

void ExpectParsed(const TextCase& c) {
  MessageRecorder recorder;
  TBigFloat x(33);
  const bool accepted = x.AssignFromText(c.text);
  EXPECT_TRUE(WellFormed(x)) << c.text;
  EXPECT_EQ(accepted, c.message == nullptr) << c.text;
  EXPECT_EQ(x.GetMantissa().ToDecimalText(false), c.mantissa) << c.text;
  EXPECT_EQ(x.GetExponent(), c.exponent) << c.text;
  EXPECT_EQ(x.GetMaxSigDigits(), 33) << c.text;
  const std::vector<std::string> expected =
      c.message == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.message};
  EXPECT_EQ(recorder.messages, expected) << c.text;
}

TEST(BigFloatText, ParsesTheDocumentedForms) {
  const TextCase cases[] = {
      {"123.45", "12345", 3, nullptr},
      {"0.001", "1", -2, nullptr},
      {"1.5e-3", "15", -2, nullptr},
      {".5", "5", 0, nullptr},
      {"-0.25", "-25", 0, nullptr},
      {"1 000", "1000", 4, nullptr},
      {"1e5", "1", 6, nullptr},
      {"1E+5", "1", 6, nullptr},
      {"1E-5", "1", -4, nullptr},
      {"1,234.5", "12345", 4, nullptr},
      {"", "0", 0, nullptr},
      {"0.000", "0", -3, nullptr},
      {"-0", "0", 0, nullptr},
      {"1.2.3", "123", 1, nullptr},    // a second separator changes nothing
      {"1e2e3", "1", 24, nullptr},     // nor does a second 'e'
      {"12.50", "1250", 2, nullptr},   // trailing zeros stay
      {"12a", "12", 2, "Invalid character in number"},
      {"1\t2", "1", 1, "Invalid character in number"},
      {"1-2", "1", 1, "Misplaced + or - sign"},
      {"--1", "0", 0, "Misplaced + or - sign"},
      {"inf", "0", 0, "Invalid character in number"},
  };
  for (const TextCase& c : cases) ExpectParsed(c);
}

TEST(BigFloatText, UsesTheConfiguredSeparators) {
  SetFloatTextSettings({",", "\xE2\x80\xAF"});  // decimal comma, narrow no-break space
  ExpectParsed({"1\xE2\x80\xAF" "234,5", "12345", 4, nullptr});
  ExpectParsed({"1.5", "1", 1, "Invalid character in number"});
  SetFloatTextSettings({});
  EXPECT_EQ(FloatTextSettings().DecimalSeparator, ".");
  EXPECT_EQ(FloatTextSettings().ThousandsSeparator, ",");
}

TEST(BigFloatText, AnExponentOutside32BitsRaisesAndLeavesTheValue) {
  const struct {
    const char* text;
    bool invalidArgument;
  } cases[] = {{"1e-", true}, {"1e99999999999", false}, {"1e2147483647", false},
               {"0.01e-2147483648", false}};
  for (const auto& c : cases) {
    TBigFloat x = Float("7.5");
    if (c.invalidArgument) {
      EXPECT_THROW(x.AssignFromText(c.text), std::invalid_argument) << c.text;
    } else {
      EXPECT_THROW(x.AssignFromText(c.text), std::out_of_range) << c.text;
    }
    EXPECT_EQ(Exact(x), Exact(Float("7.5"))) << c.text;
  }
  TBigFloat edge;
  EXPECT_TRUE(edge.AssignFromText("1e2147483646"));
  EXPECT_EQ(edge.GetExponent(), std::numeric_limits<std::int32_t>::max());
}

TEST(BigFloatText, ExtendedValuesArriveWithEighteenDigits) {
  struct Case {
    extended value;
    const char* mantissa;
    std::int32_t exponent;
  };
  const Case cases[] = {
      {0.5L, "500000000000000000", 0},
      {-3, "-300000000000000000", 1},
      {0, "0", -17},
      {1.0L / 3, "333333333333333333", 0},
      {std::numeric_limits<extended>::max(), "118973149535723177", 4933},
  };
  for (const Case& c : cases) {
    TBigFloat x;
    x.AssignFromExtended(c.value);
    EXPECT_TRUE(WellFormed(x));
    EXPECT_EQ(x.GetMantissa().ToDecimalText(false), c.mantissa);
    EXPECT_EQ(x.GetExponent(), c.exponent);
  }
  SetFloatTextSettings({",", "."});
  TBigFloat local;
  local.AssignFromExtended(1234.5L);
  EXPECT_EQ(MantissaDigits(local), "123450000000000000");
  EXPECT_EQ(local.GetExponent(), 4);
  SetFloatTextSettings({});
  MessageRecorder recorder;
  TBigFloat infinite;
  infinite.AssignFromExtended(std::numeric_limits<extended>::infinity());
  EXPECT_TRUE(infinite.IsZero());
  EXPECT_EQ(recorder.messages, std::vector<std::string>{"Invalid character in number"});
}

// x read from its 18-digit scientific text, as the text says it.
TBigFloat FromScientificText(extended x) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 17).ptr;
  TBigFloat fromText;
  EXPECT_TRUE(fromText.AssignFromText(std::string(buffer, end)));
  return fromText;
}

// Values near the ties of the eighteenth digit (1 + 2^-18 has nineteen
// significant digits, ending in 5), near powers of ten, where the rounding
// may carry into a new leading digit, and random ones across many binades.
TEST(BigFloatText, AssignFromExtendedAgreesWithTheScientificText) {
  std::vector<extended> values = {1 + std::ldexp(1.0L, -18), 3 + std::ldexp(3.0L, -18),
                                  0.1L,  1,  10,  1e17L,  1e18L,  0.0999999999999999999L};
  for (int k = -3; k <= 19; ++k) {
    const extended power = std::pow(10.0L, static_cast<extended>(k));
    values.push_back(std::nextafter(power, 0.0L));
    values.push_back(std::nextafter(power, 2 * power));
  }
  quindo::RandomSource rng = TestRandom();
  for (int i = 0; i < 20000; ++i) {
    const extended significand = static_cast<extended>(rng.Next() | (std::uint64_t{1} << 63));
    values.push_back(std::ldexp(significand, static_cast<int>(rng.Below(160)) - 140));
  }
  for (const extended value : values) {
    for (const extended x : {value, -value}) {
      TBigFloat direct;
      direct.AssignFromExtended(x);
      const TBigFloat fromText = FromScientificText(x);
      ASSERT_EQ(direct.GetMantissa().ToDecimalText(false), fromText.GetMantissa().ToDecimalText(false))
          << static_cast<double>(x);
      ASSERT_EQ(direct.GetExponent(), fromText.GetExponent()) << static_cast<double>(x);
    }
  }
}

// Runs the process under a C library locale with a decimal comma and a
// dot between thousands, as the window does after setlocale(LC_ALL, ""),
// and goes back to "C" however the test ends.
class GermanCLocale {
 public:
  GermanCLocale() : active(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {}
  ~GermanCLocale() { std::setlocale(LC_ALL, "C"); }
  GermanCLocale(const GermanCLocale&) = delete;
  GermanCLocale& operator=(const GermanCLocale&) = delete;
  const bool active;
};

// What the text conversions of both units give, as one text.
std::string Conversions(std::string_view text) {
  TBigFloat x(40);
  x.AssignFromText(text);
  extended value = 0;
  x.ConvertToExtended(value);
  TBigFloat back;
  back.AssignFromExtended(value);
  TBigFloat viaText;
  viaText.AssignFromExtended(value / 1e30L);  // outside the direct digits: through to_chars
  return Fields(x) + " | " + Fields(back) + " | " + Fields(viaText) + " | " +
         x.GetMantissa().ToDecimalText(true);
}

TEST(BigFloatText, ConversionsIgnoreTheCLibraryLocale) {
  const char* texts[] = {"-1,234.5e-7", "0.000123456789012345678", "98765432109876543210.5", "7e+12"};
  std::vector<std::string> inC;
  for (const char* text : texts) inC.push_back(Conversions(text));
  const GermanCLocale german;
  ASSERT_TRUE(german.active) << "the locale de_DE.UTF-8 is missing: scripts/deps generates it";
  for (std::size_t i = 0; i < inC.size(); ++i) {
    EXPECT_EQ(Conversions(texts[i]), inC[i]) << texts[i];
  }
  // The unit's own separators, whatever the C library's are.
  EXPECT_EQ(Float("1234567.5").GetMantissa().ToDecimalText(true), "12,345,675");
}

}  // namespace

}  // namespace quindo
