#include "cli/Locale.h"

#include <cstdlib>

namespace cli {

std::optional<std::string> ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

FormatSettings FormatSettingsFromLocale(const EnvironmentLookup& lookup) {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MONETARY", "LANG"}) {
    if (auto value = lookup(name); value && !value->empty()) {
      locale = *value;
      break;
    }
  }
  // "de_DE.UTF-8@euro" -> language "de", territory "DE".
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "de" || name.starts_with("de_")) return FormatSettings::German();
  if (name == "pt_BR") return FormatSettings::BrazilianPortuguese();
  return FormatSettings::UsEnglish();
}

}  // namespace cli
