#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace quindo {

// A pay table file in the temporary folder that lives as long as the object.
class PayFile {
 public:
  PayFile(const std::string& name, const std::string& text)
      : path_(std::filesystem::temp_directory_path() /
              ("quindo-cli-" + std::to_string(getpid()) + "-" + name + ".pay")) {
    std::ofstream(path_, std::ios::binary) << text;
  }
  ~PayFile() { std::filesystem::remove(path_); }
  PayFile(const PayFile&) = delete;
  PayFile& operator=(const PayFile&) = delete;
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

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

// Json as quindo-cli writes it: objects keep their keys in the order
// written, and numbers keep every digit of an extended value.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, long double>;

// The json text parsed; a text that is not json fails the test and reads as
// null.
inline Json ParseJson(const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    ADD_FAILURE() << error.what() << " in: " << text;
    return Json();
  }
}

// The keys of a json object in the order written.
inline std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// A play's json without its speed, which depends on the machine.
inline Json WithoutGamesPerSecond(const std::string& text) {
  Json json = ParseJson(text);
  if (json.is_object()) json.erase("games_per_second");
  return json;
}

}  // namespace quindo
