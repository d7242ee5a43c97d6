#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "engine/Format.h"

// Amounts of money typed by the user, read in the format the window writes
// money in.
namespace quindo::ui {

// The cents of text written as settings write money: "$1,234.50",
// "1.234,50 €", "R$ 1.234,5" or plainly "1234". The currency symbol may
// stand on either side or be left out, with blanks around it; thousands
// separators, where used, part groups of three digits (a blank separator
// may be any blank); at most two decimals follow the decimal separator.
// Nothing for any other text: a sign, letters, a third decimal (unless the
// currency has more decimals and those beyond the cents are zeros), groups
// of another size, more than 15 digits before the decimal separator.
std::optional<std::int64_t> ParseMoneyCents(const QString& text, const FormatSettings& settings);

// What is wrong with a text that ParseMoneyCents reads as nothing.
enum class MoneyFault {
  NotAnAmount,
  Negative,  // an amount with a minus before or after it, or in parentheses
  TooLarge,  // an amount of more digits than are read
};
MoneyFault MoneyFaultOf(const QString& text, const FormatSettings& settings);

}  // namespace quindo::ui
