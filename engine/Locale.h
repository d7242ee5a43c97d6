#pragma once

#include "engine/Format.h"
#include "engine/KenoEngine.h"

namespace quindo {

// The one call that applies a locale's settings: the engine's formatter
// writes in them, and both arithmetic units take their separators (the big
// integers' thousands separator, the big floats' decimal and thousands
// separators). The units' separators are unit-wide, shared by every engine
// of the process.
void ApplyFormatSettings(KenoEngine& engine, const FormatSettings& settings);

}  // namespace quindo
