// Data.dat beside the running program, in the system's ANSI code page.
#pragma once

#include <string>

#include "launcher/launcher_storage.h"

namespace launcher {

class Win32LauncherStorage final : public LauncherStorage {
public:
    // The folder of the running exe, never the current folder.
    Win32LauncherStorage();
    explicit Win32LauncherStorage(std::wstring folder);

    std::vector<StoredEntry> ReadLauncherFile() override;
    std::optional<std::wstring> WriteLauncherFile(const LauncherList& list,
                                                  const KeptFileLines& kept) override;

    const std::wstring& path() const noexcept { return path_; }

private:
    std::wstring path_;
};

}  // namespace launcher
