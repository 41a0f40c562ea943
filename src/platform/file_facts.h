// What the file system says about a file, read without opening it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace platform {

struct FileFacts {
    std::wstring path;  // where it was found
    DWORD attributes = 0;
    FILETIME created{};
    FILETIME written{};
    unsigned long long bytes = 0;
};

// The facts of the file that StartProgramAt(path) would start: the file at the path, or,
// in a 32-bit copy on 64-bit Windows, the one that only the 64-bit system folder holds,
// reached through Sysnative. Read with critical-error boxes off, as a look the user did
// not ask for: nothing for a drive without a medium, as for a missing file.
std::optional<FileFacts> ProgramFileFacts(const std::wstring& path);

}  // namespace platform
