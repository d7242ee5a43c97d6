#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace quindo {

// Replaces the file at path with content, or leaves it as it was.
//
// A symbolic link at path is followed to the file it leads to, which is
// written; the link stays. The content goes to a new file in that file's
// folder, is flushed to the disk and then renamed over it. The new file is
// unnamed until it is complete where the file system allows, so that a save
// cut short leaves nothing behind; elsewhere it is named
// ".paytable-PID-N.tmp", and every save removes such files of processes that
// no longer run. Before any content is written the new file gets the
// replaced file's permissions, and its owner and group where the process may
// set them; a new file gets the usual permissions under the umask.
//
// When no new file can be made in a folder that is not writable, an
// existing file that is writable is written in place instead.
//
// Returns the error that stopped the write; only a failure of the writing in
// place can leave the file changed.
std::error_code WriteFileAtomically(const std::string& path, std::string_view content);

// The error of a file that is no regular file (a folder, device, FIFO...),
// which is neither read nor replaced. Its message is "not a regular file".
std::error_code NotRegularFileError();

}  // namespace quindo
