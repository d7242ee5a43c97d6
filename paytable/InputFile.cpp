#include "paytable/InputFile.h"

#include <fcntl.h>
#include <poll.h>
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

// Why an input of mode is not read, or empty: files, and pipes and sockets
// where kinds takes them, are read; devices and folders never, so that
// naming one has no effect.
std::string KindRefusal(mode_t mode, InputKinds kinds) {
  if (S_ISREG(mode)) return {};
  if (kinds == InputKinds::FilesOnly) return NotRegularFileError().message();
  if (S_ISFIFO(mode) || S_ISSOCK(mode)) return {};
  return Tr(QT_TRANSLATE_NOOP("PayTable", "not a file or a pipe"));
}

// Waits until fd has bytes to read or its writers are gone; a pipe opened
// without blocking reads as ended while no writer has come yet.
int WaitForInput(int fd) {
  pollfd wanted{fd, POLLIN, 0};
  for (;;) {
    if (poll(&wanted, 1, -1) >= 0) return 0;
    if (errno != EINTR) return errno;
  }
}

}  // namespace

InputFile::InputFile(const std::string& path, std::int64_t maxSize, std::string tooLarge, InputKinds kinds)
    : path_(path), maxSize_(maxSize), tooLarge_(std::move(tooLarge)) {
  // Why an input of this kind and size is not read; empty when it is read.
  // The size of a pipe is counted while reading.
  const auto refusalOf = [this, kinds](const struct stat& info) -> std::string {
    if (std::string refusal = KindRefusal(info.st_mode, kinds); !refusal.empty()) return refusal;
    if (S_ISREG(info.st_mode) && info.st_size > maxSize_) return tooLarge_;
    return {};
  };
  struct stat info {};
  if (path == kStandardInput) {
    fd_ = dup(STDIN_FILENO);
  } else {
    // The kind is checked before opening, so that opening a device has no
    // effect, and again on what was opened. A FIFO does not block the
    // open, which does not wait.
    if (stat(path.c_str(), &info) != 0) {
      openError_ = ErrorText(errno);
      return;
    }
    openError_ = refusalOf(info);
    if (!openError_.empty()) return;
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  }
  if (fd_ < 0) {
    openError_ = ErrorText(errno);
  } else if (fstat(fd_, &info) != 0) {
    openError_ = ErrorText(errno);
  } else {
    openError_ = refusalOf(info);
    regular_ = S_ISREG(info.st_mode);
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
    if (!regular_) {
      if (const int error = WaitForInput(fd_); error != 0) return cannotRead(ErrorText(error));
    }
    const ssize_t count = read(fd_, buffer.data(), buffer.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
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
