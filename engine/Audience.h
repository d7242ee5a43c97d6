#pragma once

namespace quindo {

// Whom a text is written for: the user, in the user's language and number
// format, or a data file (csv), which keeps the source's English and plain
// numbers under every locale.
enum class Audience { User, DataFile };

}  // namespace quindo
