#pragma once

#include <initializer_list>
#include <string>

// Lines of comma-separated values, as the csv exports write them.
namespace quindo {

// A field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(const std::string& text);

// The fields, each as CsvField writes it, as one line ended by CR LF.
void AddCsvLine(std::string& csv, std::initializer_list<std::string> fields);

}  // namespace quindo
