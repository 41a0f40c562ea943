// Starting the program at a path, exactly that file, without waiting for it.
#pragma once

#include <string_view>

namespace platform {

// A normal, focused window; .exe, .com, .bat and .scr start. False when nothing was
// started: a missing file, a folder, a document, a path that cannot be a file. A
// program that needs administrator rights goes through the shell's elevation prompt,
// and the user declining it counts as started (the user chose so; no error to show).
bool StartProgramAt(std::wstring_view path);

}  // namespace platform
