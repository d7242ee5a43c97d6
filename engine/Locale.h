#pragma once

#include "engine/Format.h"
#include "engine/KenoGame.h"

namespace quindo {

// The one call that applies a locale's settings: the game's formatter
// writes in them, and both arithmetic units take their separators (the big
// integers' thousands separator, the big floats' decimal and thousands
// separators). The units' separators are unit-wide, shared by every game
// of the process.
void ApplyFormatSettings(KenoGame& game, const FormatSettings& settings);

}  // namespace quindo
