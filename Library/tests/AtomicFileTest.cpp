/*
 * Runs WriteFileAtomically against real files: through symbolic links, over a file with a set mode
 * and owner, in a folder that refuses new files, and after a save killed midway. The fixture gives
 * each test a folder of its own, and sorted folder listings reveal any stray file a save leaves.
 * Steps that would end the test process or change it for good, such as giving up root or lowering
 * the file size limit, run in a forked child whose wait status carries the outcome back. Ownership
 * is put to a real test only under root.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Library/AtomicFile.h"

namespace quindo {

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A user and group that own nothing of the test's.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

Names FolderEntries(const fs::path& folder) {
  Names names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Follows symbolic links. EXPECT rather than ASSERT, which cannot be used in a function that
// returns a value; after a failure the caller goes on with a zeroed struct.
struct stat StatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info;
}

// The exit status of body run in a child process.
int InChild(const std::function<int()>& body) {
  const pid_t child = fork();
  // _exit skips the exit handlers and the flush of stdio buffers copied from the parent, so no
  // test output appears twice.
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  // This is the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS or WIFSIGNALED
  // and WTERMSIG.
  return status;
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child stays in the process table and its id still counts as
  // taken.
  waitpid(child, nullptr, 0);
  return child;
}

class AtomicFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps simultaneous runs apart; remove_all then clears leftovers of an earlier
    // run that had the same id.
    folder_ = fs::temp_directory_path() /
              ("atomic-file-test-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directory(folder_);
  }
  void TearDown() override {
    // Owner rights come back first, since a folder left at 0555 would not let an ordinary user
    // delete its entries.
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      // The link test must come first: is_directory follows links, so it would fail on the looping
      // pair and accept a link to a folder.
      if (!entry.is_symlink() && entry.is_directory()) {
        fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add);
      }
    }
    fs::remove_all(folder_);
  }

  fs::path folder_;
};

TEST_F(AtomicFile, SymbolicLinksLeadToTheFileWritten) {
  fs::create_directory(folder_ / "tables");
  WriteFile(folder_ / "tables" / "target.pay", "earlier");
  fs::create_symlink("tables/target.pay", folder_ / "link.pay");
  // A relative target is resolved from the link's own folder, so this one takes two hops:
  // ../link.pay, then tables/target.pay.
  fs::create_symlink("../link.pay", folder_ / "tables" / "chain.pay");
  fs::create_symlink(folder_ / "tables" / "new.pay", folder_ / "dangling.pay");
  fs::create_symlink("loop-b.pay", folder_ / "loop-a.pay");
  fs::create_symlink("loop-a.pay", folder_ / "loop-b.pay");
  fs::create_symlink("/dev/null", folder_ / "device.pay");
  fs::create_symlink("tables", folder_ / "folder.pay");

  const struct {
    fs::path saved;
    fs::path written;
    std::string error;
  } cases[] = {
      {folder_ / "link.pay", folder_ / "tables" / "target.pay", ""},
      {folder_ / "tables" / "chain.pay", folder_ / "tables" / "target.pay", ""},
      {folder_ / "dangling.pay", folder_ / "tables" / "new.pay", ""},
      {folder_ / "loop-a.pay", "", "Too many levels of symbolic links"},
      {folder_ / "device.pay", "", "not a regular file"},
      {folder_ / "folder.pay", "", "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    // The content names the link, so the second save to target.pay cannot pass on what the first
    // one left there.
    const std::string content = "saved through " + c.saved.filename().string();
    EXPECT_EQ(WriteFileAtomically(c.saved, content).message(),
              c.error.empty() ? std::error_code().message() : c.error);
    // A rename onto the link itself would have put a regular file in its place.
    EXPECT_TRUE(fs::is_symlink(c.saved));
    if (c.error.empty()) {
      EXPECT_EQ(ReadFile(c.written), content);
    }
  }
  EXPECT_EQ(FolderEntries(folder_), (Names{"dangling.pay", "device.pay", "folder.pay", "link.pay",
                                           "loop-a.pay", "loop-b.pay", "tables"}));
  EXPECT_EQ(FolderEntries(folder_ / "tables"), (Names{"chain.pay", "new.pay", "target.pay"}));
}

TEST_F(AtomicFile, KeepsPermissionsOwnerAndGroup) {
  const fs::path existing = folder_ / "existing.pay";
  WriteFile(existing, "earlier");
  ASSERT_EQ(chmod(existing.c_str(), 0640), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(existing.c_str(), kOtherUser, kOtherGroup), 0);
  }
  const struct stat before = StatOf(existing);

  ASSERT_FALSE(WriteFileAtomically(existing, "new"));
  const struct stat after = StatOf(existing);
  EXPECT_EQ(ReadFile(existing), "new");
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";

  // A new file: the umask decides.
  const mode_t earlierMask = umask(027);
  const std::error_code error = WriteFileAtomically(folder_ / "new.pay", "new");
  // The umask belongs to the whole process, so it is restored before an assertion can leave the
  // test. With 027, a file asked for with 0666 gets 0640.
  umask(earlierMask);
  ASSERT_FALSE(error);
  EXPECT_EQ(StatOf(folder_ / "new.pay").st_mode & 07777, 0640u);
  // Skipping last still lets every check above run; without root the owner comparison merely sees
  // the same user twice.
  if (!root) GTEST_SKIP() << "the owner of a file can be changed only by root";
}

TEST_F(AtomicFile, WritesInPlaceWhereNoFileCanBeMadeBeside) {
  // The folder is the test's and read-only; the file belongs to the user the
  // save runs as and is writable. Under root the save runs as another user,
  // for whom the folder's permissions hold.
  const bool root = geteuid() == 0;
  const fs::path locked = folder_ / "locked";
  fs::create_directory(locked);
  const fs::path file = locked / "table.pay";
  WriteFile(file, "an earlier and longer content");
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  if (root) {
    ASSERT_EQ(chown(file.c_str(), kOtherUser, kOtherGroup), 0);
    // The other user needs search permission here to reach the locked folder.
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  }
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  const ino_t inode = StatOf(file).st_ino;

  // 1: the file was written; 2: a new file was refused as it should be.
  const int status = InChild([&] {
    // The group goes first, because after setuid the process may no longer change it. Expectations
    // failing in the child would not reach the parent, hence a distinct code for each failure.
    if (root && (setgid(kOtherGroup) != 0 || setuid(kOtherUser) != 0)) return 3;
    if (WriteFileAtomically(file, "new")) return 4;
    if (WriteFileAtomically(locked / "new.pay", "new") != std::errc::permission_denied) return 5;
    return 0;
  });
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "cannot take on another user";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The new content is shorter on purpose: without truncation the file would read "newearlier and
  // longer content".
  EXPECT_EQ(ReadFile(file), "new");
  EXPECT_EQ(StatOf(file).st_ino, inode);
  EXPECT_EQ(FolderEntries(locked), Names{"table.pay"});
}

TEST_F(AtomicFile, SavesLeaveNoTemporariesBehind) {
  const fs::path file = folder_ / "table.pay";
  WriteFile(file, "earlier");
  // A save killed in the middle of its write, as a full disk or a kill
  // would cut it short: the file size limit ends the child there.
  const int status = InChild([&] {
    const rlimit small{4096, 4096};
    // An ignored signal is inherited across fork; the write would then fail with an error instead
    // of ending the child.
    signal(SIGXFSZ, SIG_DFL);
    setrlimit(RLIMIT_FSIZE, &small);
    WriteFileAtomically(file, std::string(1 << 20, 'x'));
    return 0;
  });
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  EXPECT_EQ(ReadFile(file), "earlier");
  EXPECT_EQ(FolderEntries(folder_), Names{"table.pay"});

  // Named temporaries of saves that no longer run go with the next save;
  // those of running processes and other names stay.
  const std::string stale = ".paytable-" + std::to_string(EndedProcess()) + "-3.tmp";
  // In order: process 1 is running, x is not a number, the part after the last dash is empty, and
  // the leading dot is absent.
  const Names kept = {".paytable-1-1.tmp", ".paytable-x-1.tmp", ".paytable-2-.tmp",
                      "paytable-99999999-1.tmp"};
  WriteFile(folder_ / stale, "stale");
  for (const std::string& name : kept) WriteFile(folder_ / name, "kept");
  ASSERT_FALSE(WriteFileAtomically(file, "new"));
  Names expected = kept;
  expected.push_back("table.pay");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(folder_), expected);
}

}  // namespace

}  // namespace quindo
