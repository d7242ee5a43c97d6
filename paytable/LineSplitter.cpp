/*
 * Cuts incoming chunks of bytes into lines and hands each one to a callback. Feed moves plain runs
 * into line_ through Append, and EndLine passes that buffer on and empties it. The flags kept
 * between calls let a line, or a CR LF pair, span two chunks.
 */
#include "paytable/LineSplitter.h"

#include <algorithm>
#include <utility>

namespace quindo {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kCtrlZ = '\x1a';

bool IsSpecial(char c) { return c == kCr || c == kLf || c == kCtrlZ; }

}  // namespace

LineSplitter::LineSplitter(LineHandler onLine, std::size_t maxLineLength)
    : onLine_(std::move(onLine)), maxLineLength_(maxLineLength) {}

bool LineSplitter::Feed(std::string_view bytes) {
  while (!ended_ && !bytes.empty()) {
    // The exchange clears the flag whatever byte follows, so CR LF LF ends one line and then an
    // empty one.
    if (std::exchange(afterCr_, false) && bytes.front() == kLf) {
      bytes.remove_prefix(1);
      continue;
    }
    const auto special = std::find_if(bytes.begin(), bytes.end(), IsSpecial);
    const auto plainLength = static_cast<std::size_t>(special - bytes.begin());
    Append(bytes.substr(0, plainLength));
    bytes.remove_prefix(plainLength);
    if (bytes.empty()) break;
    const char endMark = bytes.front();
    bytes.remove_prefix(1);
    if (endMark == kCtrlZ) {
      Finish();
    } else {
      EndLine();
      afterCr_ = endMark == kCr;
    }
  }
  return !ended_;
}

void LineSplitter::Finish() {
  if (ended_) return;
  if (lineStarted_) EndLine();
  ended_ = true;
}

void LineSplitter::Append(std::string_view bytes) {
  if (bytes.empty()) return;
  lineStarted_ = true;
  // The min keeps this unsigned subtraction from wrapping.
  const std::size_t room = maxLineLength_ - std::min(maxLineLength_, line_.size());
  line_.append(bytes.substr(0, room));
}

void LineSplitter::EndLine() {
  onLine_(line_);
  line_.clear();
  lineStarted_ = false;
}

}  // namespace quindo
