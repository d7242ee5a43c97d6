#pragma once

#include <string>
#include <string_view>
#include <system_error>

// Replaces the file at path with content, or leaves it as it was: the
// content goes to a new file in the same folder, is flushed to the disk and
// then renamed over path. An existing file's permissions carry over to the
// new one; a new file gets the usual permissions under the umask. Returns
// the error that stopped the write, with nothing left behind.
std::error_code WriteFileAtomically(const std::string& path, std::string_view content);
