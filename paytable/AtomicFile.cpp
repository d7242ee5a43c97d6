#include "paytable/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Creates a file of a fresh name in folder for writing; sets name to it.
int CreateTemporaryFile(const std::string& folder, std::string& name) {
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder + "/.paytable-" + std::to_string(getpid()) + "-" + std::to_string(++serial) +
           ".tmp";
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::error_code WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code KeepPermissionsOf(const std::string& path, int fd) {
  struct stat existing {};
  if (stat(path.c_str(), &existing) != 0) return {};
  if (fchmod(fd, existing.st_mode & 07777) != 0) return LastError();
  return {};
}

// Writes, flushes and closes the new file; the descriptor is closed in
// every case.
std::error_code FillAndClose(int fd, const std::string& path, std::string_view content) {
  std::error_code error = WriteAll(fd, content);
  if (!error) error = KeepPermissionsOf(path, fd);
  if (!error && fsync(fd) != 0) error = LastError();
  if (close(fd) != 0 && !error) error = LastError();
  return error;
}

// Makes the rename itself durable; a folder that cannot be flushed only
// weakens that, so its failure is not an error of the write.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::error_code WriteFileAtomically(const std::string& path, std::string_view content) {
  if (path.empty()) return std::make_error_code(std::errc::no_such_file_or_directory);
  const std::string folder = FolderOf(path);
  std::string temporary;
  const int fd = CreateTemporaryFile(folder, temporary);
  if (fd < 0) return LastError();
  std::error_code error = FillAndClose(fd, path, content);
  if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  FlushFolder(folder);
  return {};
}
