#pragma once

#include <string>
#include <string_view>

namespace quindo {

// Text from outside the program (a line of a file, a file name, an argument)
// made safe to show in a message or on a terminal: every control character
// (C0, DEL and the C1 controls U+0080..U+009F in UTF-8) is written as \xHH,
// and a backslash as "\\", so the escaped text cannot be mistaken for the raw
// one. Everything else, including other UTF-8 text, stays as it is.
std::string EscapeControls(std::string_view text);

}  // namespace quindo
