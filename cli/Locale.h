#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Format.h"

namespace cli {

// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> ProcessEnvironment(const char* name);

// The money and number settings of the locale that governs monetary
// formatting under POSIX rules (LC_ALL, then LC_MONETARY, then LANG; the
// first one set and non-empty wins). German and Brazilian Portuguese locales
// have their own settings; every other locale, C and POSIX included, uses
// US English.
FormatSettings FormatSettingsFromLocale(const EnvironmentLookup& lookup = ProcessEnvironment);

}  // namespace cli
