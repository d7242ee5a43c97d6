#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quindo {

// The name that stands for the standard input.
inline constexpr const char* kStandardInput = "-";

// What kinds of input a reader takes. A program that must not wait on its
// input (the window: a FIFO blocks it until something writes to it) takes
// regular files only.
enum class InputKinds { FilesAndPipes, FilesOnly };

// A text input read whole, in chunks, up to a largest size: the pay table
// files and the draw histories are read through it, so they follow one rule
// for what is read (files, pipes such as the standard input, FIFOs and
// <(...), and sockets; not devices or folders, so that naming one has no
// effect) and for how large it may be (a pipe's bytes are counted as they
// are read).
class InputFile {
 public:
  // Opens path, or the standard input for kStandardInput, where it is of
  // one of kinds. tooLarge says, as a phrase, that an input is larger than
  // maxSize bytes ("larger than 64 MiB, the largest ... Quindo reads").
  InputFile(const std::string& path, std::int64_t maxSize, std::string tooLarge,
            InputKinds kinds = InputKinds::FilesAndPipes);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Why the input was not opened, as a phrase; empty when it was.
  const std::string& OpenError() const { return openError_; }

  // Feeds the input's bytes to feed, chunk after chunk, until it ends or
  // feed returns false; returns why reading failed, as a sentence naming the
  // input, or empty. An input that grows past the largest size stops there.
  // A FIFO that no program has opened for writing yet is waited for.
  std::string ReadAll(const std::function<bool(std::string_view)>& feed);

 private:
  std::string path_;
  std::int64_t maxSize_;
  std::string tooLarge_;
  int fd_ = -1;
  bool regular_ = false;
  std::string openError_;
};

// path in double quotes, readable and with its control characters escaped,
// as the messages name a file.
std::string QuotedPath(const std::string& path);

}  // namespace quindo
