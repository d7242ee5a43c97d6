#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/DrawHistory.h"
#include "paytable/InputFile.h"

namespace quindo {

// Reading a draw history file, through the bounded reader of whole inputs.

// The largest history read: the operator's full download of a game drawn
// daily for a century is a small fraction of it.
inline constexpr std::int64_t kMaxDrawHistoryFileSize = std::int64_t{256} << 20;

struct DrawHistoryLoad {
  // Complete only when Error is empty.
  DrawHistory History;
  // Why the file was not read to its end, or why nothing in it could be
  // taken, as a sentence naming it; empty when read.
  std::string Error;

  bool Loaded() const { return Error.empty(); }
};

// The history in the input at path (InputFile, of the kinds given) for a
// game of pool numbers, draw of them drawn. Bytes that are not UTF-8 are read
// as Latin-1.
DrawHistoryLoad LoadDrawHistory(const std::string& path, std::int32_t pool, std::int32_t draw,
                                InputKinds kinds = InputKinds::FilesAndPipes);

// The history in a text, its lines ended as a file's may be.
DrawHistory ReadDrawHistoryText(std::string_view text, std::int32_t pool, std::int32_t draw);

// The skipped lines as lines of text: "Line 12: has 14 numbers, not 15",
// then "... and 3 more lines skipped" beyond those reported.
std::vector<std::string> SkippedLinesText(const DrawHistory& history);

}  // namespace quindo
