// The icon the shell shows for a file, for the files of this computer only.
#pragma once

#include <string>
#include <string_view>

#include "platform/unique_handle.h"

namespace platform {

// A UNC path (\\server\share\..., and every other path that starts with two backslashes)
// or one on a drive mapped to a share: told from the text and the drive's mapping alone,
// without touching the file, whose share may be offline and keep a caller waiting.
bool IsNetworkPath(std::wstring_view path);

// The shell's small icon for the file (at the system image list's size); nothing if the
// shell has none or COM cannot be had.
UniqueIcon ShellSmallIconOf(const std::wstring& file);

}  // namespace platform
