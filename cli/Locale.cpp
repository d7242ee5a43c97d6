#include "cli/Locale.h"

#include <climits>
#include <string_view>

namespace quindo::cli {
namespace {

bool IsCLocale(const char* name) {
  const std::string_view text = name == nullptr ? "C" : name;
  return text == "C" || text == "POSIX" || text.starts_with("C.");
}

// Where the sign of a negative amount goes (n_sign_posn): 0 parentheses
// round amount and symbol; 1 and 2 before and after both; 3 and 4 just
// before and just after the symbol, which the forms have only where the
// symbol is on that side of the amount ("-$1.50", "1,50 €-"); otherwise the
// minus leads.
NegativeMoneyForm NegativeFormOf(char signPosition, bool symbolBefore) {
  switch (signPosition) {
    case 0:
      return NegativeMoneyForm::Parentheses;
    case 2:
      return NegativeMoneyForm::TrailingMinus;
    case 4:
      return symbolBefore ? NegativeMoneyForm::LeadingMinus : NegativeMoneyForm::TrailingMinus;
    default:
      return NegativeMoneyForm::LeadingMinus;
  }
}

}  // namespace

FormatSettings FormatSettingsFromConventions(const std::lconv& conventions, bool monetaryIsC,
                                             bool numericIsC) {
  FormatSettings settings = FormatSettings::UsEnglish();
  if (!monetaryIsC) {
    settings.CurrencySymbol = conventions.currency_symbol;
    settings.SymbolBefore = conventions.p_cs_precedes == 1;
    settings.SymbolSpaced = conventions.p_sep_by_space == 1;
    const bool negativeSymbolBefore = conventions.n_cs_precedes == 1;
    settings.NegativeForm = conventions.n_sign_posn == CHAR_MAX
                                ? settings.NegativeForm
                                : NegativeFormOf(conventions.n_sign_posn, negativeSymbolBefore);
    if (conventions.frac_digits >= 0 && conventions.frac_digits != CHAR_MAX) {
      settings.CurrencyDecimals = conventions.frac_digits;
    }
  }
  if (!numericIsC) {
    settings.DecimalSeparator = conventions.decimal_point;
    settings.ThousandsSeparator = conventions.thousands_sep;
  }
  return settings;
}

FormatSettings FormatSettingsFromLocale() {
  return FormatSettingsFromConventions(*std::localeconv(),
                                       IsCLocale(std::setlocale(LC_MONETARY, nullptr)),
                                       IsCLocale(std::setlocale(LC_NUMERIC, nullptr)));
}

}  // namespace quindo::cli
