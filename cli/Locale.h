#pragma once

#include <clocale>

#include "engine/Format.h"

namespace quindo::cli {

// The money and number settings of a locale's conventions, as localeconv()
// gives them: currency symbol, its place and blank, the negative form and
// the currency's decimals from the monetary fields; the decimal point and
// thousands separator from the numeric ones (FormatSettings has one pair
// for money and numbers). monetaryIsC or numericIsC (the category's locale
// is "C" or "POSIX", which hold no such conventions) keeps that half of the
// settings US English.
FormatSettings FormatSettingsFromConventions(const std::lconv& conventions, bool monetaryIsC,
                                             bool numericIsC);

// FormatSettingsFromConventions of the process's C locale as it stands,
// after setlocale(LC_ALL, "") has taken it over from the environment.
FormatSettings FormatSettingsFromLocale();

}  // namespace quindo::cli
