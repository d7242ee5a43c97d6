#include "paytable/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Escape.h"
#include "engine/Translate.h"
#include "Library/AtomicFile.h"
#include "paytable/PayTableText.h"

namespace quindo {

namespace {

constexpr std::size_t kReadChunk = 64 * 1024;

std::string ErrorText(int error) { return EscapeControls(std::generic_category().message(error)); }

}  // namespace

InputFile::InputFile(const std::string& path, std::int64_t maxSize, std::string tooLarge)
    : path_(path), maxSize_(maxSize), tooLarge_(std::move(tooLarge)) {
  // Why a file of this kind and size is not read; empty when it is read.
  const auto refusalOf = [this](const struct stat& info) -> std::string {
    if (!S_ISREG(info.st_mode)) return NotRegularFileError().message();
    if (info.st_size > maxSize_) return tooLarge_;
    return {};
  };
  // The kind is checked before opening, so that opening a device has no
  // effect, and again on what was opened. A FIFO put in between cannot
  // block the open, which does not wait.
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) {
    openError_ = ErrorText(errno);
    return;
  }
  openError_ = refusalOf(info);
  if (!openError_.empty()) return;
  fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    openError_ = ErrorText(errno);
  } else if (fstat(fd_, &info) != 0) {
    openError_ = ErrorText(errno);
  } else {
    openError_ = refusalOf(info);
  }
  if (!openError_.empty() && fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
}

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

std::string InputFile::ReadAll(const std::function<bool(std::string_view)>& feed) {
  const auto cannotRead = [this](const std::string& reason) {
    return Tr(QT_TRANSLATE_NOOP("PayTable", "Cannot read file %1: %2"), {QuotedPath(path_), reason});
  };
  std::vector<char> buffer(kReadChunk);
  std::int64_t total = 0;
  for (;;) {
    const ssize_t count = read(fd_, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return cannotRead(ErrorText(errno));
    if (count == 0) return {};
    total += count;
    if (total > maxSize_) return cannotRead(tooLarge_);
    if (!feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) return {};
  }
}

// Appended piece by piece: GCC 12's -Wrestrict misreads "\"" + text at -O3.
std::string QuotedPath(const std::string& path) {
  std::string quoted = "\"";
  quoted += EscapeControls(ReadableText(path));
  quoted += '"';
  return quoted;
}

}  // namespace quindo
