/*
 * Keeps the ready-made game setups in one constant table, which one function hands out whole as a
 * view and the other searches by name.
 */
#include "engine/Presets.h"

#include <algorithm>
#include <array>

namespace quindo {

namespace {

constexpr std::array kPresets = {
    Preset{"keno", "Keno", {80, 20, 10}, "keno-10-spot.pay"},
    Preset{"lotomania", "LotoMania", {100, 50, 20}, "lotomania-20-spot.pay"},
    Preset{"lotofacil", "Lotof\u00e1cil", {25, 15, 15}, "lotofacil.pay"},
    Preset{"quina", "Quina", {80, 5, 5}, "quina.pay"},
    Preset{"mega-sena", "Mega-Sena", {60, 6, 6}, "mega-sena.pay"},
    Preset{"dia-de-sorte", "Dia de Sorte", {31, 7, 7}, "dia-de-sorte.pay"},
};

}  // namespace

std::span<const Preset> Presets() { return kPresets; }

// The match is exact, capitals included: "mega-sena" is found, "Mega-Sena" is not. The pointer
// leads into the static table, so the caller must not free it.
const Preset* FindPreset(std::string_view name) {
  const auto* found = std::find_if(kPresets.begin(), kPresets.end(),
                                   [name](const Preset& preset) { return preset.Name == name; });
  return found == kPresets.end() ? nullptr : found;
}

}  // namespace quindo
