#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quindo {

// A text input read whole, in chunks, up to a largest size: the pay table
// files and the draw histories are read through it, so they follow one rule
// for what is read (regular files only, so that opening a device has no
// effect) and for how large it may be.
class InputFile {
 public:
  // Opens path. tooLarge says, as a phrase, that an input is larger than
  // maxSize bytes ("larger than 64 MiB, the largest ... Quindo reads").
  InputFile(const std::string& path, std::int64_t maxSize, std::string tooLarge);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Why the input was not opened, as a phrase; empty when it was.
  const std::string& OpenError() const { return openError_; }

  // Feeds the input's bytes to feed, chunk after chunk, until it ends or
  // feed returns false; returns why reading failed, as a sentence naming the
  // input, or empty. An input that grows past the largest size stops there.
  std::string ReadAll(const std::function<bool(std::string_view)>& feed);

 private:
  std::string path_;
  std::int64_t maxSize_;
  std::string tooLarge_;
  int fd_ = -1;
  std::string openError_;
};

// path in double quotes, readable and with its control characters escaped,
// as the messages name a file.
std::string QuotedPath(const std::string& path);

}  // namespace quindo
