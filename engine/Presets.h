#pragma once

#include <span>
#include <string_view>

#include "engine/KenoGame.h"

namespace quindo {

// The common keno-like lotteries Quindo sets up by name.
struct Preset {
  // The name the command line takes and settings store ("mega-sena").
  std::string_view Name;
  // The game's own name, as its operator writes it ("Mega-Sena").
  std::string_view Title;
  GameSetup Setup;
  // The game file in the examples folder that carries its pay table.
  std::string_view ExampleFile;
};

// Every preset, in the order they are listed.
std::span<const Preset> Presets();

// The preset of that name; nullptr when there is none.
const Preset* FindPreset(std::string_view name);

}  // namespace quindo
