/*
 * Quotes a field where its content needs it and appends finished lines to the caller's string.
 */
#include "engine/Csv.h"

namespace quindo {

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // The field a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void AddCsvLine(std::string& csv, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) csv += ',';
    csv += CsvField(field);
    first = false;
  }
  csv += "\r\n";
}

}  // namespace quindo
