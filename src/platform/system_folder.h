// The Windows system folder, and the libraries the program loads late from it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

// The system folder as this process names it ("C:\Windows\system32"), without a trailing
// backslash; empty if the system would not tell.
std::wstring SystemFolder();

// Loads fileName ("comdlg32.dll") from the system folder by its full path, so neither the
// program's folder nor the current folder can hand in a library of the same name. Null
// on failure, with the system's error code left in GetLastError.
HMODULE LoadSystemLibrary(std::wstring_view fileName);

}  // namespace platform
