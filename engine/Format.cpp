#include "engine/Format.h"

FormatSettings FormatSettings::UsEnglish() { return {}; }

FormatSettings FormatSettings::German() {
  return {"€", false, true, NegativeMoneyForm::LeadingMinus, 2, ".", ","};
}

FormatSettings FormatSettings::BrazilianPortuguese() {
  return {"R$", true, true, NegativeMoneyForm::LeadingMinus, 2, ".", ","};
}

std::string FormatInteger(std::int64_t value) { return std::to_string(value); }

std::string FormatMoney(extended, const FormatSettings&) { return {}; }

std::string FormatNumber(extended, std::int32_t, const FormatSettings&) { return {}; }

std::string FormatFixed(extended, std::int32_t, std::int32_t, const FormatSettings&) { return {}; }
