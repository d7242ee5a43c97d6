#pragma once

#include <QLocale>

#include "engine/Format.h"

// The engine's number and money settings taken from a Qt locale; the "C"
// locale, which has no currency, reads as US English.
namespace quindo::ui {

FormatSettings FormatSettingsFor(const QLocale& locale);

// Hands the locale's separators to the arithmetic units' text conversions.
void ApplySeparatorsToArithmetic(const FormatSettings& settings);

}  // namespace quindo::ui
