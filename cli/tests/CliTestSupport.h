#pragma once

#include <atomic>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace quindo {

// quindo-cli run in the process, with its output captured.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline CliRun RunInProcess(const std::vector<std::string>& args,
                           const FormatSettings& format = FormatSettings::UsEnglish(),
                           const std::atomic<bool>* interrupt = nullptr) {
  std::ostringstream out;
  std::ostringstream err;
  quindo::cli::CliEnvironment environment;
  environment.format = format;
  environment.interrupt = interrupt;
  environment.defaultThreads = 2;
  CliRun run;
  run.status = quindo::cli::RunCli(args, out, err, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The number after "key": in a json text; NaN when the key is missing.
inline long double JsonValue(const std::string& json, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const std::size_t at = json.find(tag);
  if (at == std::string::npos) return __builtin_nanl("");
  return std::stold(json.substr(at + tag.size()));
}

// The integers of the json array "key":[...].
inline std::vector<long long> JsonIntegers(const std::string& json, const std::string& key) {
  const std::string tag = "\"" + key + "\":[";
  const std::size_t at = json.find(tag);
  std::vector<long long> values;
  if (at == std::string::npos) return values;
  std::istringstream in(json.substr(at + tag.size(), json.find(']', at) - at - tag.size()));
  for (std::string item; std::getline(in, item, ',');) values.push_back(std::stoll(item));
  return values;
}

// The text of the json value of key, a number, an object or an array
// (nested ones included); empty when the key is missing.
inline std::string JsonText(const std::string& json, const std::string& key) {
  const std::string tag = "\"" + key + "\":";
  const std::size_t at = json.find(tag);
  if (at == std::string::npos) return "";
  std::size_t end = at + tag.size();
  for (int depth = 0; end < json.size(); ++end) {
    const char c = json[end];
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') {
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0) break;
  }
  return json.substr(at + tag.size(), end - at - tag.size());
}

}  // namespace quindo
