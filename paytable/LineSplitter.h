#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quindo {

// Splits the bytes of a text file into lines as they arrive, so that a file
// of any size streams through a buffer of bounded size. A line ends at a CR,
// a CR LF or a lone LF; a Ctrl-Z (character 26) ends the text as the
// physical end does, and the last line needs no line end.
class LineSplitter {
 public:
  using LineHandler = std::function<void(std::string_view line)>;

  // Lines longer than this are passed on cut to their first maxLineLength
  // bytes; the rest of such a line is dropped.
  static constexpr std::size_t kDefaultMaxLineLength = 1 << 20;

  explicit LineSplitter(LineHandler onLine, std::size_t maxLineLength = kDefaultMaxLineLength);

  // Passes on every line that bytes completes. Returns false once a Ctrl-Z
  // has ended the text; bytes after it are ignored.
  bool Feed(std::string_view bytes);
  // The physical end of the text: passes on an unfinished last line.
  void Finish();

 private:
  void Append(std::string_view bytes);
  void EndLine();

  LineHandler onLine_;
  std::size_t maxLineLength_;
  std::string line_;
  // The line has characters, kept or dropped.
  bool lineStarted_ = false;
  // The previous byte was a CR, so an LF now belongs to its line end.
  bool afterCr_ = false;
  bool ended_ = false;
};

}  // namespace quindo
