#pragma once

#include <cstdint>
#include <string>

#include "Library/Hooks.h"

namespace quindo {

// Translates every text into "[pt] " and the text while it lives: what a
// translation reaches is told from what it must not.
struct MarkedTranslation {
  MarkedTranslation() {
    SetTranslateHook([](const char*, const char* text, std::int64_t) { return std::string("[pt] ") + text; });
  }
  ~MarkedTranslation() { SetTranslateHook({}); }
  MarkedTranslation(const MarkedTranslation&) = delete;
  MarkedTranslation& operator=(const MarkedTranslation&) = delete;
};

}  // namespace quindo
