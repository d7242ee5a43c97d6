#pragma once

#include <cstdint>
#include <string>

#include "Library/Extended.h"

namespace quindo {

// Number and money text under a locale's settings. Every function formats
// exactly from the extended value (correctly rounded, ties as the C library
// rounds the binary value). A value with more than 18 digits before the
// decimal point is written in the general form instead: scientific, up to 18
// significant digits, trailing zeros dropped, e.g. "1.5E20" or "-2E25"
// (the currency symbol still framing it for money).

enum class NegativeMoneyForm {
  LeadingMinus,   // -$1.50, -1,50 €, -R$ 1,50
  Parentheses,    // ($1.50)
  TrailingMinus,  // $1.50-, 1,50 €-
};

struct FormatSettings {
  std::string CurrencySymbol = "$";
  // The symbol stands before the amount ("$1.50") or after it ("1,50 €").
  bool SymbolBefore = true;
  // A blank between symbol and amount ("R$ 1,50", "1,50 €").
  bool SymbolSpaced = false;
  NegativeMoneyForm NegativeForm = NegativeMoneyForm::Parentheses;
  std::int32_t CurrencyDecimals = 2;
  // Between groups of three digits before the point; may be empty.
  std::string ThousandsSeparator = ",";
  std::string DecimalSeparator = ".";

  // "$810,155.56", negative "($810,155.56)".
  static FormatSettings UsEnglish();
  // "810.155,56 €", negative "-810.155,56 €".
  static FormatSettings German();
  // "R$ 810.155,56", negative "-R$ 810.155,56".
  static FormatSettings BrazilianPortuguese();
};

// "%d": decimal, no separators.
std::string FormatInteger(std::int64_t value);
// "%m": money with the currency's decimals, thousands separators, the
// symbol and the negative form of settings. A currency with fewer than two
// decimals still shows the cents of an amount that has them ("¥1,234.5",
// "¥0.25", "¥4"): showing an amount never changes it.
std::string FormatMoney(extended value, const FormatSettings& settings);
// "%.0n", "%.1n": thousands separators and the given number of decimals.
std::string FormatNumber(extended value, std::int32_t decimals, const FormatSettings& settings);
// The English noun for a count: singular for 1, plural otherwise (the
// command line's texts, which stay English).
const char* CountNoun(std::int64_t count, const char* singular, const char* plural);

// "%W.Df": fixed point with D decimals, right-aligned in W characters, the
// locale's decimal separator, no thousands separators. "%9.8f" is
// FormatFixed(v, 9, 8, s); "%.0f" is FormatFixed(v, 0, 0, s).
std::string FormatFixed(extended value, std::int32_t width, std::int32_t decimals,
                        const FormatSettings& settings);

// A number for other programs (csv, json): 19 significant digits, "." as
// the decimal point, no separators; the shorter of fixed and scientific
// form ("0.04579070078902784169", "1.5e+20"), trailing zeros dropped. The
// same in every locale.
std::string FormatPlainNumber(extended value);

// "%m" in pay table text (the editor and saved files): the same in every
// locale, in the form the pay table loader reads back exactly. US English
// digits ("$1,234.50", "$1.5E20"), a negative amount with its minus after the
// symbol ("$-1,234.50").
std::string FormatPayTableMoney(extended payout);

}  // namespace quindo
