// Replacing a file whole or not at all.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace launcher {

// Writes the bytes to a new file in the target's folder, flushes and closes it, then
// puts it in the target's place in one step. On any failure the target is exactly as
// it was and the new file is gone. ERROR_SUCCESS, or the system's error code.
DWORD ReplaceFileAtomically(const std::wstring& target, std::string_view bytes);

}  // namespace launcher
