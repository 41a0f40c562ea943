// Starting the program at a path, exactly that file, without waiting for it.
#pragma once

#include <string_view>

namespace platform {

// A normal, focused window, with the program's own folder as its current folder; .exe,
// .com, .bat and .scr start. False when nothing was started: a missing file, a folder, a
// document, a path that cannot be a file (one with a double quote, which would end the
// quoting of the command line early and name another file). A program that needs administrator rights goes
// through the shell's elevation prompt, and the user declining it counts as started (the
// user chose so; no error to show). A 32-bit copy on 64-bit Windows that finds nothing at
// a path in the system folder tries the 64-bit system folder before it gives up.
bool StartProgramAt(std::wstring_view path);

}  // namespace platform
