// Data.dat as the launcher's handlers see it. Win32 implements it over the file beside
// the program; tests hand in a fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "launcher/launcher_file_format.h"
#include "launcher/launcher_file_writer.h"
#include "launcher/launcher_list.h"

namespace launcher {

// One slot as a read found it: its text, and the bytes of its two lines.
struct StoredEntry {
    LauncherEntry entry;
    FilePair lines;
    bool operator==(const StoredEntry&) const = default;
};

class LauncherStorage {
public:
    virtual ~LauncherStorage() = default;

    // The pairs the file holds, at most eight, in slot order. None when the file is
    // missing or cannot be read: the program folder may simply not have one yet.
    virtual std::vector<StoredEntry> ReadLauncherFile() = 0;

    // Replaces the file whole, or leaves it exactly as it was: nothing on success,
    // otherwise the reason for the failure, the system's or the row that cannot be
    // stored. Kept lines are written as the bytes given, the others encoded anew.
    virtual std::optional<std::wstring> WriteLauncherFile(const LauncherList& list,
                                                          const KeptFileLines& kept) = 0;
};

}  // namespace launcher
