#pragma once

#include <string>
#include <string_view>

namespace quindo::ui {

// The filter of a FileDialogOptions in the form a Qt file dialog takes:
// "Payout files (*.pay)|*.pay|All files (*.*)|*.*" becomes
// "Payout files (*.pay);;All files (*)". Each description is followed by
// its patterns in parentheses, blank-separated, replacing any parenthesised
// list the description ends with; a lone "*.*" (all files) becomes "*".
// Empty for no filter.
std::string QtFileDialogFilter(std::string_view filter);

}  // namespace quindo::ui
