#include "Library/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>

namespace quindo {

namespace {

constexpr int kMaxLinkDepth = 40;
constexpr std::string_view kTemporaryPrefix = ".paytable-";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::error_code LastError() { return {errno, std::generic_category()}; }
std::error_code ErrorOf(int error) { return {error, std::generic_category()}; }

class FileErrorCategory : public std::error_category {
 public:
  const char* name() const noexcept override { return "quindo-file"; }
  std::string message(int) const override { return "not a regular file"; }
};

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Follows the chain of symbolic links at path to the file it leads to,
// which need not exist yet.
std::error_code ResolveLinks(std::string& path) {
  for (int depth = 0;; ++depth) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::error_code() : LastError();
    if (!S_ISLNK(info.st_mode)) return {};
    if (depth == kMaxLinkDepth) return ErrorOf(ELOOP);
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(path, error);
    if (error) return error;
    path = target.is_absolute() ? target.string() : FolderOf(path) + "/" + target.string();
  }
}

// The file being replaced, if there is one.
struct Replaced {
  bool Exists = false;
  struct stat Info {};
};

std::error_code Examine(const std::string& path, Replaced& replaced) {
  if (lstat(path.c_str(), &replaced.Info) != 0) {
    return errno == ENOENT ? std::error_code() : LastError();
  }
  if (!S_ISREG(replaced.Info.st_mode)) return NotRegularFileError();
  replaced.Exists = true;
  return {};
}

// The process id of a name ".paytable-PID-N.tmp", if it is such a name.
std::optional<pid_t> TemporaryOwner(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) return {};
  name.remove_prefix(kTemporaryPrefix.size());
  name.remove_suffix(kTemporarySuffix.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return {};
  pid_t pid = 0;
  const char* const pidEnd = name.data() + dash;
  if (std::from_chars(name.data(), pidEnd, pid).ptr != pidEnd || pid <= 0) return {};
  unsigned long serial = 0;
  const char* const end = name.data() + name.size();
  if (std::from_chars(pidEnd + 1, end, serial).ptr != end) return {};
  return pid;
}

bool IsRunning(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// Removes the named temporaries that saves of processes no longer running
// left in folder, killed before they could remove them.
void RemoveStaleTemporaries(const std::string& folder) {
  DIR* const dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = readdir(dir)) {
    const std::optional<pid_t> owner = TemporaryOwner(entry->d_name);
    if (!owner || *owner == getpid() || IsRunning(*owner)) continue;
    struct stat info {};
    if (fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode)) {
      unlinkat(dirfd(dir), entry->d_name, 0);
    }
  }
  closedir(dir);
}

std::string TemporaryName(const std::string& folder) {
  static std::atomic<unsigned> serial = 0;
  return folder + "/" + std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
         std::to_string(++serial) + std::string(kTemporarySuffix);
}

// The permissions a new file is created with: the replaced file's are set
// on it right after, else the umask makes the usual ones of 0666.
mode_t CreationMode(const Replaced& replaced) { return replaced.Exists ? 0600 : 0666; }

// Creates a named file of a fresh name in folder for writing; sets name.
int CreateNamedFile(const std::string& folder, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = TemporaryName(folder);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  name.clear();
  return -1;
}

// Gives a complete unnamed file a fresh name in folder; sets name.
std::error_code LinkUnnamedFile(int fd, const std::string& folder, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = TemporaryName(folder);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name = candidate;
      return {};
    }
    if (errno != EEXIST) return LastError();
  }
  return ErrorOf(EEXIST);
}

// Gives the new file the replaced file's owner, group and permissions.
// Owner and group are kept as far as the process may set them.
std::error_code TakeOverAttributes(int fd, const Replaced& replaced) {
  if (!replaced.Exists) return {};
  const struct stat& info = replaced.Info;
  if (fchown(fd, info.st_uid, info.st_gid) != 0) {
    if (errno != EPERM) return LastError();
    // The file cannot be given away: the group still can, to one of the
    // process's groups.
    if (fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0 && errno != EPERM) {
      return LastError();
    }
  }
  // After fchown, which clears the set-user-ID and set-group-ID bits.
  if (fchmod(fd, info.st_mode & 07777) != 0) return LastError();
  return {};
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

enum class Temporary { Unnamed, Named };

// How far a write through a temporary came when it failed.
enum class Reached {
  Nothing,      // no temporary could be made
  Unsupported,  // the file system cannot make unnamed temporaries usable
  Temporary,    // the temporary was made
};

// Writes content to a new temporary file in folder and renames it over
// target. Nothing is left behind when it fails, except a named temporary
// of a process killed meanwhile.
std::error_code ReplaceThrough(Temporary kind, const std::string& folder, const std::string& target,
                               const Replaced& replaced, std::string_view content,
                               Reached& reached) {
  std::string name;
  const mode_t mode = CreationMode(replaced);
  const int fd = kind == Temporary::Unnamed
                     ? open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)
                     : CreateNamedFile(folder, mode, name);
  if (fd < 0) {
    const bool unsupported = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL;
    reached = kind == Temporary::Unnamed && unsupported ? Reached::Unsupported : Reached::Nothing;
    return LastError();
  }
  reached = Reached::Temporary;
  std::error_code error = TakeOverAttributes(fd, replaced);
  if (!error) error = WriteAll(fd, content);
  if (!error && fsync(fd) != 0) error = LastError();
  if (!error && kind == Temporary::Unnamed) {
    error = LinkUnnamedFile(fd, folder, name);
    // Without /proc an unnamed file cannot be given a name.
    if (error == std::errc::no_such_file_or_directory) reached = Reached::Unsupported;
  }
  if (close(fd) != 0 && !error) error = LastError();
  if (!error && rename(name.c_str(), target.c_str()) != 0) error = LastError();
  if (error && !name.empty()) unlink(name.c_str());
  return error;
}

// Writes content over the existing file target itself. The space is
// reserved first where the file system can, so that a full disk is found
// before anything changes.
std::error_code WriteInPlace(const std::string& target, std::string_view content) {
  const int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    error = LastError();
  } else if (!S_ISREG(info.st_mode)) {
    error = NotRegularFileError();
  } else if (!content.empty() &&
             fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0 &&
             errno != EOPNOTSUPP && errno != ENOSYS) {
    error = LastError();
  }
  if (!error) error = WriteAll(fd, content);
  if (!error && ftruncate(fd, static_cast<off_t>(content.size())) != 0) error = LastError();
  if (!error && fsync(fd) != 0) error = LastError();
  if (close(fd) != 0 && !error) error = LastError();
  return error;
}

bool IsPermissionError(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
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

std::error_code NotRegularFileError() {
  static const FileErrorCategory category;
  return {1, category};
}

std::error_code WriteFileAtomically(const std::string& path, std::string_view content) {
  if (path.empty()) return ErrorOf(ENOENT);
  std::string target = path;
  Replaced replaced;
  if (std::error_code error = ResolveLinks(target)) return error;
  if (std::error_code error = Examine(target, replaced)) return error;
  const std::string folder = FolderOf(target);
  RemoveStaleTemporaries(folder);

  Reached reached = Reached::Nothing;
  std::error_code error =
      ReplaceThrough(Temporary::Unnamed, folder, target, replaced, content, reached);
  if (error && reached == Reached::Unsupported) {
    error = ReplaceThrough(Temporary::Named, folder, target, replaced, content, reached);
  }
  if (error && reached == Reached::Nothing && replaced.Exists && IsPermissionError(error)) {
    return WriteInPlace(target, content);
  }
  if (!error) FlushFolder(folder);
  return error;
}

}  // namespace quindo
