// Replacing a file whole or not at all.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace launcher {

// Writes the bytes to a new file in the folder of the file the path finally names (links
// followed), flushes and closes it, gives it the old file's hidden and system attributes
// and marks it for backup, then puts it in the old file's place in one step. A read-only file is not
// replaced (ERROR_ACCESS_DENIED). On any failure the old file is exactly as it was and
// the new file is gone. ERROR_SHARING_VIOLATION when another program holds the old file
// open. A folder that refuses the new file for lack of rights while the old file may be
// written gets the bytes written over the old file instead, which is not one step.
// ERROR_SUCCESS, or the system's error code.
DWORD ReplaceFileAtomically(const std::wstring& path, std::string_view bytes);

}  // namespace launcher
