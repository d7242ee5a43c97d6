/*
 * Hands one locale's separators to the game's formatter and to both arithmetic units, so that
 * their texts agree.
 */
#include "engine/Locale.h"

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"

namespace quindo {

void ApplyFormatSettings(KenoGame& game, const FormatSettings& settings) {
  game.SetFormat(settings);
  SetThousandsSeparator(settings.ThousandsSeparator);
  SetFloatTextSettings({settings.DecimalSeparator, settings.ThousandsSeparator});
}

}  // namespace quindo
