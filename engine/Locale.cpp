/*
 * Gives the engine and both arithmetic units the same settings in one call, so their separators
 * cannot drift apart.
 */
#include "engine/Locale.h"

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"

namespace quindo {

void ApplyFormatSettings(KenoEngine& engine, const FormatSettings& settings) {
  engine.SetFormat(settings);
  SetThousandsSeparator(settings.ThousandsSeparator);
  SetFloatTextSettings({settings.DecimalSeparator, settings.ThousandsSeparator});
}

}  // namespace quindo
