// Starting the program at a path, exactly that file, without waiting for it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string_view>

namespace platform {

// The longest path, in characters, that StartProgramAt can start. With no application name
// CreateProcessW takes the program from the command line, and that name only up to
// MAX_PATH characters with its NUL (Wine refuses a longer one with ERROR_INVALID_NAME;
// Windows documents the same). The program's folder, made its current folder, is then
// shorter than the MAX_PATH - 2 characters a current folder may have.
inline constexpr std::size_t kLongestProgramPathChars = MAX_PATH - 1;

// A normal, focused window, with the program's own folder as its current folder; .exe,
// .com, .bat and .scr start. False when nothing was started: a missing file, a folder, a
// document, a path that cannot be a file (one with a double quote, which would end the
// quoting of the command line early and name another file). A program that needs administrator rights goes
// through the shell's elevation prompt, and the user declining it counts as started (the
// user chose so; no error to show). A 32-bit copy on 64-bit Windows that finds nothing at
// a path in the system folder tries the 64-bit system folder before it gives up.
bool StartProgramAt(std::wstring_view path);

}  // namespace platform
