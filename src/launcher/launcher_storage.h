// Data.dat as the launcher's handlers see it. Win32 implements it over the file beside
// the program; tests hand in a fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/launcher_list.h"

namespace launcher {

class LauncherStorage {
public:
    virtual ~LauncherStorage() = default;

    // The pairs the file holds, at most eight, in slot order. None when the file is
    // missing or cannot be read: the program folder may simply not have one yet.
    virtual std::vector<LauncherEntry> ReadLauncherFile() = 0;

    // Replaces the file whole, or leaves it exactly as it was: nothing on success,
    // otherwise the system's reason for the failure.
    virtual std::optional<std::wstring> WriteLauncherFile(const LauncherList& list) = 0;
};

}  // namespace launcher
